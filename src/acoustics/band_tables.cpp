/*
 * Builds the per-band constants of the SPL calculation and answers two questions about bands: how
 * much each one weighs in a sum, and which ones a display choice covers. MakeBandTables draws on
 * the frequency, absorption, A-weighting and sound speed code above it and packs the results into
 * one value. GetBandWeights later reads its weights from such a value, while GetBandRange works on
 * indices alone. Nothing here keeps mutable state.
 */
#include "acoustics/band_tables.h"

#include <cmath>

namespace orpa {

namespace {

// A-weighting in dB per band, the program's own table (not recomputed from the formula).
constexpr std::array<double, kNumBands> kAWeightDb = {
    -18.79892, -15.73524, -13.11982, -10.87145, -8.54747, -6.56915, -4.80184, -3.17618,
    -1.87296,  -0.82247,  0.00797,   0.59961,   0.98311,  1.19831,  1.26505,  1.18825,
    0.95075,   0.51746,   -0.16364,  -1.17028,  -2.56892, -4.40606};

}  // namespace

// Bands are a third of an octave apart: band 0 is 62.5 * 2^(2/3) = 99.2 Hz, band 1 is 125 Hz and
// band 21 about 12.7 kHz.
double BandFreq(int iBand_) {
    return 62.5 * std::pow(2.0, static_cast<double>(iBand_ + 2) / 3.0);
}

double AirAbsorption(double fFreq_, double fDistance_, double fTemperature_, double /*fPressure_*/,
                     double fHumidity_) {
    const double T = fTemperature_ + 273.15;
    const double T0 = 293.15;
    const double T01 = 273.16;
    const double p = 101300.0 / 101325.0;
    const double C = -6.8346 * std::pow(T01 / T, 1.261) + 4.6151;
    const double h = fHumidity_ * std::pow(10.0, C) / p;
    const double frO = p * (24.0 + 4.04e4 * h * (0.02 + h) / (0.391 + h));
    const double tr = T / T0;
    const double frN = p * std::pow(tr, -0.5) *
                       (9.0 + 280.0 * h * std::exp(-4.17 * (std::pow(tr, -1.0 / 3.0) - 1.0)));
    const double f2 = fFreq_ * fFreq_;
    const double alpha = 8.686 * f2 *
                         (1.84e-11 / p * std::sqrt(tr) +
                          std::pow(tr, -2.5) * (0.01275 * std::exp(-2239.1 / T) / (frO + f2 / frO) +
                                                0.1068 * std::exp(-3352.0 / T) / (frN + f2 / frN)));
    return alpha * fDistance_;
}

double SpeedOfSound(float fTemperature_) {
    return 331.4 * (1.0 + static_cast<double>(fTemperature_) / 546.3);
}

// The index goes straight into the table, so iBand_ must lie in 0..21.
double AWeightDb(int iBand_) {
    return kAWeightDb[static_cast<size_t>(iBand_)];
}

BandTables MakeBandTables(float fTemperature_) {
    BandTables t;
    for (int b = 0; b < kNumBands; ++b) {
        const auto i = static_cast<size_t>(b);
        // The absorption below reads this frequency back, so it has to be stored first.
        t.faBandFreq[i] = static_cast<float>(BandFreq(b));
        t.faAirAbs[i] =
            static_cast<float>(-AirAbsorption(t.faBandFreq[i], 1.0, 20.0, 1013.0, 60.0));
    }
    for (int b = 0; b < kNumBands; ++b) {
        const auto i = static_cast<size_t>(b);
        // Dividing by 10, not 20, gives a factor for powers: 1.26505 dB becomes about 1.338.
        t.faAWeight[i] = static_cast<float>(std::pow(10.0, kAWeightDb[i] / 10.0));
    }
    t.fSoundSpeed = static_cast<float>(SpeedOfSound(fTemperature_));
    t.fWaveFactor = 6.2831855f / t.fSoundSpeed;
    t.fTemperature = fTemperature_;
    return t;
}

BandArray GetBandWeights(const BandTables& tables, int16_t iStart_, int16_t iEnd_, bool bAWeight_) {
    BandArray w{};
    for (int b = 0; b < kNumBands; ++b) {
        // Testing each band against the limits, instead of looping between them, lets a range
        // reach past 0..21 without an index leaving the table.
        if (b >= iStart_ && b <= iEnd_) {
            w[static_cast<size_t>(b)] = bAWeight_ ? tables.faAWeight[static_cast<size_t>(b)] : 1.0f;
        }
    }
    return w;
}

BandRange GetBandRange(int16_t iBand_, int16_t iAverage_) {
    const int b = iBand_ < 0 ? 0 : (iBand_ > kNumBands - 1 ? kNumBands - 1 : iBand_);
    // Each end is clipped on its own, so a range at the edge shrinks and does not shift: band 2
    // with three octaves covers -2..6 and becomes 0..6.
    auto clip = [](int v) {
        return static_cast<int16_t>(v < 0 ? 0 : (v > kNumBands - 1 ? kNumBands - 1 : v));
    };
    switch (iAverage_) {
        case 1:
            return {clip(b - 1), clip(b + 1)};
        case 2:
            return {clip(b - 4), clip(b + 4)};
        case 3:
            return {0, static_cast<int16_t>(kNumBands - 1)};
        default:
            return {static_cast<int16_t>(b), static_cast<int16_t>(b)};
    }
}

}  // namespace orpa
