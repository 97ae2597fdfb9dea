// The rigging printout, with the program's own string table in both languages and with a
// lookup of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/line_array.h"
#include "support/line_arrays.h"
#include "text/strings.h"

using namespace orpa;

namespace {

// Has the form of the lookup the printout takes, an id in and a text out, with the language fixed.
std::string English(int id) {
    return MlLoadStringIn(kLangEnglish, id);
}

// The language is captured by value, so the returned lookup stays valid after this call.
auto In(int lang) {
    return [lang](int id) { return MlLoadStringIn(lang, id); };
}

const SystemStore& Store() {
    return test::BuiltInStore();
}

// The array with its centre of mass, as the rigging page prints it.
LineArray Make(int16_t arrayType, const SystemData& sys, std::vector<int16_t> types,
               std::vector<int16_t> angles, bool flown, bool pin, std::array<float, 2> cradle) {
    // The first entry of angles has two meanings: without the pin it is the cradle angle in tenths
    // of a degree, with the pin it is the pick hole counted from 0. The entries after it are splay
    // indices.
    LineArray la =
        test::BuildArray({arrayType, std::move(types), std::move(angles), flown, pin, cradle});
    // Has to follow the building of the array and use the same system data as the printout, since
    // the printed values rest on it.
    la.GFACalcCOM(sys);
    return la;
}

// Entry -15 prints as a cradle angle of 1.5 degrees: when flown, the sign is turned round and a
// negative entry means uptilt, which brings the note at the top. The splay indices 0, 2, 4 and 3
// print as 0, 3, 6 and 4.5 degrees, each under the box above the joint, so the last box has no
// angle line.
TEST(Printout, FlownStandardArrayWithUptilt) {
    const SystemData sys = SelectArrayType(Store(), 0);
    const LineArray la =
        Make(0, sys, {0, 0, 1, 1, 2}, {-15, 0, 2, 4, 3}, true, false, {3.5f, 9.25f});
    // The total is the sum of the lines above it: 60.4 + 59.4 + 41 + 6 + 33 = 199.8. The text is
    // compared as a whole, so every space and tab counts.
    const std::string want =
        "Note: You are using the cluster in an uptilt arrangement!\r\n"
        "This will require a strap or chainhoist between the upper and lower Rigging Frame if you "
        "want to pick the cluster on the lower Rigging Frame with a second motor!\r\n"
        "\r\n"
        "Pick Point position : x:3.5m   y: 9.25m\tPin Point : 3\r\n"
        "Cradle Angle              : 1.5\u00B0\r\n"
        "Straight Weight          : 60.4kg \r\n"
        "Trapezoidal Weight : 59.4kg \r\n"
        "Bass Weight               : 41kg \r\n"
        "Cable Weight              : 6kg \r\n"
        "Rigging Frame Weight : 33kg\r\n"
        "Total Weight          : 199.8kg \r\n"
        "Height : 1.62m\r\n"
        "\r\n"
        " Box 1\tTVL 6 S Straight\r\n"
        "\t\t            Angle : 0\u00B0\r\n"
        " Box 2\tTVL 6 S Straight\r\n"
        "\t\t            Angle : 3\u00B0\r\n"
        " Box 3\tTVL 6 T Trapezoidal\r\n"
        "\t\t            Angle : 6\u00B0\r\n"
        " Box 4\tTVL 6 T Trapezoidal\r\n"
        "\t\t            Angle : 4.5\u00B0\r\n"
        " Box 5\tTVL 9 F Bass\r\n";
    EXPECT_EQ(la.GSGetPrintout(sys, English, true, NumberFormat{}), want);
}

// A stacked array is listed from the top down, so box 5 comes first and the bass cabinets, first
// in the type list, come last. Entry -20 keeps its sign here and prints as -2 degrees, without the
// uptilt note.
TEST(Printout, StackedCompactArray) {
    const SystemData sys = SelectArrayType(Store(), 1);
    const LineArray la =
        Make(1, sys, {1, 1, 0, 0, 0}, {-20, 0, 0, 2, 6}, false, false, {1.0f, 0.0f});
    // No frame line and no frame weight: 54.9 + 96 + 6 = 156.9. A blank line stands between the
    // total and the height, unlike in the flown form.
    const std::string want =
        "Pick Point position : x:1m   y: 0m\tPin Point : 5\r\n"
        "Cradle Angle             : -2\u00B0\r\n"
        "Compact Weight : 54.9kg \r\n"
        "Bass Weight         : 96kg \r\n"
        "Cable Weight       : 6kg \r\n"
        "Total Weight          : 156.9kg \r\n"
        "\r\n"
        "Height : 1.95m\r\n"
        "\r\n"
        " Box 5\tTVL 4 C\r\n"
        "\t\t            Angle : 9\u00B0\r\n"
        " Box 4\tTVL 4 C\r\n"
        "\t\t            Angle : 3\u00B0\r\n"
        " Box 3\tTVL 4 C\r\n"
        "\t\t            Angle : 0\u00B0\r\n"
        " Box 2\tTVL 9 C Bass\r\n"
        "\t\t            Angle : 0\u00B0\r\n"
        " Box 1\tTVL 9 C Bass\r\n";
    EXPECT_EQ(la.GSGetPrintout(sys, English, true, NumberFormat{}), want);
}

// With the pin set, entry 4 is a hole and prints as pin point 5, while the cradle angle is worked
// out instead of being taken from the entry. The pick height of 12 m becomes 39.37 ft.
TEST(Printout, SingleCabinetInFeet) {
    const SystemData sys = SelectArrayType(Store(), 0);
    const LineArray la = Make(0, sys, {0}, {4}, true, true, {0.0f, 12.0f});
    const std::string want =
        "Pick Point position : x:0ft   y: 39.37ft\tPin Point : 5\r\n"
        "Cradle Angle              : -33.09\u00B0\r\n"
        "Straight Weight          : 30.2kg \r\n"
        "Trapezoidal Weight : 0kg \r\n"
        "Bass Weight               : 0kg \r\n"
        "Cable Weight              : 5kg \r\n"
        "Rigging Frame Weight : 33kg\r\n"
        "Total Weight          : 68.2kg \r\n"
        "Height : 2.71ft\r\n"
        "\r\n"
        " Box 1\tTVL 6 S Straight\r\n";
    EXPECT_EQ(la.GSGetPrintout(sys, English, false, NumberFormat{}), want);
}

// 1 m becomes 3.28 ft, but the weight stays in kilograms with the same figure as in metres.
TEST(Printout, FeetScaleLengthsOnly) {
    const SystemData sys = SelectArrayType(Store(), 0);
    const LineArray la = Make(0, sys, {0}, {0}, false, false, {1.0f, 0.0f});
    const std::string ft = la.GSGetPrintout(sys, English, false, NumberFormat{});
    EXPECT_NE(ft.find("x:3.28ft   y: 0ft"), std::string::npos) << ft;
    EXPECT_NE(ft.find("Straight Weight          : 30.2kg \r\n"), std::string::npos) << ft;
}

// The limit is 850 kg for the standard and 350 kg for the compact system, and a total equal to it
// does not warn. For example 812 + 5 + 33 = 850 passes, while 812.01 in the same place warns.
TEST(Printout, OverweightWarning) {
    // Weights chosen so that the total lands exactly on the limit or just above it.
    struct Case {
        const char* name;
        int16_t arrayType;
        bool flown;
        float cabinetKg;  // one mid/high cabinet; cable 5 kg, frame 33 or 12 kg when flown
        bool warned;
    };
    const Case cases[] = {
        {"standard flown at 850", 0, true, 812.0f, false},
        {"standard flown at 850.01", 0, true, 812.01f, true},
        {"standard stacked at 850", 0, false, 845.0f, false},
        {"standard stacked at 850.01", 0, false, 845.01f, true},
        {"compact flown at 350", 1, true, 333.0f, false},
        {"compact flown at 350.5", 1, true, 333.5f, true},
        {"compact stacked at 350.01", 1, false, 345.01f, true},
    };
    for (const auto& c : cases) {
        // A copy for each case, so the changed cabinet weight does not reach the next one.
        SystemData sys = SelectArrayType(Store(), c.arrayType);
        sys.geom.fWeightG = c.cabinetKg;
        const LineArray la = Make(c.arrayType, sys, {0}, {0}, c.flown, false, {0, 0});
        const std::string text = la.GSGetPrintout(sys, English, true, NumberFormat{});
        // Builds the whole warning, with the limit that belongs to the system and the closing line
        // of 67 exclamation marks.
        const std::string warning = English(249) + (c.arrayType == 0 ? "850" : "350") + "kg \r\n" +
                                    std::string(67, '!') + "\r\n";
        EXPECT_EQ(text.find(warning) != std::string::npos, c.warned) << c.name << "\n" << text;
        // Looser than the check above: it also catches a warning with the wrong limit or wording
        // in the cases that must not warn.
        EXPECT_EQ(text.find("Warning") != std::string::npos, c.warned) << c.name;
    }
}

// Entry -1 is a tenth of a degree of uptilt and is already enough for the note. Stacked arrays do
// not get it for either sign.
TEST(Printout, UptiltNoteOnlyWhenFlownAndTiltedUp) {
    struct Case {
        bool flown;
        int16_t entry;
        bool note;
    };
    const SystemData sys = SelectArrayType(Store(), 0);
    for (const Case& c : {Case{true, -1, true}, Case{true, 0, false}, Case{true, 20, false},
                          Case{false, 20, false}, Case{false, -20, false}}) {
        const LineArray la = Make(0, sys, {0, 0}, {c.entry, 0}, c.flown, false, {0, 5});
        const std::string text = la.GSGetPrintout(sys, English, true, NumberFormat{});
        // Searching backwards from position 0 can match only at the very start, so this also
        // checks that the note comes first.
        EXPECT_EQ(text.rfind(English(177), 0) == 0, c.note) << c.flown << " " << c.entry;
    }
}

TEST(Printout, StackedHasNoFrameWeight) {
    const SystemData sys = SelectArrayType(Store(), 0);
    const LineArray la = Make(0, sys, {0, 0}, {0, 0}, false, false, {0, 0});
    const std::string text = la.GSGetPrintout(sys, English, true, NumberFormat{});
    EXPECT_EQ(text.find("Rigging Frame"), std::string::npos);
    // Two cabinets at 30.2 kg and 5.5 kg of cable make 65.9. A hidden frame weight would show in
    // this total even if its line were missing.
    EXPECT_NE(text.find("Total Weight          : 65.9kg \r\n\r\nHeight"), std::string::npos)
        << text;
}

// The separator comes from the number format alone. The language stays English here.
TEST(Printout, DecimalSeparatorOfTheUsersFormat) {
    const SystemData sys = SelectArrayType(Store(), 0);
    const LineArray la = Make(0, sys, {0, 1, 1}, {-15, 2, 3}, true, false, {3.5f, 9.25f});
    const std::string text = la.GSGetPrintout(sys, English, true, NumberFormat{U','});
    EXPECT_NE(text.find("x:3,5m   y: 9,25m"), std::string::npos) << text;
    EXPECT_NE(text.find("Angle : 4,5\u00B0"), std::string::npos) << text;
    EXPECT_NE(text.find("Cradle Angle              : 1,5\u00B0"), std::string::npos) << text;
    // Works because the uptilt note, which this array does get, contains no full stop. The
    // overweight warning does, so the array has to stay below the limit.
    EXPECT_EQ(text.find("."), std::string::npos) << text;  // no point anywhere
}

// Stored values outside the tables have to give a complete printout with fallbacks instead of
// reading past the end of a table.
TEST(Printout, StoredValuesOutsideTheTablesPrintSafely) {
    const SystemData sys = SelectArrayType(Store(), 0);
    // Pick hole 13 (not in the standard frame) reads as hole 0; splay index 9 as 0 degrees;
    // an unknown code gives no box line.
    LineArray la = Make(0, sys, {0, 0, 0}, {13, 9, 2}, true, true, {0, 5});
    // The unknown code is put in afterwards through the type list, and the centre of mass is
    // calculated again so that it matches the changed array.
    TypeList t = la.GIAGetAllType();
    t[1] = 42;
    la.GBSetAllType(t);
    la.GFACalcCOM(sys);
    const std::string text = la.GSGetPrintout(sys, English, true, NumberFormat{});
    EXPECT_NE(text.find("Pin Point : 1\r\n"), std::string::npos) << text;
    // The second cabinet loses its box line but keeps its angle line, so two angle lines follow
    // each other. The numbering goes by position, which is why box 3 stays box 3.
    EXPECT_NE(text.find(" Box 1\tTVL 6 S Straight\r\n\t\t            Angle : 0\u00B0\r\n"
                        "\t\t            Angle : 3\u00B0\r\n Box 3\t"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(" Box 2"), std::string::npos) << text;
}

// The lookup returns the id in brackets, which shows where a text comes from: the captions are
// looked up, while the units, the y label and the cabinet name are not.
TEST(Printout, FollowsTheLookupItIsGiven) {
    const SystemData sys = SelectArrayType(Store(), 0);
    const LineArray la = Make(0, sys, {0}, {0}, true, false, {0, 0});
    const std::string text =
        la.GSGetPrintout(sys, [](int id) { return "[" + std::to_string(id) + "]"; }, true, {});
    // Entry 0 gives no uptilt note, so the text starts with the pick point line.
    EXPECT_EQ(text.rfind("[179]0m   y: 0m\t[181]", 0), 0u) << text;
    EXPECT_NE(text.find("[188]"), std::string::npos);
    EXPECT_NE(text.find("[189]1\tTVL 6 S Straight\r\n"), std::string::npos);
}

// The same array as in the English test, so the figures agree and only wording, spacing and
// decimal separator differ.
TEST(Printout, FlownStandardArrayInGermanWithGermanNumbers) {
    const SystemData sys = SelectArrayType(Store(), 0);
    const LineArray la =
        Make(0, sys, {0, 0, 1, 1, 2}, {-15, 0, 2, 4, 3}, true, false, {3.5f, 9.25f});
    // The spacing around the colons differs from line to line because it is part of the German
    // strings. It must not be evened out here alone.
    const std::string want =
        "Hinweis: Sie benutzen das Cluster in einer aufw\u00E4rts gerichteten Position!\r\n"
        "Dies erfordert einen Spanngurt oder Kettenzug zwischen dem oberen und unteren "
        "Flugrahmen, wenn ein zweiter Motor am unteren Flugrahmen angreift!\r\n"
        "\r\n"
        "Position Pick Point : x:3,5m   y: 9,25m\tPin Point :3\r\n"
        "Flugrahmen-Winkel    : 1,5\u00B0\r\n"
        "Straight-Gewicht          : 60,4kg \r\n"
        "Trapezoid-Gewicht    : 59,4kg \r\n"
        "Bass Gewicht               : 41kg \r\n"
        "Kabelgewicht               : 6kg \r\n"
        "Flugrahmen-Gewicht :33kg\r\n"
        "Gesamtgewicht          : 199,8kg \r\n"
        "H\u00F6he :1,62m\r\n"
        "\r\n"
        " Box1\tTVL 6 S Straight\r\n"
        "\t\t            Winkel :0\u00B0\r\n"
        " Box2\tTVL 6 S Straight\r\n"
        "\t\t            Winkel :3\u00B0\r\n"
        " Box3\tTVL 6 T Trapezoidal\r\n"
        "\t\t            Winkel :6\u00B0\r\n"
        " Box4\tTVL 6 T Trapezoidal\r\n"
        "\t\t            Winkel :4,5\u00B0\r\n"
        " Box5\tTVL 9 F Bass\r\n";
    // Language and number format are passed separately. The German texts do not bring the decimal
    // comma with them.
    EXPECT_EQ(la.GSGetPrintout(sys, In(kLangGerman), true, NumberFormat{U','}), want);
}

// The stacked compact array again, in German and in feet, so the unit is checked together with
// another language.
TEST(Printout, StackedCompactArrayInGermanInFeet) {
    const SystemData sys = SelectArrayType(Store(), 1);
    const LineArray la =
        Make(1, sys, {1, 1, 0, 0, 0}, {-20, 0, 0, 2, 6}, false, false, {1.0f, 0.0f});
    // The height is 6.39 ft although 1.95 m times 3.28084, rounded, would give 6.40. The feet
    // figure cannot be taken from the printed metres.
    const std::string want =
        "Position Pick Point : x:3,28ft   y: 0ft\tPin Point :5\r\n"
        "Flugrahmen-Winkel : -2\u00B0\r\n"
        "Compact Gewicht     : 54,9kg \r\n"
        "Bass Gewicht             : 96kg \r\n"
        "Kabelgewicht              : 6kg \r\n"
        "Gesamtgewicht          : 156,9kg \r\n"
        "\r\n"
        "H\u00F6he :6,39ft\r\n"
        "\r\n"
        " Box5\tTVL 4 C\r\n"
        "\t\t            Winkel :9\u00B0\r\n"
        " Box4\tTVL 4 C\r\n"
        "\t\t            Winkel :3\u00B0\r\n"
        " Box3\tTVL 4 C\r\n"
        "\t\t            Winkel :0\u00B0\r\n"
        " Box2\tTVL 9 C Bass\r\n"
        "\t\t            Winkel :0\u00B0\r\n"
        " Box1\tTVL 9 C Bass\r\n";
    EXPECT_EQ(la.GSGetPrintout(sys, In(kLangGerman), false, NumberFormat{U','}), want);
}

TEST(Printout, OverweightCompactArrayWarnsInBothLanguages) {
    const SystemData sys = SelectArrayType(Store(), 1);
    // Sixteen compact cabinets at 18.3 kg and six bass cabinets at 48 kg make 580.8 kg. The frame
    // adds 12 and the cable 10.5, which gives the 603.3 expected below, far above 350.
    std::vector<int16_t> types(16, 0);
    types.insert(types.end(), 6, 1);
    const LineArray la =
        Make(1, sys, types, std::vector<int16_t>(22, 0), true, false, {5.0f, 10.0f});
    const std::string en = la.GSGetPrintout(sys, In(kLangEnglish), true, NumberFormat{U'.'});
    const std::string de = la.GSGetPrintout(sys, In(kLangGerman), true, NumberFormat{U','});
    const std::string bang(67, '!');
    // Total and warning are searched as one text, which also fixes their order: the warning
    // follows the total directly, with no blank line between.
    EXPECT_NE(en.find("Total Weight          : 603.3kg \r\n!! -Warning- !!  This arrangement "
                      "exceeds design specifications.  Max allowable weight is: 350kg \r\n" +
                      bang + "\r\n"),
              std::string::npos)
        << en;
    EXPECT_NE(
        de.find("Gesamtgewicht          : 603,3kg \r\n!! -Achtung- !!  Dieses Setup "
                "\u00FCberschreitet die Design Spezifikation.  Maximales Gewicht ist:350kg \r\n" +
                bang + "\r\n"),
        std::string::npos)
        << de;
}

}  // namespace
