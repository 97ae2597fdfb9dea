/*
 * Begin and End bracket a map request; calls to Postpone and AbortForClose in between decide what
 * End returns.
 */
#include "mainwindow/setup/map_job.h"

namespace orpa {

MapJob::MapJob(QWidget* owner) : state_(std::make_unique<SplMapState>(owner)) {}

MapJob::~MapJob() = default;

void MapJob::Begin() {
    if (mode_ != Mode::kIdle) return;
    mode_ = Mode::kRunning;
    emit runningChanged(true);
}

MapJob::Ended MapJob::End() {
    Ended e;
    if (mode_ == Mode::kIdle) return e;
    e.close = mode_ == Mode::kClosing;
    // A close wins over a waiting request, which the reset then drops.
    if (!e.close) e.next = pending_;
    pending_.reset();
    // Idle before the signal, so a directly connected slot already sees Running() false.
    mode_ = Mode::kIdle;
    emit runningChanged(false);
    return e;
}

void MapJob::Postpone(const Request& request) {
    Request r = request;
    if (pending_) {
        // Waiting {false, false} and new {true, true} merge to {true, false}: all bands, computing
        // allowed.
        r.allBands = r.allBands || pending_->allBands;
        r.noCalc = r.noCalc && pending_->noCalc;
    }
    pending_ = r;
}

void MapJob::AbortForClose() {
    if (mode_ == Mode::kIdle) return;
    mode_ = Mode::kClosing;
    state_->Abort();
}

void MapJob::Shutdown() {
    state_->Shutdown();
    pending_.reset();
    if (mode_ != Mode::kIdle) {
        mode_ = Mode::kIdle;
        emit runningChanged(false);
    }
}

}  // namespace orpa
