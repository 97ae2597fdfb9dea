/*
 * Checks the way from the texts and list positions of the array page to a LineArray and back, and
 * what happens to a loaded array that the page's lists cannot hold. UpdateLineArrayFromInputs
 * writes an ArrayInputs into an array, and ArrayInputsFromLineArray makes one from an array; the
 * first tests cover the angle and splay texts. For loaded arrays, FitCountsToCabinets brings
 * counts and cabinets into line, ArrayFitsSystemLists says whether the lists can show the result,
 * and CabinetCountFitText words the changes. Cabinet codes and limits depend on the system, 0 for
 * standard and 1 for compact.
 */
#include "mainwindow/core/array_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "count_cases.h"
#include "mainwindow/core/default_project.h"
#include "text/strings.h"

namespace orpa {
namespace {

using test::ArrayFromRows;

const NumberFormat kPoint{U'.'};

// The result is minus ten times the degrees, rounded half to even: 2.35 gives -23.5 and so -24,
// 2.25 gives -22.5 and so -22. Only a value that does not fit int16_t is reduced first: 370 stays
// -3700, while 4000 would be -40000, so its remainder of 40 over 360 gives -400.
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

// Here whole turns come off even when the value would fit: 725.5 less 720 is 5.5, and 360 itself
// becomes 0. The sign of the typed value stays, so -370 gives -10 and not 350. One decimal is
// kept, a decimal comma is read too, and a text that is no number gives 0.
TEST(NormalizedFirstAngleText, StrictlyWithinATurnWithItsSign) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"370", "10"},   {"-370", "-10"}, {"360", "0"},    {"-1,44", "-1.4"},
                 {"2.35", "2.4"}, {"abc", "0"},    {"725.5", "5.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(NormalizedFirstAngleText(c.typed, kPoint), c.shown) << c.typed;
}

// The index counts steps of 1.5° in these rows, 4.5° being 3 and 9° being 6. The text has to match
// with its degree sign: 4.5 alone gives 0. Since 0 is also the index of 0°, a caller cannot tell
// an unknown text from a joint set to 0°.
TEST(SplayIndexOfText, TableTextsAndAnythingElseAsZero) {
    struct Case {
        const char* text;
        int16_t index;
    } cases[] = {{"0°", 0}, {"1.5°", 1}, {"4.5°", 3}, {"9°", 6}, {"", 0}, {"4.5", 0}, {"12°", 0}};
    for (const Case& c : cases) EXPECT_EQ(SplayIndexOfText(c.text), c.index) << c.text;
}

// The members are initialised in the order they stand and each needs an earlier one: the system
// comes from the store, the array from its type codes, the inputs from the array. Each test gets a
// new fixture with the standard default project, shown in metres.
struct ArrayInputsTest : ::testing::Test {
    SystemStore store = MakeBuiltInStore();
    SystemData sys = SelectArrayType(store, 0);
    LineArray array = DefaultLineArray(0, sys.types);
    ArrayInputs in = ArrayInputsFromLineArray(array, true, kPoint);
};

// Position 0 of the angle list has two meanings: a hole number in pin mode, tenths of a degree
// with the sign turned in angle mode. The box holds -1.4 from the start, yet 2 is stored until
// pinMode goes off, and then 14.
TEST_F(ArrayInputsTest, PinModeStoresTheHoleWhateverTheAngleBoxHolds) {
    in.pinIndex = 2;
    in.box1Angle = "-1.4";
    EXPECT_FALSE(UpdateLineArrayFromInputs(array, in, sys, true).setterFailed);
    EXPECT_EQ(array.GIAGetAllAngle()[0], 2);
    EXPECT_TRUE(array.GBGetAngleOrPin());

    in.pinMode = false;  // angle mode: the typed angle
    UpdateLineArrayFromInputs(array, in, sys, true);
    EXPECT_EQ(array.GIAGetAllAngle()[0], 14);
    // pinMode is on again, so stacking alone has to make the typed angle count; pin mode would
    // store hole 2 here.
    in.pinMode = true;
    in.stacked = true;  // stacked: always the typed angle
    in.box1Angle = "2.35";
    UpdateLineArrayFromInputs(array, in, sys, true);
    EXPECT_EQ(array.GIAGetAllAngle()[0], -24);
    EXPECT_FALSE(array.GBGetMounting());
}

// numSpkIndex is a list position, one less than the count, so 1 stands for two mid/high cabinets,
// while numBassIndex 0 stands for none. That leaves two used positions, and those from 2 on are
// written as giTypeNone.
TEST_F(ArrayInputsTest, PositionsBeyondTheUsedOnesHoldNoCabinetButJointsAreLookedUp) {
    in.numSpkIndex = 1;
    in.numBassIndex = 0;
    in.jointText.fill("3°");
    // jointText[j] lands in position j + 1 of the angle list, since position 0 is the first angle
    // or hole. The emptied text 5 therefore shows as 0 at position 6, while 3° gives index 2 at
    // the other joints, also beyond the two used rows.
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

// The last argument of the update says whether the texts are in metres; the line array holds
// metres in either case. In feet, 10 becomes 3.048, 1,25 becomes 0.381 and -3.28084 about -1.
TEST_F(ArrayInputsTest, LengthsTypedInFeetAndValuesBeyondTheFloatRangeRefused) {
    in.cradle = {"10", "1,25"};
    in.bassBox = {"-3.28084", "0"};
    ArrayUpdate u = UpdateLineArrayFromInputs(array, in, sys, false);
    EXPECT_FALSE(u.cradleRefused || u.bassBoxRefused || u.setterFailed);
    EXPECT_FLOAT_EQ(array.GFAGetCradleCoord()[0], 3.048f);
    EXPECT_FLOAT_EQ(array.GFAGetCradleCoord()[1], static_cast<float>(1.25 * 0.3048));
    EXPECT_NEAR(array.GFAGetBassBoxCoord()[0], -1.0f, 1e-6);

    // A copy taken before the refused write. 1e39 is beyond the float range, which ends near
    // 3.4e38, and the refusal covers the pair: the good y of 2 is not stored either. The bass box
    // is judged by itself and takes 4 and 5.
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
    // 1.00049 and 0.0001 do not survive rounding to 3 decimals, so a coordinate read back from its
    // shown text would come out changed. Asserted, since the cases mean nothing if the setters
    // refuse these values.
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
        // The case's own entries take the place of the shown, rounded texts. An empty optional
        // stands for a box nobody typed in, and {} makes both boxes of a pair empty.
        typed.cradle = c.cradle;
        typed.bassBox = c.bassBox;
        const ArrayUpdate u = UpdateLineArrayFromInputs(a, typed, sys, c.meters);
        EXPECT_FALSE(u.cradleRefused || u.bassBoxRefused || u.setterFailed) << c.what;
        // Exact equality on floats, because an untouched coordinate must not pass through text or
        // through feet and back.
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
            // The comparison stops at the used positions, since the update writes the later ones
            // as no cabinet whatever the source array holds there.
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
                // The texts carry 3 decimals, so feet do not come back exactly: 24.606 ft is
                // 7.49991 m, about 0.00009 short of 7.5.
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
    // Without angle mode, position 0 would be a hole number. Shown as degrees, 14 tenths turn
    // their sign back to -1.4, the inverse of FirstAngleTenths, and the format decides between
    // point and comma.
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
             // Nine bass cabinets alone stay under the 20 the standard list holds; it is the total
             // of 33 that is refused, 32 being accepted above.
             a.GBSetNumBass(9);
         },
         false},
        {"straight beyond mid/high", 0, [](LineArray& a) { a.GBSetNumGerade(13); }, false},
        {"trapezoid beyond mid/high", 0, [](LineArray& a) { a.GBSetNumSchraeg(13); }, false},
        {"bass code in standard", 0,
         [](LineArray& a) {
             auto t = a.GIAGetAllType();
             // Row 3 turns into a bass cabinet while the counts stay as they are, and the array is
             // still accepted: this check does not hold the codes against the counts. That is the
             // work of FitCountsToCabinets.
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
             // Position 11 is the last of the twelve used ones and 12 the first unused. A bad code
             // is refused here and ignored in the next case, and the two splay index cases are
             // divided the same way.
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
             // -3700 tenths is a typed 370°. In angle mode position 0 is not checked as a hole, so
             // a value that is no hole number fits.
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

// Only this test passes the fifth argument of UpdateLineArrayFromInputs. With it, counts that do
// not match the rows leave types, counts and joints of the line array as they were, while the pick
// hole and the coordinates are still written.
TEST_F(ArrayInputsTest, CountsThatDisagreeWithTheRowsLeaveTheCabinetsOfTheLineArray) {
    const LineArray before = array;
    // Rows and counts of an unfinished edit: one straight cabinet more than the rows hold.
    in.numGerIndex = 7;
    in.typeIndex[3] = 0;
    in.jointText.fill("9°");
    in.cradle = {"2", "6"};
    in.pinIndex = 7;
    UpdateLineArrayFromInputs(array, in, sys, true, true);
    EXPECT_EQ(array.GIAGetAllType(), before.GIAGetAllType());
    EXPECT_EQ(array.GIGetNumGerade(), before.GIGetNumGerade());
    EXPECT_EQ(array.GIGetNumSchraeg(), before.GIGetNumSchraeg());
    EXPECT_EQ(array.GIGetNumSpeakers(), before.GIGetNumSpeakers());
    EXPECT_EQ(array.GIGetNumBass(), before.GIGetNumBass());
    const AngleList angles = array.GIAGetAllAngle();
    const AngleList kept = before.GIAGetAllAngle();
    EXPECT_TRUE(std::equal(angles.begin() + 1, angles.end(), kept.begin() + 1));
    // The rest of the page goes in.
    EXPECT_EQ(angles[0], 7);
    EXPECT_EQ(array.GFAGetCradleCoord(), (std::array<float, 2>{2.0f, 6.0f}));
}

// ---- counts of a loaded array fitted to its cabinets --------------------------------------------

// A line array from letters (standard S T B, compact C B), joints and the counts of its file.
struct FileArray {
    int16_t system;
    std::string rows;
    std::vector<int16_t> joints;  // joint j between rows j and j + 1 (empty: all 0)
    int numGer, numSch, numSpk, numBass;
};

// The rows with the file's counts (the joints as given).
LineArray MakeArray(const FileArray& a) {
    // The counts are overwritten after the rows are built, which lets them contradict the rows as
    // a file's may. Position 0 of the angles keeps its value, and joints not given become 0.
    LineArray out = ArrayFromRows(a.system, a.rows);
    AngleList angles = out.GIAGetAllAngle();
    for (size_t i = 1; i < kNumPositions; ++i)
        angles[i] = i - 1 < a.joints.size() ? a.joints[i - 1] : 0;
    out.GBSetAllAngle(angles);
    out.GBSetNumGerade(static_cast<int16_t>(a.numGer));
    out.GBSetNumSchraeg(static_cast<int16_t>(a.numSch));
    out.GBSetNumSpeakers(static_cast<int16_t>(a.numSpk));
    out.GBSetNumBass(static_cast<int16_t>(a.numBass));
    return out;
}

// The length comes from NumUsed and so from the counts, not from the codes. A code that is neither
// bass nor trapezoid reads as S or C, even one that is no cabinet, so the fit test also asks
// ArrayFitsSystemLists.
std::string RowsOf(const LineArray& a) {
    const TypeCodes codes = TypeCodesOf(a.GIGetArrayType());
    std::string out;
    for (int i = 0; i < a.NumUsed(); ++i) {
        const int16_t t = a.GIAGetAllType()[static_cast<size_t>(i)];
        out += t == codes.giTypeBass      ? 'B'
               : t == codes.giTypeSchraeg ? 'T'
               : a.GIGetArrayType()       ? 'C'
                                          : 'S';
    }
    return out;
}

struct FitCase {
    const char* name;
    FileArray file;
    std::string rows;           // after the fit
    std::array<int, 4> counts;  // straight, trapezoid, mid/high, bass
    // Cabinets taken out as straight, trapezoid, bass. A compact mid/high cabinet counts in the
    // first place, so 17 of them give {1, 0, 0}.
    std::array<int, 3> removed;
    // -1 when no cabinet came in, otherwise its kind: 0 for straight, 1 for trapezoid.
    int16_t added;
    std::vector<int16_t> joints;  // expected joints (empty: not checked)
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class FitCounts : public ::testing::TestWithParam<FitCase> {
  protected:
    SystemStore store = MakeBuiltInStore();
};

TEST_P(FitCounts, CountsAreThoseOfTheCabinetsTheListsHold) {
    const FitCase& c = GetParam();
    LineArray a = MakeArray(c.file);
    const LineArray before = a;
    const CabinetCountFit fit = FitCountsToCabinets(a, store);
    EXPECT_EQ(RowsOf(a), c.rows);
    EXPECT_EQ((std::array<int, 4>{a.GIGetNumGerade(), a.GIGetNumSchraeg(), a.GIGetNumSpeakers(),
                                  a.GIGetNumBass()}),
              c.counts);
    EXPECT_EQ(fit.removed, c.removed);
    EXPECT_EQ(fit.added, c.added);
    // countsChanged sets the file's counts against the final ones, with or without a cabinet gone.
    // Thirteen straight counted over twelve sets it with nothing removed; the default array leaves
    // it false.
    const bool countsAgreed =
        before.GIGetNumGerade() == c.counts[0] && before.GIGetNumSchraeg() == c.counts[1] &&
        before.GIGetNumSpeakers() == c.counts[2] && before.GIGetNumBass() == c.counts[3];
    EXPECT_EQ(fit.countsChanged, !countsAgreed);
    if (!c.joints.empty()) {
        const AngleList angles = a.GIAGetAllAngle();
        EXPECT_EQ(std::vector<int16_t>(angles.begin() + 1, angles.begin() + a.NumUsed()), c.joints);
    }
    // What is left fits the lists, the positions after the rows hold no cabinet.
    EXPECT_TRUE(ArrayFitsSystemLists(a, store));
    // Has work to do when rows were lost: 21 used before and 20 after leave position 20 to check.
    for (int i = a.NumUsed(); i < before.NumUsed(); ++i)
        EXPECT_EQ(a.GIAGetAllType()[static_cast<size_t>(i)], -1) << i;
}

const std::string kStd24 = "SSSSTSTSTSTTTTSTSTSTSTST";  // 12 straight, 12 trapezoid

// n joints of "0°" followed by the given ones.
std::vector<int16_t> ZerosThen(size_t n, std::initializer_list<int16_t> tail) {
    std::vector<int16_t> out(n, 0);
    out.insert(out.end(), tail);
    return out;
}

// The limits at work here are 16 mid/high and 6 bass cabinets for compact, 20 bass for standard. A
// bass cabinet removed at the frame takes the joint after it, the last mid/high cabinet the joint
// before it: with joints 15 and 16 at 2 and 3, dropping row 16 leaves 3 at joint 15. An added
// cabinet is of the kind the file counted, S for one straight and T for one trapezoid. The names
// become test names, so they have to be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Files, FitCounts,
    ::testing::Values(
        // A file of a clamp that counted 13 straight cabinets over the 24 rows.
        FitCase{"StandardThirteenStraightOverTwelve",
                {0, kStd24, {}, 13, 12, 24, 0},
                kStd24,
                {12, 12, 24, 0},
                {0, 0, 0},
                -1,
                {}},
        // A file of a clamp that kept 21 rows of 14 mid/high and 7 bass cabinets as 15 / 6:
        // the bass cabinet at the frame goes, its joint with it.
        FitCase{"CompactSevenBassCountedAsSix",
                {1, "BBBBBBCCCBCCCCCCCCCCC", {0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 4, 5, 6}, 15, 0, 15, 6},
                "BBBBBCCCBCCCCCCCCCCC",
                {14, 0, 14, 6},
                {0, 1, 0},
                -1,
                {0, 0, 0, 0, 1, 2, 3, 0, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0}},
        FitCase{"DefaultStandardUnchanged",
                {0, "SSSTSTSTSTTT", {}, 6, 6, 12, 0},
                "SSSTSTSTSTTT",
                {6, 6, 12, 0},
                {0, 0, 0},
                -1,
                {}},
        // 17 mid/high cabinets: the last one goes, the bass cabinet after it moves up and
        // keeps the joint that followed it.
        FitCase{"CompactSeventeenMidHighBeforeABass",
                {1, std::string(17, 'C') + "B", ZerosThen(15, {2, 3}), 17, 0, 17, 1},
                std::string(16, 'C') + "B",
                {16, 0, 16, 1},
                {1, 0, 0},
                -1,
                ZerosThen(15, {3})},
        FitCase{"CompactSeventeenMidHigh",
                {1, std::string(17, 'C'), {}, 17, 0, 17, 0},
                std::string(16, 'C'),
                {16, 0, 16, 0},
                {1, 0, 0},
                -1,
                {}},
        // No mid/high cabinet: one comes in after the bass cabinets.
        FitCase{
            "StandardOnlyBass", {0, "B", {}, 1, 0, 1, 0}, "BS", {1, 0, 1, 1}, {0, 0, 0}, 0, {0}},
        FitCase{"StandardTwentyOneBass",
                {0, std::string(21, 'B'), {}, 0, 1, 1, 20},
                std::string(20, 'B') + "T",
                {0, 1, 1, 20},
                {0, 0, 1},
                1,
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Code 7 at row 4 belongs to no cabinet, so the fit changes nothing at all, not even the count of
// 9 straight cabinets set below. ArrayFitsSystemLists then refuses the array.
TEST_F(ArrayInputsTest, AnArrayWithANonCabinetCodeIsLeftToTheListCheck) {
    TypeList t = array.GIAGetAllType();
    t[4] = 7;
    array.GBSetAllType(t);
    array.GBSetNumGerade(9);
    const LineArray before = array;
    const CabinetCountFit fit = FitCountsToCabinets(array, store);
    EXPECT_FALSE(fit.countsChanged || fit.CabinetsChanged());
    EXPECT_EQ(array.GIGetNumGerade(), 9);
    EXPECT_EQ(array.GIAGetAllType(), before.GIAGetAllType());
    EXPECT_FALSE(ArrayFitsSystemLists(array, store));
}

// The system picks names and limits: a removed bass cabinet is TVL 9 C with a limit of 6 in
// compact, TVL 9 F with 20 in standard. Each kind removed gets its own line, straight, trapezoid,
// bass, and the added cabinet comes last.
TEST(CabinetCountFitText, SaysWhatWasRemovedAndAdded) {
    struct Case {
        int lang;
        int16_t system;
        CabinetCountFit fit;
        std::string text;
    };
    CabinetCountFit compactBass;
    compactBass.removed = {0, 1, 0};
    CabinetCountFit standardAll;
    standardAll.removed = {2, 1, 1};
    standardAll.added = 1;
    CabinetCountFit countsOnly;
    countsOnly.countsChanged = true;
    const Case cases[] = {
        {kLangEnglish, 1, compactBass,
         "The cabinet list cannot hold every cabinet of this project. Changed on opening:\n"
         "1 × TVL 9 C removed next to the frame (the list holds at most 6 bass cabinets)."},
        {kLangGerman, 1, compactBass,
         "Die Lautsprecherliste kann nicht alle Lautsprecher dieses Projekts aufnehmen. Beim "
         "Öffnen geändert:\n1 × TVL 9 C am Rahmen entfernt (die Liste fasst höchstens 6 "
         "Bass-Lautsprecher)."},
        {kLangEnglish, 0, standardAll,
         "The cabinet list cannot hold every cabinet of this project. Changed on opening:\n"
         "2 × TVL 6 S removed at the end of the list (it holds at most 24 mid/high cabinets).\n"
         "1 × TVL 6 T removed at the end of the list (it holds at most 24 mid/high cabinets).\n"
         "1 × TVL 9 F removed next to the frame (the list holds at most 20 bass cabinets).\n"
         "1 × TVL 6 T added after the bass cabinets (the list needs a mid/high cabinet)."},
        // Counts alone corrected: every cabinet kept, nothing to tell.
        {kLangEnglish, 0, countsOnly, ""},
    };
    for (const Case& c : cases) {
        // The string lookup is handed in with its language, so the German text needs no change of
        // the LanguageService.
        auto load = [&c](int id) { return MlLoadStringIn(c.lang, id); };
        EXPECT_EQ(CabinetCountFitText(c.fit, c.system, load), c.text) << c.lang << " " << c.system;
    }
}

}  // namespace
}  // namespace orpa
