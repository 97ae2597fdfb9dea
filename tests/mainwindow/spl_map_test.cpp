// The SPL map of the Setup page on the real window, with the generated directivity data:
// what the Calculate buttons compute and cache, what every other control redraws from the
// cache, abort, the busy state of a running job, closing during a job, and the FOH level.

#include "acoustics/spl_map.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "acoustics/spl_engine.h"
#include "acoustics/ui/progress_window.h"
#include "drawing/colour_map.h"
#include "drawing/project_fixture.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/fixture.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "mainwindow/setup/spl_map_state.h"
#include "mainwindow/spl_fixture.h"
#include "model/speaker_data_reader.h"
#include "optimizer/ui/frm_optimize.h"
#include "shell/base/shell_test_util.h"
#include "shell/program/options_dialog.h"
#include "support/choose.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

// Drives the Setup page of a real main window and judges the SPL map by what can be counted: the
// per-band cache flags, the running total of raw rows and the success flag of each map request. A
// map is made in two passes, a raw pass per band that fills the cache and a summing pass that
// reads it, so an unchanged row total proves that a redraw came from the cache. Tests that must
// act during a job install a row hook, which runs while the window goes on handling events, and
// use it to hold or abort the job. Such a hook captures locals by reference, so the job has to end
// before they go out of scope.
int CountCached(const std::array<bool, kNumBands>& f) {
    int n = 0;
    for (bool b : f) n += b ? 1 : 0;
    return n;
}

// Busy state given back: controls change, tab control, cursor, project commands.
void ExpectIdle(FrmMain& w) {
    EXPECT_FALSE(w.setup()->MapJobRunning());
    EXPECT_FALSE(w.ControlsChanging());
    EXPECT_TRUE(w.tab()->isEnabled());
    EXPECT_NE(w.cursor().shape(), Qt::WaitCursor);
    // Two of the seven commands that a running job disables stand for the whole group here;
    // ARunningJobHoldsTheProjectCommandsAndCloseWaitsForIt checks all seven.
    EXPECT_TRUE(w.menu().mnuNewS->isEnabled());
    EXPECT_TRUE(w.menu().mnuGenOptions->isEnabled());
}

TEST(SplMap, CalculateBandLocksCachesTheBandAndPaintsTheMap) {
    SplWindow f;
    EXPECT_FALSE(f.spk().Lock_chk->isChecked());
    // The row total keeps growing over the life of the window, so only the difference from a
    // reading taken before the click says what that click computed.
    const int64_t rows0 = f.w().setup()->Job().State().RawRows();
    EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    ExpectIdle(f.w());
    // The array inputs are locked.
    EXPECT_TRUE(f.spk().Lock_chk->isChecked());
    EXPECT_FALSE(f.spk().Cradle_txt[0]->isEnabled());
    EXPECT_FALSE(f.spk().cmbNumSpk->isEnabled());
    EXPECT_FALSE(BassBoxWidgets(f.w().setup()).BassBox_txt[1]->isEnabled());
    // Band 0 only is cached, by one raw pass over every row.
    const std::array<bool, kNumBands> cached = f.Cached();
    EXPECT_TRUE(cached[0]);
    EXPECT_EQ(CountCached(cached), 1);
    const SPLMapGrid grid = f.w().setup()->Job().State().Grid();
    EXPECT_EQ(f.w().setup()->Job().State().RawRows() - rows0, grid.ny);
    EXPECT_TRUE(f.spl().chkAiming->isEnabled());

    // Map pixels at cells away from the room's lines carry the colour of the summed level.
    const SplScene scene = MakeSplScene(*f.app.gLineArray, f.app.current, f.app.bands);
    // Sums the cached raw map a second time, outside the page, for band 0 without A-weighting. The
    // picture is then compared with numbers that do not come from the painting code.
    const std::optional<SummedMap> sum = CalcSummedSPL(
        scene, grid, *f.w().setup()->Job().State().Cache(), 0, 0, 0, false, nullptr, 1);
    ASSERT_TRUE(sum.has_value());
    // The colour scale hangs on the highest level of the whole map, so a cell's colour can be
    // right only if the maximum is right too.
    const HueScale hs = HueScaleFor(sum->fMax);
    const QImage& img = Child<PictureBox>(f.w().setup(), "Main_pbx")->image();
    const Canvas& c = Child<PictureBox>(f.w().setup(), "Main_pbx")->canvas();
    struct Probe {
        float x, y;  // metres from the reference point, y up
    };
    const Probe probes[] = {{12.3f, 6.3f}, {8.7f, 3.7f}, {3.3f, 4.4f}, {13.6f, 2.6f}};
    for (const Probe& p : probes) {
        // Adding 0.5 before the truncating cast picks the nearest column. With an origin of 0 and
        // a step of 0.5, for example, x = 12.3 gives 24.6 + 0.5 = 25.1, so column 25.
        const int j = static_cast<int>((p.x - grid.fOx) / grid.fResX + 0.5f);
        // Rows count downward from the top of the room while the probe's y counts upward, hence
        // the subtraction from the room height. In a room 10 high, y = 6.3 lies 3.7 below the top.
        const int i = static_cast<int>((grid.fRoomH - p.y - grid.fOy) / grid.fResY + 0.5f);
        // Has to stop the test here, as the indices are used next to read the summed map and a
        // pixel of the image.
        ASSERT_TRUE(j >= 0 && j < grid.nx && i >= 0 && i < grid.ny);
        int32_t hue = LevelHue(sum->At(j, i), hs, false);
        const Rgb want = HSVtoRGB(hue);
        // Goes back from the cell to its own coordinate instead of using the probe's position, so
        // the pixel read belongs to the cell whose level was looked up.
        const int px = static_cast<int>(c.ToDeviceX(grid.CellX(j)));
        // The minus turns the downward row coordinate into the upward y that the canvas expects.
        const int py = static_cast<int>(c.ToDeviceY(-grid.CellY(i)));
        const QRgb got = img.pixel(px, py);
        EXPECT_EQ(RgbOf(qRed(got), qGreen(got), qBlue(got)), want)
            << "cell " << j << ", " << i << " at " << p.x << ", " << p.y;
    }
}

TEST(SplMap, RedrawsInsideTheCacheSumOnlyAndMissingBandsGiveThePlainView) {
    SplWindow f;
    // One band cached: another band draws the plain view and computes nothing.
    EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    int64_t rows = f.w().setup()->Job().State().RawRows();
    // Only band 0 is cached at this point, so item 3 asks for a band without raw data. The request
    // still finishes, but reports that no map is shown.
    EXPECT_FALSE(f.Request([&] { f.spl().cmbTerzOktave->setCurrentIndex(3); }));
    EXPECT_EQ(f.w().setup()->Job().State().RawRows(), rows);
    EXPECT_FALSE(f.w().setup()->MapShown());
    EXPECT_FALSE(f.spl().chkAiming->isEnabled());
    ExpectIdle(f.w());

    // Calculate All fills the cache; then band, averaging, mode and weighting only re-sum.
    EXPECT_TRUE(f.Request([&] { f.spl().CalcAll_cmd->click(); }));
    EXPECT_EQ(CountCached(f.Cached()), kNumBands);
    // Read again because Calculate All has just added raw rows of its own; the steps below are
    // measured against this new total.
    rows = f.w().setup()->Job().State().RawRows();
    struct Step {
        const char* what;
        std::function<void()> action;
    };
    // The steps build on each other: A-weighting stays on from the third one, and each mode starts
    // from the one before. Qt sends no change signal when a control is set to the value it already
    // has, so Detailed can be tested only after another mode was chosen.
    const Step steps[] = {
        {"band", [&] { f.spl().cmbTerzOktave->setCurrentIndex(9); }},
        {"octave averaging", [&] { f.spl().Average_cmb->setCurrentIndex(1); }},
        {"A-weighting", [&] { f.spl().chkAWeight->setChecked(true); }},
        {"Continuous", [&] { f.spl().MapType_opt[0]->setChecked(true); }},
        {"Peak", [&] { f.spl().MapType_opt[1]->setChecked(true); }},
        {"Detailed", [&] { f.spl().MapType_opt[2]->setChecked(true); }},
        {"Calculate All again", [&] { f.spl().CalcAll_cmd->click(); }},
        {"aiming lines", [&] { f.spl().chkAiming->setChecked(true); }},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(f.Request(s.action)) << s.what;
        EXPECT_EQ(f.w().setup()->Job().State().RawRows(), rows) << s.what;
        EXPECT_TRUE(f.spl().chkAiming->isEnabled()) << s.what;
    }
    ExpectIdle(f.w());

    // Unlocking empties the cache; the next redraw is the plain view.
    f.spk().Lock_chk->setChecked(false);
    EXPECT_EQ(CountCached(f.Cached()), 0);
    EXPECT_TRUE(f.spk().cmbNumSpk->isEnabled());
    // A-weighting is still on from the steps above, so clearing it is a real change and does
    // trigger a redraw.
    EXPECT_FALSE(f.Request([&] { f.spl().chkAWeight->setChecked(false); }));
}

TEST(SplMap, AnAcceptedOptimizationIsMappedAfresh) {
    SplWindow f({}, MakeOptimizerWindowOpener());
    EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    ASSERT_TRUE(f.Cached()[0]);
    // A copy of the angles, kept to prove below that the accepted entry really changed the array.
    // Without a change, an emptied cache would say nothing about the optimizer.
    const AngleList before = f.app.gLineArray->GIAGetAllAngle();
    // From inside the optimizer window's modal loop: the search to its end, entry 1 accepted.
    bool accepted = false;
    // Owns the timer, so the timer is destroyed when the test is left, also when a failed ASSERT
    // returns early. Its callback refers to locals of this test and must not outlive them.
    QObject scope;
    auto* timer = new QTimer(&scope);
    QObject::connect(timer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* win = qobject_cast<FrmOptimize*>(top);
            if (!win || !win->isVisible()) continue;
            // Stopped before the wait below, because that wait handles events and a further tick
            // would enter this callback again while the search is running.
            timer->stop();
            win->cmdOptimize->click();
            // The window shows the finished search: its list filled, the best entry selected.
            const bool finished =
                QTest::qWaitFor([&] { return win->cmbConfigs->currentIndex() == 0; }, 60000);
            // The selected entry alone is not enough; the search must also report that it has
            // finished before its result is committed.
            if (finished && win->search().Progress().state == SearchState::Finished) {
                win->cmdCommit->click();
                accepted = true;
            } else {
                // Closes the window when the search did not finish in 60 seconds, so the modal
                // loop ends and the test fails at the check of accepted instead of hanging.
                win->cmdCancel->click();
            }
            return;
        }
    });
    // Must be started before the click, since the click returns only after the optimizer window
    // has closed.
    timer->start(5);
    Child<QPushButton>(f.w().setup(), "Optimize_cmd")->click();
    ASSERT_TRUE(accepted);
    ASSERT_NE(f.app.gLineArray->GIAGetAllAngle(), before);
    EXPECT_EQ(CountCached(f.w().setup()->Job().State().Cache()->baBandDone), 0)
        << "the bands of the old array are dropped";
    const int64_t rows = f.w().setup()->Job().State().RawRows();
    // Band 0 was cached before the optimization, so a full count of grid rows here shows that
    // nothing of the earlier raw map was reused.
    EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    EXPECT_EQ(f.w().setup()->Job().State().RawRows() - rows, f.w().setup()->Job().State().Grid().ny)
        << "the next map is computed afresh";
}

TEST(SplMap, ModeSwitchRestoresTheListsTheUserLeft) {
    SplWindow f;
    // Average 1 and band 6 are not what a mode switch selects by itself, so finding them again at
    // the end means that they were remembered.
    Choose(f.spl().Average_cmb, 1);
    Choose(f.spl().cmbTerzOktave, 6);
    f.spl().MapType_opt[0]->setChecked(true);
    EXPECT_EQ(f.spl().Average_cmb->currentIndex(), kAverageBroadband);
    // The one-button modes add one item after the bands, for the average over all of them, and
    // select it.
    EXPECT_EQ(f.spl().cmbTerzOktave->count(), kNumBands + 1);
    EXPECT_EQ(f.spl().cmbTerzOktave->currentIndex(), kAllAveragedItem);
    EXPECT_FALSE(f.spl().CalcAll_cmd->isVisible());
    EXPECT_EQ(f.spl().CalcBand_cmd->text(), QStringLiteral("Calculate"));
    // Goes from one one-button mode to another on purpose. The broadband selection in force at
    // this moment must not replace the remembered choices, or Detailed would come back with the
    // wrong lists.
    f.spl().MapType_opt[1]->setChecked(true);
    EXPECT_EQ(f.spl().cmbTerzOktave->count(), kNumBands + 1);
    f.spl().MapType_opt[2]->setChecked(true);
    EXPECT_EQ(f.spl().Average_cmb->currentIndex(), 1);
    EXPECT_EQ(f.spl().cmbTerzOktave->count(), kNumBands);
    EXPECT_EQ(f.spl().cmbTerzOktave->currentIndex(), 6);
    EXPECT_TRUE(f.spl().CalcAll_cmd->isVisible());
    EXPECT_EQ(f.spl().CalcBand_cmd->text(), QStringLiteral("Calculate Band"));
    EXPECT_LT(f.spl().CalcBand_cmd->y(), f.spl().CalcAll_cmd->y());
}

TEST(SplMap, TheOneCalculateButtonKeepsCaptionAndPlaceThroughFontAndLanguage) {
    SplWindow f;
    f.spl().MapType_opt[1]->setChecked(true);  // Peak: one button
    auto expectOneButton = [&](const char* after) {
        const QPushButton* all = f.spl().CalcAll_cmd;
        EXPECT_FALSE(all->isVisible()) << after;
        // The hidden Calculate All button is still laid out and serves as the reference: the
        // single button sits half a button height above it. With y = 200 and a height of 25,
        // integer division gives 200 - 12 = 188.
        EXPECT_EQ(f.spl().CalcBand_cmd->y(), all->y() - all->height() / 2) << after;
        // The expected caption is loaded at the time of the check, so the same helper works for
        // both languages.
        EXPECT_EQ(f.spl().CalcBand_cmd->text().toStdString(), MlLoadString(kStrCalculate)) << after;
    };
    expectOneButton("mode switch");
    // Font and language belong to the whole process. Both are put back at the end so that later
    // tests start from the usual state; the checks in between use EXPECT, which does not leave the
    // test early.
    const QFont original = QApplication::font();
    QFont big = original;
    big.setPointSize(big.pointSize() + 3);
    f.w().ApplyDisplayFont(big);
    f.Settle();
    expectOneButton("font");
    LanguageService::instance().setLanguage(kLangGerman);
    f.Settle();
    expectOneButton("language");
    LanguageService::instance().setLanguage(kLangEnglish);
    f.w().ApplyDisplayFont(original);
}

TEST(SplMap, AbortAfterTheFirstRowsLeavesTheCacheAndARerunEqualsAWholePass) {
    SplWindow f;
    EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));  // band 0 cached
    const std::array<bool, kNumBands> before = f.Cached();
    f.spl().cmbTerzOktave->setCurrentIndex(5);
    // The job aborts itself after its third raw row.
    std::atomic<int> rows{0};
    f.w().setup()->Job().State().rowHook = [&rows](JobProgress& p) {
        // The phase is tested first, so rows of the summing pass are not counted. Comparing with
        // exactly 3 makes a single row raise the abort flag.
        if (p.iPhase.load() == static_cast<int>(MapPhase::Raw) && ++rows == 3) p.bAbort = true;
    };
    EXPECT_FALSE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    // A lower bound, since further rows may pass the hook between raising the flag and the job's
    // end.
    EXPECT_GE(rows.load(), 3);
    // Band 0 stays cached and band 5 stays unmarked, although some of its rows were already
    // computed.
    EXPECT_EQ(f.Cached(), before);
    EXPECT_FALSE(f.spl().chkAiming->isEnabled());
    ExpectIdle(f.w());

    // The rerun computes band 5 from the first row, as a pass of its own would.
    f.w().setup()->Job().State().rowHook = nullptr;
    EXPECT_TRUE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    const SPLMapCache& cache = *f.w().setup()->Job().State().Cache();
    ASSERT_TRUE(cache.baBandDone[5]);
    SPLMapCache fresh;
    const SplScene scene = MakeSplScene(*f.app.gLineArray, f.app.current, f.app.bands);
    // Computes band 5 into an empty cache of its own, on the same grid and scene, as the reference
    // for the rerun.
    ASSERT_TRUE(CalcRawSPL(scene, 5, 5, f.w().setup()->Job().State().Grid(), fresh, nullptr, 1));
    // Equal sizes must be certain before the comparison, which reads that many values from both
    // planes.
    ASSERT_EQ(fresh.PlaneSize(), cache.PlaneSize());
    EXPECT_TRUE(std::equal(fresh.Plane(5), fresh.Plane(5) + fresh.PlaneSize(), cache.Plane(5)));
}

TEST(SplMap, AbortInTheSummingPassKeepsTheRawMapsForTheNextRedraw) {
    SplWindow f;
    f.w().setup()->Job().State().rowHook = [](JobProgress& p) {
        // Lets the raw pass complete and aborts at the first summed row. Unlike an abort in the
        // raw pass, this leaves band 0 marked as cached although no map is shown.
        if (p.iPhase.load() == static_cast<int>(MapPhase::Summed)) p.bAbort = true;
    };
    EXPECT_FALSE(f.Request([&] { f.spl().CalcBand_cmd->click(); }));
    EXPECT_TRUE(f.Cached()[0]);
    EXPECT_FALSE(f.spl().chkAiming->isEnabled());
    ExpectIdle(f.w());
    // Needed before the next redraw: it runs a summing pass as well, and the hook would abort that
    // one too.
    f.w().setup()->Job().State().rowHook = nullptr;
    const int64_t rows = f.w().setup()->Job().State().RawRows();
    EXPECT_TRUE(f.Request([&] { f.spl().chkAWeight->toggle(); }));
    EXPECT_EQ(f.w().setup()->Job().State().RawRows(), rows);
}

TEST(SplMap, TheProgressWindowsAbortButtonEndsTheJob) {
    SplWindow f;
    // The job waits in its first raw row until it is aborted.
    std::atomic<bool> inJob{false};
    f.w().setup()->Job().State().rowHook = [&](JobProgress& p) {
        inJob = true;
        while (!p.Aborted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // Created before the click so that the signal cannot be missed. The test has to act while the
    // job is running, so it starts the job itself and waits on this spy.
    QSignalSpy spy(f.window->setup(), &SetupPage::mapRequestFinished);
    f.spl().CalcAll_cmd->click();
    ASSERT_TRUE(f.w().setup()->MapJobRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return inJob.load(); }, 60000));
    ProgressWindow* progress = f.w().setup()->Job().State().Progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    auto* abort = progress->findChild<QPushButton*>(QStringLiteral("Abort_cmb"));
    ASSERT_NE(abort, nullptr);
    abort->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 60000));
    EXPECT_FALSE(spy.last().at(0).toBool());
    EXPECT_EQ(CountCached(f.Cached()), 0);
    // The progress window is given up with the job, so the pointer taken above is not used past
    // this point.
    EXPECT_EQ(f.w().setup()->Job().State().Progress(), nullptr);
    ExpectIdle(f.w());
}

TEST(SplMap, StaleBandsAreNeverShown) {
    SplWindow f;
    EXPECT_TRUE(f.Request([&] { f.spl().CalcAll_cmd->click(); }));
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"Options applied",
         [&] {
             // Arranged before the menu call, because the Options window is modal and the call
             // returns only once it has been closed.
             WhenModal([](QWidget* d) {
                 if (auto* options = qobject_cast<frmOptions*>(d)) {
                     options->Done_cmb->click();
                 } else {
                     d->close();  // not the Options window: the case fails below
                 }
             });
             f.w().mnuGenOptions_Click();
         }},
        {"new temperature",
         [&] {
             // The setting is written directly, without any control of the page. The next redraw
             // has to notice by itself that the cached bands belong to another temperature.
             f.app.settings.fTemperature = 35;
             f.app.RebuildBandTables();
         }},
        {"array changed under the lock",
         [&] {
             AngleList a = f.app.gLineArray->GIAGetAllAngle();
             // Changes one joint by a single step, the smallest difference that must make the
             // cache stale. The array stays locked, so unlocking is not what empties it.
             a[3] = static_cast<int16_t>(a[3] + 1);
             f.app.gLineArray->GBSetAllAngle(a);
             f.app.gLineArray->GFACalcCOM(f.app.current);
         }},
        {"grid invalidated", [&] { f.w().InvalidateMapGrid(); }},
        {"window resized",
         [&] {
             f.w().resize(1300, 850);
             f.Settle();
         }},
    };
    for (const Case& c : cases) {
        // Makes the cache valid again for each case, as the changes of earlier cases stay in
        // force. The failure of the next redraw can then come only from the change under test.
        EXPECT_TRUE(f.Request([&] { f.spl().CalcAll_cmd->click(); })) << c.what;
        const int64_t rows = f.w().setup()->Job().State().RawRows();
        c.change();
        // Toggling always changes the box, whatever state the previous case left it in, so each
        // case gets its redraw.
        EXPECT_FALSE(f.Request([&] { f.spl().chkAWeight->toggle(); })) << c.what;
        EXPECT_EQ(f.w().setup()->Job().State().RawRows(), rows) << c.what;
    }
}

TEST(SplMap, ARunningJobHoldsTheProjectCommandsAndCloseWaitsForIt) {
    // The exit routine frees the models, as the program's does.
    int exits = 0;
    bool exitRanWhileJob = false;
    // The exit routine is passed to the constructor of the window it has to look at, so it reaches
    // window and models through these pointers, filled in right afterwards.
    FrmMain* window = nullptr;
    AppState* state = nullptr;
    SplWindow f([&](int16_t, QWidget*) {
        ++exits;
        exitRanWhileJob = window->setup()->MapJobRunning();
        state->gLineArray.reset();
        state->gRoom.reset();
    });
    window = f.window.get();
    state = &f.app;
    // The job waits in its first row until the test lets it go (or it is aborted).
    std::atomic<bool> go{false};
    std::atomic<bool> inJob{false};
    std::atomic<JobProgress*> job{nullptr};
    f.w().setup()->Job().State().rowHook = [&](JobProgress& p) {
        // Stored before inJob is set, so once the test sees inJob the pointer is valid. It is used
        // below only while the job is still held.
        job = &p;
        inJob = true;
        // The flag go stays false throughout this test, so an abort alone can release the job. The
        // window can therefore close below only if the close request reached the job.
        while (!go.load() && !p.Aborted())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    int newRuns = 0;
    f.w().SetMenuCommand(f.w().menu().mnuNewS, [&] { ++newRuns; });

    f.spl().CalcAll_cmd->click();
    ASSERT_TRUE(f.w().setup()->MapJobRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return inJob.load(); }, 60000));
    // Busy: the pages and the project commands are held; the window answers events.
    EXPECT_TRUE(f.w().ControlsChanging());
    EXPECT_FALSE(f.w().tab()->isEnabled());
    EXPECT_EQ(f.w().cursor().shape(), Qt::WaitCursor);
    for (QAction* a :
         {f.w().menu().mnuNewS, f.w().menu().mnuOpen, f.w().menu().mnuSave, f.w().menu().mnuSaveAs,
          f.w().menu().mnuGenOptions, f.w().menu().mnuToolsChangeLanguage, f.w().menu().mnuFont}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    // Tries the command by two further routes, a direct run and its keyboard shortcut; neither may
    // get past the busy state.
    f.w().RunMenuCommand(f.w().menu().mnuNewS);
    QTest::keyClick(Child<PictureBox>(f.w().setup(), "Main_pbx"), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newRuns, 0);
    EXPECT_TRUE(f.w().setup()->Job().State().Progress() != nullptr);

    // A close request aborts the job, waits for it, then closes.
    f.w().close();
    // At once: the request is held, the job told to stop, nothing freed yet.
    EXPECT_TRUE(f.w().isVisible());
    EXPECT_TRUE(f.w().setup()->MapJobRunning());
    ASSERT_NE(job.load(), nullptr);
    EXPECT_TRUE(job.load()->Aborted());
    EXPECT_EQ(exits, 0);
    EXPECT_NE(f.app.gLineArray, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.w().isVisible(); }, 60000));
    EXPECT_EQ(exits, 1);
    // The flag was recorded inside the exit routine, at the moment the models were freed, so it
    // proves the order: job ended first, models freed after.
    EXPECT_FALSE(exitRanWhileJob);
    EXPECT_FALSE(f.w().setup()->MapJobRunning());
    // Nothing queued reaches the freed models afterwards.
    f.Settle();
    EXPECT_EQ(f.app.gLineArray, nullptr);
}

TEST(SplMap, FohLevelInEveryModeAndWeighting) {
    SplWindow f;
    const std::array<float, 2> foh = f.app.gRoom->GFAGetFOH();
    // A line whose two ends are the same point, so the first value of the computed curve is the
    // level at the FOH position.
    const AreaLine point = {foh[0], foh[1], foh[0], foh[1], 0, 0};
    const SplScene scene = MakeSplScene(*f.app.gLineArray, f.app.current, f.app.bands);
    struct Case {
        int option;
        int16_t mode;
        bool aWeight;
    };
    // The option button's index is not the mode number: options 0, 1 and 2 stand for modes 1, 2
    // and 0.
    const Case cases[] = {{0, 1, false}, {0, 1, true}, {1, 2, false}, {1, 2, true}, {2, 0, true}};
    for (const Case& c : cases) {
        f.spl().MapType_opt[static_cast<size_t>(c.option)]->setChecked(true);
        f.spl().chkAWeight->setChecked(c.aWeight);
        f.Settle();
        // Read after the mode was switched and settled, because switching the mode changes both
        // lists and with them the band range.
        const BandRange r = PanelBandRange(f.spl().cmbTerzOktave->currentIndex(),
                                           f.spl().Average_cmb->currentIndex());
        const SPLCurve level = CalcLineSPL(scene, r.iStart, r.iEnd, point, c.mode, 1, c.aWeight);
        const std::string text = f.w().setup()->FOH_SPL();
        EXPECT_EQ(text, FohLevelText(level[0], c.aWeight, U'.')) << c.option << c.aWeight;
        // Checks the suffix in both directions: present with A-weighting, absent without it.
        EXPECT_EQ(text.ends_with(" dB(A)"), c.aWeight) << text;
    }
}

// A resize, or a minimise and restore, while the map job runs is laid out once the job has
// ended, and none is lost: a later resize is laid out as well. The map the job produced stays
// where the array view kept the size of its grid; a view of another size shows the plain
// view until the next Calculate.
TEST(SplMap, ResizeAndMinimiseDuringAJobAreLaidOutWhenItEnds) {
    struct Case {
        const char* what;
        std::function<void(SplWindow&)> during;
        bool mapKept;
    };
    const Case cases[] = {
        {"resize", [](SplWindow& f) { f.w().resize(1300, 850); }, false},
        {"resize and back",
         [](SplWindow& f) {
             f.w().resize(1300, 850);
             // Lets the first size take effect before the window returns, so that it really passes
             // through another size during the job. The map can be kept only because the last size
             // equals the one the job started with.
             DeliverPostedEvents();
             f.w().resize(1400, 900);
         },
         true},
        {"minimise and restore",
         [](SplWindow& f) {
             f.w().showMinimized();
             DeliverPostedEvents();
             f.w().showNormal();
         },
         true},
    };
    for (const Case& c : cases) {
        SplWindow f;
        std::atomic<bool> go{false};
        std::atomic<bool> inJob{false};
        f.w().setup()->Job().State().rowHook = [&](JobProgress& p) {
            inJob = true;
            while (!go.load() && !p.Aborted())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        QSignalSpy finished(f.w().setup(), &SetupPage::mapRequestFinished);
        f.spl().CalcBand_cmd->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return inJob.load(); }, 60000)) << c.what;
        c.during(f);
        DeliverPostedEvents();
        // The change of size must neither end nor abort the job; otherwise the rest would not test
        // a deferred layout.
        ASSERT_TRUE(f.w().setup()->MapJobRunning()) << c.what;
        go = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() >= 1; }, 60000)) << c.what;
        // The job succeeds even when the view has changed size. Whether its map stays is decided
        // by the layout that follows.
        EXPECT_TRUE(finished.at(0).at(0).toBool()) << c.what << ": the job's map";

        // The array view reaches the page's right edge (less 2M) once the page is laid out.
        const PictureBox* view = Child<PictureBox>(f.w().setup(), "Main_pbx");
        const QWidget* area = f.w().PageArea();
        const int M = f.w().LayoutMargin();
        // QRect::right() is one less than left plus width, hence the + 1. With an area 1000 wide
        // and a margin of 8, the view has to end at 984, where right() returns 983. Geometry is
        // read anew on each call, so the same check serves the later resize.
        auto laidOut = [&] { return view->geometry().right() + 1 == area->width() - 2 * M; };
        if (c.mapKept) {
            // The layout's redraw from the cache shows the map again.
            ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() >= 2; }, 60000))
                << c.what << ": no layout after the job";
            EXPECT_TRUE(finished.last().at(0).toBool()) << c.what;
        }
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return laidOut() && !f.w().setup()->MapJobRunning(); }, 60000))
            << c.what << ": the page was not laid out after the job";
        f.Settle();
        EXPECT_EQ(f.w().setup()->MapShown(), c.mapKept) << c.what;

        // A third size, different from both used above, so the view can reach the new edge only
        // through another layout.
        f.w().resize(1450, 920);
        ASSERT_TRUE(QTest::qWaitFor(laidOut, 60000)) << c.what << ": a later resize was lost";
    }
}

}  // namespace
}  // namespace orpa::test
