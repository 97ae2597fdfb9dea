#pragma once
// Page 1, "Setup": the array panel with the cabinet list, the bass box and SPL panels, the
// warning frame, the array view with the SPL map, the area graph with the Optimize button and
// the fit-line check box.
//
// The page composes its panels (SpeakerPanel, BassBoxPanel, SplControlsPanel, AreaGraph), each
// of which owns its controls, its state and its handlers, and lays them out. The page itself
// owns the warning frame, the array view and its picking, the selected area, the map job and
// the routines over the whole page: the warning of an invalid setup, the line array from every
// panel's inputs, the map request, the area curves and the Optimize command. It reaches the
// project through ProjectContext and tells the window what happened through its signals; the
// window calls the public routines below from its own life (load, default project, refresh
// from the models, layout, language, font, close).
//
// Files: setup_page.cpp (construction, layout, default project, refresh from the models),
// cabinet_list.cpp (the warning), panel_inputs.cpp (the line array from the panels),
// array_view.cpp (the plain view and the lock), spl_panel.cpp and map_request.cpp (the map
// request; the job itself is map_job.h), area_curves.cpp, area_picking.cpp,
// optimize_command.cpp.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/aiming_lines.h"
#include "drawing/qt/picture_box.h"
#include "mainwindow/optimizer_opener_fwd.h"
#include "mainwindow/page.h"
#include "mainwindow/page_grid.h"
#include "mainwindow/setup/setup_panel_host.h"

class QFrame;
class QLabel;

namespace orpa {

class AreaGraph;
class BassBoxPanel;
class MapJob;
class ProjectContext;
class SpeakerPanel;
class SplControlsPanel;
struct SummedMap;

class SetupPage : public QWidget, public WindowPage, private SetupPanelHost {  // fraBackgr(1)
    Q_OBJECT
  public:
    // opener: the setup optimizer window (empty: Optimize hands nothing over).
    SetupPage(ProjectContext& context, OptimizerOpener opener, QWidget* parent = nullptr);
    ~SetupPage() override;

    // ---- what the window asks of every page -------------------------------------------------
    // The lists, the mounting, pin or angle, the cradle and the bass box as the line array
    // holds them; an invalid list (which the model does not hold) stays as the user left it.
    // False (after message 216, with nothing on the page changed) when the model holds a
    // value the lists cannot show.
    bool ShowFromModels() override;
    // The mounting applied (asEdit: as the user's edit would apply it), the pin or angle
    // read-outs.
    void AfterShowFromModels(bool asEdit) override;
    void Retranslate() override;
    // The controls that no layout routine moves placed from the font and the captions.
    void FitToFont() override;
    // The lock set or cleared by code, with the enabling of every array input.
    void SetLocked(bool locked) override;

    // ---- the window's life ------------------------------------------------------------------
    // Load: the SPL panel's lists and modes.
    void InitSPLControls();
    // The default project on the page: no check runs and the fit line is off while the lists
    // are set up for the system, the default choice shown and then showModels run (the window
    // puts the default models in place and refreshes every page); afterwards the first box's
    // default angle, the lock cleared and the panel laid out and checked.
    void ShowDefaultProject(const std::function<void()>& showModels);
    // Every list of the array panel filled for the current line array's system (a project
    // of another system is shown next).
    void SetupArrayControls();
    // The cabinet list checked (kCheckAll: every entry), its warning and the view.
    void CheckArraySetup(int index);
    // Every panel's inputs into the line array; of the cradle and bass-box boxes only those
    // holding a value the array has not taken (what was typed).
    void UpdateLineArray();
    // The line array from the inputs, the read-outs and the plain view (SetupPanelHost).
    void UpdateArrayView() override;
    // The warning of an invalid setup, or the line array, the view and the read-outs
    // (SetupPanelHost; the window calls it when the page is shown).
    void ShowSetupWarning() override;
    bool AnyInvalidEntry() const;
    // The delay check box (stored at exit, set from the settings at start).
    bool ShowDelay() const;
    void SetShowDelay(bool on);
    // The selected area kept within the areas in use.
    void ClampSelectedArea(int inUse);
    // The area whose curve the area graph shows (1 to 3).
    int16_t SelectedArea() const { return iSelectedArea_; }
    void SetSelectedArea(int16_t area) { iSelectedArea_ = area; }

    // ---- layout -------------------------------------------------------------------------------
    // Width the array panel needs; height and width of the top strip the bass box and SPL
    // panels need (margin: the gap between them).
    int ArrayPanelWidth() const;
    int StripHeight() const;
    int StripWidth(int margin) const;
    // Least height of the array panel, whose cabinet list then shows the given rows.
    int ArrayPanelLeastHeight(int margin, int rows) const;
    int WarningHeight() const;
    // The array panel in the column below the project fields, the bass box and SPL panels in
    // the top strip, the warning frame below them; the area graph's height and the button
    // sizes; the bass count at its place for the system.
    void Design(const PageGrid& grid, int areaGraphHeight);
    // The bass-count list and its caption at the tops of the given system.
    void PlaceBassCount(int arrayType);
    // The array panel down to the page's bottom (tabH: page height), its parts arranged.
    void FitArrayPanel(int tabH, int margin);
    // The array view right of the array panel, below the warning frame when it is shown (else
    // below the project fields, whose bottom is given), the area graph under it with the
    // Optimize button and the fit-line box to its right, the button's state. Returns the
    // array view's top.
    int Arrange(int tabW, int tabH, int margin, int projectBottom);
    // The page's part of a page layout: the warning or the plain view for the new frames; a
    // colour map that was shown comes back from the band cache when the picture kept the size
    // of its grid.
    void ShowAfterLayout();
    // The array view and the area graph hidden (another page is shown).
    void HidePictures();
    // Unit labels: cradle (lblUnits 21 To 22), bass box (23 To 24); degree labels of the array
    // panel lblAngleMeas(3 To 5); LineDivider(5 To 9).
    std::vector<QLabel*> UnitLabels() const;
    std::vector<QLabel*> AngleLabels() const;
    std::vector<QFrame*> Dividers() const;
    // The mounting box: the project fields come directly before it in the tab order.
    QWidget* TabAnchor() const;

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

    // ---- area curves and the optimizer (area_curves.cpp, optimize_command.cpp) -----------------
    void CalcAreaSPL(bool selectedOnly);
    std::string FOH_SPL();
    // The FOH level's label at the FOH point (no text when there is no level), and the label
    // written on the array view; returns its text.
    TextSpot FohLabel();
    std::string PrintFohLabel(const TextSpot& label);
    // The FOH level the array view shows (the Continuous and Peak plain views), else empty.
    const std::string& ShownFohLevel() const { return fohShown_; }
    // The area graph (the optimizer window draws on it and reads its held levels).
    AreaGraph& Graph() { return *areaGraph_; }
    PictureBox* ArrayView() const { return Main_pbx; }
    // Called back by the optimizer window.
    void ExternalCallRefresh();
    void ExternalCallAreaSPL();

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
    void ConnectPanels();
    void ConnectInteraction();
    // True while this page is the current page of the window.
    bool IsCurrentPage() const;
    void ShowArrayCoordinates();
    // The plain view from the models at the picture's present size (no model update).
    void DrawArrayView();
    void UpdateOptimizeButton();
    void Optimize_cmd_Click();
    void ShowDelay_chk_Click();
    // Calculate: the inputs locked, then the map request that may compute.
    void Calculate(bool allBands);
    void Main_pbx_MouseDown(int button, double x, double y);
    void Main_pbx_MouseMove(double x, double y);
    void HideSelectionBox();
    void FinishMapRequest(std::shared_ptr<const SummedMap> map, bool aborted, uint64_t generation);
    void DrawMapOverlays();
    void DrawPlainMapView();
    // The pick point and bass-box position on the array view, from the line array.
    std::array<float, 2> PickPoint() const;
    std::array<float, 2> BassBoxPosition() const;

    ProjectContext& ctx_;
    OptimizerOpener opener_;

    // Panels and widgets.
    SpeakerPanel* fraSpk;
    BassBoxPanel* BassBox_fra;
    SplControlsPanel* fraSPLControls;
    std::unique_ptr<AreaGraph> areaGraph_;
    QFrame* Warning_fra;
    QLabel* Warning_lbl;
    PictureBox* Main_pbx;

    // State.
    std::unique_ptr<MapJob> job_;
    int16_t iSelectedArea_ = 0;
    float fRealRefX_ = 0;  // drawing offsets of the reference point on the array view
    float fRealRefY_ = 0;
    std::string fohShown_;
};

}  // namespace orpa
