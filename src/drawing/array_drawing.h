#pragma once
// The line array in side section: the rigging frame with its pick holes, the chosen hole
// and the centre of mass, and every cabinet as an outline with its drawing symbol, chained
// from the frame downward (flown) or upward (ground stacked), each tilted by the splay
// angles above it.
//
// Placement: an origin is the distance in metres of the frame's or the cabinet's zero point
// from the left and from the top edge of the picture (y down). The routines draw around it
// and give the picture back its ScaleLeft and ScaleTop.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "drawing/canvas.h"
#include "drawing/draw_env.h"
#include "model/line_array.h"
#include "model/system_data.h"

namespace orpa {

// Where the next cabinet starts: its origin (metres from the left and top edges) and tilt.
struct BoxPos {
    float fX = 0;
    float fY = 0;
    float fAngle = 0;
};

// The whole array with its pick point (flown) or base point (stacked) at faPickPoint_.
// bDetail_ adds box numbers and joint angles. Needs GFACalcCOM to have run for the array;
// the array's system must be current in sys.
void DrawLineArray(Canvas& pbxPlot_, const LineArray& array, const SystemData& sys,
                   std::array<float, 2> faPickPoint_, const DrawEnv& env, bool bDetail_ = false);

// Where DrawLineArray with these arguments paints on pbxPlot_ (its size, scale and text
// metrics), in device pixels; nothing when it paints nothing.
std::optional<DeviceBox> LineArrayBounds(const Canvas& pbxPlot_, const LineArray& array,
                                         const SystemData& sys, std::array<float, 2> faPickPoint_,
                                         const DrawEnv& env, bool bDetail_ = false);

// The scale of a detailed drawing (box numbers and joint angles): InitPbxAspect and setuppbx
// for at least tExtent_ (metres), ScaleLeft = ScaleTop = 0; where a label would then run past
// an edge of the picture, the extent is widened until the picture holds every label.
// originFor gives the pick point (as DrawLineArray takes it) for a scale width and height; as
// the rigging pictures place it, a flown array hangs from a point at a fixed distance below
// the top edge, a stacked one stands at a fixed height above the bottom edge, and both are
// centred across. bScaled is false when the picture refused the scale (the error went to
// env.onError); the origin is then that of the scale the picture has.
struct FittedArray {
    bool bScaled = false;
    std::array<float, 2> origin{};
};
FittedArray FitDetailedLineArray(
    Canvas& pbxDraw_, const LineArray& array, const SystemData& sys, PointXY tExtent_,
    const std::function<std::array<float, 2>(double scaleWidth, double scaleHeight)>& originFor,
    const DrawEnv& env);

// The rigging frame tilted by fAngle_ degrees, its holes, the chosen hole iPin_ in red (a
// hole outside the frame reads as hole 0), the centre of mass and its hanging line.
void DrawRiggingFrame(Canvas& pbxDraw_, const SystemData& sys, std::array<float, 2> faOrigin_,
                      float fAngle_, int16_t iPin_, std::array<float, 2> faCOM_, bool bFlown_);

// One cabinet of type iType_ tilted by fAngle_; bass cabinets get their outline only.
BoxPos DrawSpeakerBox(Canvas& pbxDraw_, const SystemData& sys, std::array<float, 2> faOrigin_,
                      float fAngle_, int16_t iType_, int16_t iBoxNo_, int16_t iMount_,
                      bool bShowAngle_, bool bShowBoxNo_, float fAngleText_, const DrawEnv& env);

}  // namespace orpa
