#include "acoustics/spl_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "acoustics/spl_fast.h"
#include "scene_fixture.h"

namespace orpa {
namespace {

using testing::AddCabinet;
using testing::OmniScene;

using LineFn = SPLCurve (*)(const SplScene&, int16_t, int16_t, const AreaLine&, int16_t, int32_t,
                            bool);

// Every physics test runs on both paths.
class LineSpl : public ::testing::TestWithParam<LineFn> {
  protected:
    SPLCurve Line(const SplScene& s, int16_t b0, int16_t b1, const AreaLine& a, int32_t n,
                  int16_t mode = 0, bool aw = false) {
        return GetParam()(s, b0, b1, a, mode, n, aw);
    }
    // Level of one band at one point.
    float At(const SplScene& s, int16_t b, float x, float y) {
        return Line(s, b, b, AreaLine{x, y, x, y, 0, 0}, 1)[0];
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, LineSpl, ::testing::Values(&CalcLineSPLReference, &CalcLineSPL),
                         [](const auto& info) { return info.index == 0 ? "Reference" : "Fast"; });

TEST(Directivity, Interpolation) {
    DirectivityTable t;
    t.at(3, 0) = 0;
    t.at(3, 1) = 10;
    t.at(3, 71) = 4;
    EXPECT_DOUBLE_EQ(InterpLevel(t, 3, 0.25f), 2.5);
    EXPECT_DOUBLE_EQ(InterpLevel(t, 3, 71.5f), 2.0);  // index 72 reads index 0
    EXPECT_DOUBLE_EQ(InterpLevel(t, 3, 72.0f), 0.0);  // 360 degrees reads index 0, t = 0

    struct Case {
        float p0, p1, t;
        double expect;
    };
    const Case cases[] = {
        {350, 10, 0.5f, 360.0},                           // short way round, result above 360 kept
        {10, 350, 0.5f, 360.0}, {100, 280, 0.5f, 190.0},  // exactly 180 apart: no wrap
        {0, 90, 0.25f, 22.5},   {359, 0, 0.0f, 359.0},
    };
    for (const Case& c : cases) {
        DirectivityTable p;
        p.at(5, 10) = c.p0;
        p.at(5, 11) = c.p1;
        EXPECT_NEAR(InterpPhase(p, 5, 10.0f + c.t), c.expect, 1e-9) << c.p0 << " " << c.p1;
    }
}

TEST(Directivity, DirectionIntoFullCircle) {
    struct Case {
        float dx, dy, axis, expect;
    };
    const Case cases[] = {
        {1, 0, 0, 0},                       // on axis
        {0, -1, -90, 0},                    // axis pointing down, point below
        {0, 1, 0, 270},                     // point above a horizontal axis
        {1, 0, 725, 5},                     // axis beyond +360 still lands in the table
        {1, 0, -725, 355},                  // and beyond -360
        {1, 0, -1080, 0},  {0, 0, 30, 30},  // on the origin: the axis angle itself
    };
    for (const Case& c : cases) {
        const float th = DirectionToPoint(c.dx, c.dy, c.axis);
        EXPECT_NEAR(th, c.expect, 1e-3) << c.axis;
        EXPECT_GE(th, 0.0f);
        EXPECT_LT(th, 360.0f);
    }
}

TEST_P(LineSpl, OmniSourceOnAxis) {
    SplScene s = OmniScene();
    AddCabinet(s, 0, 0, 0);
    const float l2 = At(s, 10, 2, 0);
    EXPECT_NEAR(l2, -6.0206 + 2 * s.bands.faAirAbs[10], 1e-4);
    // 6.02 dB per doubling of distance plus the air absorption, in every band.
    for (int16_t b : {0, 10, 21}) {
        for (float d = 1; d <= 32; d *= 2) {
            const float near = At(s, b, d, 0), far = At(s, b, 2 * d, 0);
            EXPECT_NEAR(near - far, 6.0206 - d * s.bands.faAirAbs[b], 2e-3) << b << " " << d;
        }
    }
    // Inside the 0.1 m floor the level stays put.
    EXPECT_NEAR(At(s, 10, 0.05f, 0), At(s, 10, 0.1f, 0), 1e-5);
    EXPECT_NEAR(At(s, 10, 0, 0), 20.0, 1e-3);
}

TEST_P(LineSpl, CoincidentSourcesAddCoherently) {
    for (int n = 1; n <= 4; ++n) {
        SplScene s = OmniScene();
        for (int j = 0; j < n; ++j) AddCabinet(s, 0, 0, -10);
        SplScene one = OmniScene();
        AddCabinet(one, 0, 0, -10);
        EXPECT_NEAR(At(s, 12, 5, -1) - At(one, 12, 5, -1), 20 * std::log10(n), 1e-3) << n;
    }
    // Bass cabinets and empty positions do not radiate.
    SplScene two = OmniScene();
    AddCabinet(two, 0, 0, 0);
    AddCabinet(two, 0, 0, 0, 1);
    SplScene withBass = two;
    AddCabinet(withBass, 0.5f, 0.5f, 0, two.codes.giTypeBass);
    AddCabinet(withBass, 0.5f, 0.5f, 0, -1);
    EXPECT_EQ(At(withBass, 4, 3, 0), At(two, 4, 3, 0));
}

TEST_P(LineSpl, HalfWavelengthNullFollowsSpeedOfSound) {
    const int16_t b = 12;  // 1.6 kHz
    auto nullDepth = [&](float temperature, float spacing) {
        SplScene s = OmniScene(temperature);
        AddCabinet(s, 0, 0, 0);
        SplScene two = s;
        AddCabinet(two, -spacing, 0, 0);
        return At(two, b, 20, 0) - At(s, b, 20, 0);
    };
    const float f = MakeBandTables(21).faBandFreq[b];
    const float c21 = MakeBandTables(21).fSoundSpeed, c45 = MakeBandTables(45).fSoundSpeed;
    EXPECT_LT(nullDepth(21, c21 / (2 * f)), -35.0f);
    EXPECT_LT(nullDepth(45, c45 / (2 * f)), -35.0f);
    // The null moves with the speed of sound: the spacing of 21 deg C is no null at 45 deg C.
    EXPECT_GT(nullDepth(45, c21 / (2 * f)), -20.0f);
    // A whole wavelength adds in phase.
    EXPECT_NEAR(nullDepth(21, c21 / f), 6.02f, 0.05f);
}

TEST_P(LineSpl, PointsAlongTheLine) {
    SplScene s = OmniScene();
    AddCabinet(s, 0, 5, -20);
    // n = 0: only the extremes, both 0.
    EXPECT_EQ(Line(s, 0, 21, AreaLine{1, 0, 11, 0, 0, 10}, 0), (SPLCurve{0, 0}));
    // n = 1: level, maximum and minimum equal.
    const SPLCurve one = Line(s, 0, 21, AreaLine{1, 0, 11, 0, 0, 10}, 1);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0], one[1]);
    EXPECT_EQ(one[0], one[2]);
    // Length 0: every point at the start.
    const SPLCurve flat = Line(s, 3, 9, AreaLine{4, 1, 9, 9, 30, 0}, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flat[i], flat[0]);
    // Points at 0, s, .., (n-1)s from the start; the end is not sampled.
    const SPLCurve c = Line(s, 10, 10, AreaLine{2, 0, 12, 0, 0, 10}, 4);
    ASSERT_EQ(c.size(), 6u);
    const float expect[] = {At(s, 10, 2, 0), At(s, 10, 4.5f, 0), At(s, 10, 7, 0),
                            At(s, 10, 9.5f, 0)};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], expect[i], 1e-4) << i;
    EXPECT_EQ(c[4], *std::max_element(c.begin(), c.begin() + 4));
    EXPECT_EQ(c[5], *std::min_element(c.begin(), c.begin() + 4));
}

TEST_P(LineSpl, LevelModeAndWeighting) {
    SplScene s = OmniScene();
    AddCabinet(s, 0, 0, 0);
    s.sens.v[1][7] = 120.0;
    const AreaLine p{3, 0, 3, 0, 0, 0};
    EXPECT_NEAR(Line(s, 7, 7, p, 1, 1)[0] - Line(s, 7, 7, p, 1, 0)[0], 120.0, 1e-3);
    EXPECT_NEAR(Line(s, 0, 0, p, 1, 0, true)[0] - Line(s, 0, 0, p, 1, 0, false)[0], -18.79892,
                1e-3);
    // Broadband of 22 equal bands (air absorption aside) is about 13.4 dB above one band.
    EXPECT_NEAR(Line(s, 0, 21, p, 1)[0] - Line(s, 10, 10, p, 1)[0], 10 * std::log10(22.0), 0.3);
}

// Two tabled cabinets at one point, worked out by hand from the propagation formulas in
// double precision: angle measured clockwise from the cabinet's axis (index 1 lies below a
// horizontal axis), the table's level taken off and its phase subtracted, the level offset
// of the mode per cabinet and the A-weighting on the band power.
TEST_P(LineSpl, TabledSourcesByHand) {
    const int16_t b = 14;
    SplScene s = OmniScene();
    for (int k = 0; k < kNumAngles; ++k) {
        s.level.at(b, k) = 0.2f * static_cast<float>(k);
        s.phase.at(b, k) = static_cast<float>((37 * k) % 360);
    }
    s.sens.v[2][b] = 97.5;
    struct Cab {
        double x, y, axis;
    };
    const Cab cabs[] = {{0, 0, -10}, {0, -0.5, 5}};
    AddCabinet(s, 0, 0, -10, s.codes.giTypeGerade);
    AddCabinet(s, 0, -0.5f, 5, s.codes.giTypeSchraeg);
    const double px = 6, py = -2.5;
    const double pi = std::acos(-1.0);
    const double f = 62.5 * std::pow(2.0, 16.0 / 3.0);
    const double c = 331.4 * (1.0 + 21.0 / 546.3);
    double re = 0, im = 0;
    for (const Cab& cab : cabs) {
        const double dx = px - cab.x, dy = py - cab.y;
        const double d = std::hypot(dx, dy);
        double th = std::atan2(-dy, dx) * 180.0 / pi + cab.axis;
        th = std::fmod(th + 720.0, 360.0);
        const double a = th / 5.0;
        const int k = static_cast<int>(a);
        const double t = a - k;
        const double lev = (1 - t) * 0.2 * k + t * 0.2 * (k + 1);
        double p0 = (37 * k) % 360, p1 = (37 * (k + 1)) % 360;
        if (std::fabs(p0 - p1) > 180) (p0 <= p1 ? p0 : p1) += 360;
        const double ph = (1 - t) * p0 + t * p1;
        const double l = -20 * std::log10(d) + 97.5 + d * s.bands.faAirAbs[b] - lev;
        const double amp = std::pow(10.0, l / 20);
        const double phi = 2 * pi * f * d / c - ph * pi / 180;
        re += amp * std::cos(phi);
        im += amp * std::sin(phi);
    }
    const double expect = 10 * std::log10(s.bands.faAWeight[b] * (re * re + im * im));
    const float x = static_cast<float>(px), y = static_cast<float>(py);
    EXPECT_NEAR(Line(s, b, b, AreaLine{x, y, x, y, 0, 0}, 1, 2, true)[0], expect, 1e-3);
}

TEST_P(LineSpl, NoPowerGivesTheFloor) {
    SplScene s = OmniScene();
    AddCabinet(s, 0, 0, 0, s.codes.giTypeBass);  // nothing radiates
    const SPLCurve c = Line(s, 0, 21, AreaLine{1, 0, 5, 0, 0, 4}, 3);
    EXPECT_EQ(c, SPLCurve(5, kSplFloorDb));
    SplScene t = OmniScene();
    AddCabinet(t, 0, 0, 0);
    // An empty band range: every weight is zero.
    EXPECT_EQ(Line(t, 5, 4, AreaLine{1, 0, 5, 0, 0, 4}, 2), SPLCurve(4, kSplFloorDb));
}

TEST(LineSplPaths, FastMatchesReferenceOnRandomArrays) {
    for (const char* build : {"avx2", "generic"}) {
        if (!fastspl::SelectKernel(build)) continue;
        std::mt19937 rng(7);
        for (int trial = 0; trial < 6; ++trial) {
            const SplScene s = testing::RandomArrayScene(rng, 4 + 4 * trial);
            const AreaLine area{2, 0, 38, 3, 4.76f, 36.12f};
            for (auto [b0, b1] : {std::pair<int16_t, int16_t>{0, 21}, {10, 10}, {3, 13}}) {
                const SPLCurve ref = CalcLineSPLReference(s, b0, b1, area, 1, 100, trial % 2 == 0);
                const SPLCurve fast = CalcLineSPL(s, b0, b1, area, 1, 100, trial % 2 == 0);
                ASSERT_EQ(ref.size(), fast.size());
                for (size_t i = 0; i < ref.size(); ++i) {
                    EXPECT_NEAR(fast[i], ref[i], 0.01)
                        << build << " " << trial << " band " << b0 << " point " << i;
                }
            }
        }
    }
    fastspl::SelectKernel("best");
}

}  // namespace
}  // namespace orpa
