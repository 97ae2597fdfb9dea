#pragma once
// Line arrays of the standard and the compact system for the optimizer tests.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/line_array.h"
#include "model/system_data.h"

namespace orpa::testing {

inline const SystemStore& Store() {
    static const SystemStore s = MakeBuiltInStore();
    return s;
}

inline SystemData Sys(int16_t arrayType) {
    return SelectArrayType(Store(), arrayType);
}

// A flown array in angle mode with the given codes at the used positions and the given
// angle list (element 0 the first-box angle, then one splay index per joint).
inline LineArray BuildArray(int16_t arrayType, const std::vector<int16_t>& types,
                            const std::vector<int16_t>& angles) {
    const SystemData sys = Sys(arrayType);
    LineArray la;
    int16_t g = 0, t = 0, b = 0;
    for (int16_t c : types) {
        if (c == sys.types.giTypeGerade)
            ++g;
        else if (c == sys.types.giTypeSchraeg)
            ++t;
        else if (c == sys.types.giTypeBass)
            ++b;
    }
    la.GBSetArrayType(arrayType);
    la.GBSetNumGerade(g);
    la.GBSetNumSchraeg(t);
    la.GBSetNumBass(b);
    la.GBSetNumSpeakers(static_cast<int16_t>(static_cast<int>(types.size()) - b));
    TypeList tl;
    tl.fill(-1);
    std::copy(types.begin(), types.end(), tl.begin());
    la.GBSetAllType(tl);
    AngleList al{};
    std::copy(angles.begin(), angles.end(), al.begin());
    la.GBSetAllAngle(al);
    la.GBSetMounting(true);
    la.GBSetAngleOrPin(false);
    const float cradle[2] = {2.0f, 8.0f};
    la.GBSetCradleCoord(cradle);
    return la;
}

}  // namespace orpa::testing
