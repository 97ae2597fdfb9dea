#include "mainwindow/core/array_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/core/default_project.h"

namespace orpa {
namespace {

const NumberFormat kPoint{U'.'};

TEST(FirstAngleTenths, NegatedTenthsHalvesToEvenAndOverflowBroughtIntoATurn) {
    struct Case {
        double typed;
        int16_t tenths;
    } cases[] = {
        {-1.4, 14},
        {2.35, -24},
        {2.25, -22},
        {0.0, 0},
        {370.0, -3700},
        {-370.0, 3700},
        {3276.7, -32767},
        {-3276.8, 368},    // 32768 tenths do not fit: -3276.8 is -36.8 within a turn
        {3276.8, -32768},  // fits exactly
        {4000.0, -400},
        {-4000.0, 400},
        {1e39, ToInt16(RoundHalfEven(-10 * std::fmod(1e39, 360.0)))},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstAngleTenths(c.typed), c.tenths) << c.typed;
}

TEST(NormalizedFirstAngleText, StrictlyWithinATurnWithItsSign) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"370", "10"},   {"-370", "-10"}, {"360", "0"},    {"-1,44", "-1.4"},
                 {"2.35", "2.4"}, {"abc", "0"},    {"725.5", "5.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(NormalizedFirstAngleText(c.typed, kPoint), c.shown) << c.typed;
}

TEST(SplayIndexOfText, TableTextsAndAnythingElseAsZero) {
    struct Case {
        const char* text;
        int16_t index;
    } cases[] = {{"0°", 0}, {"1.5°", 1}, {"4.5°", 3}, {"9°", 6}, {"", 0}, {"4.5", 0}, {"12°", 0}};
    for (const Case& c : cases) EXPECT_EQ(SplayIndexOfText(c.text), c.index) << c.text;
}

struct ArrayInputsTest : ::testing::Test {
    SystemStore store = MakeBuiltInStore();
    SystemData sys = SelectArrayType(store, 0);
    LineArray array = DefaultLineArray(0, sys.types);
    ArrayInputs in = ArrayInputsFromLineArray(array, true, kPoint);
};

TEST_F(ArrayInputsTest, PinModeStoresTheHoleWhateverTheAngleBoxHolds) {
    in.pinIndex = 2;
    in.box1Angle = "-1.4";
    EXPECT_FALSE(UpdateLineArrayFromInputs(array, in, sys, true).setterFailed);
    EXPECT_EQ(array.GIAGetAllAngle()[0], 2);
    EXPECT_TRUE(array.GBGetAngleOrPin());

    in.pinMode = false;  // angle mode: the typed angle
    UpdateLineArrayFromInputs(array, in, sys, true);
    EXPECT_EQ(array.GIAGetAllAngle()[0], 14);
    in.pinMode = true;
    in.stacked = true;  // stacked: always the typed angle
    in.box1Angle = "2.35";
    UpdateLineArrayFromInputs(array, in, sys, true);
    EXPECT_EQ(array.GIAGetAllAngle()[0], -24);
    EXPECT_FALSE(array.GBGetMounting());
}

TEST_F(ArrayInputsTest, PositionsBeyondTheUsedOnesHoldNoCabinetButJointsAreLookedUp) {
    in.numSpkIndex = 1;
    in.numBassIndex = 0;
    in.jointText.fill("3°");
    in.jointText[5] = "";
    UpdateLineArrayFromInputs(array, in, sys, true);
    const TypeList types = array.GIAGetAllType();
    EXPECT_EQ(types[0], 0);
    EXPECT_EQ(types[1], 0);
    for (int i = 2; i < kNumPositions; ++i)
        EXPECT_EQ(types[static_cast<size_t>(i)], sys.types.giTypeNone) << i;
    const AngleList angles = array.GIAGetAllAngle();
    for (int i = 1; i < kNumPositions; ++i)
        EXPECT_EQ(angles[static_cast<size_t>(i)], i == 6 ? 0 : 2) << i;
    EXPECT_EQ(array.GIGetNumSpeakers(), 2);
}

TEST_F(ArrayInputsTest, LengthsTypedInFeetAndValuesBeyondTheFloatRangeRefused) {
    in.cradle = {"10", "1,25"};
    in.bassBox = {"-3.28084", "0"};
    ArrayUpdate u = UpdateLineArrayFromInputs(array, in, sys, false);
    EXPECT_FALSE(u.cradleRefused || u.bassBoxRefused || u.setterFailed);
    EXPECT_FLOAT_EQ(array.GFAGetCradleCoord()[0], 3.048f);
    EXPECT_FLOAT_EQ(array.GFAGetCradleCoord()[1], static_cast<float>(1.25 * 0.3048));
    EXPECT_NEAR(array.GFAGetBassBoxCoord()[0], -1.0f, 1e-6);

    const auto cradleBefore = array.GFAGetCradleCoord();
    in.cradle = {"1e39", "2"};
    in.bassBox = {"4", "5"};
    u = UpdateLineArrayFromInputs(array, in, sys, true);
    EXPECT_TRUE(u.cradleRefused);
    EXPECT_FALSE(u.bassBoxRefused);
    EXPECT_FALSE(u.setterFailed);
    EXPECT_EQ(array.GFAGetCradleCoord(), cradleBefore);
    EXPECT_EQ(array.GFAGetBassBoxCoord(), (std::array<float, 2>{4.0f, 5.0f}));
}

// A coordinate nobody typed keeps the line array's value to the last bit, in either unit,
// though its box shows it rounded to 3 decimals; a typed one is read in the display unit.
TEST_F(ArrayInputsTest, CoordinatesWithoutATextKeepTheirValue) {
    ASSERT_TRUE(array.GBSetCradleCoord(std::array<float, 2>{1.00049f, 7.5f}));
    ASSERT_TRUE(array.GBSetBassBoxCoord(std::array<float, 2>{1.0f, 0.0001f}));
    struct Case {
        const char* what;
        bool meters;
        std::array<std::optional<std::string>, 2> cradle, bassBox;
        std::array<float, 2> cradleAfter, bassBoxAfter;
    } cases[] = {
        {"nothing typed, metres", true, {}, {}, {1.00049f, 7.5f}, {1.0f, 0.0001f}},
        {"nothing typed, feet", false, {}, {}, {1.00049f, 7.5f}, {1.0f, 0.0001f}},
        {"cradle y typed in feet",
         false,
         {std::nullopt, "10"},
         {},
         {1.00049f, 3.048f},
         {1.0f, 0.0001f}},
        {"bass-box x typed", true, {}, {"2", std::nullopt}, {1.00049f, 7.5f}, {2.0f, 0.0001f}},
    };
    for (const Case& c : cases) {
        LineArray a = array;
        ArrayInputs typed = ArrayInputsFromLineArray(a, c.meters, kPoint);
        typed.cradle = c.cradle;
        typed.bassBox = c.bassBox;
        const ArrayUpdate u = UpdateLineArrayFromInputs(a, typed, sys, c.meters);
        EXPECT_FALSE(u.cradleRefused || u.bassBoxRefused || u.setterFailed) << c.what;
        EXPECT_EQ(a.GFAGetCradleCoord(), c.cradleAfter) << c.what;
        EXPECT_EQ(a.GFAGetBassBoxCoord(), c.bassBoxAfter) << c.what;
    }
}

TEST_F(ArrayInputsTest, DefaultProjectsRoundTripThroughThePage) {
    for (int16_t type : {0, 1}) {
        const SystemData s = SelectArrayType(store, type);
        for (bool meters : {true, false}) {
            SCOPED_TRACE(testing::Message() << "system " << type << (meters ? " m" : " ft"));
            const LineArray original = DefaultLineArray(type, s.types);
            const ArrayInputs shown = ArrayInputsFromLineArray(original, meters, kPoint);
            LineArray written = DefaultLineArray(type, s.types);
            EXPECT_FALSE(UpdateLineArrayFromInputs(written, shown, s, meters).setterFailed);
            EXPECT_EQ(written.GIGetNumSpeakers(), original.GIGetNumSpeakers());
            EXPECT_EQ(written.GIGetNumGerade(), original.GIGetNumGerade());
            EXPECT_EQ(written.GIGetNumSchraeg(), original.GIGetNumSchraeg());
            EXPECT_EQ(written.GIGetNumBass(), original.GIGetNumBass());
            EXPECT_EQ(written.GBGetMounting(), original.GBGetMounting());
            EXPECT_EQ(written.GBGetAngleOrPin(), original.GBGetAngleOrPin());
            EXPECT_EQ(written.GBGetBassBox(), original.GBGetBassBox());
            const int used = original.NumUsed();
            for (int i = 0; i < used; ++i) {
                EXPECT_EQ(written.GIAGetAllType()[static_cast<size_t>(i)],
                          original.GIAGetAllType()[static_cast<size_t>(i)])
                    << i;
                EXPECT_EQ(written.GIAGetAllAngle()[static_cast<size_t>(i)],
                          original.GIAGetAllAngle()[static_cast<size_t>(i)])
                    << i;
            }
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(written.GFAGetCradleCoord()[static_cast<size_t>(k)],
                            original.GFAGetCradleCoord()[static_cast<size_t>(k)], 1e-4);
                EXPECT_NEAR(written.GFAGetBassBoxCoord()[static_cast<size_t>(k)],
                            original.GFAGetBassBoxCoord()[static_cast<size_t>(k)], 1e-4);
            }
            // Controls -> model -> controls: the same texts and list positions.
            const ArrayInputs again = ArrayInputsFromLineArray(written, meters, kPoint);
            EXPECT_EQ(again.cradle, shown.cradle);
            EXPECT_EQ(again.bassBox, shown.bassBox);
            EXPECT_EQ(again.jointText, shown.jointText);
            EXPECT_EQ(again.typeIndex, shown.typeIndex);
            EXPECT_EQ(again.pinIndex, shown.pinIndex);
        }
    }
    const ArrayInputs ft = ArrayInputsFromLineArray(DefaultLineArray(0, sys.types), false, kPoint);
    EXPECT_EQ(ft.cradle[0], "3.281");
    EXPECT_EQ(ft.cradle[1], "24.606");
}

TEST_F(ArrayInputsTest, AngleModeShowsTheStoredTenthsAsDegrees) {
    array.GBSetAngleOrPin(false);
    AngleList a = array.GIAGetAllAngle();
    a[0] = 14;
    array.GBSetAllAngle(a);
    EXPECT_EQ(ArrayInputsFromLineArray(array, true, kPoint).box1Angle, "-1.4");
    EXPECT_EQ(ArrayInputsFromLineArray(array, true, NumberFormat{U','}).box1Angle, "-1,4");
}

TEST_F(ArrayInputsTest, LoadedArraysThatTheListsCannotShowAreRefused) {
    struct Case {
        const char* what;
        int16_t system;
        void (*edit)(LineArray&);
        bool fits;
    } cases[] = {
        {"default standard", 0, [](LineArray&) {}, true},
        {"default compact", 1, [](LineArray&) {}, true},
        {"compact 16 mid/high", 1,
         [](LineArray& a) {
             a.GBSetNumSpeakers(16);
             a.GBSetNumGerade(16);
         },
         true},
        {"compact 17 mid/high", 1, [](LineArray& a) { a.GBSetNumSpeakers(17); }, false},
        // The rows after the eight mid/high ones hold code 0, a cabinet of the system.
        {"compact 6 bass", 1, [](LineArray& a) { a.GBSetNumBass(6); }, true},
        {"compact 7 bass", 1, [](LineArray& a) { a.GBSetNumBass(7); }, false},
        {"standard 24 + 8", 0,
         [](LineArray& a) {
             a.GBSetNumSpeakers(24);
             a.GBSetNumBass(8);
         },
         true},
        {"standard 24 + 9", 0,
         [](LineArray& a) {
             a.GBSetNumSpeakers(24);
             a.GBSetNumBass(9);
         },
         false},
        {"straight beyond mid/high", 0, [](LineArray& a) { a.GBSetNumGerade(13); }, false},
        {"trapezoid beyond mid/high", 0, [](LineArray& a) { a.GBSetNumSchraeg(13); }, false},
        {"bass code in standard", 0,
         [](LineArray& a) {
             auto t = a.GIAGetAllType();
             t[3] = 2;
             a.GBSetAllType(t);
         },
         true},
        {"code 2 in compact", 1,
         [](LineArray& a) {
             auto t = a.GIAGetAllType();
             t[3] = 2;
             a.GBSetAllType(t);
         },
         false},
        {"trapezoid code in compact", 1,
         [](LineArray& a) {
             auto t = a.GIAGetAllType();
             t[0] = -2;
             a.GBSetAllType(t);
         },
         false},
        {"no cabinet at a used position", 0,
         [](LineArray& a) {
             auto t = a.GIAGetAllType();
             t[11] = -1;
             a.GBSetAllType(t);
         },
         false},
        {"unknown code after the used ones", 0,
         [](LineArray& a) {
             auto t = a.GIAGetAllType();
             t[12] = 9;
             a.GBSetAllType(t);
         },
         true},
        {"splay index 7 at a used joint", 0,
         [](LineArray& a) {
             auto g = a.GIAGetAllAngle();
             g[11] = 7;
             a.GBSetAllAngle(g);
         },
         false},
        {"splay index 9 after the used joints", 0,
         [](LineArray& a) {
             auto g = a.GIAGetAllAngle();
             g[12] = 9;
             a.GBSetAllAngle(g);
         },
         true},
        {"pick hole beyond the frame", 0,
         [](LineArray& a) {
             auto g = a.GIAGetAllAngle();
             g[0] = 99;
             a.GBSetAllAngle(g);
         },
         false},
        {"negative pick hole", 1,
         [](LineArray& a) {
             auto g = a.GIAGetAllAngle();
             g[0] = -1;
             a.GBSetAllAngle(g);
         },
         false},
        {"angle mode tenths", 0,
         [](LineArray& a) {
             a.GBSetAngleOrPin(false);
             auto g = a.GIAGetAllAngle();
             g[0] = -3700;
             a.GBSetAllAngle(g);
         },
         true},
    };
    for (const Case& c : cases) {
        const SystemData s = SelectArrayType(store, c.system);
        LineArray a = DefaultLineArray(c.system, s.types);
        c.edit(a);
        EXPECT_EQ(ArrayFitsSystemLists(a, store), c.fits) << c.what;
    }
}

}  // namespace
}  // namespace orpa
