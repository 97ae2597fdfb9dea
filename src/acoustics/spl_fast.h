#pragma once
// The vectorised SPL kernel shared by the map passes and the line calculation.
//
// The per-band work is laid out so that one vector holds eight bands: for a point and a
// cabinet the geometry (distance, direction, spreading, wave number) is computed once and
// the directivity tables, stored per angle index as base value and slope for all bands,
// are read with contiguous loads; interpolation is one multiply-add. exp, log and sin/cos
// are polynomial approximations good to a few units in the last place of a float.
//
// Two builds of the kernel exist, one for AVX2/FMA and one for plain x86-64; the first use
// picks the one the processor runs.

#include <cstdint>
#include <string_view>

#include "acoustics/spl_engine.h"

namespace orpa::fastspl {

inline constexpr int kLanes = 8;
inline constexpr int kMaxBandLanes = 24;  // 22 bands in three vectors

// Tables of one computation, built once and shared read-only by every worker.
struct alignas(32) Setup {
    int iRad = 0;       // radiating cabinets
    int iBands = 0;     // bands computed
    int iBandVecs = 0;  // vectors of eight bands
    float fWaveFactor = 0;
    float faX[kNumPositions]{}, faY[kNumPositions]{}, faAxis[kNumPositions]{};
    int16_t iaBand[kMaxBandLanes]{};  // band index of each lane
    alignas(32) float faFreq[kMaxBandLanes]{};
    alignas(32) float faAirAbs[kMaxBandLanes]{};
    alignas(32) float faOffset[kMaxBandLanes]{};
    // Per angle index k (0..71) and lane: level L(k), slope L(k+1) - L(k); phase in radians
    // likewise, with the neighbour moved by 360 degrees where the table wraps round.
    alignas(32) float faLevel0[kNumAngles * kMaxBandLanes]{};
    alignas(32) float faLevelD[kNumAngles * kMaxBandLanes]{};
    alignas(32) float faPhase0[kNumAngles * kMaxBandLanes]{};
    alignas(32) float faPhaseD[kNumAngles * kMaxBandLanes]{};
};

// Tables for the given bands (ascending indices, at most 22); faOffset_ is a level offset
// per band index added to every cabinet's level (the level mode of a line calculation; zero
// for raw maps).
void MakeSetup(const SplScene& scene, const int16_t* iaBands_, int iBands_, const double* faOffset_,
               Setup& out);

// Points per call of Powers for the best use of the vectors.
inline constexpr int kBlock = kLanes;

// For n points: power |p|^2 of each band lane, point-major with iBandVecs * 8 floats per point.
void Powers(const Setup& s, const float* px, const float* py, int n, float* pow);

// 10 log10 of n powers in place; exactly zero gives kSplFloorDb.
void PowerToDb(float* v, int n);

// One row of the summing pass: out[j] = 10 log10(sum_b w_b 10^((plane_b[j] + off_b) / 10)).
void SumRow(const float* const* planes, const float* w, const float* off, int nBands, int n,
            float* out);

// Name of the kernel build in use ("avx2" or "generic").
const char* KernelName();

// Chooses the kernel build: "avx2" (when the processor has it), "generic" or "best" (the
// default). For tests and benchmarks; not to be called while a computation runs.
bool SelectKernel(std::string_view name);

}  // namespace orpa::fastspl
