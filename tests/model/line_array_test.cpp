/*
 * Checks the state a LineArray stores and the splay rules it derives from that state. The tests
 * drive an object through its setters and read it back through the getters, so they show which
 * inputs are clamped, which are refused and which are kept as given. The joint tests add a
 * SystemData, which tells the array what each type code means, while the array's own system number
 * picks the set of rules. The last tests cover copying, which runs through the same setters, and
 * the language callback. No centre of mass is computed here, so nothing depends on cabinet
 * geometry.
 */
#include "model/line_array.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orpa;

namespace {

// Codes of the standard system: 0 straight, 1 trapezoidal, 2 bass, with -1 for an unused position.
// Geometry, weights and frame are not filled in, so this record only suits calls that read codes,
// such as IAGetAngleBounds.
SystemData StandardCodes() {
    SystemData sys;
    sys.iArrayType = 0;
    sys.types = TypeCodes{-1, 0, 1, 2};
    return sys;
}

// In the compact system code 1 means bass, not trapezoidal, so the same type list reads
// differently under the two records. The trapezoidal entry is -2, which keeps it apart from both
// the cabinet codes and the -1 of unused positions.
SystemData CompactCodes() {
    SystemData sys;
    sys.iArrayType = 1;
    sys.types = TypeCodes{-1, 0, -2, 1};
    return sys;
}

// Puts the given codes at the front and -1 at the remaining positions. Pass at most 32 values,
// because t[i++] does no bounds check.
TypeList Types(std::initializer_list<int16_t> used) {
    TypeList t;
    t.fill(-1);
    size_t i = 0;
    for (int16_t v : used) t[i++] = v;
    return t;
}

TEST(LineArray, NewObjectIsAllZero) {
    const LineArray la;
    EXPECT_EQ(la.GIGetNumGerade(), 0);
    EXPECT_EQ(la.GIGetNumSchraeg(), 0);
    EXPECT_EQ(la.GIGetNumBass(), 0);
    EXPECT_EQ(la.GIGetNumSpeakers(), 0);
    EXPECT_EQ(la.GIGetArrayType(), 0);
    // A new list holds 0, which is the code of a straight cabinet and not the unused mark -1. Only
    // the zero counts tell that the array is still empty.
    EXPECT_EQ(la.GIAGetAllType(), TypeList{});
    EXPECT_EQ(la.GIAGetAllAngle(), AngleList{});
    EXPECT_EQ(la.GFAGetCradleCoord(), (std::array<float, 2>{0, 0}));
    EXPECT_EQ(la.GFAGetBassBoxCoord(), (std::array<float, 2>{0, 0}));
    EXPECT_FALSE(la.GBGetMounting());
    EXPECT_FALSE(la.GBGetAngleOrPin());
    EXPECT_FALSE(la.GBGetBassBox());
    EXPECT_EQ(la.GFAGetCOM(), (std::array<float, 2>{0, 0}));
    // 0 means the mounting was never set; GBSetMounting turns it into 1 for flown or -1 for
    // stacked.
    EXPECT_EQ(la.GIGetMountSign(), 0);
}

TEST(LineArray, CountSettersClampAndSucceed) {
    struct Case {
        const char* name;
        bool (LineArray::*set)(int16_t);
        int16_t (LineArray::*get)() const;
        int16_t in;
        int16_t stored;
    };
    // Mid/high cabinets are held to 1..24, bass to 0..20, straight and trapezoidal to 0..24. Each
    // row pairs an input with the value stored: 25 speakers become 24, while 0 becomes 1 because
    // an array keeps at least one mid/high cabinet. A clamped input still returns true, so the
    // return value does not reveal that the count was changed.
    const Case cases[] = {
        {"speakers 0", &LineArray::GBSetNumSpeakers, &LineArray::GIGetNumSpeakers, 0, 1},
        {"speakers -5", &LineArray::GBSetNumSpeakers, &LineArray::GIGetNumSpeakers, -5, 1},
        {"speakers 1", &LineArray::GBSetNumSpeakers, &LineArray::GIGetNumSpeakers, 1, 1},
        {"speakers 24", &LineArray::GBSetNumSpeakers, &LineArray::GIGetNumSpeakers, 24, 24},
        {"speakers 25", &LineArray::GBSetNumSpeakers, &LineArray::GIGetNumSpeakers, 25, 24},
        {"speakers 30", &LineArray::GBSetNumSpeakers, &LineArray::GIGetNumSpeakers, 30, 24},
        {"bass 25", &LineArray::GBSetNumBass, &LineArray::GIGetNumBass, 25, 20},
        {"bass 21", &LineArray::GBSetNumBass, &LineArray::GIGetNumBass, 21, 20},
        {"bass 20", &LineArray::GBSetNumBass, &LineArray::GIGetNumBass, 20, 20},
        {"bass -1", &LineArray::GBSetNumBass, &LineArray::GIGetNumBass, -1, 0},
        {"bass 0", &LineArray::GBSetNumBass, &LineArray::GIGetNumBass, 0, 0},
        {"straight -3", &LineArray::GBSetNumGerade, &LineArray::GIGetNumGerade, -3, 0},
        {"straight 24", &LineArray::GBSetNumGerade, &LineArray::GIGetNumGerade, 24, 24},
        {"straight 25", &LineArray::GBSetNumGerade, &LineArray::GIGetNumGerade, 25, 24},
        {"trapezoid 0", &LineArray::GBSetNumSchraeg, &LineArray::GIGetNumSchraeg, 0, 0},
        {"trapezoid -1", &LineArray::GBSetNumSchraeg, &LineArray::GIGetNumSchraeg, -1, 0},
        {"trapezoid 32767", &LineArray::GBSetNumSchraeg, &LineArray::GIGetNumSchraeg, 32767, 24},
    };
    for (const auto& c : cases) {
        // A new object per row, so no count carries over from the row before.
        LineArray la;
        EXPECT_TRUE((la.*c.set)(c.in)) << c.name;
        EXPECT_EQ((la.*c.get)(), c.stored) << c.name;
    }
}

TEST(LineArray, ListSettersTakeExactlyThirtyTwoValues) {
    LineArray la;
    TypeList types = Types({0, 1, 2});
    ASSERT_TRUE(la.GBSetAllType(types));
    AngleList angles{};
    angles[0] = -25;
    angles[5] = 99;  // unused joint: kept as given
    ASSERT_TRUE(la.GBSetAllAngle(angles));

    for (size_t len : {0u, 1u, 31u, 33u, 64u}) {
        const std::vector<int16_t> other(len, 7);
        EXPECT_FALSE(la.GBSetAllType(other)) << len;
        EXPECT_FALSE(la.GBSetAllAngle(other)) << len;
    }
    // Compared after all the refused calls: a setter that copied part of a list before checking
    // its length would leave a 7 behind.
    EXPECT_EQ(la.GIAGetAllType(), types);
    EXPECT_EQ(la.GIAGetAllAngle(), angles);

    const std::vector<int16_t> exact(32, -7);  // any values, unknown codes included
    EXPECT_TRUE(la.GBSetAllType(exact));
    EXPECT_EQ(la.GIAGetAllType()[31], -7);
}

TEST(LineArray, GettersReturnCopies) {
    LineArray la;
    la.GBSetAllType(Types({0, 0}));
    TypeList got = la.GIAGetAllType();
    got[0] = 2;
    EXPECT_EQ(la.GIAGetAllType()[0], 0);
    auto cradle = la.GFAGetCradleCoord();
    cradle[0] = 5;
    EXPECT_EQ(la.GFAGetCradleCoord()[0], 0.0f);
}

TEST(LineArray, FlagAndCoordinateSetters) {
    LineArray la;
    EXPECT_TRUE(la.GBSetMounting(false));
    // One call sets both the flag and the sign, so the two cannot disagree afterwards.
    EXPECT_EQ(la.GIGetMountSign(), -1);
    EXPECT_FALSE(la.GBGetMounting());
    EXPECT_TRUE(la.GBSetMounting(true));
    EXPECT_EQ(la.GIGetMountSign(), 1);
    EXPECT_TRUE(la.GBGetMounting());

    EXPECT_TRUE(la.GBSetAngleOrPin(true));
    EXPECT_TRUE(la.GBGetAngleOrPin());
    EXPECT_TRUE(la.GBSetBassBox(true));
    EXPECT_TRUE(la.GBGetBassBox());
    EXPECT_TRUE(la.GBSetArrayType(7));  // unchecked
    EXPECT_EQ(la.GIGetArrayType(), 7);

    const std::array<float, 2> pick{3.5f, 8.25f};
    EXPECT_TRUE(la.GBSetCradleCoord(pick));
    EXPECT_EQ(la.GFAGetCradleCoord(), pick);
    // Coordinates are less strict than the 32-value lists: extra values are ignored and the first
    // two are taken. Fewer than two are refused, and the stored point stays as it was.
    const std::vector<float> three{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(la.GBSetBassBoxCoord(three));
    EXPECT_EQ(la.GFAGetBassBoxCoord(), (std::array<float, 2>{1.0f, 2.0f}));

    const std::vector<float> one{9.0f};
    EXPECT_FALSE(la.GBSetCradleCoord(one));
    EXPECT_FALSE(la.GBSetBassBoxCoord(one));
    EXPECT_EQ(la.GFAGetCradleCoord(), pick);
    EXPECT_EQ(la.GFAGetBassBoxCoord(), (std::array<float, 2>{1.0f, 2.0f}));
}

TEST(LineArray, SplayAngleTable) {
    const std::vector<std::string> expected{"0\u00B0", "1.5\u00B0", "3\u00B0", "4.5\u00B0",
                                            "6\u00B0", "7.5\u00B0", "9\u00B0"};
    EXPECT_EQ(LineArray::GSALookupAngles(), expected);
    for (int k = 0; k < kNumSplayAngles; ++k)
        EXPECT_DOUBLE_EQ(LineArray::SplayAngleOfIndex(k), 1.5 * k);
    // Indices just outside 0..6 and at the int16_t limits read as 0 degrees, so a bad stored index
    // acts like a straight joint.
    for (int k : {-1, 7, 99, -32768, 32767}) EXPECT_EQ(LineArray::SplayAngleOfIndex(k), 0.0) << k;
}

TEST(LineArray, SplayRulesFollowTheArraysOwnSystem) {
    // Ranges are splay indices with both ends included, in steps of 1.5 degrees: {3, 4} allows 4.5
    // and 6 degrees. The getters take no SystemData, so the array type set on the object alone
    // decides which column applies.
    struct Case {
        const char* rule;
        AngleRange (LineArray::*get)() const;
        AngleRange standard;
        AngleRange compact;
    };
    const Case cases[] = {
        {"BassBass", &LineArray::IABassBass, {0, 0}, {0, 0}},
        {"BassSchraeg", &LineArray::IABassSchraeg, {3, 4}, {0, 6}},
        {"BassGerade", &LineArray::IABassGerade, {0, 1}, {0, 0}},
        {"GeradeGerade", &LineArray::IAGeradeGerade, {0, 0}, {0, 6}},
        {"GeradeSchraeg", &LineArray::IAGeradeSchraeg, {0, 3}, {0, 3}},
        {"SchraegSchraeg", &LineArray::IASchraegSchraeg, {3, 6}, {3, 6}},
    };
    for (const auto& c : cases) {
        LineArray la;
        la.GBSetArrayType(0);
        EXPECT_EQ((la.*c.get)(), c.standard) << c.rule;
        for (int16_t t : {1, 2, -1}) {  // any value other than 0 is compact
            la.GBSetArrayType(t);
            EXPECT_EQ((la.*c.get)(), c.compact) << c.rule << " type " << t;
        }
    }
}

// Row i of the result belongs to the joint between positions i and i + 1, so n used cabinets give
// n - 1 rows. For codes 0 0 1 1 2 the pairs are straight-straight {0, 0}, straight-trapezoidal {0,
// 3}, trapezoidal-trapezoidal {3, 6} and trapezoidal-bass {3, 4}. The order within a pair does not
// matter: 1 above 0 also gives {0, 3}.
TEST(LineArray, AngleBoundsPerJoint) {
    struct Case {
        const char* name;
        int16_t arrayType;
        bool compactCodes;
        std::vector<int16_t> types;
        int16_t numSpk, numBass;
        std::vector<AngleRange> rows;
    };
    // In the row with code 7, joints 1-7 and 7-0 match no rule and repeat the {3, 6} of the joint
    // before them. With 9 at the top there is no earlier joint to repeat, so the range falls back
    // to {0, 0}.
    const Case cases[] = {
        {"standard S S T T B", 0, false, {0, 0, 1, 1, 2}, 4, 1, {{0, 0}, {0, 3}, {3, 6}, {3, 4}}},
        {"standard T S B B", 0, false, {1, 0, 2, 2}, 2, 2, {{0, 3}, {0, 1}, {0, 0}}},
        {"standard B T", 0, false, {2, 1}, 1, 1, {{3, 4}}},
        {"compact G G B", 1, true, {0, 0, 1}, 2, 1, {{0, 6}, {0, 0}}},
        {"compact rules, standard codes current", 1, false, {0, 0}, 2, 0, {{0, 6}}},
        {"unknown code takes the previous range",
         0,
         false,
         {1, 1, 7, 0},
         4,
         0,
         {{3, 6}, {3, 6}, {3, 6}}},
        {"unknown first joint allows index 0 only", 0, false, {9, 1, 1}, 3, 0, {{0, 0}, {3, 6}}},
        {"single cabinet has no joint", 0, false, {0}, 1, 0, {}},
        {"unused positions are not looked at", 0, false, {0, 0, 1, 1}, 2, 0, {{0, 0}}},
    };
    for (const auto& c : cases) {
        LineArray la;
        // This picks the rules, while sys below only classifies the codes. That is why two
        // straight cabinets with array type 1 get {0, 6} even with the standard codes.
        la.GBSetArrayType(c.arrayType);
        la.GBSetNumSpeakers(c.numSpk);
        la.GBSetNumBass(c.numBass);
        TypeList t;
        t.fill(-1);
        std::copy(c.types.begin(), c.types.end(), t.begin());
        la.GBSetAllType(t);
        const SystemData sys = c.compactCodes ? CompactCodes() : StandardCodes();
        EXPECT_EQ(la.IAGetAngleBounds(sys), c.rows) << c.name;
    }
}

TEST(LineArray, AngleBoundsNeverReadBeyondThePositions) {
    LineArray la;
    la.GBSetNumSpeakers(24);
    la.GBSetNumBass(20);  // 44 > 32: only the 32 positions exist
    TypeList t;
    t.fill(0);
    la.GBSetAllType(t);
    EXPECT_EQ(la.NumUsed(), 32);
    EXPECT_EQ(la.IAGetAngleBounds(StandardCodes()).size(), 31u);
    // With no used position the joint count must stop at zero instead of becoming -1.
    EXPECT_TRUE(LineArray().IAGetAngleBounds(StandardCodes()).empty());
}

TEST(LineArray, DuplicateCopiesThroughTheSetters) {
    LineArray la;
    la.GBSetMounting(false);
    la.GBSetAngleOrPin(true);
    la.GBSetBassBox(true);
    la.GBSetNumSpeakers(3);
    la.GBSetNumSchraeg(1);
    la.GBSetNumGerade(2);
    la.GBSetNumBass(1);
    la.GBSetArrayType(1);
    // Four positions are used (3 mid/high and 1 bass), so the 77 lies beyond them, as does the
    // angle at index 20. Both must reach the copy unchanged, since the lists are stored whole.
    la.GBSetAllType(Types({0, 0, 1, 2, 77}));
    AngleList angles{};
    angles[0] = 4;
    angles[1] = 3;
    angles[20] = -9;
    la.GBSetAllAngle(angles);
    la.GBSetCradleCoord(std::array<float, 2>{1.5f, -2.0f});
    la.GBSetBassBoxCoord(std::array<float, 2>{-3.0f, 0.25f});

    const LineArray d = la.Duplicate();
    EXPECT_EQ(d.GBGetMounting(), false);
    EXPECT_EQ(d.GIGetMountSign(), -1);
    EXPECT_EQ(d.GBGetAngleOrPin(), true);
    EXPECT_EQ(d.GBGetBassBox(), true);
    EXPECT_EQ(d.GIGetNumSpeakers(), 3);
    EXPECT_EQ(d.GIGetNumSchraeg(), 1);
    EXPECT_EQ(d.GIGetNumGerade(), 2);
    EXPECT_EQ(d.GIGetNumBass(), 1);
    EXPECT_EQ(d.GIGetArrayType(), 1);
    EXPECT_EQ(d.GIAGetAllType(), la.GIAGetAllType());
    EXPECT_EQ(d.GIAGetAllAngle(), angles);
    EXPECT_EQ(d.GFAGetCradleCoord(), la.GFAGetCradleCoord());
    EXPECT_EQ(d.GFAGetBassBoxCoord(), la.GFAGetBassBoxCoord());
    EXPECT_EQ(d.GFAGetCOM(), (std::array<float, 2>{0, 0}));
}

TEST(LineArray, DuplicateAppliesTheSetterRules) {
    // A new object has mid/high count 0 and mount sign 0; its copy goes through the setters
    // and gets the lowest mid/high count and the sign of a stacked array.
    const LineArray fresh;
    const LineArray d = fresh.Duplicate();
    // A copy of a new object therefore differs from its source: it counts one cabinet, and the 0
    // at position 0 now reads as a straight one.
    EXPECT_EQ(d.GIGetNumSpeakers(), 1);
    EXPECT_EQ(d.GIGetMountSign(), -1);
}

TEST(LineArray, LanguageChangeOnlyPassesTheLanguageOn) {
    const LineArray la;
    int32_t gotId = 0;
    std::string gotName;
    // The results are checked right after the call, so the callback has to run before it returns;
    // it also captures locals by reference.
    la.ml_RuntimeSupport_LanguageChanged(1031, "German (Germany)",
                                         [&](int32_t id, const std::string& name) {
                                             gotId = id;
                                             gotName = name;
                                         });
    EXPECT_EQ(gotId, 1031);
    EXPECT_EQ(gotName, "German (Germany)");
    la.ml_RuntimeSupport_LanguageChanged(9, "English", nullptr);  // no setter: nothing happens
}

}  // namespace
