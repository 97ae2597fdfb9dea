#pragma once
// The level along an audience area: a small profile standing on the area line of the room
// picture, and the level-versus-distance graph of one area.
//
// A level curve holds n levels in dB sampled along the area from its start at spacing
// length / n, followed by their maximum (element n) and minimum (element n + 1).

#include <array>
#include <span>

#include "drawing/canvas.h"
#include "drawing/draw_env.h"
#include "model/room.h"

namespace orpa {

// An audience area (start x, start y, end x, end y relative to the reference point, y up;
// direction in degrees; length in metres) is the room model's AudienceArea.
using AreaLine = AudienceArea;

// Profile of faSPL_ over the area on the room picture (reference point at user (0, 0)):
// the range fMin_..fMax_ spans 20 pixels above the line. A zero-length area draws nothing;
// equal maximum and minimum draw the profile flat on the line; non-finite levels leave
// gaps.
void DrawAreaSPLProfile(Canvas& pbxDraw_, std::span<const float> faSPL_, const AreaLine& area,
                        float fMax_, float fMin_);

// The same for audience area iArea_ + 1 (iArea_ 0, 1 or 2) of the room.
void DrawAreaSPLProfile(Canvas& pbxDraw_, std::span<const float> faSPL_, int iArea_,
                        const Room& oRoom_, float fMax_, float fMin_);

// Clears the picture and draws the graph: dB axis with 1-, 5- and 10-dB lines and labels,
// the title with the area number, the distance axis with its grid and labels (when the
// length is positive), then the curve. Leaves the scale the curve was drawn in: x pixels
// from the start of the distance axis, the level v at y = -v.
void DrawSPLGraph(Canvas& pbxDraw_, std::span<const float> faSPL_, float fLength_, int iArea_,
                  float fXStep_, Rgb lColor_, const DrawEnv& env);

// The curve alone, in the scale DrawSPLGraph leaves: fXStep_ pixels between points.
void DrawSPLCurve(Canvas& pbxDraw_, std::span<const float> faSPL_, Rgb lColor_, float fXStep_);

}  // namespace orpa
