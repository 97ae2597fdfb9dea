/*
 * Exercises the map calculation from grid to picture. SetupMapGrid turns room and picture sizes
 * into cells, a raw pass fills one plane of levels per band in an SPLMapCache, and a summing pass
 * adds the chosen bands, with sensitivity and weighting, into one map. The cache is stamped with
 * the grid and scene it was filled for, so a raw pass for the same pair has to come before the
 * sum. JobProgress carries the row count and the abort flag through both passes. The reference
 * passes are the yardstick for the fast ones, whose kernel is a global choice that the kernel
 * tests put back afterwards.
 */
#include "acoustics/spl_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>

#include "acoustics/spl_fast.h"
#include "scene_fixture.h"

namespace orpa {
namespace {

using testing::AddCabinet;
using testing::OmniScene;

// Describes a w by h room with its reference point at (rx, ry), shown in a picture of 500 by 400
// pixels. The scale is the stretch of room that the picture spans, so scale / pixels gives back
// the pixel size, which is also the cell size while bPixelRes is on. With pixel = 0 the scale is
// 0, and the caller must then set the scales itself.
MapGridInput RoomInput(float w, float h, float rx, float ry, float pixel) {
    MapGridInput in;
    in.fRoomW = w;
    in.fRoomH = h;
    in.fRefX = rx;
    in.fRefY = ry;
    in.iPixelsW = 500;
    in.iPixelsH = 400;
    in.fScaleW = pixel * 500;
    in.fScaleH = pixel * 400;
    in.bPixelRes = true;
    return in;
}

TEST(MapGrid, CellsAndMargins) {
    struct Case {
        const char* name;
        MapGridInput in;
        int32_t nx, ny;
        float resX, resY, marginX, marginY;
    };
    MapGridInput res = RoomInput(10, 5, 0, 0, 0.01f);
    res.bPixelRes = false;
    res.fSPLResolution = 0.1f;
    // The resolution is read in feet here: 0.5 ft is 0.1524 m. 10 / 0.1524 = 65.6 leaves 65 whole
    // columns, which cover 9.906 m, and half of the remaining 0.094 m is the margin of 0.047.
    MapGridInput feet = RoomInput(10, 5, 0, 0, 0.01f);
    feet.bPixelRes = false;
    feet.bUnitsMeters = false;
    feet.fSPLResolution = 0.5f;
    // A cell larger than the room still gives one cell per axis. The margin is then negative, (10
    // - 20) / 2 = -5 and (5 - 20) / 2 = -7.5, which keeps that cell centred on the room.
    MapGridInput coarse = RoomInput(10, 5, 0, 0, 0.01f);
    coarse.bPixelRes = false;
    coarse.fSPLResolution = 20.0f;
    // Both settings are present here and the pixel setting wins: 0.01 m cells, not the 0.1 m of
    // fSPLResolution.
    MapGridInput pixelOn = res;
    pixelOn.bPixelRes = true;
    // Whole cells are counted and the rest is split evenly between both sides: 10.05 m at 0.1 m
    // gives 100 columns and a margin of 0.05 / 2 = 0.025 m.
    const Case cases[] = {
        {"pixels", RoomInput(10, 5, 2, 1, 0.1f), 100, 50, 0.1f, 0.1f, 0, 0},
        {"resolution", res, 100, 50, 0.1f, 0.1f, 0, 0},
        {"odd length", RoomInput(10.05f, 5, 0, 0, 0.1f), 100, 50, 0.1f, 0.1f, 0.025f, 0},
        {"feet", feet, 65, 32, 0.1524f, 0.1524f, 0.047f, 0.0616f},
        {"coarser than the room", coarse, 1, 1, 20, 20, -5, -7.5f},
        {"pixel setting on", pixelOn, 1000, 500, 0.01f, 0.01f, 0, 0},
    };
    for (const Case& c : cases) {
        const SPLMapGrid g = SetupMapGrid(c.in);
        EXPECT_TRUE(g.bValid) << c.name;
        EXPECT_EQ(g.nx, c.nx) << c.name;
        EXPECT_EQ(g.ny, c.ny) << c.name;
        EXPECT_NEAR(g.fResX, c.resX, 1e-6) << c.name;
        EXPECT_NEAR(g.fResY, c.resY, 1e-6) << c.name;
        EXPECT_NEAR(g.fMarginX, c.marginX, 1e-3) << c.name;
        EXPECT_NEAR(g.fMarginY, c.marginY, 1e-3) << c.name;
    }
}

TEST(MapGrid, NoPictureNoMap) {
    MapGridInput in = RoomInput(10, 5, 0, 0, 0.1f);
    in.iPixelsW = 0;
    EXPECT_FALSE(SetupMapGrid(in).bValid);
    in = RoomInput(0, 5, 0, 0, 0.1f);
    EXPECT_FALSE(SetupMapGrid(in).bValid);
    SPLMapCache cache;
    SplScene s = OmniScene();
    AddCabinet(s, 0, 0, 0);
    // The grid is still that of the room without width. Both passes have to turn it down
    // themselves, the raw pass with false and the summing pass with an empty result.
    EXPECT_FALSE(CalcRawSPL(s, 0, 0, SetupMapGrid(in), cache, nullptr));
    EXPECT_FALSE(CalcSummedSPL(s, SetupMapGrid(in), cache, 0, 0, 0, false, nullptr).has_value());
}

TEST(MapGrid, CellCentres) {
    const SPLMapGrid g = SetupMapGrid(RoomInput(10, 5, 2, 1, 0.1f));
    // Cell (0, 0) is the upper left cell; the top row has the largest y.
    EXPECT_NEAR(g.CellX(0), -2 + 0.05, 1e-6);
    // Coordinates are relative to the reference point, so a 10 by 5 room with the reference at (2,
    // 1) spans x from -2 to 8 and y from -1 to 4. Centres lie half a cell inside those edges.
    EXPECT_NEAR(g.CellY(0), 5 - 1 - 0.05, 1e-6);
    EXPECT_NEAR(g.CellX(99), 8 - 0.05, 1e-5);
    EXPECT_NEAR(g.CellY(49), -1 + 0.05, 1e-5);
    EXPECT_GT(g.CellY(0), g.CellY(1));
}

// A small scene and grid for the cache tests.
struct SmallMap {
    SplScene scene;
    SPLMapGrid grid;
    SmallMap() {
        // The fixed seed gives each SmallMap the same scene, so tests can compare maps across
        // separate caches.
        std::mt19937 rng(11);
        scene = testing::RandomArrayScene(rng, 6, 4.0f);
        // 12 / 0.25 by 6 / 0.25 makes 48 columns and 24 rows; the cell indices and row counts used
        // below depend on this.
        grid = SetupMapGrid(RoomInput(12, 6, 1, 1, 0.25f));
    }
};

TEST(MapCache, ComputesOnlyMissingBands) {
    SmallMap m;
    SPLMapCache cache;
    ASSERT_TRUE(CalcRawSPL(m.scene, 6, 6, m.grid, cache, nullptr));
    EXPECT_TRUE(cache.baBandDone[6]);
    std::fill_n(cache.Plane(6), cache.PlaneSize(), 42.0f);  // marks what a recompute would change
    JobProgress prog;
    // Band 6 is already flagged as done, so this pass has to fill 5 and 7 and leave the marked
    // plane alone.
    ASSERT_TRUE(CalcRawSPL(m.scene, 5, 7, m.grid, cache, &prog));
    for (int b = 0; b < kNumBands; ++b) EXPECT_EQ(cache.baBandDone[b], b >= 5 && b <= 7) << b;
    EXPECT_EQ(cache.At(6, 3, 3), 42.0f);
    EXPECT_NE(cache.At(5, 3, 3), 42.0f);
    EXPECT_EQ(prog.Percent(), 100);
    // Nothing left to compute: no pass.
    ASSERT_TRUE(CalcRawSPL(m.scene, 5, 7, m.grid, cache, &prog));
    // The pass before left a finished count behind; a total of 0 shows that progress is reset even
    // when there is no work.
    EXPECT_EQ(prog.lTotal.load(), 0);
}

TEST(MapCache, StaleBandsAreNeverShown) {
    SmallMap m;
    SPLMapCache cache;
    ASSERT_TRUE(CalcRawSPL(m.scene, 0, 21, m.grid, cache, nullptr));
    ASSERT_TRUE(CalcSummedSPL(m.scene, m.grid, cache, 0, 21, 1, true, nullptr).has_value());
    struct Change {
        const char* name;
        void (*apply)(SplScene&);
    };
    const Change changes[] = {
        {"array", [](SplScene& s) { s.origins[64] += 1.5f; }},
        {"directivity", [](SplScene& s) { s.level.at(3, 0) += 1.0f; }},
        {"temperature", [](SplScene& s) { s.bands = MakeBandTables(s.bands.fTemperature + 5); }},
        {"cabinet type", [](SplScene& s) { s.types[2] = s.codes.giTypeBass; }},
    };
    for (const Change& c : changes) {
        // Each change goes to its own copy of the scene, so a refusal can be put down to that one
        // difference.
        SplScene changed = m.scene;
        c.apply(changed);
        EXPECT_FALSE(CalcSummedSPL(changed, m.grid, cache, 0, 21, 1, true, nullptr).has_value())
            << c.name;
    }
    // The scene is the same but the cells are 0.5 m instead of 0.25 m, so the planes no longer fit
    // the grid. Band 0 is done in the cache, which leaves the grid as the reason for the refusal.
    SPLMapGrid other = SetupMapGrid(RoomInput(12, 6, 1, 1, 0.5f));
    EXPECT_FALSE(CalcSummedSPL(m.scene, other, cache, 0, 0, 1, true, nullptr).has_value());
    // The sensitivity is applied when summing, so it does not invalidate the raw maps.
    SplScene louder = m.scene;
    louder.sens.v[1][0] += 3;
    // Success here also shows that the refused sums above left the cache intact.
    EXPECT_TRUE(CalcSummedSPL(louder, m.grid, cache, 0, 21, 1, true, nullptr).has_value());
    // A raw pass on a changed scene starts from a fresh cache.
    SplScene moved = m.scene;
    moved.origins[0] += 1.0f;
    ASSERT_TRUE(CalcRawSPL(moved, 4, 4, m.grid, cache, nullptr));
    // The flags of the other 21 bands belonged to the old position of the array and must be
    // dropped along with their planes.
    for (int b = 0; b < kNumBands; ++b) EXPECT_EQ(cache.baBandDone[b], b == 4) << b;
}

TEST(MapCache, MissingBandGivesNoMap) {
    SmallMap m;
    SPLMapCache cache;
    ASSERT_TRUE(CalcRawSPL(m.scene, 0, 3, m.grid, cache, nullptr));
    EXPECT_TRUE(CalcSummedSPL(m.scene, m.grid, cache, 0, 3, 0, false, nullptr).has_value());
    // One missing band is enough to refuse the whole range; a sum over the four finished bands
    // would show too low a level.
    EXPECT_FALSE(CalcSummedSPL(m.scene, m.grid, cache, 0, 4, 0, false, nullptr).has_value());
    cache.ClearBands();
    EXPECT_FALSE(CalcSummedSPL(m.scene, m.grid, cache, 0, 3, 0, false, nullptr).has_value());
}

TEST(MapJob, AbortLeavesFlagsAndRerunMatches) {
    SmallMap m;
    using RawFn =
        bool (*)(const SplScene&, int16_t, int16_t, const SPLMapGrid&, SPLMapCache&, JobProgress*);
    // The fast pass takes a thread count as well, so it is wrapped to fit the common signature and
    // run on two threads.
    const RawFn paths[] = {
        &CalcRawSPLReference,
        [](const SplScene& s, int16_t a, int16_t b, const SPLMapGrid& g, SPLMapCache& c,
           JobProgress* p) { return CalcRawSPL(s, a, b, g, c, p, 2); },
    };
    for (RawFn raw : paths) {
        SPLMapCache cache;
        // One finished band gives the aborted pass something to preserve.
        ASSERT_TRUE(raw(m.scene, 2, 2, m.grid, cache, nullptr));
        const auto before = cache.baBandDone;
        JobProgress prog;
        // Abort once three rows are done, as the window's Abort button would.
        prog.onRowDone = [&prog] {
            // Rows that another thread has already begun may still finish after the flag is set,
            // so the check below asks for fewer than all 24 rows and not for exactly three.
            if (prog.lDone.load() >= 3) prog.bAbort = true;
        };
        const bool done = raw(m.scene, 0, 21, m.grid, cache, &prog);
        // With the callback still in place the second run would abort itself after three rows too.
        prog.onRowDone = nullptr;
        EXPECT_FALSE(done);
        // Rows of the aborted bands may be partly written. As long as their flags stay clear, no
        // sum can use them and the next request computes them again.
        EXPECT_EQ(cache.baBandDone, before);
        EXPECT_LT(prog.lDone.load(), m.grid.ny);
        // The next request computes those bands from the first row again.
        prog.bAbort = false;
        ASSERT_TRUE(raw(m.scene, 0, 21, m.grid, cache, &prog));
        SPLMapCache fresh;
        ASSERT_TRUE(raw(m.scene, 0, 21, m.grid, fresh, nullptr));
        // Exact equality with a fresh cache shows that nothing of the aborted pass survives in the
        // planes.
        EXPECT_EQ(cache.faBandSPL, fresh.faBandSPL);
    }
    // An aborted summing pass gives no map.
    SPLMapCache cache;
    ASSERT_TRUE(CalcRawSPL(m.scene, 0, 21, m.grid, cache, nullptr));
    JobProgress aborted;
    // The flag is raised before the pass begins, so a summing pass must not clear it on entry;
    // lowering it is up to the caller, as done above before the second run.
    aborted.bAbort = true;
    EXPECT_FALSE(CalcSummedSPL(m.scene, m.grid, cache, 0, 21, 1, false, &aborted).has_value());
    EXPECT_FALSE(
        CalcSummedSPLReference(m.scene, m.grid, cache, 0, 21, 1, false, &aborted).has_value());
}

TEST(MapJob, ProgressPercent) {
    JobProgress p;
    // The total is still 0 here, so the percentage must not be a plain division.
    EXPECT_EQ(p.Percent(), 0);  // nothing to do
    p.Start(MapPhase::Raw, 1);
    EXPECT_EQ(p.Percent(), 0);
    p.lDone = 1;
    EXPECT_EQ(p.Percent(), 100);
    p.Start(MapPhase::Summed, 3'000'000'000LL);  // beyond 32 bits
    p.lDone = 1'500'000'000LL;
    EXPECT_EQ(p.Percent(), 50);
}

TEST(MapSum, LevelModeAndWeightingResumWithoutRawPass) {
    SmallMap m;
    SPLMapCache cache;
    ASSERT_TRUE(CalcRawSPL(m.scene, 0, 21, m.grid, cache, nullptr));
    const auto one = CalcSummedSPL(m.scene, m.grid, cache, 8, 8, 0, false, nullptr);
    const auto peak = CalcSummedSPL(m.scene, m.grid, cache, 8, 8, 2, false, nullptr);
    const auto aw = CalcSummedSPL(m.scene, m.grid, cache, 8, 8, 2, true, nullptr);
    ASSERT_TRUE(one && peak && aw);
    // The level mode picks a row of sensitivities. In this scene modes 0 and 2 lie 20 dB apart,
    // give or take 3 dB of random spread, so a mode that was ignored would show clearly.
    const double dv = m.scene.sens.at(2, 8) - m.scene.sens.at(0, 8);
    for (int32_t i = 0; i < m.grid.ny; i += 7) {
        for (int32_t j = 0; j < m.grid.nx; j += 5) {
            // With one band and no weighting the sum reduces to raw level plus sensitivity; the
            // tolerance allows for the trip through powers and back in float.
            EXPECT_NEAR(one->At(j, i), cache.At(8, j, i) + m.scene.sens.at(0, 8), 1e-3);
            EXPECT_NEAR(peak->At(j, i) - one->At(j, i), dv, 1e-3);
            EXPECT_NEAR(aw->At(j, i) - peak->At(j, i), AWeightDb(8), 1e-3);
        }
    }
    // The extremes must be values of actual cells, hence exact equality.
    EXPECT_EQ(one->fMax, *std::max_element(one->faSPL.begin(), one->faSPL.end()));
    EXPECT_EQ(one->fMin, *std::min_element(one->faSPL.begin(), one->faSPL.end()));
}

// The summing pass: the weighted sum of the band powers with the mode's offset, each term
// formed in double and the sum kept as a float after each band, then 10 log10 of the sum.
TEST(MapSum, SummedLevelIsTenLog10OfTheWeightedSum) {
    SplScene s = OmniScene();
    AddCabinet(s, 0, 0, 0);
    s.sens.v[1][3] = 7.25;
    s.sens.v[1][4] = -3.5;
    const SPLMapGrid g = SetupMapGrid(RoomInput(40, 1, 0, 0, 1.0f));
    ASSERT_EQ(g.nx, 40);
    SPLMapCache cache;
    // The cache is filled by hand instead of by a raw pass. The stamp must come from the finished
    // scene and the same grid, or the sum below would refuse the cache as stale.
    cache.Reset(g, MapStamp(g, s));
    for (int32_t j = 0; j < g.nx; ++j) {
        // The planes rise at different rates, so the balance of the two bands shifts from cell to
        // cell. At j = 0 the levels with sensitivity are 90 + 7.25 = 97.25 dB and 80 - 3.5 = 76.5
        // dB.
        cache.Plane(3)[j] = 90.0f + 0.37f * static_cast<float>(j);
        cache.Plane(4)[j] = 80.0f + 0.61f * static_cast<float>(j);
    }
    // Without these flags the two planes would count as missing and there would be no map.
    cache.baBandDone[3] = cache.baBandDone[4] = true;
    const auto map = CalcSummedSPLReference(s, g, cache, 3, 4, 1, true, nullptr);
    ASSERT_TRUE(map);
    for (int32_t j = 0; j < g.nx; ++j) {
        float sum = 0.0f;
        for (int b : {3, 4}) {
            // This repeats the rounding of the reference pass step by step. Keeping the sum in
            // double or adding the bands in another order could change the last bit and break the
            // exact comparison below.
            sum = static_cast<float>(
                sum + static_cast<double>(s.bands.faAWeight[b]) *
                          std::pow(10.0, (cache.At(b, j, 0) + s.sens.at(1, b)) / 10.0));
        }
        EXPECT_EQ(map->At(j, 0), static_cast<float>(10.0 * std::log10(static_cast<double>(sum))))
            << j;
    }
}

TEST(MapSum, CellEqualsLineAtCellCentre) {
    SmallMap m;
    SPLMapCache cache;
    ASSERT_TRUE(CalcRawSPL(m.scene, 0, 21, m.grid, cache, nullptr));
    for (auto [b0, b1] : {std::pair<int16_t, int16_t>{0, 21}, {9, 9}, {5, 13}}) {
        const auto map = CalcSummedSPL(m.scene, m.grid, cache, b0, b1, 1, true, nullptr);
        ASSERT_TRUE(map);
        // {47, 23} is the last column and the last row of the 48 by 24 grid.
        for (auto [j, i] : {std::pair<int, int>{0, 0}, {10, 3}, {47, 23}, {30, 12}}) {
            const float x = m.grid.CellX(j), y = m.grid.CellY(i);
            // Start and end coincide and the length is 0, so the line shrinks to one point at the
            // cell centre and ref[0] is its level. This ties the map to the line calculation,
            // which works without a cache.
            const SPLCurve ref =
                CalcLineSPLReference(m.scene, b0, b1, AreaLine{x, y, x, y, 0, 0}, 1, 1, true);
            EXPECT_NEAR(map->At(j, i), ref[0], 0.01)
                << b0 << ".." << b1 << " cell " << j << "," << i;
        }
    }
}

TEST(MapSum, NoRadiatorGivesTheFloor) {
    SplScene s = OmniScene();
    AddCabinet(s, 0, 1, 0, s.codes.giTypeBass);
    const SPLMapGrid g = SetupMapGrid(RoomInput(4, 2, 0, 0, 0.5f));
    for (bool fast : {false, true}) {
        SPLMapCache cache;
        ASSERT_TRUE(fast ? CalcRawSPL(s, 0, 21, g, cache, nullptr)
                         : CalcRawSPLReference(s, 0, 21, g, cache, nullptr));
        EXPECT_EQ(cache.At(5, 1, 1), kSplFloorDb);
        const auto map = fast ? CalcSummedSPL(s, g, cache, 0, 21, 1, false, nullptr)
                              : CalcSummedSPLReference(s, g, cache, 0, 21, 1, false, nullptr);
        ASSERT_TRUE(map);
        // Twenty-two equal bands would normally add 10 log10(22) = 13.4 dB. Without any power the
        // summed map has to stay exactly at the floor and must not rise above it.
        EXPECT_EQ(map->fMax, kSplFloorDb);
        EXPECT_EQ(map->fMin, kSplFloorDb);
        EXPECT_TRUE(std::all_of(map->faSPL.begin(), map->faSPL.end(),
                                [](float v) { return v == kSplFloorDb; }));
    }
}

// The fast kernel against the reference on random arrays and grids: within 0.01 dB where
// the level stands more than 20 dB above the local minimum of the field, elsewhere within
// 1 % of the local field magnitude.
class MapKernels : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // Selecting a kernel fails where the processor cannot run that build; the test is then
        // skipped, not failed.
        if (!fastspl::SelectKernel(GetParam())) GTEST_SKIP() << GetParam() << " not supported here";
    }
    // The selection outlasts the test, so it is put back for the tests that follow. This runs
    // after a skip as well.
    void TearDown() override { fastspl::SelectKernel("best"); }
};

INSTANTIATE_TEST_SUITE_P(Builds, MapKernels, ::testing::Values("avx2", "generic"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(MapKernels, FastMatchesReference) {
    // Guards against comparing some other kernel under this name.
    ASSERT_STREQ(fastspl::KernelName(), GetParam());
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 5; ++trial) {
        // Between 3 and 24 cabinets.
        const int n = 3 + static_cast<int>(rng() % 22);
        const SplScene s = testing::RandomArrayScene(rng, n, 6.0f + trial);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        MapGridInput in = RoomInput(20 + 30 * u(rng), 8 + 10 * u(rng), 1 + 3 * u(rng), 1, 0.0f);
        in.iPixelsW = 61 + static_cast<int>(rng() % 40);
        in.iPixelsH = 23 + static_cast<int>(rng() % 20);
        // A scale equal to the room gives one cell per pixel, so the map has 61 to 100 columns and
        // 23 to 42 rows, and its cells need not be square.
        in.fScaleW = in.fRoomW;
        in.fScaleH = in.fRoomH;
        const SPLMapGrid g = SetupMapGrid(in);
        SPLMapCache ref, fast;
        ASSERT_TRUE(CalcRawSPLReference(s, 0, 21, g, ref, nullptr));
        ASSERT_TRUE(CalcRawSPL(s, 0, 21, g, fast, nullptr, 3));
        int checked = 0, nearNull = 0;
        for (int b = 0; b < kNumBands; ++b) {
            for (int32_t i = 0; i < g.ny; ++i) {
                for (int32_t j = 0; j < g.nx; ++j) {
                    // The range is taken over the cell and its neighbours, with those outside the
                    // grid left out. The cell itself is included, so localMin never exceeds r.
                    float localMin = 1e9f, localMax = -1e9f;
                    for (int di = -1; di <= 1; ++di)
                        for (int dj = -1; dj <= 1; ++dj) {
                            const int ii = i + di, jj = j + dj;
                            if (ii < 0 || jj < 0 || ii >= g.ny || jj >= g.nx) continue;
                            localMin = std::min(localMin, ref.At(b, jj, ii));
                            localMax = std::max(localMax, ref.At(b, jj, ii));
                        }
                    const float r = ref.At(b, j, i), f = fast.At(b, j, i);
                    if (r > localMin + 20.0f) {
                        ASSERT_NEAR(f, r, 0.01)
                            << "trial " << trial << " band " << b << " cell " << j << "," << i;
                    } else {
                        ++nearNull;
                        // Near a null a tiny phase error moves the level by many dB, so amplitudes
                        // are compared. With a local maximum of 80 dB, amplitude 10000, the error
                        // may reach 100; a cell at 40 dB, amplitude 100, may then read up to 46
                        // dB. Cells of a smooth field also come here, and for them 1 % is about
                        // 0.09 dB.
                        const double ar = std::pow(10.0, r / 20.0), af = std::pow(10.0, f / 20.0);
                        ASSERT_LE(std::fabs(af - ar), 0.01 * std::pow(10.0, localMax / 20.0))
                            << "trial " << trial << " band " << b << " cell " << j << "," << i;
                    }
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0);
        // The summing passes agree as well.
        for (bool aw : {false, true}) {
            // Each path sums its own raw cache, so this compares the two chains from scene to
            // finished map.
            const auto sr = CalcSummedSPLReference(s, g, ref, 0, 21, 1, aw, nullptr);
            const auto sf = CalcSummedSPL(s, g, fast, 0, 21, 1, aw, nullptr, 2);
            ASSERT_TRUE(sr && sf);
            for (size_t k = 0; k < sr->faSPL.size(); ++k)
                ASSERT_NEAR(sf->faSPL[k], sr->faSPL[k], 0.01);
            EXPECT_NEAR(sf->fMax, sr->fMax, 0.01);
            EXPECT_NEAR(sf->fMin, sr->fMin, 0.05);
        }
    }
}

TEST_P(MapKernels, StandardSystemArray) {
    SystemData sys;
    ASSERT_TRUE(testing::StandardSystem(sys)) << "bin/system.dat";
    const LineArray la = testing::FlownArray(sys, 12, 2.0f, 9.0f);
    const SplScene s = MakeSplScene(la, sys, MakeBandTables(21.0f));
    // If no cabinet radiated, both paths would agree on the floor and the comparison would prove
    // nothing.
    ASSERT_EQ(CountRadiating(s), 12);
    MapGridInput in = RoomInput(30, 12, 0, 0, 0.0f);
    in.fScaleW = 30;
    in.fScaleH = 12;
    in.iPixelsW = 60;
    in.iPixelsH = 24;
    // Cells are 0.5 m. At(30, 12) lies at x = 15.25, y = 5.75, well in front of the array hung at
    // x = 2, and At(1, 2) lies at x = 0.75, y = 10.75, behind it.
    const SPLMapGrid g = SetupMapGrid(in);
    SPLMapCache ref, fast;
    ASSERT_TRUE(CalcRawSPLReference(s, 0, 21, g, ref, nullptr));
    ASSERT_TRUE(CalcRawSPL(s, 0, 21, g, fast, nullptr));
    const auto sr = CalcSummedSPLReference(s, g, ref, 0, 21, 1, true, nullptr);
    const auto sf = CalcSummedSPL(s, g, fast, 0, 21, 1, true, nullptr);
    ASSERT_TRUE(sr && sf);
    for (size_t k = 0; k < sr->faSPL.size(); ++k)
        ASSERT_NEAR(sf->faSPL[k], sr->faSPL[k], 0.01) << k;
    // In front of the array the level is high; behind it (the array faces +x) much lower.
    EXPECT_GT(sf->At(30, 12), sf->At(1, 2) + 6.0f);
}

TEST(MapKernels, SameResultOnAnyNumberOfThreads) {
    SmallMap m;
    SPLMapCache one, many;
    ASSERT_TRUE(CalcRawSPL(m.scene, 0, 21, m.grid, one, nullptr, 1));
    ASSERT_TRUE(CalcRawSPL(m.scene, 0, 21, m.grid, many, nullptr, 7));
    // Bit for bit equality means that no cell may depend on how rows are shared out or in which
    // order threads finish; 24 rows do not divide evenly among 7 threads.
    EXPECT_EQ(one.faBandSPL, many.faBandSPL);
}

}  // namespace
}  // namespace orpa
