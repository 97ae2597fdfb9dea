/*
 * Finds a window's controls with findChild and hands them to the tests as typed pointers grouped
 * by page or panel. Named does each single lookup and NamedArray repeats it for numbered controls;
 * the constructors of the structs run these lookups once and keep the results. A struct must
 * therefore be built after its controls exist and must not be used after the window is gone,
 * because it neither owns the widgets nor looks them up again. A failed lookup fails the running
 * test but leaves a null pointer in the struct.
 */
#pragma once
// The controls of the pages, of the Setup page's panels and of the project fields, found in a
// window by their object names (the pages and panels keep their controls to themselves).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <array>

#include "drawing/qt/picture_box.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/controls.h"
#include "model/line_array.h"

namespace orpa::test {

// The search covers all descendants of root, at any depth, so a test may pass the page or the
// whole window. It takes a const root yet returns a non-const control, which lets a test click and
// type through it.
template <class T>
T* Named(const QWidget* root, const QString& name) {
    // Both the class and the object name must match: a control of the right name but another class
    // gives null here too. Visibility plays no part, so hidden controls are found as well.
    T* w = root->findChild<T*>(name);
    // ADD_FAILURE marks the test as failed without stopping it, so the caller still gets the null
    // pointer and a later use of it would crash. The name in the message tells which control it
    // was.
    if (!w) ADD_FAILURE() << "no control named " << name.toStdString();
    return w;
}

// N is the number of controls and first the number of the first one. Array slots count from 0
// whatever first is: with N = 3 and first = 1, slots 0, 1 and 2 hold the controls numbered 1, 2
// and 3.
template <class T, size_t N>
std::array<T*, N> NamedArray(const QWidget* root, const char* base, int first = 0) {
    std::array<T*, N> out{};
    // Each missing number is reported on its own, and the remaining slots are still filled.
    for (size_t i = 0; i < N; ++i) out[i] = Named<T>(root, IndexedName(base, first + int(i)));
    return out;
}

struct LocationWidgets {
    explicit LocationWidgets(const QWidget* w)
        : room_fra(Named<QFrame>(w, "room_fra")),
          Audience_fra(Named<QFrame>(w, "Audience_fra")),
          Label3(Named<QLabel>(w, "Label3")),
          Label4(Named<QLabel>(w, "Label4")),
          Label19(Named<QLabel>(w, "Label19")),
          Label20(Named<QLabel>(w, "Label20")),
          RoomWidth_txt(Named<CommitLineEdit>(w, "RoomWidth_txt")),
          RoomHeight_txt(Named<CommitLineEdit>(w, "RoomHeight_txt")),
          refX_txt(Named<CommitLineEdit>(w, "refX_txt")),
          refY_txt(Named<CommitLineEdit>(w, "refY_txt")),
          FOHX_txt(Named<CommitLineEdit>(w, "FOHX_txt")),
          FOHY_txt(Named<CommitLineEdit>(w, "FOHY_txt")),
          numAreas_cmb(Named<QComboBox>(w, "numAreas_cmb")),
          fraArea(NamedArray<QGroupBox, 3>(w, "fraArea")),
          txtXone(NamedArray<CommitLineEdit, 3>(w, "txtXone")),
          txtYone(NamedArray<CommitLineEdit, 3>(w, "txtYone")),
          txtXtwo(NamedArray<CommitLineEdit, 3>(w, "txtXtwo")),
          txtYtwo(NamedArray<CommitLineEdit, 3>(w, "txtYtwo")),
          txtAngle(NamedArray<CommitLineEdit, 3>(w, "txtAngle")),
          txtLength(NamedArray<CommitLineEdit, 3>(w, "txtLength")),
          lblX1(NamedArray<QLabel, 3>(w, "lblX1")),
          lblY1(NamedArray<QLabel, 3>(w, "lblY1")),
          lblX2(NamedArray<QLabel, 3>(w, "lblX2")),
          lblY2(NamedArray<QLabel, 3>(w, "lblY2")),
          Room_pbx(Named<PictureBox>(w, "Room_pbx")) {}

    QFrame* room_fra;
    QFrame* Audience_fra;
    QLabel *Label3, *Label4, *Label19, *Label20;
    CommitLineEdit *RoomWidth_txt, *RoomHeight_txt, *refX_txt, *refY_txt, *FOHX_txt, *FOHY_txt;
    QComboBox* numAreas_cmb;
    // All three groups are looked up whatever numAreas_cmb selects, so each must exist even while
    // it is not in use.
    std::array<QGroupBox*, 3> fraArea;
    std::array<CommitLineEdit*, 3> txtXone, txtYone, txtXtwo, txtYtwo, txtAngle, txtLength;
    std::array<QLabel*, 3> lblX1, lblY1, lblX2, lblY2;
    PictureBox* Room_pbx;
};

struct SubArrayWidgets {
    explicit SubArrayWidgets(const QWidget* w)
        : subArray_fra(Named<QFrame>(w, "subArray_fra")),
          fraSubArray(Named<QFrame>(w, "fraSubArray")),
          OpenAng_txt(Named<CommitLineEdit>(w, "OpenAng_txt")),
          SubArray_txt(NamedArray<CommitLineEdit, 10>(w, "SubArray_txt")),
          VirtDist_txt(NamedArray<CommitLineEdit, 10>(w, "VirtDist_txt")),
          SubDelay_txt(NamedArray<CommitLineEdit, 10>(w, "SubDelay_txt")),
          lblMs(NamedArray<QLabel, 10>(w, "lblMs")),
          picSubArray(Named<PictureBox>(w, "picSubArray")) {}

    QFrame* subArray_fra;
    QFrame* fraSubArray;
    CommitLineEdit* OpenAng_txt;
    // A slot number means the same sub in each array. These are displayed texts in the current
    // unit: for 9 m and a 45 degree opening, VirtDist_txt[0] reads 9 * tan(11.25) = 1.79 in metres
    // and 5.87 in feet, while SubDelay_txt[0] stays the same.
    std::array<CommitLineEdit*, 10> SubArray_txt, VirtDist_txt, SubDelay_txt;
    std::array<QLabel*, 10> lblMs;
    PictureBox* picSubArray;
};

struct RiggingWidgets {
    explicit RiggingWidgets(const QWidget* w)
        : Rigging_fra(Named<QFrame>(w, "Rigging_fra")),
          RigPbx_fra(Named<QFrame>(w, "RigPbx_fra")),
          rigText_txt(Named<QPlainTextEdit>(w, "rigText_txt")),
          Rigging_pbx(Named<PictureBox>(w, "Rigging_pbx")),
          RigHScroll(Named<QScrollBar>(w, "RigHScroll")),
          RigVScroll(Named<QScrollBar>(w, "RigVScroll")) {}

    QFrame* Rigging_fra;
    QFrame* RigPbx_fra;
    // Holds the printout as wrapped for the box, with each shown line as a text block of its own.
    // Compare with the page's PrintoutText() where the unwrapped text is wanted.
    QPlainTextEdit* rigText_txt;
    PictureBox* Rigging_pbx;
    QScrollBar *RigHScroll, *RigVScroll;
};

struct ProjectInfoWidgets {
    explicit ProjectInfoWidgets(const QWidget* w)
        : ProjectName_txt(Named<CommitLineEdit>(w, "ProjectName_txt")),
          Author_txt(Named<CommitLineEdit>(w, "Author_txt")),
          Comments_txt(Named<CommitTextEdit>(w, "Comments_txt")) {}

    CommitLineEdit* ProjectName_txt;
    CommitLineEdit* Author_txt;
    // A different class from the two fields above; looking it up as CommitLineEdit would find
    // nothing.
    CommitTextEdit* Comments_txt;
};

// The array panel of the Setup page (fraSpk).
struct SpeakerWidgets {
    explicit SpeakerWidgets(const QWidget* w)
        : panel(Named<QFrame>(w, "fraSpk")),
          cmbNumGer(Named<QComboBox>(w, "cmbNumGer")),
          cmbNumSch(Named<QComboBox>(w, "cmbNumSch")),
          cmbNumSpk(Named<QComboBox>(w, "cmbNumSpk")),
          cmbNumBass(Named<QComboBox>(w, "cmbNumBass")),
          lblTotGer(Named<QLabel>(w, "lblTotGer")),
          lblTotSch(Named<QLabel>(w, "lblTotSch")),
          lblNumSpk(Named<QLabel>(w, "lblNumSpk")),
          lblTotSub(Named<QLabel>(w, "lblTotSub")),
          Stacked_chk(Named<QCheckBox>(w, "Stacked_chk")),
          Lock_chk(Named<QCheckBox>(w, "Lock_chk")),
          Label16(Named<QLabel>(w, "Label16")),
          Label17(Named<QLabel>(w, "Label17")),
          Label18(Named<QLabel>(w, "Label18")),
          Cradle_txt(NamedArray<CommitLineEdit, 2>(w, "Cradle_txt")),
          PinAngle_opt(NamedArray<QRadioButton, 2>(w, "PinAngle_opt")),
          box1Angle_txt(Named<CommitLineEdit>(w, "box1Angle_txt")),
          PinNumber_cmb(Named<QComboBox>(w, "PinNumber_cmb")),
          cmdAuto(Named<QPushButton>(w, "cmdAuto")),
          Pin_fra(Named<QFrame>(w, "Pin_fra")),
          PinAngle_lbl(Named<QLabel>(w, "PinAngle_lbl")),
          Angle_fra(Named<QFrame>(w, "Angle_fra")),
          AnglePin_lbl(Named<QLabel>(w, "AnglePin_lbl")),
          RemAng_lbl(Named<QLabel>(w, "RemAng_lbl")),
          spkUp_cmd(Named<QPushButton>(w, "spkUp_cmd")),
          spkDown_cmd(Named<QPushButton>(w, "spkDown_cmd")),
          fraSpkL(Named<QFrame>(w, "fraSpkL")),
          VScroll1(Named<QScrollBar>(w, "VScroll1")),
          fraArray(Named<QFrame>(w, "fraArray")),
          cmbType(NamedArray<QComboBox, kNumPositions>(w, "cmbType")),
          cmbAngle(NamedArray<QComboBox, kNumJoints>(w, "cmbAngle")) {}

    // Row height of the cabinet list in the panel's font.
    int RowHeight() const { return ListRowHeight(panel); }

    // RowHeight() measures from this frame at each call, so its result is not a stored number that
    // a font change would leave stale.
    QFrame* panel;
    // The index of cmbNumSpk is one less than the count: index 3 means 4 mid/high cabinets.
    // Without auto-correction, cmbNumGer can also hold an appended out-of-range entry, so its
    // count() may exceed the regular choices.
    QComboBox *cmbNumGer, *cmbNumSch, *cmbNumSpk, *cmbNumBass;
    QLabel *lblTotGer, *lblTotSch, *lblNumSpk, *lblTotSub;
    QCheckBox *Stacked_chk, *Lock_chk;
    QLabel *Label16, *Label17, *Label18;
    std::array<CommitLineEdit*, 2> Cradle_txt;
    // Tests use click() rather than setChecked() to act as a user, since only click() emits
    // clicked(). The pick hole case clicks entry 0 before choosing in PinNumber_cmb.
    std::array<QRadioButton*, 2> PinAngle_opt;
    CommitLineEdit* box1Angle_txt;
    QComboBox* PinNumber_cmb;
    QPushButton* cmdAuto;
    QFrame* Pin_fra;
    QLabel* PinAngle_lbl;
    QFrame* Angle_fra;
    QLabel *AnglePin_lbl, *RemAng_lbl;
    QPushButton *spkUp_cmd, *spkDown_cmd;
    QFrame* fraSpkL;
    QScrollBar* VScroll1;
    QFrame* fraArray;
    // The sizes are the constants' full ranges, not the current cabinet count, so a control must
    // exist for every position and joint.
    std::array<QComboBox*, kNumPositions> cmbType;
    std::array<QComboBox*, kNumJoints> cmbAngle;
};

// The bass-box panel of the Setup page (BassBox_fra).
struct BassBoxWidgets {
    explicit BassBoxWidgets(const QWidget* w)
        : optBassYesNo(NamedArray<QRadioButton, 2>(w, "optBassYesNo")),
          BassBox_txt(NamedArray<CommitLineEdit, 2>(w, "BassBox_txt")),
          bassX_lbl(Named<QLabel>(w, "bassX_lbl")),
          ShowDelay_chk(Named<QCheckBox>(w, "ShowDelay_chk")) {}

    std::array<QRadioButton*, 2> optBassYesNo;
    // The menu tests enter a value with setText() followed by Commit().
    std::array<CommitLineEdit*, 2> BassBox_txt;
    QLabel* bassX_lbl;
    QCheckBox* ShowDelay_chk;
};

// The SPL panel of the Setup page (fraSPLControls).
struct SplWidgets {
    explicit SplWidgets(const QWidget* w)
        : MapType_opt(NamedArray<QRadioButton, 3>(w, "MapType_opt")),
          Average_cmb(Named<QComboBox>(w, "Average_cmb")),
          cmbTerzOktave(Named<QComboBox>(w, "cmbTerzOktave")),
          chkAWeight(Named<QCheckBox>(w, "chkAWeight")),
          chkAiming(Named<QCheckBox>(w, "chkAiming")),
          CalcBand_cmd(Named<QPushButton>(w, "CalcBand_cmd")),
          CalcAll_cmd(Named<QPushButton>(w, "CalcAll_cmd")) {}

    // Entry 0 is the Continuous mode, in which CalcBand_cmd carries a caption of its own.
    std::array<QRadioButton*, 3> MapType_opt;
    // Average_cmb may hold fewer than three entries, so a test that needs index 2 fills the list
    // first; selecting an index beyond the end would leave nothing selected.
    QComboBox *Average_cmb, *cmbTerzOktave;
    QCheckBox *chkAWeight, *chkAiming;
    QPushButton *CalcBand_cmd, *CalcAll_cmd;
};

}  // namespace orpa::test
