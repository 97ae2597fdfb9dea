/*
 * Gathers typed pointers to a window's child controls so that a test can read and drive them
 * directly. Each struct runs its lookups once, in its constructor, through the two helper
 * templates, and from then on is a plain set of pointers. The widgets stay owned by the window, so
 * a struct must not be used after its window is destroyed. A control created after the struct was
 * built is not picked up.
 */
#pragma once
// The controls of the Location, Rigging and Sub Array pages and of the project fields, found
// in a window by their object names (the pages keep their controls to themselves).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <array>

#include "drawing/qt/picture_box.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/controls.h"

namespace orpa::test {

// The search covers the whole tree below root, which must not be null, and matches both name and
// class. A control with the right name but a class not derived from T therefore counts as missing
// too.
template <class T>
T* Named(const QWidget* root, const QString& name) {
    T* w = root->findChild<T*>(name);
    // ADD_FAILURE marks the test failed but does not stop it, so the remaining lookups still run
    // and one run reports every missing name. The caller then receives null and must not
    // dereference it.
    if (!w) ADD_FAILURE() << "no control named " << name.toStdString();
    return w;
}

// Element i holds the control numbered first + i: with N = 3 and first = 0 the numbers are 0, 1
// and 2, while first = 1 would put control 1 in element 0. A missing control leaves null in its
// own slot, so the others keep their places.
template <class T, size_t N>
std::array<T*, N> NamedArray(const QWidget* root, const char* base, int first = 0) {
    std::array<T*, N> out{};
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
    // QGroupBox does not derive from QFrame, so looking these up as QFrame, like the two frames
    // above, would find nothing.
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
    // The same index in these arrays and in lblMs means the same number in the object names, 0 to
    // 9.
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
    // Looked up as CommitTextEdit, unlike its two neighbours; the class here must match the one
    // the window creates.
    CommitTextEdit* Comments_txt;
};

}  // namespace orpa::test
