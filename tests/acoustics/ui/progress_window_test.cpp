#include "acoustics/ui/progress_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "acoustics/ui/map_job_runner.h"
#include "shell/base/language_service.h"
#include "support/window_room.h"
#include "text/strings.h"

namespace orpa {
namespace {

QString Text(int id) {
    return QString::fromStdString(MlLoadString(id));
}

// A scene that keeps the workers busy: one cabinet, a grid of many cells, all bands.
MapRequest BusyRequest() {
    MapRequest r;
    r.scene.bands = MakeBandTables(21.0f);
    // All slots are first set to -1, then slot 0 alone gets a type, in step with numPositions = 1.
    r.scene.types.fill(-1);
    r.scene.numPositions = 1;
    r.scene.types[0] = 0;
    r.scene.origins[0] = 1.0f;
    r.scene.origins[32] = 5.0f;
    MapGridInput in;
    // 40 by 15 units on 400 by 150 pixels give 10 pixels per unit both ways.
    // FinishesOnTheGuiThread relies on this width when it expects 400 columns.
    in.fRoomW = 40;
    in.fRoomH = 15;
    in.fScaleW = 40;
    in.fScaleH = 15;
    in.iPixelsW = 400;
    in.iPixelsH = 150;
    in.bPixelRes = true;
    r.grid = SetupMapGrid(in);
    r.iCalcStart = 0;
    r.iCalcEnd = 21;
    r.iShowStart = 0;
    r.iShowEnd = 21;
    return r;
}

// Members are initialised in the order they are declared, so w must stay first: the lookups below
// search its children. The pointers are borrowed from w, and findChild gives null when no child
// has that type and name, which CaptionsAndProgress checks before using them.
struct Window {
    ProgressWindow w{nullptr, &LanguageService::instance()};
    QLabel* label1 = w.findChild<QLabel*>("Label1");
    QLabel* label2 = w.findChild<QLabel*>("Label2");
    QLabel* percent = w.findChild<QLabel*>("lblPercent");
    QPushButton* abort = w.findChild<QPushButton*>("Abort_cmb");
    QProgressBar* bar = w.findChild<QProgressBar*>("pbarPercent");
};

TEST(ProgressWindow, CaptionsAndProgress) {
    // Text looks up strings without naming a language, so the language is fixed before the window
    // takes its captions.
    SetLangId(kLangEnglish);
    Window win;
    ASSERT_TRUE(win.label1 && win.label2 && win.percent && win.abort && win.bar);
    EXPECT_EQ(win.w.windowTitle(), QStringLiteral("ORPA"));
    EXPECT_EQ(win.label1->text(), Text(kStrCalculatingEllipsis));
    EXPECT_EQ(win.label2->text(), Text(kStrPercentComplete));
    EXPECT_EQ(win.abort->text(), Text(kStrAbort));
    EXPECT_EQ(win.percent->text(), QStringLiteral("0%"));

    auto p = std::make_shared<JobProgress>();
    win.w.setProgress(p);
    p->Start(MapPhase::Raw, 8);
    // 3 of 8 is 37.5 %, and both the label and the bar must show 37: the fraction is cut off, not
    // rounded up.
    p->lDone = 3;
    win.w.refresh();
    EXPECT_EQ(win.label1->text(), Text(kStrCalculatingRawSPL));
    EXPECT_EQ(win.percent->text(), QStringLiteral("37%"));
    EXPECT_EQ(win.bar->value(), 37);
    win.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win.w));
    win.w.grab().save(QStringLiteral(ORPA_TEST_OUTPUT_DIR "/progress_window.png"));
    // A new phase has to begin at 0% again; the 3 rows counted in the phase before must not carry
    // over to a total of 1.
    p->Start(MapPhase::Summed, 1);
    win.w.refresh();
    EXPECT_EQ(win.label1->text(), Text(kStrCalculatingSummedSPL));
    EXPECT_EQ(win.percent->text(), QStringLiteral("0%"));

    // A change of the language service re-reads every caption.
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(win.abort->text(), QString::fromStdString(MlLoadStringIn(kLangGerman, kStrAbort)));
    EXPECT_EQ(win.label1->text(),
              QString::fromStdString(MlLoadStringIn(kLangGerman, kStrCalculatingSummedSPL)));
    // The language service is one shared instance, so English is put back for the tests that
    // follow. The checks above are EXPECTs, which carry on after a failure, so this line is still
    // reached.
    LanguageService::instance().setLanguage(kLangEnglish);
}

TEST(ProgressWindow, AbortButtonAndEsc) {
    struct Case {
        const char* name;
        void (*act)(Window&);
    };
    const Case cases[] = {
        {"button", [](Window& w) { QTest::mouseClick(w.abort, Qt::LeftButton); }},
        {"Esc on the button",
         [](Window& w) {
             // The key goes to the button, not to the window, so Esc has to abort even when a
             // child widget receives it.
             w.abort->setFocus();
             QTest::keyClick(w.abort, Qt::Key_Escape);
         }},
        {"Esc on the window", [](Window& w) { QTest::keyClick(&w.w, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        Window win;
        // Each case has its own window and progress, so an abort flag set by one case cannot make
        // the next one pass.
        auto p = std::make_shared<JobProgress>();
        win.w.setProgress(p);
        win.w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win.w));
        c.act(win);
        EXPECT_TRUE(p->Aborted()) << c.name;
        EXPECT_TRUE(win.w.isVisible()) << c.name;  // Esc does not close the window
    }
    // While the map is drawn the button is off and the map is drawn completely.
    Window win;
    auto p = std::make_shared<JobProgress>();
    win.w.setProgress(p);
    win.w.setAbortEnabled(false);
    // Called directly instead of through a click: the request itself must be ignored while
    // aborting is off, not just the disabled button.
    win.w.requestAbort();
    EXPECT_FALSE(p->Aborted());
}

TEST(ProgressWindow, CentredOnTheMainWindow) {
    // Across, the centre is 1000 + 12000 / 2 = 7000, less half of 4000 gives 5000. Down, 500 +
    // 9000 / 2 = 5000, less half of 1800 gives 4100.
    const QPointF at = ProgressWindow::CentreOn(QRectF(1000, 500, 12000, 9000), QSizeF(4000, 1800));
    EXPECT_EQ(at, QPointF(5000, 4100));
}

TEST(MapJobRunner, FinishesOnTheGuiThread) {
    MapJobRunner runner;
    QSignalSpy spy(&runner, &MapJobRunner::finished);
    std::atomic<bool> onGui{false};
    // A functor connected without a context object runs in the thread that emits the signal, so
    // this records where finished is emitted. The flag is atomic because that could be a worker
    // thread.
    QObject::connect(&runner, &MapJobRunner::finished,
                     [&] { onGui = QThread::currentThread() == qApp->thread(); });
    const MapRequest req = BusyRequest();
    ASSERT_TRUE(runner.start(req, nullptr));
    EXPECT_FALSE(runner.start(req, nullptr));  // one job at a time
    ASSERT_TRUE(spy.wait(30000));
    EXPECT_TRUE(onGui);
    const auto map = spy.at(0).at(0).value<std::shared_ptr<const SummedMap>>();
    ASSERT_TRUE(map);
    EXPECT_FALSE(spy.at(0).at(1).toBool());
    EXPECT_EQ(map->grid.nx, 400);
    auto cache = runner.takeCache();
    ASSERT_TRUE(cache);
    // The stamp is computed again from the same grid and scene, so the cache must be recognised as
    // belonging to this request for bands 0 to 21.
    EXPECT_TRUE(cache->HasBands(MapStamp(req.grid, req.scene), 0, 21));
    EXPECT_FALSE(runner.isRunning());
}

TEST(MapJobRunner, AbortFromTheWindowKeepsTheFlags) {
    Window win;
    MapJobRunner runner;
    QSignalSpy spy(&runner, &MapJobRunner::finished);
    auto progress = std::make_shared<JobProgress>();
    std::atomic<bool> busy{false};
    // Hold the workers after a few rows until the user aborts.
    progress->onRowDone = [&busy, p = progress.get()] {
        if (p->lDone.load() < 3) return;
        busy = true;
        while (!p->Aborted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    win.w.setProgress(progress);
    win.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win.w));
    ASSERT_TRUE(runner.start(BusyRequest(), nullptr, progress));
    ASSERT_TRUE(QTest::qWaitFor([&] { return busy.load(); }, 30000));
    // The window keeps running while the job works: its own refresh shows the raw pass.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return win.label1->text() == Text(kStrCalculatingRawSPL); }, 30000))
        << "the window did not show the running pass; it shows "
        << win.label1->text().toStdString();
    QTest::mouseClick(win.abort, Qt::LeftButton);
    ASSERT_TRUE(spy.wait(30000));
    // An aborted job still emits finished, but with a null map and the flag set.
    EXPECT_FALSE(spy.at(0).at(0).value<std::shared_ptr<const SummedMap>>());
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    const auto cache = runner.takeCache();
    ASSERT_TRUE(cache);
    // The cache is handed back even after an abort, yet no band may be marked done, since the raw
    // pass was stopped partway.
    for (bool done : cache->baBandDone) EXPECT_FALSE(done);
}

TEST(MapJobRunner, DestroyedWhileRunning) {
    auto runner = std::make_unique<MapJobRunner>();
    auto progress = std::make_shared<JobProgress>();
    std::atomic<bool> working{false};
    // The workers hold after their first row until the job is aborted: the runner is
    // destroyed while its job runs, not after it has ended.
    progress->onRowDone = [&working, p = progress.get()] {
        working = true;
        while (!p->Aborted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    QObject receiver;
    int delivered = 0;
    // With receiver as the context object the functor runs in the receiver's thread, which is this
    // one, so delivered can be a plain int.
    QObject::connect(runner.get(), &MapJobRunner::finished, &receiver, [&] { ++delivered; });
    ASSERT_TRUE(runner->start(BusyRequest(), nullptr, progress));
    ASSERT_TRUE(QTest::qWaitFor([&] { return working.load(); }, 30000))
        << "the job did not start working";
    runner.reset();  // aborts and waits for the workers
    EXPECT_TRUE(progress->Aborted());
    // Whatever the workers posted before they ended is handed out now: nothing may reach the
    // receiver from a runner that is gone.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 0);
}

using test::RoomAndFont;

class ProgressWindowInTheRoom : public ::testing::TestWithParam<RoomAndFont> {};

// The window fits the room on a 1280x800 and a 1920x1080 screen at every display font and
// never cuts its texts: it grows with a longer phase text (as far as the room goes, and
// scrolls beyond). At the standard font it opens at its design's size and nothing scrolls.
TEST_P(ProgressWindowInTheRoom, FitsAndShowsEveryPhaseWhole) {
    const RoomAndFont param = GetParam();
    test::DisplayFont font(param.points);
    test::TidyRules rules;
    rules.counts = [](const QWidget* w) { return !w->objectName().isEmpty(); };
    for (int lang : {kLangEnglish, kLangGerman}) {
        SCOPED_TRACE(lang == kLangEnglish ? "English" : "German");
        SetLangId(lang);
        Window win;
        // As it opens, then with the longest percentage and each phase's text.
        std::vector<std::function<void()>> steps{[] {}, [&] { win.w.setPercent(100); }};
        for (int phase : {kStrCalculatingRawSPL, kStrCalculatingSummedSPL})
            steps.push_back([&win, phase] { win.w.setPhaseText(Text(phase)); });
        for (size_t step = 0; step < steps.size(); ++step) {
            steps[step]();
            const QStringList faults = test::RoomFaults(win.w, param.room, rules);
            EXPECT_TRUE(faults.isEmpty()) << "step " << step << ":\n"
                                          << faults.join(QLatin1Char('\n')).toStdString();
            if (step == 0 && param.points == 0) {
                EXPECT_EQ(win.w.size(), QSize(260, 92));
                EXPECT_FALSE(test::Scrolls(win.w));
            }
        }
        if (lang == kLangGerman && param.room == test::kScreenRooms[0])
            win.w.grab().save(
                QStringLiteral(ORPA_TEST_OUTPUT_DIR "/progress_room_%1.png")
                    .arg(QString::fromStdString(test::RoomName(param.room, param.points))));
    }
    SetLangId(kLangEnglish);
}

// The window stays open through a display font chosen meanwhile (the font reaches every
// window): it grows to its texts at the new font, within the room.
TEST(ProgressWindowInTheRoom, FollowsAFontChosenWhileOpen) {
    SetLangId(kLangGerman);
    test::TidyRules rules;
    rules.counts = [](const QWidget* w) { return !w->objectName().isEmpty(); };
    Window win;
    win.w.setPhaseText(Text(kStrCalculatingSummedSPL));
    EXPECT_TRUE(test::RoomFaults(win.w, test::kScreenRooms[0], rules).isEmpty());
    const QSize before = win.w.size();
    test::DisplayFont font(36);
    win.w.setFont(QApplication::font());
    const QStringList faults = test::RoomFaults(win.w, test::kScreenRooms[0], rules);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(win.w.width(), before.width());
    SetLangId(kLangEnglish);
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgressWindowInTheRoom,
                         ::testing::ValuesIn(test::RoomsAndFonts()), test::RoomAndFontName());

}  // namespace
}  // namespace orpa
