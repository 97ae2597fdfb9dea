/*
 * Checks how the main window's array, room and fit line become the optimizer's inputs. A request
 * is turned into a plan, which holds the sub-area under the line, the target level and slope, the
 * joint and band ranges, and the line to show while the optimizer is open and after. HandToSearch
 * then passes the plan's inputs to the search, which must give them back unchanged before Load
 * works out the joints to vary. The last test covers when optimizing is offered at all.
 */
#include "mainwindow/core/optimizer_handoff.h"

#include <gtest/gtest.h>

#include <cmath>

#include "acoustics/aiming_rays.h"

namespace orpa {
namespace {

constexpr double kPlot = 300;

// Built once and kept until the program ends, because requests store its address and not a copy.
const SystemData& Standard() {
    static const SystemData sys = SelectArrayType(MakeBuiltInStore(), 0);
    return sys;
}

// A 30 m x 8 m room; area 1 flat over 20 m in front of the array, area 2 high up behind it.
Room HandoffRoom() {
    Room r;
    const float dims[] = {30, 8}, ref[] = {0, 0}, foh[] = {20, 2};
    r.GBSetRoomDims(dims);
    r.GBSetPointOfRef(ref);
    r.GBSetFOH(foh);
    r.GBSetNumAreas(2);
    const float a1[] = {5, 1.7f, 25, 1.7f, 0, 20};
    // Area 2 spans x 0.1 to 0.4, behind the cradle at x 1, and lies above it at 7.9 against 7.5.
    // No cabinet aims there, which the test for an unaimed area relies on.
    const float a2[] = {0.1f, 7.9f, 0.4f, 7.9f, 0, 0.3f};
    r.GBSetAudienceArea1(a1);
    r.GBSetAudienceArea2(a2);
    return r;
}

// Twelve cabinets flown from (1, 7.5), tilted down a little, opening towards the floor.
LineArray HandoffArray() {
    LineArray a;
    a.GBSetArrayType(0);
    a.GBSetNumGerade(6);
    a.GBSetNumSchraeg(6);
    a.GBSetNumSpeakers(12);
    a.GBSetNumBass(0);
    const float cradle[] = {1.0f, 7.5f};
    a.GBSetCradleCoord(cradle);
    a.GBSetMounting(true);
    a.GBSetAngleOrPin(false);
    AngleList angles{};
    // The first entry sets the tilt of the whole array; the eleven after it are the joints between
    // the twelve cabinets.
    const int16_t joints[] = {-20, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 5};
    for (size_t i = 0; i < 12; ++i) angles[i] = joints[i];
    a.GBSetAllAngle(angles);
    TypeList types{};
    // Slots without a cabinet hold -1, since 0 is a real type; only the first twelve are
    // overwritten below.
    types.fill(-1);
    const int16_t t[] = {0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1};
    for (size_t i = 0; i < 12; ++i) types[i] = t[i];
    a.GBSetAllType(types);
    a.GFACalcCOM(Standard());
    return a;
}

HandoffRequest Request(FitLine line) {
    HandoffRequest r;
    r.array = HandoffArray();
    r.system = &Standard();
    r.room = HandoffRoom();
    r.iSelectedArea = 1;
    r.line = line;
    r.plotWidth = kPlot;
    // Band 10 with an average of 1 becomes the range 9 to 11 in the plan.
    r.iBand = 10;
    r.iAverage = 1;
    r.iBaseSPL = 1;
    r.bAWeight = true;
    return r;
}

// Compared with a tolerance, as the sub-areas come from scaling and trigonometry in floats.
void ExpectArea(const AudienceArea& got, const AudienceArea& want, const char* what) {
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << what << " [" << i << "]";
}

TEST(OptimizerHandoff, SubAreaUnderTheFitLine) {
    // The sloped case gives its end point as 0, 0, so the result must come from start, angle and
    // length: 75 of 300 pixels is a quarter of 10 m, or 2.5 m along the slope. In the horizontal
    // case, 60 and 240 are 0.2 and 0.8 of 15 m, which gives 5 + 3 = 8 and 5 + 12 = 17.
    const double c = std::cos(20 * 0.017453292), s = std::sin(20 * 0.017453292);
    struct Case {
        const char* what;
        AudienceArea area;
        double x1, x2;
        AudienceArea sub;
    } cases[] = {
        {"horizontal area", {5, 1.7f, 20, 1.7f, 0, 15}, 60, 240, {8, 1.7f, 17, 1.7f, 0, 9}},
        {"area at 20 degrees, middle half of the plot",
         {0, 0, 0, 0, 20, 10},
         75,
         225,
         {float(2.5 * c), float(2.5 * s), float(7.5 * c), float(7.5 * s), 20, 5}},
        {"ends beyond the plot are limited to it",
         {5, 1.7f, 20, 1.7f, 0, 15},
         -30,
         350,
         {5, 1.7f, 20, 1.7f, 0, 15}},
    };
    for (const Case& k : cases)
        ExpectArea(SubAreaUnderFitLine(k.area, k.x1, k.x2, kPlot), k.sub, k.what);
}

TEST(OptimizerHandoff, FitLineTargetIsStartLevelAndSlopePerMetre) {
    // A 20 m line, 2 dB higher at its right end: graph y is the negated level.
    const FitLineRec rec = FitLineTarget({5, 1.7f, 25, 1.7f, 0, 20}, -90, -92);
    // The record holds start x, length, slope and start level. The level goes from 90 to 92 over
    // 20 m, so the slope is 0.1.
    EXPECT_FLOAT_EQ(rec[0], 5);
    EXPECT_FLOAT_EQ(rec[1], 20);
    EXPECT_FLOAT_EQ(rec[2], 0.1f);
    EXPECT_FLOAT_EQ(rec[3], 90);
    // A zero-length sub-area divides by 1 mm.
    const FitLineRec flat = FitLineTarget({5, 1.7f, 5, 1.7f, 0, 0}, -90, -90.5);
    // The 0.5 dB difference over 0.001 m gives 500.
    EXPECT_FLOAT_EQ(flat[2], 500);
}

TEST(OptimizerHandoff, PlanWithAndWithoutAFitLine) {
    // With the line over the second half, the area starts at 5 + 0.5 * 20 = 15 and is 10 m long,
    // so a rise of 1 dB gives the same slope of 0.1 as 2 dB over all 20 m.
    const AudienceArea whole{5, 1.7f, 25, 1.7f, 0, 20};
    struct Case {
        const char* what;
        FitLine line;
        bool visibleAfter;
        AudienceArea area;
        FitLineRec fit;
        // Without a usable line, the plan shows one over the whole plot while the optimizer is
        // open, though lineAfter is hidden.
        FitLine whileOpen;
    } cases[] = {
        {"a fit line over the whole plot, +2 dB",
         {true, 0, -90, kPlot, -92},
         true,
         whole,
         {5, 20, 0.1f, 90},
         {true, 0, -90, kPlot, -92}},
        {"a fit line over the second half",
         {true, 150, -90, kPlot, -91},
         true,
         {15, 1.7f, 25, 1.7f, 0, 10},
         {15, 10, 0.1f, 90},
         {true, 150, -90, kPlot, -91}},
        {"no fit line: whole area, flat target, line over the whole plot while open",
         {false, 10, -90, 100, -91},
         false,
         whole,
         {5, 20, 0, 0},
         {true, 0, 0, kPlot, 0}},
        {"a 1-pixel line counts as none and stays hidden",
         {true, 40, -90, 41, -95},
         false,
         whole,
         {5, 20, 0, 0},
         {true, 0, 0, kPlot, 0}},
    };
    for (const Case& c : cases) {
        const HandoffPlan p = PlanOptimizerHandoff(Request(c.line));
        // Stops the test here, since the inputs compared below matter only when some cabinet aims
        // at the area.
        ASSERT_FALSE(p.noAimedSpeakers) << c.what;
        EXPECT_EQ(p.lineAfter.visible, c.visibleAfter) << c.what;
        ExpectArea(p.inputs.area, c.area, c.what);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(p.inputs.fitLine[i], c.fit[i], 1e-4) << c.what;
        EXPECT_EQ(p.lineWhileOpen, c.whileOpen) << c.what;
        // The whole area and its start at 5 do not follow the fit line, even where the sub-area
        // begins at 15.
        ExpectArea(p.inputs.wholeArea, whole, c.what);
        EXPECT_FLOAT_EQ(p.inputs.areaZero, 5) << c.what;
    }
}

TEST(OptimizerHandoff, JointsBandsAndModeOfTheRequest) {
    HandoffRequest r = Request({});
    HandoffPlan p = PlanOptimizerHandoff(r);
    // Twelve cabinets have eleven joints, numbered 0 to 10.
    EXPECT_EQ(p.inputs.allJoints, (JointRange{0, 10}));
    EXPECT_EQ(p.inputs.aimedJoints, GetAreaSpeakerRange(r.room, r.array, Standard(), 1));
    EXPECT_EQ(p.inputs.iStart, 9);
    EXPECT_EQ(p.inputs.iEnd, 11);
    EXPECT_EQ(p.inputs.iBaseSPL, 1);
    EXPECT_TRUE(p.inputs.bAWeight);
    EXPECT_EQ(p.inputs.iArea, 1);
    // No averaging chosen reads the first band only.
    r.iAverage = -1;
    // The request still names band 10, but an average of -1 overrides it and the range becomes 0
    // to 0.
    p = PlanOptimizerHandoff(r);
    EXPECT_EQ(p.inputs.iStart, 0);
    EXPECT_EQ(p.inputs.iEnd, 0);
}

TEST(OptimizerHandoff, NoCabinetAimedAtTheAreaOpensNothing) {
    // The line starts visible and one pixel long, so the last check can tell that the plan hid it
    // although nothing opens.
    HandoffRequest r = Request({true, 0, -90, 1, -90});
    r.iSelectedArea = 2;
    const HandoffPlan p = PlanOptimizerHandoff(r);
    EXPECT_TRUE(p.noAimedSpeakers);
    // The short line is hidden all the same.
    EXPECT_FALSE(p.lineAfter.visible);
}

TEST(OptimizerHandoff, InputsReachTheSearchThroughItsSetters) {
    const HandoffRequest r = Request({true, 150, -90, kPlot, -91});
    const HandoffPlan p = PlanOptimizerHandoff(r);
    OptimizerSearch search;
    // The search is given a duplicate, and its angles are then compared with those of the
    // request's own array.
    const LineArray copy = r.array.Duplicate();
    // The getters below say something about the hand-over only if it succeeded, so a failure ends
    // the test here.
    ASSERT_TRUE(HandToSearch(search, copy, Standard(), p.inputs));
    EXPECT_EQ(search.OptLineArr().GIAGetAllAngle(), r.array.GIAGetAllAngle());
    ExpectArea(search.Area(), p.inputs.area, "area");
    ExpectArea(search.WholeArea(), p.inputs.wholeArea, "whole area");
    EXPECT_EQ(search.FitLine(), p.inputs.fitLine);
    EXPECT_EQ(search.BandStart(), 9);
    EXPECT_EQ(search.BandEnd(), 11);
    EXPECT_EQ(search.BaseSPL(), 1);
    EXPECT_TRUE(search.AWeight());
    EXPECT_EQ(search.AreaNumber(), 1);
    // The values handed over are read back before this call; the varied joints are asked for only
    // after it.
    search.Load();
    // The aimed joints are varied when there are any.
    EXPECT_TRUE(search.AreaOnlyAvailable());
    EXPECT_EQ(search.VariedJoints(), p.inputs.aimedJoints);
}

// The number of positions is judged first: with 0 used and an invalid setup the answer is
// TooFewPositions, and InvalidSetup appears only once two are used.
TEST(OptimizerHandoff, OptimizeNeedsTwoPositionsAndAValidSetup) {
    struct Case {
        int numUsed;
        bool invalid;
        OptimizeAvailability want;
    } cases[] = {
        {1, false, OptimizeAvailability::TooFewPositions},
        {0, true, OptimizeAvailability::TooFewPositions},
        {2, true, OptimizeAvailability::InvalidSetup},
        {2, false, OptimizeAvailability::Available},
    };
    for (const Case& c : cases) EXPECT_EQ(OptimizeAvailable(c.numUsed, c.invalid), c.want);
    EXPECT_TRUE(OptimizeUnavailableText(OptimizeAvailability::Available, 9).empty());
    // The second argument selects the wording. The two texts are compared with each other, so
    // rewording either one does not break the test as long as they differ.
    EXPECT_NE(OptimizeUnavailableText(OptimizeAvailability::TooFewPositions, 9),
              OptimizeUnavailableText(OptimizeAvailability::TooFewPositions, 1031));
}

}  // namespace
}  // namespace orpa
