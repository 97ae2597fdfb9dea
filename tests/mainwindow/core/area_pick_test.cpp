/*
 * Checks which audience area a view position picks and which selection box is drawn around it.
 * MakeRoom builds each room from line segments, and the tests then pass positions whose y is the
 * negated height. FindNearestArea answers with an area number counted from 1, or -1 for no pick.
 * SelectionAt joins the two halves, giving the box of the picked area or an empty optional.
 */
#include "mainwindow/core/area_pick.h"

#include <gtest/gtest.h>

#include <vector>

namespace orpa {
namespace {

// End points in metres from the reference point, with y upwards, so coordinates may be negative.
struct AreaSeg {
    float x1, y1, x2, y2;
};

// Takes at most three areas: a fourth would go to GBSetAudienceArea3 again.
Room MakeRoom(float len, float height, float refX, float refY, const std::vector<AreaSeg>& areas) {
    Room r;
    const float dims[] = {len, height}, ref[] = {refX, refY};
    // EXPECT is used because the fatal ASSERT macros do not compile in a function that returns a
    // value.
    EXPECT_TRUE(r.GBSetRoomDims(dims));
    EXPECT_TRUE(r.GBSetPointOfRef(ref));
    EXPECT_TRUE(r.GBSetNumAreas(static_cast<int16_t>(areas.size())));
    for (size_t i = 0; i < areas.size(); ++i) {
        const AreaSeg& a = areas[i];
        const float v[] = {a.x1, a.y1, a.x2, a.y2, 0, 1};
        const bool ok = i == 0   ? r.GBSetAudienceArea1(v)
                        : i == 1 ? r.GBSetAudienceArea2(v)
                                 : r.GBSetAudienceArea3(v);
        EXPECT_TRUE(ok);
    }
    return r;
}

// A 30 m x 8 m room (tolerance 4 m): a flat area, a sloped one and a vertical one.
Room VenueRoom() {
    return MakeRoom(30, 8, 0, 0, {{5, 1.7f, 20, 1.7f}, {20, 1.7f, 25, 2.14f}, {28, 1, 28, 6}});
}

struct PickCase {
    const char* what;
    double x, y;  // view position: y is the negated room height
    int16_t expected;
};

TEST(FindNearestArea, PicksTheNearestAreaWithinHalfTheSmallerRoomSide) {
    const Room room = VenueRoom();
    // The last two rows lie within 4 m of an area, yet give -1 because the position is outside the
    // room. At (31, -3) the vertical area is only 3 m away, but the room ends at x = 30.
    const PickCase cases[] = {
        {"just above the flat area", 10, -2.0, 1},
        {"3.9 m above the flat area", 10, -5.6, 1},
        {"4.3 m above the flat area: beyond the tolerance", 10, -6.0, -1},
        {"left of the flat area, 3 m from its start", 2, -1.7, 1},
        {"left of the flat area, 4.5 m from its start", 0.5, -1.7, -1},
        {"above the middle of the sloped area", 22.5, -2.9, 2},
        {"beyond the sloped area's end", 26, -2.14, 2},
        {"beside the vertical area, between its ends", 27, -3, 3},
        {"above the vertical area's top end", 28, -7, 3},
        {"below the vertical area's bottom end", 28.5, -0.5, 3},
        {"behind the back wall", 31, -3, -1},
        {"below the floor", 10, 1, -1},
    };
    for (const PickCase& c : cases) {
        EXPECT_EQ(FindNearestArea(room, c.x, c.y), c.expected) << c.what;
    }
}

TEST(FindNearestArea, TiesGoToTheLowerAreaNumber) {
    // The point lies 1 m from both areas, in either order of the areas.
    const Room lowFirst = MakeRoom(30, 8, 0, 0, {{5, 2, 20, 2}, {5, 4, 20, 4}});
    // Swapping the areas shows that the number decides the tie, not the height of the line.
    const Room highFirst = MakeRoom(30, 8, 0, 0, {{5, 4, 20, 4}, {5, 2, 20, 2}});
    EXPECT_EQ(FindNearestArea(lowFirst, 10, -3), 1);
    EXPECT_EQ(FindNearestArea(highFirst, 10, -3), 1);
    // A sloped pair meeting in a point: the shared end is at the same distance from both.
    const Room joined = MakeRoom(30, 8, 0, 0, {{5, 2, 10, 3}, {10, 3, 15, 2}});
    // Height 4.5 is 1.5 m above the shared end (10, 3), the nearest point of both slopes.
    EXPECT_EQ(FindNearestArea(joined, 10, -4.5), 1);
}

TEST(FindNearestArea, ARoomLowerThanOneMetrePicksNothing) {
    // The position lies exactly on the area, so distance cannot be the reason for the -1.
    const Room room = MakeRoom(30, 0.9f, 0, 0, {{5, 0.5f, 20, 0.5f}});
    EXPECT_EQ(FindNearestArea(room, 10, -0.5), -1);
}

TEST(FindNearestArea, ZeroLengthAreaIsPickedNearItsPoint) {
    // Both ends coincide, leaving no direction to project onto; the distance is simply that to the
    // point.
    const Room room = MakeRoom(30, 8, 0, 0, {{5, 3, 5, 3}});
    EXPECT_EQ(FindNearestArea(room, 5, -4), 1);
    EXPECT_EQ(FindNearestArea(room, 5, -2), 1);
    EXPECT_EQ(FindNearestArea(room, 5, -3), 1);
}

TEST(FindNearestArea, RoomRectangleIsMeasuredFromTheReferencePoint) {
    // Reference point 10 m from the front wall and 2 m above the floor: the room spans
    // x -10 .. 20 and y -2 .. 6 from it.
    const Room room = MakeRoom(30, 8, 10, 2, {{-5, -1, -1, -1}, {5, 1, 18, 1}});
    // The back wall is at 30 - 10 = 20. Position (21, -1) is 3 m from the second area's end,
    // within the tolerance, but past that wall.
    const PickCase cases[] = {
        {"an area left of and below the reference point", -3, 1, 1},
        {"in the room beside the back wall", 19.5, -1, 2},
        {"past the back wall, though less than the room length from the reference", 21, -1, -1},
        {"below the floor, though above -room height", 0, 2.5, -1},
    };
    for (const PickCase& c : cases) {
        EXPECT_EQ(FindNearestArea(room, c.x, c.y), c.expected) << c.what;
    }
}

TEST(AreaSelection, BoxIsTheAreaLineGrownByTwentyCentimetres) {
    struct Case {
        AudienceArea area;
        SelectionRect box;
    } cases[] = {
        {{5, 1.7f, 20, 1.7f, 0, 15}, {4.8, -1.9, 15.4, 0.4}},
        {{25, 2.14f, 20, 1.7f, 185, 5}, {19.8, -2.34, 5.4, 0.84}},
    };
    // For the first area, left is 5 - 0.2 = 4.8, top is -(1.7 + 0.2) = -1.9, width 15 + 0.4 and
    // height 0 + 0.4. The second runs right to left, so left must come from the smaller x: 20 -
    // 0.2 = 19.8.
    for (const Case& c : cases) {
        const SelectionRect r = AreaSelectionRect(c.area);
        // A tolerance is needed because floats such as 1.7f are not exactly 1.7.
        EXPECT_NEAR(r.left, c.box.left, 1e-6);
        EXPECT_NEAR(r.top, c.box.top, 1e-6);
        EXPECT_NEAR(r.width, c.box.width, 1e-6);
        EXPECT_NEAR(r.height, c.box.height, 1e-6);
    }
    const Room room = VenueRoom();
    // Ends the test if the optional is empty, as the next line dereferences it.
    ASSERT_TRUE(SelectionAt(room, 10, -2).has_value());
    EXPECT_NEAR(SelectionAt(room, 10, -2)->left, 4.8, 1e-6);
    // Height 7 is 5.3 m above the flat area, beyond the 4 m tolerance.
    EXPECT_FALSE(SelectionAt(room, 10, -7).has_value());
}

}  // namespace
}  // namespace orpa
