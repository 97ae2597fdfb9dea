/*
 * Checks two error measures of an SPL curve: the RMS difference from target levels and the RMS
 * deviation of its steps from a given slope. A curve holds its levels first and its maximum and
 * minimum in the last two places.
 */
#include "acoustics/error_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orpa {
namespace {

TEST(ErrorMeasures, RmsAgainstTargets) {
    const SPLCurve curve{80, 82, 84, 84, 80};  // three levels, maximum, minimum
    struct Case {
        std::vector<float> target;
        double expect;
    };
    // In the third case the differences -1, 1 and 3 give (1 + 1 + 9) / 3 = 11/3 under the root.
    const Case cases[] = {
        {{80, 82, 84}, 0.0},
        {{81, 82, 83}, std::sqrt(2.0 / 3.0)},
        {{81, 81, 81}, std::sqrt(11.0 / 3.0)},
        {{80, 82, 84, 1000, 1000}, 0.0},  // the trailing extremes never enter
    };
    for (const Case& c : cases) EXPECT_NEAR(CalcRmsDiff(curve, c.target), c.expect, 1e-6);
    EXPECT_NEAR(CalcRmsDiff(curve, std::vector<float>{81, 81, 81}), 1.9149, 1e-4);
}

TEST(ErrorMeasures, SlopeRms) {
    const SPLCurve curve{80, 82, 84, 84, 80};
    EXPECT_NEAR(CalcSlopeRms(curve, 2.0f), 0.0, 1e-9);
    // Both steps are 2 dB, so each misses a slope of 0 by 2.
    EXPECT_NEAR(CalcSlopeRms(curve, 0.0f), 2.0, 1e-6);
    // A straight falling curve scores 0 against its own slope wherever it lies.
    EXPECT_NEAR(CalcSlopeRms(SPLCurve{100, 99.5f, 99, 98.5f, 100, 98.5f}, -0.5f), 0.0, 1e-6);
}

TEST(ErrorMeasures, TooShortCurvesGiveZero) {
    EXPECT_EQ(CalcRmsDiff(SPLCurve{0, 0}, std::vector<float>{}), 0.0);
    EXPECT_EQ(CalcRmsDiff(SPLCurve{}, std::vector<float>{1}), 0.0);
    // One level is left after the extremes, which makes no step to measure.
    EXPECT_EQ(CalcSlopeRms(SPLCurve{90, 90, 90}, 1.0f), 0.0);
    EXPECT_EQ(CalcSlopeRms(SPLCurve{}, 1.0f), 0.0);
}

}  // namespace
}  // namespace orpa
