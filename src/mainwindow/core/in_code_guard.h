#pragma once
// Scope guard for the main window's bIsInCode flag.
//
// Code that changes controls (filling lists, writing texts, switching pages) holds a guard
// for the time of the change: the guard remembers the flag, sets it and gives the remembered
// value back when it goes out of scope, on every path out (return, exception). Nested guards
// therefore leave an outer setting intact. Input handlers test the flag and return at once
// while it is set, so programmatic changes never feed back into the models.

namespace orpa {

class InCodeGuard {
  public:
    explicit InCodeGuard(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~InCodeGuard() { flag_ = saved_; }
    InCodeGuard(const InCodeGuard&) = delete;
    InCodeGuard& operator=(const InCodeGuard&) = delete;

  private:
    bool& flag_;
    bool saved_;
};

}  // namespace orpa
