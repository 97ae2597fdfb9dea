/*
 * Checks the aiming geometry on small rooms whose results can be worked out by hand: one ray
 * against one segment, the range of positions that hit an area, and the lines drawn for each
 * position. Place and MakeRoom build the inputs for the last two. Angles are in degrees with y
 * pointing up, so -90 aims straight down.
 */
#include "acoustics/aiming_rays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orpa {
namespace {

// The array holds three runs of kNumPositions values, first x, then y, then the axis angle, so the
// values of one position lie kNumPositions apart.
void Place(CabinetOrigins& o, int j, float x, float y, float axis) {
    o[j] = x;
    o[j + kNumPositions] = y;
    o[j + 2 * kNumPositions] = axis;
}

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void; after a rejected
// value the set-up therefore runs on. At most three areas are placed.
Room MakeRoom(std::vector<AudienceArea> areas) {
    Room r;
    const float dims[2] = {30, 12}, ref[2] = {2, 1};
    EXPECT_TRUE(r.GBSetRoomDims(dims));
    EXPECT_TRUE(r.GBSetPointOfRef(ref));
    EXPECT_TRUE(r.GBSetNumAreas(static_cast<int16_t>(areas.size())));
    if (areas.size() > 0) {
        EXPECT_TRUE(r.GBSetAudienceArea1(areas[0]));
    }
    if (areas.size() > 1) {
        EXPECT_TRUE(r.GBSetAudienceArea2(areas[1]));
    }
    if (areas.size() > 2) {
        EXPECT_TRUE(r.GBSetAudienceArea3(areas[2]));
    }
    return r;
}

TEST(AimingRays, RayAgainstSegment) {
    struct Case {
        const char* name;
        float x, y, angle;
        std::array<float, 4> seg;
        bool hit;
        float hx, hy;
    };
    const Case cases[] = {
        {"straight down", 5, 5, -90, {0, 0, 10, 0}, true, 5, 0},
        {"right to left", 5, 5, -90, {10, 0, 0, 0}, true, 5, 0},
        {"slanted", 0, 4, -45, {0, 1, 10, 1}, true, 3, 1},
        {"vertical", 0, 2, 0, {8, 0, 8, 5}, true, 8, 2},
        {"vertical reversed", 0, 2, 0, {8, 5, 8, 0}, true, 8, 2},
        {"behind the start", 5, 5, 90, {0, 0, 10, 0}, false, 0, 0},
        {"starts on it", 5, 0, -90, {0, 0, 10, 0}, false, 0, 0},
        {"parallel", 0, 1, 0, {0, 0, 10, 0}, false, 0, 0},
        {"beyond the end", 15, 5, -90, {0, 0, 10, 0}, false, 0, 0},
        {"on the end point", 10, 5, -90, {0, 0, 10, 0}, true, 10, 0},
    };
    // In the slanted case the ray starts at y = 4 and falls at 45 degrees, so it meets y = 1 after
    // moving 3 to the right, at (3, 1). Cases without a hit leave the point unchecked.
    for (const Case& c : cases) {
        const RayHit h = IntersectRay(c.x, c.y, c.angle, c.seg.data());
        EXPECT_EQ(h.bHit, c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(h.fX, c.hx, 1e-4) << c.name;
            EXPECT_NEAR(h.fY, c.hy, 1e-4) << c.name;
        }
    }
}

TEST(AimingRays, AreaSpeakerRange) {
    const Room room = MakeRoom({{10, 0, 20, 0, 0, 10}});
    // Six positions; a hit aims straight down onto the area, a miss aims upward.
    struct Case {
        std::array<bool, 6> hits;
        std::array<int16_t, 2> expect;
    };
    const Case cases[] = {
        {{false, false, true, true, true, false}, {1, 3}},
        {{true, true, false, false, false, false}, {0, 0}},
        {{false, false, false, false, false, true}, {4, 4}},
        {{true, true, false, false, false, true}, {0, 4}},
        {{false, false, false, false, false, false}, {-1, -1}},
        {{true, true, true, true, true, true}, {0, 4}},
    };
    // The expected pair is the first and last hitting position, each less one but not below 0:
    // hits at 2 to 4 give {1, 3}, hits at 0 and 1 give {0, 0}. Misses in between do not split the
    // range, so hits at 0, 1 and 5 give {0, 4}.
    for (const Case& c : cases) {
        CabinetOrigins o{};
        for (int j = 0; j < 6; ++j) Place(o, j, 15, 8 - 0.2f * j, c.hits[j] ? -90.0f : 90.0f);
        EXPECT_EQ(GetAreaSpeakerRange(room, o, 6, 1), c.expect);
    }
    CabinetOrigins o{};
    for (int j = 0; j < 6; ++j) Place(o, j, 15, 8, -90);
    EXPECT_EQ(GetAreaSpeakerRange(room, o, 6, 3), (std::array<int16_t, 2>{-1, -1}));  // no area 3
    EXPECT_EQ(GetAreaSpeakerRange(room, o, 0, 1), (std::array<int16_t, 2>{-1, -1}));
}

TEST(AimingRays, AimLinesEndOnTheNearestAreaThenOnWalls) {
    // Area 1 nearer than area 2 on the same downward ray; the areas are tried 2, then 1.
    const Room room = MakeRoom({{0, 2, 10, 2, 0, 10}, {0, 0, 10, 0, 0, 10}});
    // Coordinates count from the reference point (2, 1) in a room of 30 by 12, which puts the back
    // wall at 30 - 2 = 28 and the ceiling at 12 - 1 = 11.
    CabinetOrigins o{};
    Place(o, 0, 5, 6, -90);  // onto area 1 at y = 2
    Place(o, 1, 5, 6, 0);    // over every area: leaves through the back wall (x = 28)
    Place(o, 2, -5, 6, 0);   // origin outside the room: a line of the given length
    Place(o, 3, 5, 6, 90);   // up into the ceiling (y = 11)
    const std::vector<AimLine> lines = GetAimLines(room, o, 4, 2.0f);
    // Four positions give five lines, the last all zero. This must be an ASSERT, since the loop
    // below indexes all five.
    ASSERT_EQ(lines.size(), 5u);
    // Each row is the start x, the start y negated, the run in x, the run in y negated, and 1 if
    // the line ends on an area. The first falls from y = 6 to 2, giving 4; the second runs 28 - 5
    // = 23 to the wall; the fourth rises 11 - 6 = 5, giving -5.
    const AimLine expect[] = {
        {5, -6, 0, 4, 1}, {5, -6, 23, 0, 0}, {-5, -6, 2, 0, 0}, {5, -6, 0, -5, 0}, {0, 0, 0, 0, 0},
    };
    for (size_t i = 0; i < 5; ++i) {
        for (size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(lines[i][k], expect[i][k], 1e-4) << i << "," << k;
    }
}

}  // namespace
}  // namespace orpa
