#pragma once
// The two small panels of the Setup page beside the project fields: the bass box and the SPL
// mapping controls.

#include <QFrame>
#include <QGroupBox>
#include <array>

#include "mainwindow/commit_line_edit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orpa {

class BassBoxPanel : public QFrame {  // BassBox_fra
    Q_OBJECT
  public:
    explicit BassBoxPanel(QWidget* parent);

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

class SplControlsPanel : public QGroupBox {  // fraSPLControls
    Q_OBJECT
  public:
    explicit SplControlsPanel(QWidget* parent);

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

    // Places the Calculate buttons: Calculate All at the bottom, Calculate Band 2M above it
    // in the Detailed level mode, else over Calculate All's upper half (M = layout gap in
    // pixels).
    // The lists are sized first, from the present font and their entries.
    void DesignButtons(int layoutMargin);
    // The average and band lists as wide as their longest entry in the present font.
    void DesignLists();
};

}  // namespace orpa
