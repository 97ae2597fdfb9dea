#pragma once
// The type of the setup optimizer window's opener (the opener itself: optimizer_opener.h).

#include <functional>

namespace orpa {

class ProjectContext;
class SetupPage;
struct OptimizerHandoff;

// Shows the setup optimizer window modally over the window of the page for the handed-over
// inputs and returns when it is closed.
using OptimizerOpener =
    std::function<void(SetupPage& page, ProjectContext& ctx, const OptimizerHandoff& handoff)>;

}  // namespace orpa
