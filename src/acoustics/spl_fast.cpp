/*
 * Compiles the same kernel source for two instruction sets and routes calls to one of them through
 * an atomic pointer. MakeSetup flattens a scene into lane-ordered tables and must run before
 * Powers, which returns band powers; PowerToDb and SumRow work on plain float arrays and need no
 * setup. The pointer is the only mutable state shared between calls.
 */
#include "acoustics/spl_fast.h"

#include <immintrin.h>

#if defined(__GNUC__) && !defined(__clang__)
// The kernel passes 32-byte vectors only between always-inlined functions.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include <atomic>
#include <cmath>
#include <cstring>

namespace orpa::fastspl {

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#elif defined(__GNUC__)
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif
namespace avx2 {
// The target setting covers this namespace alone. The standard headers are included before it, so
// their inline functions are not built with instructions an older processor lacks.
#define ORPA_KERNEL_AVX2 1
#include "acoustics/spl_fast_kernel.inc"
#undef ORPA_KERNEL_AVX2
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#elif defined(__GNUC__)
#pragma GCC pop_options
#endif

namespace generic {
#define ORPA_KERNEL_AVX2 0
#include "acoustics/spl_fast_kernel.inc"
#undef ORPA_KERNEL_AVX2
}  // namespace generic

namespace {

// Grouping the entry points means one pointer store switches them all together, with the name that
// reports the choice.
struct Kernels {
    void (*powers)(const Setup&, const float*, const float*, int, float*);
    void (*toDb)(float*, int);
    void (*sumRow)(const float* const*, const float*, const float*, int, int, float*);
    const char* name;
};

const Kernels kAvx2{avx2::PowersImpl, avx2::PowerToDbImpl, avx2::SumRowImpl, "avx2"};
const Kernels kGeneric{generic::PowersImpl, generic::PowerToDbImpl, generic::SumRowImpl, "generic"};

bool HasAvx2() {
    __builtin_cpu_init();
    // Both features are required because the build above enables both.
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

// The local static is set up on first use, and the language guarantees that concurrent first calls
// initialise it once.
std::atomic<const Kernels*>& Current() {
    static std::atomic<const Kernels*> k{HasAvx2() ? &kAvx2 : &kGeneric};
    return k;
}

const Kernels& K() {
    // Relaxed order is enough, since the pointer leads only to constants.
    return *Current().load(std::memory_order_relaxed);
}

}  // namespace

void MakeSetup(const SplScene& scene, const int16_t* iaBands_, int iBands_, const double* faOffset_,
               Setup& out) {
    // Clears the counters and the unused lanes, so an old Setup can be filled again.
    out = Setup{};
    const int n = scene.numPositions < 0               ? 0
                  : scene.numPositions > kNumPositions ? kNumPositions
                                                       : scene.numPositions;
    for (int j = 0; j < n; ++j) {
        if (!scene.Radiates(j)) continue;
        // Radiating cabinets are packed without gaps: if only positions 0 and 2 radiate, they take
        // slots 0 and 1.
        out.faX[out.iRad] = scene.origins[static_cast<size_t>(j)];
        out.faY[out.iRad] = scene.origins[static_cast<size_t>(j + kNumPositions)];
        out.faAxis[out.iRad] = scene.origins[static_cast<size_t>(j + 2 * kNumPositions)];
        ++out.iRad;
    }
    out.fWaveFactor = scene.bands.fWaveFactor;
    out.iBands = iBands_ < 0 ? 0 : (iBands_ > kNumBands ? kNumBands : iBands_);
    // Rounds up to whole vectors: 8 bands need one, 9 need two and 22 need three.
    out.iBandVecs = (out.iBands + kLanes - 1) / kLanes;
    const double degToRad = static_cast<double>(kDegToRad);
    for (int l = 0; l < out.iBands; ++l) {
        const int16_t b = iaBands_[l];
        const auto bi = static_cast<size_t>(b);
        out.iaBand[l] = b;
        out.faFreq[l] = scene.bands.faBandFreq[bi];
        out.faAirAbs[l] = scene.bands.faAirAbs[bi];
        // The offsets are indexed by band, the output by lane.
        out.faOffset[l] = faOffset_ ? static_cast<float>(faOffset_[bi]) : 0.0f;
        for (int k = 0; k < kNumAngles; ++k) {
            const int k1 = (k + 1) % kNumAngles;
            const double l0 = scene.level.at(b, k), l1 = scene.level.at(b, k1);
            double p0 = scene.phase.at(b, k), p1 = scene.phase.at(b, k1);
            // Follows the same short way round as InterpPhase, but once per table entry. From 350
            // to 10 degrees the stored slope is +20, not -340.
            if (std::fabs(p0 - p1) > 180.0) {
                if (p0 <= p1) {
                    p0 += 360.0;
                } else {
                    p1 += 360.0;
                }
            }
            // All lanes of one angle index lie side by side, 24 floats apart from the next index:
            // angle 2, lane 3 is element 51.
            const int o = k * kMaxBandLanes + l;
            out.faLevel0[o] = static_cast<float>(l0);
            out.faLevelD[o] = static_cast<float>(l1 - l0);
            out.faPhase0[o] = static_cast<float>(p0 * degToRad);
            out.faPhaseD[o] = static_cast<float>((p1 - p0) * degToRad);
        }
    }
}

void Powers(const Setup& s, const float* px, const float* py, int n, float* pow) {
    K().powers(s, px, py, n, pow);
}

void PowerToDb(float* v, int n) {
    K().toDb(v, n);
}

void SumRow(const float* const* planes, const float* w, const float* off, int nBands, int n,
            float* out) {
    K().sumRow(planes, w, off, nBands, n, out);
}

const char* KernelName() {
    return K().name;
}

// An unknown name, or avx2 on a processor without it, returns false and keeps the current build.
bool SelectKernel(std::string_view name) {
    if (name == "avx2" && HasAvx2()) {
        Current().store(&kAvx2);
        return true;
    }
    if (name == "generic") {
        Current().store(&kGeneric);
        return true;
    }
    if (name == "best") {
        Current().store(HasAvx2() ? &kAvx2 : &kGeneric);
        return true;
    }
    return false;
}

}  // namespace orpa::fastspl
