/*
 * Runs one map job at a time on a separate thread and brings cache and map back through a call
 * queued to the runner's own thread. The progress object is the state both sides share while the
 * job computes; abort() sets its flag. complete() joins the thread before it reports.
 */
#include "acoustics/ui/map_job_runner.h"

#include <QMetaObject>

namespace orpa {

MapJobRunner::MapJobRunner(QObject* parent) : QObject(parent) {}

MapJobRunner::~MapJobRunner() {
    if (worker_.joinable()) {
        if (progress_) progress_->bAbort = true;
        // Joining keeps this valid while the job posts its result; a call still queued is dropped
        // with the object.
        worker_.join();
    }
}

bool MapJobRunner::start(MapRequest request, std::unique_ptr<SPLMapCache> cache,
                         std::shared_ptr<JobProgress> progress) {
    if (running_) return false;
    if (worker_.joinable()) worker_.join();
    running_ = true;
    progress_ = progress ? std::move(progress) : std::make_shared<JobProgress>();
    cache_.reset();
    result_.reset();
    auto ownCache = cache ? std::move(cache) : std::make_unique<SPLMapCache>();
    worker_ = std::thread(
        [this, req = std::move(request), c = std::move(ownCache), p = progress_]() mutable {
            std::optional<SummedMap> map = RunMapJob(req, *c, *p);
            std::shared_ptr<const SummedMap> shared =
                map ? std::make_shared<const SummedMap>(std::move(*map)) : nullptr;
            // Back to the GUI thread; dropped if the runner is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, c = std::shared_ptr<SPLMapCache>(std::move(c)), shared]() mutable {
                    cache_ = std::make_unique<SPLMapCache>(std::move(*c));
                    result_ = shared;
                    complete();
                },
                Qt::QueuedConnection);
        });
    return true;
}

void MapJobRunner::abort() {
    if (progress_) progress_->bAbort = true;
}

void MapJobRunner::complete() {
    if (worker_.joinable()) worker_.join();
    // Cleared before the signal, so a directly connected slot may call start() again.
    running_ = false;
    // Read only after the job has ended, so a late abort can come together with a finished map.
    const bool aborted = progress_ && progress_->Aborted();
    emit finished(result_, aborted);
}

}  // namespace orpa
