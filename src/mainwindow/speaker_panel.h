#pragma once
// The array panel of the Setup page (fraSpk): the count lists, mounting, pin point or first-box
// angle, the cradle pick point, the Auto and Lock controls and the scrolling cabinet list.

#include <QFrame>
#include <array>

#include "mainwindow/commit_line_edit.h"
#include "model/line_array.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orpa {

class SpeakerPanel : public QFrame {  // fraSpk
    Q_OBJECT
  public:
    explicit SpeakerPanel(QWidget* parent);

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

    // Places the controls that no layout routine moves, from the font and the captions, and
    // returns nothing; Width() is the panel width they need.
    void DesignControls();
    int DesignWidth() const { return designWidth_; }
    // Row height H of the cabinet list (all rows alike).
    int RowHeight() const { return rowHeight_; }

    // The bass-count list and its caption at the tops of the given system (0 standard,
    // 1 compact): the standard system shows the straight and trapezoid counts above them.
    void PlaceBassCount(int arrayType);

    // The panel's parts stacked for the current mounting, the number of whole rows that fit
    // the list window, and the list window sized to them (M = layout gap in pixels).
    void ArrangeGeometry(int layoutMargin);
    int VisibleRows() const { return visibleRows_; }
    // Least panel height at which the list window holds the given rows, flown or stacked.
    int LeastHeight(int layoutMargin, int rows) const;

  private:
    int designWidth_ = 0;
    int rowHeight_ = 21;
    int visibleRows_ = 0;
    bool rowsPlaced_ = false;
};

}  // namespace orpa
