#include "optimizer/optimizer_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/best_three.h"
#include "support/thread_gate.h"
#include "test_arrays.h"

using namespace orpa;
using orpa::testing::BuildArray;
using orpa::testing::Sys;

namespace {

// A rating that depends only on the angles: a hash folded into `levels` values, so that small
// level counts make many ties.
float HashRating(const AngleList& a, uint32_t seed, int levels) {
    uint64_t h = 0x9E3779B97F4A7C15ULL ^ seed;
    for (int16_t v : a) {
        h ^= static_cast<uint64_t>(static_cast<uint16_t>(v)) + 0x9E3779B97F4A7C15ULL + (h << 6) +
             (h >> 2);
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    return static_cast<float>(h % static_cast<uint64_t>(levels)) * 0.25f;
}

// Records every configuration rated, from every worker.
struct Recorder {
    std::mutex m;
    std::vector<AngleList> rated;
    std::atomic<int> factories{0};
};

RaterFactory Recording(std::shared_ptr<Recorder> rec, std::function<float(const AngleList&)> f) {
    return [rec, f] {
        rec->factories++;
        return [rec, f](const AngleList& a) {
            {
                std::lock_guard<std::mutex> lock(rec->m);
                rec->rated.push_back(a);
            }
            return f(a);
        };
    };
}

// The search loop run one configuration after the other: literal odometer steps and the
// ranking rule (strictly smaller errors move in; places not yet taken accept any).
std::vector<ConfigRec> SequentialBest(const OptimizerSearch& s,
                                      const std::function<float(const AngleList&)>& rate,
                                      int64_t upTo) {
    const auto& b = s.Bounds();
    const JointRange spk = s.VariedJoints();
    AngleList cur = s.StartAngles();
    SetVariedToLowest(b, spk, cur);
    test::BestThree best;
    for (int64_t c = 1; c <= upTo; ++c) {
        if (c > 1) {
            int i = spk[0];
            while (cur[static_cast<size_t>(i + 1)] == b[static_cast<size_t>(i)][1] && i < spk[1])
                ++i;
            cur[static_cast<size_t>(i + 1)]++;
            for (int j = i - 1; j >= spk[0]; --j) {
                cur[static_cast<size_t>(j + 1)] = b[static_cast<size_t>(j)][0];
            }
        }
        best.Offer(cur, rate(cur));
    }
    return best.List();
}

// Every configuration of the search, in order.
std::vector<AngleList> AllConfigs(const OptimizerSearch& s) {
    std::vector<AngleList> all;
    for (int64_t c = 1; c <= s.NumConfigs(); ++c) {
        AngleList a = s.StartAngles();
        SetConfigAngles(s.Bounds(), s.VariedJoints(), c, a);
        all.push_back(a);
    }
    return all;
}

std::vector<AngleList> Sorted(std::vector<AngleList> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Standard system: eight trapezoidal cabinets (splay 3..6) under two straight ones (0..3 at
// the straight-trapezoid joint, 0 between straight ones).
LineArray EightTrapezoids(std::vector<int16_t> angles = {20, 0, 1, 3, 4, 5, 6, 3, 4, 5}) {
    return BuildArray(0, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, angles);
}

void Prepare(OptimizerSearch& s, const LineArray& la, JointRange aimed) {
    s.SetOptLineArr(la.Duplicate());
    s.SetSystem(Sys(la.GIGetArrayType()));
    s.setSpeakers_all({0, static_cast<int16_t>(la.NumUsed() - 2)});
    s.setSpeakers(aimed);
    s.setAreaZero(1.0f);
    s.setArea({1, 0, 21, 0, 0, 20});
    s.setFitLine({1, 20, 0, 0});
    s.SetBW(0, 21, 1, false, 1);
    s.setWholeArea({1, 0, 21, 0, 0, 20});
    s.Load();
    // Every joint over its whole range unless a test narrows it.
    s.SetNeighbourOnly(false);
}

}  // namespace

TEST(OptimizerSearch, LoadChoosesAimedOrAllJoints) {
    const LineArray la = EightTrapezoids();
    {
        // The window opens with the neighbour option ticked: joints 3..5 at 4, 5, 6.
        OptimizerSearch s;
        s.SetOptLineArr(la);
        s.SetSystem(Sys(0));
        s.setSpeakers_all({0, 8});
        s.setSpeakers({3, 5});
        s.Load();
        EXPECT_TRUE(s.NeighbourOnly());
        EXPECT_EQ(s.NumConfigs(), 3 * 3 * 2);
    }
    {
        OptimizerSearch s;
        Prepare(s, la, {3, 5});
        EXPECT_TRUE(s.AreaOnlyAvailable());
        EXPECT_TRUE(s.AreaOnly());
        EXPECT_EQ(s.VariedJoints(), (JointRange{3, 5}));
        EXPECT_EQ(s.NumConfigs(), 4 * 4 * 4);
        EXPECT_TRUE(s.SetAreaOnly(false));
        EXPECT_EQ(s.VariedJoints(), (JointRange{0, 8}));
        // 0 between straight cabinets, 0..3 at the straight-trapezoid joint, 3..6 below.
        EXPECT_EQ(s.NumConfigs(), 1 * 4 * 16384);
    }
    {
        // A new optimization on the same search starts from the window's opening settings,
        // whatever the earlier one was set to.
        OptimizerSearch s;
        Prepare(s, la, {3, 5});
        ASSERT_TRUE(s.SetMeasure(FitMeasure::FitToLine));
        ASSERT_TRUE(s.SetNumPoints(50));
        ASSERT_EQ(s.Start([] { return ConfigRater([](const AngleList&) { return 1.0f; }); }),
                  StartResult::Started);
        s.Cancel();
        s.Load();
        EXPECT_TRUE(s.NeighbourOnly());
        EXPECT_EQ(s.NumConfigs(), 3 * 3 * 2);
        EXPECT_EQ(s.Measure(), FitMeasure::SmoothArea);
        EXPECT_EQ(s.NumPoints(), 200);
        EXPECT_EQ(s.Target().size(), 200u);
        EXPECT_FALSE(s.SettingsLocked());
    }
    {
        OptimizerSearch s;
        Prepare(s, la, {-1, -1});
        EXPECT_FALSE(s.AreaOnlyAvailable());
        EXPECT_FALSE(s.AreaOnly());
        EXPECT_FALSE(s.SetAreaOnly(true));
        EXPECT_EQ(s.VariedJoints(), (JointRange{0, 8}));
    }
}

TEST(OptimizerSearch, NeighbourNarrowing) {
    // Joint 2 (trapezoid pair, 3..6) at the index given; only that joint varied.
    struct Case {
        const char* what;
        int16_t index;
        AngleRange range;
    };
    const Case cases[] = {
        {"in the middle", 4, {3, 5}},
        {"at its lowest", 3, {3, 4}},
        {"at its highest", 6, {5, 6}},
        // Possible with auto-correction off: taken at the nearest allowed index.
        {"below its range", 0, {3, 4}},
        {"above its range", 9, {5, 6}},
    };
    for (const Case& c : cases) {
        OptimizerSearch s;
        Prepare(s, EightTrapezoids({20, 0, 1, c.index, 4, 5, 6, 3, 4, 5}), {2, 2});
        EXPECT_EQ(s.Bounds()[2], (AngleRange{3, 6})) << c.what;
        ASSERT_TRUE(s.SetNeighbourOnly(true));
        EXPECT_EQ(s.Bounds()[2], c.range) << c.what;
        EXPECT_EQ(s.NumConfigs(), c.range[1] - c.range[0] + 1) << c.what;
        // Joints outside the varied range are not narrowed.
        EXPECT_EQ(s.Bounds()[3], (AngleRange{3, 6})) << c.what;
        ASSERT_TRUE(s.SetNeighbourOnly(false));
        EXPECT_EQ(s.Bounds()[2], (AngleRange{3, 6})) << c.what;
    }
}

TEST(OptimizerSearch, TargetPointsAndReadouts) {
    OptimizerSearch s;
    Prepare(s, EightTrapezoids(), {2, 3});
    s.setFitLine({3.5f, 8.0f, 0.5f, -3.0f});
    ASSERT_TRUE(s.SetNumPoints(5));
    // Spacing length / (n - 1).
    EXPECT_FLOAT_EQ(s.Step(), 2.0f);
    EXPECT_EQ(s.Target(), (std::vector<float>{-3, -2, -1, 0, 1}));
    EXPECT_FLOAT_EQ(s.SlopeStep(), 1.0f);

    const FitLineReadouts m = s.FitReadouts(true, NumberFormat{U','});
    EXPECT_EQ(m.sX1, "2,5");
    EXPECT_EQ(m.sX2, "10,5");
    EXPECT_EQ(m.sDeltaDb, "4");
    EXPECT_EQ(m.sUnit, "m");
    const FitLineReadouts ft = s.FitReadouts(false, NumberFormat{U'.'});
    EXPECT_DOUBLE_EQ(ft.fX1, 8.2);
    EXPECT_EQ(ft.sX1, "8.2");    // 2.5 m
    EXPECT_EQ(ft.sX2, "34.45");  // 10.5 m
    EXPECT_EQ(ft.sDeltaDb, "4");
    EXPECT_EQ(ft.sUnit, "ft");
}

TEST(OptimizerSearch, NumberOfPoints) {
    struct Case {
        const char* text;
        std::optional<int32_t> points;
    };
    const Case cases[] = {{"200", 200},
                          {"-200", 200},
                          {"2,9", 2},
                          {"32767.9", 32767},
                          {"2", 2},
                          {"1", std::nullopt},
                          {"0", std::nullopt},
                          {"abc", std::nullopt},
                          {"32768", std::nullopt},
                          {"1e300", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseNumPoints(c.text), c.points) << c.text;

    OptimizerSearch s;
    Prepare(s, EightTrapezoids(), {2, 3});
    for (int32_t bad : {-5, 0, 1, 32768}) {
        EXPECT_FALSE(s.SetNumPoints(bad)) << bad;
        EXPECT_EQ(s.NumPoints(), 200);
    }
    EXPECT_TRUE(s.SetNumPoints(32767));
    EXPECT_EQ(s.Target().size(), 32767u);
}

TEST(OptimizerSearch, FirstConfigurationsInOrder) {
    // Joints 2 and 3 varied; joint 2 at 3..6, joint 3 narrowed by hand to 0..3 is not
    // possible with real rules, so the straight-trapezoid joint 1 (0..3) and joint 2 (3..6)
    // are varied instead: 16 configurations, the first varied joint fastest.
    OptimizerSearch s;
    Prepare(s, EightTrapezoids({20, 0, 2, 5, 4, 5, 6, 3, 4, 5}), {1, 2});
    ASSERT_EQ(s.NumConfigs(), 16);
    auto rec = std::make_shared<Recorder>();
    ASSERT_EQ(s.Start(Recording(rec, [](const AngleList&) { return 1.0f; }), {1, 1}),
              StartResult::Started);
    s.Wait();
    ASSERT_EQ(rec->rated.size(), 16u);
    struct Case {
        size_t config;
        int16_t j1, j2;
    };
    for (const Case& c : {Case{1, 0, 3}, Case{2, 1, 3}, Case{5, 0, 4}, Case{16, 3, 6}}) {
        const AngleList& a = rec->rated[c.config - 1];
        EXPECT_EQ(a[2], c.j1) << c.config;
        EXPECT_EQ(a[3], c.j2) << c.config;
        // Joint 0 and the joints after the varied range keep their starting indices.
        EXPECT_EQ(a[0], 20);
        EXPECT_EQ(a[1], 0);
        EXPECT_EQ(a[4], 4);
        EXPECT_EQ(a[9], 5);
    }
    // A constant rating: nothing displaces the earlier configurations.
    const auto best = s.ListedConfigs();
    ASSERT_EQ(best.size(), 3u);
    for (size_t m = 0; m < 3; ++m) EXPECT_EQ(best[m].iaAngles, rec->rated[m]);
    EXPECT_EQ(s.Progress().state, SearchState::Finished);
    EXPECT_EQ(s.Start(Recording(rec, [](const AngleList&) { return 1.0f; })),
              StartResult::NothingToTest);
}

TEST(OptimizerSearch, TiesKeepTheEarlierConfiguration) {
    // Ratings by configuration number (joint 2 at 3..6 gives four configurations).
    struct Case {
        const char* what;
        std::vector<float> rms;
        std::vector<int> best;  // configuration numbers, best first
    };
    const Case cases[] = {
        {"equal to the best", {5, 3, 3, 4}, {2, 3, 4}},
        {"equal to the third", {1, 2, 3, 3}, {1, 2, 3}},
        {"strictly better moves in", {3, 3, 3, 2.9f}, {4, 1, 2}},
        {"later ties queue behind", {4, 3, 4, 3}, {2, 4, 1}},
    };
    for (const Case& c : cases) {
        OptimizerSearch s;
        Prepare(s, EightTrapezoids(), {2, 2});
        ASSERT_EQ(s.NumConfigs(), 4);
        auto rate = [&c](const AngleList& a) { return c.rms[static_cast<size_t>(a[3] - 3)]; };
        ASSERT_EQ(s.Start([rate] { return ConfigRater(rate); }, {3, 1}), StartResult::Started);
        s.Wait();
        const auto best = s.ListedConfigs();
        ASSERT_EQ(best.size(), c.best.size()) << c.what;
        for (size_t m = 0; m < best.size(); ++m) {
            EXPECT_EQ(best[m].iaAngles[3], 3 + c.best[m] - 1) << c.what << " place " << m;
            EXPECT_EQ(best[m].fRMS, c.rms[static_cast<size_t>(c.best[m] - 1)]) << c.what;
        }
    }
}

TEST(OptimizerSearch, FewerThanThreeConfigurationsListOnlyTested) {
    struct Case {
        JointRange aimed;
        size_t listed;
    };
    // Joint 0 (straight pair) allows index 0 only; joints 0..1 give 4 configurations.
    for (const Case& c : {Case{{0, 0}, 1}, Case{{-1, -1}, 3}}) {
        OptimizerSearch s;
        Prepare(s, BuildArray(0, {0, 0}, {20, 0}), c.aimed);
        ASSERT_EQ(s.NumConfigs(), 1);
        ASSERT_EQ(s.Start([] { return ConfigRater([](const AngleList&) { return 2.0f; }); }),
                  StartResult::Started);
        s.Wait();
        EXPECT_EQ(s.ListedConfigs().size(), 1u);
        EXPECT_EQ(s.Progress().best.size(), 1u);
    }
    // Two configurations: two entries, whatever their errors (no placeholder ten times the
    // first error keeps a real configuration out).
    OptimizerSearch s;
    Prepare(s, BuildArray(0, {0, 1}, {20, 0}), {0, 0});
    s.SetNeighbourOnly(true);  // 0..3 narrowed around 0: 0..1
    ASSERT_EQ(s.NumConfigs(), 2);
    ASSERT_EQ(s.Start([] {
        return ConfigRater([](const AngleList& a) { return a[1] == 0 ? 1.0f : 50.0f; });
    }),
              StartResult::Started);
    s.Wait();
    const auto best = s.ListedConfigs();
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].fRMS, 1.0f);
    EXPECT_EQ(best[1].fRMS, 50.0f);
}

TEST(OptimizerSearch, SingleCabinetHasNothingToVary) {
    OptimizerSearch s;
    Prepare(s, BuildArray(0, {1}, {20}), {-1, -1});
    EXPECT_TRUE(s.Bounds().empty());
    EXPECT_EQ(s.VariedJoints(), (JointRange{-1, -1}));
    EXPECT_EQ(s.NumConfigs(), 1);
    ASSERT_EQ(s.Start([] { return ConfigRater([](const AngleList&) { return 0.5f; }); }),
              StartResult::Started);
    s.Wait();
    ASSERT_EQ(s.ListedConfigs().size(), 1u);
    EXPECT_EQ(s.ListedConfigs()[0].iaAngles, s.StartAngles());
}

TEST(OptimizerSearch, ParallelEqualsSequentialOnRandomArrays) {
    std::mt19937 rng(2024);
    int searched = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // Random standard-system arrays of straight and trapezoidal cabinets and a few
        // basses, random starting angles within the rules or not.
        const int n = 3 + static_cast<int>(rng() % 14);
        std::vector<int16_t> types;
        for (int i = 0; i < n; ++i) {
            const unsigned k = rng() % 10;
            types.push_back(static_cast<int16_t>(k < 3 ? 0 : (k < 9 ? 1 : 2)));
        }
        std::vector<int16_t> angles{static_cast<int16_t>(rng() % 100)};
        for (int i = 1; i < n; ++i) angles.push_back(static_cast<int16_t>(rng() % 7));
        const LineArray la = BuildArray(0, types, angles);
        const int16_t first = static_cast<int16_t>(rng() % static_cast<unsigned>(n - 1));
        const int16_t last =
            static_cast<int16_t>(first + rng() % static_cast<unsigned>(n - 1 - first));

        OptimizerSearch s;
        Prepare(s, la, {first, last});
        s.SetNeighbourOnly(rng() % 2 == 0);
        if (s.NumConfigs() > 30000) continue;
        ++searched;
        const uint32_t seed = rng();
        const int levels = 2 + static_cast<int>(rng() % 40);
        auto f = [seed, levels](const AngleList& a) { return HashRating(a, seed, levels); };
        const SearchOptions opt{1 + static_cast<int>(rng() % 8),
                                static_cast<int>(rng() % 3 == 0 ? 0 : 1 + rng() % 50)};
        auto rec = std::make_shared<Recorder>();
        ASSERT_EQ(s.Start(Recording(rec, f), opt), StartResult::Started);
        s.Wait();
        ASSERT_EQ(s.Progress().state, SearchState::Finished);
        EXPECT_EQ(s.Progress().lNumTested, s.NumConfigs());
        EXPECT_EQ(s.ListedConfigs(), SequentialBest(s, f, s.NumConfigs()))
            << "trial " << trial << " threads " << opt.threads << " block " << opt.blockSize;
        EXPECT_EQ(Sorted(rec->rated), Sorted(AllConfigs(s))) << "each configuration once";
    }
    EXPECT_GT(searched, 30);
}

TEST(OptimizerSearch, PauseAfterKAndContinue) {
    // 16 configurations (joints 1 and 2), one worker, blocks of one: the pause comes after
    // exactly k configurations.
    for (int k : {1, 10, 15}) {
        OptimizerSearch s;
        Prepare(s, EightTrapezoids(), {1, 2});
        ASSERT_EQ(s.NumConfigs(), 16);
        auto f = [](const AngleList& a) { return HashRating(a, 5, 6); };
        auto rec = std::make_shared<Recorder>();
        OptimizerSearch* ps = &s;
        auto pausing = [rec, f, k, ps](const AngleList& a) {
            const float r = f(a);
            std::lock_guard<std::mutex> lock(rec->m);
            rec->rated.push_back(a);
            if (static_cast<int>(rec->rated.size()) == k) ps->RequestPause();
            return r;
        };
        ASSERT_EQ(s.Start([pausing] { return ConfigRater(pausing); }, {1, 1}),
                  StartResult::Started);
        s.Wait();
        SearchProgress p = s.Progress();
        EXPECT_EQ(p.state, SearchState::Paused) << k;
        EXPECT_EQ(p.lNumTested, k);
        EXPECT_EQ(rec->rated.size(), static_cast<size_t>(k));
        EXPECT_EQ(p.iaCurAngles, rec->rated.back());
        EXPECT_EQ(s.ListedConfigs(), SequentialBest(s, f, k)) << k;
        EXPECT_TRUE(s.SettingsLocked());
        EXPECT_FALSE(s.SetNeighbourOnly(true));
        EXPECT_FALSE(s.SetNumPoints(100));

        // Continue: configurations k + 1 to 16, each once.
        ASSERT_EQ(s.Start(Recording(rec, f), {1, 1}), StartResult::Started);
        s.Wait();
        p = s.Progress();
        EXPECT_EQ(p.state, SearchState::Finished);
        EXPECT_EQ(p.lNumTested, 16);
        EXPECT_EQ(rec->rated, AllConfigs(s)) << k;
        EXPECT_EQ(s.ListedConfigs(), SequentialBest(s, f, 16)) << k;
    }
}

TEST(OptimizerSearch, ContinueWhileThePauseIsStillStopping) {
    // The user pauses and at once continues (or pauses once more) while the search thread is
    // still rating configuration 5: the continuation is taken, the search goes on from where
    // it is, and every configuration is rated once, in order.
    for (bool pauseAgain : {false, true}) {
        SCOPED_TRACE(pauseAgain ? "pause, continue, pause" : "pause, continue");
        OptimizerSearch s;
        Prepare(s, EightTrapezoids(), {1, 2});
        ASSERT_EQ(s.NumConfigs(), 16);
        auto f = [](const AngleList& a) { return HashRating(a, 7, 6); };
        auto rec = std::make_shared<Recorder>();
        // Rating 5 is held until the test opens the gate, so that the search thread is
        // certainly still running while the test pauses and continues.
        auto gate = std::make_shared<test::ThreadGate>();
        RaterFactory factory = [rec, gate, f] {
            return ConfigRater([rec, gate, f](const AngleList& a) {
                size_t n;
                {
                    std::lock_guard<std::mutex> lock(rec->m);
                    rec->rated.push_back(a);
                    n = rec->rated.size();
                }
                if (n == 5) gate->Hold();
                return f(a);
            });
        };
        std::atomic<int> stops{0};
        auto onStopped = [&stops] { stops++; };
        ASSERT_EQ(s.Start(factory, {1, 1}, onStopped), StartResult::Started);
        gate->WaitEntered();
        s.RequestPause();
        EXPECT_EQ(s.Start(factory, {1, 1}, onStopped), StartResult::Started);
        EXPECT_EQ(s.Progress().state, SearchState::Running);
        EXPECT_EQ(s.Start(factory, {1, 1}, onStopped), StartResult::NotAllowed)
            << "no second search while one runs";
        if (pauseAgain) s.RequestPause();
        gate->Open();
        s.Wait();
        SearchProgress p = s.Progress();
        if (pauseAgain) {
            EXPECT_EQ(p.state, SearchState::Paused);
            EXPECT_EQ(p.lNumTested, 5);
            EXPECT_EQ(s.ListedConfigs(), SequentialBest(s, f, 5));
            EXPECT_EQ(stops.load(), 1);
            ASSERT_EQ(s.Start(factory, {1, 1}, onStopped), StartResult::Started);
            s.Wait();
            p = s.Progress();
        }
        EXPECT_EQ(p.state, SearchState::Finished);
        EXPECT_EQ(p.lNumTested, 16);
        EXPECT_EQ(rec->rated, AllConfigs(s));
        EXPECT_EQ(s.ListedConfigs(), SequentialBest(s, f, 16));
        EXPECT_EQ(stops.load(), pauseAgain ? 2 : 1) << "one stop callback per real stop";
    }
}

TEST(OptimizerSearch, PausesOnManyWorkersLeaveAContiguousPrefix) {
    std::mt19937 rng(99);
    for (int trial = 0; trial < 12; ++trial) {
        OptimizerSearch s;
        // Joints 2..6 of trapezoid pairs: 4^5 = 1024 configurations.
        Prepare(s, EightTrapezoids(), {2, 6});
        ASSERT_EQ(s.NumConfigs(), 1024);
        auto f = [](const AngleList& a) { return HashRating(a, 11, 9); };
        auto rec = std::make_shared<Recorder>();
        std::vector<int> pauseAt;
        for (int i = 0; i < 3; ++i) pauseAt.push_back(1 + static_cast<int>(rng() % 1000));
        std::sort(pauseAt.begin(), pauseAt.end());
        size_t run = 0;
        OptimizerSearch* ps = &s;
        auto factory = [&]() -> ConfigRater {
            return [rec, f, ps, &pauseAt, &run](const AngleList& a) {
                std::lock_guard<std::mutex> lock(rec->m);
                rec->rated.push_back(a);
                if (run < pauseAt.size() && static_cast<int>(rec->rated.size()) >= pauseAt[run]) {
                    ps->RequestPause();
                }
                return f(a);
            };
        };
        const SearchOptions opt{2 + trial % 7, 1 + static_cast<int>(rng() % 20)};
        while (true) {
            const StartResult r = s.Start(factory, opt);
            if (r == StartResult::NothingToTest) break;
            ASSERT_EQ(r, StartResult::Started);
            s.Wait();
            ++run;
            const SearchProgress p = s.Progress();
            // Exactly configurations 1 .. tested have been rated, each once.
            std::vector<AngleList> prefix = AllConfigs(s);
            prefix.resize(static_cast<size_t>(p.lNumTested));
            {
                std::lock_guard<std::mutex> lock(rec->m);
                ASSERT_EQ(Sorted(rec->rated), Sorted(prefix)) << "trial " << trial;
            }
            EXPECT_EQ(s.ListedConfigs(), SequentialBest(s, f, p.lNumTested));
            if (p.state == SearchState::Finished) break;
            ASSERT_EQ(p.state, SearchState::Paused);
        }
        EXPECT_EQ(s.Progress().lNumTested, 1024);
    }
}

TEST(OptimizerSearch, RefusedForItsSizeRatesNothing) {
    // All 23 joints of 24 trapezoidal cabinets vary over 4 indices: 4^23 configurations.
    std::vector<int16_t> types(24, 1), angles(24, 4);
    OptimizerSearch s;
    Prepare(s, BuildArray(0, types, angles), {-1, -1});
    EXPECT_EQ(s.NumConfigs(), 70368744177664LL);
    auto rec = std::make_shared<Recorder>();
    EXPECT_EQ(s.Start(Recording(rec, [](const AngleList&) { return 1.0f; })), StartResult::TooMany);
    EXPECT_EQ(rec->factories.load(), 0);
    EXPECT_TRUE(rec->rated.empty());
    EXPECT_EQ(s.Progress().state, SearchState::Ready);
    EXPECT_EQ(s.Progress().lNumTested, 0);
    EXPECT_FALSE(s.SettingsLocked());
    const std::string en = TooManyConfigsText(s.NumConfigs(), 9);
    EXPECT_NE(en.find("70368744177664"), std::string::npos) << en;
    EXPECT_NE(en.find("1000000000"), std::string::npos) << en;
    EXPECT_NE(TooManyConfigsText(s.NumConfigs(), 1031).find("70368744177664"), std::string::npos);
    EXPECT_EQ(ConfigCountText(kCountSaturated), "> 9223372036854775807");

    // Narrowed to the neighbours of index 4, three indices on each joint: still refused.
    ASSERT_TRUE(s.SetNeighbourOnly(true));
    EXPECT_EQ(s.NumConfigs(), 94143178827LL);
    EXPECT_EQ(s.Start(Recording(rec, [](const AngleList&) { return 1.0f; })), StartResult::TooMany);
    // Only the aimed joints: allowed.
    OptimizerSearch t;
    Prepare(t, BuildArray(0, types, angles), {2, 9});
    ASSERT_TRUE(t.SetNeighbourOnly(true));
    EXPECT_EQ(t.NumConfigs(), 6561);
}

// Counts the ratings and lets a test wait until a number of them has been made.
struct RatingCount {
    std::atomic<int> n{0};
    // Returns the number of this rating: each caller gets its own, even when several rate at
    // once (a count read back after the increment may already include another's).
    int Add() {
        const int mine = n.fetch_add(1) + 1;
        n.notify_all();
        return mine;
    }
    void WaitFor(int count) {
        for (int v = n.load(); v < count; v = n.load()) n.wait(v);
    }
};

TEST(OptimizerSearch, AcceptAndCancelStopTheWorkers) {
    // 24 trapezoidal cabinets, 17 joints over three indices each: the search is far from its
    // end whenever the test accepts or cancels it.
    const LineArray project =
        BuildArray(0, std::vector<int16_t>(24, 1), std::vector<int16_t>(24, 4));
    OptimizerSearch s;
    Prepare(s, project, {2, 18});
    ASSERT_TRUE(s.SetNeighbourOnly(true));
    ASSERT_EQ(s.NumConfigs(), 129140163);
    auto f = [](const AngleList& a) { return HashRating(a, 3, 50); };
    auto calls = std::make_shared<RatingCount>();
    OptimizerSearch* ps = &s;
    auto pausing = [f, calls, ps](const AngleList& a) {
        if (calls->Add() == 100) ps->RequestPause();
        return f(a);
    };
    ASSERT_EQ(s.Start([pausing] { return ConfigRater(pausing); }, {4, 8}), StartResult::Started);
    s.Wait();
    ASSERT_EQ(s.Progress().state, SearchState::Paused);
    const auto listed = s.ListedConfigs();
    ASSERT_EQ(listed.size(), 3u);

    // Continue, and once the workers are rating, accept the first listed entry: the workers
    // stop, and the configuration the list showed is the one handed back.
    auto counting = [f, calls](const AngleList& a) {
        calls->Add();
        return f(a);
    };
    const int paused = calls->n.load();
    ASSERT_EQ(s.Start([counting] { return ConfigRater(counting); }, {4, 1}), StartResult::Started);
    calls->WaitFor(paused + 64);
    const std::optional<LineArray> chosen = s.Accept(0);
    const int after = calls->n.load();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->GIAGetAllAngle(), listed[0].iaAngles);
    // The handed-back array carries the centre of mass of its own angles (the copy handed
    // over had none computed), as does a configuration taken for drawing.
    LineArray expected = project;
    expected.GBSetAllAngle(listed[0].iaAngles);
    expected.GFACalcCOM(Sys(0));
    EXPECT_NE(expected.GFAGetCOM(), (std::array<float, 2>{0, 0}));
    EXPECT_EQ(chosen->GFAGetCOM(), expected.GFAGetCOM());
    EXPECT_EQ(s.ArrayWithAngles(listed[0].iaAngles).GFAGetCOM(), expected.GFAGetCOM());
    EXPECT_EQ(s.Progress().state, SearchState::Cancelled);
    EXPECT_LT(s.Progress().lNumTested, s.NumConfigs());
    EXPECT_EQ(calls->n.load(), after) << "no worker rates after Accept returned";
    EXPECT_EQ(s.Start([f] { return ConfigRater(f); }), StartResult::NotAllowed);
    // The starting entry and unlisted entries hand back nothing.
    EXPECT_FALSE(s.Accept(3).has_value());
    EXPECT_FALSE(s.Accept(-1).has_value());
    // The array handed over is not changed by the search.
    EXPECT_EQ(s.OptLineArr().GIAGetAllAngle(), project.GIAGetAllAngle());

    OptimizerSearch c;
    Prepare(c, project, {2, 18});
    ASSERT_TRUE(c.SetNeighbourOnly(true));
    const int before = calls->n.load();
    ASSERT_EQ(c.Start([counting] { return ConfigRater(counting); }, {4, 1}), StartResult::Started);
    calls->WaitFor(before + 64);
    EXPECT_FALSE(c.SetNumPoints(100));
    EXPECT_FALSE(c.setArea({0, 0, 1, 0, 0, 1}));
    c.Cancel();
    const int cancelled = calls->n.load();
    EXPECT_EQ(c.Progress().state, SearchState::Cancelled);
    EXPECT_LT(c.Progress().lNumTested, c.NumConfigs());
    EXPECT_EQ(calls->n.load(), cancelled);
}

TEST(OptimizerSearch, FailingRatingPausesWithItsMessage) {
    OptimizerSearch s;
    Prepare(s, EightTrapezoids(), {1, 2});
    auto f = [](const AngleList& a) { return HashRating(a, 1, 5); };
    std::atomic<int> calls{0};
    auto failing = [f, &calls](const AngleList& a) {
        if (++calls == 7) throw std::runtime_error("out of memory");
        return f(a);
    };
    ASSERT_EQ(s.Start([failing] { return ConfigRater(failing); }, {1, 1}), StartResult::Started);
    s.Wait();
    SearchProgress p = s.Progress();
    EXPECT_EQ(p.state, SearchState::Paused);
    EXPECT_EQ(p.sError, "out of memory");
    EXPECT_EQ(p.lNumTested, 6);
    ASSERT_EQ(s.Start([f] { return ConfigRater(f); }, {2, 3}), StartResult::Started);
    s.Wait();
    p = s.Progress();
    EXPECT_EQ(p.state, SearchState::Finished);
    EXPECT_TRUE(p.sError.empty());
    EXPECT_EQ(s.ListedConfigs(), SequentialBest(s, f, 16));
}

TEST(OptimizerSearch, ReadoutTexts) {
    SearchProgress p;
    p.lNumConfigs = 3;
    EXPECT_EQ(MakeProgressTexts(p, {}).sBestRMS, "_");
    EXPECT_EQ(MakeProgressTexts(p, {}).sComplete, "0%");
    p.lNumTested = 1;
    p.fCurrentRMS = 2.345f;  // a little above 2.345 as a float
    p.best = {ConfigRec{{}, 1.125f}};
    const ProgressTexts t = MakeProgressTexts(p, NumberFormat{U','});
    EXPECT_EQ(t.sTested, "1");
    EXPECT_EQ(t.sComplete, "33,3%");
    EXPECT_EQ(t.sBestRMS, "1,12dB");  // the half goes to the even neighbour
    EXPECT_EQ(t.sCurrentRMS, "2,35dB");
    EXPECT_EQ(ConfigEntryText(0, 2.35f, false, {}), "1: RMS: 2.35dB");
    EXPECT_EQ(ConfigEntryText(2, 0.5f, true, {}), "3: RMS: 0.5dB(A)");
}

// The refusals word for word in both languages, so a text fetched under a wrong id shows.
TEST(OptimizerSearch, RefusalTextsInBothLanguages) {
    struct Case {
        int langId;
        const char* points;
        const char* tooMany;
    };
    const Case cases[] = {
        {9, "The number of points must lie between 2 and 32767.",
         "The search would have to rate > 9223372036854775807 configurations; at most 1000000000 "
         "can be rated. Please vary fewer angles (\"Area Speakers only:\", \"Neighboring angles "
         "only:\")."},
        {1031, "Die Anzahl der Punkte muss zwischen 2 und 32767 liegen.",
         "Die Suche m\u00FCsste > 9223372036854775807 Konfigurationen berechnen; h\u00F6chstens "
         "1000000000 sind m\u00F6glich. Bitte weniger Winkel variieren (\"Nur Lautsp. der "
         "Fl\u00E4che:\", \"Nur Nachbarwinkel:\")."},
        {1033, "The number of points must lie between 2 and 32767.", nullptr},  // reads English
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumPointsRangeText(c.langId), c.points) << c.langId;
        const std::string tooMany = TooManyConfigsText(kCountSaturated, c.langId);
        EXPECT_EQ(tooMany, c.tooMany ? c.tooMany : TooManyConfigsText(kCountSaturated, 9))
            << c.langId;
    }
}

TEST(OptimizerSearch, ASlowRatingHoldsTheOthersBack) {
    // One rating is held until the other workers wait for the ranking: they ran only a
    // bounded lead ahead of it, and the result is still that of the one-by-one run.
    constexpr int kThreads = 4;
    constexpr size_t kTooFarAhead = 200;
    OptimizerSearch s;
    Prepare(s, EightTrapezoids(), {2, 6});
    auto f = [](const AngleList& a) { return HashRating(a, 21, 13); };
    AngleList slowOne = s.StartAngles();
    SetConfigAngles(s.Bounds(), s.VariedJoints(), 3, slowOne);
    auto rec = std::make_shared<Recorder>();
    // Workers that started to wait for the ranking; raised to kThreads as well when the others
    // run too far ahead while the slow rating is held, so that a fault fails instead of hanging.
    std::atomic<int> waiting{0};
    std::atomic<bool> held{true};
    auto wake = [&waiting](int add) {
        waiting.fetch_add(add);
        waiting.notify_all();
    };
    size_t aheadWhenHeld = 0;
    int64_t testedWhenHeld = 0;
    OptimizerSearch* ps = &s;
    auto rate = [&](const AngleList& a) {
        if (a == slowOne) {
            for (int v = waiting.load(); v < kThreads - 1; v = waiting.load()) waiting.wait(v);
            {
                std::lock_guard<std::mutex> lock(rec->m);
                aheadWhenHeld = rec->rated.size();
            }
            testedWhenHeld = ps->Progress().lNumTested;
            held = false;
        }
        bool tooFar = false;
        {
            std::lock_guard<std::mutex> lock(rec->m);
            rec->rated.push_back(a);
            tooFar = held && rec->rated.size() == kTooFarAhead;
        }
        if (tooFar) wake(kThreads);
        return f(a);
    };
    SearchOptions options{kThreads, 1, [&wake] { wake(1); }};
    ASSERT_EQ(s.Start([rate] { return ConfigRater(rate); }, options), StartResult::Started);
    s.Wait();
    EXPECT_EQ(s.Progress().state, SearchState::Finished);
    // Nothing beyond configuration 2 had been ranked, and the others stopped within a
    // bounded lead.
    EXPECT_LE(testedWhenHeld, 2);
    EXPECT_LT(aheadWhenHeld, kTooFarAhead);
    EXPECT_EQ(Sorted(rec->rated), Sorted(AllConfigs(s)));
    EXPECT_EQ(s.ListedConfigs(), SequentialBest(s, f, s.NumConfigs()));
}
