#pragma once
// The pages of the main window: their order on the tab strip, and what the window asks of
// every page.

namespace orpa {

// The pages in their order on the tab strip (the index of each page's tab).
enum class Page { kLocation = 0, kSetup = 1, kRigging = 2, kSubArray = 3 };
inline constexpr int kPageCount = 4;

// What the window asks of each of its pages. The window runs these over all its pages, in
// the tab order; a page answers for its own controls only.
class WindowPage {
  public:
    virtual ~WindowPage() = default;

    // A refresh from the models, first step: the page's controls show what the line array,
    // the room and the settings hold. The window runs this step of every page inside one
    // change of controls by code. False (after the page's message) when the models hold what
    // the page cannot show: the refresh stops there.
    virtual bool ShowFromModels() = 0;
    // Second step, once every page has shown the models, outside the change of controls.
    // asEdit: the shown values are applied as the user's edit would apply them (after Open,
    // Options, the optimizer's Accept; not in the default project).
    virtual void AfterShowFromModels(bool asEdit) = 0;

    // The page's captions in the current language.
    virtual void Retranslate() = 0;

    // The page's controls fitted to the font and the captions they now have (after a new
    // display font, a new language, and at load), before the layout measures the page.
    virtual void FitToFont() = 0;

    // Code locks the page's inputs or frees them (a loaded project starts unlocked).
    virtual void SetLocked(bool locked) = 0;
};

}  // namespace orpa
