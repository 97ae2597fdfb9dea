// Splay search benchmarks: the standard system, a flown array of 24 mid/high cabinets, the
// ten joints 12 to 21 varied over their neighbouring indices (3^10 = 59049 configurations),
// 200 evaluation points along a 30 m audience area, all 22 bands ("Smooth Area").
//
// BM_Search runs the whole search with one worker, with eight and with one worker per core
// (argument 0) and reports configs_per_s; its time is the time of the whole search.
// BM_Rating rates one configuration.

#include <benchmark/benchmark.h>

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
#include "search_fixture.h"

namespace {

using namespace orpa;

using bench::kConfigs;
using bench::Prepare;
using bench::TheFixture;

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
