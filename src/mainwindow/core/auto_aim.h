#pragma once
// Automatic aiming: the tilt of the array's frame that points its first mid/high cabinet at
// a target in the audience areas.
//
// Ground stacked, the target is the start of the nearest area starting in front of the
// stand's base point and the origin is that base point. Flown, the target is 0.1 below the
// end of the last area and the origin is the acoustic origin of the first mid/high cabinet.
// A trapezoidal cabinet at the frame (or none chosen) adds its 4.5 degrees; bass cabinets
// between the frame and the first mid/high cabinet add the splay angles of their joints.

#include <array>
#include <cstdint>
#include <optional>

#include "model/line_array.h"
#include "model/system_data.h"

namespace orpa {

// An area's start and end as the venue boxes show them, in the display unit.
struct AimArea {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct AutoAimInput {
    bool stacked = false;
    int numAreas = 1;                 // 1..3 (the area-count list)
    std::array<AimArea, 3> areas{};   // display unit
    double cradleX = 0, cradleY = 0;  // stand base point, display unit
    bool unitsMeters = true;
    int frameTypeIndex = 0;    // list index of the type list at the frame
    TypeList types{};          // type code per position
    AngleList angles{};        // splay index per position (joint above it)
    int numUsed = 0;           // mid/high plus bass cabinets
    CabinetOrigins origins{};  // venue frame, metres
    TypeCodes codes;
};

// The angle to enter as the first cabinet's angle, in degrees; nothing when a stacked array
// has no area starting strictly in front of its base point.
std::optional<float> AutoAimAngle(const AutoAimInput& in);

}  // namespace orpa
