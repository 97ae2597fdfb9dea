#pragma once
// Page 0, "Location": the room frame (room size, reference point, FOH), the audience areas
// and the room drawing.

#include <QWidget>
#include <array>
#include <vector>

#include "drawing/qt/picture_box.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/page_grid.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;

namespace orpa {

class LocationPage : public QWidget {  // the page and its background fraBackgr(0)
    Q_OBJECT
  public:
    explicit LocationPage(QWidget* parent);

    // Room frame.
    QFrame* room_fra;
    QLabel* lblRoom;
    QLabel* roomWid_lbl;
    QLabel* roomHei_lbl;
    QLabel* Label2;   // "Reference Point:"
    QLabel* Label21;  // "FOH:"
    QLabel* Label3;   // "X" (reference point)
    QLabel* Label4;   // "Y" (reference point)
    QLabel* Label20;  // "X" (FOH)
    QLabel* Label19;  // "Y" (FOH)
    CommitLineEdit* RoomWidth_txt;
    CommitLineEdit* RoomHeight_txt;
    CommitLineEdit* refX_txt;
    CommitLineEdit* refY_txt;
    CommitLineEdit* FOHX_txt;
    CommitLineEdit* FOHY_txt;
    std::array<QLabel*, 6> lblUnitsRoom;     // lblUnits(15 To 20)
    std::array<QFrame*, 2> LineDividerRoom;  // LineDivider(3 To 4)

    // Audience areas.
    QFrame* Audience_fra;
    QLabel* Label1;  // "Audience Areas:"
    QComboBox* numAreas_cmb;
    std::array<QGroupBox*, 3> fraArea;
    std::array<CommitLineEdit*, 3> txtXone, txtYone, txtXtwo, txtYtwo, txtAngle, txtLength;
    std::array<QLabel*, 3> lblX1, lblY1, lblX2, lblY2, lblAAng, lblLen;
    std::array<QLabel*, 3> lblAngleMeas;      // lblAngleMeas(0 To 2)
    std::array<QLabel*, 15> lblUnitsAreas;    // lblUnits(0 To 14)
    std::array<QFrame*, 3> LineDividerAreas;  // LineDivider(0 To 2)

    PictureBox* Room_pbx;

    // Sizes the frames to their contents (called when the font changes).
    void DesignFrames();
    // The room frame in the top strip, the audience areas in the column below the project
    // fields.
    void Design(const PageGrid& grid);
    // The room drawing right of the areas and below the room frame, to the page's edges.
    void Arrange(int tabW, int tabH, int margin);

    // The unit labels of this page in the window's order: areas (lblUnits 0 To 14), then the
    // room frame (15 To 20).
    std::vector<QLabel*> UnitLabels() const;
    std::vector<QFrame*> Dividers() const;  // LineDivider(0 To 4)
};

}  // namespace orpa
