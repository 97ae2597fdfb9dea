/*
 * Asks for the loudspeaker system in a modal dialog that reads its start values from the caller's
 * Settings and writes them back on OK. The constructor builds the controls without texts,
 * SetCaptions fills these in, and only then are the stored choices checked. ShowSystemChoice
 * returns nothing, so its caller finds the answer in the Settings object, which must outlive the
 * dialog because only a reference is kept.
 */
#include "shell/program/system_choice_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/settings.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "shell/base/window_sheet.h"
#include "text/string_ids.h"

namespace orpa {

frmNewCorS::frmNewCorS(Settings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
    setObjectName("frmNewCorS");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // The controls on a sheet of their layout's size, which scrolls where the screen is
    // smaller.
    auto* scroll = new WindowSheet(this);
    QWidget* sheet = scroll->sheet();
    fraSel = new QGroupBox(sheet);
    // The shared parent makes the two radio buttons exclude each other.
    optSystem = {new QRadioButton(fraSel), new QRadioButton(fraSel)};
    auto* sel = new QVBoxLayout(fraSel);
    sel->addWidget(optSystem[0]);
    sel->addWidget(optSystem[1]);
    LineDivider = new QFrame(sheet);
    LineDivider->setFrameShape(QFrame::NoFrame);
    LineDivider->setFixedHeight(1);
    // With NoFrame the frame paints no line of its own; the one-pixel line is the background
    // filled in the palette's Window colour.
    LineDivider->setAutoFillBackground(true);
    QPalette pal = LineDivider->palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x66, 0x99));  // platform value &H996600
    LineDivider->setPalette(pal);
    chkShowOnStartup = new QCheckBox(sheet);
    OKButton = new QPushButton(sheet);
    OKButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShowOnStartup);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(fraSel);
    layout->addWidget(LineDivider);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    scroll->FitWindow();

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    // Passing `this` as context ends the connection with the dialog, which ShowSystemChoice
    // destroys on return.
    connect(&LanguageService::instance(), &LanguageService::languageChanged, this,
            [this] { SetCaptions(); });
    SetCaptions();
    optSystem[0]->setChecked(!settings_.bNewCompact);
    optSystem[1]->setChecked(settings_.bNewCompact);
    chkShowOnStartup->setChecked(settings_.bShowNewQuery);
}

void frmNewCorS::SetCaptions() {
    setWindowTitle(Tr(kStrSelectSystem));
    optSystem[0]->setText(Tr(kStrSystemChoiceTvl6));
    optSystem[1]->setText(Tr(kStrSystemChoiceCompactTvl4));
    chkShowOnStartup->setText(Tr(kStrShowLanguageDialogAtStart));
    OKButton->setText(Tr(kStrOK));
}

void frmNewCorS::OKButton_Click() {
    // One button is enough to read, since exactly one is checked. Both settings are written before
    // accept() ends exec().
    settings_.bNewCompact = optSystem[1]->isChecked();
    settings_.bShowNewQuery = chkShowOnStartup->isChecked();
    accept();
}

void ShowSystemChoice(Settings& settings, QWidget* owner) {
    frmNewCorS dlg(settings, owner);
    dlg.exec();
}

}  // namespace orpa
