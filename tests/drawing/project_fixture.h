#pragma once
// The default project of the standard system (room, line array, system data), as a new
// project starts: 30 m x 8 m room, three audience areas, twelve cabinets flown from hole 5.

#include <array>
#include <string>

#include "drawing/draw_env.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"

namespace orpa::test {

inline Room DefaultRoom() {
    Room r;
    r.GBSetNumAreas(3);
    const float a1[] = {5, 1.7f, 20, 1.7f, 0, 15};
    const float a2[] = {20, 1.7f, 25, 2.14f, 5.03f, 5.02f};
    const float a3[] = {18, 3.5f, 27.4f, 6.93f, 20, 10};
    r.GBSetAudienceArea1(a1);
    r.GBSetAudienceArea2(a2);
    r.GBSetAudienceArea3(a3);
    const float dims[] = {30, 8}, foh[] = {20, 2.2f}, ref[] = {0, 0};
    r.GBSetRoomDims(dims);
    r.GBSetFOH(foh);
    r.GBSetPointOfRef(ref);
    return r;
}

inline SystemData StandardSystem() {
    return SelectArrayType(MakeBuiltInStore(), 0);
}

inline LineArray DefaultArray(const SystemData& sys) {
    LineArray a;
    a.GBSetArrayType(0);
    a.GBSetNumGerade(6);
    a.GBSetNumSchraeg(6);
    a.GBSetNumSpeakers(12);
    const float cradle[] = {1.0f, 7.5f}, bass[] = {1.0f, 0};
    a.GBSetCradleCoord(cradle);
    a.GBSetBassBoxCoord(bass);
    a.GBSetBassBox(true);
    a.GBSetMounting(true);
    a.GBSetNumBass(0);
    a.GBSetAngleOrPin(true);
    AngleList angles{};
    angles.fill(3);
    const int16_t joints[] = {4, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 5};
    for (size_t i = 0; i < 12; ++i) angles[i] = joints[i];
    a.GBSetAllAngle(angles);
    TypeList types{};
    const int16_t t[] = {0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1};
    for (size_t i = 0; i < 32; ++i) types[i] = i < 12 ? t[i] : static_cast<int16_t>(i % 2);
    a.GBSetAllType(types);
    a.GFACalcCOM(sys);
    return a;
}

inline DrawEnv EnglishEnv() {
    DrawEnv env;
    env.text = [](int id) -> std::string {
        switch (id) {
            case 191:
                return "Scale : ";
            case 236:
                return "Box ";
            case 237:
                return "Rendering Mapping.";
            case 238:
                return "Area:   ";
            case 239:
                return "Max:";
            case 240:
                return "Min:";
            case 242:
                return "  <-Ref";
            default:
                return "";
        }
    };
    return env;
}

}  // namespace orpa::test
