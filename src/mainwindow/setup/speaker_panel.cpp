/*
 * Creates the array panel's controls and computes where they go. The constructor builds the
 * widgets, places them once and connects the handlers last. DesignControls measures fonts and
 * captions, sets what does not depend on the panel height and records rowHeight_ and designWidth_;
 * PlaceBassCount then corrects the bass row for the system. ArrangeGeometry works from those
 * positions and the actual height, moving the arrows and sizing the list window, while LeastHeight
 * answers the reverse question of the height a number of rows needs. After a change of font or
 * captions DesignControls has to run before these three.
 */
#include "mainwindow/setup/speaker_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "mainwindow/controls.h"
#include "mainwindow/core/cabinet_rules.h"
#include "mainwindow/core/cabinet_scroll.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/cabinet_list.h"
#include "mainwindow/setup/setup_panel_host.h"
#include "model/numeric.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa {

namespace {

// Fixed tops of the count rows (twips at the design row height of 315 twips): the total
// mid/high count first, then straight and trapezoid (standard system only), then the bass
// count, which moves up by two rows in the compact system.
constexpr int kTopNumSpk = 1140;
constexpr int kTopNumGer = 1455;
constexpr int kTopNumSch = 1770;
constexpr int kTopBassStandard = 2085;
// Equal to kTopNumGer, so the bass list would cover that row's list if both were visible.
constexpr int kTopBassCompact = 1455;
// In the compact system the caption starts 45 twips below the top of its list; in the standard
// system both use the same top.
constexpr int kTopBassLabelCompact = 1500;
// A minimum only: DesignControls starts the pin or angle block lower when the standard bass row,
// at the present row height, reaches past this top.
constexpr int kTopPinAngle = 2460;

constexpr int kPad = 4;

int TextWidth(const QWidget* w, const QString& text) {
    return w->fontMetrics().horizontalAdvance(text);
}

// Measures the sample texts passed in, not the list's own items, so the width is right even while
// the list is still empty. A widest text of 20 pixels gives 54, and no texts at all give 34.
int ListWidthFor(const QComboBox* c, const QStringList& items) {
    int w = 0;
    for (const QString& s : items) w = std::max(w, TextWidth(c, s));
    return w + 34;  // arrow and frame
}

}  // namespace

SpeakerPanel::SpeakerPanel(ProjectContext& context, SetupPanelHost& page, QWidget* parent)
    : QFrame(parent), ctx_(context), page_(page) {
    setObjectName(QStringLiteral("fraSpk"));
    setFrameShape(QFrame::NoFrame);

    cmbNumGer = MakeList(this, QStringLiteral("cmbNumGer"));
    cmbNumSch = MakeList(this, QStringLiteral("cmbNumSch"));
    cmbNumSpk = MakeList(this, QStringLiteral("cmbNumSpk"));
    cmbNumBass = MakeList(this, QStringLiteral("cmbNumBass"));
    lblTotGer = MakeLabel(this, QStringLiteral("lblTotGer"));
    lblTotSch = MakeLabel(this, QStringLiteral("lblTotSch"));
    lblNumSpk = MakeLabel(this, QStringLiteral("lblNumSpk"));
    lblTotSub = MakeLabel(this, QStringLiteral("lblTotSub"));

    mounting_fra = MakeFrame(this, QStringLiteral("mounting_fra"));
    Stacked_chk = MakeCheck(mounting_fra, QStringLiteral("Stacked_chk"));
    Stacked_chk->setLayoutDirection(Qt::RightToLeft);  // caption before the box
    Lock_chk = MakeCheck(this, QStringLiteral("Lock_chk"));
    Lock_chk->setText(QStringLiteral("Lock"));

    Label18 = MakeLabel(this, QStringLiteral("Label18"));
    // Wrapping lets DesignControls ask heightForWidth for the height the caption takes in its
    // narrow column.
    Label18->setWordWrap(true);
    Label16 = MakeLabel(this, QStringLiteral("Label16"), QStringLiteral("X"));
    Label17 = MakeLabel(this, QStringLiteral("Label17"), QStringLiteral("Y"));
    for (int i = 0; i < 2; ++i) {
        Cradle_txt[i] = MakeEdit(this, IndexedName("Cradle_txt", i));
        lblUnitsCradle[i] = MakeLabel(this, IndexedName("lblUnits", 21 + i));
    }

    pinangle_fra = MakeFrame(this, QStringLiteral("pinangle_fra"));
    for (int i = 0; i < 2; ++i)
        PinAngle_opt[i] = MakeOption(pinangle_fra, IndexedName("PinAngle_opt", i));
    box1_lbl = MakeLabel(this, QStringLiteral("box1_lbl"));
    PinOrAngle_fra = MakeFrame(this, QStringLiteral("PinOrAngle_fra"));
    // The angle box and the pin list share this frame and are both placed at its origin, so only
    // one of them can be shown at a time.
    box1Angle_txt = MakeEdit(PinOrAngle_fra, QStringLiteral("box1Angle_txt"));
    PinNumber_cmb = MakeList(PinOrAngle_fra, QStringLiteral("PinNumber_cmb"));
    lblAngleMeas3 = MakeLabel(PinOrAngle_fra, IndexedName("lblAngleMeas", 3), QStringLiteral("°"));
    cmdAuto = MakeButton(this, QStringLiteral("cmdAuto"));
    Pin_fra = MakeFrame(this, QStringLiteral("Pin_fra"));
    Label10 = MakeLabel(Pin_fra, QStringLiteral("Label10"));
    PinAngle_lbl = MakeLabel(Pin_fra, QStringLiteral("PinAngle_lbl"));
    lblAngleMeas4 = MakeLabel(Pin_fra, IndexedName("lblAngleMeas", 4), QStringLiteral("°"));
    Angle_fra = MakeFrame(this, QStringLiteral("Angle_fra"));
    Label12 = MakeLabel(Angle_fra, QStringLiteral("Label12"));
    AnglePin_lbl = MakeLabel(Angle_fra, QStringLiteral("AnglePin_lbl"));
    Label11 = MakeLabel(Angle_fra, QStringLiteral("Label11"));
    RemAng_lbl = MakeLabel(Angle_fra, QStringLiteral("RemAng_lbl"));
    lblAngleMeas5 = MakeLabel(Angle_fra, IndexedName("lblAngleMeas", 5), QStringLiteral("°"));
    Angle_fra->hide();  // the pin mode is the default; the mode controls show the one in use

    spkUp_cmd = MakeButton(this, QStringLiteral("spkUp_cmd"));
    spkUp_cmd->setText(QStringLiteral("▲"));
    spkDown_cmd = MakeButton(this, QStringLiteral("spkDown_cmd"));
    spkDown_cmd->setText(QStringLiteral("▼"));
    fraSpkL = MakeFrame(this, QStringLiteral("fraSpkL"));
    VScroll1 = new QScrollBar(Qt::Vertical, fraSpkL);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // An empty range leaves nothing to scroll while no row is in use.
    VScroll1->setRange(0, 0);
    fraArray = MakeFrame(fraSpkL, QStringLiteral("fraArray"));
    for (int i = 0; i < kNumPositions; ++i) {
        lblNumber[i] = MakeLabel(fraArray, IndexedName("lblNumber", i), QString::number(i + 1));
        lblNumber[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cmbType[i] = MakeList(fraArray, IndexedName("cmbType", i));
    }
    for (int j = 0; j < kNumJoints; ++j)
        cmbAngle[j] = MakeList(fraArray, IndexedName("cmbAngle", j));
    // Nothing is in use until a project fills the lists.
    for (auto* w : lblNumber) w->hide();
    for (auto* w : cmbType) w->hide();
    for (auto* w : cmbAngle) w->hide();
    VScroll1->hide();
    spkUp_cmd->hide();
    spkDown_cmd->hide();

    for (int i = 0; i < 2; ++i) LineDivider[i] = MakeDivider(this, 5 + i);
    // Reads size hints from nearly every control and dereferences them all, so it has to come
    // after the last one is created.
    DesignControls();

    // Connected after building and placing, so these handlers never meet a pointer that is not set
    // yet.
    ConnectCabinetList();
    connect(cmdAuto, &QPushButton::clicked, this, [this] { cmdAuto_Click(); });
    // Code sets the lock through SetLocked (under a blocker, then the enabling).
    connect(Lock_chk, &QCheckBox::toggled, this, [this] { Lock_chk_Click(); });
    ConnectArrayInputs();
}

// Defined here because the header only declares CabinetList, and the unique_ptr to it needs the
// complete type to delete it.
SpeakerPanel::~SpeakerPanel() = default;

// Changes texts only. The widths come from the captions' size hints in DesignControls, so a longer
// translation gets its room when that runs again.
void SpeakerPanel::Retranslate() {
    box1_lbl->setText(Tr(kStrBox1));
    cmdAuto->setText(Tr(kStrAuto));
    Label10->setText(Tr(kStrAngle));
    Label11->setText(Tr(kStrRemainder));
    Label12->setText(Tr(kStrPin));
    Label18->setText(Tr(kStrCradlePickPoint));
    lblAngleMeas3->setToolTip(Tr(kStrAngleMeasureHint));
    PinAngle_opt[0]->setText(Tr(kStrPinPoint));
    PinAngle_opt[1]->setText(Tr(kStrAngle));
    Stacked_chk->setText(Tr(kStrGroundStacked));
    // The count captions name the standard system's models in the language; the compact
    // system's keep the names its set-up gave them.
    if (ctx_.ArrayType() != 1) {
        const ArrayPanelTexts texts = ArrayPanelTextsFor(0, MlLoadString);
        lblTotGer->setText(Q(texts.lblTotGer));
        lblTotSch->setText(Q(texts.lblTotSch));
        lblTotSub->setText(Q(texts.lblTotSub));
        lblNumSpk->setText(Q(texts.lblNumSpk));
    }
}

std::vector<QLabel*> SpeakerPanel::UnitLabels() const {
    return {lblUnitsCradle[0], lblUnitsCradle[1]};
}

std::vector<QLabel*> SpeakerPanel::AngleLabels() const {
    return {lblAngleMeas3, lblAngleMeas4, lblAngleMeas5};
}

std::vector<QFrame*> SpeakerPanel::Dividers() const {
    return {LineDivider[0], LineDivider[1]};
}

QWidget* SpeakerPanel::TabAnchor() const {
    return Stacked_chk;
}

// Runs again whenever the font or the captions change. Most positions are computed afresh, but the
// rows and the sheet of the cabinet list keep their tops after the first call, and the bass row
// returns to its standard top.
void SpeakerPanel::DesignControls() {
    const int H = ListRowHeight(this);
    // Kept so that LeastHeight and ArrangeGeometry count rows with the same height the controls
    // were given here.
    rowHeight_ = H;
    const auto D = [this](int twips) { return DesignToPixels(twips, this); };
    const int gap = 4;

    // Widths from the texts the lists and captions hold.
    const int countList = ListWidthFor(cmbNumSpk, {QStringLiteral("24")});
    int countLabel = 0;
    for (auto* l : {lblTotGer, lblTotSch, lblNumSpk, lblTotSub})
        countLabel = std::max(countLabel, l->sizeHint().width());
    // A floor taken from a long model caption, so the column does not depend only on the captions
    // shown at the moment.
    countLabel = std::max(countLabel, TextWidth(this, QStringLiteral("TVL 6 S (Straight)")));
    const int typeList =
        ListWidthFor(cmbType[0], {QStringLiteral("TVL 6 S"), QStringLiteral("TVL 9 F")});
    const int angleList = ListWidthFor(cmbAngle[0], {QStringLiteral("7.5°")});
    const int numberWidth = TextWidth(this, QStringLiteral("32")) + 6;
    const int scrollWidth = VScroll1->sizeHint().width();
    const int boxWidth = TextWidth(this, QStringLiteral("-000.00")) + 10;

    // Row 1: mounting and lock.
    Stacked_chk->adjustSize();
    mounting_fra->setGeometry(kPad, kPad, Stacked_chk->sizeHint().width() + 2, H);
    Stacked_chk->setGeometry(0, 0, Stacked_chk->sizeHint().width(), H);
    Lock_chk->adjustSize();

    // Row 2: cradle pick point, caption on up to two lines.
    const int cradleTop = kPad + H + gap;
    const int cradleLabelWidth = std::max(TextWidth(this, QStringLiteral("Pick Point:")),
                                          TextWidth(this, QStringLiteral("Cradle"))) +
                                 4;
    // A caption that fits one line still gets a full row, so the boxes beside it are never taller
    // than the caption's area.
    const int cradleHeight = std::max(H, Label18->heightForWidth(cradleLabelWidth));
    Label18->setGeometry(kPad, cradleTop, cradleLabelWidth, cradleHeight);
    int x = kPad + cradleLabelWidth + gap;
    // Centres the boxes on the caption: with H 21 and a caption 30 high they start (30 - 21) / 2 =
    // 4 pixels below its top.
    const int boxTop = cradleTop + (cradleHeight - H) / 2;
    const int unitWidth = UnitTextWidth(this) + 4;
    const int xyWidth = TextWidth(this, QStringLiteral("X")) + 4;
    QLabel* xy[2] = {Label16, Label17};
    // x runs from left to right through letter, box and unit for X and then Y; what it holds at
    // the end is the right edge that the panel width must cover.
    for (int i = 0; i < 2; ++i) {
        xy[i]->setGeometry(x, boxTop, xyWidth, H);
        x += xyWidth;
        Cradle_txt[i]->setGeometry(x, boxTop, boxWidth, H);
        x += boxWidth + 2;
        lblUnitsCradle[i]->setGeometry(x, boxTop, unitWidth, H);
        x += unitWidth + gap;
    }
    const int cradleRight = x;
    const int dividerTop = cradleTop + cradleHeight + gap / 2;

    // Count rows at their fixed tops (the bass row is placed by PlaceBassCount).
    const int countLeft = kPad;
    const int listLeft = countLeft + countLabel + gap;
    struct CountRow {
        QLabel* label;
        QComboBox* list;
        int top;
    };
    const CountRow rows[3] = {{lblNumSpk, cmbNumSpk, D(kTopNumSpk)},
                              {lblTotGer, cmbNumGer, D(kTopNumGer)},
                              {lblTotSch, cmbNumSch, D(kTopNumSch)}};
    for (const CountRow& r : rows) {
        r.label->setGeometry(countLeft, r.top, countLabel, H);
        r.list->setGeometry(listLeft, r.top, countList, H);
    }
    // The bass row is always set for the standard system here, so in the compact system
    // PlaceBassCount must follow every call.
    lblTotSub->setGeometry(countLeft, D(kTopBassStandard), countLabel, H);
    cmbNumBass->setGeometry(listLeft, D(kTopBassStandard), countList, H);
    const int countsRight = listLeft + countList;

    // The line under the cradle row spans the panel (width set below).
    const int firstCountTop = D(kTopNumSpk);
    // The count rows have fixed tops while the cradle caption can grow, so the line is held at
    // least 2 pixels above the first count. With H 21 and a one-line caption the divider would be
    // at 29 + 21 + 2 = 52.
    const int lineY = std::min(dividerTop, firstCountTop - 2);

    // Pin point or angle, first box, result labels.
    const int pinTop = std::max(D(kTopPinAngle), D(kTopBassStandard) + H + gap);
    PinAngle_opt[0]->adjustSize();
    PinAngle_opt[1]->adjustSize();
    const int opt0 = PinAngle_opt[0]->sizeHint().width();
    const int opt1 = PinAngle_opt[1]->sizeHint().width();
    pinangle_fra->setGeometry(kPad, pinTop, opt0 + gap + opt1, H);
    PinAngle_opt[0]->setGeometry(0, 0, opt0, H);
    PinAngle_opt[1]->setGeometry(opt0 + gap, 0, opt1, H);

    const int boxRowTop = pinTop + H + gap;
    box1_lbl->adjustSize();
    const int box1Width =
        std::max(box1_lbl->sizeHint().width(), TextWidth(this, QStringLiteral("Box 1:")));
    box1_lbl->setGeometry(kPad, boxRowTop, box1Width, H);
    const int pinList = ListWidthFor(PinNumber_cmb, {QStringLiteral("14")});
    const int degWidth = TextWidth(this, QStringLiteral("°")) + 4;
    // Wide enough for either occupant: the pin list alone, or the angle box with its degree sign.
    const int poWidth = std::max(pinList, boxWidth + 2 + degWidth);
    PinOrAngle_fra->setGeometry(kPad + box1Width + gap, boxRowTop, poWidth, H);
    PinNumber_cmb->setGeometry(0, 0, pinList, H);
    box1Angle_txt->setGeometry(0, 0, boxWidth, H);
    lblAngleMeas3->setGeometry(boxWidth + 2, 0, degWidth, H);
    // QRect::right() is left + width - 1, so the 1 gives the true edge before the gap is added.
    const int autoLeft = PinOrAngle_fra->geometry().right() + 1 + 2 * gap;
    const int autoWidth =
        std::max(cmdAuto->sizeHint().width(), TextWidth(this, QStringLiteral("Auto")) + 24);
    cmdAuto->setGeometry(autoLeft, boxRowTop, autoWidth, H);

    const int resultTop = boxRowTop + H + gap;
    const int valueWidth = TextWidth(this, QStringLiteral("-00.0")) + 6;
    // Sets labels side by side, each at its size hint or its minimum width, so a value label that
    // is empty now still has room for its number. Widths of 40 and 30 give a frame of 40 + 2 + 30
    // + 2 = 74, which is also the result.
    auto placeRow = [&](QFrame* frame, std::initializer_list<std::pair<QLabel*, int>> items) {
        int rx = 0;
        for (const auto& [label, minWidth] : items) {
            const int w = std::max(minWidth, label->sizeHint().width());
            label->setGeometry(rx, 0, w, H);
            rx += w + 2;
        }
        frame->setGeometry(kPad, resultTop, rx, H);
        return rx;
    };
    const int pinRow =
        placeRow(Pin_fra, {{Label10, 0}, {PinAngle_lbl, valueWidth}, {lblAngleMeas4, degWidth}});
    // Placed at the same top as Pin_fra, because only the result row of the mode in use is
    // visible.
    const int angleRow =
        placeRow(Angle_fra, {{Label12, 0},
                             {AnglePin_lbl, TextWidth(this, QStringLiteral("00")) + 6},
                             {Label11, 0},
                             {RemAng_lbl, valueWidth},
                             {lblAngleMeas5, degWidth}});

    // The cabinet list: number, type list, and the joint list to the right, straddling rows.
    const int typeLeft = numberWidth + 2;
    const int angleLeft = typeLeft + typeList + gap;
    const int sheetWidth = angleLeft + angleList;
    const int listWidth = sheetWidth + 2 + scrollWidth;
    // One pixel separates the rows: with H 21 their tops are 0, 22, 44 and so on.
    const int pitch = H + 1;
    // The rows' tops and the sheet's scroll position belong to the row layout of the list
    // (flown or stacked order); the first design puts the rows in flown order, later designs
    // (another font) keep them.
    for (int i = 0; i < kNumPositions; ++i) {
        const int top = rowsPlaced_ ? cmbType[i]->y() : i * pitch;
        lblNumber[i]->setGeometry(0, top, numberWidth, H);
        cmbType[i]->setGeometry(typeLeft, top, typeList, H);
    }
    for (int j = 0; j < kNumJoints; ++j) {
        // Half a row lower than the type list of the same index: with H 21 joint 0 starts at 0 +
        // 10 + 1 = 11, across the boundary between the rows at 0 and 22.
        const int top = rowsPlaced_ ? cmbAngle[j]->y() : j * pitch + H / 2 + 1;
        cmbAngle[j]->setGeometry(angleLeft, top, angleList, H);
    }
    fraArray->setGeometry(0, rowsPlaced_ ? fraArray->y() : 0, sheetWidth,
                          kNumPositions * pitch + H);
    // Set after both loops and the sheet, since all three read it to choose between first tops and
    // kept ones.
    rowsPlaced_ = true;

    // Takes the rightmost edge of any part. The row and list widths are measured from their own
    // left side, so kPad turns them into panel positions; the kPad added afterwards is the right
    // margin. A list 200 wide ends at 204 and asks for a panel of 208.
    int width = std::max({cradleRight, countsRight, autoLeft + autoWidth, pinRow + kPad,
                          angleRow + kPad, listWidth + kPad,
                          mounting_fra->width() + 2 * gap + Lock_chk->sizeHint().width() + kPad});
    width += kPad;
    designWidth_ = width;

    // Aligned to the right edge, so it can be placed only once the panel width is known.
    Lock_chk->setGeometry(width - kPad - Lock_chk->sizeHint().width(), kPad,
                          Lock_chk->sizeHint().width(), H);
    LineDivider[0]->setGeometry(kPad, lineY, width - 2 * kPad, 1);
    const int arrowHeight = std::max(14, spkUp_cmd->fontMetrics().height() + 2);
    // From here on the left edges and widths are final, but the tops of the arrows and the zero
    // heights of the list and scroll bar are provisional until ArrangeGeometry sets them.
    spkUp_cmd->setGeometry(kPad, resultTop + H, listWidth, arrowHeight);
    spkDown_cmd->setGeometry(kPad, 0, listWidth, arrowHeight);
    fraSpkL->setGeometry(kPad, spkUp_cmd->geometry().bottom() + 1, listWidth, 0);
    VScroll1->setGeometry(listWidth - scrollWidth, 0, scrollWidth, 0);
}

// Moves the list and its caption vertically only; the left edges stay as DesignControls set them.
void SpeakerPanel::PlaceBassCount(int arrayType) {
    const bool compact = arrayType == 1;
    const int listTop = DesignToPixels(compact ? kTopBassCompact : kTopBassStandard, this);
    const int labelTop = DesignToPixels(compact ? kTopBassLabelCompact : kTopBassStandard, this);
    cmbNumBass->move(cmbNumBass->x(), listTop);
    lblTotSub->move(lblTotSub->x(), labelTop);
}

// Needs the positions from DesignControls and moves nothing. Taking the lower of the two possible
// list tops makes the answer hold for both mountings, so switching does not cost a row.
int SpeakerPanel::LeastHeight(int M, int rows) const {
    // The list's top as ArrangeGeometry places it, the lower of flown and stacked, and the
    // rows CabinetVisibleRows counts below it.
    const int upTop =
        std::max(Pin_fra->y() + Pin_fra->height(), cmdAuto->y() + cmdAuto->height() + M);
    const double listTop = upTop + spkUp_cmd->height() + M / 3.0;
    const double rowPitch = ToInt32(M / 3.0 + rowHeight_);
    // With the up arrow at 200, both arrows 16 high, M 6 and H 21, the list top is 200 + 16 + 2 =
    // 218 and the pitch 23; four rows then need 218 + 16 + 14 + 92 = 340, plus 1, so 341. The
    // ceiling and the extra pixel absorb rounding to whole pixels.
    return static_cast<int>(
               std::ceil(listTop + spkDown_cmd->height() + 7.0 * M / 3.0 + rows * rowPitch)) +
           1;
}

// Every step builds on the one before: up arrow, list top, number of rows, list height, down
// arrow, closing line. It reads the panel's current height, so it has to run again after each
// resize or change of mounting.
void SpeakerPanel::ArrangeGeometry(int M) {
    // The list starts under the result row when flown, under the Auto button when stacked.
    const bool stacked = Stacked_chk->isChecked();
    if (stacked) {
        spkUp_cmd->move(spkUp_cmd->x(), cmdAuto->y() + cmdAuto->height() + M);
    } else {
        spkUp_cmd->move(spkUp_cmd->x(), Pin_fra->y() + Pin_fra->height());
    }
    const double third = M / 3.0;
    const int H = rowHeight_;
    const double listTop = spkUp_cmd->y() + spkUp_cmd->height() + third;
    fraSpkL->move(fraSpkL->x(), ToInt32(listTop));
    // Counts from the list's actual y, already rounded to a pixel, and not from the fractional
    // listTop.
    iVisibleRows_ = static_cast<int16_t>(
        CabinetVisibleRows(height(), spkDown_cmd->height(), fraSpkL->y(), M, H));
    // The window's height follows the row count, not the space left over: with M 6 and H 21 five
    // rows give (2 + 21) * 5 = 115. A count of 0 closes the window to height 0.
    const int listHeight = ToInt32((third + H) * iVisibleRows_);
    fraSpkL->resize(fraSpkL->width(), listHeight);
    VScroll1->resize(VScroll1->width(), listHeight);
    spkDown_cmd->move(spkDown_cmd->x(), fraSpkL->y() + listHeight + M);
    const int lineY = spkDown_cmd->y() + spkDown_cmd->height() + M;
    // Left edge and width are copied from the first divider, so both lines follow the width found
    // by DesignControls.
    LineDivider[1]->setGeometry(LineDivider[0]->x(), lineY, LineDivider[0]->width(), 1);
}

}  // namespace orpa
