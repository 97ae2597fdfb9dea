/*
 * Checks the free functions behind the optimizer window with plain values, so no window or search
 * has to exist. Button caption, list texts, plot resolution, level scale and picture placement are
 * each tested on their own. The tests share no state and can run in any order.
 */
#include "optimizer/optimizer_window_rules.h"

#include <gtest/gtest.h>

using namespace orpa;

TEST(OptimizerWindowRules, BeginButtonCaption) {
    struct Case {
        bool running;
        int64_t tested;
        int id;
    };
    // A running search decides the caption alone, whatever the count; only when it is stopped does
    // zero tested differ from one or more.
    for (const Case& c : {Case{true, 0, 223}, Case{true, 7, 223}, Case{false, 0, 154},
                          Case{false, 1, 224}, Case{false, 59049, 224}}) {
        EXPECT_EQ(BeginButtonTextId(c.running, c.tested), c.id) << c.running << " " << c.tested;
    }
}

TEST(OptimizerWindowRules, ListEntriesEndWithTheStartingConfiguration) {
    // Errors are rounded to two decimals and trailing zeros dropped, so 2.345 reads 2.35 and 10.0
    // reads 10.
    const std::vector<ConfigRec> three{{{}, 2.345f}, {{}, 2.355f}, {{}, 10.0f}};
    EXPECT_EQ(ConfigListEntries(three, false, {}, ": Original Setup"),
              (std::vector<ConfigListEntry>{{0, "1: RMS: 2.35dB"},
                                            {1, "2: RMS: 2.36dB"},
                                            {2, "3: RMS: 10dB"},
                                            {3, "4: Original Setup"}}));
    // Fewer tested configurations than places: only those, and the starting one keeps its
    // number 4; A-weighting and the user's decimal separator reach the texts.
    EXPECT_EQ(ConfigListEntries({{{}, 1.5f}}, true, {U','}, ": Original Setup"),
              (std::vector<ConfigListEntry>{{0, "1: RMS: 1,5dB(A)"}, {3, "4: Original Setup"}}));
}

TEST(OptimizerWindowRules, PlotPointsFollowTheGraphWidth) {
    struct Case {
        int width;
        int32_t points;
    };
    // The middle widths fit (width - 68) / 2 with the fraction dropped: 371 gives 151, 372 gives
    // 152. Small or negative widths stay at 2 points, huge ones at kMaxNumPoints.
    for (const Case& c : {Case{370, 151}, Case{371, 151}, Case{372, 152}, Case{72, 2}, Case{70, 2},
                          Case{0, 2}, Case{-10, 2}, Case{100000, kMaxNumPoints}}) {
        EXPECT_EQ(PlotPoints(c.width), c.points) << c.width;
    }
}

TEST(OptimizerWindowRules, CommonScaleOverTheCurves) {
    const SPLCurve a{90, 95, 95, 90}, b{80, 99, 99, 80}, c{92, 93, 93, 92}, empty;
    const SPLCurve* all[] = {&a, &b, &c};
    // The pair holds the maximum first, then the minimum.
    EXPECT_EQ(CommonScale(all), (std::pair<float, float>{99, 80}));
    // Null and empty curves must be skipped; counting an empty one as 0 would pull the minimum
    // below 90.
    const SPLCurve* withGaps[] = {&empty, &c, nullptr, &a};
    EXPECT_EQ(CommonScale(withGaps), (std::pair<float, float>{95, 90}));
    EXPECT_EQ(CommonScale({}), (std::pair<float, float>{0, 0}));
}

TEST(OptimizerWindowRules, ArrayPlacementInThePicture) {
    // Bounds 2 m wide (max x 1.5, min x -0.5) and 4 m high (0 to -4).
    const std::array<float, 4> b{1.5f, 0.0f, -0.5f, -4.0f};
    // Both sides grow by 5 %: 2 m becomes 2.1, 4 m becomes 4.2.
    const PointXY ext = OptSetupExtent(b);
    EXPECT_FLOAT_EQ(ext.fX, 2.1f);
    EXPECT_FLOAT_EQ(ext.fY, 4.2f);
    // Picture 6 m wide, 5 m high: 1.95 spare on each side plus 2.5 % of the width, from min x.
    const auto flown = OptSetupOrigin(b, 6.0, 5.0, true);
    EXPECT_FLOAT_EQ(flown[0], (6.0f - 2.1f) * 0.5f + 0.05f + 0.5f);
    EXPECT_FLOAT_EQ(flown[1], 4.0f * 0.04f + 4.0f);
    const auto stacked = OptSetupOrigin(b, 6.0, 5.0, false);
    EXPECT_FLOAT_EQ(stacked[0], flown[0]);
    // Only the vertical origin depends on flown or stacked: 4.16 becomes 9.16, one picture height
    // more.
    EXPECT_FLOAT_EQ(stacked[1], flown[1] + 5.0f);
}
