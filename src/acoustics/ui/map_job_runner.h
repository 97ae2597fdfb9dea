#pragma once
// Runs a map request on a worker thread and hands the result to the GUI thread.
//
// The runner owns the band cache while a job runs (the job writes it); it hands the cache
// back with the result. finished() is emitted on the GUI thread, from the event loop, once
// every worker has ended.

#include <QObject>
#include <memory>
#include <optional>
#include <thread>

#include "acoustics/spl_map.h"

namespace orpa {

class MapJobRunner : public QObject {
    Q_OBJECT

  public:
    explicit MapJobRunner(QObject* parent = nullptr);
    // A running job is aborted and waited for (the workers stop before their next row).
    ~MapJobRunner() override;

    // Starts a job on its own snapshot. progress may be given (the window's); otherwise a
    // fresh one is made. Returns false while another job runs.
    bool start(MapRequest request, std::unique_ptr<SPLMapCache> cache,
               std::shared_ptr<JobProgress> progress = nullptr);
    bool isRunning() const { return running_; }
    std::shared_ptr<JobProgress> progress() const { return progress_; }
    void abort();

    // The cache back after finished() (null while a job runs).
    std::unique_ptr<SPLMapCache> takeCache() { return std::move(cache_); }

  signals:
    // map is null when the job was aborted or a band was missing.
    void finished(std::shared_ptr<const SummedMap> map, bool aborted);

  private:
    void complete();

    bool running_ = false;
    std::thread worker_;
    std::unique_ptr<SPLMapCache> cache_;
    std::shared_ptr<JobProgress> progress_;
    std::shared_ptr<const SummedMap> result_;
};

}  // namespace orpa
