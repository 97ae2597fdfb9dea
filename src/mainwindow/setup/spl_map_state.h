#pragma once
// The main window's SPL map state: the grid of the setup picture, the band cache, the job
// runner that computes on worker threads, and the progress window of the running job.
//
// While a job runs the runner holds the cache; it comes back when the job ends. A job ends
// on the GUI thread, from the event loop: the state then hands the result to the callback
// given at the start. Invalidating the grid while a job runs marks its result stale; the
// window then shows the plain view instead. Shutdown() aborts and waits for the job and
// guarantees that no callback runs afterwards.

#include <QObject>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>

#include "acoustics/spl_map.h"

class QWidget;

namespace orpa {

class MapJobRunner;
class ProgressWindow;

class SplMapState : public QObject {
    Q_OBJECT
  public:
    // owner: the window the progress window is centred on and parented to; the window
    // holds the state and destroys it before its children.
    explicit SplMapState(QWidget* owner);
    ~SplMapState() override;

    // ---- grid -------------------------------------------------------------------------------
    // Valid when set up for the picture size given and not invalidated since.
    bool GridValid(QSize picture) const;
    const SPLMapGrid& Grid() const { return grid_; }
    // A new grid clears every band of the cache (the cache is sized at the next raw pass).
    void SetGrid(const SPLMapGrid& grid, QSize picture);
    void InvalidateGrid();
    // Counts grid invalidations; a job's result is shown only if none came during it.
    uint64_t Generation() const { return generation_; }

    // ---- cache ------------------------------------------------------------------------------
    // The flags that hold for the stamp of the current grid and scene (all false for a
    // cache of another stamp, and while a job runs).
    std::array<bool, kNumBands> CachedBands(uint64_t stamp) const;
    const SPLMapCache* Cache() const { return cache_.get(); }
    // Empties the cache (the array inputs were unlocked); while a job runs, when it ends.
    void ClearBands();

    // ---- job --------------------------------------------------------------------------------
    using Done = std::function<void(std::shared_ptr<const SummedMap> map, bool aborted)>;
    // Starts the request on the worker threads with the cache and shows the progress
    // window. False when a job runs already, or after Shutdown.
    bool Start(MapRequest request, Done done);
    bool Running() const;
    void Abort();
    ProgressWindow* Progress() const { return progress_; }
    // Aborts and waits for a running job; no result and no timer reaches the window later.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }

    // Rows the raw passes have computed so far (all jobs).
    int64_t RawRows() const { return rawRows_.load(); }
    // Called on a worker thread after every row of a job (tests abort from here).
    std::function<void(JobProgress&)> rowHook;

  private:
    void OnFinished(std::shared_ptr<const SummedMap> map, bool aborted);

    QWidget* owner_;
    SPLMapGrid grid_;
    QSize gridPicture_;
    uint64_t generation_ = 0;
    std::unique_ptr<SPLMapCache> cache_;
    bool clearWhenBack_ = false;
    std::unique_ptr<MapJobRunner> runner_;
    ProgressWindow* progress_ = nullptr;
    Done done_;
    bool shutDown_ = false;
    std::atomic<int64_t> rawRows_{0};
};

}  // namespace orpa
