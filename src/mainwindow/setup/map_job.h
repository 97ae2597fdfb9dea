#pragma once
// The map job of the Setup page: the grid, band cache, runner and progress window
// (SplMapState), the map that is shown, the request that waits for the running job, and the
// job's mode.
//
// A map request puts the job into kRunning when it starts and back into kIdle when its picture
// is drawn; the window asks Running() (menus, close) and hears of both changes through
// runningChanged. Nothing is held across the event loop: the mode is a value, read where it
// matters. A request made while the job runs waits (merged with any other waiting one) and
// runs when the job has ended; a close asked for while it runs aborts it, and the job ends in
// kClosing, after which the close goes ahead.

#include <QObject>
#include <memory>
#include <optional>

#include "mainwindow/setup/spl_map_state.h"

class QWidget;

namespace orpa {

class MapJob : public QObject {
    Q_OBJECT
  public:
    enum class Mode { kIdle, kRunning, kClosing };
    struct Request {
        bool allBands = false;
        bool noCalc = true;
    };

    // owner: the window the progress window is centred on.
    explicit MapJob(QWidget* owner);
    ~MapJob() override;

    SplMapState& State() { return *state_; }
    const SplMapState& State() const { return *state_; }

    Mode mode() const { return mode_; }
    bool Running() const { return mode_ != Mode::kIdle; }
    // A request begins (kIdle to kRunning) and its picture is done (back to kIdle). Ending
    // gives back what was asked for meanwhile: a close, or the merged waiting request.
    void Begin();
    struct Ended {
        bool close = false;
        std::optional<Request> next;
    };
    Ended End();

    // A request while the job runs: kept, merged with one already waiting (all bands when
    // either asks for them, computing when either may).
    void Postpone(const Request& request);
    // A close while the job runs: the job is aborted and ends in kClosing.
    void AbortForClose();

    // True while the colour map is on the array view.
    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

    // Aborts and waits for the worker threads; nothing reaches the page afterwards.
    void Shutdown();

  signals:
    void runningChanged(bool running);

  private:
    std::unique_ptr<SplMapState> state_;
    Mode mode_ = Mode::kIdle;
    bool shown_ = false;
    std::optional<Request> pending_;
};

}  // namespace orpa
