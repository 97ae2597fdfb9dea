/*
 * Builds the starting values of a project: a line array for either system, a venue and the sub
 * stack positions. DefaultLineArray sets the array type and counts first, then fills the angle and
 * type lists completely before handing each over in one call. The functions keep no state, so each
 * call returns a fresh object.
 */
#include "mainwindow/core/default_project.h"

namespace orpa {

namespace {

// Fills the angle entries that the joint tables below do not reach.
constexpr int16_t kBeyondLastJoint = 3;

}  // namespace

LineArray DefaultLineArray(int16_t arrayType, const TypeCodes& types) {
    const bool standard = arrayType == 0;
    LineArray a;
    a.GBSetArrayType(arrayType);
    if (standard) {
        a.GBSetNumGerade(6);
        a.GBSetNumSchraeg(6);
        a.GBSetNumSpeakers(12);
    } else {
        a.GBSetNumGerade(8);
        a.GBSetNumSchraeg(0);
        a.GBSetNumSpeakers(8);
    }
    a.GBSetCradleCoord(std::array<float, 2>{1.0f, 7.5f});
    a.GBSetBassBoxCoord(std::array<float, 2>{1.0f, 0.0f});
    a.GBSetBassBox(true);
    a.GBSetMounting(true);
    a.GBSetNumBass(0);
    a.GBSetAngleOrPin(true);

    AngleList angles{};
    angles.fill(kBeyondLastJoint);
    TypeList typeList{};
    if (standard) {
        // Twelve speakers have eleven joints. Entry 0 of the angle list is the pick hole, counted
        // from 0, so joint i lands in entry i + 1.
        constexpr std::array<int16_t, 11> joints{0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 5};
        // Six 0s and six 1s, in step with the two counts of 6 set above; entries past the twelfth
        // alternate 0 and 1.
        constexpr std::array<int16_t, 12> codes{0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1};
        angles[0] = 4;  // pick hole 5
        for (size_t i = 0; i < joints.size(); ++i) angles[i + 1] = joints[i];
        for (size_t i = 0; i < typeList.size(); ++i)
            typeList[i] = i < codes.size() ? codes[i] : static_cast<int16_t>(i % 2);
    } else {
        constexpr std::array<int16_t, 7> joints{0, 1, 2, 3, 3, 5, 6};
        angles[0] = 5;  // pick hole 6
        for (size_t i = 0; i < joints.size(); ++i) angles[i + 1] = joints[i];
        typeList.fill(types.giTypeGerade);
    }
    a.GBSetAllAngle(angles);
    a.GBSetAllType(typeList);
    return a;
}

Room DefaultRoom() {
    Room r;
    r.GBSetAuthorName("");
    r.GBSetComment("");
    r.GBSetProjectName("");
    r.GBSetNumAreas(3);
    // Each area holds start x and y, end x and y, tilt in degrees and length, and the last two
    // must fit the ends: area 2 runs 5 and rises 0.44, giving length 5.02 and tilt 5.03.
    r.GBSetAudienceArea1(std::array<float, 6>{5.0f, 1.7f, 20.0f, 1.7f, 0.0f, 15.0f});
    r.GBSetAudienceArea2(std::array<float, 6>{20.0f, 1.7f, 25.0f, 2.14f, 5.03f, 5.02f});
    r.GBSetAudienceArea3(std::array<float, 6>{18.0f, 3.5f, 27.4f, 6.93f, 20.0f, 10.0f});
    r.GBSetRoomDims(std::array<float, 2>{30.0f, 8.0f});
    r.GBSetFOH(std::array<float, 2>{20.0f, 2.2f});
    r.GBSetPointOfRef(std::array<float, 2>{0.0f, 0.0f});
    return r;
}

std::array<float, kNumSubStacks> DefaultSubPositions() {
    std::array<float, kNumSubStacks> p{};
    for (int i = 0; i < kNumSubStacks; ++i)
        p[static_cast<size_t>(i)] = static_cast<float>(2 * i - 9);
    return p;
}

}  // namespace orpa
