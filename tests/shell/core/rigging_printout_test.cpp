// The rigging printout with the program's own string table, in both languages.

#include <gtest/gtest.h>

#include <string>

#include "model/line_array.h"
#include "text/strings.h"

using namespace orpa;

namespace {

// Builds an array from one type number and one angle entry per box. The counts are derived through
// sys.types because the numbers differ by system: 1 is a TVL 6 T in system 0 but a TVL 9 C Bass in
// system 1. Entry 0 of angles is the cradle angle in tenths of a degree; a later entry i belongs
// to the joint between boxes i and i + 1 and counts steps, printed as 1.5 degrees each in these
// tests.
LineArray Make(const SystemData& sys, std::vector<int16_t> types, std::vector<int16_t> angles,
               bool flown, std::array<float, 2> cradle) {
    LineArray la;
    int16_t g = 0, t = 0, b = 0;
    for (int16_t c : types) {
        if (c == sys.types.giTypeGerade)
            ++g;
        else if (c == sys.types.giTypeSchraeg)
            ++t;
        else if (c == sys.types.giTypeBass)
            ++b;
    }
    la.GBSetArrayType(sys.iArrayType);
    la.GBSetNumGerade(g);
    la.GBSetNumSchraeg(t);
    la.GBSetNumBass(b);
    la.GBSetNumSpeakers(static_cast<int16_t>(g + t));
    TypeList tl;
    // Slots past the last box hold -1. They can't stay 0, because 0 is itself a valid type and
    // would read as another box.
    tl.fill(-1);
    // Copies without a length check, so types must fit into TypeList, and angles into AngleList
    // below; the longest caller passes 22 of each.
    std::copy(types.begin(), types.end(), tl.begin());
    la.GBSetAllType(tl);
    AngleList al{};
    std::copy(angles.begin(), angles.end(), al.begin());
    la.GBSetAllAngle(al);
    la.GBSetMounting(flown);
    la.GBSetAngleOrPin(false);
    la.GBSetCradleCoord(cradle);
    // Runs last, once counts, types, angles, mounting and cradle are in place, so that its results
    // fit the array returned.
    la.GFACalcCOM(sys);
    return la;
}

// Binds a language to the lookup that GSGetPrintout receives. lang is captured by value, so the
// callable stays valid after In returns.
auto In(int lang) {
    return [lang](int id) { return MlLoadStringIn(lang, id); };
}

const SystemStore& Store() {
    static const SystemStore s = MakeBuiltInStore();
    return s;
}

TEST(RiggingPrintout, FlownStandardArrayInEnglish) {
    const SystemData sys = SelectArrayType(Store(), 0);
    // The weights add up: 60.4 + 59.4 + 41 + 6 + 33 = 199.8 kg. Angle entries 2, 4 and 3 print as
    // 3, 6 and 4.5 degrees under boxes 2 to 4, and the last box has no joint below it. The cradle
    // entry -15 prints as 1.5, with its sign turned for the flown array.
    const LineArray la = Make(sys, {0, 0, 1, 1, 2}, {-15, 0, 2, 4, 3}, true, {3.5f, 9.25f});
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
    EXPECT_EQ(la.GSGetPrintout(sys, In(kLangEnglish), true, NumberFormat{U'.'}), want);
}

TEST(RiggingPrintout, FlownStandardArrayInGermanWithGermanNumbers) {
    const SystemData sys = SelectArrayType(Store(), 0);
    // The same array as in the English test, so the numbers must agree. The comma comes from
    // NumberFormat, not from the language, and the blanks around each label are compared exactly.
    const LineArray la = Make(sys, {0, 0, 1, 1, 2}, {-15, 0, 2, 4, 3}, true, {3.5f, 9.25f});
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
    EXPECT_EQ(la.GSGetPrintout(sys, In(kLangGerman), true, NumberFormat{U','}), want);
}

TEST(RiggingPrintout, StackedCompactArrayInGermanInFeet) {
    const SystemData sys = SelectArrayType(Store(), 1);
    // A stacked array also prints from the top down, so box 5 comes first, and its entry 6 gives 9
    // degrees. The cradle entry -20 keeps its sign and prints as -2. Passing false turns 1.0 m
    // into 3,28 ft but leaves weights in kg: 54,9 + 96 + 6 = 156,9, with no rigging frame in the
    // sum.
    const LineArray la = Make(sys, {1, 1, 0, 0, 0}, {-20, 0, 0, 2, 6}, false, {1.0f, 0.0f});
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

TEST(RiggingPrintout, OverweightCompactArrayWarnsInBothLanguages) {
    const SystemData sys = SelectArrayType(Store(), 1);
    std::vector<int16_t> types(16, 0);
    // At the 18.3 kg and 48 kg per box that follow from the stacked test, the boxes alone weigh 16
    // * 18.3 + 6 * 48 = 580.8 kg, well past the limit of 350 kg.
    types.insert(types.end(), 6, 1);
    const LineArray la = Make(sys, types, std::vector<int16_t>(22, 0), true, {5.0f, 10.0f});
    const std::string en = la.GSGetPrintout(sys, In(kLangEnglish), true, NumberFormat{U'.'});
    const std::string de = la.GSGetPrintout(sys, In(kLangGerman), true, NumberFormat{U','});
    const std::string bang(67, '!');
    // Searching for one joined piece shows that the warning directly follows the total. The line
    // breaks on both sides fix the row at exactly 67 marks.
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
