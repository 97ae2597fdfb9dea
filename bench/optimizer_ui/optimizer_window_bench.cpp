// The splay search of the search benchmark (59049 configurations, see search_fixture.h) run
// through the Setup Optimization window on the offscreen platform, against the bare search,
// both with eight workers and in one run so that their ratio can be read.
//
// BM_WindowSearch: from Begin to the last list update (the list refilled after the search
// finished and its first entry selected and drawn), with the window reading the search's
// progress on its timer and learning of its stop from its signal, as it does for the user.
// BM_BareSearch: Start to the end of Wait.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <chrono>

#include "drawing/qt/picture_box.h"
#include "optimizer/config_rating.h"
#include "optimizer/ui/frm_optimize.h"
#include "search_fixture.h"

namespace {

using namespace orpa;
using Clock = std::chrono::steady_clock;

constexpr int kWorkers = 8;

const BandTables& Bands() {
    static const BandTables b = bench::TheFixture().bands;
    return b;
}

void BM_BareSearch(benchmark::State& state) {
    for (auto _ : state) {
        OptimizerSearch s;
        bench::Prepare(s);
        const auto t0 = Clock::now();
        if (StartRmsSearch(s, Bands(), SearchOptions{kWorkers, 0}) != StartResult::Started) {
            state.SkipWithError("search refused");
            return;
        }
        s.Wait();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        if (s.Progress().lNumTested != bench::kConfigs) {
            state.SkipWithError("search did not finish");
            return;
        }
    }
    state.counters["threads"] = kWorkers;
}
BENCHMARK(BM_BareSearch)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowSearch(benchmark::State& state) {
    for (auto _ : state) {
        PictureBox graph;
        graph.resize(400, 200);
        graph.show();
        OptimizerHost host;
        host.areaGraph = &graph;
        host.bands = Bands();
        host.searchOptions = {kWorkers, 0};
        FrmOptimize w(host);
        bench::Prepare(w.search());
        w.Form_Load();
        w.show();
        QCoreApplication::processEvents();

        QEventLoop loop;
        Clock::time_point t1{};
        QObject::connect(w.cmbConfigs, &QComboBox::currentIndexChanged, &loop, [&](int i) {
            if (i == 0 && w.search().Progress().state == SearchState::Finished) {
                t1 = Clock::now();
                loop.quit();
            }
        });
        const auto t0 = Clock::now();
        w.cmdOptimize->click();
        loop.exec();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (w.search().Progress().lNumTested != bench::kConfigs) {
            state.SkipWithError("search did not finish");
            return;
        }
    }
    state.counters["threads"] = kWorkers;
}
BENCHMARK(BM_WindowSearch)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
