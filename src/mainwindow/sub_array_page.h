#pragma once
// Page 3, "Sub Array": the delay calculator of a row of ten sub-bass stacks.

#include <QWidget>
#include <array>

#include "drawing/picture_box.h"
#include "mainwindow/commit_line_edit.h"

class QFrame;
class QLabel;

namespace orpa {

inline constexpr int kNumSubStacks = 10;

class SubArrayPage : public QWidget {  // the page and its background fraBackgr(3)
    Q_OBJECT
  public:
    explicit SubArrayPage(QWidget* parent);

    QFrame* subArray_fra;
    QLabel* lblSubArray;  // "Opening Angle:"
    CommitLineEdit* OpenAng_txt;
    QLabel* lblAngleMeas6;
    QLabel* lblSubDist;
    QLabel* lblSubVDist;
    QLabel* lblSubDelay;
    std::array<CommitLineEdit*, kNumSubStacks> SubArray_txt;
    std::array<CommitLineEdit*, kNumSubStacks> VirtDist_txt;  // output
    std::array<CommitLineEdit*, kNumSubStacks> SubDelay_txt;  // output
    std::array<QLabel*, 2 * kNumSubStacks> lblUnitsSub;       // lblUnits(25 To 44)
    std::array<QLabel*, kNumSubStacks> lblMs;
    QFrame* fraSubArray;
    PictureBox* picSubArray;
};

}  // namespace orpa
