#pragma once
// Per-band constants shared by every SPL computation: centre frequencies, A-weighting,
// air absorption, the speed of sound and the wave factor derived from it.
//
// A `BandTables` value is built once from the air temperature and never changed; a new
// temperature builds a new value. Every SPL computation takes the value current when it
// starts, so a running computation never sees a half-changed table.

#include <array>
#include <cstdint>

#include "model/system_data.h"

namespace orpa {

using BandArray = std::array<float, kNumBands>;

struct BandTables {
    BandArray faBandFreq{};  // exact centre frequency, Hz
    BandArray faAWeight{};   // A-weighting as a power ratio
    BandArray faAirAbs{};    // minus the air absorption over 1 m, dB (negative)
    float fSoundSpeed = 0;   // m/s
    float fWaveFactor = 0;   // 2 pi / speed of sound, radians per metre and hertz
    float fTemperature = 0;  // the air temperature the value was built from, deg C
    friend bool operator==(const BandTables&, const BandTables&) = default;
};

// Exact centre frequency of band b: 62.5 * 2^((b + 2) / 3) Hz.
double BandFreq(int iBand_);

// Atmospheric absorption in dB over fDistance_ metres (positive = loss), pure-tone
// attenuation coefficient after ISO 9613-1. The pressure argument does not enter: the
// pressure ratio is fixed at 101300 / 101325.
double AirAbsorption(double fFreq_, double fDistance_, double fTemperature_, double fPressure_,
                     double fHumidity_);

// Speed of sound in m/s at an air temperature in degrees Celsius.
double SpeedOfSound(float fTemperature_);

// The A-weighting of band b in dB, as the program's table gives it.
double AWeightDb(int iBand_);

// The tables for an air temperature in degrees Celsius. The absorption is always that of
// 20 deg C and 60 % humidity; the temperature enters only through the speed of sound.
BandTables MakeBandTables(float fTemperature_);

// Per band the weight of its power in a band sum: the A-weighting factor (or 1) for
// iStart_ <= b <= iEnd_, 0 for every other band. An empty range gives all zeros.
BandArray GetBandWeights(const BandTables& tables, int16_t iStart_, int16_t iEnd_, bool bAWeight_);

// Band range of a band choice and an averaging choice (0 third octave, 1 octave,
// 2 three octaves, 3 broadband), inclusive, clipped to 0..21.
struct BandRange {
    int16_t iStart = 0;
    int16_t iEnd = 0;
    friend bool operator==(const BandRange&, const BandRange&) = default;
};
BandRange GetBandRange(int16_t iBand_, int16_t iAverage_);

}  // namespace orpa
