/*
 * Builds the language dialog and runs the whole choice. The static ShowDialog creates the dialog,
 * applies the stored language at start-up, fills the list, runs it modally and writes the outcome
 * to the store. OK passes the marked language to LanguageService, whose change signal brings the
 * dialog's own captions up to date. bShowDialog carries the start-up choice from the store to the
 * check box and back, so it must be set before the list is filled.
 */
#include "shell/program/language_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/base/language_service.h"
#include "shell/base/settings_store.h"
#include "shell/base/ui_util.h"
#include "shell/base/window_sheet.h"
#include "text/strings.h"

namespace orpa {

LanguageSelect::LanguageSelect(QWidget* parent) : QDialog(parent) {
    setObjectName("LanguageSelect");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // The controls on a sheet of their layout's size, which scrolls where the screen is
    // smaller.
    auto* scroll = new WindowSheet(this);
    QWidget* sheet = scroll->sheet();
    LanguageList = new QListWidget(sheet);
    LanguageList->setObjectName("LanguageList");
    chkShowOnStartup = new QCheckBox(sheet);
    OKButton = new QPushButton(sheet);
    OKButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(LanguageList);
    layout->addWidget(chkShowOnStartup);
    layout->addLayout(buttons);
    // Room for both languages and a little more, not a tall empty list.
    LanguageList->setFixedHeight(LanguageList->fontMetrics().height() * 4 + 8);
    LanguageList->setMinimumWidth(260);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    scroll->FitWindow();

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(LanguageList, &QListWidget::itemDoubleClicked, this, [this] { OKButton_Click(); });
    connect(&LanguageService::instance(), &LanguageService::languageChanged, this,
            [this] { SetCaptions(); });
    SetCaptions();
}

void LanguageSelect::SetCaptions() {
    setWindowTitle(Tr(kStrSelectLanguage));
    chkShowOnStartup->setText(Tr(kStrShowLanguageDialogAtStart));
    OKButton->setText(Tr(kStrOK));
}

// Each name is in its own language, so SetCaptions leaves the list alone. The id travels in the
// item's UserRole data for OKButton_Click to read back.
void LanguageSelect::FillLanguageList() {
    LanguageList->clear();
    for (int id : MlLanguageList()) {
        auto* item =
            new QListWidgetItem(QString::fromStdString(MlNativeLanguageName(id)), LanguageList);
        item->setData(Qt::UserRole, id);
        if (id == GetLangId()) LanguageList->setCurrentItem(item);
    }
    chkShowOnStartup->setChecked(bShowDialog);
}

void LanguageSelect::OKButton_Click() {
    QListWidgetItem* item = LanguageList->currentItem();
    // With nothing selected the dialog stays open and no value changes.
    if (!item || !item->isSelected()) return;
    bShowDialog = chkShowOnStartup->isChecked();
    // Every open window switches before the dialog closes.
    LanguageService::instance().setLanguage(item->data(Qt::UserRole).toInt());
    accept();
}

void LanguageSelect::ShowDialog(SettingsStore& store, bool IsStartup, QWidget* parent) {
    LanguageSelect dlg(parent);
    if (IsStartup) {
        const LanguageChoice choice = ReadLanguageChoice(store);
        LanguageService::instance().setLanguage(choice.langId);
    }
    dlg.bShowDialog = ReadLanguageShowDialog(store);
    dlg.FillLanguageList();
    if (dlg.bShowDialog || !IsStartup) {
        dlg.exec();
        // Also reached when the dialog is closed without OK: the language and bShowDialog are then
        // still the ones from before, so a tick changed in the check box is not kept.
        WriteLanguageChoice(store, GetLangId(), dlg.bShowDialog);
    }
}

}  // namespace orpa
