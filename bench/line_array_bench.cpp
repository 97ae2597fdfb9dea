// Geometry of a full array as the optimizer and the SPL engine ask for it on every tested
// configuration: centre of mass, then acoustic origins and axis angles; and the printout.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/line_array.h"
#include "support/line_arrays.h"

namespace {

// Eight straight, sixteen trapezoidal and eight bass cabinets: all 32 positions used.
orpa::LineArray FullArray(bool pin) {
    std::vector<int16_t> types, angles;
    for (size_t i = 0; i < orpa::kNumPositions; ++i) {
        types.push_back(static_cast<int16_t>(i < 8 ? 0 : (i < 24 ? 1 : 2)));
        angles.push_back(static_cast<int16_t>(i == 0 ? (pin ? 5 : -20) : i % 7));
    }
    return orpa::test::BuildArray({0, types, angles, true, pin, {2.0f, 12.0f}});
}

void BM_ComAndOrigins(benchmark::State& state) {
    const orpa::SystemData sys = orpa::SelectArrayType(orpa::MakeBuiltInStore(), 0);
    orpa::LineArray la = FullArray(state.range(0) != 0);
    for (auto _ : state) {
        la.GFACalcCOM(sys);
        benchmark::DoNotOptimize(la.GFAGetOriginPTSandAng(sys));
    }
}
BENCHMARK(BM_ComAndOrigins)->Arg(0)->Arg(1)->ArgName("pin");

void BM_Printout(benchmark::State& state) {
    const orpa::SystemData sys = orpa::SelectArrayType(orpa::MakeBuiltInStore(), 0);
    orpa::LineArray la = FullArray(false);
    la.GFACalcCOM(sys);
    const auto lookup = [](int id) { return "text " + std::to_string(id) + " : "; };
    for (auto _ : state)
        benchmark::DoNotOptimize(la.GSGetPrintout(sys, lookup, true, orpa::NumberFormat{}));
}
BENCHMARK(BM_Printout);

}  // namespace

BENCHMARK_MAIN();
