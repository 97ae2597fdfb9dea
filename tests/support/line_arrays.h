#pragma once
// Line arrays for tests and benchmarks, set up as the main window commits them: the counts of
// straight, trapezoidal and bass cabinets agree with the codes at the used positions.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/line_array.h"
#include "model/system_data.h"

namespace orpa::test {

struct ArraySetup {
    int16_t arrayType = 0;
    std::vector<int16_t> types;   // codes at the used positions; the others stay unused (-1)
    std::vector<int16_t> angles;  // entry 0 first angle or pick hole, then one per joint; rest 0
    bool flown = true;
    bool pin = false;  // entry 0 is the pick hole (pin mode), else the first angle
    std::array<float, 2> cradle{0.0f, 0.0f};
};

// The built-in systems (geometry and rigging frames, no directivity data).
inline const SystemStore& BuiltInStore() {
    static const SystemStore store = MakeBuiltInStore();
    return store;
}

inline SystemData BuiltInSystem(int16_t arrayType) {
    return SelectArrayType(BuiltInStore(), arrayType);
}

// The array of the setup; the counts are taken from the codes of the array type's built-in
// system. The centre of mass is not computed.
inline LineArray BuildArray(const ArraySetup& setup) {
    const SystemData sys = BuiltInSystem(setup.arrayType);
    int16_t g = 0, t = 0, b = 0;
    for (int16_t c : setup.types) {
        if (c == sys.types.giTypeGerade)
            ++g;
        else if (c == sys.types.giTypeSchraeg)
            ++t;
        else if (c == sys.types.giTypeBass)
            ++b;
    }
    LineArray la;
    la.GBSetArrayType(setup.arrayType);
    la.GBSetNumGerade(g);
    la.GBSetNumSchraeg(t);
    la.GBSetNumBass(b);
    la.GBSetNumSpeakers(static_cast<int16_t>(static_cast<int>(setup.types.size()) - b));
    TypeList types;
    types.fill(sys.types.giTypeNone);
    std::copy_n(setup.types.begin(), std::min(setup.types.size(), types.size()), types.begin());
    la.GBSetAllType(types);
    AngleList angles{};
    std::copy_n(setup.angles.begin(), std::min(setup.angles.size(), angles.size()), angles.begin());
    la.GBSetAllAngle(angles);
    la.GBSetMounting(setup.flown);
    la.GBSetAngleOrPin(setup.pin);
    la.GBSetCradleCoord(setup.cradle);
    return la;
}

// Codes of nStraight straight cabinets above nTrapezoid trapezoidal ones.
inline std::vector<int16_t> StraightOverTrapezoids(const SystemData& sys, int nStraight,
                                                   int nTrapezoid) {
    std::vector<int16_t> codes(static_cast<size_t>(nStraight), sys.types.giTypeGerade);
    codes.insert(codes.end(), static_cast<size_t>(nTrapezoid), sys.types.giTypeSchraeg);
    return codes;
}

// Splay indices opening toward the bottom: joint k at k / 4 + 1, brought into the joint's
// allowed range (the array's codes decide the ranges); entry 0 is left as it is.
inline void OpenTowardTheBottom(LineArray& la, const SystemData& sys) {
    AngleList angles = la.GIAGetAllAngle();
    const std::vector<AngleRange> bounds = la.IAGetAngleBounds(sys);
    for (size_t k = 0; k < bounds.size() && k + 1 < angles.size(); ++k) {
        const int want = static_cast<int>(k) / 4 + 1;
        angles[k + 1] =
            static_cast<int16_t>(std::clamp(want, int{bounds[k][0]}, int{bounds[k][1]}));
    }
    la.GBSetAllAngle(angles);
}

}  // namespace orpa::test
