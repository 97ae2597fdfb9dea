/*
 * Pins the array and the room that a new project starts with, so that a changed default shows up
 * here. For two systems, the built-in store supplies the type numbers, the default array is built
 * from them and its settings are read back. The same store then judges whether that array fits its
 * lists. The room and the sub positions are compared with literal numbers.
 */
#include "mainwindow/core/default_project.h"

#include <gtest/gtest.h>

#include "mainwindow/core/array_inputs.h"

namespace orpa {
namespace {

TEST(DefaultLineArray, BothSystemsAsTheNewProjectShowsThem) {
    const SystemStore store = MakeBuiltInStore();
    struct Case {
        int16_t system;
        int spk, ger, sch;
        int16_t hole;
        // One entry for each joint between neighbours, so one fewer than spk: 11 for 12 cabinets,
        // 7 for 8.
        std::vector<int16_t> joints;
        std::vector<int16_t> types;
    } cases[] = {
        {0, 12, 6, 6, 4, {0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 5}, {0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1}},
        {1, 8, 8, 0, 5, {0, 1, 2, 3, 3, 5, 6}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const SystemData sys = SelectArrayType(store, c.system);
        const LineArray a = DefaultLineArray(c.system, sys.types);
        EXPECT_EQ(a.GIGetArrayType(), c.system);
        EXPECT_EQ(a.GIGetNumSpeakers(), c.spk);
        EXPECT_EQ(a.GIGetNumGerade(), c.ger);
        EXPECT_EQ(a.GIGetNumSchraeg(), c.sch);
        EXPECT_EQ(a.GIGetNumBass(), 0);
        EXPECT_TRUE(a.GBGetMounting());
        EXPECT_TRUE(a.GBGetAngleOrPin());
        EXPECT_TRUE(a.GBGetBassBox());
        EXPECT_EQ(a.GFAGetCradleCoord(), (std::array<float, 2>{1.0f, 7.5f}));
        EXPECT_EQ(a.GFAGetBassBoxCoord(), (std::array<float, 2>{1.0f, 0.0f}));
        const AngleList angles = a.GIAGetAllAngle();
        const TypeList types = a.GIAGetAllType();
        EXPECT_EQ(angles[0], c.hole);
        // Entry 0 is the hole, so joint i - 1 of the case sits at angles[i]. Entries past the
        // case's joints must hold 3: for system 1, from angles[8] on.
        for (size_t i = 1; i < angles.size(); ++i)
            EXPECT_EQ(angles[i], i <= c.joints.size() ? c.joints[i - 1] : 3) << i;
        for (size_t i = 0; i < types.size(); ++i) {
            // Slots past the cabinets in use are filled too: system 0 alternates by index (slot 12
            // holds 0, slot 13 holds 1), the other system repeats its straight type.
            const int16_t expected =
                i < c.types.size()
                    ? c.types[i]
                    : (c.system == 0 ? static_cast<int16_t>(i % 2) : sys.types.giTypeGerade);
            EXPECT_EQ(types[i], expected) << i;
        }
        EXPECT_TRUE(ArrayFitsSystemLists(a, store));
    }
}

TEST(DefaultRoom, VenueOfTheNewProject) {
    const Room r = DefaultRoom();
    EXPECT_EQ(r.GIGetNumAreas(), 3);
    // The last two numbers repeat the line's slope in degrees and its length: area 2 rises 0.44
    // over 5, which gives 5.03 and 5.02.
    EXPECT_EQ(r.GFAGetAudienceArea1(), (AudienceArea{5, 1.7f, 20, 1.7f, 0, 15}));
    EXPECT_EQ(r.GFAGetAudienceArea2(), (AudienceArea{20, 1.7f, 25, 2.14f, 5.03f, 5.02f}));
    EXPECT_EQ(r.GFAGetAudienceArea3(), (AudienceArea{18, 3.5f, 27.4f, 6.93f, 20, 10}));
    EXPECT_EQ(r.GFAGetRoomDims(), (std::array<float, 2>{30, 8}));
    EXPECT_EQ(r.GFAGetFOH(), (std::array<float, 2>{20, 2.2f}));
    EXPECT_EQ(r.GFAGetPointOfRef(), (std::array<float, 2>{0, 0}));
    EXPECT_EQ(r.GSGetProjectName(), std::string(50, ' '));
    EXPECT_EQ(DefaultSubPositions(),
              (std::array<float, kNumSubStacks>{-9, -7, -5, -3, -1, 1, 3, 5, 7, 9}));
}

}  // namespace
}  // namespace orpa
