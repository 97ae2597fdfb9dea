#pragma once
// frmMain: the program's main window. It holds the window-level state every part of the
// window reads and writes, the four pages with all their controls, the menus, the window's
// own events (load, resize, shortcuts, display font) and the page layout.
//
// Where a step of the window's life calls a routine whose behaviour lives with the controls
// it serves (the default project, the array check, the SPL panel, the recent files ...), the
// routine is a member declared here; its body lives in pending_routines.cpp until that work
// fills it, so that every caller already calls it in the right place.

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "drawing/draw_env.h"
#include "mainwindow/main_menu.h"
#include "model/room.h"
#include "settings/settings.h"

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace orpa {

class LocationPage;
class LogoWidget;
class ProjectInfoFrame;
class RiggingPage;
class SetupPage;
class SubArrayPage;
class UserDialogs;

// What the window works with that lives outside it.
struct MainWindowEnv {
    Settings* settings = nullptr;    // the program's options (not owned, must outlive the window)
    UserDialogs* dialogs = nullptr;  // message boxes and file/font dialogs (not owned)
    // System code of the current line array: 0 standard, 1 compact. Empty reads 0.
    std::function<int()> arrayType;
    // The system choice dialog, shown modally over the window at load when the settings ask
    // for it; it sets settings->bNewCompact. Empty: no dialog.
    std::function<void(QWidget* owner)> chooseSystem;
    // The project's room (drawn on the Location page); empty or null: no drawing.
    std::function<const Room*()> room;
    // Settings, string lookup and number format of the drawings.
    std::function<DrawEnv()> drawEnv;
    // The program's exit routine, run when the window unloads, with the state of the delay
    // check box (0 or 1). Empty: nothing.
    std::function<void(int16_t showDelayCheckbox, QWidget* window)> exitProgram;
    // Makes the given system (0 standard, 1 compact) the current system data. Empty: nothing.
    std::function<void(int16_t arrayType)> selectSystemData;
    // Layout gap in twips (three screen pixels); 0: three pixels of this screen.
    int layoutMarginTwips = 0;
};

enum class Page { kLocation = 0, kSetup = 1, kRigging = 2, kSubArray = 3 };

class FrmMain : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window and runs its load (Form_Load); the window is not shown.
    explicit FrmMain(MainWindowEnv env, QWidget* parent = nullptr);
    ~FrmMain() override;

    // ---- window-level state ------------------------------------------------------------
    bool bIsInCode = false;  // code is changing controls: input handlers do nothing
    float FitLineHold1 = 0;  // fit line, left end (graph units of AreaSpl_pbx)
    float FitLineHold2 = 0;  // fit line, right end
    QString sProjectFile;    // current project file, "" for a new project
    bool bChanged = false;   // project changed since last saved, opened or created
    bool bSettingDefaults = false;
    QString sDialogPath;
    bool bWasMinimized = false;
    int16_t iLastBand = 0;
    int16_t iLastAverage = 0;
    bool bExitAsked = false;
    int16_t iVisibleRows = 0;
    // Invalid entries of the array page: 0 straight count, 1 trapezoid count, 2 splay angles,
    // 3 mid/high count, 4 bass count.
    std::array<bool, 5> baInvalid{};
    float fRealRefX = 0;
    float fRealRefY = 0;
    int16_t iSelectedArea = 0;
    int32_t iMRULast = 0;

    // ---- controls ------------------------------------------------------------------------
    QTabWidget* Main_SSTab;
    ProjectInfoFrame* Project_fra;
    LocationPage* location;
    SetupPage* setup;
    RiggingPage* rigging;
    SubArrayPage* subArray;
    std::array<QWidget*, 4> fraBackgr{};
    LogoWidget* fraVelmorLogo;
    std::array<LogoWidget*, 2> pbxSorvaneLogo{};
    std::array<QLabel*, 45> lblUnits{};
    std::array<QLabel*, 7> lblAngleMeas{};
    std::array<QWidget*, 10> LineDivider{};
    MainMenu menu;

    const MainWindowEnv& env() const { return env_; }
    Settings& settings() { return *env_.settings; }
    UserDialogs& dialogs() { return *env_.dialogs; }
    // Layout gap M: three screen pixels.
    int LayoutMargin() const { return layoutMargin_; }
    int ArrayType() const;
    int CurrentPage() const;
    void SetCurrentPage(int page);

    // ---- window routines -----------------------------------------------------------------
    void ArrangeTab();
    void SetCaptions();
    void SetUnitLabels();
    void SetTabOrder();
    void ApplyDisplayFont(const QFont& font);
    // The bass-count list and its caption to the tops of the given system (the moves that
    // switching the loudspeaker system makes on this window).
    void PlaceBassCountControls(int arrayType);
    // Switches the loudspeaker system: the current system data and the moves of this
    // window's bass-count controls.
    void SelectArrayType(int16_t arrayType);
    // Commits the text box that has the focus (its Validate), as menus and shortcuts take no
    // focus from it. Menu commands and page changes call this first.
    void CommitFocusedInput();

    // Menu commands: every entry runs its command through here, after committing the
    // focused box. Tests and the command code put their own command in place.
    void SetMenuCommand(QAction* action, std::function<void()> command);
    void RunMenuCommand(QAction* action);

    // ---- routines filled by the work on the controls they serve ------------------------------
    void InitSPLControls();
    void SetDefaultProject();
    void CheckArraySetup(int index);
    void LoadMRUList();
    void ArrangeSpkPanel();
    void UpdateSpkScroll();
    void ShowPinAngleControls();
    void ShowSetupWarning();
    void CalcSubArray();
    void ShowRigPrintout();
    void DrawRigging();
    void DrawRoomOnLocation();
    void UpdateProjectInfo();
    void NormalizeRoomInputs();
    void UpdateRoom();
    void InvalidateMapGrid();
    void mnuNewS_Click();
    void mnuNewC_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuMRU_Click(int index);
    void mnuExit_Click();
    void mnuLoadData_Click();
    void mnuPythCalc_Click();
    void mnuToolsChangeLanguage_Click();
    void mnuGenOptions_Click();
    void mnuCallHelp_Click();
    void mnuAbout_Click();
    void mnuFont_Click();
    // Unload: the last questions and the exit routine; false keeps the window open.
    bool Form_Unload();

  signals:
    // The SPL map grid was marked invalid (a real resize of the window).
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
    void LayoutPages();
    void ScheduleLayout();
    void ApplyFormStyle();
    void DesignLayout();
    void PlaceOnWorkArea();
    void Main_SSTab_Click(int previousTab);
    void ml_RuntimeSupport_LanguageChanged(int langId);
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ArrangeLocationPage(int tabW, int tabH);
    void ArrangeSetupPage(int tabW, int tabH);
    void ArrangeRiggingPage(int tabW, int tabH);
    void ArrangeSubArrayPage(int tabW, int tabH);
    QStackedWidget* PageArea() const;

    MainWindowEnv env_;
    int layoutMargin_ = 3;
    int leftColumnWidth_ = 0;
    int topStripHeight_ = 0;
    int areaGraphHeight_ = 140;
    int currentTab_ = 0;
    bool layoutPending_ = false;
    bool placedOnWorkArea_ = false;
    QRect workArea_;
    std::map<QAction*, std::function<void()>> commands_;
};

}  // namespace orpa
