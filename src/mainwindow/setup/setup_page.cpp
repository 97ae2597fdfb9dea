// The Setup page: construction, the wiring of its panels, its layout, and its part of the
// window's load, default project and refresh from the models.

#include "mainwindow/setup/setup_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <algorithm>

#include "mainwindow/controls.h"
#include "mainwindow/core/array_inputs.h"
#include "mainwindow/core/cabinet_rules.h"
#include "mainwindow/core/default_project.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/area_graph.h"
#include "mainwindow/setup/map_job.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/line_array.h"
#include "model/numeric.h"
#include "settings/settings.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"
#include "text/strings.h"

namespace orpa {

// The panels, the area graph and the job must all exist before ConnectPanels runs, because it
// connects to each of them. The speaker and bass box panels also take the page as their
// SetupPanelHost and call it directly, while the SPL panel gets no host and asks through signals.
SetupPage::SetupPage(ProjectContext& context, OptimizerOpener opener, QWidget* parent)
    : QWidget(parent), ctx_(context), opener_(std::move(opener)) {
    setObjectName(QStringLiteral("fraBackgr(1)"));
    fraSpk = new SpeakerPanel(ctx_, *this, this);
    BassBox_fra = new BassBoxPanel(ctx_, *this, this);
    fraSPLControls = new SplControlsPanel(ctx_, this);

    Warning_fra = MakeFrame(this, QStringLiteral("Warning_fra"));
    Warning_lbl = MakeLabel(Warning_fra, QStringLiteral("Warning_lbl"));
    Warning_lbl->setWordWrap(true);
    QPalette pal = Warning_lbl->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    Warning_lbl->setPalette(pal);
    auto* wl = new QHBoxLayout(Warning_fra);
    wl->setContentsMargins(4, 2, 4, 2);
    wl->addWidget(Warning_lbl);
    // Hidden from the start, so Arrange places the array view directly below the project fields
    // until a warning is shown.
    Warning_fra->hide();

    Main_pbx = MakePicture(this, QStringLiteral("Main_pbx"));
    areaGraph_ = std::make_unique<AreaGraph>(this);

    job_ = std::make_unique<MapJob>(ctx_.DialogOwner());
    connect(job_.get(), &MapJob::runningChanged, this, &SetupPage::mapJobRunningChanged);
    ConnectPanels();
    ConnectInteraction();
}

// The job is stopped in the destructor body, while the members and the child widgets still exist.
// Later, its end could reach a page that is half destroyed.
SetupPage::~SetupPage() {
    StopMapJob();
}

void SetupPage::ConnectPanels() {
    // The lock's rule reaches the bass box's inputs too; a cleared lock lets the inputs change
    // the array, whose cached bands are then of no use.
    connect(fraSpk, &SpeakerPanel::inputsEnabled, BassBox_fra, &BassBoxPanel::EnableByLock);
    connect(fraSpk, &SpeakerPanel::unlocked, this, [this] { job_->State().ClearBands(); });
    connect(BassBox_fra, &BassBoxPanel::showDelayToggled, this, [this] { ShowDelay_chk_Click(); });
    connect(fraSPLControls, &SplControlsPanel::calculateRequested, this,
            [this](bool allBands) { Calculate(allBands); });
    // The arguments are allBands false and noCalc true: a changed choice redraws from the bands
    // already in the cache and never starts a computation.
    connect(fraSPLControls, &SplControlsPanel::redrawRequested, this,
            [this] { CalcSPLMap(false, true); });
    connect(areaGraph_.get(), &AreaGraph::optimizeClicked, this, [this] { Optimize_cmd_Click(); });
    connect(areaGraph_.get(), &AreaGraph::hovered, this, [this] { HideSelectionBox(); });
}

// Without a QStackedWidget as parent the cast gives null, and the page counts as not current.
bool SetupPage::IsCurrentPage() const {
    const auto* stack = qobject_cast<const QStackedWidget*>(parentWidget());
    return stack && stack->currentWidget() == this;
}

void SetupPage::Retranslate() {
    fraSpk->Retranslate();
    BassBox_fra->Retranslate();
    fraSPLControls->Retranslate();
    areaGraph_->Retranslate();
    Warning_lbl->setText(Tr(kStrWarningLabel));
}

// ---- layout ---------------------------------------------------------------------------------

void SetupPage::FitToFont() {
    fraSpk->DesignControls();
    fraSPLControls->DesignButtons(ctx_.LayoutMargin());
    // The rows in use at the tops of the present row height (another font, another height).
    fraSpk->ArrangeArrayRows();
}

int SetupPage::ArrayPanelWidth() const {
    return fraSpk->DesignWidth();
}

int SetupPage::StripHeight() const {
    return std::max(BassBox_fra->sizeHint().height(), fraSPLControls->sizeHint().height());
}

int SetupPage::StripWidth(int margin) const {
    // The sum matches Design, which puts the SPL panel one margin to the right of the bass box.
    // Hints of 150 and 300 with a margin of 8 give 458.
    return BassBox_fra->sizeHint().width() + margin + fraSPLControls->sizeHint().width();
}

int SetupPage::ArrayPanelLeastHeight(int margin, int rows) const {
    return fraSpk->LeastHeight(margin, rows);
}

// The height is the one Design set last, and it is returned whether the frame is shown or hidden.
int SetupPage::WarningHeight() const {
    return Warning_fra->height();
}

void SetupPage::Design(const PageGrid& grid, int areaGraphHeight) {
    const int M = grid.margin;
    // Only place and width are settled here; the height is kept until FitArrayPanel stretches the
    // panel to the bottom of the page.
    fraSpk->setGeometry(grid.left, grid.below, grid.columnWidth, fraSpk->height());
    BassBox_fra->setGeometry(grid.right, grid.top, BassBox_fra->sizeHint().width(),
                             grid.stripHeight);
    // QRect::right() is x + width - 1, so the 1 added gives the first pixel past the bass box.
    // With x 300 and width 150, right() is 449 and the SPL panel starts at 450 + M.
    fraSPLControls->setGeometry(BassBox_fra->geometry().right() + 1 + M, grid.top,
                                fraSPLControls->sizeHint().width(), grid.stripHeight);
    // Room for two lines of the wrapped text; 4 of the 6 extra pixels go to the frame's top and
    // bottom layout margins. A line spacing of 16 gives 38.
    const int warningHeight = 2 * Warning_lbl->fontMetrics().lineSpacing() + 6;
    // The frame keeps its width here, since the page width is known only in Arrange, which sets
    // it.
    Warning_fra->setGeometry(grid.right, grid.below, Warning_fra->width(), warningHeight);
    areaGraph_->Design(areaGraphHeight);
    PlaceBassCount(ctx_.ArrayType());
}

int SetupPage::Arrange(int tabW, int tabH, int margin, int projectBottom) {
    const int M = margin;
    int top;
    // isVisibleTo asks whether the frame would show if the page did. isVisible would be false
    // while the page itself is hidden, and the view would then be laid over the warning's place.
    if (Warning_fra->isVisibleTo(this)) {
        top = Warning_fra->y() + Warning_fra->height() + M;
    } else {
        top = projectBottom + M;
    }
    const int left = fraSpk->x() + fraSpk->width() + M;
    const int width = tabW - left - 2 * M;
    // Of the three margins one separates the view from the area graph and two stay free below the
    // graph. With tabH 700, top 100, graph height 120 and M 8 the view is 456 high, the graph runs
    // from 564 to 684, and 16 pixels remain.
    const int height = tabH - top - areaGraph_->Height() - 3 * M;
    Main_pbx->setGeometry(left, top, width, height);
    Warning_fra->resize(std::max(0, tabW - Warning_fra->x() - 2 * M), Warning_fra->height());
    areaGraph_->Place(left, top + height + M, width, M);
    Main_pbx->show();
    areaGraph_->SetShown(true);
    UpdateOptimizeButton();
    return top;
}

void SetupPage::FitArrayPanel(int tabH, int margin) {
    // The panel ends one margin above the page's bottom, and the height stops at 0 on a very low
    // page. The resize comes first because the parts are then arranged inside the new height.
    fraSpk->resize(fraSpk->width(), std::max(0, tabH - (margin + fraSpk->y())));
    fraSpk->ArrangeSpkPanel();
    fraSpk->ShowPinAngleControls();
}

void SetupPage::PlaceBassCount(int arrayType) {
    fraSpk->PlaceBassCount(arrayType);
}

// Arrange is the counterpart: it shows the view and the graph again when the page is laid out.
void SetupPage::HidePictures() {
    Main_pbx->hide();
    areaGraph_->SetShown(false);
}

std::vector<QLabel*> SetupPage::UnitLabels() const {
    // The cradle labels come first and the bass box labels after them, which keeps the lblUnits
    // order 21 to 24.
    std::vector<QLabel*> labels = fraSpk->UnitLabels();
    for (QLabel* l : BassBox_fra->UnitLabels()) labels.push_back(l);
    return labels;
}

std::vector<QLabel*> SetupPage::AngleLabels() const {
    return fraSpk->AngleLabels();
}

std::vector<QFrame*> SetupPage::Dividers() const {
    std::vector<QFrame*> dividers = fraSpk->Dividers();
    for (QFrame* d : fraSPLControls->Dividers()) dividers.push_back(d);
    dividers.push_back(BassBox_fra->Divider());
    return dividers;
}

QWidget* SetupPage::TabAnchor() const {
    return fraSpk->TabAnchor();
}

// ---- default project and refresh --------------------------------------------------------------

void SetupPage::ShowDefaultProject(const std::function<void()>& showModels) {
    {
        // This guard ends with the inner block, so the full check at the end of the routine runs
        // outside it.
        const ScopedState::Enter defaults(fraSpk->SettingDefaults());
        areaGraph_->HideFitLine();
        SetupArrayControls();
        const ControlsChange change(ctx_);
        // The A-weighting and the first level mode, the rigging read-outs, area 1 selected.
        fraSPLControls->ShowDefaultChoice();
        fraSpk->ShowDefaultReadouts();
        // Set before showModels, whose refresh of the pages then finds area 1 selected.
        iSelectedArea_ = 1;
        showModels();
        // Written after the callback, because the refresh in it shows the models' values on this
        // page.
        fraSpk->ShowDefaultFirstAngle(QString::fromLatin1(kDefaultFirstAngle));
    }
    // Lock cleared, the array panel laid out and checked.
    SetLocked(false);
    fraSpk->ArrangeSpkPanel();
    fraSpk->ShowSpkRows();
    fraSpk->ShowPinAngleControls();
    fraSpk->UpdateSpkScroll();
    fraSpk->ArrangeArrayRows();
    CheckArraySetup(kCheckAll);
}

void SetupPage::SetupArrayControls() {
    fraSpk->SetupArrayControls();
}

void SetupPage::CheckArraySetup(int index) {
    fraSpk->CheckArraySetup(index);
}

bool SetupPage::ShowFromModels() {
    const NumberFormat fmt = ctx_.DisplayFormat();
    LineArray& array = ctx_.Array();
    // The rigging read-outs below need the centre of mass of this array, not of the one before.
    array.GFACalcCOM(ctx_.System());
    // The model's values are turned into inputs in the chosen length unit and display format, the
    // form both panels show.
    const ArrayInputs in = ArrayInputsFromLineArray(array, ctx_.settings().bUnitsMeters, fmt);
    const ControlsChange change(ctx_);
    // The array panel goes first because it can refuse the values. The bass box is filled only
    // after it has accepted them, so a refusal leaves both panels as they were.
    if (!fraSpk->ShowInputs(in)) {
        // Nothing on the page changes.
        ctx_.dialogs().Message(ctx_.DialogOwner(), Q(MlLoadString(kStrErrorInRefresh)));
        return false;
    }
    BassBox_fra->ShowInputs(in);
    fraSpk->ShowSpkRows();
    fraSpk->UpdateSpkScroll();
    // The check comes last, when the lists and their rows already hold the new values.
    CheckArraySetup(kCheckAll);
    return true;
}

void SetupPage::AfterShowFromModels(bool asEdit) {
    fraSpk->FinishRefresh(asEdit);
}

bool SetupPage::ShowDelay() const {
    return BassBox_fra->ShowDelay();
}

void SetupPage::SetShowDelay(bool on) {
    BassBox_fra->SetShowDelay(on);
}

void SetupPage::ClampSelectedArea(int inUse) {
    // The selection is only ever lowered, and never below 1: area 3 with two areas in use becomes
    // 2, and with none in use becomes 1. The initial 0 passes unchanged.
    if (iSelectedArea_ > inUse) iSelectedArea_ = static_cast<int16_t>(std::max(inUse, 1));
}

bool SetupPage::AnyInvalidEntry() const {
    return AnyInvalid(fraSpk->Invalid());
}

}  // namespace orpa
