// The Setup page: construction, the wiring of its controls, its layout, and its part of the
// window's load, default project and refresh from the models.

#include "mainwindow/setup_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <algorithm>

#include "mainwindow/cabinet_list.h"
#include "mainwindow/controls.h"
#include "mainwindow/core/array_inputs.h"
#include "mainwindow/core/cabinet_rules.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/map_job.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "model/line_array.h"
#include "model/numeric.h"
#include "settings/settings.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"
#include "text/strings.h"

namespace orpa {

// Builds and wires the Setup page's widgets, lays them out, and carries the line array's values
// into them. Layout takes two steps: Design sets heights, button sizes and the upper panels from
// the fonts, then Arrange reads those sizes to divide the rest of the page. A refresh takes two
// steps too: ShowArrayFromModel fills the controls and keeps the pin mode in refreshPinMode_, then
// FinishRefresh computes the read-out of the mode not in use. Code that sets a check box or list
// blocks its signals and calls the follow-up routines itself.
SetupPage::SetupPage(ProjectContext& context, OptimizerOpener opener, QWidget* parent)
    : QWidget(parent), ctx_(context), opener_(std::move(opener)) {
    setObjectName(QStringLiteral("fraBackgr(1)"));
    fraSpk = new SpeakerPanel(this);
    BassBox_fra = new BassBoxPanel(this);
    fraSPLControls = new SplControlsPanel(this);

    Warning_fra = MakeFrame(this, QStringLiteral("Warning_fra"));
    Warning_lbl = MakeLabel(Warning_fra, QStringLiteral("Warning_lbl"));
    Warning_lbl->setWordWrap(true);
    // QLabel draws its text in the WindowText role; changing that role in a copy of the palette
    // keeps the other colours.
    QPalette pal = Warning_lbl->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    Warning_lbl->setPalette(pal);
    auto* wl = new QHBoxLayout(Warning_fra);
    wl->setContentsMargins(4, 2, 4, 2);
    wl->addWidget(Warning_lbl);
    // Hidden explicitly, so Arrange places the array view below the project fields until the
    // warning is shown.
    Warning_fra->hide();

    Main_pbx = MakePicture(this, QStringLiteral("Main_pbx"));
    AreaSpl_pbx = MakePicture(this, QStringLiteral("AreaSpl_pbx"));
    Optimize_cmd = MakeButton(this, QStringLiteral("Optimize_cmd"));
    chkDrawLine = MakeCheck(this, QStringLiteral("chkDrawLine"));

    job_ = std::make_unique<MapJob>(ctx_.DialogOwner());
    connect(job_.get(), &MapJob::runningChanged, this, &SetupPage::mapJobRunningChanged);
    // The wiring comes last because a connection needs its sender to exist.
    ConnectEvents();
}

SetupPage::~SetupPage() {
    // The destructor's body runs before members and child widgets are destroyed, so the job ends
    // while they still exist.
    StopMapJob();
}

void SetupPage::ConnectEvents() {
    ConnectCabinetList();
    ConnectInteraction();
    ConnectSplPanel();
    ConnectArrayInputs();
}

bool SetupPage::IsCurrentPage() const {
    // A QStackedWidget is the parent of its pages; with another parent, or none, the cast gives
    // null and the answer is false.
    const auto* stack = qobject_cast<const QStackedWidget*>(parentWidget());
    return stack && stack->currentWidget() == this;
}

// ---- layout ---------------------------------------------------------------------------------

void SetupPage::DesignControls(int layoutMargin) {
    fraSpk->DesignControls();
    fraSPLControls->DesignButtons(layoutMargin);
    // The rows in use at the tops of the present row height (another font, another height).
    if (cabinetList_) ArrangeArrayRows();
}

void SetupPage::FitToFont() {
    DesignControls(ctx_.LayoutMargin());
}

int SetupPage::ArrayPanelWidth() const {
    return fraSpk->DesignWidth();
}

int SetupPage::ArrayPanelLeastHeight(int margin, int rows) const {
    return fraSpk->LeastHeight(margin, rows);
}

int SetupPage::WarningHeight() const {
    return Warning_fra->height();
}

QSize SetupPage::BassBoxHint() const {
    return BassBox_fra->sizeHint();
}

QSize SetupPage::SplPanelHint() const {
    return fraSPLControls->sizeHint();
}

void SetupPage::Design(const PageGrid& grid, int areaGraphHeight) {
    const int M = grid.margin;
    // The height is kept here; FitArrayPanel sets it from the y given now.
    fraSpk->setGeometry(grid.left, grid.below, grid.columnWidth, fraSpk->height());
    BassBox_fra->setGeometry(grid.right, grid.top, BassBox_fra->sizeHint().width(),
                             grid.stripHeight);
    // QRect::right() is the last pixel inside, hence the + 1: a bass box at x 300, 200 wide, has
    // right 499, so with margin 8 this panel starts at 508.
    fraSPLControls->setGeometry(BassBox_fra->geometry().right() + 1 + M, grid.top,
                                fraSPLControls->sizeHint().width(), grid.stripHeight);
    // Room for two lines of wrapped text, the layout's 2 + 2 pixels of margin and 2 spare: a line
    // spacing of 16 gives 38.
    const int warningHeight = 2 * Warning_lbl->fontMetrics().lineSpacing() + 6;
    Warning_fra->setGeometry(grid.right, grid.below, Warning_fra->width(), warningHeight);
    AreaSpl_pbx->resize(AreaSpl_pbx->width(), areaGraphHeight);
    // The button and the check box share the wider hint, so neither caption is cut and their edges
    // line up.
    const int optimizeWidth =
        std::max(Optimize_cmd->sizeHint().width(), chkDrawLine->sizeHint().width());
    Optimize_cmd->resize(optimizeWidth, Optimize_cmd->sizeHint().height());
    chkDrawLine->resize(optimizeWidth, chkDrawLine->sizeHint().height());
}

int SetupPage::Arrange(int tabW, int tabH, int margin, int projectBottom) {
    const int M = margin;
    int top;
    // isVisibleTo asks whether the frame would show if the page did, so the layout is also right
    // while the page itself is hidden; isVisible would be false then.
    if (Warning_fra->isVisibleTo(this)) {
        top = Warning_fra->y() + Warning_fra->height() + M;
    } else {
        top = projectBottom + M;
    }
    const int left = fraSpk->x() + fraSpk->width() + M;
    const int width = tabW - left - 2 * M;
    // One margin goes between the two pictures and two below them. With tabH 800, top 100, graph
    // height 150 and M 8 the view is 526 high, the graph starts at 634 and ends at 784.
    const int height = tabH - top - AreaSpl_pbx->height() - 3 * M;
    Main_pbx->setGeometry(left, top, width, height);
    Warning_fra->resize(std::max(0, tabW - Warning_fra->x() - 2 * M), Warning_fra->height());
    const int areaTop = top + height + M;
    // The width left out holds a gap of 2 * M, the button, and one more M, so the button ends M
    // short of the array view's right edge.
    AreaSpl_pbx->setGeometry(left, areaTop, width - 3 * M - Optimize_cmd->width(),
                             AreaSpl_pbx->height());
    // The pair is centred on the graph's middle: the button ends 2 * M above it and the check box
    // starts on it. For a graph at 634, 150 high, with M 8, that is 693 and 709.
    const int optTop = areaTop + ToInt32(static_cast<double>(AreaSpl_pbx->height())) / 2 -
                       Optimize_cmd->height() - 2 * M;
    Optimize_cmd->move(AreaSpl_pbx->x() + AreaSpl_pbx->width() + 2 * M, optTop);
    chkDrawLine->move(Optimize_cmd->x(), optTop + Optimize_cmd->height() + 2 * M);
    // Undoes HidePictures, which is called when another page is shown.
    Main_pbx->show();
    AreaSpl_pbx->show();
    return top;
}

void SetupPage::FitArrayPanel(int tabH, int margin) {
    fraSpk->resize(fraSpk->width(), std::max(0, tabH - (margin + fraSpk->y())));
}

void SetupPage::PlaceBassCount(int arrayType) {
    fraSpk->PlaceBassCount(arrayType);
}

void SetupPage::HidePictures() {
    Main_pbx->hide();
    AreaSpl_pbx->hide();
}

std::vector<QLabel*> SetupPage::UnitLabels() const {
    return {fraSpk->lblUnitsCradle[0], fraSpk->lblUnitsCradle[1], BassBox_fra->lblUnitsBass[0],
            BassBox_fra->lblUnitsBass[1]};
}

std::vector<QLabel*> SetupPage::AngleLabels() const {
    return {fraSpk->lblAngleMeas3, fraSpk->lblAngleMeas4, fraSpk->lblAngleMeas5};
}

std::vector<QFrame*> SetupPage::Dividers() const {
    return {fraSpk->LineDivider[0], fraSpk->LineDivider[1], fraSPLControls->LineDivider[0],
            fraSPLControls->LineDivider[1], BassBox_fra->LineDivider9};
}

QWidget* SetupPage::TabAnchor() const {
    return fraSpk->Stacked_chk;
}

// ---- default project and refresh --------------------------------------------------------------

void SetupPage::ShowDefaultsBeforeRefresh() {
    const ControlsChange change(ctx_);
    {
        const QSignalBlocker a(fraSPLControls->chkAWeight);
        fraSPLControls->chkAWeight->setChecked(true);
    }
    if (!fraSPLControls->MapType_opt[0]->isChecked()) {
        {
            const QSignalBlocker b(fraSPLControls->MapType_opt[0]);
            fraSPLControls->MapType_opt[0]->setChecked(true);
        }
        // The blocked button does not run its handler, so the controls that depend on the level
        // mode are set by this direct call.
        ApplyMapType(0);
    }
    fraSpk->RemAng_lbl->setText(QStringLiteral("0"));
    fraSpk->AnglePin_lbl->setText(QStringLiteral("0"));
    iSelectedArea_ = 1;
}

void SetupPage::ShowDefaultFirstAngle(const QString& text) {
    fraSpk->box1Angle_txt->setText(text);
}

void SetupPage::ShowDefaultsAfterRefresh() {
    SetLocked(false);
    ArrangeSpkPanel();
    ShowSpkRows();
    ShowPinAngleControls();
    UpdateSpkScroll();
    ArrangeArrayRows();
    CheckArraySetup(kCheckAll);
}

bool SetupPage::ShowArrayFromModel() {
    const NumberFormat fmt = ctx_.DisplayFormat();
    LineArray& array = ctx_.Array();
    // The rigging read-outs below need the centre of mass of this array, not of the one before.
    array.GFACalcCOM(ctx_.System());
    const ArrayInputs in = ArrayInputsFromLineArray(array, ctx_.settings().bUnitsMeters, fmt);
    const ControlsChange change(ctx_);
    // The unfinished edit is tested first, so it wins even over a model the lists could not show:
    // no message appears, and the mounting, pin or angle, cradle and bass box below are still
    // refreshed.
    if (AnyInvalidEntry()) {
        // The list is the user's unfinished edit, which the model does not hold (General
        // Options refreshes every page): it stays as the user left it, red entries and all.
    } else if (!ListsCanShow(in)) {
        // Nothing on the page changes.
        ctx_.dialogs().Message(ctx_.DialogOwner(), Q(MlLoadString(kStrErrorInRefresh)));
        // Leaves before any control is written; refreshPinMode_ also keeps its former value.
        return false;
    } else {
        FillArrayLists(in);
    }
    SpeakerPanel* spk = fraSpk;
    BassBoxPanel* bass = BassBox_fra;
    {
        // Unblocked, these setters could start the handlers of a user's edit while the page holds
        // a mix of old and new values.
        const QSignalBlocker s(spk->Stacked_chk);
        const QSignalBlocker p0(spk->PinAngle_opt[0]);
        const QSignalBlocker p1(spk->PinAngle_opt[1]);
        const QSignalBlocker b0(bass->optBassYesNo[0]);
        const QSignalBlocker b1(bass->optBassYesNo[1]);
        const QSignalBlocker pins(spk->PinNumber_cmb);
        spk->Stacked_chk->setChecked(in.stacked);
        spk->PinAngle_opt[0]->setChecked(in.pinMode);
        // Both calls are needed: in an exclusive group Qt ignores unchecking the checked button,
        // so with pinMode false it is this call that turns the first button off.
        spk->PinAngle_opt[1]->setChecked(!in.pinMode);
        // Writes just the input the model uses; the other one is a result, filled by
        // FinishRefresh.
        if (in.pinMode) {
            spk->PinNumber_cmb->setCurrentIndex(in.pinIndex);
        } else {
            spk->box1Angle_txt->setText(Q(in.box1Angle));
        }
        for (int i = 0; i < 2; ++i) {
            ShowCoordinate(spk->Cradle_txt[i], *in.cradle[i]);
            ShowCoordinate(bass->BassBox_txt[i], *in.bassBox[i]);
        }
        bass->optBassYesNo[0]->setChecked(in.bassBoxOn);
        bass->optBassYesNo[1]->setChecked(!in.bassBoxOn);
    }
    // Called directly, since the yes/no buttons changed with their signals blocked.
    EnableBassBoxInputs();
    refreshPinMode_ = in.pinMode;
    ShowSpkRows();
    UpdateSpkScroll();
    CheckArraySetup(kCheckAll);
    return true;
}

void SetupPage::FinishRefresh(bool asEdit) {
    // Applied before the ControlsChange below exists, and before the read-outs, which are then
    // computed from the array with its mounting applied.
    if (asEdit) Stacked_chk_Click();
    const ControlsChange change(ctx_);
    const NumberFormat fmt = ctx_.DisplayFormat();
    if (refreshPinMode_) {
        // The box shows the array's first angle with its sign reversed: -2.5 appears as 2.5.
        fraSpk->box1Angle_txt->setText(Q(SngToStr(-ctx_.Array().GFFirstAngle(ctx_.System()), fmt)));
    } else {
        const QSignalBlocker pins(fraSpk->PinNumber_cmb);
        fraSpk->PinNumber_cmb->setCurrentIndex(ctx_.Array().GIPinPoint(ctx_.System()));
    }
}

bool SetupPage::ShowDelay() const {
    return BassBox_fra->ShowDelay_chk->isChecked();
}

void SetupPage::SetShowDelay(bool on) {
    // An unchanged state returns here, so it causes neither a redraw nor a warning.
    if (BassBox_fra->ShowDelay_chk->isChecked() == on) return;
    {
        const QSignalBlocker b(BassBox_fra->ShowDelay_chk);
        BassBox_fra->ShowDelay_chk->setChecked(on);
    }
    // Does once what a click does: a redraw without computing when the array is locked, else the
    // setup warning.
    ShowDelay_chk_Click();
}

void SetupPage::ClampSelectedArea(int inUse) {
    // Areas count from 1, so the result stays at least 1 even with none in use: selection 5
    // becomes 3 with three areas, and 2 becomes 1 with zero. A selection within the range is left
    // alone.
    if (iSelectedArea_ > inUse) iSelectedArea_ = static_cast<int16_t>(std::max(inUse, 1));
}

bool SetupPage::AnyInvalidEntry() const {
    return AnyInvalid(baInvalid_);
}

bool SetupPage::CountsInvalid() const {
    // The splay-angle flag is left out, so this can be false while AnyInvalidEntry is true.
    return baInvalid_[kInvalidStraight] || baInvalid_[kInvalidTrapezoid] ||
           baInvalid_[kInvalidMidHigh] || baInvalid_[kInvalidBass];
}

// Whether the lists, as set up for the system, hold every value of the model's array: the
// counts within their lists (straight and trapezoid up to the mid/high count) and a type of
// the list at every used position.
bool SetupPage::ListsCanShow(const ArrayInputs& in) const {
    const SpeakerPanel* spk = fraSpk;
    // The mid/high list starts at one cabinet, so index 7 means 8. The bass, straight and
    // trapezoid indexes are the counts themselves, with 0 for none.
    const int midHigh = in.numSpkIndex + 1;
    if (midHigh < 1 || midHigh > spk->cmbNumSpk->count()) return false;
    if (in.numBassIndex < 0 || in.numBassIndex >= spk->cmbNumBass->count()) return false;
    if (in.numGerIndex < 0 || in.numGerIndex > midHigh) return false;
    if (in.numSchIndex < 0 || in.numSchIndex > midHigh) return false;
    // Mid/high and bass cabinets share the positions: 8 and 2 check rows 0 to 9. The cap keeps the
    // loop within the rows that exist.
    const int used = std::min(midHigh + in.numBassIndex, kNumPositions);
    for (int i = 0; i < used; ++i) {
        const int t = in.typeIndex[static_cast<size_t>(i)];
        // Each row is checked against its own list; types stored beyond the used rows are not
        // looked at and cannot refuse the refresh.
        if (t < 0 || t >= spk->cmbType[static_cast<size_t>(i)]->count()) return false;
    }
    return true;
}

}  // namespace orpa
