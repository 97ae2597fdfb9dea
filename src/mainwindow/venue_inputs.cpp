// The venue boxes of the Location page and the project texts above the pages: how each box
// normalises what was typed, the live geometry of the audience areas, and the venue written
// into the room model (UpdateRoom, ApplyRoomChange).

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "mainwindow/core/input_text.h"
#include "mainwindow/core/venue_inputs.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup_page.h"
#include "model/room.h"
#include "shell/app_state.h"

namespace orpa {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string S(const QLineEdit* e) {
    return e->text().toStdString();
}

// The six boxes of area i in their order (start x, start y, end x, end y, angle, length).
std::array<CommitLineEdit*, kNumAreaBoxes> AreaBoxesOf(LocationPage* p, int i) {
    return {p->txtXone[i], p->txtYone[i], p->txtXtwo[i], p->txtYtwo[i], p->txtAngle[i], p->txtLength[i]};
}

// The mode of each of the six boxes: start point 0, end point 1, angle and length 2.
constexpr std::array<int, kNumAreaBoxes> kBoxMode{0, 0, 1, 1, 2, 2};

VenueTexts TextsOf(LocationPage* p) {
    VenueTexts t;
    t.numAreasIndex = p->numAreas_cmb->currentIndex();
    for (int i = 0; i < kMaxAreas; ++i) {
        const auto boxes = AreaBoxesOf(p, i);
        for (int k = 0; k < kNumAreaBoxes; ++k) t.areas[i][k] = S(boxes[k]);
    }
    t.roomLength = S(p->RoomWidth_txt);
    t.roomHeight = S(p->RoomHeight_txt);
    t.refX = S(p->refX_txt);
    t.refY = S(p->refY_txt);
    t.fohX = S(p->FOHX_txt);
    t.fohY = S(p->FOHY_txt);
    return t;
}

}  // namespace

void FrmMain::ConnectVenueInputs() {
    LocationPage* p = location_;
    {
        InCodeGuard inCode = EnterCode();
        p->numAreas_cmb->clear();
        for (int n = 1; n <= kMaxAreas; ++n) p->numAreas_cmb->addItem(QString::number(n));
    }
    for (int i = 0; i < kMaxAreas; ++i) {
        const auto boxes = AreaBoxesOf(p, i);
        for (int k = 0; k < kNumAreaBoxes; ++k) {
            CommitLineEdit* box = boxes[k];
            const int mode = kBoxMode[static_cast<size_t>(k)];
            connect(box, &QLineEdit::textEdited, this, [this, i, mode] { AreaBox_KeyUp(i, mode); });
            connect(box, &CommitLineEdit::validate, this, [this, box, i, k] {
                if (box->Kind() == CommitKind::kEnter) document_.MarkChanged();
                AreaBox_Validate(i, k);
            });
        }
    }
    const std::array<CommitLineEdit*, 2> foh{p->FOHX_txt, p->FOHY_txt};
    const std::array<CommitLineEdit*, 2> ref{p->refX_txt, p->refY_txt};
    const std::array<CommitLineEdit*, 2> side{p->RoomWidth_txt, p->RoomHeight_txt};
    for (int i = 0; i < 2; ++i) {
        connect(foh[i], &CommitLineEdit::validate, this, [this, i] { FOH_txt_Validate(i); });
        connect(ref[i], &CommitLineEdit::validate, this, [this, i] { ref_txt_Validate(i); });
        connect(side[i], &CommitLineEdit::validate, this, [this, i] { RoomSide_txt_Validate(i); });
    }
    connect(p->numAreas_cmb, &QComboBox::currentIndexChanged, this, [this] { numAreas_cmb_Click(); });

    ProjectInfoFrame* info = Project_fra_;
    for (CommitLineEdit* e : {info->ProjectName_txt, info->Author_txt}) {
        connect(e, &QLineEdit::textEdited, this, [this] { document_.MarkChanged(); });
        connect(e, &CommitLineEdit::validate, this, [this] {
            UpdateProjectInfo();
            document_.MarkChanged();
        });
    }
    // The comment: every change the user types marks the project (code fills it inside the
    // in-code flag, and loading clears the flag afterwards).
    connect(info->Comments_txt, &QPlainTextEdit::textChanged, this, [this] {
        if (!bIsInCode_) document_.MarkChanged();
    });
    connect(info->Comments_txt, &CommitTextEdit::validate, this, [this] {
        UpdateProjectInfo();
        document_.MarkChanged();
    });
}

// Every edit typed into an area box: the derived boxes follow at once and the project counts
// as changed.
void FrmMain::AreaBox_KeyUp(int area, int mode) {
    if (!bIsInCode_) SyncAreaGeometry(area, mode);
    document_.MarkChanged();
}

// A committed area box: its text as a number with its sign, the derived boxes, and the venue
// into the room.
void FrmMain::AreaBox_Validate(int area, int box) {
    CommitLineEdit* edit = AreaBoxesOf(location_, area)[static_cast<size_t>(box)];
    {
        InCodeGuard inCode = EnterCode();
        edit->setText(Q(NumberText(S(edit), DisplayFormat())));
    }
    if (bIsInCode_) return;
    SyncAreaGeometry(area, kBoxMode[static_cast<size_t>(box)]);
    ApplyRoomChange();
}

void FrmMain::SyncAreaGeometry(int area, int mode) {
    InCodeGuard inCode = EnterCode();
    const auto boxes = AreaBoxesOf(location_, area);
    AreaBoxes texts;
    for (int k = 0; k < kNumAreaBoxes; ++k) texts[k] = S(boxes[k]);
    const AreaDerived d = orpa::SyncAreaGeometry(texts, mode, DisplayFormat());
    if (d.endX) boxes[2]->setText(Q(*d.endX));
    if (d.endY) boxes[3]->setText(Q(*d.endY));
    if (d.angle) boxes[4]->setText(Q(*d.angle));
    if (d.length) boxes[5]->setText(Q(*d.length));
}

void FrmMain::FOH_txt_Validate(int index) {
    if (bIsInCode_) return;
    CommitLineEdit* box = index == 0 ? location_->FOHX_txt : location_->FOHY_txt;
    {
        InCodeGuard inCode = EnterCode();
        box->setText(Q(NumberText(S(box), DisplayFormat())));
    }
    document_.MarkChanged();
    ApplyRoomChange();
}

void FrmMain::ref_txt_Validate(int index) {
    CommitLineEdit* box = index == 0 ? location_->refX_txt : location_->refY_txt;
    {
        InCodeGuard inCode = EnterCode();
        box->setText(Q(AbsNumberText(S(box), DisplayFormat())));
    }
    document_.MarkChanged();
    ApplyRoomChange();
}

void FrmMain::RoomSide_txt_Validate(int index) {
    CommitLineEdit* box = index == 0 ? location_->RoomWidth_txt : location_->RoomHeight_txt;
    {
        InCodeGuard inCode = EnterCode();
        box->setText(Q(RoomSideText(S(box), DisplayFormat())));
    }
    document_.MarkChanged();
    if (!bIsInCode_) ApplyRoomChange();
}

void FrmMain::numAreas_cmb_Click() {
    if (bIsInCode_) return;
    document_.MarkChanged();
    const int inUse = location_->numAreas_cmb->currentIndex() + 1;
    setup_->ClampSelectedArea(inUse);
    EnableAreaInputs();
    ApplyRoomChange();
}

void FrmMain::EnableAreaInputs() {
    LocationPage* p = location_;
    const int last = p->numAreas_cmb->currentIndex();
    for (int i = 0; i < kMaxAreas; ++i) {
        const bool on = i <= last;
        p->fraArea[i]->setEnabled(on);
        for (QWidget* w : {static_cast<QWidget*>(p->lblX1[i]), static_cast<QWidget*>(p->lblY1[i]),
                           static_cast<QWidget*>(p->lblX2[i]), static_cast<QWidget*>(p->lblY2[i]),
                           static_cast<QWidget*>(p->lblAAng[i]), static_cast<QWidget*>(p->lblLen[i])})
            w->setEnabled(on);
        for (CommitLineEdit* b : AreaBoxesOf(p, i)) b->setEnabled(on);
    }
}

void FrmMain::ApplyRoomChange() {
    InvalidateMapGrid();
    UpdateRoom();
    ArrangeTab();
}

// The venue into the room. A field the model refuses (a negative FOH coordinate or area
// length, a value beyond the float range) keeps its stored value, and its boxes show that
// value again, so the screen never shows what is not stored.
void FrmMain::UpdateRoom() {
    const VenueRefusals refused = UpdateRoomFromTexts(RoomModel(), TextsOf(location_), settings().bUnitsMeters);
    if (refused.Any()) ShowRefusedVenueFields(refused);
}

void FrmMain::ShowRefusedVenueFields(const VenueRefusals& refused) {
    InCodeGuard inCode = EnterCode();
    LocationPage* p = location_;
    const VenueTexts t = VenueTextsFromRoom(RoomModel(), settings().bUnitsMeters, DisplayFormat());
    for (int i = 0; i <= std::min(p->numAreas_cmb->currentIndex(), kMaxAreas - 1); ++i) {
        if (!refused.area[i]) continue;
        const auto boxes = AreaBoxesOf(p, i);
        for (int k = 0; k < kNumAreaBoxes; ++k) boxes[k]->setText(Q(t.areas[i][k]));
    }
    if (refused.roomDims) {
        p->RoomWidth_txt->setText(Q(t.roomLength));
        p->RoomHeight_txt->setText(Q(t.roomHeight));
    }
    if (refused.pointOfRef) {
        p->refX_txt->setText(Q(t.refX));
        p->refY_txt->setText(Q(t.refY));
    }
    if (refused.foh) {
        p->FOHX_txt->setText(Q(t.fohX));
        p->FOHY_txt->setText(Q(t.fohY));
    }
}

// The project texts as typed (cut to the lengths the project stores).
void FrmMain::UpdateProjectInfo() {
    ProjectInfoFrame* info = Project_fra_;
    UpdateProjectTexts(RoomModel(), info->ProjectName_txt->text().toStdString(),
                       info->Author_txt->text().toStdString(),
                       info->Comments_txt->toPlainText().toStdString());
}

void FrmMain::NormalizeRoomInputs() {
    InCodeGuard inCode = EnterCode();
    LocationPage* p = location_;
    const NumberFormat fmt = DisplayFormat();
    auto number = [&](CommitLineEdit* e) { e->setText(Q(NumberText(S(e), fmt))); };
    for (int i = 0; i < kMaxAreas; ++i)
        for (CommitLineEdit* b : AreaBoxesOf(p, i)) number(b);
    number(p->RoomWidth_txt);
    number(p->RoomHeight_txt);
    p->refX_txt->setText(Q(AbsNumberText(S(p->refX_txt), fmt)));
    p->refY_txt->setText(Q(AbsNumberText(S(p->refY_txt), fmt)));
    number(p->FOHX_txt);
    number(p->FOHY_txt);
}

}  // namespace orpa
