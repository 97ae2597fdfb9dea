// Geometry of a full array as the optimizer and the SPL engine ask for it on every tested
// configuration: centre of mass, then acoustic origins and axis angles; and the printout.
#include <benchmark/benchmark.h>

#include <string>

#include "model/line_array.h"

namespace {

orpa::LineArray FullArray(bool pin) {
    orpa::LineArray la;
    la.GBSetArrayType(0);
    la.GBSetNumGerade(8);
    la.GBSetNumSchraeg(16);
    la.GBSetNumSpeakers(24);
    la.GBSetNumBass(8);
    orpa::TypeList types{};
    orpa::AngleList angles{};
    for (size_t i = 0; i < 32; ++i) {
        types[i] = i < 8 ? 0 : (i < 24 ? 1 : 2);
        angles[i] = static_cast<int16_t>(i == 0 ? (pin ? 5 : -20) : i % 7);
    }
    la.GBSetAllType(types);
    la.GBSetAllAngle(angles);
    la.GBSetMounting(true);
    la.GBSetAngleOrPin(pin);
    la.GBSetCradleCoord(std::array<float, 2>{2.0f, 12.0f});
    return la;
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
