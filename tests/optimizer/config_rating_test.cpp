#include "optimizer/config_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "acoustics/error_measures.h"
#include "model/speaker_data_reader.h"
#include "support/best_three.h"
#include "support/system_data.h"
#include "test_arrays.h"

using namespace orpa;
using orpa::testing::BuildArray;

namespace {

// The standard system with its directivity from the generated data file.
const SystemData& StandardSystem() {
    const orpa::test::StandardWithData& s = orpa::test::StandardSystemWithData();
    EXPECT_EQ(s.error, "");
    return s.sys;
}

// Two straight cabinets over six trapezoidal ones, flown at 8 m over a 20 m floor area.
LineArray Array() {
    return BuildArray(0, {0, 0, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 3, 4, 4, 5, 6});
}

const AudienceArea kArea{4, 0, 24, 1, 2.8624f, 20.025f};

void Prepare(OptimizerSearch& s, const LineArray& la, FitLineRec fit) {
    s.SetOptLineArr(la.Duplicate());
    s.SetSystem(StandardSystem());
    s.setSpeakers_all({0, static_cast<int16_t>(la.NumUsed() - 2)});
    s.setSpeakers({2, 4});
    s.setAreaZero(kArea[0]);
    s.setArea(kArea);
    s.setFitLine(fit);
    s.SetBW(8, 16, 1, true, 1);
    s.setWholeArea(kArea);
    s.Load();
    // Every joint over its whole range unless a test narrows it.
    s.SetNeighbourOnly(false);
}

// The rating done by hand on a fresh copy of the array.
double DirectRms(const OptimizerSearch& s, const BandTables& bands, const AngleList& angles) {
    LineArray la = s.OptLineArr().Duplicate();
    la.GBSetAllAngle(angles);
    la.GFACalcCOM(StandardSystem());
    const SplScene scene = MakeSplScene(la, StandardSystem(), bands);
    const SPLCurve c = CalcLineSPL(scene, 8, 16, kArea, 1, s.NumPoints(), true);
    return s.Measure() == FitMeasure::FitToLine ? CalcRmsDiff(c, s.Target())
                                                : CalcSlopeRms(c, s.SlopeStep());
}

}  // namespace

TEST(ConfigRating, RatesTheConfigurationOnItsOwnCopy) {
    const BandTables bands = MakeBandTables(21.0f);
    struct Case {
        const char* what;
        FitMeasure measure;
        FitLineRec fit;
        int32_t points;
    };
    const Case cases[] = {
        {"fit to line", FitMeasure::FitToLine, {4, 20.025f, -0.2f, 95.0f}, 50},
        {"smooth with a slope", FitMeasure::SmoothArea, {4, 20.025f, -0.2f, 95.0f}, 80},
        // Without a fit line the steps are rated against 0 dB per step.
        {"smooth without a fit line", FitMeasure::SmoothArea, {4, 20.025f, 0, 0}, 200},
    };
    for (const Case& c : cases) {
        OptimizerSearch s;
        Prepare(s, Array(), c.fit);
        ASSERT_TRUE(s.SetMeasure(c.measure));
        ASSERT_TRUE(s.SetNumPoints(c.points));
        const RatingInputs in = MakeRatingInputs(s);
        EXPECT_EQ(in.lPoints, c.points);
        if (c.fit[2] == 0) {
            EXPECT_EQ(in.fSlopeStep, 0.0f);
        }
        RatingWorker worker(s.OptLineArr(), StandardSystem(), bands);
        AngleList angles = s.StartAngles();
        std::vector<float> seen;
        for (int16_t a : {3, 5, 6}) {
            angles[4] = a;
            const float r = EvalConfigRMS(in, worker, angles);
            seen.push_back(r);
            EXPECT_FLOAT_EQ(r, static_cast<float>(DirectRms(s, bands, angles)))
                << c.what << " index " << a;
            EXPECT_GT(r, 0.0f) << c.what;
        }
        // The splay at joint 3 moves the cabinets below it, so the ratings differ.
        EXPECT_NE(seen[0], seen[2]) << c.what;
        EXPECT_EQ(s.OptLineArr().GIAGetAllAngle(), Array().GIAGetAllAngle());
    }
}

TEST(ConfigRating, SearchFindsTheSequentialBest) {
    const BandTables bands = MakeBandTables(21.0f);
    OptimizerSearch s;
    Prepare(s, Array(), {4, 20.025f, -0.15f, 96.0f});
    ASSERT_TRUE(s.SetMeasure(FitMeasure::FitToLine));
    ASSERT_TRUE(s.SetNumPoints(60));
    ASSERT_EQ(s.NumConfigs(), 4 * 4 * 4);
    ASSERT_EQ(StartRmsSearch(s, bands, {6, 3}), StartResult::Started);
    s.Wait();
    ASSERT_EQ(s.Progress().state, SearchState::Finished);

    // Every configuration rated one after the other with the strict rule.
    orpa::test::BestThree ranking;
    for (int64_t c = 1; c <= s.NumConfigs(); ++c) {
        AngleList a = s.StartAngles();
        SetConfigAngles(s.Bounds(), s.VariedJoints(), c, a);
        ranking.Offer(a, static_cast<float>(DirectRms(s, bands, a)));
    }
    const std::vector<ConfigRec>& best = ranking.List();
    EXPECT_EQ(s.ListedConfigs(), best);

    // The plotted curve of a listed configuration over the whole area.
    const SPLCurve curve = CalcConfigCurve(s, bands, best[0].iaAngles, kArea, 100);
    ASSERT_EQ(curve.size(), 102u);
    EXPECT_GE(curve[100], curve[101]);
}
