#pragma once
// Scenes for the engine tests, built by hand: cabinets placed directly, directivity
// synthetic (omnidirectional, or a random smooth pattern).

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "acoustics/spl_engine.h"
#include "model/line_array.h"
#include "model/speaker_data_reader.h"
#include "support/line_arrays.h"
#include "support/system_data.h"

namespace orpa::testing {

inline SplScene OmniScene(float temperature = 21.0f) {
    SplScene s;
    s.bands = MakeBandTables(temperature);
    s.types.fill(-1);
    return s;  // level 0 dB and phase 0 everywhere, sensitivity 0
}

inline void AddCabinet(SplScene& s, float x, float y, float axis, int16_t type = 0) {
    const int j = s.numPositions++;
    s.origins[static_cast<size_t>(j)] = x;
    s.origins[static_cast<size_t>(j + kNumPositions)] = y;
    s.origins[static_cast<size_t>(j + 2 * kNumPositions)] = axis;
    s.types[static_cast<size_t>(j)] = type;
}

// A scene like a flown array: n cabinets stacked downward from (0, top), each tilted a
// little more, with a directivity that narrows with frequency and random phase wiggles.
inline SplScene RandomArrayScene(std::mt19937& rng, int n, float top = 8.0f) {
    SplScene s = OmniScene(std::uniform_real_distribution<float>(-10.0f, 40.0f)(rng));
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int b = 0; b < kNumBands; ++b) {
        const double width = 40.0 + 140.0 * (1.0 - b / 21.0) + 20.0 * u(rng);
        double ph = 360.0 * u(rng);
        for (int k = 0; k < kNumAngles; ++k) {
            double ang = 5.0 * k;
            if (ang > 180.0) ang = 360.0 - ang;
            const double x = ang / width;
            s.level.at(b, k) = static_cast<float>(std::min(40.0, 12.0 * x * x + 2.0 * u(rng)));
            ph += 40.0 * (u(rng) - 0.5);
            ph = std::fmod(ph + 360.0, 360.0);
            s.phase.at(b, k) = static_cast<float>(ph);
        }
    }
    for (int m = 0; m < 3; ++m)
        for (int b = 0; b < kNumBands; ++b) s.sens.v[m][b] = 100.0 + 10.0 * m + 3.0 * u(rng);
    float y = top, axis = -2.0f;
    for (int j = 0; j < n; ++j) {
        const auto type = static_cast<int16_t>(u(rng) < 0.5f ? 0 : 1);
        AddCabinet(s, 0.3f + 0.05f * u(rng), y, axis, type);
        y -= 0.23f;
        axis -= 1.5f * std::floor(u(rng) * 7.0f);
    }
    return s;
}

// The standard system with the directivity of bin/system.dat; false when it cannot be read.
inline bool StandardSystem(SystemData& sys) {
    const test::StandardWithData& data = test::StandardSystemWithData();
    sys = data.sys;
    return data.error.empty();
}

// A flown array of n mid/high cabinets of the standard system, hung at (x, y), splay angles
// the lowest allowed at the top and opening toward the bottom.
inline LineArray FlownArray(const SystemData& sys, int n, float x, float y) {
    LineArray la = test::BuildArray(
        {0, test::StraightOverTrapezoids(sys, n / 2, n - n / 2), {}, true, false, {x, y}});
    test::OpenTowardTheBottom(la, sys);
    return la;
}

}  // namespace orpa::testing
