#pragma once
// Page 0, "Location": the room frame (room size, reference point, FOH), the audience areas
// and the room drawing. The page owns its boxes, their handlers and the drawing offsets of its
// room picture; it writes the venue into the room model through ProjectContext and tells the
// window by its signals what the other pages must follow.

#include <QWidget>
#include <array>
#include <vector>

#include "drawing/qt/picture_box.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/page.h"
#include "mainwindow/page_grid.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;

namespace orpa {

class ProjectContext;
struct VenueRefusals;

class LocationPage : public QWidget, public WindowPage {  // the page and fraBackgr(0)
    Q_OBJECT
  public:
    LocationPage(ProjectContext& project, QWidget* parent);

    // ---- what the window asks of every page -------------------------------------------------
    // The venue boxes from the room model (ShowVenue), then the boxes of the areas in use
    // enabled. The frames take the size of their contents for a new font. The page has no
    // lock.
    bool ShowFromModels() override;
    void AfterShowFromModels(bool asEdit) override;
    void Retranslate() override;
    void FitToFont() override;
    void SetLocked(bool) override {}

    // ---- layout -------------------------------------------------------------------------------
    // The room frame in the top strip, the audience areas in the column below the project
    // fields.
    void Design(const PageGrid& grid);
    // The room drawing right of the areas and below the room frame, to the page's edges.
    void Arrange(int tabW, int tabH, int margin);
    QSize RoomFrameHint() const;
    QSize AudienceFrameHint() const;
    QWidget* Picture() const { return Room_pbx; }

    // The unit labels of this page in the window's order: areas (lblUnits 0 To 14), then the
    // room frame (15 To 20).
    std::vector<QLabel*> UnitLabels() const;
    std::vector<QLabel*> AngleLabels() const;  // lblAngleMeas(0 To 2)
    std::vector<QFrame*> Dividers() const;     // LineDivider(0 To 4)

    // ---- the venue ------------------------------------------------------------------------------
    // The venue boxes holding a value the room has not taken (typed, or derived from what was
    // typed) into the room model, with the number of areas; every other field keeps its
    // value. A field the model refuses keeps its stored value, and its boxes show that value
    // again.
    void UpdateRoom();
    // Every venue box holding such a value rewritten as a number (the reference point as its
    // absolute value).
    void NormalizeRoomInputs();
    // The boxes of the areas in use enabled, the others disabled.
    void EnableAreaInputs();
    // Derived boxes of one area: mode 1 (end point edited) gives length and angle, modes 0
    // and 2 (start, angle or length edited) the end point.
    void SyncAreaGeometry(int area, int mode);
    // Every box from the room model (the venue part of a refresh).
    void ShowVenue();
    // The room on the picture, cleared first, without legend.
    void DrawRoomOnLocation();
    // Number of audience areas in use (the count list).
    int AreasInUse() const;

  signals:
    // The venue went into the room model after a user's edit: the map grid no longer fits
    // and the current page is laid out and drawn again.
    void roomChanged();
    // The user changed the number of audience areas (inUse areas from now on).
    void areaCountChanged(int inUse);

  private:
    void ConnectInputs();
    std::array<CommitLineEdit*, 6> BoxesOf(int area) const;
    std::array<CommitLineEdit*, 6> RoomFrameBoxes() const;
    void ApplyRoomChange();
    void ShowRefusedVenueFields(const VenueRefusals& refused);
    void AreaBox_KeyUp(int area, int mode);
    void AreaBox_Validate(int area, int box);
    void FOH_txt_Validate(int index);
    void ref_txt_Validate(int index);
    void RoomSide_txt_Validate(int index);
    void numAreas_cmb_Click();

    ProjectContext& project_;

    // Audience areas.
    QComboBox* numAreas_cmb;
    std::array<CommitLineEdit*, 3> txtXone, txtYone, txtXtwo, txtYtwo;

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
    std::array<QGroupBox*, 3> fraArea;
    std::array<CommitLineEdit*, 3> txtAngle, txtLength;
    std::array<QLabel*, 3> lblX1, lblY1, lblX2, lblY2, lblAAng, lblLen;
    std::array<QLabel*, 3> lblAngleMeas;      // lblAngleMeas(0 To 2)
    std::array<QLabel*, 15> lblUnitsAreas;    // lblUnits(0 To 14)
    std::array<QFrame*, 3> LineDividerAreas;  // LineDivider(0 To 2)

    PictureBox* Room_pbx;
};

}  // namespace orpa
