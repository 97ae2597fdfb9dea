#pragma once
// SPL prediction of the line array: the scene an SPL computation reads, directivity
// interpolation, and the level along a line (audience areas, the FOH position, the
// optimizer's curves).
//
// Every routine here is reentrant: it reads only its arguments, so the optimizer can run
// it on a worker's own scene while the window computes another.

#include <array>
#include <cstdint>
#include <vector>

#include "acoustics/band_tables.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"

namespace orpa {

// Level given to a point or cell whose power sum is exactly zero (no radiating cabinet, or
// every weight of the range zero). Used the same way by curves, their extremes and maps.
inline constexpr float kSplFloorDb = -200.0f;

// An audience area or any line: x start, y start, x end, y end, direction (degrees
// counter-clockwise from +x), length in metres.
using AreaLine = AudienceArea;

// Everything an SPL computation reads, copied when the computation starts.
struct SplScene {
    CabinetOrigins origins{};
    std::array<int16_t, kNumPositions> types{};  // type code per position
    int16_t numPositions = 0;                    // mid/high plus bass positions in use
    TypeCodes codes;
    DirectivityTable level;  // dB per band and 5-degree angle index
    DirectivityTable phase;  // degrees
    SensTable sens;          // level offset per level mode and band
    BandTables bands;

    // True when position j radiates (a straight or trapezoidal mid/high cabinet).
    bool Radiates(int j) const {
        const int16_t t = types[static_cast<size_t>(j)];
        return t == codes.giTypeGerade || t == codes.giTypeSchraeg;
    }
};

// The scene of the project's array: acoustic origins in the venue frame, type codes and
// position count from the array, directivity, sensitivity and type codes of the current
// system (which must be the array's own), and the band tables.
SplScene MakeSplScene(const LineArray& array, const SystemData& sys, const BandTables& bands);

// Directivity level (dB) and phase (degrees) at fractional angle index a (degrees / 5).
// The phase takes the short way round between neighbours more than 180 degrees apart and
// may come out above 360.
double InterpLevel(const DirectivityTable& level, int16_t iBand_, float fAngleIndex_);
double InterpPhase(const DirectivityTable& phase, int16_t iBand_, float fAngleIndex_);

// Direction from a cabinet with axis fAxis_ (degrees) to the offset (dx, dy), relative to
// the cabinet's axis, brought into [0, 360) by a floor modulo.
float DirectionToPoint(float fDx_, float fDy_, float fAxis_);

// n levels in dB followed by their maximum (element n) and minimum (element n + 1).
using SPLCurve = std::vector<float>;

// Level at lPoints_ points spaced evenly along faArea_ (from its start, at distances 0, s,
// .., (n-1)s with s = length / n; the end point is not sampled), summed coherently over the
// radiating cabinets per band and as a weighted power sum over the band range. iBaseSPL_ is
// the level mode (0 relative, 1 continuous, 2 peak). n = 0 gives {0, 0}. n above 32767 is
// taken as 32767.
SPLCurve CalcLineSPL(const SplScene& scene, int16_t iStart_, int16_t iEnd_, const AreaLine& faArea_,
                     int16_t iBaseSPL_, int32_t lPoints_, bool bAWeight_);

// The same computation term by term in the program's defined order and precision; slower.
// It defines the result the fast path is checked against.
SPLCurve CalcLineSPLReference(const SplScene& scene, int16_t iStart_, int16_t iEnd_,
                              const AreaLine& faArea_, int16_t iBaseSPL_, int32_t lPoints_,
                              bool bAWeight_);

// Number of mid/high cabinets that radiate in the scene.
int CountRadiating(const SplScene& scene);

}  // namespace orpa
