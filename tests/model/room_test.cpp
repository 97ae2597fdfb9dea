/*
 * Checks the setters and getters of Room: which inputs are accepted, that a refused input changes
 * nothing, and how texts and walls come out. Tests that look for side effects start from
 * FilledRoom, so a setter that wipes or half-writes a field shows when the room is compared with a
 * copy taken before the call. Numeric setters run through case tables, while texts and walls are
 * compared with exact strings and arrays.
 */
#include "model/room.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orpa {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Fills one audience area and leaves areas 2 and 3, author and comment at their defaults, so tests
// built on it meet both set and unset fields. The checks are EXPECT rather than ASSERT because
// gtest's fatal macros need a function that returns void. The wall test depends on the 30 x 8 size
// and the (2, 1) reference point.
Room FilledRoom() {
    Room r;
    EXPECT_TRUE(r.GBSetNumAreas(2));
    EXPECT_TRUE(r.GBSetRoomDims(std::array{30.0f, 8.0f}));
    EXPECT_TRUE(r.GBSetPointOfRef(std::array{2.0f, 1.0f}));
    EXPECT_TRUE(r.GBSetFOH(std::array{20.0f, 0.5f}));
    EXPECT_TRUE(r.GBSetAudienceArea1(std::array{1.0f, 0.0f, 21.0f, 0.0f, 0.0f, 20.0f}));
    EXPECT_TRUE(r.GBSetProjectName("Hall"));
    return r;
}

TEST(Room, NewRoomIsZeroWithBlankTexts) {
    Room r;
    EXPECT_EQ(r.GIGetNumAreas(), 0);
    EXPECT_EQ(r.GFAGetRoomDims(), (std::array<float, 2>{0, 0}));
    EXPECT_EQ(r.GFAGetAudienceArea3(), AudienceArea{});
    EXPECT_EQ(r.GSGetProjectName(), std::string(50, ' '));
    EXPECT_EQ(r.GSGetAuthorName(), std::string(50, ' '));
    EXPECT_EQ(r.GSGetComment(), std::string(200, ' '));
}

TEST(Room, NumAreasAcceptsOneToThree) {
    Room r = FilledRoom();
    for (int16_t n : {0, 4, -1}) EXPECT_FALSE(r.GBSetNumAreas(n)) << n;
    // Still the 2 from FilledRoom, so a refused count is neither stored nor clamped to 1 or 3.
    EXPECT_EQ(r.GIGetNumAreas(), 2);
    for (int16_t n : {1, 3}) {
        EXPECT_TRUE(r.GBSetNumAreas(n));
        EXPECT_EQ(r.GIGetNumAreas(), n);
    }
}

// Each rejected pair leaves the room exactly as it was.
TEST(Room, PairSettersRejectBadValuesAndKeepTheRoom) {
    struct Case {
        const char* what;
        std::vector<float> v;
        // Two flags because the rules differ: a dimension must be above zero, while a point may
        // lie on zero but not below it. "zero height" and "origin" are the rows that tell them
        // apart.
        bool dims, refOrFoh;  // accepted as room dimensions / as reference point or FOH
    };
    const Case cases[] = {
        {"30 x 8", {30, 8}, true, true},   {"zero height", {30, 0}, false, true},
        {"origin", {0, 0}, false, true},   {"negative x", {-1, 2}, false, false},
        {"NaN", {kNaN, 8}, false, false},  {"infinite", {30, kInf}, false, false},
        {"one value", {30}, false, false}, {"three values", {30, 8, 1}, false, false},
    };
    for (const Case& c : cases) {
        const Room before = FilledRoom();
        Room r = before;
        EXPECT_EQ(r.GBSetRoomDims(c.v), c.dims) << c.what;
        if (c.dims) {
            EXPECT_EQ(r.GFAGetRoomDims(), (std::array{c.v[0], c.v[1]})) << c.what;
        } else {
            // Whole rooms can be compared even in the NaN rows: NaN is unequal to itself, but a
            // refused NaN never reaches a field.
            EXPECT_EQ(r, before) << c.what;
        }
        // Starts over because an accepted size has changed r. The two point setters then share one
        // copy, so the comparison after them covers both refusals at once.
        r = before;
        EXPECT_EQ(r.GBSetPointOfRef(c.v), c.refOrFoh) << c.what;
        EXPECT_EQ(r.GBSetFOH(c.v), c.refOrFoh) << c.what;
        if (!c.refOrFoh) {
            EXPECT_EQ(r, before) << c.what;
        }
    }
}

TEST(Room, AudienceAreaChecksLengthAndFiniteness) {
    struct Case {
        const char* what;
        std::vector<float> v;
        bool ok;
    };
    // Only the sixth value, the length, has a lower bound, and zero is still allowed. Coordinates
    // may be negative, unlike in the pair setters, but each value must be finite and there must be
    // exactly six.
    const Case cases[] = {
        {"negative length", {1, 0, 1, 0, 0, -0.5f}, false},
        {"negative coordinates, zero length", {-3, -2, -3, -2, 0, 0}, true},
        {"NaN coordinate", {kNaN, 0, 1, 0, 0, 1}, false},
        {"infinite direction", {0, 0, 1, 0, kInf, 1}, false},
        {"five values", {0, 0, 1, 0, 0}, false},
        {"seven values", {0, 0, 1, 0, 0, 1, 1}, false},
    };
    for (const Case& c : cases) {
        const Room before = FilledRoom();
        // The same rows go through all three setters. Area 1 already holds values and areas 2 and
        // 3 are zero, so a refusal is checked against both kinds of old content.
        for (int area = 1; area <= 3; ++area) {
            Room r = before;
            const bool ok = area == 1   ? r.GBSetAudienceArea1(c.v)
                            : area == 2 ? r.GBSetAudienceArea2(c.v)
                                        : r.GBSetAudienceArea3(c.v);
            EXPECT_EQ(ok, c.ok) << c.what << " area " << area;
            if (ok) {
                const std::vector<float> got =
                    r.GFAGetAudienceAreaByIndex(static_cast<int16_t>(area));
                EXPECT_EQ(got, c.v) << c.what;
            } else {
                EXPECT_EQ(r, before) << c.what << " area " << area;
            }
        }
    }
}

TEST(Room, AudienceAreaByIndexOutsideOneToThreeIsEmpty) {
    const Room r = FilledRoom();
    // A bad index gives an empty vector, not six zeros, so a caller can tell it from an area that
    // was never set. GFAGetRoomWalls differs: it answers a bad index with zeros.
    EXPECT_TRUE(r.GFAGetAudienceAreaByIndex(0).empty());
    EXPECT_TRUE(r.GFAGetAudienceAreaByIndex(4).empty());
    EXPECT_EQ(r.GFAGetAudienceAreaByIndex(1).size(), 6u);
}

TEST(Room, TextsArePaddedAndLimitedInCharacters) {
    Room r;
    EXPECT_TRUE(r.GBSetProjectName("Hello"));
    EXPECT_EQ(r.GSGetProjectName(), "Hello" + std::string(45, ' '));
    EXPECT_FALSE(r.GBSetProjectName(std::string(51, 'x')));
    EXPECT_EQ(r.GSGetProjectName(), "Hello" + std::string(45, ' '));
    EXPECT_TRUE(r.GBSetAuthorName(std::string(50, 'a')));
    EXPECT_FALSE(r.GBSetAuthorName(std::string(51, 'a')));
    EXPECT_TRUE(r.GBSetComment(std::string(200, 'c')));
    EXPECT_FALSE(r.GBSetComment(std::string(201, 'c')));
    // The refused 201 characters were not cut down to 200 and stored; the earlier text is still
    // there.
    EXPECT_EQ(r.GSGetComment(), std::string(200, 'c'));

    // Characters, not bytes: 50 umlauts are 100 bytes of UTF-8 and still fit.
    std::string umlauts;
    for (int i = 0; i < 50; ++i) umlauts += "\xC3\xBC";
    EXPECT_TRUE(r.GBSetAuthorName(umlauts));
    EXPECT_EQ(r.GSGetAuthorName(), umlauts);
    EXPECT_TRUE(r.GBSetAuthorName("M\xC3\xBCller"));
    // Padding counts characters too: 6 characters plus 44 spaces make 50, although the string is
    // 51 bytes long.
    EXPECT_EQ(r.GSGetAuthorName(), "M\xC3\xBCller" + std::string(44, ' '));

    // Malformed UTF-8 is refused.
    EXPECT_FALSE(r.GBSetProjectName("bad \xFF byte"));
    EXPECT_EQ(r.GSGetProjectName(), "Hello" + std::string(45, ' '));
}

TEST(Room, WallsRelativeToTheReferencePoint) {
    const Room r = FilledRoom();  // 30 x 8, reference point (2, 1)
    using W = std::array<float, 6>;
    // Each wall is two end points followed by 0 and the wall's length, with the reference point
    // subtracted from the coordinates. Here x runs from 0 - 2 = -2 to 30 - 2 = 28, and y from 0 -
    // 1 = -1 to 8 - 1 = 7.
    EXPECT_EQ(r.GFAGetRoomWalls(1), (W{-2, 7, 28, 7, 0, 30}));
    EXPECT_EQ(r.GFAGetRoomWalls(2), (W{28, 7, 28, -1, 0, 8}));
    EXPECT_EQ(r.GFAGetRoomWalls(3), (W{-2, -1, 28, -1, 0, 30}));
    EXPECT_EQ(r.GFAGetRoomWalls(4), (W{-2, 7, -2, -1, 0, 8}));
    EXPECT_EQ(r.GFAGetRoomWalls(0), W{});
    EXPECT_EQ(r.GFAGetRoomWalls(5), W{});
}

}  // namespace
}  // namespace orpa
