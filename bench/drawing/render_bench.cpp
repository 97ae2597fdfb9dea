// Rendering of the SPL colour map into the picture's image: one cell per pixel of a
// 1100 x 700 picture (770,000 cells), with the texts and the legend. Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <vector>

#include "drawing/colour_map.h"
#include "drawing/qt/qimage_canvas.h"

namespace {

void BM_RenderMapping(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    orpa::QImageCanvas canvas(w, h);
    // A room of w x h centimetres shown at one pixel per centimetre, one cell per pixel.
    const float cell = 0.01f;
    canvas.SetScaleWidth(w * cell);
    canvas.SetScaleHeight(h * cell);
    std::vector<float> levels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int iy = 0; iy < h; ++iy)
        for (int ix = 0; ix < w; ++ix)
            levels[static_cast<size_t>(iy) * w + ix] =
                static_cast<float>(115 - 20 * std::log10(1 + std::hypot(ix * cell, iy * cell - 2)));
    float mx = levels[0], mn = levels[0];
    for (float v : levels) {
        mx = std::max(mx, v);
        mn = std::min(mn, v);
    }
    const orpa::MapLevels map{levels, w, h, 0, 0};
    orpa::DrawEnv env;
    env.text = [](int) { return std::string("Max:"); };
    for (auto _ : state) {
        orpa::RenderMapping(canvas, map, mx, mn, cell, cell, 0, 0, env);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(levels.size()));
}
BENCHMARK(BM_RenderMapping)->Args({1100, 700})->Args({550, 350})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the texts need the font database
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
