#include "mainwindow/core/spl_panel_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace orpa {
namespace {

TEST(SplPanelRules, BandRangeOfThePanel) {
    struct Case {
        int band, average;
        BandRange want;
    };
    const Case cases[] = {
        {7, 0, {7, 7}},
        {0, 1, {0, 1}},
        {21, 1, {20, 21}},
        {2, 2, {0, 6}},
        {19, 2, {15, 21}},
        {22, 3, {0, 21}},
        {5, 3, {0, 21}},
        // No averaging chosen: 0..0, not the band itself.
        {7, -1, {0, 0}},
        {12, 4, {0, 0}},
        // No band chosen reads as band 0.
        {-1, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PanelBandRange(c.band, c.average), c.want) << c.band << " / " << c.average;
    }
}

TEST(SplPanelRules, LevelModeTestsContinuousFirst) {
    EXPECT_EQ(PanelLevelMode(true, false), 1);
    EXPECT_EQ(PanelLevelMode(false, true), 2);
    EXPECT_EQ(PanelLevelMode(false, false), 0);
    EXPECT_EQ(PanelLevelMode(true, true), 1);
}

TEST(SplPanelRules, BandListFollowsTheAveraging) {
    // Broadband with 22 items adds " All avgd."; a second broadband adds nothing more.
    BandListChange c = BandListForAverage(3, 22, 5);
    EXPECT_TRUE(c.addAllItem);
    EXPECT_TRUE(c.setEnabled);
    EXPECT_FALSE(c.enabled);
    c = BandListForAverage(3, 23, 5);
    EXPECT_FALSE(c.addAllItem);
    EXPECT_FALSE(c.enabled);
    // Leaving broadband removes the item and selects the last band left on.
    c = BandListForAverage(1, 23, 5);
    EXPECT_TRUE(c.removeAllItem);
    EXPECT_TRUE(c.enabled);
    EXPECT_EQ(c.select, 5);
    // With 22 items nothing changes, the enabled state included.
    c = BandListForAverage(0, 22, 5);
    EXPECT_FALSE(c.setEnabled);
    EXPECT_FALSE(c.removeAllItem);
    EXPECT_EQ(c.select, -1);
}

TEST(SplPanelRules, CalculateBandButtonTop) {
    EXPECT_EQ(CalcBandTop(true, 40, 22, 22, 3), 40 - 22 - 6);
    EXPECT_EQ(CalcBandTop(false, 40, 22, 22, 3), 29);
    EXPECT_EQ(CalcBandTop(false, 40, 23, 22, 3), 29);
}

std::array<bool, kNumBands> Flags(std::initializer_list<int> done) {
    std::array<bool, kNumBands> f{};
    for (int b : done) f[static_cast<size_t>(b)] = true;
    return f;
}

TEST(SplPanelRules, WhatARequestComputes) {
    std::array<bool, kNumBands> all{};
    all.fill(true);
    struct Case {
        const char* what;
        bool allBands, noCalc;
        std::array<bool, kNumBands> cached;
        BandRange shown;
        MapRequestPlan want;
    };
    const Case cases[] = {
        {"calculate all, nothing cached", true, false, Flags({}), {3, 3}, {true, 0, 21, true}},
        {"calculate all, all cached", true, false, all, {3, 3}, {false, 0, 21, true}},
        {"calculate all ignores noCalc", true, true, Flags({3}), {3, 3}, {true, 0, 21, true}},
        {"band, missing", false, false, Flags({6}), {5, 7}, {true, 5, 7, true}},
        {"band, cached", false, false, Flags({5, 6, 7}), {5, 7}, {false, 5, 7, true}},
        {"redraw, cached", false, true, Flags({5, 6, 7}), {5, 7}, {false, 5, 7, true}},
        {"redraw, partly cached: plain view",
         false,
         true,
         Flags({5, 7}),
         {5, 7},
         {false, 5, 7, false}},
        {"redraw, empty cache", false, true, Flags({}), {0, 21}, {false, 0, 21, false}},
    };
    for (const Case& c : cases) {
        const MapRequestPlan p = PlanMapRequest(c.allBands, c.noCalc, c.cached, c.shown);
        EXPECT_EQ(p.compute, c.want.compute) << c.what;
        EXPECT_EQ(p.sum, c.want.sum) << c.what;
        if (p.compute) {
            EXPECT_EQ(p.calcStart, c.want.calcStart) << c.what;
            EXPECT_EQ(p.calcEnd, c.want.calcEnd) << c.what;
        }
    }
}

TEST(SplPanelRules, PointCountsFollowTheScreen) {
    // 600 pixels wide graph: (600 - 70) / 2 + 1 = 266.
    EXPECT_EQ(GraphPointCount(600 * 15.0, 15.0), 266);
    EXPECT_EQ(GraphPointCount(601 * 15.0, 15.0), 266);  // truncated
    // A graph narrower than its margins: no points rather than a negative count.
    EXPECT_EQ(GraphPointCount(40 * 15.0, 15.0), 0);
    // A 15 m area on a 30 m wide picture of 1000 pixels: 500 pixels, 251 points.
    EXPECT_EQ(ProfilePointCount(15, 30, 1000 * 15.0, 15.0), 251);
    // An area of length 0 is one point.
    EXPECT_EQ(ProfilePointCount(0, 30, 1000 * 15.0, 15.0), 1);
    EXPECT_EQ(ProfilePointCount(15, 0, 1000 * 15.0, 15.0), 0);
}

TEST(SplPanelRules, CommonScaleOverTheAreas) {
    // Curves end in their maximum and minimum.
    const std::vector<std::vector<float>> three = {
        {90, 95, 95, 90}, {99, 99, 99, 99}, {80, 96, 96, 80}};
    const LevelSpan s = CommonLevelSpan(three);
    EXPECT_FLOAT_EQ(s.fMax, 99);
    EXPECT_FLOAT_EQ(s.fMin, 80);
    // One area: its own extremes; a one-point area still takes part.
    const std::vector<std::vector<float>> one = {{93, 93, 93}};
    EXPECT_FLOAT_EQ(CommonLevelSpan(one).fMax, 93);
    EXPECT_FLOAT_EQ(CommonLevelSpan(one).fMin, 93);
    const std::vector<std::vector<float>> withPoint = {{90, 95, 95, 90}, {70, 70, 70}};
    EXPECT_FLOAT_EQ(CommonLevelSpan(withPoint).fMin, 70);
}

TEST(SplPanelRules, FohText) {
    struct Case {
        float level;
        bool aWeighted;
        char32_t sep;
        const char* want;
    };
    const Case cases[] = {
        {98.44f, false, U'.', "98.4 dB"},  {98.44f, true, U'.', "98.4 dB(A)"},
        {98.25f, false, U'.', "98.2 dB"},  {98.75f, false, U'.', "98.8 dB"},
        {101.0f, true, U',', "101 dB(A)"}, {97.56f, false, U',', "97,6 dB"},
        {-3.04f, false, U'.', "-3 dB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FohLevelText(c.level, c.aWeighted, c.sep), c.want) << c.level;
    }
}

}  // namespace
}  // namespace orpa
