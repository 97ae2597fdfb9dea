/*
 * Lends the single band cache to the job and takes it back in OnFinished, so cache_ is null while
 * a job is in flight. Start sets the callback, the loan and the progress window; OnFinished undoes
 * all three before it calls back. Shutdown is final: shutDown_ is never reset, and Start refuses
 * from then on.
 */
#include "mainwindow/setup/spl_map_state.h"

#include <QWidget>

#include "acoustics/ui/map_job_runner.h"
#include "acoustics/ui/progress_window.h"
#include "shell/base/language_service.h"

namespace orpa {

SplMapState::SplMapState(QWidget* owner) : owner_(owner), cache_(std::make_unique<SPLMapCache>()) {
    runner_ = std::make_unique<MapJobRunner>();
    connect(runner_.get(), &MapJobRunner::finished, this, &SplMapState::OnFinished);
}

SplMapState::~SplMapState() {
    Shutdown();
}

bool SplMapState::GridValid(QSize picture) const {
    return grid_.bValid && picture == gridPicture_;
}

void SplMapState::SetGrid(const SPLMapGrid& grid, QSize picture) {
    grid_ = grid;
    gridPicture_ = picture;
    ClearBands();
}

void SplMapState::InvalidateGrid() {
    grid_.bValid = false;
    ++generation_;
}

std::array<bool, kNumBands> SplMapState::CachedBands(uint64_t stamp) const {
    std::array<bool, kNumBands> flags{};
    if (!cache_ || Running() || !grid_.bValid || cache_->lStamp != stamp) return flags;
    if (cache_->nx != grid_.nx || cache_->ny != grid_.ny) return flags;
    return cache_->baBandDone;
}

void SplMapState::ClearBands() {
    if (cache_) cache_->ClearBands();
    // The runner holds the cache at this point, so OnFinished does the clearing once it is back.
    if (Running()) clearWhenBack_ = true;
}

bool SplMapState::Running() const {
    return runner_ && runner_->isRunning();
}

bool SplMapState::Start(MapRequest request, Done done) {
    if (shutDown_ || !runner_ || runner_->isRunning()) return false;
    auto progress = std::make_shared<JobProgress>();
    progress->bBackground = true;  // the window stays responsive while every core computes
    std::function<void(JobProgress&)> hook = rowHook;
    JobProgress* p = progress.get();
    // Captures the plain pointer, because a shared one stored in the object's own callback would
    // keep that object alive for good.
    progress->onRowDone = [this, p, hook] {
        if (p->iPhase.load() == static_cast<int>(MapPhase::Raw)) rawRows_.fetch_add(1);
        if (hook) hook(*p);
    };
    std::unique_ptr<SPLMapCache> cache =
        cache_ ? std::move(cache_) : std::make_unique<SPLMapCache>();
    done_ = std::move(done);
    clearWhenBack_ = false;
    if (!runner_->start(std::move(request), std::move(cache), progress)) {
        // The old cache was moved away, so an empty one takes its place and the idle state still
        // has a cache.
        cache_ = std::make_unique<SPLMapCache>();
        done_ = nullptr;
        return false;
    }
    progress_ = new ProgressWindow(owner_, &LanguageService::instance());
    // Closing must not delete the window, as OnFinished and Shutdown still use the plain pointer
    // progress_.
    progress_->setAttribute(Qt::WA_DeleteOnClose, false);
    progress_->setProgress(progress);
    progress_->show();
    return true;
}

void SplMapState::Abort() {
    if (runner_) runner_->abort();
    if (progress_) progress_->requestAbort();
}

void SplMapState::OnFinished(std::shared_ptr<const SummedMap> map, bool aborted) {
    cache_ = runner_->takeCache();
    if (!cache_) cache_ = std::make_unique<SPLMapCache>();
    if (clearWhenBack_) cache_->ClearBands();
    clearWhenBack_ = false;
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    // Moved out before the call, because the callback may call Start, which would overwrite done_
    // while it is executing.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done && !shutDown_) done(std::move(map), aborted);
}

void SplMapState::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    done_ = nullptr;
    // Destroying the runner aborts its job and waits for the workers; the result it would
    // have queued is dropped with it.
    if (runner_) {
        runner_->disconnect(this);
        runner_.reset();
    }
    if (progress_) {
        progress_->hide();
        delete progress_;
        progress_ = nullptr;
    }
}

}  // namespace orpa
