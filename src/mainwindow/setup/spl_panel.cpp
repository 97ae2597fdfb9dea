// The SPL mapping panel of the Setup page: its lists filled at load, its controls kept
// consistent with each other, and every change turned into a map request of the page (one
// that may compute, from the Calculate buttons, or one that only redraws).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "text/strings.h"

namespace orpa {

// ---- the page's part --------------------------------------------------------------------------

void SetupPage::InitSPLControls() {
    fraSpk->ClearPinList();
    fraSPLControls->InitSPLControls();
}

void SetupPage::Calculate(bool allBands) {
    SetLocked(true);
    CalcSPLMap(allBands, false);
}

void SetupPage::ShowDelay_chk_Click() {
    if (!fraSpk->Locked()) {
        ShowSetupWarning();
    } else {
        CalcSPLMap(false, true);
    }
}

// ---- the panel --------------------------------------------------------------------------------

// Caption and place of Calculate Band by the level mode; Calculate All shows only in the
// Detailed mode.
void SplControlsPanel::PlaceCalcButtons() {
    const bool detailed = MapType_opt[2]->isChecked();
    CalcBand_cmd->setText(Tr(detailed ? kStrCalculateBand : kStrCalculate));
    CalcAll_cmd->setVisible(detailed);
    const int top = CalcBandTop(detailed, CalcAll_cmd->y(), CalcAll_cmd->height(),
                                CalcBand_cmd->height(), ctx_.LayoutMargin());
    CalcBand_cmd->move(CalcBand_cmd->x(), top);
}

void SplControlsPanel::ConnectControls() {
    connect(CalcAll_cmd, &QPushButton::clicked, this, [this] { CalcAll_cmd_Click(); });
    connect(CalcBand_cmd, &QPushButton::clicked, this, [this] { CalcBand_cmd_Click(); });
    connect(chkAiming, &QCheckBox::toggled, this, [this] { chkAiming_Click(); });
    connect(chkAWeight, &QCheckBox::toggled, this, [this] { chkAWeight_Click(); });
    // A change of the list index is the list's Click (code changes it under a signal
    // blocker); the user's choice is also where the user leaves the list (its Validate).
    connect(cmbTerzOktave, &QComboBox::currentIndexChanged, this,
            [this] { cmbTerzOktave_Click(); });
    connect(cmbTerzOktave, &QComboBox::activated, this, [this] { cmbTerzOktave_Validate(); });
    connect(Average_cmb, &QComboBox::currentIndexChanged, this, [this] { Average_cmb_Click(); });
    connect(Average_cmb, &QComboBox::activated, this, [this] { Average_cmb_Validate(); });
    for (int i = 0; i < 3; ++i) {
        connect(MapType_opt[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    if (on) MapType_opt_Click(i);
                });
    }
}

void SplControlsPanel::InitSPLControls() {
    const ControlsChange change(ctx_);
    const QSignalBlocker bands(cmbTerzOktave);
    const QSignalBlocker averages(Average_cmb);
    cmbTerzOktave->clear();
    for (const char* t : BandListTexts()) cmbTerzOktave->addItem(QString::fromUtf8(t));
    cmbTerzOktave->setCurrentIndex(0);
    iLastBand_ = 0;
    for (int id : kAverageListStringIds) Average_cmb->addItem(Tr(id));
    Average_cmb->setCurrentIndex(0);
    if (!MapType_opt[2]->isChecked()) {
        const QSignalBlocker mode(MapType_opt[2]);
        MapType_opt[2]->setChecked(true);
        ApplyMapType(2);
    }
    Average_cmb->setEnabled(true);
    iLastAverage_ = 0;
    // Aiming lines over a map only: there is none yet.
    chkAiming->setEnabled(false);
}

void SplControlsPanel::ShowDefaultChoice() {
    {
        const QSignalBlocker a(chkAWeight);
        chkAWeight->setChecked(true);
    }
    if (!MapType_opt[0]->isChecked()) {
        {
            const QSignalBlocker b(MapType_opt[0]);
            MapType_opt[0]->setChecked(true);
        }
        ApplyMapType(0);
    }
}

SplChoice SplControlsPanel::Choice() const {
    SplChoice c;
    c.band = static_cast<int16_t>(cmbTerzOktave->currentIndex());
    c.average = static_cast<int16_t>(Average_cmb->currentIndex());
    c.range = PanelBandRange(c.band, c.average);
    c.mode = PanelLevelMode(MapType_opt[0]->isChecked(), MapType_opt[1]->isChecked());
    c.aWeight = chkAWeight->isChecked();
    return c;
}

bool SplControlsPanel::ShowsFohLevel() const {
    return MapType_opt[0]->isChecked() || MapType_opt[1]->isChecked();
}

bool SplControlsPanel::AimingLines() const {
    return chkAiming->isChecked();
}

void SplControlsPanel::SetAimingEnabled(bool on) {
    chkAiming->setEnabled(on);
}

void SplControlsPanel::SetCalculateEnabled(bool on) {
    CalcAll_cmd->setEnabled(on);
    CalcBand_cmd->setEnabled(on);
}

std::vector<QFrame*> SplControlsPanel::Dividers() const {
    return {LineDivider[0], LineDivider[1]};
}

void SplControlsPanel::CalcAll_cmd_Click() {
    emit calculateRequested(true);
}

void SplControlsPanel::CalcBand_cmd_Click() {
    emit calculateRequested(false);
}

void SplControlsPanel::chkAiming_Click() {
    CalcBand_cmd_Click();
}

void SplControlsPanel::chkAWeight_Click() {
    emit redrawRequested();
}

void SplControlsPanel::cmbTerzOktave_Click() {
    emit redrawRequested();
}

void SplControlsPanel::cmbTerzOktave_Validate() {
    iLastBand_ = static_cast<int16_t>(cmbTerzOktave->currentIndex());
}

void SplControlsPanel::Average_cmb_Click() {
    FillBandList();
    emit redrawRequested();
}

// The band list for the chosen average: the "all averaged" entry added or removed, the list
// enabled or not. Its own Click issues no request: the caller does.
void SplControlsPanel::FillBandList() {
    QComboBox* bands = cmbTerzOktave;
    const QSignalBlocker block(bands);
    const BandListChange c =
        BandListForAverage(Average_cmb->currentIndex(), bands->count(), iLastBand_);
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

void SplControlsPanel::Average_cmb_Validate() {
    iLastAverage_ = static_cast<int16_t>(Average_cmb->currentIndex());
}

void SplControlsPanel::MapType_opt_Click(int index) {
    ApplyMapType(index);
    emit redrawRequested();
}

void SplControlsPanel::ApplyMapType(int index) {
    {
        const QSignalBlocker block(Average_cmb);
        if (index == 2) {
            Average_cmb->setEnabled(true);
            cmbTerzOktave->setEnabled(true);
            CalcAll_cmd->show();
            Average_cmb->setCurrentIndex(iLastAverage_);
        } else {
            Average_cmb->setEnabled(false);
            cmbTerzOktave->setEnabled(false);
            CalcAll_cmd->hide();
            Average_cmb->setCurrentIndex(kAverageBroadband);
        }
    }
    // The band list follows the average, also when its index stayed.
    FillBandList();
    PlaceCalcButtons();
}

void SplControlsPanel::Retranslate() {
    setTitle(Tr(kStrSPLMapping));
    avg_lbl->setText(Tr(kStrAveraging));
    chkAWeight->setText(Tr(kStrAWeighted));
    chkAiming->setText(Tr(kStrShowAimingLines));
    CalcAll_cmd->setText(Tr(kStrCalculateAll));
    constexpr int kModes[3] = {kStrContinuous, kStrPeak, kStrDetailed};
    for (int i = 0; i < 3; ++i) MapType_opt[static_cast<size_t>(i)]->setText(Tr(kModes[i]));
    if (Average_cmb->count() > 0) {
        // The average list's texts (the load fills the list first).
        const QSignalBlocker block(Average_cmb);
        const int kept = Average_cmb->currentIndex();
        Average_cmb->clear();
        for (int id : kAverageListStringIds) Average_cmb->addItem(Tr(id));
        Average_cmb->setCurrentIndex(kept);
        FillBandList();
    }
    // Calculate Band's caption and place follow the level mode: "Calculate" in the Continuous
    // and Peak modes, "Calculate Band" in the Detailed mode.
    PlaceCalcButtons();
}

}  // namespace orpa
