/*
 * Builds the controls of the bass box and SPL panels, lays them out and sizes them for the present
 * font and language. Each constructor creates the controls, puts them into layouts and connects
 * their handlers last, when every control exists. The bass box panel's captions, apart from X and
 * Y, come from Retranslate. The two Calculate buttons are the exception to the layouts:
 * DesignButtons places them by hand, since the level mode moves one of them. It has to run again
 * after a change of font or captions, because its sizes are measured from both.
 */
#include "mainwindow/setup/setup_panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "mainwindow/controls.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa {

BassBoxPanel::BassBoxPanel(ProjectContext& context, SetupPanelHost& page, QWidget* parent)
    : QFrame(parent), ctx_(context), page_(page) {
    setObjectName(QStringLiteral("BassBox_fra"));
    setFrameShape(QFrame::NoFrame);
    fraBassBox = MakeFrame(this, QStringLiteral("fraBassBox"));
    Label15 = MakeLabel(fraBassBox, QStringLiteral("Label15"));
    // Qt makes radio buttons with the same parent exclusive, so the frame of their own keeps Yes
    // and No a separate pair.
    for (int i = 0; i < 2; ++i)
        optBassYesNo[i] = MakeOption(fraBassBox, IndexedName("optBassYesNo", i));
    auto* yesNo = new QGridLayout(fraBassBox);
    yesNo->setContentsMargins(0, 0, 0, 0);
    yesNo->setVerticalSpacing(1);
    yesNo->addWidget(Label15, 0, 0, 1, 3);
    yesNo->addWidget(optBassYesNo[0], 1, 0);
    yesNo->addWidget(optBassYesNo[1], 1, 1);
    // The empty third column takes the spare width and holds Yes and No together at the left.
    yesNo->setColumnStretch(2, 1);

    bassX_lbl = MakeLabel(this, QStringLiteral("bassX_lbl"), QStringLiteral("X "));
    bassY_lbl = MakeLabel(this, QStringLiteral("bassY_lbl"), QStringLiteral("Y"));
    for (int i = 0; i < 2; ++i) {
        BassBox_txt[i] = MakeEdit(this, IndexedName("BassBox_txt", i));
        BassBox_txt[i]->SetNumberBox();
        // Index 0 is X and carries number 23, index 1 is Y and carries 24, continuing the page's
        // unit labels.
        lblUnitsBass[i] = MakeLabel(this, IndexedName("lblUnits", 23 + i));
        KeepUnitWidth(lblUnitsBass[i]);
    }
    ShowDelay_chk = MakeCheck(this, QStringLiteral("ShowDelay_chk"));
    ShowDelay_chk->setLayoutDirection(Qt::RightToLeft);  // caption before the box
    LineDivider9 = MakeDivider(this, 9);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);
    v->addWidget(fraBassBox);
    auto* xy = new QHBoxLayout;
    xy->setSpacing(2);
    xy->addWidget(bassX_lbl);
    xy->addWidget(BassBox_txt[0]);
    xy->addWidget(lblUnitsBass[0]);
    xy->addSpacing(6);
    xy->addWidget(bassY_lbl);
    xy->addWidget(BassBox_txt[1]);
    xy->addWidget(lblUnitsBass[1]);
    xy->addStretch(1);
    v->addLayout(xy);
    v->addWidget(LineDivider9);
    // The alignment keeps the box at its natural width. Stretched over the panel, its
    // right-to-left content would move to the right edge.
    v->addWidget(ShowDelay_chk, 0, Qt::AlignLeft);
    v->addStretch(1);
    ConnectInputs();
}

void BassBoxPanel::Retranslate() {
    Label15->setText(Tr(kStrIncludeBassBox));
    optBassYesNo[0]->setText(Tr(kStrYes));
    optBassYesNo[1]->setText(Tr(kStrNo));
    ShowDelay_chk->setText(Tr(kStrShowAlignmentDelay));
}

std::vector<QLabel*> BassBoxPanel::UnitLabels() const {
    return {lblUnitsBass[0], lblUnitsBass[1]};
}

SplControlsPanel::SplControlsPanel(ProjectContext& context, QWidget* parent)
    : QGroupBox(parent), ctx_(context) {
    setObjectName(QStringLiteral("fraSPLControls"));
    setFlat(true);
    fraMappingType = MakeFrame(this, QStringLiteral("fraMappingType"));
    auto* modes = new QVBoxLayout(fraMappingType);
    modes->setContentsMargins(0, 0, 0, 0);
    modes->setSpacing(1);
    for (int i = 0; i < 3; ++i) {
        MapType_opt[i] = MakeOption(fraMappingType, IndexedName("MapType_opt", i));
        modes->addWidget(MapType_opt[i]);
    }
    modes->addStretch(1);

    avg_lbl = MakeLabel(this, QStringLiteral("avg_lbl"));
    Average_cmb = MakeList(this, QStringLiteral("Average_cmb"));
    cmbTerzOktave = MakeList(this, QStringLiteral("cmbTerzOktave"));
    // Both lists must exist by now, as their widths are set here. They may still be empty, because
    // the measuring uses the text tables and not the lists' entries.
    DesignLists();
    chkAWeight = MakeCheck(this, QStringLiteral("chkAWeight"));
    chkAiming = MakeCheck(this, QStringLiteral("chkAiming"));
    chkAiming->setLayoutDirection(Qt::RightToLeft);  // caption before the box
    for (int i = 0; i < 2; ++i) LineDivider[i] = MakeDivider(this, 7 + i, true);

    // This frame gets no layout, which would override the positions DesignButtons gives the two
    // buttons.
    fraButtons = MakeFrame(this, QStringLiteral("fraCalcButtons"));
    CalcBand_cmd = MakeButton(fraButtons, QStringLiteral("CalcBand_cmd"));
    CalcAll_cmd = MakeButton(fraButtons, QStringLiteral("CalcAll_cmd"));

    // Three columns: level mode; averaging, band and weighting; aiming lines and the buttons.
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 3);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    g->addWidget(fraMappingType, 0, 0, 4, 1);
    g->addWidget(LineDivider[0], 0, 1, 4, 1);
    g->addWidget(avg_lbl, 0, 2);
    g->addWidget(Average_cmb, 1, 2);
    g->addWidget(cmbTerzOktave, 2, 2);
    g->addWidget(chkAWeight, 3, 2);
    g->addWidget(LineDivider[1], 0, 3, 4, 1);
    g->addWidget(chkAiming, 0, 4, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    // The buttons' cell shares row 1 with the aiming box above. Top alignment there and bottom
    // alignment here hold the two apart.
    g->addWidget(fraButtons, 1, 4, 3, 1, Qt::AlignBottom);
    ConnectControls();
}

void SplControlsPanel::DesignLists() {
    // Wide enough for the longest entry either list can hold in the present font and
    // language: the averages, " All avgd." and the band texts.
    const QFontMetrics fm = Average_cmb->fontMetrics();
    // A lower bound for the width, which holds even when all the entries are shorter.
    int text = fm.horizontalAdvance(QStringLiteral("  3   Octave  "));
    auto measure = [&](const QString& entry) {
        text = std::max(text, fm.horizontalAdvance(entry) + 8);
    };
    measure(QString::fromStdString(MlLoadString(kStrAllAveraged)));
    for (int id : kAverageListStringIds) measure(QString::fromStdString(MlLoadString(id)));
    for (const char* band : BandListTexts()) measure(QString::fromUtf8(band));
    // Both lists get the same fixed width. If the longest entry measures 100 pixels, the 8 added
    // in measuring makes 108, and the list is 142 wide.
    const int listWidth = text + 34;  // arrow and frame
    Average_cmb->setFixedWidth(listWidth);
    cmbTerzOktave->setFixedWidth(listWidth);
}

void SplControlsPanel::DesignButtons(int M) {
    // The lists are measured again first, since the font or language may have changed since
    // construction.
    DesignLists();
    int w = 0;
    int h = 0;
    for (auto* b : {CalcBand_cmd, CalcAll_cmd}) {
        // Both buttons share the larger width, and the fixed English text keeps them from
        // shrinking under a short caption.
        w = std::max({w, b->sizeHint().width(),
                      b->fontMetrics().horizontalAdvance(QStringLiteral("Calculate Band")) + 16});
        h = std::max(h, b->sizeHint().height());
    }
    // The style's button height is capped to stay near that of a list row: a hint of 30 with a row
    // height of 22 gives 24.
    h = std::min(h, ListRowHeight(this) + 2);
    // Two buttons with a gap of 2M between them fill the frame exactly. With h 24 and M 8 the
    // total is 64 and Calculate All starts at 40, which leaves 0 to 24 for Calculate Band.
    const int total = 2 * h + 2 * M;
    fraButtons->setFixedSize(w, total);
    // Must be placed before Calculate Band, whose top is worked out from this button's y.
    CalcAll_cmd->setGeometry(0, total - h, w, h);
    // Calculate Band's place follows the level mode, also when the panel is designed anew.
    CalcBand_cmd->setGeometry(
        0, CalcBandTop(MapType_opt[2]->isChecked(), CalcAll_cmd->y(), h, h, M), w, h);
}

}  // namespace orpa
