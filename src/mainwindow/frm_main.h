#pragma once
// frmMain: the program's main window.
//
// The window composes the pages, wires the menu and the pages' signals and runs its life
// (load, resize, close). The file map of src/mainwindow is in src/mainwindow/README.md.
//
// Reaching the program: Array(), RoomModel(), settings(), System(), Bands(), MakeDrawEnv(),
// app().store / app().settingsStore, dialogs() (the ProjectContext the pages hold); never App().
// Code changing controls runs in a ControlsChange scope (project_context.h); the window counts
// the open scopes and ControlsChanging() tells whether one is open.

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/core/fit_line.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/optimizer_opener_fwd.h"
#include "mainwindow/page.h"
#include "mainwindow/project_context.h"
#include "mainwindow/project_document.h"
#include "model/numeric.h"
#include "model/project_file.h"  // SubArrayInputs

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabWidget;

namespace orpa {

struct AppState;
struct CabinetScroll;
class CabinetList;
class CabinetListRules;
struct ArrayInputs;
struct BandTables;
struct DrawEnv;
struct Settings;
struct SystemData;
class LineArray;
class LocationPage;
class LogoWidget;
class PageLayout;
class ProjectInfoFrame;
class RiggingPage;
class Room;
class SetupPage;
class SplMapState;
struct SummedMap;
class SubArrayPage;
class UserDialogs;
struct OptimizerHandoff;
class FrmMain;

// What the window works with that lives outside it.
struct MainWindowEnv {
    // The program's state: settings (the object the Options window edits), band tables,
    // system store and current system, line array, room, settings store. Not owned; must
    // outlive the window. The program passes App(), tests a state of their own.
    AppState* app = nullptr;
    UserDialogs* dialogs = nullptr;  // messages, file and font dialogs, viewer (not owned)
    // The system choice dialog, shown modally over the window at load when the settings ask
    // for it; it sets settings.bNewCompact. Empty: no dialog.
    std::function<void(QWidget* owner)> chooseSystem;
    // The program's exit routine, run when the window unloads, with the state of the delay
    // check box (0 or 1). Empty: nothing.
    std::function<void(int16_t showDelayCheckbox, QWidget* window)> exitProgram;
    // Layout gap in twips (three screen pixels); 0: three pixels of this screen.
    int layoutMarginTwips = 0;
    // The setup optimizer window. Empty: Optimize hands nothing over.
    OptimizerOpener openOptimizer;
};

class FrmMain : public QMainWindow, public ProjectContext, private DocumentWindow {
    Q_OBJECT
  public:
    // Builds the window and runs its load (Form_Load); the window is not shown.
    explicit FrmMain(MainWindowEnv env, QWidget* parent = nullptr);
    ~FrmMain() override;

    // ---- the program's state -----------------------------------------------------------
    const MainWindowEnv& env() const { return env_; }
    AppState& app() override { return *env_.app; }
    Settings& settings();
    const Settings& settings() const override;
    const BandTables& Bands() const override;
    const SystemData& System() const override;
    // The project's line array and room; both exist after the window's load (a state
    // without them gets empty ones).
    LineArray& Array() override;
    Room& RoomModel() override;
    UserDialogs& dialogs() override { return *env_.dialogs; }
    QWidget* DialogOwner() override { return this; }
    // Settings, string lookup and number format of the drawings.
    DrawEnv MakeDrawEnv() const override;
    // System code of the current line array: 0 standard, 1 compact.
    int ArrayType() const override;
    void MarkChanged() override { document_.MarkChanged(); }
    void BeginControlsChange() override;
    void EndControlsChange() override;

    // ---- the project document ------------------------------------------------------------
    ProjectDocument& Document() { return document_; }
    const ProjectDocument& Document() const { return document_; }

    // ---- window-level state --------------------------------------------------------------
    // Code is changing controls: a ControlsChange scope is open. A layout postponed meanwhile
    // runs when the last scope ends.
    bool ControlsChanging() const { return controlsChangeDepth_ > 0; }
    // A page layout is owed: it runs as soon as code has finished with the controls.
    bool LayoutPending() const;

    // ---- controls ------------------------------------------------------------------------
    QTabWidget* tab() const { return Main_SSTab_; }
    // The scroll area round the tab control (it scrolls when the window is smaller than the
    // pages need).
    QScrollArea* pageScroll() const { return pageScroll_; }
    ProjectInfoFrame* projectInfo() const { return Project_fra_; }
    LocationPage* location() const { return location_; }
    SetupPage* setup() const { return setup_; }
    RiggingPage* rigging() const { return rigging_; }
    SubArrayPage* subArray() const { return subArray_; }
    MainMenu& menu() { return menu_; }
    const MainMenu& menu() const { return menu_; }
    // The four page backgrounds fraBackgr(0 To 3).
    std::array<QWidget*, kPageCount> Pages() const;
    // The same pages, as the window asks things of every page.
    std::array<WindowPage*, kPageCount> WindowPages() const;
    // The page area the pages, the project fields and the logos lie in.
    QStackedWidget* PageArea() const;
    LogoWidget* makerLogo() const { return fraVelmorLogo_; }  // fraVelmorLogo
    LogoWidget* familyLogo(int system) const {                // pbxSorvaneLogo(0 To 1)
        return pbxSorvaneLogo_[system == 1 ? 1 : 0];
    }
    // The 45 unit labels lblUnits(0 To 44) in their order: audience areas (0-14), room
    // (15-20), cradle (21-22), bass box (23-24), sub array (25-44); gathered from the pages.
    std::vector<QLabel*> UnitLabels() const;
    // The seven degree labels lblAngleMeas(0 To 6): areas (0-2), array panel (3-5), sub
    // array (6).
    std::vector<QLabel*> AngleLabels() const;
    // The ten dividing lines LineDivider(0 To 9).
    std::vector<QWidget*> Dividers() const;

    // Layout gap M: three screen pixels.
    int LayoutMargin() const override { return layoutMargin_; }
    int CurrentPage() const;
    void SetCurrentPage(int page);

    // The page layout (tests read how often it ran).
    const PageLayout& Layout() const { return *layout_; }

    // ---- window routines -----------------------------------------------------------------
    void ArrangeTab();
    void SetCaptions();
    void SetUnitLabels();
    void SetTabOrder();
    void ApplyDisplayFont(const QFont& font, const QColor& colour = QColor());
    // Switches the loudspeaker system: the current system data and the moves of this
    // window's bass-count controls.
    void SelectArrayType(int16_t arrayType);
    // Commits the text box that has the focus (its Validate), as menus and shortcuts take no
    // focus from it. Menu commands and page changes call this first.
    void CommitFocusedInput();

    // Menu commands: every entry runs its command through RunMenuCommand, after committing
    // the focused box. The window registers each entry's command here (at construction, and
    // for a recent-file entry when it is made); a test may put a probe in a command's place.
    void SetMenuCommand(QAction* action, std::function<void()> command);
    void RunMenuCommand(QAction* action);

    // ---- routines filled by the work on the controls they serve ------------------------------
    void SetDefaultProject();
    void LoadMRUList();
    // The map grid marked invalid: mapGridInvalidated tells the Setup page, whose map job
    // holds the grid.
    void InvalidateMapGrid();
    // Aborts the map job and waits for it, and stops the pending page layout: nothing
    // queued reaches the models afterwards (the window unloads).
    void StopBackgroundWork();

    // Default project and the refresh of every control from the models (refresh_pages.cpp).
    void RefreshFromClass();
    // Number format of the boxes, read-outs and pictures: the user's number format
    // (UserNumberFormat) of the window's locale.
    NumberFormat DisplayFormat() const override;
    // File commands: forwarded to Document().
    void mnuNewS_Click();
    void mnuNewC_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuMRU_Click(int index);
    void mnuExit_Click();
    void mnuPrint_Click();
    // The print version: the save dialog, then the document written into the chosen file and
    // opened in the user's viewer; sPict is the folder the viewer starts in.
    void SaveRTFFile(const QString& sPict);
    // False (after message 221, or one naming the file when the viewer could not be
    // started) when the document could not be written or opened.
    bool CreatePrintVersion(const QString& sPict, const QString& sFile);
    void mnuLoadData_Click();
    void mnuPythCalc_Click();
    void mnuToolsChangeLanguage_Click();
    void mnuGenOptions_Click();
    void mnuCallHelp_Click();
    void mnuAbout_Click();
    void mnuFont_Click();
    // Unload: the last questions and the exit routine; false keeps the window open.
    bool Form_Unload();

    // ---- rigging page ------------------------------------------------------------------------
    // The rigging page drawn anew when it is the current page.
    void RefreshRiggingIfShown();

  signals:
    // The SPL map grid no longer fits (a real resize, a new room or project, the options).
    void mapGridInvalidated();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void ConnectEvents();
    void Form_Load();
    void Form_Resize();
    void ApplyFormStyle();
    void PlaceOnWorkArea();
    void Main_SSTab_Click(int previousTab);
    void ml_RuntimeSupport_LanguageChanged(int langId);
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The Setup page's signals: busy while its map job runs, layout, refresh, close.
    void ConnectSetupPage();
    void ShowMapJobBusy(bool running);
    // False for the commands that change the project, the grid or the data under a running
    // map job.
    bool MenuCommandAllowed(QAction* action) const;
    // The pages' signals to the window's steps.
    void ConnectPages();
    // The page layout and what it works on.
    void MakeLayout();
    // A scope of code changing controls has ended: a layout owed meanwhile runs.
    void CodeScopeEnded();

    // What the file commands need of the window (DocumentWindow).
    ProjectContext& Project() override { return *this; }
    bool ArraySetupValid() const override;
    void CommitPagesToModels() override;
    QString ProjectNameText() const override;
    SubArrayInputs SubArrayForSave() const override;
    void ShowDefaultProject() override { SetDefaultProject(); }
    void AcceptLoadedProject(const SubArrayInputs& subArray) override;
    void RefreshAfterOpen() override;
    QAction* RecentFileEntry(int index, bool make) override;
    void CloseWindow() override { close(); }

    MainWindowEnv env_;
    ProjectDocument document_;

    // Window-level state.
    int controlsChangeDepth_ = 0;  // open ControlsChange scopes (the map job holds one)
    bool bWasMinimized_ = false;

    // Controls.
    MainMenu menu_;
    QScrollArea* pageScroll_ = nullptr;
    QTabWidget* Main_SSTab_ = nullptr;
    ProjectInfoFrame* Project_fra_ = nullptr;
    LocationPage* location_ = nullptr;
    SetupPage* setup_ = nullptr;
    RiggingPage* rigging_ = nullptr;
    SubArrayPage* subArray_ = nullptr;
    LogoWidget* fraVelmorLogo_ = nullptr;
    std::array<LogoWidget*, 2> pbxSorvaneLogo_{};

    std::unique_ptr<PageLayout> layout_;

    int layoutMargin_ = 3;
    int currentTab_ = 0;
    bool placedOnWorkArea_ = false;
    QRect workArea_;
    std::map<QAction*, std::function<void()>> commands_;
};

}  // namespace orpa
