/*
 * Builds the single state on the first call, in a function-local static.
 */
#include "shell/base/app_state.h"

namespace orpa {

AppState& App() {
    static AppState state;
    return state;
}

}  // namespace orpa
