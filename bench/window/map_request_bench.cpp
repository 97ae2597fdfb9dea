// Calculate All on the Setup page of the real main window (offscreen), from the click to the
// map on the picture: the default project of the standard system (30 m x 8 m venue, three
// audience areas) with 24 flown cabinets, a full-HD window, one map cell per pixel, all 22
// bands.
// Goal: under 0.15 s on 8 cores, and no event-loop turn of the GUI thread longer than 50 ms
// during it.
//
// Counters (milliseconds): raw_ms from the click to the first summed row, sum_ms the summing
// pass, finish_ms from the end of the summing pass to the finished picture (rendering, array,
// room, curves, on the GUI thread), render_ms the colour rendering alone (measured apart on
// the same picture), max_gap_ms the longest time between two turns of the event loop,
// click_ms the click's own run on the GUI thread up to the job's start, cpu_ms the processor
// time of all threads (on a loaded machine the wall time is longer than cpu_ms / 8).
// Run pinned: taskset -c 0-7 build/bench/map_request_bench

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include "../bench_data.h"
#include "acoustics/spl_map.h"
#include "drawing/colour_map.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/setup/map_job.h"
#include "mainwindow/setup/setup_page.h"
#include "shell/base/app_state.h"
#include "shell/base/user_dialogs.h"
#include "support/scripted_dialogs.h"

namespace {

using namespace orpa;
using Clock = std::chrono::steady_clock;

// 12 straight and 12 trapezoid cabinets flown at (1 m, 7.5 m), opening toward the bottom.
LineArray Array24(const SystemData& sys) {
    LineArray la;
    la.GBSetArrayType(0);
    la.GBSetNumGerade(12);
    la.GBSetNumSchraeg(12);
    la.GBSetNumBass(0);
    la.GBSetNumSpeakers(24);
    TypeList types;
    types.fill(sys.types.giTypeNone);
    for (int j = 0; j < 24; ++j)
        types[j] = j < 12 ? sys.types.giTypeGerade : sys.types.giTypeSchraeg;
    la.GBSetAllType(types);
    la.GBSetMounting(true);
    la.GBSetAngleOrPin(false);
    const float pick[2] = {1.0f, 7.5f};
    la.GBSetCradleCoord(pick);
    AngleList angles{};
    la.GBSetAllAngle(angles);
    const std::vector<AngleRange> bounds = la.IAGetAngleBounds(sys);
    for (size_t k = 0; k < bounds.size() && k + 1 < angles.size(); ++k) {
        const int want = static_cast<int>(k) / 4 + 1;
        const int lo = bounds[k][0], hi = bounds[k][1];
        angles[k + 1] = static_cast<int16_t>(want < lo ? lo : (want > hi ? hi : want));
    }
    la.GBSetAllAngle(angles);
    la.GFACalcCOM(sys);
    return la;
}

// Processor time of the whole process (all threads), ms.
double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_CalculateAllFullHd(benchmark::State& state) {
    AppState app;
    app.settings.bShowNewQuery = false;
    app.settings.iPixelRes = 1;
    app.bands = MakeBandTables(app.settings.fTemperature);
    app.current = bench::StandardSystem();
    app.gRoom = std::make_unique<Room>();
    app.gLineArray = std::make_unique<LineArray>();
    test::ScriptedDialogs dialogs;
    MainWindowEnv env;
    env.app = &app;
    env.dialogs = &dialogs;
    FrmMain w(env);
    // The default project of the standard system, its array made one of 24 cabinets and the
    // controls refreshed from it, as an opened project would be.
    w.Array() = Array24(w.System());
    w.RefreshFromClass();
    w.show();
    w.resize(1920, 1080);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    w.SetCurrentPage(static_cast<int>(Page::kSetup));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QPushButton* calcAll = w.setup()->findChild<QPushButton*>(QStringLiteral("CalcAll_cmd"));
    QCheckBox* lock = w.setup()->findChild<QCheckBox*>(QStringLiteral("Lock_chk"));
    const int radiating = CountRadiating(MakeSplScene(w.Array(), w.System(), w.Bands()));
    if (radiating != 24) {
        std::fprintf(stderr, "the array has %d radiating cabinets, not 24\n", radiating);
        std::exit(1);
    }

    // Phase times from the workers' rows.
    std::atomic<int64_t> firstSum{0}, lastSum{0};
    w.setup()->Job().State().rowHook = [&](JobProgress& p) {
        if (p.iPhase.load() != static_cast<int>(MapPhase::Summed)) return;
        const int64_t now = Clock::now().time_since_epoch().count();
        int64_t zero = 0;
        firstSum.compare_exchange_strong(zero, now);
        lastSum.store(now);
    };

    double raw = 0, sum = 0, finish = 0, gap = 0, render = 0, click = 0, cpu = 0;
    int64_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        lock->setChecked(false);  // empties the cache: every band is computed
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        firstSum = 0;
        lastSum = 0;
        QEventLoop loop;
        QObject::connect(w.setup(), &SetupPage::mapRequestFinished, &loop, &QEventLoop::quit);
        // The longest time between two turns of the event loop.
        QElapsedTimer sinceTurn;
        qint64 maxGapNs = 0;
        // Argument 1: a precise 1-ms timer, which sees every turn of a responsive loop
        // without keeping a core busy itself; argument 0: a 0-ms timer, which turns the loop
        // without pause (and so keeps the GUI thread busy beside the workers).
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(static_cast<int>(state.range(0)));
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            maxGapNs = std::max(maxGapNs, sinceTurn.nsecsElapsed());
            sinceTurn.restart();
        });
        state.ResumeTiming();

        const double cpu0 = CpuMs();
        const Clock::time_point t0 = Clock::now();
        sinceTurn.start();
        ticker.start();
        calcAll->click();
        // The click itself ran on the GUI thread up to the job's start: that is a gap too.
        click = std::max(click, static_cast<double>(sinceTurn.nsecsElapsed()) / 1e6);
        maxGapNs = std::max(maxGapNs, sinceTurn.nsecsElapsed());
        sinceTurn.restart();
        if (w.setup()->MapJobRunning()) loop.exec();
        const Clock::time_point t1 = Clock::now();
        cpu += CpuMs() - cpu0;
        maxGapNs = std::max(maxGapNs, sinceTurn.nsecsElapsed());
        ticker.stop();

        state.PauseTiming();
        const Clock::time_point s0{Clock::duration(firstSum.load())};
        const Clock::time_point s1{Clock::duration(lastSum.load())};
        raw += Ms(s0 - t0);
        sum += Ms(s1 - s0);
        finish += Ms(t1 - s1);
        gap = std::max(gap, static_cast<double>(maxGapNs) / 1e6);
        if (!w.setup()->MapShown()) state.SkipWithError("no map shown");
        // The colour rendering alone, on the same picture with the same map.
        const SplScene scene = MakeSplScene(*app.gLineArray, app.current, app.bands);
        const std::optional<SummedMap> m =
            CalcSummedSPL(scene, w.setup()->Job().State().Grid(), *w.setup()->Job().State().Cache(),
                          0, 0, 0, false, nullptr);
        if (m) {
            const Clock::time_point r0 = Clock::now();
            RenderMapping(w.setup()->findChild<PictureBox*>(QStringLiteral("Main_pbx"))->canvas(),
                          *m, w.MakeDrawEnv());
            render += Ms(Clock::now() - r0);
        }
        cells = w.setup()->Job().State().Grid().Cells();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = raw / n;
    state.counters["sum_ms"] = sum / n;
    state.counters["finish_ms"] = finish / n;
    state.counters["render_ms"] = render / n;
    state.counters["max_gap_ms"] = gap;
    state.counters["click_ms"] = click;
    state.counters["cpu_ms"] = cpu / n;
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_CalculateAllFullHd)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
