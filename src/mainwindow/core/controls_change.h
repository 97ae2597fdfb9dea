#pragma once
// Scopes of the window's code: a change of controls made by code, and the writing of the
// default project into the controls. Both nest: the state holds while any scope is open.

namespace orpa {

// Who keeps the state "code is changing controls". While code changes controls (a refresh,
// a fill of lists, a redraw that moves frames), a resize of the window is laid out when the
// last such change has ended, not in the middle of it. Every Begin is followed by one End;
// ControlsChange below is the only way to enter the state.
class ControlsChangeOwner {
  public:
    virtual void BeginControlsChange() = 0;
    virtual void EndControlsChange() = 0;

  protected:
    ~ControlsChangeOwner() = default;
};

// Scope of a change of controls made by code.
class ControlsChange {
  public:
    explicit ControlsChange(ControlsChangeOwner& owner) : owner_(owner) {
        owner_.BeginControlsChange();
    }
    ~ControlsChange() { owner_.EndControlsChange(); }
    ControlsChange(const ControlsChange&) = delete;
    ControlsChange& operator=(const ControlsChange&) = delete;

  private:
    ControlsChangeOwner& owner_;
};

// A state that holds for the time of one or more nested scopes (ScopedState::Enter).
class ScopedState {
  public:
    bool Active() const { return depth_ > 0; }

    class Enter {
      public:
        explicit Enter(ScopedState& state) : state_(state) { ++state_.depth_; }
        ~Enter() { --state_.depth_; }
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

      private:
        ScopedState& state_;
    };

  private:
    int depth_ = 0;
};

}  // namespace orpa
