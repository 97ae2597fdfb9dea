#pragma once
// What the panels of the Setup page ask of the page they sit on: the routines that look at
// the whole page (the warning of an invalid setup, the line array from every panel's inputs
// and the array view).

namespace orpa {

class SetupPanelHost {
  public:
    // The warning of an invalid setup, or the inputs into the model, the view and the
    // pin/angle read-outs refreshed.
    virtual void ShowSetupWarning() = 0;
    // Every panel's inputs into the line array, the read-outs and the plain view.
    virtual void UpdateArrayView() = 0;

  protected:
    ~SetupPanelHost() = default;
};

}  // namespace orpa
