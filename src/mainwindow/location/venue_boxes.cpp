// The venue boxes of the Location page: how each box normalises what was typed, the live
// geometry of the audience areas, the venue written into the room model (UpdateRoom,
// ApplyRoomChange) and the room drawing.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include "drawing/draw_env.h"
#include "drawing/room_drawing.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/core/venue_inputs.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/project_context.h"
#include "model/room.h"
#include "settings/settings.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"

namespace orpa {

namespace {

// A box's text written by code: no handler of the box sees it.
void Fill(QLineEdit* box, const std::string& text) {
    QSignalBlocker fill(box);
    box->setText(Q(text));
}

// A box showing the room's value: nothing in it is for the room to take.
void Show(CommitLineEdit* box, const std::string& text) {
    Fill(box, text);
    box->SetHoldsNewValue(false);
}

// A box derived from what the user typed into another one: a value for the room to take.
void Derive(CommitLineEdit* box, const std::string& text) {
    Fill(box, text);
    box->SetHoldsNewValue(true);
}

// What a commit writes of a box: its text when it holds a value the room has not taken.
std::optional<std::string> Given(const CommitLineEdit* box) {
    if (!box->HoldsNewValue()) return std::nullopt;
    return S(box);
}

// The mode of each of the six boxes: start point 0, end point 1, angle and length 2.
constexpr std::array<int, kNumAreaBoxes> kBoxMode{0, 0, 1, 1, 2, 2};

}  // namespace

// The six boxes of area i in their order (start x, start y, end x, end y, angle, length).
std::array<CommitLineEdit*, kNumAreaBoxes> LocationPage::BoxesOf(int i) const {
    return {txtXone[i], txtYone[i], txtXtwo[i], txtYtwo[i], txtAngle[i], txtLength[i]};
}

// Room length and height, reference point, FOH.
std::array<CommitLineEdit*, 6> LocationPage::RoomFrameBoxes() const {
    return {RoomWidth_txt, RoomHeight_txt, refX_txt, refY_txt, FOHX_txt, FOHY_txt};
}

void LocationPage::ConnectInputs() {
    {
        QSignalBlocker fill(numAreas_cmb);
        numAreas_cmb->clear();
        for (int n = 1; n <= kMaxAreas; ++n) numAreas_cmb->addItem(QString::number(n));
    }
    for (int i = 0; i < kMaxAreas; ++i) {
        const auto boxes = BoxesOf(i);
        for (int k = 0; k < kNumAreaBoxes; ++k) {
            CommitLineEdit* box = boxes[k];
            const int mode = kBoxMode[static_cast<size_t>(k)];
            connect(box, &QLineEdit::textEdited, this, [this, i, mode] { AreaBox_KeyUp(i, mode); });
            connect(box, &CommitLineEdit::validate, this, [this, box, i, k] {
                if (box->Kind() == CommitKind::kEnter) project_.MarkChanged();
                AreaBox_Validate(i, k);
            });
        }
    }
    const std::array<CommitLineEdit*, 2> foh{FOHX_txt, FOHY_txt};
    const std::array<CommitLineEdit*, 2> ref{refX_txt, refY_txt};
    const std::array<CommitLineEdit*, 2> side{RoomWidth_txt, RoomHeight_txt};
    for (int i = 0; i < 2; ++i) {
        connect(foh[i], &CommitLineEdit::validate, this, [this, i] { FOH_txt_Validate(i); });
        connect(ref[i], &CommitLineEdit::validate, this, [this, i] { ref_txt_Validate(i); });
        connect(side[i], &CommitLineEdit::validate, this, [this, i] { RoomSide_txt_Validate(i); });
    }
    connect(numAreas_cmb, &QComboBox::activated, this, [this] { numAreas_cmb_Click(); });
}

// Every edit typed into an area box: the derived boxes follow at once and the project counts
// as changed.
void LocationPage::AreaBox_KeyUp(int area, int mode) {
    SyncAreaGeometry(area, mode);
    project_.MarkChanged();
}

// A committed area box: its text as a number with its sign, the derived boxes, and the venue
// into the room.
void LocationPage::AreaBox_Validate(int area, int box) {
    CommitLineEdit* edit = BoxesOf(area)[static_cast<size_t>(box)];
    Fill(edit, NumberText(S(edit), project_.DisplayFormat()));
    SyncAreaGeometry(area, kBoxMode[static_cast<size_t>(box)]);
    ApplyRoomChange();
}

void LocationPage::SyncAreaGeometry(int area, int mode) {
    const auto boxes = BoxesOf(area);
    orpa::AreaBoxes texts;
    for (int k = 0; k < kNumAreaBoxes; ++k) texts[k] = S(boxes[k]);
    const AreaDerived d = orpa::SyncAreaGeometry(texts, mode, project_.DisplayFormat());
    if (d.endX) Derive(boxes[2], *d.endX);
    if (d.endY) Derive(boxes[3], *d.endY);
    if (d.angle) Derive(boxes[4], *d.angle);
    if (d.length) Derive(boxes[5], *d.length);
}

void LocationPage::FOH_txt_Validate(int index) {
    CommitLineEdit* box = index == 0 ? FOHX_txt : FOHY_txt;
    Fill(box, NumberText(S(box), project_.DisplayFormat()));
    project_.MarkChanged();
    ApplyRoomChange();
}

void LocationPage::ref_txt_Validate(int index) {
    CommitLineEdit* box = index == 0 ? refX_txt : refY_txt;
    Fill(box, AbsNumberText(S(box), project_.DisplayFormat()));
    project_.MarkChanged();
    ApplyRoomChange();
}

void LocationPage::RoomSide_txt_Validate(int index) {
    CommitLineEdit* box = index == 0 ? RoomWidth_txt : RoomHeight_txt;
    Fill(box, RoomSideText(S(box), project_.DisplayFormat()));
    project_.MarkChanged();
    ApplyRoomChange();
}

void LocationPage::numAreas_cmb_Click() {
    project_.MarkChanged();
    // The areas no longer in use become zeros in the room; their boxes keep what they show,
    // which the room takes again when an area comes back into use.
    for (int i = AreasInUse(); i < kMaxAreas; ++i) {
        for (CommitLineEdit* b : BoxesOf(i)) b->SetHoldsNewValue(true);
    }
    emit areaCountChanged(AreasInUse());
    EnableAreaInputs();
    ApplyRoomChange();
}

int LocationPage::AreasInUse() const {
    return numAreas_cmb->currentIndex() + 1;
}

void LocationPage::EnableAreaInputs() {
    const int last = numAreas_cmb->currentIndex();
    for (int i = 0; i < kMaxAreas; ++i) {
        const bool on = i <= last;
        fraArea[i]->setEnabled(on);
        for (QWidget* w : {static_cast<QWidget*>(lblX1[i]), static_cast<QWidget*>(lblY1[i]),
                           static_cast<QWidget*>(lblX2[i]), static_cast<QWidget*>(lblY2[i]),
                           static_cast<QWidget*>(lblAAng[i]), static_cast<QWidget*>(lblLen[i])})
            w->setEnabled(on);
        for (CommitLineEdit* b : BoxesOf(i)) b->setEnabled(on);
    }
}

void LocationPage::ApplyRoomChange() {
    UpdateRoom();
    emit roomChanged();
}

void LocationPage::UpdateRoom() {
    VenueEdits e;
    e.numAreasIndex = numAreas_cmb->currentIndex();
    for (int i = 0; i < kMaxAreas; ++i) {
        const auto boxes = BoxesOf(i);
        for (int k = 0; k < kNumAreaBoxes; ++k) e.areas[i][k] = Given(boxes[k]);
    }
    e.roomLength = Given(RoomWidth_txt);
    e.roomHeight = Given(RoomHeight_txt);
    e.refX = Given(refX_txt);
    e.refY = Given(refY_txt);
    e.fohX = Given(FOHX_txt);
    e.fohY = Given(FOHY_txt);
    const VenueRefusals refused =
        UpdateRoomFromTexts(project_.RoomModel(), e, project_.settings().bUnitsMeters);
    // The room took the boxes of the areas in use and of the room frame (a refused field
    // shows the room's value again below).
    for (int i = 0; i <= std::min(e.numAreasIndex, kMaxAreas - 1); ++i) {
        for (CommitLineEdit* b : BoxesOf(i)) b->SetHoldsNewValue(false);
    }
    for (CommitLineEdit* b : RoomFrameBoxes()) b->SetHoldsNewValue(false);
    if (refused.Any()) ShowRefusedVenueFields(refused);
}

void LocationPage::ShowRefusedVenueFields(const VenueRefusals& refused) {
    const VenueTexts t = VenueTextsFromRoom(project_.RoomModel(), project_.settings().bUnitsMeters,
                                            project_.DisplayFormat());
    for (int i = 0; i <= std::min(numAreas_cmb->currentIndex(), kMaxAreas - 1); ++i) {
        if (!refused.area[i]) continue;
        const auto boxes = BoxesOf(i);
        for (int k = 0; k < kNumAreaBoxes; ++k) Show(boxes[k], t.areas[i][k]);
    }
    if (refused.roomDims) {
        Show(RoomWidth_txt, t.roomLength);
        Show(RoomHeight_txt, t.roomHeight);
    }
    if (refused.pointOfRef) {
        Show(refX_txt, t.refX);
        Show(refY_txt, t.refY);
    }
    if (refused.foh) {
        Show(FOHX_txt, t.fohX);
        Show(FOHY_txt, t.fohY);
    }
}

void LocationPage::ShowVenue() {
    const VenueTexts v = VenueTextsFromRoom(project_.RoomModel(), project_.settings().bUnitsMeters,
                                            project_.DisplayFormat());
    {
        QSignalBlocker fill(numAreas_cmb);
        numAreas_cmb->setCurrentIndex(v.numAreasIndex);
    }
    Show(RoomWidth_txt, v.roomLength);
    Show(RoomHeight_txt, v.roomHeight);
    for (int i = 0; i < kMaxAreas; ++i) {
        const auto boxes = BoxesOf(i);
        for (int k = 0; k < kNumAreaBoxes; ++k) Show(boxes[k], v.areas[i][k]);
    }
    Show(refX_txt, v.refX);
    Show(refY_txt, v.refY);
    Show(FOHX_txt, v.fohX);
    Show(FOHY_txt, v.fohY);
}

// Only what the room has not taken yet is normalised: the other boxes show the room's values.
void LocationPage::NormalizeRoomInputs() {
    const NumberFormat fmt = project_.DisplayFormat();
    auto normalize = [&](CommitLineEdit* e, auto rule) {
        if (e->HoldsNewValue()) Fill(e, rule(S(e), fmt));
    };
    for (int i = 0; i < kMaxAreas; ++i)
        for (CommitLineEdit* b : BoxesOf(i)) normalize(b, NumberText);
    normalize(RoomWidth_txt, NumberText);
    normalize(RoomHeight_txt, NumberText);
    normalize(refX_txt, AbsNumberText);
    normalize(refY_txt, AbsNumberText);
    normalize(FOHX_txt, NumberText);
    normalize(FOHY_txt, NumberText);
}

// The room on the Location page, cleared first, without legend.
void LocationPage::DrawRoomOnLocation() {
    // A picture without area (the window not laid out yet) is drawn when it gets its size;
    // a room that has no size yet (no project written into it) has nothing to draw.
    const Room& room = project_.RoomModel();
    PictureBox* pbx = Room_pbx;
    if (pbx->width() < 1 || pbx->height() < 1) return;
    // A page not shown yet has not passed its size to the picture: draw at the real size.
    if (pbx->canvas().PixelWidth() != pbx->width() || pbx->canvas().PixelHeight() != pbx->height())
        pbx->canvas().Resize(pbx->width(), pbx->height());
    const std::array<float, 2> dims = room.GFAGetRoomDims();
    if (!(dims[0] > 0) || !(dims[1] > 0)) return;
    DrawEnv draw = project_.MakeDrawEnv();
    if (!draw.onError) {
        draw.onError = [this](const std::string& message) {
            project_.dialogs().Message(project_.DialogOwner(), QString::fromStdString(message));
        };
    }
    float refX = 0;  // the reference point's drawing offsets, which this page does not use
    float refY = 0;
    GDrawRoomBasic(pbx->canvas(), room, refX, refY, draw, true, false);
    pbx->update();
}

}  // namespace orpa
