#include "optimizer/ui/frm_optimize.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "drawing/qt/picture_box.h"
#include "mainwindow/core/optimizer_handoff.h"
#include "model/speaker_data_reader.h"
#include "optimizer/config_rating.h"
#include "optimizer/test_arrays.h"
#include "shell/base/language_service.h"
#include "shell/base/window_sheet.h"
#include "support/best_three.h"
#include "support/scripted_dialogs.h"
#include "support/system_data.h"
#include "support/thread_gate.h"
#include "support/window_room.h"
#include "text/strings.h"

namespace orpa {
namespace {

using orpa::testing::BuildArray;

constexpr int kLongWaitMs = 60000;  // safety net only: every wait is on a state

// Processes events until the condition holds (true) or the safety net runs out (false). The
// tests assert on it: a QTRY macro that runs out inside a GoogleTest test only returns from
// the function, and the test still passes.
bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kLongWaitMs);
}

QString Text(int id) {
    return QString::fromStdString(MlLoadString(id));
}

const SystemData& StandardSystem() {
    const test::StandardWithData& s = test::StandardSystemWithData();
    EXPECT_EQ(s.error, "");
    return s.sys;
}

// Two straight cabinets over eight trapezoidal ones; joints 2 to 6 are aimed at the area.
LineArray SmallArray() {
    return BuildArray(0, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, {20, 0, 1, 3, 4, 5, 6, 3, 4, 5});
}

// The main window's side: its area graph, the project's line array as the accepted
// configuration replaces it, the calls back and the messages shown.
struct Main {
    PictureBox graph;
    std::unique_ptr<LineArray> project = std::make_unique<LineArray>(SmallArray());
    int refreshCalls = 0;
    int areaSplCalls = 0;
    bool mapsCached = true;
    test::ScriptedDialogs dialogs;
    QStringList& messages = dialogs.messages;
    // Holds the rating numbered as armed (counted over all workers) until the test opens the
    // gate or the search is told to end.
    std::shared_ptr<test::ThreadGate> gate = std::make_shared<test::ThreadGate>();

    Main() {
        graph.resize(400, 200);
        graph.show();
    }

    OptimizerHost Host() {
        OptimizerHost h;
        h.dialogs = &dialogs;
        h.externalCallRefresh = [this](LineArray accepted) {
            ++refreshCalls;
            *project = std::move(accepted);
            mapsCached = false;  // the bands cached for the old array are gone
        };
        h.externalCallAreaSPL = [this] { ++areaSplCalls; };
        h.areaGraph = &graph;
        h.fitLineHold1 = -95;
        h.fitLineHold2 = -90;
        h.bands = MakeBandTables(20.0f);
        h.searchOptions = {4, 4};
        auto gate = this->gate;
        h.makeRater = [gate](const OptimizerSearch& s, const BandTables& b) -> RaterFactory {
            RaterFactory real = MakeRmsRaterFactory(s, b);
            const OptimizerSearch* ps = &s;
            return [real, gate, ps]() -> ConfigRater {
                ConfigRater r = real();
                return [r, gate, ps](const AngleList& a) {
                    gate->Rated([ps] { return ps->CancelRequested(); });
                    return r(a);
                };
            };
        };
        return h;
    }
};

// The program's hand-off: the inputs go to the window's search, then the window loads.
void HandOff(FrmOptimize& w, const LineArray& project, JointRange aimed) {
    const AudienceArea area{2, -8, 30, -9, static_cast<float>(-2.045), 28.0179f};
    SearchInputs in;
    in.allJoints = {0, static_cast<int16_t>(project.NumUsed() - 2)};
    in.aimedJoints = aimed;
    in.areaZero = area[0];
    in.area = area;
    in.fitLine = {area[0], area[5], -0.1f, 0.0f};
    in.iStart = 0;
    in.iEnd = 21;
    in.iBaseSPL = 1;
    in.bAWeight = false;
    in.iArea = 1;
    in.wholeArea = area;
    ASSERT_TRUE(HandToSearch(w.search(), project.Duplicate(), StandardSystem(), in));
    w.Form_Load();
}

// The three best of configurations 1 to upTo, rated one after the other as the search
// defines it (strictly smaller errors move in).
std::vector<ConfigRec> BestOfFirst(const OptimizerSearch& s, const BandTables& bands,
                                   int64_t upTo) {
    const RatingInputs in = MakeRatingInputs(s);
    RatingWorker worker(s.OptLineArr(), in.sys, bands);
    test::BestThree best;
    for (int64_t c = 1; c <= upTo; ++c) {
        AngleList a = s.StartAngles();
        SetConfigAngles(s.Bounds(), s.VariedJoints(), c, a);
        best.Offer(a, EvalConfigRMS(in, worker, a));
    }
    return best.List();
}

QStringList ListTexts(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

QStringList Texts(const std::vector<ConfigListEntry>& entries) {
    QStringList out;
    for (const ConfigListEntry& e : entries) out << QString::fromStdString(e.sText);
    return out;
}

int Threads() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("Threads:")) return line.mid(8).trimmed().toInt();
    }
    return -1;
}

bool HasColour(const QImage& img, QRgb colour) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        }
    }
    return false;
}

// Begins, holds the search at configuration holdAt, pauses there and waits until the window
// shows the pause. The search must be larger than what the other workers can rate ahead of
// the held one.
void BeginAndPause(FrmOptimize& w, Main& main, int holdAt) {
    main.gate->Arm(holdAt);
    w.cmdOptimize->click();
    main.gate->WaitEntered();
    w.cmdOptimize->click();
    main.gate->Open();
    ASSERT_TRUE(WaitFor([&] { return w.windowTitle() == Text(kStrOptimizerInterrupted); }));
}

TEST(FrmOptimize, RunPauseContinueToTheEndListsTheBestAndDrawsTheSelected) {
    SetLangId(kLangEnglish);
    Main main;
    FrmOptimize w(main.Host());
    HandOff(w, *main.project, {2, 6});
    w.show();
    EXPECT_EQ(w.windowTitle(), Text(kStrSetupOptimization));
    EXPECT_TRUE(w.chkArea->isEnabled());
    EXPECT_TRUE(w.chkArea->isChecked());
    EXPECT_TRUE(w.chkNeighbor->isChecked());
    EXPECT_TRUE(w.optMeasure[1]->isChecked());
    EXPECT_EQ(w.lblArea->text(), QStringLiteral("1"));
    EXPECT_EQ(w.lblToTest->text(), QStringLiteral("72"));
    EXPECT_EQ(w.lblBestRMS->text(), QStringLiteral("_"));
    EXPECT_EQ(w.lblX1->text(), QStringLiteral("0"));
    EXPECT_EQ(w.lblX2->text(), QStringLiteral("28.02"));
    EXPECT_EQ(w.lblDeltadB->text(), QStringLiteral("-2.8"));
    EXPECT_FALSE(w.cmdCommit->isEnabled());
    // Every joint aimed at the area over its whole range: 4^5.
    w.chkNeighbor->click();
    EXPECT_EQ(w.lblToTest->text(), QStringLiteral("1024"));

    EXPECT_FALSE(HasColour(w.dbgpbx->image(), qRgb(0, 0, 0))) << "no array before Begin";
    // The window learns of each stop, the pause and the end, from the search's signal.
    QSignalSpy stops(&w, &FrmOptimize::searchStopped);
    main.gate->Arm(40);
    w.cmdOptimize->click();
    EXPECT_EQ(w.windowTitle(), Text(kStrOptimizerCalculating));
    EXPECT_EQ(w.cmdOptimize->text(), Text(kStrPause));
    EXPECT_FALSE(w.cmdCancel->isEnabled());
    EXPECT_FALSE(w.chkNeighbor->isEnabled());
    EXPECT_FALSE(w.chkArea->isEnabled());
    EXPECT_FALSE(w.txtNumPts->isEnabled());
    EXPECT_FALSE(w.fraMeasure->isEnabled());
    main.gate->WaitEntered();
    // While the search runs, the picture shows the configuration rated last.
    ASSERT_TRUE(WaitFor([&] { return HasColour(w.dbgpbx->image(), qRgb(0, 0, 0)); }));
    w.cmdOptimize->click();  // Pause
    EXPECT_EQ(w.cmdOptimize->text(), Text(kStrContinueCalc));
    EXPECT_TRUE(w.cmdCancel->isEnabled());
    main.gate->Open();
    ASSERT_TRUE(WaitFor([&] { return w.windowTitle() == Text(kStrOptimizerInterrupted); }));
    EXPECT_EQ(stops.count(), 1);

    const SearchProgress paused = w.search().Progress();
    ASSERT_EQ(paused.state, SearchState::Paused);
    EXPECT_GE(paused.lNumTested, 40);
    EXPECT_LT(paused.lNumTested, 1024);
    EXPECT_EQ(w.lblTested->text(), QString::number(paused.lNumTested));
    std::vector<ConfigRec> best = BestOfFirst(w.search(), main.Host().bands, paused.lNumTested);
    EXPECT_EQ(w.search().ListedConfigs(), best);
    EXPECT_EQ(
        ListTexts(w.cmbConfigs),
        Texts(ConfigListEntries(best, false, {}, Text(kStrOriginalSetupSuffix).toStdString())));
    EXPECT_EQ(w.cmbConfigs->itemText(3), QStringLiteral("4: Original Setup"));
    EXPECT_EQ(w.cmbConfigs->currentIndex(), -1);
    EXPECT_FALSE(w.cmdCommit->isEnabled());
    EXPECT_TRUE(w.cmdOptimize->isEnabled());
    EXPECT_FALSE(w.chkNeighbor->isEnabled()) << "the settings stay fixed after the first Begin";

    w.cmdOptimize->click();  // Continue
    EXPECT_EQ(w.cmdOptimize->text(), Text(kStrPause));
    ASSERT_TRUE(WaitFor([&] { return w.windowTitle() == Text(kStrOptimizerSelect); }));
    EXPECT_EQ(stops.count(), 2);
    const SearchProgress done = w.search().Progress();
    EXPECT_EQ(done.state, SearchState::Finished);
    EXPECT_EQ(done.lNumTested, 1024);
    EXPECT_EQ(w.lblTested->text(), QStringLiteral("1024"));
    EXPECT_EQ(w.lblComp->text(), QStringLiteral("100%"));
    best = BestOfFirst(w.search(), main.Host().bands, 1024);
    EXPECT_EQ(w.search().ListedConfigs(), best);
    EXPECT_EQ(
        ListTexts(w.cmbConfigs),
        Texts(ConfigListEntries(best, false, {}, Text(kStrOriginalSetupSuffix).toStdString())));
    EXPECT_EQ(w.lblBestRMS->text(),
              QString::fromStdString(RoundedText(best[0].fRMS, 2, {}) + "dB"));
    EXPECT_FALSE(w.cmdOptimize->isEnabled());
    EXPECT_TRUE(w.cmdCancel->isEnabled());

    // Entry 1 is selected: its curve in red at double width over the others on the main
    // window's graph, the fit line back at its levels, its array in the window's picture.
    EXPECT_EQ(w.cmbConfigs->currentIndex(), 0);
    EXPECT_TRUE(w.cmdCommit->isEnabled());
    EXPECT_TRUE(HasColour(main.graph.image(), qRgb(255, 0, 0)));
    EXPECT_TRUE(HasColour(main.graph.image(), qRgb(0, 0, 0)));
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(static_cast<int>(w.PlottedCurve(m).size()), PlotPoints(400) + 2) << m;
    }
    const QImage first = w.dbgpbx->image().copy();
    EXPECT_TRUE(HasColour(first, qRgb(0, 0, 0)));
    w.cmbConfigs->setCurrentIndex(3);  // the starting configuration
    const QImage original = w.dbgpbx->image().copy();
    EXPECT_NE(original, first);
    w.cmbConfigs->setCurrentIndex(0);
    EXPECT_EQ(w.dbgpbx->image(), first) << "the same entry draws the same array";
    // With Show Setup cleared the picture keeps its last drawing.
    w.chkShowSetup->setChecked(false);
    w.cmbConfigs->setCurrentIndex(3);
    EXPECT_EQ(w.dbgpbx->image(), first);
}

TEST(FrmOptimize, TheFitLineReturnsToItsLevelsAfterTheCurvesAndNoneAppearsWhereThereWasNone) {
    SetLangId(kLangEnglish);
    struct Case {
        const char* what;
        std::optional<OverlayLine> shown;  // on the main window's graph before a selection
    };
    const Case cases[] = {
        {"a fit line shown", OverlayLine{0, -70, 300, -60, RgbHex(0x00AA00)}},
        {"no fit line", std::nullopt},
    };
    for (const Case& k : cases) {
        Main main;
        FrmOptimize w(main.Host());
        HandOff(w, *main.project, {2, 3});
        w.show();
        w.cmdOptimize->click();
        ASSERT_TRUE(WaitFor([&] { return w.windowTitle() == Text(kStrOptimizerSelect); }))
            << k.what;
        ASSERT_EQ(w.cmbConfigs->count(), 4) << k.what;
        for (int entry : {1, 2, 3, 0}) {
            main.graph.setFitLine(k.shown);
            w.cmbConfigs->setCurrentIndex(entry);  // draws the curves before it returns
            EXPECT_TRUE(w.cmdCommit->isEnabled()) << k.what;
            const std::optional<OverlayLine> line = main.graph.fitLine();
            ASSERT_EQ(line.has_value(), k.shown.has_value()) << k.what << ", entry " << entry;
            if (!line) continue;
            // The graph has the level scale of the curves; the line's ends go back to the
            // levels the main window holds, at the same distances and in the same colour.
            EXPECT_FLOAT_EQ(static_cast<float>(line->y1), -95) << entry;
            EXPECT_FLOAT_EQ(static_cast<float>(line->y2), -90) << entry;
            EXPECT_DOUBLE_EQ(line->x1, k.shown->x1) << entry;
            EXPECT_DOUBLE_EQ(line->x2, k.shown->x2) << entry;
            EXPECT_EQ(line->colour, k.shown->colour) << entry;
        }
    }
}

TEST(FrmOptimize, OpensAtTheMainWindowPlusThePicturesPlaceInItsContainer) {
    // The array picture sits in a container inside the main window: its position within the
    // container counts, not its place on the screen. Where the window would leave the
    // screen's free area with its frame it is moved in as far as needed: on the offscreen
    // screen (800 pixels wide) the window does not fit 110 pixels from the left.
    SetLangId(kLangEnglish);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QPoint main;
        bool below;  // the window would reach below the screen
    } cases[] = {{QPoint(100, 50), false}, {QPoint(100, 450), true}};
    for (const auto& c : cases) {
        Main main;
        QWidget mainWindow;
        mainWindow.move(c.main);
        QWidget container(&mainWindow);
        container.move(20, 30);
        QWidget picture(&container);
        picture.move(7, 11);
        OptimizerHost host = main.Host();
        host.mainPicture = &picture;
        FrmOptimize w(host);
        HandOff(w, *main.project, {2, 6});
        const QSize outer = w.size() + kWindowFrameAllowance;
        ASSERT_GT(c.main.x() + 7 + 3 + outer.width(), screen.right() + 1);
        EXPECT_EQ(w.x(), screen.right() + 1 - outer.width());
        EXPECT_EQ(w.y(), c.below ? screen.bottom() + 1 - outer.height() : c.main.y() + 11 + 40)
            << c.main.y();
    }
}

TEST(FrmOptimize, ASingleConfigurationIsShownAsTheBestButNotAsJustRated) {
    // Only joint 0 (between the two straight cabinets, index 0 only) is varied.
    SetLangId(kLangEnglish);
    Main main;
    FrmOptimize w(main.Host());
    HandOff(w, *main.project, {0, 0});
    w.show();
    ASSERT_EQ(w.lblToTest->text(), QStringLiteral("1"));
    w.cmdOptimize->click();
    ASSERT_TRUE(WaitFor([&] { return w.windowTitle() == Text(kStrOptimizerSelect); }));
    const std::vector<ConfigRec> listed = w.search().ListedConfigs();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(w.lblTested->text(), QStringLiteral("1"));
    EXPECT_EQ(w.lblBestRMS->text(),
              QString::fromStdString(RoundedText(listed[0].fRMS, 2, {}) + "dB"));
    EXPECT_EQ(w.lblCurrentRMS->text(), QString());
}

TEST(FrmOptimize, PauseBeforeTheFirstRatingKeepsBeginOnTheButton) {
    // The press came while nothing was tested yet: the button reads "Begin Calculation" after
    // the pause, though the first configuration was rated meanwhile, and a press continues.
    SetLangId(kLangEnglish);
    Main main;
    FrmOptimize w(main.Host());
    HandOff(w, *main.project, {2, 6});
    w.show();
    main.gate->Arm(1);
    w.cmdOptimize->click();
    main.gate->WaitEntered();
    w.cmdOptimize->click();  // Pause
    EXPECT_EQ(w.cmdOptimize->text(), Text(kStrBeginCalculation));
    main.gate->Open();
    ASSERT_TRUE(WaitFor([&] { return w.windowTitle() == Text(kStrOptimizerInterrupted); }));
    EXPECT_EQ(w.search().Progress().lNumTested, 1);
    EXPECT_EQ(w.cmdOptimize->text(), Text(kStrBeginCalculation));
    w.cmdOptimize->click();
    EXPECT_EQ(w.cmdOptimize->text(), Text(kStrPause));
    ASSERT_TRUE(WaitFor([&] { return w.windowTitle() == Text(kStrOptimizerSelect); }));
    EXPECT_EQ(main.gate->RatedCount(), 72) << "each configuration rated once";
}

TEST(FrmOptimize, ContinueAtOnceAfterPauseIsNotRefused) {
    // Pause and Continue while the search thread is still rating: the search goes on and
    // ends normally, every configuration rated.
    SetLangId(kLangEnglish);
    Main main;
    FrmOptimize w(main.Host());
    HandOff(w, *main.project, {2, 6});
    w.show();
    w.chkNeighbor->click();
    main.gate->Arm(40);
    w.cmdOptimize->click();
    main.gate->WaitEntered();
    w.cmdOptimize->click();  // Pause
    w.cmdOptimize->click();  // Continue
    EXPECT_EQ(w.cmdOptimize->text(), Text(kStrPause));
    EXPECT_EQ(w.windowTitle(), Text(kStrOptimizerCalculating));
    EXPECT_EQ(w.search().Progress().state, SearchState::Running);
    main.gate->Open();
    ASSERT_TRUE(WaitFor([&] { return w.windowTitle() == Text(kStrOptimizerSelect); }));
    EXPECT_EQ(w.search().Progress().lNumTested, 1024);
    EXPECT_EQ(main.gate->RatedCount(), 1024) << "each configuration rated once";
}

TEST(FrmOptimize, AcceptWhileRunningCommitsExactlyTheSelectedAngles) {
    SetLangId(kLangEnglish);
    Main main;
    const LineArray before = *main.project;
    FrmOptimize w(main.Host());
    HandOff(w, *main.project, {2, 6});
    w.show();
    w.chkNeighbor->click();
    BeginAndPause(w, main, 30);
    const std::vector<ConfigRec> listed = w.search().ListedConfigs();
    ASSERT_EQ(listed.size(), 3u);
    w.cmbConfigs->setCurrentIndex(1);
    ASSERT_TRUE(w.cmdCommit->isEnabled());

    // Continue, and accept while the search is held in the middle of a block.
    main.gate->ArmAfter(50);
    w.cmdOptimize->click();
    main.gate->WaitEntered();
    ASSERT_EQ(w.search().Progress().state, SearchState::Running);
    w.cmdCommit->click();

    EXPECT_EQ(w.search().Progress().state, SearchState::Cancelled);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(main.refreshCalls, 1);
    EXPECT_FALSE(main.mapsCached);
    // The project's array now holds exactly the second entry's angles, everything else as
    // before, with the centre of mass of those angles.
    EXPECT_EQ(main.project->GIAGetAllAngle(), listed[1].iaAngles);
    EXPECT_EQ(main.project->GIAGetAllType(), before.GIAGetAllType());
    LineArray expected = before;
    expected.GBSetAllAngle(listed[1].iaAngles);
    expected.GFACalcCOM(StandardSystem());
    EXPECT_EQ(main.project->GFAGetCOM(), expected.GFAGetCOM());
    EXPECT_EQ(main.areaSplCalls, 0);
}

// The search's state at the moment the window is hidden.
class StateAtHide : public QObject {
  public:
    explicit StateAtHide(FrmOptimize& w) : w_(w) { w.installEventFilter(this); }
    std::optional<SearchState> state;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &w_ && e->type() == QEvent::Hide && !state) state = w_.search().Progress().state;
        return false;
    }

  private:
    FrmOptimize& w_;
};

TEST(FrmOptimize, CancelAndTheOriginalSetupLeaveTheProjectUnchanged) {
    SetLangId(kLangEnglish);
    struct Case {
        const char* name;
        bool acceptOriginal;  // else Cancel
        int areaSplCalls;
        QDialog::DialogCode result;
    };
    for (const Case& c : {Case{"Cancel", false, 1, QDialog::Rejected},
                          Case{"4: Original Setup", true, 0, QDialog::Accepted}}) {
        SCOPED_TRACE(c.name);
        Main main;
        const AngleList before = main.project->GIAGetAllAngle();
        FrmOptimize w(main.Host());
        HandOff(w, *main.project, {2, 6});
        w.show();
        w.chkNeighbor->click();
        BeginAndPause(w, main, 10);
        StateAtHide atHide(w);
        if (c.acceptOriginal) {
            w.cmbConfigs->setCurrentIndex(w.cmbConfigs->count() - 1);
            w.cmdCommit->click();
        } else {
            w.cmdCancel->click();
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), c.result);
        EXPECT_EQ(main.refreshCalls, 0);
        EXPECT_EQ(main.project->GIAGetAllAngle(), before);
        EXPECT_TRUE(main.mapsCached);
        EXPECT_EQ(main.areaSplCalls, c.areaSplCalls);
        EXPECT_EQ(w.search().Progress().state, SearchState::Cancelled);
        EXPECT_EQ(atHide.state, SearchState::Cancelled)
            << "the search is stopped before the window hides";
    }
}

TEST(FrmOptimize, ClosingDuringARunStopsAndJoinsTheWorkers) {
    SetLangId(kLangEnglish);
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "window destroyed" : "close box");
        Main main;
        auto w = std::make_unique<FrmOptimize>(main.Host());
        HandOff(*w, *main.project, {2, 6});
        w->show();
        QCoreApplication::processEvents();
        const int threadsBefore = Threads();
        main.gate->Arm(20);
        w->cmdOptimize->click();
        main.gate->WaitEntered();
        EXPECT_GT(Threads(), threadsBefore);
        if (destroy) {
            w.reset();
        } else {
            w->close();
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(w->search().Progress().state, SearchState::Cancelled);
        }
        EXPECT_EQ(Threads(), threadsBefore) << "no search thread left";
        QCoreApplication::processEvents();  // nothing was posted to a closed window
        EXPECT_EQ(main.areaSplCalls, 0) << "the close box leaves the main window's graph";
        EXPECT_EQ(main.refreshCalls, 0);
    }
}

TEST(FrmOptimize, RefusedInputsLeaveTheWindowReady) {
    SetLangId(kLangEnglish);
    Main main;
    // 24 trapezoidal cabinets, joints 5 to 22 aimed: 4^18 configurations over the whole
    // ranges, 3^18 with neighbouring angles.
    const std::vector<int16_t> types(24, 1), angles(24, 4);
    *main.project = BuildArray(0, types, angles);
    FrmOptimize w(main.Host());
    HandOff(w, *main.project, {5, 22});
    w.show();

    // Number of points: the integer part of a number within 2..32767; anything else is
    // refused with a message and the number stays.
    struct PointsCase {
        const char* typed;
        const char* shown;
        bool refused;
    };
    for (const PointsCase& c : {PointsCase{"150.7", "150", false}, PointsCase{"1", "150", true},
                                PointsCase{"abc", "150", true}, PointsCase{"-300", "300", false},
                                PointsCase{"40000", "300", true}}) {
        main.messages.clear();
        w.txtNumPts->setText(QString::fromLatin1(c.typed));
        emit w.txtNumPts->editingFinished();
        EXPECT_EQ(w.txtNumPts->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(main.messages.size(), c.refused ? 1 : 0) << c.typed;
    }

    w.chkNeighbor->click();
    ASSERT_EQ(w.lblToTest->text(), QStringLiteral("68719476736"));
    main.messages.clear();
    w.cmdOptimize->click();
    ASSERT_EQ(main.messages.size(), 1);
    EXPECT_TRUE(main.messages[0].contains(QStringLiteral("68719476736")));
    EXPECT_EQ(w.search().Progress().state, SearchState::Ready);
    EXPECT_EQ(w.windowTitle(), Text(kStrSetupOptimization));
    EXPECT_EQ(w.cmdOptimize->text(), Text(kStrBeginCalculation));
    EXPECT_TRUE(w.cmdOptimize->isEnabled());
    EXPECT_TRUE(w.chkNeighbor->isEnabled());
    EXPECT_TRUE(w.cmdCancel->isEnabled());

    // After a change that makes the search small enough, Begin starts it.
    w.chkNeighbor->click();
    EXPECT_EQ(w.lblToTest->text(), QStringLiteral("387420489"));
    main.gate->Arm(1);
    w.cmdOptimize->click();
    main.gate->WaitEntered();
    EXPECT_EQ(w.windowTitle(), Text(kStrOptimizerCalculating));
    EXPECT_EQ(w.search().Progress().state, SearchState::Running);
    w.close();
    EXPECT_EQ(w.search().Progress().state, SearchState::Cancelled);
}

TEST(FrmOptimize, CaptionsInBothLanguages) {
    Main main;
    OptimizerHost host = main.Host();
    host.language = &LanguageService::instance();
    SetLangId(kLangGerman);
    FrmOptimize w(host);
    HandOff(w, *main.project, {2, 6});
    struct Caption {
        std::function<QString()> shown;
        int id;
    };
    const std::vector<Caption> captions{
        {[&] { return w.windowTitle(); }, 147},
        {[&] { return w.Frame2->title(); }, 155},
        {[&] { return w.chkArea->text(); }, 156},
        {[&] { return w.chkNeighbor->text(); }, 157},
        {[&] { return w.Label2->text(); }, 162},
        {[&] { return w.fraMeasure->title(); }, 159},
        {[&] { return w.optMeasure[0]->text(); }, 161},
        {[&] { return w.optMeasure[1]->text(); }, 160},
        {[&] { return w.fraFitLine->title(); }, 149},
        {[&] { return w.Label11->text(); }, 150},
        {[&] { return w.Label6->text(); }, 163},
        {[&] { return w.Label1->text(); }, 165},
        {[&] { return w.Label3->text(); }, 166},
        {[&] { return w.Label7->text(); }, 168},
        {[&] { return w.Label5->text(); }, 167},
        {[&] { return w.Label4->text(); }, 164},
        {[&] { return w.cmdOptimize->text(); }, 154},
        {[&] { return w.Label12->text(); }, 169},
        {[&] { return w.cmdCommit->text(); }, 153},
        {[&] { return w.cmdCancel->text(); }, 132},
        {[&] { return w.chkShowSetup->text(); }, 148},
        {[&] { return w.Label8->text(); }, 170},
    };
    for (int lang : {kLangGerman, kLangEnglish}) {
        if (lang != kLangGerman) LanguageService::instance().setLanguage(lang);
        for (const Caption& c : captions) {
            EXPECT_EQ(c.shown(), QString::fromStdString(MlLoadStringIn(lang, c.id)))
                << lang << " " << c.id;
        }
        EXPECT_EQ(w.Label9->text(), QStringLiteral("X1:"));
        EXPECT_EQ(w.Label10->text(), QStringLiteral("X2:"));
    }
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Setup Optimization"));
    EXPECT_EQ(w.cmdOptimize->text(), QStringLiteral("Begin Calculation"));
    LanguageService::instance().setLanguage(kLangEnglish);
}

using test::RoomAndFont;

class FrmOptimizeInTheRoom : public ::testing::TestWithParam<RoomAndFont> {};

// The window as it opens fits the room on a 1280x800 and a 1920x1080 screen at every display
// font: where its layout is larger, its controls scroll inside a window of the room's size and
// each can be scrolled into view; none cuts its text. At the standard font it has its layout's
// size and nothing scrolls.
TEST_P(FrmOptimizeInTheRoom, FitsWithEveryControlInReach) {
    const RoomAndFont param = GetParam();
    test::DisplayFont font(param.points);
    test::TidyRules rules;
    rules.counts = [](const QWidget* w) {
        return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
    };
    rules.descend = test::IsPlainContainer;
    for (int lang : {kLangEnglish, kLangGerman}) {
        SCOPED_TRACE(lang == kLangEnglish ? "English" : "German");
        SetLangId(lang);
        Main main;
        FrmOptimize w(main.Host());
        HandOff(w, *main.project, {2, 6});
        const QStringList faults = test::RoomFaults(w, param.room, rules);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        if (param.points == 0) {
            EXPECT_EQ(w.size(), lang == kLangEnglish ? QSize(782, 331) : QSize(755, 331));
            EXPECT_FALSE(test::Scrolls(w));
        }
        if (lang == kLangEnglish && param.room == test::kScreenRooms[0])
            w.grab().save(
                QStringLiteral(ORPA_TEST_OUTPUT_DIR "/optimizer_room_%1.png")
                    .arg(QString::fromStdString(test::RoomName(param.room, param.points))));
    }
    SetLangId(kLangEnglish);
}

INSTANTIATE_TEST_SUITE_P(Screens, FrmOptimizeInTheRoom, ::testing::ValuesIn(test::RoomsAndFonts()),
                         test::RoomAndFontName());

}  // namespace
}  // namespace orpa
