// The SPL mapping panel of the Setup page: its lists filled at load, its controls kept
// consistent with each other, and every change turned into a map request (one that may
// compute, from the Calculate buttons, or one that only redraws).

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "text/strings.h"

namespace orpa {

namespace {

// Caption and place of Calculate Band by the level mode; Calculate All shows only in the
// Detailed mode.
void PlaceCalcButtons(SplControlsPanel* spl, int layoutMargin) {
    const bool detailed = spl->MapType_opt[2]->isChecked();
    spl->CalcBand_cmd->setText(Tr(detailed ? kStrCalculateBand : kStrCalculate));
    spl->CalcAll_cmd->setVisible(detailed);
    const int top = CalcBandTop(detailed, spl->CalcAll_cmd->y(), spl->CalcAll_cmd->height(),
                                spl->CalcBand_cmd->height(), layoutMargin);
    spl->CalcBand_cmd->move(spl->CalcBand_cmd->x(), top);
}
}  // namespace

void SetupPage::ConnectSplPanel() {
    SplControlsPanel* spl = fraSPLControls;
    connect(spl->CalcAll_cmd, &QPushButton::clicked, this, [this] { CalcAll_cmd_Click(); });
    connect(spl->CalcBand_cmd, &QPushButton::clicked, this, [this] { CalcBand_cmd_Click(); });
    connect(spl->chkAiming, &QCheckBox::toggled, this, [this] { chkAiming_Click(); });
    connect(spl->chkAWeight, &QCheckBox::toggled, this, [this] { chkAWeight_Click(); });
    // A change of the list index is the list's Click (code changes it under a signal
    // blocker); the user's choice is also where the user leaves the list (its Validate).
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
    connect(BassBox_fra->ShowDelay_chk, &QCheckBox::toggled, this,
            [this] { ShowDelay_chk_Click(); });
    // Code sets the lock through SetLocked (under a blocker, then the enabling).
    connect(fraSpk->Lock_chk, &QCheckBox::toggled, this, [this] { Lock_chk_Click(); });
}

void SetupPage::InitSPLControls() {
    // The caption routine gives Calculate Band its Detailed caption; the mode's caption and
    // place follow it. Connected here, at the load, so that it runs after the window's own
    // caption routine, which the window connected when it was built.
    connect(&LanguageService::instance(), &LanguageService::languageChanged, this,
            [this] { PlaceCalcButtons(fraSPLControls, ctx_.LayoutMargin()); });
    SpeakerPanel* spk = fraSpk;
    SplControlsPanel* spl = fraSPLControls;
    const ControlsChange change(ctx_);
    const QSignalBlocker pins(spk->PinNumber_cmb);
    const QSignalBlocker bands(spl->cmbTerzOktave);
    const QSignalBlocker averages(spl->Average_cmb);
    spk->PinNumber_cmb->clear();
    spl->cmbTerzOktave->clear();
    for (const char* t : BandListTexts()) spl->cmbTerzOktave->addItem(QString::fromUtf8(t));
    spl->cmbTerzOktave->setCurrentIndex(0);
    iLastBand_ = 0;
    for (int id : kAverageListStringIds) spl->Average_cmb->addItem(Tr(id));
    spl->Average_cmb->setCurrentIndex(0);
    if (!spl->MapType_opt[2]->isChecked()) {
        const QSignalBlocker mode(spl->MapType_opt[2]);
        spl->MapType_opt[2]->setChecked(true);
        ApplyMapType(2);
    }
    spl->Average_cmb->setEnabled(true);
    iLastAverage_ = 0;
    // Aiming lines over a map only: there is none yet.
    spl->chkAiming->setEnabled(false);
}

void SetupPage::CalcAll_cmd_Click() {
    SetLocked(true);
    CalcSPLMap(true, false);
}

void SetupPage::CalcBand_cmd_Click() {
    SetLocked(true);
    CalcSPLMap(false, false);
}

void SetupPage::chkAiming_Click() {
    CalcBand_cmd_Click();
}

void SetupPage::chkAWeight_Click() {
    CalcSPLMap(false, true);
}

void SetupPage::cmbTerzOktave_Click() {
    CalcSPLMap(false, true);
}

void SetupPage::cmbTerzOktave_Validate() {
    iLastBand_ = static_cast<int16_t>(fraSPLControls->cmbTerzOktave->currentIndex());
}

void SetupPage::Average_cmb_Click() {
    FillBandList();
    CalcSPLMap(false, true);
}

// The band list for the chosen average: the "all averaged" entry added or removed, the list
// enabled or not. Its own Click issues no request: the caller does.
void SetupPage::FillBandList() {
    SplControlsPanel* spl = fraSPLControls;
    QComboBox* bands = spl->cmbTerzOktave;
    const QSignalBlocker block(bands);
    const BandListChange c =
        BandListForAverage(spl->Average_cmb->currentIndex(), bands->count(), iLastBand_);
    if (c.setEnabled) bands->setEnabled(c.enabled);
    if (c.addAllItem) {
        bands->addItem(Tr(kStrAllAveraged));  // " All avgd."
        bands->setCurrentIndex(kAllAveragedItem);
    }
    if (c.removeAllItem) {
        bands->removeItem(kAllAveragedItem);
        bands->setCurrentIndex(c.select);
    }
}

void SetupPage::Average_cmb_Validate() {
    iLastAverage_ = static_cast<int16_t>(fraSPLControls->Average_cmb->currentIndex());
}

void SetupPage::MapType_opt_Click(int index) {
    ApplyMapType(index);
    CalcSPLMap(false, true);
}

void SetupPage::ApplyMapType(int index) {
    SplControlsPanel* spl = fraSPLControls;
    {
        const QSignalBlocker block(spl->Average_cmb);
        if (index == 2) {
            spl->Average_cmb->setEnabled(true);
            spl->cmbTerzOktave->setEnabled(true);
            spl->CalcAll_cmd->show();
            spl->Average_cmb->setCurrentIndex(iLastAverage_);
        } else {
            spl->Average_cmb->setEnabled(false);
            spl->cmbTerzOktave->setEnabled(false);
            spl->CalcAll_cmd->hide();
            spl->Average_cmb->setCurrentIndex(kAverageBroadband);
        }
    }
    // The band list follows the average, also when its index stayed.
    FillBandList();
    PlaceCalcButtons(spl, ctx_.LayoutMargin());
}

void SetupPage::ApplyLanguage() {
    SplControlsPanel* spl = fraSPLControls;
    {
        const QSignalBlocker block(spl->Average_cmb);
        const int kept = spl->Average_cmb->currentIndex();
        spl->Average_cmb->clear();
        for (int id : kAverageListStringIds) spl->Average_cmb->addItem(Tr(id));
        spl->Average_cmb->setCurrentIndex(kept);
    }
    FillBandList();
    // The band button's caption follows the level mode: "Calculate" in the Continuous and
    // Peak modes, which the captions' "Calculate Band" would otherwise replace.
    if (spl->MapType_opt[0]->isChecked() || spl->MapType_opt[1]->isChecked()) {
        spl->CalcBand_cmd->setText(Tr(kStrCalculate));
    }
}

void SetupPage::ShowDelay_chk_Click() {
    if (!fraSpk->Lock_chk->isChecked()) {
        ShowSetupWarning();
    } else {
        CalcSPLMap(false, true);
    }
}

}  // namespace orpa
