#pragma once
// The search of the splay benchmarks: the standard system, a flown array of 24 mid/high
// cabinets, the ten joints 12 to 21 varied over their neighbouring indices (3^10 = 59049
// configurations), 200 evaluation points along a 30 m audience area, all 22 bands
// ("Smooth Area"). Shared by the bare search and the search run through its window.

#include <cmath>
#include <vector>

#include "acoustics/band_tables.h"
#include "bench_data.h"
#include "model/line_array.h"
#include "model/numeric.h"
#include "model/system_data.h"
#include "optimizer/optimizer_search.h"
#include "support/line_arrays.h"

namespace orpa::bench {

inline constexpr int64_t kConfigs = 59049;

struct Fixture {
    SystemData sys;
    LineArray array;
    BandTables bands;
    AudienceArea area{};
};

inline const Fixture& TheFixture() {
    static const Fixture f = [] {
        Fixture out;
        out.sys = bench::StandardSystem();
        // Four straight cabinets on top, twenty trapezoidal ones below; the first level.
        std::vector<int16_t> angles(24, 0);
        angles[4] = 1;  // straight to trapezoidal
        for (size_t k = 5; k <= 23; ++k) angles[k] = static_cast<int16_t>(k < 14 ? 4 : 5);
        out.array = test::BuildArray(
            {0, test::StraightOverTrapezoids(out.sys, 4, 20), angles, true, false, {3.0f, 13.5f}});
        out.bands = MakeBandTables(21.0f);
        const float x1 = 5, y1 = 0, x2 = 35, y2 = 1.5f;
        out.area = {x1,
                    y1,
                    x2,
                    y2,
                    static_cast<float>(std::atan2(y2 - y1, x2 - x1) * 180 / kPi),
                    static_cast<float>(std::hypot(x2 - x1, y2 - y1))};
        return out;
    }();
    return f;
}

// The hand-off of the main window, in its order, then the window's load.
inline void Prepare(OptimizerSearch& s) {
    const Fixture& f = TheFixture();
    s.SetOptLineArr(f.array.Duplicate());
    s.SetSystem(f.sys);
    s.setSpeakers_all({0, 22});
    s.setSpeakers({12, 21});
    s.setAreaZero(f.area[0]);
    s.setArea(f.area);
    s.setFitLine({f.area[0], f.area[5], -0.1f, 0.0f});
    s.SetBW(0, 21, 1, false, 1);
    s.setWholeArea(f.area);
    s.Load();
    s.SetNeighbourOnly(true);
    s.SetNumPoints(200);
}

}  // namespace orpa::bench
