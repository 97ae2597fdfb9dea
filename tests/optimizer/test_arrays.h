#pragma once
// Line arrays of the standard and the compact system for the optimizer tests.

#include <cstdint>
#include <vector>

#include "model/line_array.h"
#include "model/system_data.h"
#include "support/line_arrays.h"

namespace orpa::testing {

inline const SystemStore& Store() {
    return test::BuiltInStore();
}

inline SystemData Sys(int16_t arrayType) {
    return test::BuiltInSystem(arrayType);
}

// A flown array in angle mode with the given codes at the used positions and the given
// angle list (element 0 the first-box angle, then one splay index per joint).
inline LineArray BuildArray(int16_t arrayType, const std::vector<int16_t>& types,
                            const std::vector<int16_t>& angles) {
    return test::BuildArray({arrayType, types, angles, true, false, {2.0f, 8.0f}});
}

}  // namespace orpa::testing
