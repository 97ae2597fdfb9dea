#pragma once
// A gate on a worker thread: the worker is held at a point the test chose until the test opens
// the gate, so the test knows the worker is still inside (a search still running, a rating
// not yet returned) while it acts.
//
// Either the worker calls Hold where it must stop, or it calls Rated for each rating and the
// gate holds the one numbered as Arm or ArmAfter set. A hold may be given a way to end early
// (the search told to end), checked every millisecond, so a cancelled search never waits for
// a gate nobody opens.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace orpa::test {

class ThreadGate {
  public:
    // On the worker: holds it here until Open (or until giveUp returns true).
    void Hold(const std::function<bool()>& giveUp = {}) {
        std::unique_lock<std::mutex> lock(m_);
        HoldLocked(lock, giveUp);
    }

    // On the worker, once per rating: counts it and holds the armed one.
    void Rated(const std::function<bool()>& giveUp = {}) {
        std::unique_lock<std::mutex> lock(m_);
        if (++rated_ != holdAt_) return;
        HoldLocked(lock, giveUp);
    }

    // The rating to hold, counted from the first rating through the gate (0 holds none).
    void Arm(int at) {
        std::lock_guard<std::mutex> lock(m_);
        holdAt_ = at;
        entered_ = open_ = false;
    }
    // The rating to hold, counted from the ratings through the gate so far.
    void ArmAfter(int more) {
        std::lock_guard<std::mutex> lock(m_);
        holdAt_ = rated_ + more;
        entered_ = open_ = false;
    }

    // On the test: waits until the worker is held.
    void WaitEntered() {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return entered_; });
    }
    // On the test: lets the held worker go on (and every later Hold pass).
    void Open() {
        std::lock_guard<std::mutex> lock(m_);
        open_ = true;
        cv_.notify_all();
    }

    // The ratings through the gate so far.
    int RatedCount() const {
        std::lock_guard<std::mutex> lock(m_);
        return rated_;
    }

  private:
    void HoldLocked(std::unique_lock<std::mutex>& lock, const std::function<bool()>& giveUp) {
        entered_ = true;
        cv_.notify_all();
        if (!giveUp) {
            cv_.wait(lock, [&] { return open_; });
            return;
        }
        while (!open_ && !giveUp()) cv_.wait_for(lock, std::chrono::milliseconds(1));
    }

    mutable std::mutex m_;
    std::condition_variable cv_;
    int holdAt_ = 0;
    int rated_ = 0;
    bool entered_ = false, open_ = false;
};

}  // namespace orpa::test
