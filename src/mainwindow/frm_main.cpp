#include "mainwindow/frm_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "drawing/draw_env.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/controls.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/logos.h"
#include "mainwindow/page_layout.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging/rigging_page.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "model/system_data.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"

namespace orpa {

namespace {

// Smallest window in the normal state: 15000 by 8900 twips.
constexpr int kMinWidthTwips = 15000;
constexpr int kMinHeightTwips = 8900;

const QColor kFormColour(0xAF, 0xC3, 0xE1);     // background of labels, frames, buttons
const QColor kDividerColour(0x00, 0x66, 0x99);  // the dividing lines
const QColor kDisabledText(0x5F, 0x6B, 0x7A);

}  // namespace

FrmMain::FrmMain(MainWindowEnv env, QWidget* parent)
    : QMainWindow(parent),
      env_(std::move(env)),
      document_(static_cast<DocumentWindow&>(*this)),
      menu_(menuBar()) {
    setObjectName(QStringLiteral("frmMain"));
    layoutMargin_ =
        env_.layoutMarginTwips > 0 ? std::max(1, TwipsToPixels(env_.layoutMarginTwips, this)) : 3;
    BuildControls();
    MakeLayout();
    ConnectEvents();
    Form_Load();
}

FrmMain::~FrmMain() {
    StopBackgroundWork();
    // A box with the focus commits while the window is still whole; then no event of the
    // children, which go before the window itself, may reach the window's handlers.
    hide();
    for (auto* e : findChildren<CommitLineEdit*>()) e->disconnect(this);
    for (auto* e : findChildren<CommitTextEdit*>()) e->disconnect(this);
    qApp->removeEventFilter(this);
    Main_SSTab_->tabBar()->removeEventFilter(this);
    Project_fra_->CommentBox()->removeEventFilter(this);
    disconnect(&LanguageService::instance(), nullptr, this, nullptr);
}

// ---- the program's state ------------------------------------------------------------------

Settings& FrmMain::settings() {
    return env_.app->settings;
}

const Settings& FrmMain::settings() const {
    return env_.app->settings;
}

const BandTables& FrmMain::Bands() const {
    return env_.app->bands;
}

const SystemData& FrmMain::System() const {
    return env_.app->current;
}

LineArray& FrmMain::Array() {
    if (!env_.app->gLineArray) env_.app->gLineArray = std::make_unique<LineArray>();
    return *env_.app->gLineArray;
}

Room& FrmMain::RoomModel() {
    if (!env_.app->gRoom) env_.app->gRoom = std::make_unique<Room>();
    return *env_.app->gRoom;
}

DrawEnv FrmMain::MakeDrawEnv() const {
    return orpa::MakeDrawEnv(settings(), Bands().fSoundSpeed, DisplayFormat());
}

void FrmMain::BeginControlsChange() {
    ++controlsChangeDepth_;
}

void FrmMain::EndControlsChange() {
    if (controlsChangeDepth_ > 0 && --controlsChangeDepth_ == 0) CodeScopeEnded();
}

void FrmMain::CodeScopeEnded() {
    if (controlsChangeDepth_ == 0 && layout_) layout_->ControlsChangeEnded();
}

NumberFormat FrmMain::DisplayFormat() const {
    return UserNumberFormat(locale());
}

// ---- the Setup page -------------------------------------------------------------------------

namespace {

// The commands held back while the map job runs: they change the project, the grid or the
// data. The Load Data entry is held too, but never enabled (its command is not offered).
std::vector<QAction*> ProjectCommands(const MainMenu& menu) {
    std::vector<QAction*> held = {
        menu.mnuNewS,   menu.mnuNewC,  menu.mnuOpen,       menu.mnuSave,
        menu.mnuSaveAs, menu.mnuPrint, menu.mnuGenOptions, menu.mnuToolsChangeLanguage,
        menu.mnuFont};
    for (QAction* a : menu.mnuMRU) {
        if (a) held.push_back(a);
    }
    return held;
}

}  // namespace

void FrmMain::ConnectSetupPage() {
    connect(setup_, &SetupPage::arrangeRequested, this, [this] { ArrangeTab(); });
    connect(setup_, &SetupPage::refreshRequested, this, [this] { RefreshFromClass(); });
    connect(setup_, &SetupPage::mapJobRunningChanged, this, &FrmMain::ShowMapJobBusy);
    connect(setup_, &SetupPage::closeRequested, this, [this] { close(); });
    connect(this, &FrmMain::mapGridInvalidated, setup_, &SetupPage::InvalidateMapGrid);
}

// While the map job runs the window is busy: the wait cursor, the pages and the project
// commands disabled, and a resize laid out when the job has ended. The commands are enabled
// again as a whole, not put back to a recorded state: an entry hidden at the start (a recent
// file not listed yet) is usable once it is shown.
void FrmMain::ShowMapJobBusy(bool running) {
    if (running) {
        BeginControlsChange();
        setCursor(Qt::WaitCursor);
        Main_SSTab_->setEnabled(false);
    } else {
        unsetCursor();
        Main_SSTab_->setEnabled(true);
    }
    for (QAction* a : ProjectCommands(menu_)) a->setEnabled(!running);
    if (!running) {
        setFocus();
        EndControlsChange();
    }
}

bool FrmMain::MenuCommandAllowed(QAction* action) const {
    if (!setup_->MapJobRunning()) return true;
    const std::vector<QAction*> held = ProjectCommands(menu_);
    return std::find(held.begin(), held.end(), action) == held.end() && action != menu_.mnuLoadData;
}

void FrmMain::InvalidateMapGrid() {
    emit mapGridInvalidated();
}

void FrmMain::StopBackgroundWork() {
    setup_->StopMapJob();
    if (layout_) layout_->Stop();
}

int FrmMain::ArrayType() const {
    return env_.app->gLineArray ? int{env_.app->gLineArray->GIGetArrayType()} : 0;
}

// ---- controls -----------------------------------------------------------------------------

int FrmMain::CurrentPage() const {
    return Main_SSTab_->currentIndex();
}

void FrmMain::SetCurrentPage(int page) {
    Main_SSTab_->setCurrentIndex(page);
}

QStackedWidget* FrmMain::PageArea() const {
    return qobject_cast<QStackedWidget*>(location_->parentWidget());
}

std::array<QWidget*, kPageCount> FrmMain::Pages() const {
    return {location_, setup_, rigging_, subArray_};
}

std::array<WindowPage*, kPageCount> FrmMain::WindowPages() const {
    return {location_, setup_, rigging_, subArray_};
}

std::vector<QLabel*> FrmMain::UnitLabels() const {
    std::vector<QLabel*> labels = location_->UnitLabels();
    for (const std::vector<QLabel*>& more : {setup_->UnitLabels(), subArray_->UnitLabels()})
        labels.insert(labels.end(), more.begin(), more.end());
    return labels;
}

std::vector<QLabel*> FrmMain::AngleLabels() const {
    std::vector<QLabel*> labels = location_->AngleLabels();
    for (QLabel* l : setup_->AngleLabels()) labels.push_back(l);
    labels.push_back(subArray_->AngleLabel());
    return labels;
}

std::vector<QWidget*> FrmMain::Dividers() const {
    std::vector<QWidget*> lines;
    for (const std::vector<QFrame*>& page : {location_->Dividers(), setup_->Dividers()})
        lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

// ---- construction -------------------------------------------------------------------------

void FrmMain::BuildControls() {
    // The tab control fills the window; where the window is smaller than the pages need at
    // the display font, it scrolls (the pages' minimum size, PageLayout::DesignLayout).
    pageScroll_ = new QScrollArea(this);
    pageScroll_->setObjectName(QStringLiteral("Main_Scroll"));
    pageScroll_->setFrameShape(QFrame::NoFrame);
    pageScroll_->setWidgetResizable(true);
    // A frame round the pages, no input: Tab passes it by (focused, it would show nothing).
    pageScroll_->setFocusPolicy(Qt::NoFocus);
    Main_SSTab_ = new QTabWidget(pageScroll_);
    Main_SSTab_->setObjectName(QStringLiteral("Main_SSTab"));
    Main_SSTab_->setDocumentMode(true);
    pageScroll_->setWidget(Main_SSTab_);
    setCentralWidget(pageScroll_);
    location_ = new LocationPage(*this, nullptr);
    setup_ = new SetupPage(*this, env_.openOptimizer);
    rigging_ = new RiggingPage(*this, nullptr);
    subArray_ = new SubArrayPage(*this, nullptr);
    Main_SSTab_->addTab(location_, QString());
    Main_SSTab_->addTab(setup_, QString());
    Main_SSTab_->addTab(rigging_, QString());
    Main_SSTab_->addTab(subArray_, QString());

    // The project fields and the logos belong to the window, not to one page: they lie over
    // the page area and are placed in page coordinates.
    QStackedWidget* area = PageArea();
    Project_fra_ = new ProjectInfoFrame(*this, area);
    fraVelmorLogo_ = MakeMakerLogo(area);
    pbxSorvaneLogo_[0] = MakeFamilyLogo(area, 0);
    pbxSorvaneLogo_[1] = MakeFamilyLogo(area, 1);
    pbxSorvaneLogo_[0]->hide();
    pbxSorvaneLogo_[1]->hide();
}

void FrmMain::MakeLayout() {
    PageLayoutParts parts;
    parts.tab = Main_SSTab_;
    parts.pages = WindowPages();
    parts.area = PageArea();
    parts.location = location_;
    parts.rigging = rigging_;
    parts.subArray = subArray_;
    parts.project = Project_fra_;
    parts.makerLogo = fraVelmorLogo_;
    parts.familyLogos = pbxSorvaneLogo_;
    parts.controlsChanging = [this] { return ControlsChanging(); };
    // The Setup page's steps, as the window's code serving that page offers them.
    SetupLayoutSteps& setup = parts.setup;
    setup.columnWidth = [this] { return setup_->ArrayPanelWidth(); };
    setup.stripHeight = [this] { return setup_->StripHeight(); };
    setup.stripWidth = [this](int margin) { return setup_->StripWidth(margin); };
    setup.columnLeastHeight = [this](int margin, int rows) {
        return setup_->ArrayPanelLeastHeight(margin, rows);
    };
    setup.warningHeight = [this] { return setup_->WarningHeight(); };
    setup.design = [this](const PageGrid& grid, int areaGraphHeight) {
        setup_->Design(grid, areaGraphHeight);
    };
    setup.layoutPanel = [this](int tabH, int margin) { setup_->FitArrayPanel(tabH, margin); };
    setup.arrange = [this](int tabW, int tabH, int margin, int projectBottom) {
        return setup_->Arrange(tabW, tabH, margin, projectBottom);
    };
    setup.afterLayout = [this] { setup_->ShowAfterLayout(); };
    setup.hidePictures = [this] { setup_->HidePictures(); };
    layout_ = std::make_unique<PageLayout>(*this, std::move(parts));
}

void FrmMain::ConnectPages() {
    connect(location_, &LocationPage::roomChanged, this, [this] {
        InvalidateMapGrid();
        ArrangeTab();
    });
    connect(location_, &LocationPage::areaCountChanged, this,
            [this](int inUse) { setup_->ClampSelectedArea(inUse); });
}

void FrmMain::ConnectEvents() {
    for (QAction* a : menu_.Commands()) {
        connect(a, &QAction::triggered, this, [this, a] { RunMenuCommand(a); });
    }
    SetMenuCommand(menu_.mnuNewS, [this] { mnuNewS_Click(); });
    SetMenuCommand(menu_.mnuNewC, [this] { mnuNewC_Click(); });
    SetMenuCommand(menu_.mnuOpen, [this] { mnuOpen_Click(); });
    SetMenuCommand(menu_.mnuSave, [this] { mnuSave_Click(); });
    SetMenuCommand(menu_.mnuSaveAs, [this] { mnuSaveAs_Click(); });
    SetMenuCommand(menu_.mnuPrint, [this] { mnuPrint_Click(); });
    SetMenuCommand(menu_.mnuMRU[0], [this] { mnuMRU_Click(0); });
    SetMenuCommand(menu_.mnuExit, [this] { mnuExit_Click(); });
    SetMenuCommand(menu_.mnuLoadData, [this] { mnuLoadData_Click(); });
    SetMenuCommand(menu_.mnuPythCalc, [this] { mnuPythCalc_Click(); });
    SetMenuCommand(menu_.mnuToolsChangeLanguage, [this] { mnuToolsChangeLanguage_Click(); });
    SetMenuCommand(menu_.mnuFont, [this] { mnuFont_Click(); });
    SetMenuCommand(menu_.mnuGenOptions, [this] { mnuGenOptions_Click(); });
    SetMenuCommand(menu_.mnuCallHelp, [this] { mnuCallHelp_Click(); });
    SetMenuCommand(menu_.mnuAbout, [this] { mnuAbout_Click(); });

    connect(Main_SSTab_, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = currentTab_;
        currentTab_ = index;
        Main_SSTab_Click(previous);
    });
    Main_SSTab_->tabBar()->installEventFilter(this);
    Project_fra_->CommentBox()->installEventFilter(this);
    qApp->installEventFilter(this);  // key preview: Ctrl+N before the focused control

    connect(&LanguageService::instance(), &LanguageService::languageChanged, this,
            &FrmMain::ml_RuntimeSupport_LanguageChanged);
    ConnectSetupPage();
    ConnectPages();
}

void FrmMain::SetMenuCommand(QAction* action, std::function<void()> command) {
    commands_[action] = std::move(command);
}

bool FrmMain::LayoutPending() const {
    return layout_->Pending();
}

void FrmMain::RunMenuCommand(QAction* action) {
    if (!MenuCommandAllowed(action)) return;  // held back while a map job runs
    CommitFocusedInput();
    auto it = commands_.find(action);
    if (it != commands_.end() && it->second) it->second();
    // A command may have changed the array or its units (Open, New, Options).
    RefreshRiggingIfShown();
}

void FrmMain::CommitFocusedInput() {
    // Only what the user typed since the box was last committed: a box whose text is already
    // in the models is no edit, and committing it again would mark a just-saved project as
    // changed (File > New right after Save would ask to save again).
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this) return;
    if (auto* edit = qobject_cast<CommitLineEdit*>(focus)) {
        if (edit->HasUncommittedEdit()) edit->Commit(CommitKind::kFocusLoss);
    } else if (auto* text = qobject_cast<CommitTextEdit*>(focus)) {
        if (text->HasUncommittedEdit()) text->Commit();
    }
}

// ---- load ---------------------------------------------------------------------------------

void FrmMain::Form_Load() {
    // The language service exists for the whole process; the window listens from its
    // construction on (ConnectEvents).
    SetCaptions();
    {
        ControlsChange change(*this);
        SetCurrentPage(static_cast<int>(Page::kLocation));
        currentTab_ = 0;
        PlaceOnWorkArea();
        setup_->InitSPLControls();
        ApplyFormStyle();
        layout_->DesignLayout();
        if (settings().bShowNewQuery && env_.chooseSystem) env_.chooseSystem(this);
        SetDefaultProject();
        setup_->CheckArraySetup(-2);
        document_.SetExitAsked(false);
        document_.SetChanged(false);
    }
    document_.SetMRULast(-1);
    LoadMRUList();
    SetUnitLabels();
}

void FrmMain::PlaceOnWorkArea() {
    const int minW = TwipsToPixels(kMinWidthTwips, this);
    const int minH = TwipsToPixels(kMinHeightTwips, this);
    setMinimumSize(minW, minH);
    const WorkArea area = GetWorkArea(this);
    workArea_ = QRect(area.lLeft / kTwipsPerPixel, area.lTop / kTwipsPerPixel,
                      area.lWidth / kTwipsPerPixel, area.lHeight / kTwipsPerPixel);
    if (workArea_.isEmpty()) return;
    setWindowState(Qt::WindowNoState);
    // The frame is not known before the window is shown: take the whole area now and fit the
    // frame into it when the window first appears.
    setGeometry(workArea_);
}

void FrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placedOnWorkArea_ || workArea_.isEmpty()) return;
    placedOnWorkArea_ = true;
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    if (extraW > 0 || extraH > 0) {
        resize(std::max(minimumWidth(), workArea_.width() - extraW),
               std::max(minimumHeight(), workArea_.height() - extraH));
        move(workArea_.topLeft());
    }
}

// ---- style --------------------------------------------------------------------------------

void FrmMain::ApplyFormStyle() {
    // Frames without border, a light-blue ground under labels, frames, buttons and check
    // boxes, flat text boxes, dark-blue dividing lines.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFormColour);
    pal.setColor(QPalette::Button, kFormColour);
    // Disabled captions stay readable on the light-blue ground.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, kDisabledText);
    for (QWidget* page : Pages()) {
        page->setAutoFillBackground(true);
        page->setPalette(pal);
    }
    Project_fra_->setAutoFillBackground(true);
    Project_fra_->setPalette(pal);
    for (auto* b : findChildren<QPushButton*>()) b->setPalette(pal);
    for (auto* e : findChildren<QLineEdit*>()) e->setFrame(true);
    for (QWidget* line : Dividers()) {
        auto* frame = qobject_cast<QFrame*>(line);
        if (!frame) continue;
        QPalette lp = frame->palette();
        lp.setColor(QPalette::WindowText, kDividerColour);
        frame->setPalette(lp);
    }
}

void FrmMain::ArrangeTab() {
    layout_->ArrangeTab();
}

void FrmMain::SelectArrayType(int16_t arrayType) {
    orpa::SelectArrayType(app().store, arrayType, app().current);
    setup_->PlaceBassCount(arrayType);
}

// ---- resize -------------------------------------------------------------------------------

void FrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void FrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (windowState() & Qt::WindowMinimized) {
        bWasMinimized_ = true;
    } else if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) {
        // A restore keeps the window's size and so brings no resize event: run the resize
        // step here, which keeps the map grid and clears the flag, so that the next real
        // resize invalidates the grid again.
        Form_Resize();
    }
}

void FrmMain::Form_Resize() {
    if (ControlsChanging()) {
        // The page layout follows as soon as code has finished with the controls.
        layout_->MarkPending();
        return;
    }
    if (windowState() & Qt::WindowMinimized) {
        bWasMinimized_ = true;
        return;
    }
    // A restore from the minimized state keeps the map grid; every other resize invalidates it.
    if (!bWasMinimized_) InvalidateMapGrid();
    bWasMinimized_ = false;
    // The minimum size of the normal state is the window's minimum size (PlaceOnWorkArea);
    // the tab control fills the client area through the window's layout.
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A click on the tab strip changes the page without taking the focus.
            if (watched == Main_SSTab_->tabBar()) CommitFocusedInput();
            break;
        case QEvent::FocusIn:
            if (watched == Main_SSTab_->tabBar() || watched == Project_fra_->CommentBox())
                SetTabOrder();
            break;
        case QEvent::KeyPress: {
            // Key preview: the window sees the key first, on its way to the focused control
            // (the first receiver), and always passes it on.
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || w->window() != this) break;
            QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
            if (w != first) break;
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) Form_KeyDown(key->key(), key->modifiers());
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Ctrl+N: new standard project, Ctrl+Shift+N: new compact project; Alt is not looked at.
bool FrmMain::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key != Qt::Key_N || !(modifiers & Qt::ControlModifier)) return false;
    RunMenuCommand((modifiers & Qt::ShiftModifier) ? menu_.mnuNewC : menu_.mnuNewS);
    return true;
}

void FrmMain::closeEvent(QCloseEvent* event) {
    if (setup_->CloseAfterMapJob()) {
        // The job is aborted first; the window closes when it has ended.
        event->ignore();
        return;
    }
    CommitFocusedInput();
    if (!Form_Unload()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void FrmMain::Main_SSTab_Click(int previousTab) {
    CommitFocusedInput();
    ControlsChange change(*this);
    ArrangeTab();
    Project_fra_->UpdateProjectInfo();
    if (previousTab == static_cast<int>(Page::kLocation)) {
        location_->NormalizeRoomInputs();
        location_->UpdateRoom();
    }
    switch (static_cast<Page>(CurrentPage())) {
        case Page::kLocation:
            location_->DrawRoomOnLocation();
            break;
        case Page::kSetup:
            setup_->ShowSetupWarning();
            break;
        case Page::kSubArray:
            subArray_->CalcSubArray();
            break;
        default:
            break;
    }
}

// ---- file commands: the project document ---------------------------------------------------

void FrmMain::mnuNewS_Click() {
    document_.NewStandard();
}
void FrmMain::mnuNewC_Click() {
    document_.NewCompact();
}
void FrmMain::mnuOpen_Click() {
    document_.Open();
}
void FrmMain::mnuSave_Click() {
    document_.Save();
}
void FrmMain::mnuSaveAs_Click() {
    document_.SaveAs();
}
void FrmMain::mnuMRU_Click(int index) {
    document_.OpenRecent(index);
}
void FrmMain::mnuExit_Click() {
    document_.Exit();
}

// ---- what the file commands need of the window ----------------------------------------------

bool FrmMain::ArraySetupValid() const {
    return !setup_->AnyInvalidEntry();
}

void FrmMain::CommitPagesToModels() {
    setup_->UpdateLineArray();
    location_->UpdateRoom();
    Project_fra_->UpdateProjectInfo();
}

QString FrmMain::ProjectNameText() const {
    return Project_fra_->ProjectName();
}

SubArrayInputs FrmMain::SubArrayForSave() const {
    return subArray_->SubArrayFromPage();
}

void FrmMain::AcceptLoadedProject(const SubArrayInputs& subArray) {
    subArray_->ShowSubArray(subArray);  // the boxes, then the delays (CalcSubArray)
    for (WindowPage* page : WindowPages()) page->SetLocked(false);
    SelectArrayType(Array().GIGetArrayType());
    InvalidateMapGrid();
}

void FrmMain::RefreshAfterOpen() {
    setup_->SetupArrayControls();
    RefreshFromClass();
}

QAction* FrmMain::RecentFileEntry(int index, bool make) {
    QAction*& entry = menu_.mnuMRU[static_cast<size_t>(index)];
    if (entry || !make) return entry;
    // Entries after the first are made when the list first needs them.
    entry = new QAction(menu_.mnuFile);
    entry->setObjectName(QStringLiteral("mnuMRU(%1)").arg(index));
    menu_.mnuFile->insertAction(menu_.mnuSep2, entry);
    QAction* action = entry;
    connect(action, &QAction::triggered, this, [this, action] { RunMenuCommand(action); });
    SetMenuCommand(action, [this, index] { mnuMRU_Click(index); });
    return entry;
}

void FrmMain::RefreshRiggingIfShown() {
    if (CurrentPage() != static_cast<int>(Page::kRigging)) return;
    rigging_->ShowRigPrintout();
    rigging_->DrawRigging();
}

// ---- tab order and font -------------------------------------------------------------------

namespace {

// A widget the Tab key can stop on: it takes the focus by Tab itself, not through another.
bool IsTabStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

bool IsIn(const std::array<QWidget*, 4>& run, const QWidget* w) {
    return std::find(run.begin(), run.end(), w) != run.end();
}

// Moves the run of widgets, in its order, directly before the anchor in the window's focus
// chain. Only the run moves: the anchor and every other widget keep their places, so Tab
// still goes from box to box of a page as before.
void PlaceRunBefore(const std::array<QWidget*, 4>& run, QWidget* anchor) {
    // setTabOrder(a, b) takes b out of its place and puts it after a. It does nothing when a
    // takes no focus, and a that passes its focus to a child counts its children in; so the
    // run goes after the nearest plain stop before the anchor.
    QWidget* before = anchor->previousInFocusChain();
    while (before != anchor &&
           (before->focusPolicy() == Qt::NoFocus || before->focusProxy() || IsIn(run, before)))
        before = before->previousInFocusChain();
    if (before == anchor) return;
    QWidget::setTabOrder(before, run[0]);
    for (size_t i = 1; i < run.size(); ++i) QWidget::setTabOrder(run[i - 1], run[i]);
}

// The window's first stop that is not one of the run (nor inside one of it).
QWidget* FirstStopOutside(QWidget* window, const std::array<QWidget*, 4>& run) {
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (!IsTabStop(w) || IsIn(run, w)) continue;
        if (std::none_of(run.begin(), run.end(), [w](QWidget* r) { return r->isAncestorOf(w); }))
            return w;
    }
    return nullptr;
}

}  // namespace

void FrmMain::SetTabOrder() {
    const std::array<QWidget*, 3> info = Project_fra_->Fields();
    const std::array<QWidget*, 4> run{Main_SSTab_->tabBar(), info[0], info[1], info[2]};
    QWidget* anchor = nullptr;
    switch (static_cast<Page>(CurrentPage())) {
        case Page::kLocation:
            // The tab strip and the project fields come first, then everything else.
            anchor = FirstStopOutside(this, run);
            break;
        case Page::kSetup:
            // The four directly before the mounting box.
            anchor = setup_->TabAnchor();
            break;
        default:
            break;
    }
    if (anchor) PlaceRunBefore(run, anchor);
}

void FrmMain::mnuFont_Click() {
    const std::optional<FontChoice> choice = dialogs().ChooseFontAndColour(
        this, Project_fra_->BoxFont(), Project_fra_->palette().color(QPalette::Text));
    if (!choice) return;  // cancelled: nothing changes, no message
    ApplyDisplayFont(choice->font, choice->colour);
}

void FrmMain::ApplyDisplayFont(const QFont& font, const QColor& colour) {
    // Every window of the program, also those not shown yet, takes the chosen font and text
    // colour; neither is stored, the next start uses the standard ones. Disabled texts keep
    // their colour, so that they still read as disabled.
    if (colour.isValid()) {
        QPalette pal = QApplication::palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                pal.setColor(group, role, colour);
        }
        QApplication::setPalette(pal);
    }
    QApplication::setFont(font);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->setFont(font);
        w->update();
    }
    layout_->DesignLayout();
    layout_->LayoutPages();
}

void FrmMain::ml_RuntimeSupport_LanguageChanged(int) {
    SetCaptions();
    // Captions change the room the frames need.
    layout_->DesignLayout();
    layout_->LayoutPages();
}

}  // namespace orpa
