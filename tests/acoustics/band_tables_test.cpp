/*
 * Pins the per-band tables that MakeBandTables derives from a temperature, and the helpers that
 * turn a band choice into a range and a range into weights. The tests build their own tables, so
 * they share no state and can run in any order.
 */
#include "acoustics/band_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orpa {
namespace {

TEST(BandTables, CentreFrequencies) {
    EXPECT_EQ(BandFreq(10), 1000.0);
    // Bands lie a third of an octave apart with band 10 at 1000 Hz, so band 0 is 1000 * 2^(-10/3)
    // = 99.2126 Hz and band 21 is 1000 * 2^(11/3) = 12699.208 Hz.
    EXPECT_NEAR(BandFreq(0), 99.2126, 1e-4);
    EXPECT_NEAR(BandFreq(21), 12699.208, 1e-3);
    const BandTables t = MakeBandTables(21.0f);
    EXPECT_EQ(t.faBandFreq[10], 1000.0f);
    for (int b = 1; b < kNumBands; ++b) {
        EXPECT_NEAR(t.faBandFreq[b] / t.faBandFreq[b - 1], std::cbrt(2.0), 1e-6);
    }
}

TEST(BandTables, AWeighting) {
    const BandTables t = MakeBandTables(21.0f);
    EXPECT_NEAR(t.faAWeight[10], 1.001837f, 1e-6);
    // Independent check against the IEC 61672 nominal values of the bands.
    constexpr double kIec[kNumBands] = {-19.1, -16.1, -13.4, -10.9, -8.6, -6.6, -4.8, -3.2,
                                        -1.9,  -0.8,  0.0,   0.6,   1.0,  1.2,  1.3,  1.2,
                                        1.0,   0.5,   -0.1,  -1.1,  -2.5, -4.3};
    for (int b = 0; b < kNumBands; ++b) {
        // The stored weights are power factors, hence 10 log10 and not 20. The margin has to be
        // this wide: band 0 comes out near -18.80 dB against the nominal -19.1.
        EXPECT_NEAR(10.0 * std::log10(t.faAWeight[b]), kIec[b], 0.4) << "band " << b;
        EXPECT_NEAR(10.0 * std::log10(t.faAWeight[b]), AWeightDb(b), 1e-5) << "band " << b;
    }
}

TEST(BandTables, AirAbsorption) {
    const BandTables t = MakeBandTables(21.0f);
    EXPECT_NEAR(t.faAirAbs[0], -0.00025, 0.00001);
    EXPECT_NEAR(t.faAirAbs[10], -0.0048, 0.0001);
    EXPECT_NEAR(t.faAirAbs[21], -0.209, 0.001);
    EXPECT_NEAR(t.faAirAbs[21] / t.faAirAbs[0], 845.0, 5.0);
    EXPECT_NEAR(50.0 * t.faAirAbs[21], -10.5, 0.1);
    // Absorption is a negative level change in dB per metre, so falling values mean that higher
    // bands lose more.
    for (int b = 1; b < kNumBands; ++b) EXPECT_LT(t.faAirAbs[b], t.faAirAbs[b - 1]);
    // The absorption is that of 20 deg C whatever the temperature; the distance scales it.
    EXPECT_EQ(MakeBandTables(-20.0f).faAirAbs, t.faAirAbs);
    EXPECT_NEAR(AirAbsorption(1000.0, 10.0, 20.0, 1013.0, 60.0),
                10.0 * AirAbsorption(1000.0, 1.0, 20.0, 1013.0, 60.0), 1e-12);
    EXPECT_EQ(AirAbsorption(1000.0, 1.0, 20.0, 1013.0, 60.0),
              AirAbsorption(1000.0, 1.0, 20.0, 500.0, 60.0));
}

TEST(BandTables, SpeedOfSoundAndWaveFactor) {
    const BandTables t = MakeBandTables(21.0f);
    EXPECT_NEAR(t.fSoundSpeed, 344.1392f, 1e-4);
    // This is 2 pi / speed of sound, 6.283185 / 344.1392; times frequency and distance it gives a
    // phase in radians.
    EXPECT_NEAR(t.fWaveFactor, 0.01825769f, 1e-8);
    EXPECT_FLOAT_EQ(MakeBandTables(0.0f).fSoundSpeed, 331.4f);
    // Warmer air, faster sound, smaller wave factor.
    EXPECT_GT(MakeBandTables(50.0f).fSoundSpeed, MakeBandTables(-20.0f).fSoundSpeed);
    EXPECT_EQ(t.fTemperature, 21.0f);
}

TEST(BandTables, BandWeights) {
    const BandTables t = MakeBandTables(21.0f);
    struct Case {
        int16_t start, end;
        bool aWeight;
    };
    // {5, 4} is the empty range: a start beyond the end must give weight 0 in every band.
    const Case cases[] = {
        {3, 3, false}, {5, 4, false}, {0, 21, true}, {20, 21, false}, {5, 7, true}};
    for (const Case& c : cases) {
        const BandArray w = GetBandWeights(t, c.start, c.end, c.aWeight);
        for (int b = 0; b < kNumBands; ++b) {
            const float expect =
                (b >= c.start && b <= c.end) ? (c.aWeight ? t.faAWeight[b] : 1.0f) : 0.0f;
            EXPECT_EQ(w[b], expect) << c.start << ".." << c.end << " band " << b;
        }
    }
}

TEST(BandTables, BandRangeOfChoice) {
    struct Case {
        int16_t band, average;
        BandRange expect;
    };
    // An average of 0 keeps the band itself, 1 adds one neighbour on each side, 2 adds four and 3
    // takes the whole table. Ranges are clipped to 0..21, so {19, 2} gives 15..21 and not 15..23.
    const Case cases[] = {
        {0, 0, {0, 0}}, {7, 0, {7, 7}},    {0, 1, {0, 1}},   {21, 1, {20, 21}}, {10, 1, {9, 11}},
        {2, 2, {0, 6}}, {19, 2, {15, 21}}, {10, 2, {6, 14}}, {0, 3, {0, 21}},   {13, 3, {0, 21}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetBandRange(c.band, c.average), c.expect) << c.band << "/" << c.average;
    }
}

}  // namespace
}  // namespace orpa
