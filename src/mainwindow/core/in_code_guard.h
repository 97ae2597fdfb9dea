#pragma once
// Scope guard for the main window's bIsInCode flag.
//
// Code that changes controls (filling lists, writing texts, switching pages) holds a guard
// for the time of the change: the guard remembers the flag, sets it and gives the remembered
// value back when it goes out of scope, on every path out (return, exception). Nested guards
// therefore leave an outer setting intact. Input handlers test the flag and return at once
// while it is set, so programmatic changes never feed back into the models.

#include <functional>
#include <utility>

namespace orpa {

class InCodeGuard {
  public:
    explicit InCodeGuard(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    // afterRestore runs once the flag has its remembered value again (the owner of the flag
    // catches up with what it postponed while the flag was set).
    InCodeGuard(bool& flag, std::function<void()> afterRestore)
        : flag_(flag), saved_(flag), afterRestore_(std::move(afterRestore)) {
        flag_ = true;
    }
    ~InCodeGuard() {
        flag_ = saved_;
        if (afterRestore_) afterRestore_();
    }
    InCodeGuard(const InCodeGuard&) = delete;
    InCodeGuard& operator=(const InCodeGuard&) = delete;

  private:
    bool& flag_;
    bool saved_;
    std::function<void()> afterRestore_;
};

}  // namespace orpa
