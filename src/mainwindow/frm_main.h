#pragma once
// frmMain: the program's main window.
//
// Where things are (src/mainwindow):
//   frm_main.{h,cpp}        the window: its state, construction, wiring of events and menu
//                           commands, load, resize, key preview, tab order, font, language
//   page_layout.{h,cpp}     PageLayout: design sizes of the frames (DesignLayout), the page
//                           layout after a resize (LayoutPages) and ArrangeTab
//   location_page.*         page 0 "Location": room frame, audience areas, room drawing
//   setup_page.*            page 1 "Setup": array panel, bass box / SPL panels, array view,
//                           area graph; speaker_panel.* and setup_panels.* hold its panels
//   rigging_page.*          page 2 "Rigging": printout and rigging drawing
//   sub_array_page.*        page 3 "Sub Array": the sub-bass delay table and its drawing
//   project_info_frame.*    the project fields over every page
//   project_document.*      ProjectDocument: project file, changed flag, recent files and
//                           the file commands (FrmMain::Document())
//   captions.*              the caption table, SetCaptions, SetUnitLabels
//   main_menu.*             the menu bar; logos.* the logos; controls.* control factories
//   commit_line_edit.*      text boxes that commit (Validate) on Enter and focus loss
//   core/in_code_guard.h    the scope guard of the window-wide in-code flag
//   main_window.*           CreateMainWindow: the window over the program's state
//   spl_map_state.*         SplMapState: the SPL map grid, band cache, job runner and
//                           progress window (FrmMain::MapState())
//   spl_panel.cpp           the SPL mapping panel: InitSPLControls and its handlers
//   map_request.cpp         CalcSPLMap, the busy state of a running map job, the plain view
//   array_view.cpp          UpdateArrayView and Lock_chk_Click
//   area_curves.cpp         CalcAreaSPL and FOH_SPL
//   menu_commands.cpp       About, Help, General Options, calculator, Change Language, Load
//                           Data, and the unload (Form_Unload)
//   print_version.cpp       the print version: mnuPrint_Click, SaveRTFFile, CreatePrintVersion
// The dialogs interface is shell/user_dialogs.h; the program's state shell/app_state.h; the
// window's toolkit-free rules live in mainwindow/core.
//
// The routines of one group of controls live in a file of their own named after the group, as
// FrmMain members or as a small class the window owns. The file commands and the recent files
// are ProjectDocument's (project_document.cpp).
//
// Reaching the program: Array(), RoomModel(), settings(), System(), Bands(), MakeDrawEnv(),
// app().store / app().settingsStore, dialogs(); never App(). The controls: location(),
// setup(), rigging(), subArray(), projectInfo(), menu(), tab(), UnitLabels(). The in-code flag:
// IsInCode(), and `InCodeGuard g = EnterCode();` (members may guard bIsInCode_ directly).
//
// Where a step of the window's life calls a routine whose behaviour lives with the controls
// it serves (the default project, the array check, the SPL panel, the recent files ...), the
// routine is a member declared here and defined in its group's file.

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
#include "mainwindow/core/in_code_guard.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/optimizer_opener_fwd.h"
#include "mainwindow/project_context.h"
#include "mainwindow/project_document.h"
#include "model/numeric.h"
#include "model/project_file.h"  // SubArrayInputs

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace orpa {

struct AppState;
struct CabinetScroll;
class CabinetList;
class CabinetListRules;
struct ArrayInputs;
struct VenueRefusals;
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

enum class Page { kLocation = 0, kSetup = 1, kRigging = 2, kSubArray = 3 };

class FrmMain : public QMainWindow, public ProjectContext {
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
    // Code is changing controls: input handlers do nothing. One flag for the whole window;
    // set it only through a guard: `InCodeGuard g = EnterCode();`.
    bool IsInCode() const { return bIsInCode_ || controlsChangeDepth_ > 0; }
    [[nodiscard]] InCodeGuard EnterCode() { return InCodeGuard(bIsInCode_); }
    bool WasMinimized() const { return bWasMinimized_; }
    // Drawing offsets of the reference point on the Location page (DrawRoomOnLocation).
    float RealRefX() const { return fRealRefX_; }
    float RealRefY() const { return fRealRefY_; }
    void SetRealRef(float x, float y) {
        fRealRefX_ = x;
        fRealRefY_ = y;
    }

    // ---- controls ------------------------------------------------------------------------
    QTabWidget* tab() const { return Main_SSTab_; }
    ProjectInfoFrame* projectInfo() const { return Project_fra_; }
    LocationPage* location() const { return location_; }
    SetupPage* setup() const { return setup_; }
    RiggingPage* rigging() const { return rigging_; }
    SubArrayPage* subArray() const { return subArray_; }
    MainMenu& menu() { return menu_; }
    const MainMenu& menu() const { return menu_; }
    // The four page backgrounds fraBackgr(0 To 3).
    std::array<QWidget*, 4> Pages() const;
    // The page area the pages, the project fields and the logos lie in.
    QStackedWidget* PageArea() const;
    LogoWidget* makerLogo() const { return fraVelmorLogo_; }      // fraVelmorLogo
    LogoWidget* familyLogo(int system) const {                    // pbxSorvaneLogo(0 To 1)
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

    // ---- window routines -----------------------------------------------------------------
    void ArrangeTab();
    void SetCaptions();
    void SetUnitLabels();
    void SetTabOrder();
    void ApplyDisplayFont(const QFont& font);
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
    void SetDefaultProject();
    void LoadMRUList();
    void CalcSubArray();
    void ShowRigPrintout();
    void DrawRigging();
    void DrawRoomOnLocation();
    void UpdateProjectInfo();
    void NormalizeRoomInputs();
    void UpdateRoom();
    // The Setup page's map grid marked invalid (mapGridInvalidated).
    void InvalidateMapGrid();
    // Aborts the map job and waits for it, and stops the pending page layout: nothing
    // queued reaches the models afterwards (the window unloads).
    void StopBackgroundWork();

    // Default project and the refresh of every control from the models (default_project.cpp).
    void RefreshFromClass();
    // Venue (venue_inputs.cpp): the whole venue into the room, the map grid invalid and the
    // page redrawn; the boxes of the areas in use enabled; derived boxes of one area.
    void ApplyRoomChange();
    void EnableAreaInputs();
    void SyncAreaGeometry(int area, int mode);
    // Sub array (sub_array.cpp): the stack positions in metres as the project stores them, the
    // page's inputs for a save and the inputs of a loaded project shown (the opening angle
    // brought into 0..270).
    const std::array<float, 10>& SubPositions() const { return gfaSubPos_; }
    SubArrayInputs SubArrayFromPage() const;
    void ShowSubArray(const SubArrayInputs& inputs);
    // Number format of the boxes, read-outs and pictures: the user's decimal separator when
    // it is "," or ".", else ".".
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
    void RigHScroll_Change(int value);
    void RigVScroll_Change(int value);
    // The rigging page drawn anew when it is the current page.
    void RefreshRiggingIfShown();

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
    // Input handlers of the venue boxes and the sub array.
    void ConnectVenueInputs();
    void ConnectSubArrayInputs();
    void AreaBox_KeyUp(int area, int mode);
    void AreaBox_Validate(int area, int box);
    void FOH_txt_Validate(int index);
    void ref_txt_Validate(int index);
    void RoomSide_txt_Validate(int index);
    void numAreas_cmb_Click();
    void ShowRefusedVenueFields(const VenueRefusals& refused);
    void SubArray_txt_Validate(int index);
    void OpenAng_txt_Validate();
    void DrawSubArray();

    MainWindowEnv env_;
    ProjectDocument document_;

    // Window-level state.
    bool bIsInCode_ = false;
    int controlsChangeDepth_ = 0;  // open ControlsChange scopes (the map job holds one)
    bool bWasMinimized_ = false;
    float fRealRefX_ = 0;
    float fRealRefY_ = 0;
    std::array<float, 10> gfaSubPos_{};  // sub-array stack positions, metres

    // Controls.
    MainMenu menu_;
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
