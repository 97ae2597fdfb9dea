/*
 * Checks the path from the texts of the venue boxes to a Room in metres and back to texts. Typed
 * text is first normalised per kind of box, and SyncAreaGeometry fills in the boxes of an area
 * that follow from the others. UpdateRoomFromTexts then writes the given boxes into the Room and
 * reports what it refused, while VenueTextsFromRoom goes the other way. AllGiven and DefaultTexts
 * supply the common input, and several tests change one text of it to see what else moves. The
 * project texts have their own rules for length and blanks, tested at the end.
 */
#include "mainwindow/core/venue_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/core/default_project.h"
#include "mainwindow/core/input_text.h"

namespace orpa {
namespace {

// The format decides how a number is shown, not how it is read: "1,25" is read as 1.25 with kPoint
// too.
const NumberFormat kPoint{U'.'};
const NumberFormat kComma{U','};

// Text that is no number still counts as readable and gives 0; the empty result is kept for values
// a float cannot hold. The factor turns the typed unit into metres, so "10" with 0.3048 gives
// 3.048.
TEST(ReadSingle, RefusesMagnitudesBeyondTheFloatRange) {
    struct Case {
        const char* text;
        double factor;
        bool readable;
        float value;
    } cases[] = {{"1e39", 1.0, false, 0},      {"-1e39", 1.0, false, 0},
                 {"3e38", 1.0, true, 3e38f},   {"1,25", 1.0, true, 1.25f},
                 {"10", 0.3048, true, 3.048f}, {"abc", 1.0, true, 0.0f},
                 {"1e308", 0.3048, false, 0}};
    for (const Case& c : cases) {
        const std::optional<float> v = ReadSingle(c.text, c.factor);
        // An empty result is what some cases expect, so the value is looked at only after this
        // check and behind the test of v.
        ASSERT_EQ(v.has_value(), c.readable) << c.text;
        if (v) {
            EXPECT_FLOAT_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(VenueBoxText, NormalisesEachKindOfBox) {
    struct Case {
        // The rules share one signature, so a single table can run them all. They differ in sign
        // and zero: NumberText keeps "-1.4", AbsNumberText turns "-3" into "3", and RoomSideText
        // also replaces a zero by 1, so "abc" and "-0,0" both end as "1".
        std::string (*rule)(std::string_view, const NumberFormat&);
        const char* typed;
        NumberFormat fmt;
        const char* shown;
    } cases[] = {
        {NumberText, "1,25", kPoint, "1.25"},         {NumberText, "1,25", kComma, "1,25"},
        {NumberText, "-1.4", kPoint, "-1.4"},         {NumberText, "abc", kPoint, "0"},
        {NumberText, "12,5", kComma, "12,5"},         {NumberText, "", kPoint, "0"},
        {AbsNumberText, "-3", kPoint, "3"},           {AbsNumberText, "-2,5", kComma, "2,5"},
        {RoomSideText, "-12", kPoint, "12"},          {RoomSideText, "0", kPoint, "1"},
        {RoomSideText, "abc", kPoint, "1"},           {RoomSideText, "-0,0", kComma, "1"},
        {RoomSideText, "32.8084", kPoint, "32.8084"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.typed, c.fmt), c.shown) << c.typed;
}

// Worked forward: start 18 / 3.5, angle 20, length 10 gives 18 + 10 cos 20 = 27.4 and 3.5 + 10 sin
// 20 = 6.92. Worked backward: from 20 / 1.7 to 25 / 2.14 the steps are 5 and 0.44, so the length
// is 5.02 and the angle 5.03 degrees.
TEST(SyncAreaGeometry, DerivesTheOtherBoxesBothWays) {
    struct Case {
        AreaBoxes boxes;  // x1, y1, x2, y2, angle, length
        // Modes 0 and 2 derive the end point, mode 1 derives angle and length.
        int mode;
        // An empty optional means the box is not derived, which differs from a derived "0": two
        // equal points give "0" for both angle and length.
        std::optional<std::string> endX, endY, angle, length;
    } cases[] = {
        // From start, angle and length to the end point.
        {{"5", "1.7", "", "", "0", "15"}, 0, "20", "1.7", {}, {}},
        {{"5", "1,7", "", "", "0", "15"}, 2, "20", "1.7", {}, {}},
        {{"18", "3.5", "", "", "20", "10"}, 2, "27.4", "6.92", {}, {}},
        // From the end point to length and angle.
        {{"20", "1.7", "25", "2.14", "", ""}, 1, {}, {}, "5.03", "5.02"},
        {{"20", "1.7", "20", "1.7", "9", "9"}, 1, {}, {}, "0", "0"},
        {{"3", "1", "3", "4", "", ""}, 1, {}, {}, "90", "3"},
        {{"3", "1", "0", "1", "", ""}, 1, {}, {}, "180", "3"},
        // Feet: the same numbers, the angle does not depend on the unit.
        {{"65.617", "5.577", "82.021", "5.577", "", ""}, 1, {}, {}, "0", "16.4"},
        // No other mode derives anything.
        {{"5", "1.7", "20", "1.7", "0", "15"}, 3, {}, {}, {}, {}},
        {{"5", "1.7", "20", "1.7", "0", "15"}, -1, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const AreaDerived d = SyncAreaGeometry(c.boxes, c.mode, kPoint);
        EXPECT_EQ(d.endX, c.endX) << c.boxes[0] << " mode " << c.mode;
        EXPECT_EQ(d.endY, c.endY) << c.boxes[0] << " mode " << c.mode;
        EXPECT_EQ(d.angle, c.angle) << c.boxes[2] << " mode " << c.mode;
        EXPECT_EQ(d.length, c.length) << c.boxes[2] << " mode " << c.mode;
    }
    // The user's separator in the derived boxes.
    const AreaDerived d = SyncAreaGeometry({"20", "1,7", "25", "2,14", "", ""}, 1, kComma);
    // An empty optional never equals a text, so this also proves that the box was derived.
    EXPECT_EQ(d.angle, "5,03");
    EXPECT_EQ(d.length, "5,02");
}

// Every box given with the text it shows (what a user typing every box commits).
VenueEdits AllGiven(const VenueTexts& texts) {
    VenueEdits e;
    // The index is one less than the number of areas: 2 stands for three areas.
    e.numAreasIndex = texts.numAreasIndex;
    for (size_t i = 0; i < kMaxAreas; ++i) {
        for (size_t k = 0; k < kNumAreaBoxes; ++k) e.areas[i][k] = texts.areas[i][k];
    }
    e.roomLength = texts.roomLength;
    e.roomHeight = texts.roomHeight;
    e.refX = texts.refX;
    e.refY = texts.refY;
    e.fohX = texts.fohX;
    e.fohY = texts.fohY;
    return e;
}

// These texts must stay in step with DefaultRoom(), because the first update test expects exactly
// that room from them.
VenueTexts DefaultTexts() {
    VenueTexts t;
    t.numAreasIndex = 2;
    t.areas[0] = {"5", "1.7", "20", "1.7", "0", "15"};
    t.areas[1] = {"20", "1.7", "25", "2.14", "5.03", "5.02"};
    // The end height is 6.93, while SyncAreaGeometry gives 6.92 for this start, angle and length.
    // The boxes of an area are therefore independent input here, not values to be worked out from
    // each other.
    t.areas[2] = {"18", "3.5", "27.4", "6.93", "20", "10"};
    t.roomLength = "30";
    t.roomHeight = "8";
    t.refX = "0";
    t.refY = "0";
    t.fohX = "20";
    t.fohY = "2.2";
    return t;
}

TEST(UpdateRoomFromTexts, WritesTheVenueInMetres) {
    // Starts from a fresh Room, so nothing has been copied from DefaultRoom() before the
    // comparison.
    Room room;
    EXPECT_FALSE(UpdateRoomFromTexts(room, AllGiven(DefaultTexts()), true).Any());
    EXPECT_EQ(room, DefaultRoom());

    // Feet: lengths converted, the angle kept in degrees.
    VenueTexts feet = DefaultTexts();
    // 32.8084 ft times 0.3048 is 10 m, for the end point and the length alike; the 20 in between
    // is the angle.
    feet.areas[0] = {"0", "0", "32.8084", "0", "20", "32.8084"};
    EXPECT_FALSE(UpdateRoomFromTexts(room, AllGiven(feet), false).Any());
    EXPECT_FLOAT_EQ(room.GFAGetAudienceArea1()[4], 20.0f);
    EXPECT_NEAR(room.GFAGetAudienceArea1()[5], 10.0f, 1e-5);
    // The room length text is still "30", now read as feet: 30 times 0.3048 is 9.144 m.
    EXPECT_NEAR(room.GFAGetRoomDims()[0], 9.144f, 1e-5);
}

TEST(UpdateRoomFromTexts, AreasBeyondTheCountBecomeZeros) {
    Room room = DefaultRoom();
    VenueTexts t = DefaultTexts();
    // Leaves one area in use. The texts of areas 2 and 3 are still given and not zero, yet zeros
    // must be stored for them.
    t.numAreasIndex = 0;
    UpdateRoomFromTexts(room, AllGiven(t), true);
    EXPECT_EQ(room.GIGetNumAreas(), 1);
    EXPECT_EQ(room.GFAGetAudienceArea1(), DefaultRoom().GFAGetAudienceArea1());
    EXPECT_EQ(room.GFAGetAudienceArea2(), AudienceArea{});
    EXPECT_EQ(room.GFAGetAudienceArea3(), AudienceArea{});
}

TEST(UpdateRoomFromTexts, ARefusedFieldKeepsItsValueAndTheOthersAreWritten) {
    struct Case {
        const char* what;
        void (*edit)(VenueTexts&);
        // Null for the cases that refuse an area, since those are reported in the area array
        // instead.
        bool VenueRefusals::*flag;
        int area;  // refused area, or -1
    } cases[] = {
        {"negative FOH", [](VenueTexts& t) { t.fohX = "-1"; }, &VenueRefusals::foh, -1},
        {"FOH beyond float", [](VenueTexts& t) { t.fohY = "1e39"; }, &VenueRefusals::foh, -1},
        {"negative length", [](VenueTexts& t) { t.areas[1][5] = "-2"; }, nullptr, 1},
        {"start beyond float", [](VenueTexts& t) { t.areas[2][0] = "-1e39"; }, nullptr, 2},
        {"room beyond float", [](VenueTexts& t) { t.roomLength = "1e39"; },
         &VenueRefusals::roomDims, -1},
        {"negative reference", [](VenueTexts& t) { t.refY = "-1"; }, &VenueRefusals::pointOfRef,
         -1},
    };
    for (const Case& c : cases) {
        Room room = DefaultRoom();
        VenueTexts t = DefaultTexts();
        // Differs from the default height of 8, so finding 9 afterwards shows that the refusal did
        // not stop the other writes.
        t.roomHeight = "9";  // a field that is written in every case
        c.edit(t);
        const VenueRefusals r = UpdateRoomFromTexts(room, AllGiven(t), true);
        EXPECT_TRUE(r.Any()) << c.what;
        if (c.flag) {
            EXPECT_TRUE(r.*c.flag) << c.what;
        }
        // Exactly the area named by the case may be flagged; with -1 none may be.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.area[static_cast<size_t>(i)], i == c.area) << c.what;
        // Holds in every case: a refused point keeps both coordinates even if one of them was
        // readable, and otherwise the default texts write the same values again.
        EXPECT_EQ(room.GFAGetFOH(), DefaultRoom().GFAGetFOH()) << c.what;
        if (c.area >= 0) {
            // The getter counts areas from 1, the table from 0.
            const auto n = static_cast<int16_t>(c.area + 1);
            EXPECT_EQ(room.GFAGetAudienceAreaByIndex(n), DefaultRoom().GFAGetAudienceAreaByIndex(n))
                << c.what;
        }
        // Length and height share one setter and one refusal flag, so the case that refuses the
        // length is left out of the check on the height.
        if (c.flag != &VenueRefusals::roomDims) {
            EXPECT_FLOAT_EQ(room.GFAGetRoomDims()[1], 9.0f) << c.what;
        }
    }
}

// A commit writes the boxes given and nothing else: every other field keeps the room's value
// to the last bit, although its box shows it rounded to 3 decimals.
TEST(UpdateRoomFromTexts, OnlyTheGivenBoxesAreWritten) {
    // The digits beyond the third decimal are the probe: 30.0004 shows as 30, so a box written
    // back without being given would change the room.
    Room base = DefaultRoom();
    ASSERT_TRUE(base.GBSetRoomDims(std::array<float, 2>{30.0004f, 8.00003f}));
    ASSERT_TRUE(base.GBSetFOH(std::array<float, 2>{20.00049f, 2.2f}));
    ASSERT_TRUE(base.GBSetPointOfRef(std::array<float, 2>{0.0003f, 0.0f}));
    ASSERT_TRUE(base.GBSetAudienceArea2(
        std::array<float, 6>{20.0001f, 1.7f, 25.0f, 2.14f, 5.0304f, 5.02f}));
    ASSERT_TRUE(
        base.GBSetAudienceArea3(std::array<float, 6>{18.0004f, 3.5f, 27.4f, 6.93f, 20.0f, 10.0f}));
    struct Case {
        const char* what;
        bool meters;
        int numAreasIndex;
        void (*give)(VenueEdits&);
        // Builds the expected room through the setters, without any text, so a conversion error
        // cannot occur on both sides.
        void (*expect)(Room&);  // the base room as the commit must leave it
    } cases[] = {
        {"nothing given, metres", true, 2, [](VenueEdits&) {}, [](Room&) {}},
        {"nothing given, feet", false, 2, [](VenueEdits&) {}, [](Room&) {}},
        {"room height in feet", false, 2, [](VenueEdits& e) { e.roomHeight = "10"; },
         [](Room& r) {
             // 10 ft is 3.048 m. The length travels in the same pair and must keep its 30.0004.
             r.GBSetRoomDims(std::array<float, 2>{30.0004f, 3.048f});
         }},
        {"FOH y", true, 2, [](VenueEdits& e) { e.fohY = "3"; },
         [](Room& r) {
             r.GBSetFOH(std::array<float, 2>{20.00049f, 3.0f});
         }},
        {"reference x", true, 2, [](VenueEdits& e) { e.refX = "1"; },
         [](Room& r) {
             r.GBSetPointOfRef(std::array<float, 2>{1.0f, 0.0f});
         }},
        {"start x of area 2 with its derived end point", true, 2,
         [](VenueEdits& e) {
             e.areas[1][0] = "21";
             e.areas[1][2] = "26";
             e.areas[1][3] = "2.14";
         },
         [](Room& r) {
             // Start y, angle and length were not given, so the angle stays 5.0304 rather than the
             // 5.03 its box would show.
             r.GBSetAudienceArea2(std::array<float, 6>{21.0f, 1.7f, 26.0f, 2.14f, 5.0304f, 5.02f});
         }},
        {"area 3 beyond the count, none of its boxes given", true, 1, [](VenueEdits&) {},
         [](Room& r) { r.GBSetNumAreas(2); }},
        {"area 3 beyond the count, its boxes given", true, 1,
         [](VenueEdits& e) { e.areas[2].fill("1"); },
         [](Room& r) {
             r.GBSetNumAreas(2);
             // An area beyond the count is cleared when its boxes are given, whatever they say;
             // the case before shows that it keeps its values when they are not.
             r.GBSetAudienceArea3(std::array<float, 6>{});
         }},
    };
    for (const Case& c : cases) {
        Room room = base;
        VenueEdits e;
        e.numAreasIndex = c.numAreasIndex;
        c.give(e);
        EXPECT_FALSE(UpdateRoomFromTexts(room, e, c.meters).Any()) << c.what;
        Room expected = base;
        c.expect(expected);
        EXPECT_EQ(room, expected) << c.what;
    }
}

TEST(VenueTextsFromRoom, ShowsTheDefaultVenueInBothUnitsAndReadsItBack) {
    const Room room = DefaultRoom();
    const VenueTexts m = VenueTextsFromRoom(room, true, kPoint);
    EXPECT_EQ(m.numAreasIndex, 2);
    EXPECT_EQ(m.areas[1], (AreaBoxes{"20", "1.7", "25", "2.14", "5.03", "5.02"}));
    EXPECT_EQ(m.fohY, "2.2");
    Room back;
    UpdateRoomFromTexts(back, AllGiven(m), true);
    // Exact equality works in metres because the default venue has at most two decimals, so
    // showing it loses nothing.
    EXPECT_EQ(back, room);

    const VenueTexts ft = VenueTextsFromRoom(room, false, kComma);
    // 30 / 0.3048 = 98.4252, shown with three decimals.
    EXPECT_EQ(ft.roomLength, "98,425");
    EXPECT_EQ(ft.roomHeight, "26,247");
    EXPECT_EQ(ft.fohX, "65,617");
    EXPECT_EQ(ft.fohY, "7,218");
    EXPECT_EQ(ft.areas[0][4], "0");
    EXPECT_EQ(ft.areas[1][4], "5,03");
    EXPECT_EQ(ft.areas[2][4], "20");
    // Controls -> model -> controls: the same texts.
    Room viaFeet;
    UpdateRoomFromTexts(viaFeet, AllGiven(ft), false);
    const VenueTexts again = VenueTextsFromRoom(viaFeet, false, kComma);
    // Texts are compared here, not rooms: 98.425 ft reads back as 29.99994 m instead of 30, yet
    // shows as the same text again.
    EXPECT_EQ(again.areas, ft.areas);
    EXPECT_EQ(again.roomLength, ft.roomLength);
    EXPECT_EQ(again.fohY, ft.fohY);
}

TEST(ProjectTexts, StoredCutToTheirLengthAndShownTrimmed) {
    Room room;
    const std::string longName(60, 'n');
    // The limit of 50 counts characters, not bytes. The 49 letters and the first umlaut take 51
    // bytes; a cut at 50 bytes would split that umlaut.
    const std::string umlauts = std::string(49, 'a') + "\xC3\xA4\xC3\xB6";  // 51 characters
    EXPECT_TRUE(UpdateProjectTexts(room, longName, umlauts, "  Halle  "));
    EXPECT_EQ(TrimmedProjectText(room.GSGetProjectName()), std::string(50, 'n'));
    EXPECT_EQ(TrimmedProjectText(room.GSGetAuthorName()), std::string(49, 'a') + "\xC3\xA4");
    EXPECT_EQ(TrimmedProjectText(room.GSGetComment()), "Halle");
    EXPECT_EQ(TrimmedProjectText(std::string(50, ' ')), "");
}

// The boxes show the stored texts trimmed: given back unchanged they leave the stored texts
// (blanks around them included) as they are; any other text replaces its stored one.
TEST(ProjectTexts, ATextAsItsBoxShowsItKeepsTheStoredOne) {
    struct Case {
        const char* what;
        const char* name;
        const char* comment;
        const char* storedName;
        const char* storedComment;
    } cases[] = {
        {"both as shown", "Hall", "", "  Hall", ""},
        {"name edited", "Hall B", "", "Hall B", ""},
        {"blank typed before the name", " Hall", "", " Hall", ""},
        {"comment typed", "Hall", "front fill", "  Hall", "front fill"},
    };
    for (const Case& c : cases) {
        Room room;
        // Stores the name with two blanks in front; its box then shows "Hall".
        ASSERT_TRUE(UpdateProjectTexts(room, "  Hall", "", ""));
        EXPECT_TRUE(UpdateProjectTexts(room, c.name, "", c.comment)) << c.what;
        Room expected;
        ASSERT_TRUE(UpdateProjectTexts(expected, c.storedName, "", c.storedComment));
        // Compares the stored texts untrimmed, since trimming would make "  Hall", " Hall" and
        // "Hall" look alike.
        EXPECT_EQ(room.GSGetProjectName(), expected.GSGetProjectName()) << c.what;
        EXPECT_EQ(room.GSGetComment(), expected.GSGetComment()) << c.what;
    }
}

}  // namespace
}  // namespace orpa
