// The SPL map request of the Setup page: reads the panel, keeps the grid matching the
// picture, has the engine compute the bands the cache lacks and sum the shown range on its
// worker threads, and builds the picture when the job has ended: the colour map when every
// band of the range is cached for the current array, data and grid, else the plain view;
// then array, room, aiming lines and area curves.
//
// From the request's start to its picture the map job runs (map_job.h): the window, told by
// mapJobRunningChanged, is busy meanwhile.

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "acoustics/spl_map.h"
#include "acoustics/ui/progress_window.h"
#include "drawing/aiming_lines.h"
#include "drawing/array_drawing.h"
#include "drawing/colour_map.h"
#include "drawing/room_drawing.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/map_job.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/numeric.h"
#include "model/units.h"
#include "shell/base/app_state.h"
#include "shell/base/user_dialogs.h"

namespace orpa {

bool SetupPage::MapJobRunning() const {
    return job_->Running();
}

bool SetupPage::MapShown() const {
    return job_->Shown();
}

void SetupPage::InvalidateMapGrid() {
    job_->State().InvalidateGrid();
}

bool SetupPage::CloseAfterMapJob() {
    if (!job_->Running()) return false;
    job_->AbortForClose();
    return true;
}

void SetupPage::ShowAfterLayout() {
    const bool mapWasShown = job_->Shown();
    ShowSetupWarning();
    if (!mapWasShown || AnyInvalidEntry()) return;
    const Canvas& c = Main_pbx->canvas();
    if (!job_->State().GridValid(QSize(c.PixelWidth(), c.PixelHeight()))) return;
    // Redraw only: the map comes back when every band of the range is cached for this
    // array, else the plain view stays.
    CalcSPLMap(false, true);
}

void SetupPage::StopMapJob() {
    if (job_) job_->Shutdown();
}

void SetupPage::CalcSPLMap(bool allBands, bool noCalc) {
    SplMapState& state = job_->State();
    if (state.IsShutDown()) return;
    if (job_->Running()) {
        // Code asked while a job runs (the panel is disabled then): the request runs when
        // the job has ended, with the state the page has then.
        job_->Postpone({allBands, noCalc});
        return;
    }
    job_->Begin();
    const uint64_t generation = state.Generation();
    try {
        const SplChoice choice = fraSPLControls->Choice();
        const BandRange range = choice.range;
        const int16_t mode = choice.mode;
        const bool aWeight = choice.aWeight;

        // The grid of the picture as it is now: the scale of the room drawing, the picture's
        // size and the resolution settings. A grid that no longer matches them is built anew
        // (and so starts with no band cached), whether or not it was marked invalid.
        PictureBox* pbx = Main_pbx;
        const Room& room = ctx_.RoomModel();
        const std::array<float, 2> dims = room.GFAGetRoomDims();
        MapRequestPlan plan;
        SPLMapGrid grid;
        SplScene scene;
        if (dims[0] > 0 && dims[1] > 0 && pbx->width() > 0 && pbx->height() > 0) {
            Canvas& c = pbx->canvas();
            const DrawEnv env = ctx_.MakeDrawEnv();
            GRoomSetup(c, room, fRealRefX_, fRealRefY_, false, env);
            MapGridInput in = MapGridInputFor(room, c);
            in.bPixelRes = ctx_.settings().iPixelRes == 1;
            in.fSPLResolution = ctx_.settings().fSPLResolution;
            in.bUnitsMeters = ctx_.settings().bUnitsMeters;
            const SPLMapGrid want = SetupMapGrid(in);
            const QSize size(c.PixelWidth(), c.PixelHeight());
            if (!state.GridValid(size) || !(state.Grid() == want)) {
                state.SetGrid(want, size);
            }
            grid = state.Grid();
            if (grid.bValid) {
                scene = MakeSplScene(ctx_.Array(), ctx_.System(), ctx_.Bands());
                const uint64_t stamp = MapStamp(grid, scene);
                plan = PlanMapRequest(allBands, noCalc, state.CachedBands(stamp), range);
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
        const bool started = state.Start(
            std::move(req), [this, generation](std::shared_ptr<const SummedMap> map, bool aborted) {
                FinishMapRequest(std::move(map), aborted, generation);
            });
        if (!started) FinishMapRequest(nullptr, false, generation);
    } catch (...) {
        job_->End();
        throw;
    }
}

void SetupPage::FinishMapRequest(std::shared_ptr<const SummedMap> map, bool aborted,
                                 uint64_t generation) {
    SplMapState& state = job_->State();
    PictureBox* pbx = Main_pbx;
    SplControlsPanel* spl = fraSPLControls;
    const Room& room = ctx_.RoomModel();
    const std::array<float, 2> dims = room.GFAGetRoomDims();
    const bool drawable = dims[0] > 0 && dims[1] > 0 && pbx->width() > 0 && pbx->height() > 0;
    // A map whose grid was invalidated or no longer matches the picture is not shown.
    const QSize size(pbx->canvas().PixelWidth(), pbx->canvas().PixelHeight());
    // Nor one whose array, data or speed of sound changed while the job ran.
    bool current = map && !aborted && generation == state.Generation() && state.GridValid(size) &&
                   map->grid == state.Grid();
    if (current) {
        const SPLMapCache* cache = state.Cache();
        current = cache && cache->lStamp ==
                               MapStamp(state.Grid(),
                                        MakeSplScene(ctx_.Array(), ctx_.System(), ctx_.Bands()));
    }
    job_->SetShown(false);
    if (drawable) {
        Canvas& c = pbx->canvas();
        const DrawEnv env = ctx_.MakeDrawEnv();
        GRoomSetup(c, room, fRealRefX_, fRealRefY_, false, env);
        c.Clear();
        std::optional<MapReadouts> readouts;
        if (current) {
            if (ProgressWindow* p = state.Progress()) p->setAbortEnabled(false);
            readouts = RenderMapping(c, *map, env, false);
            fohShown_.clear();
            job_->SetShown(true);
            spl->SetAimingEnabled(true);
        } else {
            spl->SetAimingEnabled(false);
            DrawPlainMapView();
        }
        DrawMapOverlays();
        // The read-outs and the legend last, so that neither the room's grid nor the aiming
        // lines are drawn over them; the read-outs clear of the array.
        if (readouts)
            PrintMapReadouts(c, *readouts,
                             LineArrayBounds(c, ctx_.Array(), ctx_.System(), PickPoint(), env));
        pbx->update();
    } else {
        spl->SetAimingEnabled(false);
    }
    // What this request drew, told as it was: the end of the job may let a postponed page
    // layout run at once, which redraws the view.
    const bool shown = job_->Shown();
    const MapJob::Ended ended = job_->End();
    emit mapRequestFinished(shown);
    if (ended.close) {
        emit closeRequested();
        return;
    }
    if (ended.next) CalcSPLMap(ended.next->allBands, ended.next->noCalc);
}

// Aiming lines and, in the Continuous and Peak modes, the FOH level.
void SetupPage::DrawPlainMapView() {
    const bool bassBox = BassBox_fra->BassBoxOn();
    const bool showDelay = BassBox_fra->ShowDelay() && bassBox;
    // The FOH level is written over the lines; their labels keep clear of it.
    const TextSpot foh = fraSPLControls->ShowsFohLevel() ? FohLabel() : TextSpot{};
    DrawAimingLines(Main_pbx->canvas(), ctx_.RoomModel(), ctx_.Array(), ctx_.System(),
                    BassBoxPosition(), showDelay, bassBox, ctx_.MakeDrawEnv(), std::span(&foh, 1));
    fohShown_ = PrintFohLabel(foh);
}

// Over the map or the plain view: the array at its pick point, the room without clearing,
// the aiming lines when asked for, the area curves.
void SetupPage::DrawMapOverlays() {
    Canvas& c = Main_pbx->canvas();
    const DrawEnv env = ctx_.MakeDrawEnv();
    DrawLineArray(c, ctx_.Array(), ctx_.System(), PickPoint(), env, false);
    GDrawRoomBasic(c, ctx_.RoomModel(), fRealRefX_, fRealRefY_, env, false, true);
    if (fraSPLControls->AimingLines()) {
        const bool bassBox = BassBox_fra->BassBoxOn();
        DrawAimingLines(c, ctx_.RoomModel(), ctx_.Array(), ctx_.System(), BassBoxPosition(),
                        BassBox_fra->ShowDelay() && bassBox, bassBox, env);
    }
    CalcAreaSPL(false);
}

}  // namespace orpa
