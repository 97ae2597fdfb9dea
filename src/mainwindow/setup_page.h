#pragma once
// Page 1, "Setup": the array panel with the cabinet list, the bass box and SPL panels, the
// warning frame, the array view with the SPL map, the area graph with the Optimize button and
// the fit-line check box.
//
// The page owns its widgets, its state (the cabinet list and its rules, the invalid flags, the
// fit line and its held levels, the selected area, the band and average memory, the map job)
// and its handlers. It reaches the project through ProjectContext and tells the window what
// happened through its signals; the window calls the public routines below from its own life
// (load, refresh from the models, resize, language, font, close).
//
// Files: setup_page.cpp (construction, layout, refresh from the models), cabinet_list.cpp and
// cabinet_rows.cpp (the cabinet list), array_inputs.cpp (mounting, pin or angle, cradle, bass
// box), array_view.cpp (the plain view and the lock), spl_panel.cpp and map_request.cpp (the SPL
// panel and the map request; the job itself is map_job.h), area_curves.cpp, area_picking.cpp,
// auto_aim_command.cpp, optimize_command.cpp.

#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "drawing/qt/picture_box.h"
#include "mainwindow/core/fit_line.h"
#include "mainwindow/optimizer_opener_fwd.h"
#include "mainwindow/page.h"
#include "mainwindow/page_grid.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace orpa {

class BassBoxPanel;
class CabinetList;
class CabinetListRules;
class CommitLineEdit;
class MapJob;
class ProjectContext;
class SpeakerPanel;
class SplControlsPanel;
struct ArrayInputs;
struct CabinetScroll;
struct SummedMap;

class SetupPage : public QWidget, public WindowPage {  // the page and fraBackgr(1)
    Q_OBJECT
  public:
    // opener: the setup optimizer window (empty: Optimize hands nothing over).
    SetupPage(ProjectContext& context, OptimizerOpener opener, QWidget* parent = nullptr);
    ~SetupPage() override;

    // ---- what the window asks of every page -------------------------------------------------
    bool ShowFromModels() override { return ShowArrayFromModel(); }
    void AfterShowFromModels(bool asEdit) override { FinishRefresh(asEdit); }
    // The page's captions are written by the window's caption table for now.
    void Retranslate() override {}
    void FitToFont() override;

    // ---- layout -------------------------------------------------------------------------------
    // The controls that no layout routine moves placed from the font and the captions.
    void DesignControls(int layoutMargin);
    // Width the array panel needs, and the size hints of the bass box and SPL panels.
    int ArrayPanelWidth() const;
    // Least height of the array panel, whose cabinet list then shows the given rows.
    int ArrayPanelLeastHeight(int margin, int rows) const;
    int WarningHeight() const;
    QSize BassBoxHint() const;
    QSize SplPanelHint() const;
    // The array panel in the column below the project fields, the bass box and SPL panels in
    // the top strip, the warning frame below them; the area graph's height and the button
    // sizes.
    void Design(const PageGrid& grid, int areaGraphHeight);
    // The array view right of the array panel, below the warning frame when it is shown (else
    // below the project fields, whose bottom is given), the area graph under it with the
    // Optimize button and the fit-line box to its right. Returns the array view's top.
    int Arrange(int tabW, int tabH, int margin, int projectBottom);
    // The array panel down to the page's bottom (tabH: page height).
    void FitArrayPanel(int tabH, int margin);
    // The bass-count list and its caption at the tops of the given system.
    void PlaceBassCount(int arrayType);
    // The array view and the area graph hidden (another page is shown).
    void HidePictures();
    // Unit labels: cradle (lblUnits 21 To 22), bass box (23 To 24).
    std::vector<QLabel*> UnitLabels() const;
    // Degree labels of the array panel: lblAngleMeas(3 To 5).
    std::vector<QLabel*> AngleLabels() const;
    std::vector<QFrame*> Dividers() const;  // LineDivider(5 To 9)
    // The mounting box: the project fields come directly before it in the tab order.
    QWidget* TabAnchor() const;
    // The two pictures, for the optimizer window, which draws on them while it is open.
    PictureBox* AreaGraph() const { return AreaSpl_pbx; }
    PictureBox* ArrayView() const { return Main_pbx; }
    // True while this page is the current page of the window.
    bool IsCurrentPage() const;

    // ---- the window's life ------------------------------------------------------------------
    // Load: the SPL panel's lists and modes.
    void InitSPLControls();
    // A new language: the average list's texts and the Calculate caption of the level mode.
    void ApplyLanguage();
    // The Setup part of the default project: before the refresh the A-weighting, the first
    // level mode, the rigging read-outs and area 1 selected; after it the default first-box
    // angle; at its end the lock cleared and the panel laid out and checked.
    void ShowDefaultsBeforeRefresh();
    void ShowDefaultFirstAngle(const QString& text);
    void ShowDefaultsAfterRefresh();
    // The Setup part of the refresh from the models: the lists, the mounting, pin or angle,
    // the cradle and the bass box as the line array holds them; an invalid list (which the
    // model does not hold) stays as the user left it. False (after message 216, with nothing
    // on the page changed) when the model holds a value the lists cannot show. FinishRefresh runs
    // after the other pages took their part (the mounting applied, pin and angle read-outs).
    bool ShowArrayFromModel();
    // asEdit: the mounting is applied as the user's edit would apply it (rows, panel, scroll,
    // the project changed, the view): after Open, Options and the optimizer's Accept, not
    // in the default project.
    void FinishRefresh(bool asEdit);
    // The page's part of a page layout: the warning or the plain view for the new frames; a
    // colour map that was shown comes back from the band cache when the picture kept the size
    // of its grid.
    void ShowAfterLayout();
    // The delay check box (stored at exit, set from the settings at start).
    bool ShowDelay() const;
    void SetShowDelay(bool on);
    // The lock set or cleared by code, with the enabling of every array input.
    void SetLocked(bool locked) override;

    // ---- the cabinet list (cabinet_list.cpp, cabinet_rows.cpp) -------------------------------
    // Every list of the array panel filled for the current line array's system; the rules
    // of the list (mainwindow/core/cabinet_rules.h), which also fill it from a project.
    void SetupArrayControls();
    CabinetListRules& CabinetRules();
    // The list part of a refresh from the models (false when a value lies outside its list).
    bool FillArrayLists(const ArrayInputs& values);
    void CheckArraySetup(int index);
    void AutoCorrectNumSpk();
    void AutoCorrectNumBass();
    void ShowSpkRows();
    void ArrangeArrayRows();
    void ArrangeSpkPanel();
    void UpdateSpkScroll();
    void ShowPinAngleControls();
    void ShowSetupWarning();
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

    // ---- array inputs (array_inputs.cpp, array_view.cpp) ----------------------------------------
    // The page into the line array; of the cradle and bass-box boxes only those holding a
    // value the array has not taken (what was typed), the others keep the array's value.
    void UpdateLineArray();
    void UpdatePinAngleLabels();
    void UpdateArrayView();
    // The plain view from the models at the picture's present size (no model update).
    void DrawArrayView();
    void Lock_chk_Click();

    // ---- SPL map (spl_panel.cpp, map_request.cpp) ------------------------------------------
    // The map request: allBands asks for all 22 bands in the cache (Calculate All), noCalc
    // forbids computing (redraw only). Missing bands are computed by the map job on worker
    // threads while the window stays responsive; mapRequestFinished tells whether the colour
    // map is shown. A request while the job runs is carried out when it has ended.
    void CalcSPLMap(bool allBands, bool noCalc);
    bool MapShown() const;
    // True from a map request's start to the end of its picture (the window is busy).
    bool MapJobRunning() const;
    MapJob& Job() { return *job_; }
    // The map grid no longer matches the room, the picture or the settings.
    void InvalidateMapGrid();
    // The window closes: a running job is aborted and the window closes when it has ended
    // (true), else false.
    bool CloseAfterMapJob();
    // Aborts the job and waits for it: nothing queued reaches the models afterwards.
    void StopMapJob();

    // ---- area curves, fit line, area picking (area_curves.cpp, area_picking.cpp) -------------
    void CalcAreaSPL(bool selectedOnly);
    std::string FOH_SPL();
    // The FOH level the array view shows (the Continuous and Peak plain views), else empty.
    const std::string& ShownFohLevel() const { return fohShown_; }
    const std::vector<float>& AreaSPL() const { return gfaAreaSPL_; }
    FitLine AreaLine() const;
    void SetAreaLine(const FitLine& line);
    void ApplyFitLineHolds();
    // The fit line off the graph (its place is kept for the next time it is shown).
    void HideFitLine();
    float FitLineHold1() const { return FitLineHold1_; }
    float FitLineHold2() const { return FitLineHold2_; }
    void SetFitLineHolds(float hold1, float hold2) {
        FitLineHold1_ = hold1;
        FitLineHold2_ = hold2;
    }
    double AreaGraphPlotWidth() const;
    void chkDrawLine_Click();
    void AreaSpl_pbx_MouseDown(int button, double x, double y);
    void AreaSpl_pbx_MouseMove(int buttons, double x, double y);
    void AreaSpl_pbx_MouseUp(int button, double x, double y);
    void Main_pbx_MouseDown(int button, double x, double y);
    void Main_pbx_MouseMove(double x, double y);
    void HideSelectionBox();

    // ---- Auto and Optimize (auto_aim_command.cpp, optimize_command.cpp) ----------------------
    void cmdAuto_Click();
    void Optimize_cmd_Click();
    void UpdateOptimizeButton();
    // Called back by the optimizer window.
    void ExternalCallRefresh();
    void ExternalCallAreaSPL();

    // ---- state ---------------------------------------------------------------------------------
    int16_t SelectedArea() const { return iSelectedArea_; }
    void SetSelectedArea(int16_t area) { iSelectedArea_ = area; }
    // The selected area kept within the areas in use.
    void ClampSelectedArea(int inUse);
    // Invalid entries: 0 straight count, 1 trapezoid count, 2 splay angles, 3 mid/high
    // count, 4 bass count.
    std::array<bool, 5>& Invalid() { return baInvalid_; }
    const std::array<bool, 5>& Invalid() const { return baInvalid_; }
    bool AnyInvalidEntry() const;
    // One of the four counts is invalid (its list red).
    bool CountsInvalid() const;
    int16_t VisibleRows() const { return iVisibleRows_; }
    bool SettingDefaults() const { return bSettingDefaults_; }
    void SetSettingDefaults(bool on) { bSettingDefaults_ = on; }
    int16_t LastBand() const { return iLastBand_; }
    int16_t LastAverage() const { return iLastAverage_; }
    ProjectContext& Context() { return ctx_; }

  signals:
    // The page's frames changed (the warning frame shown or hidden): the window arranges the
    // current page.
    void arrangeRequested();
    // Every page is to show the models anew (after the optimizer's Accept).
    void refreshRequested();
    // The map job began or ended: the window is busy while it runs.
    void mapJobRunningChanged(bool running);
    // A map request has drawn its picture: the colour map or the plain view.
    void mapRequestFinished(bool mapShown);
    // A close asked for while the job ran can go ahead now.
    void closeRequested();

  private:
    void ConnectEvents();
    void ConnectCabinetList();
    void ConnectCabinetScrolling();
    void ConnectArrayInputs();
    void ConnectSplPanel();
    void ConnectInteraction();
    int LastUsedCabinet() const;
    CabinetScroll SpkScroll() const;
    // Array inputs.
    void box1Angle_txt_Validate();
    void PinNumber_cmb_Click();
    void Cradle_txt_Validate(int index);
    void BassBox_txt_Validate(int index);
    void PinAngle_opt_Click(int index);
    void Stacked_chk_Click();
    void optBassYesNo_Click(int index);
    void EnableBassBoxInputs();
    void EnableArrayInputs();
    void ShowArrayCoordinates();
    void ShowCoordinate(CommitLineEdit* box, const std::string& text);
    // SPL panel.
    void CalcAll_cmd_Click();
    void CalcBand_cmd_Click();
    void chkAiming_Click();
    void chkAWeight_Click();
    void cmbTerzOktave_Click();
    void cmbTerzOktave_Validate();
    void Average_cmb_Click();
    void Average_cmb_Validate();
    void MapType_opt_Click(int index);
    // The level mode's controls (lists enabled, Calculate All shown, button captions).
    void ApplyMapType(int index);
    void ShowDelay_chk_Click();
    void FillBandList();
    void FinishMapRequest(std::shared_ptr<const SummedMap> map, bool aborted, uint64_t generation);
    void DrawMapOverlays();
    void DrawPlainMapView();
    bool ListsCanShow(const ArrayInputs& in) const;
    // The pick point and bass-box position on the array view, from the line array.
    std::array<float, 2> PickPoint() const;
    std::array<float, 2> BassBoxPosition() const;

    ProjectContext& ctx_;
    OptimizerOpener opener_;

    // Widgets.
    SpeakerPanel* fraSpk;
    BassBoxPanel* BassBox_fra;
    SplControlsPanel* fraSPLControls;
    QFrame* Warning_fra;
    QLabel* Warning_lbl;
    PictureBox* Main_pbx;
    PictureBox* AreaSpl_pbx;
    QPushButton* Optimize_cmd;
    QCheckBox* chkDrawLine;

    // State.
    std::unique_ptr<CabinetList> cabinetList_;
    std::unique_ptr<MapJob> job_;
    float FitLineHold1_ = 0;
    float FitLineHold2_ = 0;
    FitLine areaLine_;
    bool bSettingDefaults_ = false;
    int16_t iLastBand_ = 0;
    int16_t iLastAverage_ = 0;
    int16_t iVisibleRows_ = 0;
    std::array<bool, 5> baInvalid_{};
    int16_t iSelectedArea_ = 0;
    float fRealRefX_ = 0;  // drawing offsets of the reference point on the array view
    float fRealRefY_ = 0;
    std::vector<float> gfaAreaSPL_;
    bool refreshPinMode_ = false;
    std::string fohShown_;  // pin mode of the model at the last refresh
};

}  // namespace orpa
