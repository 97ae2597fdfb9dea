// The SPL map request of the Setup page: reads the panel, keeps the grid matching the
// picture, has the engine compute the bands the cache lacks and sum the shown range on its
// worker threads, and builds the picture when the job has ended: the colour map when every
// band of the range is cached for the current array, data and grid, else the plain view;
// then array, room, aiming lines and area curves.
//
// While a job runs the window is busy: the in-code flag, the wait cursor, the disabled tab
// control and the disabled project commands stay set across the event loop and are given
// back on every way the job ends.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include "acoustics/spl_map.h"
#include "acoustics/ui/progress_window.h"
#include "drawing/aiming_lines.h"
#include "drawing/array_drawing.h"
#include "drawing/colour_map.h"
#include "drawing/room_drawing.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/page_layout.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "mainwindow/spl_map_state.h"
#include "model/numeric.h"
#include "model/units.h"
#include "shell/app_state.h"
#include "shell/user_dialogs.h"

namespace orpa {

namespace {

// The busy state of a map request, given back when the last holder lets go.
class MapBusy {
  public:
    MapBusy(FrmMain& w, std::function<void(bool)> projectCommands)
        : w_(w), inCode_(w.EnterCode()), projectCommands_(std::move(projectCommands)) {
        w_.setCursor(Qt::WaitCursor);
        w_.tab()->setEnabled(false);
        if (projectCommands_) projectCommands_(false);
    }
    ~MapBusy() {
        w_.unsetCursor();
        w_.tab()->setEnabled(true);
        if (projectCommands_) projectCommands_(true);
        w_.setFocus();
    }
    MapBusy(const MapBusy&) = delete;
    MapBusy& operator=(const MapBusy&) = delete;

  private:
    FrmMain& w_;
    InCodeGuard inCode_;
    std::function<void(bool)> projectCommands_;
};

}  // namespace

bool FrmMain::MapJobRunning() const {
    return mapState_ && mapState_->Running();
}

void FrmMain::InvalidateMapGrid() {
    if (mapState_) mapState_->InvalidateGrid();
    emit mapGridInvalidated();
}

void FrmMain::StopBackgroundWork() {
    if (mapState_) mapState_->Shutdown();
    mapBusy_.reset();
    pendingMapRequest_.reset();
    closeAfterMapJob_ = false;
    if (layout_) layout_->Stop();
    if (env_.app) env_.app->onInvalidateMapGrid = nullptr;
}

bool FrmMain::MenuCommandAllowed(QAction* action) const {
    if (!MapJobRunning()) return true;
    return commandsEnabledBeforeJob_.find(action) == commandsEnabledBeforeJob_.end();
}

void FrmMain::SetProjectCommandsEnabled(bool enabled) {
    if (!enabled) {
        std::vector<QAction*> held = {menu_.mnuNewS,      menu_.mnuNewC,
                                      menu_.mnuOpen,      menu_.mnuSave,
                                      menu_.mnuSaveAs,    menu_.mnuPrint,
                                      menu_.mnuGenOptions, menu_.mnuToolsChangeLanguage,
                                      menu_.mnuFont,      menu_.mnuLoadData};
        for (QAction* a : menu_.mnuMRU) held.push_back(a);
        commandsEnabledBeforeJob_.clear();
        for (QAction* a : held) {
            if (!a) continue;
            commandsEnabledBeforeJob_[a] = a->isEnabled();
            a->setEnabled(false);
        }
        return;
    }
    for (const auto& [a, was] : commandsEnabledBeforeJob_) a->setEnabled(was);
    commandsEnabledBeforeJob_.clear();
}

void FrmMain::CalcSPLMap(bool allBands, bool noCalc) {
    if (!mapState_ || mapState_->IsShutDown()) return;
    if (MapJobRunning()) {
        // Code asked while a job runs (the panel is disabled then): the request runs when
        // the job has ended, with the state the window has then.
        PendingMapRequest p{allBands, noCalc};
        if (pendingMapRequest_) {
            p.allBands = p.allBands || pendingMapRequest_->allBands;
            p.noCalc = p.noCalc && pendingMapRequest_->noCalc;
        }
        pendingMapRequest_ = p;
        return;
    }
    mapBusy_ = std::make_shared<MapBusy>(
        *this, [this](bool on) { SetProjectCommandsEnabled(on); });
    const uint64_t generation = mapState_->Generation();
    try {
        SplControlsPanel* spl = setup_->fraSPLControls;
        const BandRange range =
            PanelBandRange(spl->cmbTerzOktave->currentIndex(), spl->Average_cmb->currentIndex());
        const int16_t mode =
            PanelLevelMode(spl->MapType_opt[0]->isChecked(), spl->MapType_opt[1]->isChecked());
        const bool aWeight = spl->chkAWeight->isChecked();

        // The grid of the picture as it is now: the scale of the room drawing, the picture's
        // size and the resolution settings. A grid that no longer matches them is built anew
        // (and so starts with no band cached), whether or not it was marked invalid.
        PictureBox* pbx = setup_->Main_pbx;
        const Room& room = RoomModel();
        const std::array<float, 2> dims = room.GFAGetRoomDims();
        MapRequestPlan plan;
        SPLMapGrid grid;
        SplScene scene;
        if (dims[0] > 0 && dims[1] > 0 && pbx->width() > 0 && pbx->height() > 0) {
            Canvas& c = pbx->canvas();
            const DrawEnv env = MakeDrawEnv();
            GRoomSetup(c, room, fRealRefX_, fRealRefY_, false, env);
            MapGridInput in;
            in.fRoomW = dims[0];
            in.fRoomH = dims[1];
            const std::array<float, 2> ref = room.GFAGetPointOfRef();
            in.fRefX = ref[0];
            in.fRefY = ref[1];
            in.fScaleW = static_cast<float>(c.ScaleWidth());
            in.fScaleH = static_cast<float>(c.ScaleHeight());
            in.iPixelsW = c.PixelWidth();
            in.iPixelsH = c.PixelHeight();
            in.bPixelRes = settings().iPixelRes == 1;
            in.fSPLResolution = settings().fSPLResolution;
            in.bUnitsMeters = settings().bUnitsMeters;
            const SPLMapGrid want = SetupMapGrid(in);
            const QSize size(c.PixelWidth(), c.PixelHeight());
            if (!mapState_->GridValid(size) || !(mapState_->Grid() == want)) {
                mapState_->SetGrid(want, size);
            }
            grid = mapState_->Grid();
            if (grid.bValid) {
                scene = MakeSplScene(Array(), System(), Bands());
                const uint64_t stamp = MapStamp(grid, scene);
                plan = PlanMapRequest(allBands, noCalc, mapState_->CachedBands(stamp), range);
            }
        }
        if (!plan.sum) {
            FinishMapRequest(nullptr, false, generation);
            return;
        }
        MapRequest req;
        req.scene = std::move(scene);
        req.grid = grid;
        req.iCalcStart = plan.compute ? plan.calcStart : range.iStart;
        req.iCalcEnd = plan.compute ? plan.calcEnd : range.iEnd;
        req.iShowStart = range.iStart;
        req.iShowEnd = range.iEnd;
        req.iBaseSPL = mode;
        req.bAWeight = aWeight;
        const bool started = mapState_->Start(
            std::move(req), [this, generation](std::shared_ptr<const SummedMap> map, bool aborted) {
                FinishMapRequest(std::move(map), aborted, generation);
            });
        if (!started) FinishMapRequest(nullptr, false, generation);
    } catch (...) {
        mapBusy_.reset();
        throw;
    }
}

void FrmMain::FinishMapRequest(std::shared_ptr<const SummedMap> map, bool aborted,
                               uint64_t generation) {
    // The busy state goes when this routine ends, however it ends.
    std::shared_ptr<void> busy = std::move(mapBusy_);
    PictureBox* pbx = setup_->Main_pbx;
    SplControlsPanel* spl = setup_->fraSPLControls;
    const Room& room = RoomModel();
    const std::array<float, 2> dims = room.GFAGetRoomDims();
    const bool drawable = dims[0] > 0 && dims[1] > 0 && pbx->width() > 0 && pbx->height() > 0;
    // A map whose grid was invalidated or no longer matches the picture is not shown.
    const QSize size(pbx->canvas().PixelWidth(), pbx->canvas().PixelHeight());
    // Nor one whose array, data or speed of sound changed while the job ran.
    bool current = map && !aborted && generation == mapState_->Generation() &&
                   mapState_->GridValid(size) && map->grid == mapState_->Grid();
    if (current) {
        const SPLMapCache* cache = mapState_->Cache();
        current = cache && cache->lStamp == MapStamp(mapState_->Grid(),
                                                     MakeSplScene(Array(), System(), Bands()));
    }
    mapShown_ = false;
    if (drawable) {
        Canvas& c = pbx->canvas();
        const DrawEnv env = MakeDrawEnv();
        GRoomSetup(c, room, fRealRefX_, fRealRefY_, false, env);
        c.Clear();
        if (current) {
            if (ProgressWindow* p = mapState_->Progress()) p->setAbortEnabled(false);
            RenderMapping(c, *map, env);
            mapShown_ = true;
            spl->chkAiming->setEnabled(true);
        } else {
            spl->chkAiming->setEnabled(false);
            DrawPlainMapView();
        }
        DrawMapOverlays();
        pbx->update();
    } else {
        spl->chkAiming->setEnabled(false);
    }
    busy.reset();
    emit mapRequestFinished(mapShown_);
    if (closeAfterMapJob_) {
        closeAfterMapJob_ = false;
        pendingMapRequest_.reset();
        close();
        return;
    }
    if (pendingMapRequest_) {
        const PendingMapRequest p = *pendingMapRequest_;
        pendingMapRequest_.reset();
        CalcSPLMap(p.allBands, p.noCalc);
    }
}

// Aiming lines and, in the Continuous and Peak modes, the FOH level.
void FrmMain::DrawPlainMapView() {
    SplControlsPanel* spl = setup_->fraSPLControls;
    BassBoxPanel* bass = setup_->BassBox_fra;
    const bool bassBox = bass->optBassYesNo[0]->isChecked();
    const bool showDelay = bass->ShowDelay_chk->isChecked() && bassBox;
    const float f = settings().bUnitsMeters ? 1.0f : kMetresPerFootF;
    const std::array<float, 2> bassPos = {
        static_cast<float>(StrToNum(bass->BassBox_txt[0]->text().toStdString())) * f,
        static_cast<float>(StrToNum(bass->BassBox_txt[1]->text().toStdString())) * f};
    DrawAimingLines(setup_->Main_pbx->canvas(), RoomModel(), Array(), System(), bassPos,
                    showDelay, bassBox, MakeDrawEnv());
    if (spl->MapType_opt[0]->isChecked() || spl->MapType_opt[1]->isChecked()) FOH_SPL();
}

// Over the map or the plain view: the array at its pick point, the room without clearing,
// the aiming lines when asked for, the area curves.
void FrmMain::DrawMapOverlays() {
    Canvas& c = setup_->Main_pbx->canvas();
    const DrawEnv env = MakeDrawEnv();
    SpeakerPanel* spk = setup_->fraSpk;
    const float f = settings().bUnitsMeters ? 1.0f : kMetresPerFootF;
    const std::array<float, 2> pick = {
        fRealRefX_ + f * static_cast<float>(StrToNum(spk->Cradle_txt[0]->text().toStdString())),
        fRealRefY_ - f * static_cast<float>(StrToNum(spk->Cradle_txt[1]->text().toStdString()))};
    DrawLineArray(c, Array(), System(), pick, env, false);
    GDrawRoomBasic(c, RoomModel(), fRealRefX_, fRealRefY_, env, false, true);
    if (setup_->fraSPLControls->chkAiming->isChecked()) {
        BassBoxPanel* bass = setup_->BassBox_fra;
        const bool bassBox = bass->optBassYesNo[0]->isChecked();
        const std::array<float, 2> bassPos = {
            static_cast<float>(StrToNum(bass->BassBox_txt[0]->text().toStdString())) * f,
            static_cast<float>(StrToNum(bass->BassBox_txt[1]->text().toStdString())) * f};
        DrawAimingLines(c, RoomModel(), Array(), System(), bassPos,
                        bass->ShowDelay_chk->isChecked() && bassBox, bassBox, env);
    }
    CalcAreaSPL(false);
}

}  // namespace orpa
