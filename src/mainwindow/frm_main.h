#pragma once
// frmMain: the program's main window.
//
// The window composes the pages, wires the menu and the pages' signals and runs its life
// (load, resize, close). The file map of src/mainwindow is in src/mainwindow/README.md.
//
// Reaching the program: Array(), RoomModel(), settings(), System(), Bands(), MakeDrawEnv(),
// app().store / app().settingsStore, dialogs() (the ProjectContext the pages hold); never App().
// Code changing controls runs in a ControlsChange scope (project_context.h); the window-wide
// in-code flag (IsInCode(), EnterCode()) is still read by the Setup page's code.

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

// Shows the setup optimizer window modally over the main window for the handed-over inputs
// and returns when it is closed (optimizer_opener.h).
using OptimizerOpener = std::function<void(FrmMain& window, const OptimizerHandoff& handoff)>;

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
    // Code is changing controls: input handlers do nothing. One flag for the whole window;
    // set it only through a guard: `InCodeGuard g = EnterCode();`.
    bool IsInCode() const { return bIsInCode_; }
    // A layout postponed while the flag was set runs when the guard gives it back.
    [[nodiscard]] InCodeGuard EnterCode() {
        return InCodeGuard(bIsInCode_, [this] { CodeScopeEnded(); });
    }
    // A page layout is owed: it runs as soon as code has finished with the controls.
    bool LayoutPending() const;
    // Fit line ends (graph units of AreaSpl_pbx).
    float FitLineHold1() const { return FitLineHold1_; }
    float FitLineHold2() const { return FitLineHold2_; }
    void SetFitLineHolds(float hold1, float hold2) {
        FitLineHold1_ = hold1;
        FitLineHold2_ = hold2;
    }
    bool SettingDefaults() const { return bSettingDefaults_; }
    void SetSettingDefaults(bool on) { bSettingDefaults_ = on; }
    bool WasMinimized() const { return bWasMinimized_; }
    int16_t LastBand() const { return iLastBand_; }
    void SetLastBand(int16_t band) { iLastBand_ = band; }
    int16_t LastAverage() const { return iLastAverage_; }
    void SetLastAverage(int16_t average) { iLastAverage_ = average; }
    // Cabinet rows that fit the array panel's list window (ArrangeSpkPanel).
    int16_t VisibleRows() const { return iVisibleRows_; }
    // Invalid entries of the array page: 0 straight count, 1 trapezoid count, 2 splay angles,
    // 3 mid/high count, 4 bass count.
    std::array<bool, 5>& Invalid() { return baInvalid_; }
    const std::array<bool, 5>& Invalid() const { return baInvalid_; }
    // Drawing offsets of the reference point on the last room drawing of the array view.
    float RealRefX() const { return fRealRefX_; }
    float RealRefY() const { return fRealRefY_; }
    void SetRealRef(float x, float y) {
        fRealRefX_ = x;
        fRealRefY_ = y;
    }
    int16_t SelectedArea() const { return iSelectedArea_; }
    void SetSelectedArea(int16_t area) { iSelectedArea_ = area; }
    // The fit line AreaLine on the area graph (graph scale), shown over the graph's image.
    // Shown or not, and where, as the graph paints it (code that hides or moves the graph's
    // overlay directly is taken into account).
    FitLine AreaLine() const;
    void SetAreaLine(const FitLine& line);
    // After a redraw of the area graph: a visible fit line goes back to the held levels.
    void ApplyFitLineHolds();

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
    void InvalidateMapGrid();

    // ---- the cabinet list of the Setup page (cabinet_list.cpp, cabinet_rows.cpp) ------------
    // Every list of the array panel filled for the current line array's system; the rules
    // of the list (mainwindow/core/cabinet_rules.h), which also fill it from a project:
    // SetCounts, SetRowType for each used position, SetJointAngle for each used joint.
    void SetupArrayControls();
    CabinetListRules& CabinetRules();
    // The list part of a refresh from the models: counts, the types of the used positions
    // and their joints as one entry each (false when a value lies outside its list).
    bool FillArrayLists(const ArrayInputs& values);
    void AutoCorrectNumSpk();
    void AutoCorrectNumBass();
    // The rows in use shown, and placed in display order (flown or stacked).
    void ShowSpkRows();
    void ArrangeArrayRows();
    // Handlers of the lists, the scroll bar, the arrows and the focus.
    void cmbType_Click(int index);
    void cmbAngle_Click(int index);
    void cmbNumGer_Click();
    void cmbNumSch_Click();
    void cmbNumSpk_Click();
    void cmbNumBass_Click();
    void VScroll1_Change(int value);
    void spkUp_cmd_Click();
    void spkDown_cmd_Click();
    void cmbType_GotFocus(int index);
    void cmbAngle_GotFocus(int index);

    // ---- SPL map on the Setup page (spl_panel.cpp, map_request.cpp, array_view.cpp,
    // area_curves.cpp) ----------------------------------------------------------------------
    // The map request: allBands asks for all 22 bands in the cache (Calculate All), noCalc
    // forbids computing (redraw only). Missing bands are computed by a job on worker threads
    // while the window stays responsive; the picture is built when the job ends, on the GUI
    // thread, and mapRequestFinished tells whether the colour map is shown. A request while
    // a job runs is refused.
    void CalcSPLMap(bool allBands, bool noCalc);
    // True while the colour map is on Main_pbx.
    bool MapShown() const { return mapShown_; }
    // True while a map job runs (the window is busy: inputs and project commands disabled).
    bool MapJobRunning() const;
    SplMapState& MapState() { return *mapState_; }
    // Aborts the map job and waits for it, and stops the pending page layout: nothing
    // queued reaches the models afterwards (the window unloads).
    void StopBackgroundWork();
    void UpdateArrayView();
    void Lock_chk_Click();
    // Area curves: the profiles of all areas on Main_pbx with one level scale (unless
    // selectedOnly) and the graph of the selected area; the fit line keeps its levels.
    void CalcAreaSPL(bool selectedOnly);
    // Prints the FOH level at the FOH mark of Main_pbx; gives back the text printed.
    std::string FOH_SPL();
    // The curve of the selected area as the graph last drew it.
    const std::vector<float>& AreaSPL() const { return gfaAreaSPL_; }
    // Array inputs (array_inputs.cpp): the Setup page into the line array, the pin/angle
    // result labels; the view refresh runs both first.
    void UpdateLineArray();
    void UpdatePinAngleLabels();
    // Default project and the refresh of every control from the models (default_project.cpp).
    void RefreshFromClass();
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

    // ---- fit line, area picking, automatic aiming, optimizer, rigging page -------------------
    void chkDrawLine_Click();
    void AreaSpl_pbx_MouseDown(int button, double x, double y);
    void AreaSpl_pbx_MouseMove(int buttons, double x, double y);
    void AreaSpl_pbx_MouseUp(int button, double x, double y);
    void Main_pbx_MouseDown(int button, double x, double y);
    void Main_pbx_MouseMove(double x, double y);
    // The highlight of the area under the mouse goes when the mouse leaves the room view.
    void HideSelectionBox();
    // Plot width of the area graph in its current scale (pixels).
    double AreaGraphPlotWidth() const;
    void cmdAuto_Click();
    void Optimize_cmd_Click();
    // Optimize is enabled only for an array of two or more positions with a valid setup; the
    // reason is its tooltip while it is not.
    void UpdateOptimizeButton();
    // Called back by the optimizer window: after it made a configuration the project's line
    // array, and when it was cancelled.
    void ExternalCallRefresh();
    void ExternalCallAreaSPL();
    // Forwarded to the Rigging page (connected by the Setup page's code).
    void RigHScroll_Change(int value);
    void RigVScroll_Change(int value);
    // The rigging page drawn anew when it is the current page.
    void RefreshRiggingIfShown();

  signals:
    // The SPL map grid was marked invalid (a real resize of the window).
    void mapGridInvalidated();
    // A map request has drawn its picture: the colour map or the plain view.
    void mapRequestFinished(bool mapShown);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void ConnectEvents();
    void ConnectInteraction();
    void Form_Load();
    void Form_Resize();
    void ApplyFormStyle();
    void PlaceOnWorkArea();
    void Main_SSTab_Click(int previousTab);
    void ml_RuntimeSupport_LanguageChanged(int langId);
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // SPL panel handlers and the map request's steps.
    void ConnectSplPanel();
    void CalcAll_cmd_Click();
    void CalcBand_cmd_Click();
    void chkAiming_Click();
    void chkAWeight_Click();
    void cmbTerzOktave_Click();
    void cmbTerzOktave_Validate();
    void Average_cmb_Click();
    void Average_cmb_Validate();
    void MapType_opt_Click(int index);
    void ShowDelay_chk_Click();
    void FinishMapRequest(std::shared_ptr<const SummedMap> map, bool aborted, uint64_t generation);
    void DrawMapOverlays();
    void DrawPlainMapView();
    // False for the commands that change the project, the grid or the data under a running
    // map job.
    bool MenuCommandAllowed(QAction* action) const;
    void SetProjectCommandsEnabled(bool enabled);
    // Input handlers of the Setup page's array inputs.
    void ConnectArrayInputs();
    void box1Angle_txt_Validate();
    void PinNumber_cmb_Click();
    void Cradle_txt_Validate(int index);
    void BassBox_txt_Validate(int index);
    void PinAngle_opt_Click(int index);
    void Stacked_chk_Click();
    void optBassYesNo_Click(int index);
    void ShowArrayCoordinates();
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

    // The cabinet list bound to its rules (cabinet_list.cpp, cabinet_rows.cpp).
    void ConnectCabinetList();
    void ConnectCabinetScrolling();
    int LastUsedCabinet() const;
    CabinetScroll SpkScroll() const;
    std::unique_ptr<CabinetList> cabinetList_;

    MainWindowEnv env_;
    ProjectDocument document_;

    // Window-level state.
    bool bIsInCode_ = false;
    int controlsChangeDepth_ = 0;      // open ControlsChange scopes
    bool inCodeBeforeChange_ = false;  // the in-code flag when the outermost scope began
    float FitLineHold1_ = 0;
    float FitLineHold2_ = 0;
    bool bSettingDefaults_ = false;
    bool bWasMinimized_ = false;
    int16_t iLastBand_ = 0;
    int16_t iLastAverage_ = 0;
    int16_t iVisibleRows_ = 0;
    std::array<bool, 5> baInvalid_{};
    float fRealRefX_ = 0;
    float fRealRefY_ = 0;
    int16_t iSelectedArea_ = 0;
    FitLine areaLine_;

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

    // SPL map.
    std::unique_ptr<SplMapState> mapState_;
    std::shared_ptr<void> mapBusy_;  // the busy state of the running map job
    bool mapShown_ = false;
    bool closeAfterMapJob_ = false;
    struct PendingMapRequest {
        bool allBands = false;
        bool noCalc = true;
    };
    std::optional<PendingMapRequest> pendingMapRequest_;
    std::vector<float> gfaAreaSPL_;
    std::map<QAction*, bool> commandsEnabledBeforeJob_;
    int layoutMargin_ = 3;
    int currentTab_ = 0;
    bool placedOnWorkArea_ = false;
    QRect workArea_;
    std::map<QAction*, std::function<void()>> commands_;
};

}  // namespace orpa
