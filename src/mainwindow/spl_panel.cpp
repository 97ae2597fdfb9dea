// The SPL mapping panel of the Setup page: its lists filled at load, its controls kept
// consistent with each other, and every change turned into a map request (one that may
// compute, from the Calculate buttons, or one that only redraws).

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "shell/app_state.h"
#include "shell/language_service.h"
#include "shell/ui_util.h"
#include "text/strings.h"

namespace orpa {

namespace {

// Caption and place of Calculate Band by the level mode; Calculate All shows only in the
// Detailed mode.
void PlaceCalcButtons(SplControlsPanel* spl, int layoutMargin) {
    const bool detailed = spl->MapType_opt[2]->isChecked();
    spl->CalcBand_cmd->setText(Tr(detailed ? 89 : 199));  // "Calculate Band" / "Calculate"
    spl->CalcAll_cmd->setVisible(detailed);
    const int top = CalcBandTop(detailed, spl->CalcAll_cmd->y(), spl->CalcAll_cmd->height(),
                                spl->CalcBand_cmd->height(), layoutMargin);
    spl->CalcBand_cmd->move(spl->CalcBand_cmd->x(), top);
}
}  // namespace

void FrmMain::ConnectSplPanel() {
    SplControlsPanel* spl = setup_->fraSPLControls;
    connect(spl->CalcAll_cmd, &QPushButton::clicked, this, [this] { CalcAll_cmd_Click(); });
    connect(spl->CalcBand_cmd, &QPushButton::clicked, this, [this] { CalcBand_cmd_Click(); });
    connect(spl->chkAiming, &QCheckBox::toggled, this, [this] { chkAiming_Click(); });
    connect(spl->chkAWeight, &QCheckBox::toggled, this, [this] { chkAWeight_Click(); });
    // A change of the list index, by the user or by code, is the list's Click; the user's
    // choice is also where the user leaves the list (its Validate).
    connect(spl->cmbTerzOktave, &QComboBox::currentIndexChanged, this,
            [this] { cmbTerzOktave_Click(); });
    connect(spl->cmbTerzOktave, &QComboBox::activated, this, [this] { cmbTerzOktave_Validate(); });
    connect(spl->Average_cmb, &QComboBox::currentIndexChanged, this,
            [this] { Average_cmb_Click(); });
    connect(spl->Average_cmb, &QComboBox::activated, this, [this] { Average_cmb_Validate(); });
    for (int i = 0; i < 3; ++i) {
        connect(spl->MapType_opt[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    if (on) MapType_opt_Click(i);
                });
    }
    connect(setup_->BassBox_fra->ShowDelay_chk, &QCheckBox::toggled, this,
            [this] { ShowDelay_chk_Click(); });
    connect(setup_->fraSpk->Lock_chk, &QCheckBox::toggled, this, [this] { Lock_chk_Click(); });
    // The caption routine gives Calculate Band its Detailed caption; the mode's caption and
    // place follow it.
    connect(&LanguageService::instance(), &LanguageService::languageChanged, this,
            [this] { PlaceCalcButtons(setup_->fraSPLControls, layoutMargin_); });
    // The Options window's Apply makes the grid invalid through the program's state.
    if (env_.app) env_.app->onInvalidateMapGrid = [this] { InvalidateMapGrid(); };
}

void FrmMain::InitSPLControls() {
    SpeakerPanel* spk = setup_->fraSpk;
    SplControlsPanel* spl = setup_->fraSPLControls;
    InCodeGuard inCode(bIsInCode_);
    spk->PinNumber_cmb->clear();
    spl->cmbTerzOktave->clear();
    for (const char* t : BandListTexts()) spl->cmbTerzOktave->addItem(QString::fromUtf8(t));
    spl->cmbTerzOktave->setCurrentIndex(0);
    iLastBand_ = 0;
    for (int id = 212; id <= 215; ++id) spl->Average_cmb->addItem(Tr(id));
    spl->Average_cmb->setCurrentIndex(0);
    spl->MapType_opt[2]->setChecked(true);
    spl->Average_cmb->setEnabled(true);
    iLastAverage_ = 0;
}

void FrmMain::CalcAll_cmd_Click() {
    setup_->fraSpk->Lock_chk->setChecked(true);
    CalcSPLMap(true, false);
}

void FrmMain::CalcBand_cmd_Click() {
    if (bIsInCode_) return;
    setup_->fraSpk->Lock_chk->setChecked(true);
    CalcSPLMap(false, false);
}

void FrmMain::chkAiming_Click() {
    if (bIsInCode_) return;
    CalcBand_cmd_Click();
}

void FrmMain::chkAWeight_Click() {
    if (bIsInCode_) return;
    CalcSPLMap(false, true);
}

void FrmMain::cmbTerzOktave_Click() {
    if (bIsInCode_) return;
    CalcSPLMap(false, true);
}

void FrmMain::cmbTerzOktave_Validate() {
    iLastBand_ = static_cast<int16_t>(setup_->fraSPLControls->cmbTerzOktave->currentIndex());
}

void FrmMain::Average_cmb_Click() {
    SplControlsPanel* spl = setup_->fraSPLControls;
    const bool wasInCode = bIsInCode_;
    {
        // The band list's own Click raised below issues no request: this routine does.
        InCodeGuard inCode(bIsInCode_);
        QComboBox* bands = spl->cmbTerzOktave;
        const BandListChange c =
            BandListForAverage(spl->Average_cmb->currentIndex(), bands->count(), iLastBand_);
        if (c.setEnabled) bands->setEnabled(c.enabled);
        if (c.addAllItem) {
            bands->addItem(Tr(196));  // " All avgd."
            bands->setCurrentIndex(kAllAveragedItem);
        }
        if (c.removeAllItem) {
            bands->removeItem(kAllAveragedItem);
            bands->setCurrentIndex(c.select);
        }
    }
    if (!wasInCode) CalcSPLMap(false, true);
}

void FrmMain::Average_cmb_Validate() {
    iLastAverage_ = static_cast<int16_t>(setup_->fraSPLControls->Average_cmb->currentIndex());
}

void FrmMain::MapType_opt_Click(int index) {
    SplControlsPanel* spl = setup_->fraSPLControls;
    const bool wasInCode = bIsInCode_;
    {
        InCodeGuard inCode(bIsInCode_);
        if (index == 2) {
            spl->Average_cmb->setEnabled(true);
            spl->cmbTerzOktave->setEnabled(true);
            spl->CalcAll_cmd->show();
            spl->Average_cmb->setCurrentIndex(iLastAverage_);
            // Once more directly, so the band list comes back even when the index stayed.
            Average_cmb_Click();
        } else {
            spl->Average_cmb->setEnabled(false);
            spl->cmbTerzOktave->setEnabled(false);
            spl->CalcAll_cmd->hide();
            spl->Average_cmb->setCurrentIndex(kAverageBroadband);
        }
        PlaceCalcButtons(spl, layoutMargin_);
    }
    if (!wasInCode) CalcSPLMap(false, true);
}

void FrmMain::ShowDelay_chk_Click() {
    if (bIsInCode_) return;
    if (!setup_->fraSpk->Lock_chk->isChecked()) {
        ShowSetupWarning();
    } else {
        CalcSPLMap(false, true);
    }
}

}  // namespace orpa
