#pragma once
// The array panel of the Setup page (fraSpk): the count lists, mounting, pin point or first-box
// angle, the cradle pick point, the Auto and Lock controls and the scrolling cabinet list.
//
// The panel owns its controls, the cabinet list and its rules, the invalid flags and the
// handlers of its controls. What concerns the whole page (the warning, the line array and the
// view) it asks of the page through SetupPanelHost; the lock it tells by its signals.
//
// Files: speaker_panel.cpp (controls and their design), cabinet_list.cpp and cabinet_rows.cpp
// (the cabinet list), panel_inputs.cpp (mounting, pin or angle, cradle), array_view.cpp (the
// lock), auto_aim_command.cpp (Auto).

#include <QFrame>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/commit_line_edit.h"
#include "mainwindow/core/controls_change.h"
#include "model/line_array.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orpa {

class CabinetList;
class CabinetListRules;
class ProjectContext;
class SetupPanelHost;
struct ArrayInputs;
struct CabinetScroll;

class SpeakerPanel : public QFrame {  // fraSpk
    Q_OBJECT
  public:
    SpeakerPanel(ProjectContext& context, SetupPanelHost& page, QWidget* parent);
    ~SpeakerPanel() override;

    // ---- design ---------------------------------------------------------------------------------
    // Places the controls that no layout routine moves, from the font and the captions;
    // DesignWidth() is the panel width they need.
    void DesignControls();
    int DesignWidth() const { return designWidth_; }
    // Least panel height at which the list window holds the given rows, flown or stacked.
    int LeastHeight(int layoutMargin, int rows) const;
    // The bass-count list and its caption at the tops of the given system (0 standard,
    // 1 compact): the standard system shows the straight and trapezoid counts above them.
    void PlaceBassCount(int arrayType);
    // The controls of the mounting shown, the parts stacked, the rows that fit counted, the
    // list window sized to them and the pin or angle controls shown.
    void ArrangeSpkPanel();
    // The rows in use at the tops of the present row height and mounting.
    void ArrangeArrayRows();
    void ShowPinAngleControls();
    // The captions that do not depend on the system (the list captions follow the system).
    void Retranslate();
    // Cradle unit labels lblUnits(21 To 22), degree labels lblAngleMeas(3 To 5), dividers
    // LineDivider(5 To 6); the mounting box (the project fields come before it in the tab
    // order).
    std::vector<QLabel*> UnitLabels() const;
    std::vector<QLabel*> AngleLabels() const;
    std::vector<QFrame*> Dividers() const;
    QWidget* TabAnchor() const;

    // ---- the cabinet list (cabinet_list.cpp, cabinet_rows.cpp) -------------------------------
    // Every list filled for the current line array's system; the rules of the list
    // (mainwindow/core/cabinet_rules.h).
    void SetupArrayControls();
    CabinetListRules& CabinetRules();
    void CheckArraySetup(int index);
    void ShowSpkRows();
    void UpdateSpkScroll();
    // Whole rows the list window shows.
    int16_t VisibleRows() const { return iVisibleRows_; }
    // Invalid entries: 0 straight count, 1 trapezoid count, 2 splay angles, 3 mid/high
    // count, 4 bass count.
    std::array<bool, 5>& Invalid() { return baInvalid_; }
    const std::array<bool, 5>& Invalid() const { return baInvalid_; }
    // One of the four counts is invalid (its list red).
    bool CountsInvalid() const;
    // While the default project is written into the controls no check runs.
    ScopedState& SettingDefaults() { return settingDefaults_; }

    // ---- the inputs and the model (panel_inputs.cpp) --------------------------------------------
    // The panel's part of the line array's inputs; of the cradle boxes only what was typed.
    void ReadInputs(ArrayInputs& in) const;
    // The line array took the inputs: the cradle boxes hold no new value any more.
    void InputsTaken();
    // The panel shows the model's values (under signal blockers). An invalid list (which the
    // model does not hold) stays as the user left it. False, with nothing changed, when a
    // value lies outside the lists.
    bool ShowInputs(const ArrayInputs& in);
    // The cradle boxes from the model's values.
    void ShowCradle(const ArrayInputs& shown);
    // After every page showed the models: the mounting applied as an edit (asEdit), and the
    // angle or pin read-out of the mode the model had.
    void FinishRefresh(bool asEdit);
    // The read-outs of the default project: rigging results 0, the first box's angle.
    void ShowDefaultReadouts();
    void ShowDefaultFirstAngle(const QString& text);
    void UpdatePinAngleLabels();
    // The pick-hole list emptied (the load; the system fills it).
    void ClearPinList();
    bool Stacked() const;

    // ---- the lock (array_view.cpp)
    // ----------------------------------------------------------------
    bool Locked() const;
    // The lock set or cleared by code, with the enabling of every input.
    void SetLocked(bool locked);

  signals:
    // The inputs were enabled by the lock's rule (locked: all disabled); the page's other
    // inputs follow.
    void inputsEnabled(bool locked);
    // The user or code cleared the lock: the inputs may change the array again.
    void unlocked();

  protected:
    // A type or joint list that receives the focus is scrolled into view.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ConnectCabinetList();
    void ConnectCabinetScrolling();
    void ConnectArrayInputs();
    bool ListsCanShow(const ArrayInputs& in) const;
    bool FillArrayLists(const ArrayInputs& values);
    int LastUsedCabinet() const;
    CabinetScroll SpkScroll() const;
    // The parts stacked for the current mounting, the number of whole rows that fit the list
    // window, and the list window sized to them (M = layout gap in pixels).
    void ArrangeGeometry(int layoutMargin);
    // Every input enabled by its own rule while the lock is off, disabled while it is on.
    void EnableArrayInputs();
    // Handlers.
    void cmbType_Click(int index);
    void cmbAngle_Click(int index);
    void cmbNumGer_Click();
    void cmbNumSch_Click();
    void cmbNumSpk_Click();
    void cmbNumBass_Click();
    void VScroll1_Change(int value);
    void spkUp_cmd_Click();
    void spkDown_cmd_Click();
    void cmbType_GotFocus(int index);
    void cmbAngle_GotFocus(int index);
    void box1Angle_txt_Validate();
    void PinNumber_cmb_Click();
    void Cradle_txt_Validate(int index);
    void PinAngle_opt_Click(int index);
    void Stacked_chk_Click();
    void Lock_chk_Click();
    void cmdAuto_Click();

    ProjectContext& ctx_;
    SetupPanelHost& page_;

    // Count lists and their captions.
    QComboBox* cmbNumGer;
    QComboBox* cmbNumSch;
    QComboBox* cmbNumSpk;
    QComboBox* cmbNumBass;
    QLabel* lblTotGer;
    QLabel* lblTotSch;
    QLabel* lblNumSpk;
    QLabel* lblTotSub;

    QFrame* mounting_fra;
    QCheckBox* Stacked_chk;
    QCheckBox* Lock_chk;

    // Cradle pick point.
    QLabel* Label18;
    QLabel* Label16;  // "X"
    QLabel* Label17;  // "Y"
    std::array<CommitLineEdit*, 2> Cradle_txt;
    std::array<QLabel*, 2> lblUnitsCradle;  // lblUnits(21 To 22)

    // Pin point or first-box angle.
    QFrame* pinangle_fra;
    std::array<QRadioButton*, 2> PinAngle_opt;
    QLabel* box1_lbl;
    QFrame* PinOrAngle_fra;
    CommitLineEdit* box1Angle_txt;
    QComboBox* PinNumber_cmb;
    QLabel* lblAngleMeas3;
    QPushButton* cmdAuto;
    QFrame* Pin_fra;
    QLabel* Label10;  // "Angle:"
    QLabel* PinAngle_lbl;
    QLabel* lblAngleMeas4;
    QFrame* Angle_fra;
    QLabel* Label12;  // "Pin:"
    QLabel* AnglePin_lbl;
    QLabel* Label11;  // "Remainder:"
    QLabel* RemAng_lbl;
    QLabel* lblAngleMeas5;

    // The cabinet list.
    QPushButton* spkUp_cmd;
    QPushButton* spkDown_cmd;
    QFrame* fraSpkL;
    QScrollBar* VScroll1;
    QFrame* fraArray;
    std::array<QLabel*, kNumPositions> lblNumber;
    std::array<QComboBox*, kNumPositions> cmbType;
    std::array<QComboBox*, kNumJoints> cmbAngle;

    std::array<QFrame*, 2> LineDivider;  // LineDivider(5 To 6)

    // State.
    std::unique_ptr<CabinetList> cabinetList_;
    std::array<bool, 5> baInvalid_{};
    ScopedState settingDefaults_;
    int16_t iVisibleRows_ = 0;
    bool refreshPinMode_ = false;  // pin mode of the model at the last refresh
    int designWidth_ = 0;
    int rowHeight_ = 21;
    bool rowsPlaced_ = false;
};

}  // namespace orpa
