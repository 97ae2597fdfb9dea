#include "model/units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"

namespace orpa {
namespace {

// In metres every factor leaves the length as it is, to the bit.
TEST(Units, MetresLeaveEveryLengthUnchanged) {
    for (float v : {0.0f, -2.5f, 12.345678f, 3.0e38f}) {
        EXPECT_EQ(v * ShownPerMetre(true), v);
        EXPECT_EQ(v * MetresPerKept(true), v);
        EXPECT_EQ(static_cast<double>(v) * LabelPerMetre(true), static_cast<double>(v));
        EXPECT_EQ(static_cast<double>(v) * MetresPerTyped(true), static_cast<double>(v));
    }
}

// A length shown in feet and typed back as the user reads it comes back as the same length,
// for each pair of factors that meets on one box or picture: a factor that drifts from its
// spelling breaks the round trip in the fifth or sixth digit.
TEST(Units, FeetRoundTripPerPurpose) {
    const struct {
        const char* purpose;
        double out;  // metres to feet
        double in;   // feet to metres
        double tolerance;
    } kPairs[] = {
        {"shown, typed back", ShownPerMetre(false), MetresPerTyped(false), 1e-7},
        {"shown, kept", ShownPerMetre(false), MetresPerKept(false), 1e-7},
        {"label, typed back", LabelPerMetre(false), MetresPerTyped(false), 1e-7},
    };
    for (const auto& p : kPairs) {
        for (double metres : {0.3048, 1.0, 12.5, 250.0}) {
            const std::string shown = DblToStr(metres * p.out);
            const double back = StrToNum(shown) * p.in;
            EXPECT_NEAR(back / metres, 1.0, p.tolerance) << p.purpose << ", " << metres << " m";
        }
    }
    // One foot typed is 0.3048 m exactly, and shows as one foot to the shown precision.
    EXPECT_EQ(MetresPerTyped(false) * 1.0, 0.3048);
    EXPECT_EQ(SngToStr(static_cast<float>(MetresPerTyped(false)) * ShownPerMetre(false)), "1");
}

// Temperatures: in Celsius both conversions leave the value as it is; in Fahrenheit the known
// points hold and a shown temperature typed back is the same temperature.
TEST(Units, TemperatureShownAndTypedBack) {
    const struct {
        double celsius, fahrenheit;
    } kPoints[] = {{0, 32}, {100, 212}, {-40, -40}, {21, 69.8}, {37, 98.6}};
    for (const auto& p : kPoints) {
        EXPECT_EQ(ShownTemperature(p.celsius, true), p.celsius);
        EXPECT_EQ(CelsiusOfTyped(p.celsius, true), p.celsius);
        EXPECT_NEAR(ShownTemperature(p.celsius, false), p.fahrenheit, 1e-12) << p.celsius;
        EXPECT_NEAR(CelsiusOfTyped(p.fahrenheit, false), p.celsius, 1e-12) << p.fahrenheit;
        EXPECT_NEAR(CelsiusOfTyped(ShownTemperature(p.celsius, false), false), p.celsius, 1e-12);
    }
}

// Twips to pixels: 15 to a pixel at 96 dpi, 12 at 120 dpi; a half pixel goes to the even one.
TEST(Units, TwipsToPixelsFollowsTheScreen) {
    const struct {
        double twips, dpi;
        int32_t pixels;
    } kCases[] = {
        {15, 96, 1},  {1440, 96, 96}, {15000, 96, 1000}, {15000, 120, 1250},
        {7.5, 96, 0}, {22.5, 96, 2},  {8900, 144, 890},  {0, 96, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
}

}  // namespace
}  // namespace orpa
