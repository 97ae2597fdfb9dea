// SPL engine benchmarks on a fixed scene: the standard system, a flown array of 24 mid/high
// cabinets with valid splay angles, a 40 m x 15 m room, a grid of 1400 x 550 cells, all 22
// bands. terms_per_s counts cells (or points) x radiating cabinets x bands per second.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "acoustics/spl_engine.h"
#include "acoustics/spl_fast.h"
#include "acoustics/spl_map.h"
#include "bench_data.h"
#include "model/line_array.h"
#include "model/system_data.h"
#include "support/line_arrays.h"

namespace {

using namespace orpa;

// The scene every benchmark here reads, with the number of radiating cabinets kept beside it
// because the reported rates multiply by it.
struct Scene {
    SplScene scene;
    SPLMapGrid grid;
    int radiating = 0;
};

// Built on the first call and shared afterwards. Each benchmark calls it ahead of its timing loop,
// so the building never counts as measured time.
const Scene& TheScene() {
    static const Scene s = [] {
        Scene out;
        const SystemData sys = bench::StandardSystem();
        // Twelve straight cabinets above twelve trapezoidal ones, the first level, the
        // joints opening toward the bottom.
        LineArray la = test::BuildArray(
            {0, test::StraightOverTrapezoids(sys, 12, 12), {}, true, false, {3.0f, 13.5f}});
        test::OpenTowardTheBottom(la, sys);
        out.scene = MakeSplScene(la, sys, MakeBandTables(21.0f));
        MapGridInput in;
        in.fRoomW = 40;
        in.fRoomH = 15;
        in.fScaleW = 40;
        in.fScaleH = 15;
        in.iPixelsW = 1400;
        in.iPixelsH = 550;
        in.bPixelRes = true;
        out.grid = SetupMapGrid(in);
        out.radiating = CountRadiating(out.scene);
        // The rates are only comparable between runs while the amount of work stays the same, so
        // any other grid or cabinet count ends the program instead of giving misleading numbers.
        if (out.grid.nx != 1400 || out.grid.ny != 550 || out.radiating != 24) {
            std::fprintf(stderr, "unexpected scene: %d x %d cells, %d cabinets\n", out.grid.nx,
                         out.grid.ny, out.radiating);
            std::exit(1);
        }
        return out;
    }();
    return s;
}

// Takes the terms of one iteration, not of the whole run: the counter flag multiplies by the
// iterations and divides by the time.
void SetTerms(benchmark::State& state, double termsPerIteration) {
    state.counters["terms_per_s"] =
        benchmark::Counter(termsPerIteration, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RawMapReference(benchmark::State& state) {
    const Scene& s = TheScene();
    auto cache = std::make_unique<SPLMapCache>();
    for (auto _ : state) {
        // The cache object is allocated once, but its bands are dropped in every pass so that no
        // pass starts from the results of the one before.
        cache->ClearBands();
        if (!CalcRawSPLReference(s.scene, 0, 21, s.grid, *cache, nullptr)) {
            state.SkipWithError("failed");
        }
    }
    // 1400 x 550 cells x 24 cabinets x 22 bands make 406,560,000 terms per pass.
    SetTerms(state, static_cast<double>(s.grid.Cells()) * s.radiating * kNumBands);
}

// Argument 0: the kernel build the processor runs best; 1: the plain x86-64 build.
void BM_RawMapFast(benchmark::State& state) {
    const Scene& s = TheScene();
    // The choice of kernel outlives this function, which is why it is set back to "best" at the
    // end for the benchmarks that run later.
    fastspl::SelectKernel(state.range(0) == 1 ? "generic" : "best");
    auto cache = std::make_unique<SPLMapCache>();
    for (auto _ : state) {
        cache->ClearBands();
        if (!CalcRawSPL(s.scene, 0, 21, s.grid, *cache, nullptr)) state.SkipWithError("failed");
    }
    SetTerms(state, static_cast<double>(s.grid.Cells()) * s.radiating * kNumBands);
    state.counters["cache_MB"] =
        static_cast<double>(cache->faBandSPL.capacity() * sizeof(float)) / (1024.0 * 1024.0);
    // Read before the kernel is switched back, otherwise the label of the generic run would name
    // the wrong build.
    state.SetLabel(fastspl::KernelName());
    fastspl::SelectKernel("best");
}

void BM_SummedMap(benchmark::State& state) {
    const Scene& s = TheScene();
    auto cache = std::make_unique<SPLMapCache>();
    // The raw bands are filled once outside the loop, so only the summing is timed.
    if (!CalcRawSPL(s.scene, 0, 21, s.grid, *cache, nullptr)) state.SkipWithError("failed");
    for (auto _ : state) {
        auto map = CalcSummedSPL(s.scene, s.grid, *cache, 0, 21, 1, true, nullptr);
        benchmark::DoNotOptimize(map);
    }
    // Cabinets are left out of this count, unlike in the other benchmarks: the summing works on
    // cached band levels, 770,000 cells x 22 bands = 16,940,000 terms per pass.
    state.counters["terms_per_s"] =
        benchmark::Counter(static_cast<double>(s.grid.Cells()) * kNumBands,
                           benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LineSPL(benchmark::State& state) {
    const Scene& s = TheScene();
    // End points, then the angle in degrees and the length that follow from them: atan2(3, 36) =
    // 4.7636 and hypot(36, 3) = 36.1248. Change them together.
    const AreaLine area{2.0f, 0.0f, 38.0f, 3.0f, 4.7636f, 36.1248f};
    for (auto _ : state) {
        SPLCurve c = CalcLineSPL(s.scene, 0, 21, area, 1, 200, true);
        benchmark::DoNotOptimize(c);
    }
    // The 200 must match the number of points passed to CalcLineSPL.
    SetTerms(state, 200.0 * s.radiating * kNumBands);
}

BENCHMARK(BM_RawMapReference)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RawMapFast)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK(BM_SummedMap)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_LineSPL)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
