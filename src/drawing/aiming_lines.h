#pragma once
// The aiming line of every cabinet over the room drawing: from its acoustic origin along
// its axis to where it meets an audience area (blue, labelled with its length and travel
// time or with the bass box's delay against it), a wall, or for 2 m (black, unlabelled).
// Beyond 120 m only the first 120 m are blue. The picture is the room picture: metres,
// reference point at (0, 0), y down.

#include <array>
#include <span>
#include <string>

#include "acoustics/aiming_rays.h"
#include "drawing/canvas.h"
#include "drawing/draw_env.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"

namespace orpa {

// A text that is written over the picture after the aiming lines, with its top-left corner at
// (x, y) in the picture's user units: the labels keep clear of it.
struct TextSpot {
    double x = 0;
    double y = 0;
    std::string text;
};

// Lines of the aiming-line table (start x, start y negated, vector x, vector y negated,
// hit flag), and the bass box when bBassBox_: a 0.4 m x 1.1 m rectangle whose bottom-right
// corner is faBassBox_ (metres relative to the reference point, y up). bShowDelay_ labels
// with the bass box's delay instead of length and time. A label that would overlap one written
// before it or a text of keepClear is left out.
void DrawAimingLineTable(Canvas& pbxDraw_, std::span<const AimLine> table,
                         std::array<float, 2> faBassBox_, bool bShowDelay_, bool bBassBox_,
                         const DrawEnv& env, std::span<const TextSpot> keepClear = {});

// The aiming lines of the array in the room (lines of 2 m where no wall or area is met).
void DrawAimingLines(Canvas& pbxDraw_, const Room& oRoom_, const LineArray& oLineArray_,
                     const SystemData& sys, std::array<float, 2> faBassBox_, bool bShowDelay_,
                     bool bBassBox_, const DrawEnv& env, std::span<const TextSpot> keepClear = {});

// The label of a line of length fLength_ that meets an audience area: "25m   73ms", or in
// delay mode the bass box's delay "-3ms" (fBassDist_ its distance to the end point).
std::string AimLabel(float fLength_, float fBassDist_, bool bShowDelay_, const DrawEnv& env);

}  // namespace orpa
