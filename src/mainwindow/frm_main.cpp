#include "mainwindow/frm_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include "drawing/room_drawing.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/controls.h"
#include "mainwindow/in_code_guard.h"
#include "mainwindow/location_page.h"
#include "mainwindow/logos.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging_page.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "mainwindow/sub_array_page.h"
#include "mainwindow/user_dialogs.h"
#include "model/numeric.h"
#include "shell/language_service.h"
#include "shell/ui_util.h"

namespace orpa {

namespace {

// Smallest window in the normal state: 15000 by 8900 twips.
constexpr int kMinWidthTwips = 15000;
constexpr int kMinHeightTwips = 8900;
// Gap under the rigging printout box: 30 twips.
constexpr int kRigTextGapTwips = 30;

const QColor kFormColour(0xAF, 0xC3, 0xE1);     // background of labels, frames, buttons
const QColor kDividerColour(0x00, 0x66, 0x99);  // the dividing lines
const QColor kDisabledText(0x5F, 0x6B, 0x7A);

}  // namespace

FrmMain::FrmMain(MainWindowEnv env, QWidget* parent)
    : QMainWindow(parent), menu(menuBar()), env_(std::move(env)) {
    setObjectName(QStringLiteral("frmMain"));
    layoutMargin_ =
        env_.layoutMarginTwips > 0 ? std::max(1, TwipsToPixels(env_.layoutMarginTwips, this)) : 3;
    BuildControls();
    ConnectEvents();
    Form_Load();
}

FrmMain::~FrmMain() {
    // A box with the focus commits while the window is still whole; then no event of the
    // children, which go before the window itself, may reach the window's handlers.
    hide();
    for (auto* e : findChildren<CommitLineEdit*>()) e->disconnect(this);
    for (auto* e : findChildren<CommitTextEdit*>()) e->disconnect(this);
    qApp->removeEventFilter(this);
    Main_SSTab->tabBar()->removeEventFilter(this);
    Project_fra->Comments_txt->removeEventFilter(this);
    PageArea()->removeEventFilter(this);
    disconnect(&LanguageService::instance(), nullptr, this, nullptr);
}

int FrmMain::ArrayType() const {
    return env_.arrayType ? env_.arrayType() : 0;
}

int FrmMain::CurrentPage() const {
    return Main_SSTab->currentIndex();
}

void FrmMain::SetCurrentPage(int page) {
    Main_SSTab->setCurrentIndex(page);
}

QStackedWidget* FrmMain::PageArea() const {
    return qobject_cast<QStackedWidget*>(location->parentWidget());
}

// ---- construction -------------------------------------------------------------------------

void FrmMain::BuildControls() {
    Main_SSTab = new QTabWidget(this);
    Main_SSTab->setObjectName(QStringLiteral("Main_SSTab"));
    Main_SSTab->setDocumentMode(true);
    setCentralWidget(Main_SSTab);
    location = new LocationPage(nullptr);
    setup = new SetupPage(nullptr);
    rigging = new RiggingPage(nullptr);
    subArray = new SubArrayPage(nullptr);
    Main_SSTab->addTab(location, QString());
    Main_SSTab->addTab(setup, QString());
    Main_SSTab->addTab(rigging, QString());
    Main_SSTab->addTab(subArray, QString());
    fraBackgr = {location, setup, rigging, subArray};

    // The project fields and the logos belong to the window, not to one page: they lie over
    // the page area and are placed in page coordinates.
    QStackedWidget* area = PageArea();
    Project_fra = new ProjectInfoFrame(area);
    fraVelmorLogo = MakeMakerLogo(area);
    pbxSorvaneLogo[0] = MakeFamilyLogo(area, 0);
    pbxSorvaneLogo[1] = MakeFamilyLogo(area, 1);
    pbxSorvaneLogo[0]->hide();
    pbxSorvaneLogo[1]->hide();

    // Control arrays that span the pages.
    for (int i = 0; i < 15; ++i) lblUnits[i] = location->lblUnitsAreas[i];
    for (int i = 0; i < 6; ++i) lblUnits[15 + i] = location->lblUnitsRoom[i];
    for (int i = 0; i < 2; ++i) lblUnits[21 + i] = setup->fraSpk->lblUnitsCradle[i];
    for (int i = 0; i < 2; ++i) lblUnits[23 + i] = setup->BassBox_fra->lblUnitsBass[i];
    for (int i = 0; i < 20; ++i) lblUnits[25 + i] = subArray->lblUnitsSub[i];
    for (int i = 0; i < 3; ++i) lblAngleMeas[i] = location->lblAngleMeas[i];
    lblAngleMeas[3] = setup->fraSpk->lblAngleMeas3;
    lblAngleMeas[4] = setup->fraSpk->lblAngleMeas4;
    lblAngleMeas[5] = setup->fraSpk->lblAngleMeas5;
    lblAngleMeas[6] = subArray->lblAngleMeas6;
    for (int i = 0; i < 3; ++i) LineDivider[i] = location->LineDividerAreas[i];
    LineDivider[3] = location->LineDividerRoom[0];
    LineDivider[4] = location->LineDividerRoom[1];
    LineDivider[5] = setup->fraSpk->LineDivider[0];
    LineDivider[6] = setup->fraSpk->LineDivider[1];
    LineDivider[7] = setup->fraSPLControls->LineDivider[0];
    LineDivider[8] = setup->fraSPLControls->LineDivider[1];
    LineDivider[9] = setup->BassBox_fra->LineDivider9;
}

void FrmMain::ConnectEvents() {
    for (QAction* a : menu.Commands()) {
        connect(a, &QAction::triggered, this, [this, a] { RunMenuCommand(a); });
    }
    SetMenuCommand(menu.mnuNewS, [this] { mnuNewS_Click(); });
    SetMenuCommand(menu.mnuNewC, [this] { mnuNewC_Click(); });
    SetMenuCommand(menu.mnuOpen, [this] { mnuOpen_Click(); });
    SetMenuCommand(menu.mnuSave, [this] { mnuSave_Click(); });
    SetMenuCommand(menu.mnuSaveAs, [this] { mnuSaveAs_Click(); });
    SetMenuCommand(menu.mnuPrint, [this] { mnuPrint_Click(); });
    SetMenuCommand(menu.mnuMRU[0], [this] { mnuMRU_Click(0); });
    SetMenuCommand(menu.mnuExit, [this] { mnuExit_Click(); });
    SetMenuCommand(menu.mnuLoadData, [this] { mnuLoadData_Click(); });
    SetMenuCommand(menu.mnuPythCalc, [this] { mnuPythCalc_Click(); });
    SetMenuCommand(menu.mnuToolsChangeLanguage, [this] { mnuToolsChangeLanguage_Click(); });
    SetMenuCommand(menu.mnuFont, [this] { mnuFont_Click(); });
    SetMenuCommand(menu.mnuGenOptions, [this] { mnuGenOptions_Click(); });
    SetMenuCommand(menu.mnuCallHelp, [this] { mnuCallHelp_Click(); });
    SetMenuCommand(menu.mnuAbout, [this] { mnuAbout_Click(); });

    connect(Main_SSTab, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = currentTab_;
        currentTab_ = index;
        Main_SSTab_Click(previous);
    });
    Main_SSTab->tabBar()->installEventFilter(this);
    Project_fra->Comments_txt->installEventFilter(this);
    PageArea()->installEventFilter(this);
    qApp->installEventFilter(this);  // key preview: Ctrl+N before the focused control

    connect(&LanguageService::instance(), &LanguageService::languageChanged, this,
            &FrmMain::ml_RuntimeSupport_LanguageChanged);
}

void FrmMain::SetMenuCommand(QAction* action, std::function<void()> command) {
    commands_[action] = std::move(command);
}

void FrmMain::RunMenuCommand(QAction* action) {
    CommitFocusedInput();
    auto it = commands_.find(action);
    if (it != commands_.end() && it->second) it->second();
}

void FrmMain::CommitFocusedInput() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this) return;
    if (auto* edit = qobject_cast<CommitLineEdit*>(focus)) {
        edit->Commit();
    } else if (auto* text = qobject_cast<CommitTextEdit*>(focus)) {
        text->Commit();
    }
}

// ---- load ---------------------------------------------------------------------------------

void FrmMain::Form_Load() {
    // The language service exists for the whole process; the window listens from its
    // construction on (ConnectEvents).
    SetCaptions();
    {
        InCodeGuard inCode(bIsInCode);
        SetCurrentPage(static_cast<int>(Page::kLocation));
        currentTab_ = 0;
        PlaceOnWorkArea();
        InitSPLControls();
        ApplyFormStyle();
        DesignLayout();
        if (env_.settings->bShowNewQuery && env_.chooseSystem) env_.chooseSystem(this);
        SetDefaultProject();
        CheckArraySetup(-2);
        bExitAsked = false;
        bChanged = false;
    }
    setup->fraSPLControls->chkAiming->setEnabled(false);
    iMRULast = -1;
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
    for (QWidget* page : fraBackgr) {
        page->setAutoFillBackground(true);
        page->setPalette(pal);
    }
    Project_fra->setAutoFillBackground(true);
    Project_fra->setPalette(pal);
    for (auto* b : findChildren<QPushButton*>()) b->setPalette(pal);
    for (auto* e : findChildren<QLineEdit*>()) e->setFrame(true);
    for (QWidget* line : LineDivider) {
        auto* frame = qobject_cast<QFrame*>(line);
        if (!frame) continue;
        QPalette lp = frame->palette();
        lp.setColor(QPalette::WindowText, kDividerColour);
        frame->setPalette(lp);
    }
}

// Design sizes and positions of the frames that no layout step moves. The project fields
// sit at the top left of every page, with a column of the same width below them; the
// frames of the top strip to their right are as high as the project fields.
void FrmMain::DesignLayout() {
    const int M = layoutMargin_;
    // New captions or a new font: a frame's layout keeps the size of its contents from
    // before until it next runs, so every frame passes its new size on before it is measured.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->layout()) w->updateGeometry();
    }
    SpeakerPanel* spk = setup->fraSpk;
    spk->DesignControls();
    setup->fraSPLControls->DesignButtons(M);
    location->DesignFrames();

    const QSize projectHint = Project_fra->sizeHint();
    const QSize roomHint = location->room_fra->sizeHint();
    const QSize bassHint = setup->BassBox_fra->sizeHint();
    const QSize splHint = setup->fraSPLControls->sizeHint();
    const QSize audienceHint = location->Audience_fra->sizeHint();

    // The project fields take the column's width (their boxes stretch to it).
    leftColumnWidth_ =
        std::max({spk->DesignWidth(), audienceHint.width(), Project_fra->minimumSizeHint().width(),
                  TwipsToPixels(3600, this)});
    topStripHeight_ = std::max({projectHint.height(), roomHint.height(), bassHint.height(),
                                splHint.height(), fraVelmorLogo->sizeHint().height()});
    const int left = M;
    const int top = M;
    const int below = top + topStripHeight_ + M;
    const int right = left + leftColumnWidth_ + M;

    Project_fra->setGeometry(left, top, leftColumnWidth_, topStripHeight_);
    fraVelmorLogo->resize(fraVelmorLogo->sizeHint().width(), topStripHeight_);
    fraVelmorLogo->move(fraVelmorLogo->x(), top);

    // Page 0.
    location->room_fra->setGeometry(right, top, roomHint.width(), topStripHeight_);
    location->Audience_fra->setGeometry(left, below, leftColumnWidth_, audienceHint.height());

    // Page 1.
    spk->setGeometry(left, below, leftColumnWidth_, spk->height());
    setup->BassBox_fra->setGeometry(right, top, bassHint.width(), topStripHeight_);
    setup->fraSPLControls->setGeometry(setup->BassBox_fra->geometry().right() + 1 + M, top,
                                       splHint.width(), topStripHeight_);
    const int warningHeight = 2 * setup->Warning_lbl->fontMetrics().lineSpacing() + 6;
    setup->Warning_fra->setGeometry(right, below, setup->Warning_fra->width(), warningHeight);
    areaGraphHeight_ = std::max(TwipsToPixels(2100, this), 7 * fontMetrics().height());
    setup->AreaSpl_pbx->resize(setup->AreaSpl_pbx->width(), areaGraphHeight_);
    const int optimizeWidth =
        std::max(setup->Optimize_cmd->sizeHint().width(), setup->chkDrawLine->sizeHint().width());
    setup->Optimize_cmd->resize(optimizeWidth, setup->Optimize_cmd->sizeHint().height());
    setup->chkDrawLine->resize(optimizeWidth, setup->chkDrawLine->sizeHint().height());

    // Page 2: the printout below the project fields, the drawing to its right from the top.
    rigging->Rigging_fra->setGeometry(left, below, leftColumnWidth_,
                                      rigging->Rigging_fra->height());
    rigging->rigText_txt->setGeometry(0, 0, leftColumnWidth_, rigging->rigText_txt->height());
    rigging->RigPbx_fra->move(right, top);

    // Page 3: the table below the project fields, the picture frame below the table.
    const QSize subHint = subArray->subArray_fra->sizeHint();
    subArray->subArray_fra->setGeometry(left, below, subHint.width(), subHint.height());
    subArray->fraSubArray->move(left, subArray->fraSubArray->y());

    PlaceBassCountControls(ArrayType());
}

void FrmMain::PlaceBassCountControls(int arrayType) {
    setup->fraSpk->PlaceBassCount(arrayType);
}

void FrmMain::SelectArrayType(int16_t arrayType) {
    if (env_.selectSystemData) env_.selectSystemData(arrayType);
    PlaceBassCountControls(arrayType);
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
        bWasMinimized = true;
    } else if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) {
        // A restore keeps the window's size and so brings no resize event: run the resize
        // step here, which keeps the map grid and clears the flag, so that the next real
        // resize invalidates the grid again.
        Form_Resize();
    }
}

void FrmMain::Form_Resize() {
    if (bIsInCode) {
        // The page layout follows as soon as code has finished with the controls.
        layoutPending_ = true;
        return;
    }
    if (windowState() & Qt::WindowMinimized) {
        bWasMinimized = true;
        return;
    }
    // A restore from the minimized state keeps the map grid; every other resize invalidates it.
    if (!bWasMinimized) InvalidateMapGrid();
    bWasMinimized = false;
    // The minimum size of the normal state is the window's minimum size (PlaceOnWorkArea);
    // the tab control fills the client area through the window's layout.
}

// Layout of the page area once it has its new size (the tab control fills the window).
void FrmMain::LayoutPages() {
    if (bIsInCode) {
        // Code is changing controls: lay the pages out as soon as it has finished.
        if (!layoutPending_) {
            layoutPending_ = true;
            ScheduleLayout();
        }
        return;
    }
    layoutPending_ = false;
    const int M = layoutMargin_;
    const int tabH = PageArea()->height();
    const int tabW = PageArea()->width();
    SpeakerPanel* spk = setup->fraSpk;
    spk->resize(spk->width(), std::max(0, tabH - (M + spk->y())));
    ArrangeSpkPanel();
    ShowPinAngleControls();
    ArrangeTab();
    if (CurrentPage() == static_cast<int>(Page::kSetup)) ShowSetupWarning();
    if (CurrentPage() == static_cast<int>(Page::kSubArray)) CalcSubArray();
    fraVelmorLogo->move(tabW - fraVelmorLogo->width() - M, fraVelmorLogo->y());
}

void FrmMain::ScheduleLayout() {
    QTimer::singleShot(bIsInCode ? 50 : 0, this, [this] {
        if (!layoutPending_) return;
        if (bIsInCode) {
            ScheduleLayout();
        } else {
            LayoutPages();
        }
    });
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == PageArea()) LayoutPages();
            break;
        case QEvent::MouseButtonPress:
            // A click on the tab strip changes the page without taking the focus.
            if (watched == Main_SSTab->tabBar()) CommitFocusedInput();
            break;
        case QEvent::FocusIn:
            if (watched == Main_SSTab->tabBar() || watched == Project_fra->Comments_txt)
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
    RunMenuCommand((modifiers & Qt::ShiftModifier) ? menu.mnuNewC : menu.mnuNewS);
    return true;
}

// The array panel: the controls of the mounting shown, the parts stacked, the rows that fit
// counted and the list window sized to them.
void FrmMain::ArrangeSpkPanel() {
    InCodeGuard inCode(bIsInCode);
    SpeakerPanel* spk = setup->fraSpk;
    const bool stacked = spk->Stacked_chk->isChecked();
    if (!stacked) {
        spk->PinAngle_opt[0]->setEnabled(true);
        for (QWidget* w :
             {static_cast<QWidget*>(spk->box1_lbl), static_cast<QWidget*>(spk->pinangle_fra),
              static_cast<QWidget*>(spk->PinOrAngle_fra), static_cast<QWidget*>(spk->Angle_fra),
              static_cast<QWidget*>(spk->Pin_fra), static_cast<QWidget*>(spk->cmdAuto)})
            w->show();
    } else {
        spk->PinAngle_opt[1]->setChecked(true);
        spk->PinAngle_opt[0]->setEnabled(false);
        for (QWidget* w :
             {static_cast<QWidget*>(spk->box1_lbl), static_cast<QWidget*>(spk->pinangle_fra),
              static_cast<QWidget*>(spk->PinOrAngle_fra), static_cast<QWidget*>(spk->cmdAuto)})
            w->show();
        spk->Angle_fra->hide();
        spk->Pin_fra->hide();
    }
    spk->ArrangeGeometry(layoutMargin_);
    iVisibleRows = static_cast<int16_t>(spk->VisibleRows());
    UpdateSpkScroll();
}

// ---- pages --------------------------------------------------------------------------------

void FrmMain::ArrangeTab() {
    const int s = ArrayType();
    pbxSorvaneLogo[0]->hide();
    pbxSorvaneLogo[1]->hide();
    const int page = CurrentPage();
    if (page < 0 || page > 3) return;
    const int tabW = PageArea()->width();
    const int tabH = PageArea()->height();
    switch (static_cast<Page>(page)) {
        case Page::kLocation:
            ArrangeLocationPage(tabW, tabH);
            break;
        case Page::kSetup:
            ArrangeSetupPage(tabW, tabH);
            break;
        case Page::kRigging:
            ArrangeRiggingPage(tabW, tabH);
            break;
        case Page::kSubArray:
            ArrangeSubArrayPage(tabW, tabH);
            break;
    }
    if (page == 0 || page == 1) pbxSorvaneLogo[s == 1 ? 1 : 0]->raise();
    Project_fra->raise();
    fraVelmorLogo->raise();
}

void FrmMain::ArrangeLocationPage(int tabW, int tabH) {
    const int M = layoutMargin_;
    QWidget* pbx = location->Room_pbx;
    QWidget* room = location->room_fra;
    QWidget* aud = location->Audience_fra;
    const int top = room->y() + room->height() + M;
    const int left = aud->x() + aud->width() + M;
    pbx->setGeometry(left, top, tabW - left - 2 * M, tabH - top - 2 * M);
    const int s = ArrayType() == 1 ? 1 : 0;
    pbxSorvaneLogo[s]->show();
    for (LogoWidget* logo : pbxSorvaneLogo)
        logo->move(tabW - 2 * M - pbxSorvaneLogo[0]->width(), pbx->y());
    pbx->show();
    setup->Main_pbx->hide();
    setup->AreaSpl_pbx->hide();
    rigging->Rigging_pbx->hide();
    DrawRoomOnLocation();
    fraVelmorLogo->show();
}

void FrmMain::ArrangeSetupPage(int tabW, int tabH) {
    const int M = layoutMargin_;
    QWidget* main = setup->Main_pbx;
    QWidget* area = setup->AreaSpl_pbx;
    QWidget* warning = setup->Warning_fra;
    QWidget* opt = setup->Optimize_cmd;
    QWidget* draw = setup->chkDrawLine;
    int top;
    if (warning->isVisibleTo(setup)) {
        top = warning->y() + warning->height() + M;
    } else {
        top = Project_fra->y() + Project_fra->height() + M;
    }
    const int left = setup->fraSpk->x() + setup->fraSpk->width() + M;
    const int width = tabW - left - 2 * M;
    const int height = tabH - top - area->height() - 3 * M;
    main->setGeometry(left, top, width, height);
    warning->resize(std::max(0, tabW - warning->x() - 2 * M), warning->height());
    const int s = ArrayType() == 1 ? 1 : 0;
    pbxSorvaneLogo[s]->show();
    for (LogoWidget* logo : pbxSorvaneLogo)
        logo->move(tabW - 2 * M - pbxSorvaneLogo[0]->width(), top);
    const int areaTop = top + height + M;
    area->setGeometry(left, areaTop, width - 3 * M - opt->width(), area->height());
    const int optTop =
        areaTop + ToInt32(static_cast<double>(area->height())) / 2 - opt->height() - 2 * M;
    opt->move(area->x() + area->width() + 2 * M, optTop);
    draw->move(opt->x(), optTop + opt->height() + 2 * M);
    location->Room_pbx->hide();
    rigging->Rigging_pbx->hide();
    main->show();
    area->show();
    fraVelmorLogo->show();
}

void FrmMain::ArrangeRiggingPage(int tabW, int tabH) {
    const int M = layoutMargin_;
    location->Room_pbx->hide();
    setup->Main_pbx->hide();
    setup->AreaSpl_pbx->hide();
    rigging->Rigging_pbx->show();
    QWidget* frame = rigging->RigPbx_fra;
    frame->resize(tabW - frame->x() - M, tabH - frame->y() - M);
    QWidget* text = rigging->Rigging_fra;
    text->resize(text->width(), tabH - text->y() - M);
    QPlainTextEdit* box = rigging->rigText_txt;
    box->resize(box->width(), text->height() - box->y() - TwipsToPixels(kRigTextGapTwips, this));
    ShowRigPrintout();
    DrawRigging();
    fraVelmorLogo->hide();
}

void FrmMain::ArrangeSubArrayPage(int tabW, int tabH) {
    const int M = layoutMargin_;
    location->Room_pbx->hide();
    setup->Main_pbx->hide();
    setup->AreaSpl_pbx->hide();
    rigging->Rigging_pbx->hide();
    QWidget* table = subArray->subArray_fra;
    QWidget* frame = subArray->fraSubArray;
    // M to the right of and below the frame, like the other frames of the pages.
    frame->move(frame->x(), table->y() + table->height() + M);
    frame->resize(tabW - frame->x() - M, tabH - frame->y() - M);
    subArray->picSubArray->setGeometry(0, 0, frame->width(), frame->height());
    fraVelmorLogo->show();
}

// The room on the Location page, cleared first, without legend; the drawing offsets of the
// reference point go to fRealRefX and fRealRefY.
void FrmMain::DrawRoomOnLocation() {
    const Room* room = env_.room ? env_.room() : nullptr;
    if (!room || !env_.drawEnv) return;
    // A picture without area (the window not laid out yet) is drawn when it gets its size;
    // a room that has no size yet (no project written into it) has nothing to draw.
    PictureBox* pbx = location->Room_pbx;
    if (pbx->width() < 1 || pbx->height() < 1) return;
    const std::array<float, 2> dims = room->GFAGetRoomDims();
    if (!(dims[0] > 0) || !(dims[1] > 0)) return;
    DrawEnv draw = env_.drawEnv();
    if (!draw.onError) {
        draw.onError = [this](const std::string& message) {
            dialogs().Message(this, QString::fromStdString(message));
        };
    }
    GDrawRoomBasic(pbx->canvas(), *room, fRealRefX, fRealRefY, draw, true, false);
    pbx->update();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    CommitFocusedInput();
    if (!Form_Unload()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void FrmMain::Main_SSTab_Click(int previousTab) {
    CommitFocusedInput();
    InCodeGuard inCode(bIsInCode);
    ArrangeTab();
    UpdateProjectInfo();
    if (previousTab == static_cast<int>(Page::kLocation)) {
        NormalizeRoomInputs();
        UpdateRoom();
    }
    switch (CurrentPage()) {
        case 0:
            DrawRoomOnLocation();
            break;
        case 1:
            ShowSetupWarning();
            break;
        case 3:
            CalcSubArray();
            break;
        default:
            break;
    }
}

// ---- tab order and font -------------------------------------------------------------------

void FrmMain::SetTabOrder() {
    QWidget* strip = Main_SSTab->tabBar();
    QWidget* fields[4] = {strip, Project_fra->ProjectName_txt, Project_fra->Author_txt,
                          Project_fra->Comments_txt};
    switch (CurrentPage()) {
        case 0:
            // The tab strip and the project fields come first, then the page.
            for (int i = 0; i < 3; ++i) QWidget::setTabOrder(fields[i], fields[i + 1]);
            QWidget::setTabOrder(fields[3], location->RoomWidth_txt);
            break;
        case 1: {
            // The four directly before the mounting box.
            QWidget* anchor = setup->fraSpk->Stacked_chk;
            QWidget* before = anchor->previousInFocusChain();
            auto isField = [&](QWidget* w) {
                return std::find(std::begin(fields), std::end(fields), w) != std::end(fields);
            };
            while (before && isField(before)) before = before->previousInFocusChain();
            if (!before) break;
            QWidget::setTabOrder(before, fields[0]);
            for (int i = 0; i < 3; ++i) QWidget::setTabOrder(fields[i], fields[i + 1]);
            QWidget::setTabOrder(fields[3], anchor);
            break;
        }
        default:
            break;
    }
}

void FrmMain::mnuFont_Click() {
    const std::optional<QFont> font =
        dialogs().ChooseFont(this, Project_fra->ProjectName_txt->font());
    if (!font) return;  // cancelled: nothing changes, no message
    ApplyDisplayFont(*font);
}

void FrmMain::ApplyDisplayFont(const QFont& font) {
    // Every window of the program, also those not shown yet, takes the chosen font; it is
    // not stored, the next start uses the standard font.
    QApplication::setFont(font);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->setFont(font);
        w->update();
    }
    DesignLayout();
    LayoutPages();
}

void FrmMain::ml_RuntimeSupport_LanguageChanged(int) {
    SetCaptions();
    // Captions change the room the frames need.
    DesignLayout();
    LayoutPages();
}

}  // namespace orpa
