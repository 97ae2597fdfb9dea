/*
 * Builds the widgets of the Location page, lays out the insides of its two frames with grid and
 * box layouts, and places the frames and the picture by explicit geometry. The constructor fills
 * every widget member and then has ConnectInputs attach the handlers. Texts that depend on the
 * language are written later by Retranslate, and FitToFont follows a change of font. Design must
 * run before Arrange, because the picture's place is worked out from the geometry the frames have
 * by then. The remaining methods hand out labels, dividers and size hints for code outside the
 * page.
 */
#include "mainwindow/location/location_page.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "mainwindow/controls.h"
#include "mainwindow/core/venue_inputs.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa {

// The project is kept as a reference and used by handlers long after construction, so it must
// outlive the page. The widget members are raw pointers without initial values; none may be read
// before its line here has run.
LocationPage::LocationPage(ProjectContext& project, QWidget* parent)
    : QWidget(parent), project_(project) {
    setObjectName(QStringLiteral("fraBackgr(0)"));

    // ---- room frame: three rows of a heading, X/length and Y/height with their units ----
    room_fra = MakeFrame(this, QStringLiteral("room_fra"));
    lblRoom = MakeLabel(room_fra, QStringLiteral("lblRoom"));
    roomWid_lbl = MakeLabel(room_fra, QStringLiteral("roomWid_lbl"));
    roomHei_lbl = MakeLabel(room_fra, QStringLiteral("roomHei_lbl"));
    Label2 = MakeLabel(room_fra, QStringLiteral("Label2"));
    Label21 = MakeLabel(room_fra, QStringLiteral("Label21"));
    Label3 = MakeLabel(room_fra, QStringLiteral("Label3"), QStringLiteral("X"));
    Label4 = MakeLabel(room_fra, QStringLiteral("Label4"), QStringLiteral("Y"));
    Label20 = MakeLabel(room_fra, QStringLiteral("Label20"), QStringLiteral("X"));
    Label19 = MakeLabel(room_fra, QStringLiteral("Label19"), QStringLiteral("Y"));
    RoomWidth_txt = MakeEdit(room_fra, QStringLiteral("RoomWidth_txt"));
    RoomHeight_txt = MakeEdit(room_fra, QStringLiteral("RoomHeight_txt"));
    refX_txt = MakeEdit(room_fra, QStringLiteral("refX_txt"));
    refY_txt = MakeEdit(room_fra, QStringLiteral("refY_txt"));
    FOHX_txt = MakeEdit(room_fra, QStringLiteral("FOHX_txt"));
    FOHY_txt = MakeEdit(room_fra, QStringLiteral("FOHY_txt"));
    // Numbering goes on after the 15 area unit labels (0 to 14), so these are named 15 to 20.
    for (int i = 0; i < 6; ++i)
        lblUnitsRoom[i] = MakeLabel(room_fra, IndexedName("lblUnits", 15 + i));
    // The areas use divider numbers 0 to 2, hence the offset of 3.
    for (int i = 0; i < 2; ++i) LineDividerRoom[i] = MakeDivider(room_fra, 3 + i);
    for (auto* e : {RoomWidth_txt, RoomHeight_txt, refX_txt, refY_txt, FOHX_txt, FOHY_txt})
        e->SetNumberBox();

    auto* rg = new QGridLayout(room_fra);
    rg->setContentsMargins(4, 4, 4, 4);
    rg->setHorizontalSpacing(4);
    rg->setVerticalSpacing(3);
    struct RoomRow {
        QLabel* heading;
        QLabel* first;
        CommitLineEdit* firstBox;
        QLabel* second;
        CommitLineEdit* secondBox;
    };
    // Each entry follows the column order of the grid. The X and Y labels are crossed between the
    // rows: Label3 and Label4 belong to the reference point, Label20 and Label19 to FOH.
    const RoomRow rows[3] = {{lblRoom, roomWid_lbl, RoomWidth_txt, roomHei_lbl, RoomHeight_txt},
                             {Label2, Label3, refX_txt, Label4, refY_txt},
                             {Label21, Label20, FOHX_txt, Label19, FOHY_txt}};
    for (int r = 0; r < 3; ++r) {
        // Headings sit on even grid rows and dividers on the odd rows between them: r = 1 gives
        // row 2, with its divider on row 3. That row's units are lblUnitsRoom[2] and [3].
        const int gr = 2 * r;
        rg->addWidget(rows[r].heading, gr, 0);
        rg->addWidget(rows[r].first, gr, 1, Qt::AlignRight);
        rg->addWidget(rows[r].firstBox, gr, 2);
        rg->addWidget(lblUnitsRoom[2 * r], gr, 3);
        rg->addWidget(rows[r].second, gr, 4, Qt::AlignRight);
        rg->addWidget(rows[r].secondBox, gr, 5);
        rg->addWidget(lblUnitsRoom[2 * r + 1], gr, 6);
        // Two dividers separate three rows, so the last row has none; the array holds only two.
        if (r < 2) rg->addWidget(LineDividerRoom[r], gr + 1, 0, 1, 7);
    }
    // The unit labels get no text here, so without a minimum their columns would take hardly any
    // room and the boxes would shift once units are written.
    rg->setColumnMinimumWidth(3, UnitTextWidth(this) + 2);
    rg->setColumnMinimumWidth(6, UnitTextWidth(this) + 2);
    rg->setColumnMinimumWidth(4, 8);

    // ---- audience areas: count list, then one frame per area ----
    Audience_fra = MakeFrame(this, QStringLiteral("Audience_fra"));
    Label1 = MakeLabel(Audience_fra, QStringLiteral("Label1"));
    numAreas_cmb = MakeList(Audience_fra, QStringLiteral("numAreas_cmb"));
    auto* av = new QVBoxLayout(Audience_fra);
    av->setContentsMargins(4, 4, 4, 4);
    av->setSpacing(3);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(Label1);
    countRow->addWidget(numAreas_cmb);
    countRow->addStretch(1);
    av->addLayout(countRow);
    // The member arrays have three entries, while the handlers loop up to kMaxAreas; the two
    // counts must change together.
    for (int i = 0; i < 3; ++i) {
        LineDividerAreas[i] = MakeDivider(Audience_fra, i);
        av->addWidget(LineDividerAreas[i]);
        auto* fra = MakeCaptionFrame(Audience_fra, IndexedName("fraArea", i));
        fraArea[i] = fra;
        txtXone[i] = MakeEdit(fra, IndexedName("txtXone", i));
        txtYone[i] = MakeEdit(fra, IndexedName("txtYone", i));
        txtXtwo[i] = MakeEdit(fra, IndexedName("txtXtwo", i));
        txtYtwo[i] = MakeEdit(fra, IndexedName("txtYtwo", i));
        txtAngle[i] = MakeEdit(fra, IndexedName("txtAngle", i));
        txtLength[i] = MakeEdit(fra, IndexedName("txtLength", i));
        lblX1[i] = MakeLabel(fra, IndexedName("lblX1", i), QStringLiteral("X1"));
        lblY1[i] = MakeLabel(fra, IndexedName("lblY1", i), QStringLiteral("Y1"));
        lblX2[i] = MakeLabel(fra, IndexedName("lblX2", i), QStringLiteral("X2"));
        lblY2[i] = MakeLabel(fra, IndexedName("lblY2", i), QStringLiteral("Y2"));
        lblAAng[i] = MakeLabel(fra, IndexedName("lblAAng", i));
        lblLen[i] = MakeLabel(fra, IndexedName("lblLen", i));
        lblAngleMeas[i] = MakeLabel(fra, IndexedName("lblAngleMeas", i), QStringLiteral("°"));
        // Five units per area, as the angle has its own degree label: area 1 owns labels 5 to 9.
        for (int k = 0; k < 5; ++k)
            lblUnitsAreas[5 * i + k] = MakeLabel(fra, IndexedName("lblUnits", 5 * i + k));
        for (auto* e : {txtXone[i], txtYone[i], txtXtwo[i], txtYtwo[i], txtAngle[i], txtLength[i]})
            e->SetNumberBox();

        auto* g = new QGridLayout(fra);
        g->setContentsMargins(4, 2, 4, 2);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(2);
        struct Cell {
            QLabel* label;
            CommitLineEdit* box;
            QLabel* unit;
        };
        // The length takes unit 5 * i + 4, since the angle before it uses no length unit.
        const Cell cells[6] = {{lblX1[i], txtXone[i], lblUnitsAreas[5 * i]},
                               {lblY1[i], txtYone[i], lblUnitsAreas[5 * i + 1]},
                               {lblX2[i], txtXtwo[i], lblUnitsAreas[5 * i + 2]},
                               {lblY2[i], txtYtwo[i], lblUnitsAreas[5 * i + 3]},
                               {lblAAng[i], txtAngle[i], lblAngleMeas[i]},
                               {lblLen[i], txtLength[i], lblUnitsAreas[5 * i + 4]}};
        for (int c = 0; c < 6; ++c) {
            const int row = c / 2;
            // Two cells share a row, the second starting at column 4: c = 3 (Y2) gives row 1, with
            // label, box and unit in columns 4, 5 and 6. Column 3 stays empty as a gap.
            const int col = (c % 2) * 4;
            g->addWidget(cells[c].label, row, col);
            g->addWidget(cells[c].box, row, col + 1);
            g->addWidget(cells[c].unit, row, col + 2);
        }
        g->setColumnMinimumWidth(2, UnitTextWidth(this) + 2);
        g->setColumnMinimumWidth(6, UnitTextWidth(this) + 2);
        g->setColumnMinimumWidth(3, 6);
        // The empty column 7 takes up spare width, which keeps the boxes together at the left.
        g->setColumnStretch(7, 1);
        av->addWidget(fra);
    }
    av->addStretch(1);

    // The picture belongs to no layout; Arrange alone gives it its place.
    Room_pbx = MakePicture(this, QStringLiteral("Room_pbx"));
    // Has to come last: it fills the count list and connects to the boxes created above.
    ConnectInputs();
}

bool LocationPage::ShowFromModels() {
    ShowVenue();
    return true;
}

// ShowVenue sets the count list with its signals blocked, so numAreas_cmb_Click does not run and
// the boxes would stay enabled for the former count. The argument makes no difference here.
void LocationPage::AfterShowFromModels(bool) {
    EnableAreaInputs();
}

void LocationPage::Retranslate() {
    lblRoom->setText(Tr(kStrRoomColon));
    roomWid_lbl->setText(Tr(kStrLength));
    roomHei_lbl->setText(Tr(kStrHeight));
    Label2->setText(Tr(kStrReferencePoint));
    Label21->setText(Tr(kStrFOH));
    Label1->setText(Tr(kStrAudienceAreas));
    // One title per frame: the loop runs over fraArea and indexes this array with the same i.
    constexpr std::array<int, 3> kAreaTitles{kStrArea1, kStrArea2, kStrArea3};
    for (size_t i = 0; i < fraArea.size(); ++i) {
        fraArea[i]->setTitle(Tr(kAreaTitles[i]));
        lblAAng[i]->setText(Tr(kStrAngleHeader));
        lblLen[i]->setText(Tr(kStrLengthHeader));
    }
}

void LocationPage::FitToFont() {
    // The list's own size hint leaves its number a few pixels short at very large fonts.
    QStringList counts;
    for (int n = 1; n <= kMaxAreas; ++n) counts << QString::number(n);
    // Set before Audience_fra is measured below, so that its size hint already includes the wider
    // list.
    numAreas_cmb->setMinimumWidth(ListWidthToShow(numAreas_cmb, counts));
    room_fra->resize(room_fra->sizeHint());
    Audience_fra->resize(Audience_fra->sizeHint());
}

// The room frame takes its height from the strip and its width from its contents; the audience
// frame does the reverse, with the column's width and its own height.
void LocationPage::Design(const PageGrid& grid) {
    room_fra->setGeometry(grid.right, grid.top, room_fra->sizeHint().width(), grid.stripHeight);
    Audience_fra->setGeometry(grid.left, grid.below, grid.columnWidth,
                              Audience_fra->sizeHint().height());
}

void LocationPage::Arrange(int tabW, int tabH, int margin) {
    const int M = margin;
    const int top = room_fra->y() + room_fra->height() + M;
    const int left = Audience_fra->x() + Audience_fra->width() + M;
    // Leaves two margins free at the right and bottom. With M = 4, top = 68 and tabH = 500 the
    // height is 424, so the picture ends at 492. If the tab is too small to leave any area,
    // DrawRoomOnLocation draws nothing.
    Room_pbx->setGeometry(left, top, tabW - left - 2 * M, tabH - top - 2 * M);
    Room_pbx->show();
}

std::vector<QLabel*> LocationPage::UnitLabels() const {
    std::vector<QLabel*> labels(lblUnitsAreas.begin(), lblUnitsAreas.end());
    // Appended in this order, each label's position equals the number in its object name:
    // lblUnitsRoom[0] lands at 15.
    labels.insert(labels.end(), lblUnitsRoom.begin(), lblUnitsRoom.end());
    return labels;
}

std::vector<QLabel*> LocationPage::AngleLabels() const {
    return std::vector<QLabel*>(lblAngleMeas.begin(), lblAngleMeas.end());
}

// Gives the size the contents ask for, not the current one, so it can be asked before Design has
// placed the frame.
QSize LocationPage::RoomFrameHint() const {
    return room_fra->sizeHint();
}

QSize LocationPage::AudienceFrameHint() const {
    return Audience_fra->sizeHint();
}

std::vector<QFrame*> LocationPage::Dividers() const {
    std::vector<QFrame*> lines(LineDividerAreas.begin(), LineDividerAreas.end());
    // Area dividers first, so that positions 3 and 4 are the room frame's, as in their numbering.
    lines.insert(lines.end(), LineDividerRoom.begin(), LineDividerRoom.end());
    return lines;
}

}  // namespace orpa
