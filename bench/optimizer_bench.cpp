// Splay search benchmarks: the standard system, a flown array of 24 mid/high cabinets, the
// ten joints 12 to 21 varied over their neighbouring indices (3^10 = 59049 configurations),
// 200 evaluation points along a 30 m audience area, all 22 bands ("Smooth Area").
//
// BM_Search runs the whole search with one worker, with eight and with one worker per core
// (argument 0) and reports configs_per_s; its time is the time of the whole search.
// BM_Rating rates one configuration.

#include <benchmark/benchmark.h>

#include "bench_data.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "acoustics/band_tables.h"
#include "acoustics/spl_fast.h"
#include "model/line_array.h"
#include "model/system_data.h"
#include "optimizer/config_rating.h"
#include "optimizer/optimizer_search.h"

namespace {

using namespace orpa;

constexpr int64_t kConfigs = 59049;

struct Fixture {
    SystemData sys;
    LineArray array;
    BandTables bands;
    AudienceArea area{};
};

const Fixture& TheFixture() {
    static const Fixture f = [] {
        Fixture out;
        out.sys = bench::StandardSystem();
        // Four straight cabinets on top, twenty trapezoidal ones below.
        LineArray& la = out.array;
        la.GBSetArrayType(0);
        la.GBSetNumGerade(4);
        la.GBSetNumSchraeg(20);
        la.GBSetNumBass(0);
        la.GBSetNumSpeakers(24);
        TypeList types;
        types.fill(out.sys.types.giTypeNone);
        for (int j = 0; j < 24; ++j) {
            types[static_cast<size_t>(j)] =
                j < 4 ? out.sys.types.giTypeGerade : out.sys.types.giTypeSchraeg;
        }
        la.GBSetAllType(types);
        la.GBSetMounting(true);
        la.GBSetAngleOrPin(false);
        const float pick[2] = {3.0f, 13.5f};
        la.GBSetCradleCoord(pick);
        AngleList angles{};
        angles[0] = 0;
        angles[4] = 1;  // straight to trapezoidal
        for (size_t k = 5; k <= 23; ++k) angles[k] = static_cast<int16_t>(k < 14 ? 4 : 5);
        la.GBSetAllAngle(angles);
        out.bands = MakeBandTables(21.0f);
        const float x1 = 5, y1 = 0, x2 = 35, y2 = 1.5f;
        out.area = {x1,
                    y1,
                    x2,
                    y2,
                    static_cast<float>(std::atan2(y2 - y1, x2 - x1) * 180 / M_PI),
                    static_cast<float>(std::hypot(x2 - x1, y2 - y1))};
        return out;
    }();
    return f;
}

void Prepare(OptimizerSearch& s) {
    const Fixture& f = TheFixture();
    s.SetOptLineArr(f.array.Duplicate());
    s.SetSystem(f.sys);
    s.setSpeakers_all({0, 22});
    s.setSpeakers({12, 21});
    s.setAreaZero(f.area[0]);
    s.setArea(f.area);
    s.setFitLine({f.area[0], f.area[5], -0.1f, 0.0f});
    s.SetBW(0, 21, 1, false, 1);
    s.setWholeArea(f.area);
    s.Load();
    s.SetNeighbourOnly(true);
    s.SetNumPoints(200);
}

void BM_Search(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    int64_t tested = 0;
    for (auto _ : state) {
        OptimizerSearch s;
        Prepare(s);
        if (s.NumConfigs() != kConfigs) {
            state.SkipWithError("unexpected number of configurations");
            return;
        }
        if (StartRmsSearch(s, TheFixture().bands, SearchOptions{threads, 0}) !=
            StartResult::Started) {
            state.SkipWithError("search refused");
            return;
        }
        s.Wait();
        const SearchProgress p = s.Progress();
        if (p.state != SearchState::Finished) {
            state.SkipWithError("search did not finish");
            return;
        }
        tested += p.lNumTested;
        benchmark::DoNotOptimize(p.best);
    }
    state.counters["configs_per_s"] =
        benchmark::Counter(static_cast<double>(tested), benchmark::Counter::kIsRate);
    state.SetLabel(fastspl::KernelName());
    state.counters["threads"] =
        threads > 0 ? threads : static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_Search)
    ->Arg(1)
    ->Arg(8)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Rating(benchmark::State& state) {
    OptimizerSearch s;
    Prepare(s);
    const RatingInputs in = MakeRatingInputs(s);
    RatingWorker worker(s.OptLineArr(), in.sys, TheFixture().bands);
    AngleList angles = s.StartAngles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvalConfigRMS(in, worker, angles));
        OdometerStep(s.Bounds(), s.VariedJoints(), angles);
    }
    state.counters["configs_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Rating)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
