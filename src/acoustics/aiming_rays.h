#pragma once
// The axis of every cabinet as a ray from its acoustic origin, intersected with the
// audience areas and the walls of the room section: which cabinets aim at an area (the
// joints the optimizer may vary) and where each aiming line ends.
//
// Every position counts, bass cabinets included. All routines read their arguments only.

#include <array>
#include <cstdint>
#include <vector>

#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"

namespace orpa {

struct RayHit {
    bool bHit = false;
    float fX = 0, fY = 0;  // hit point
};

// Ray from (x, y) at fAngle_ degrees against the segment (x1, y1)-(x2, y2) given as the
// first four values of faSeg_. A ray starting on the segment (t = 0) does not hit it;
// parallel rays never do.
RayHit IntersectRay(float fX_, float fY_, float fAngle_, const float* faSeg_);

// First and last joint aimed at audience area iArea_ (1..3); (-1, -1) when no cabinet aims
// at it. Joint k is the splay between positions k and k + 1.
std::array<int16_t, 2> GetAreaSpeakerRange(const Room& room, const CabinetOrigins& origins,
                                           int16_t iPositions_, int16_t iArea_);
std::array<int16_t, 2> GetAreaSpeakerRange(const Room& room, const LineArray& array,
                                           const SystemData& sys, int16_t iArea_);

// One row per position and a last row of zeros: start x, start y negated, line vector x,
// line vector y negated, 1 when the line ends on an audience area else 0. (y is negated
// for a picture whose y axis points down.)
using AimLine = std::array<float, 5>;
std::vector<AimLine> GetAimLines(const Room& room, const CabinetOrigins& origins,
                                 int16_t iPositions_, float fLength_);
std::vector<AimLine> GetAimLines(const Room& room, const LineArray& array, const SystemData& sys,
                                 float fLength_);

}  // namespace orpa
