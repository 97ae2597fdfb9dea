#pragma once
// The two small panels of the Setup page beside the project fields: the bass box and the SPL
// mapping controls. Each owns its controls, its state and the handlers of its controls; what
// concerns the whole page it asks of the page (SetupPanelHost) or tells by its signals.

#include <QFrame>
#include <QGroupBox>
#include <array>
#include <vector>

#include "mainwindow/commit_line_edit.h"
#include "mainwindow/core/spl_panel_rules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orpa {

class ProjectContext;
class SetupPanelHost;
struct ArrayInputs;

class BassBoxPanel : public QFrame {  // BassBox_fra
    Q_OBJECT
  public:
    BassBoxPanel(ProjectContext& context, SetupPanelHost& page, QWidget* parent);

    void Retranslate();
    // Unit labels lblUnits(23 To 24), LineDivider9.
    std::vector<QLabel*> UnitLabels() const;
    QFrame* Divider() const { return LineDivider9; }

    // Whether a bass box is included, and whether its alignment delay is drawn.
    bool BassBoxOn() const;
    bool ShowDelay() const;
    // The delay box set by code (from the settings at start); its change is told as the
    // user's would be (showDelayToggled).
    void SetShowDelay(bool on);

    // The panel's part of the line array's inputs: of the boxes only what was typed.
    void ReadInputs(ArrayInputs& in) const;
    // The line array took the inputs: the boxes hold no new value any more.
    void InputsTaken();
    // The model's values shown (under signal blockers), then the inputs enabled.
    void ShowInputs(const ArrayInputs& in);
    // The position boxes from the model's values.
    void ShowPosition(const ArrayInputs& shown);
    // The lock's rule for the panel's inputs (locked: all disabled).
    void EnableByLock(bool locked);

  signals:
    // The delay box was ticked or cleared.
    void showDelayToggled();

  private:
    void ConnectInputs();
    // The bass box's position and delay are open only while a bass box is included.
    void EnableBassBoxInputs();
    void BassBox_txt_Validate(int index);
    void optBassYesNo_Click(int index);

    ProjectContext& ctx_;
    SetupPanelHost& page_;

    QFrame* fraBassBox;
    QLabel* Label15;  // "Include Bass Box?"
    std::array<QRadioButton*, 2> optBassYesNo;
    std::array<CommitLineEdit*, 2> BassBox_txt;
    QLabel* bassX_lbl;
    QLabel* bassY_lbl;
    std::array<QLabel*, 2> lblUnitsBass;  // lblUnits(23 To 24)
    QCheckBox* ShowDelay_chk;
    QFrame* LineDivider9;
};

// What the SPL panel asks for: band range, level mode and weighting, with the list indices.
struct SplChoice {
    BandRange range;
    int16_t mode = 0;
    bool aWeight = false;
    int16_t band = 0;     // index of the band list
    int16_t average = 0;  // index of the average list
};

class SplControlsPanel : public QGroupBox {  // fraSPLControls
    Q_OBJECT
  public:
    SplControlsPanel(ProjectContext& context, QWidget* parent);

    // Load: the lists and the first mode (Detailed).
    void InitSPLControls();
    // The captions, the average list's texts and the Calculate captions of the level mode.
    void Retranslate();
    // The default project's choice: A-weighting and the Continuous mode.
    void ShowDefaultChoice();
    // Places the Calculate buttons: Calculate All at the bottom, Calculate Band 2M above it
    // in the Detailed level mode, else over Calculate All's upper half (M = layout gap in
    // pixels). The lists are sized first, from the present font and their entries.
    void DesignButtons(int layoutMargin);
    // LineDivider(7 To 8).
    std::vector<QFrame*> Dividers() const;

    SplChoice Choice() const;
    // The Continuous or Peak mode: the plain view shows the FOH level.
    bool ShowsFohLevel() const;
    bool AimingLines() const;
    // Aiming lines over a map only.
    void SetAimingEnabled(bool on);
    void SetCalculateEnabled(bool on);

  signals:
    // Calculate (all bands or the shown range): the page locks the inputs and computes.
    void calculateRequested(bool allBands);
    // The choice changed: the page redraws without computing.
    void redrawRequested();

  private:
    void ConnectControls();
    // The average and band lists as wide as their longest entry in the present font.
    void DesignLists();
    // Caption and place of Calculate Band by the level mode; Calculate All shows only in the
    // Detailed mode.
    void PlaceCalcButtons();
    // The level mode's controls (lists enabled, Calculate All shown, button captions).
    void ApplyMapType(int index);
    void FillBandList();
    void CalcAll_cmd_Click();
    void CalcBand_cmd_Click();
    void chkAiming_Click();
    void chkAWeight_Click();
    void cmbTerzOktave_Click();
    void cmbTerzOktave_Validate();
    void Average_cmb_Click();
    void Average_cmb_Validate();
    void MapType_opt_Click(int index);

    ProjectContext& ctx_;

    QFrame* fraMappingType;
    std::array<QRadioButton*, 3> MapType_opt;
    QLabel* avg_lbl;
    QComboBox* Average_cmb;
    QComboBox* cmbTerzOktave;
    QCheckBox* chkAWeight;
    QCheckBox* chkAiming;
    QFrame* fraButtons;  // holds the two Calculate buttons, which the level mode moves
    QPushButton* CalcBand_cmd;
    QPushButton* CalcAll_cmd;
    std::array<QFrame*, 2> LineDivider;  // LineDivider(7 To 8)

    int16_t iLastBand_ = 0;
    int16_t iLastAverage_ = 0;
};

}  // namespace orpa
