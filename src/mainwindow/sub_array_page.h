#pragma once
// Page 3, "Sub Array": the delay calculator of a row of ten sub-bass stacks.

#include <QWidget>
#include <array>
#include <vector>

#include "drawing/qt/picture_box.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/page_grid.h"
#include "model/project_file.h"  // kNumSubStacks

class QFrame;
class QLabel;

namespace orpa {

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

    // The table below the project fields, the picture frame below the table.
    void Design(const PageGrid& grid);
    // The picture frame M below the table and to the page's right and bottom edges, the
    // picture filling it.
    void Arrange(int tabW, int tabH, int margin);

    // Unit labels: stack positions (lblUnits 25 To 34), virtual distances (35 To 44).
    std::vector<QLabel*> UnitLabels() const;
};

}  // namespace orpa
