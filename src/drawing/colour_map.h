#pragma once
// The SPL colour map of the room section and its legend.
//
// Levels are coloured on a hue circle: from a floor level the hue runs red, magenta, blue,
// cyan, green, yellow and back to red one full turn higher. The floor and the turn depend
// on the map's maximum: 50 dB and 70 dB for absolute levels, -75 dB and 80 dB for the
// relative levels of the detailed mode.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "acoustics/spl_map.h"
#include "drawing/canvas.h"
#include "drawing/draw_env.h"
#include "model/room.h"

namespace orpa {

struct HueScale {
    float floor;  // level of hue 0
    float scale;  // hue per dB (negative)
};
HueScale HueScaleFor(float fMax_);

// Hue of a level: (v - floor) * scale, truncated toward zero (the map) or rounded half to
// even (the legend). A non-finite level gets hue 0, the floor colour (as does a hue beyond
// the integer range).
int32_t LevelHue(double v, const HueScale& hs, bool bRound);

// Colour r + 256*g + 65536*b of a hue (brought into 0..255, written back), saturation and
// value 0..255.
Rgb HSVtoRGB(int32_t& iHue_, int32_t iSat_, int32_t iVal_);
inline Rgb HSVtoRGB(int32_t iHue_) {
    return HSVtoRGB(iHue_, 255, 255);
}

// The summed map as the map calculation leaves it: nx columns (left to right) by ny rows
// (top to bottom), level of cell (ix, iy) at levels[iy * nx + ix], with the grid's cell
// size and the margins between the walls and the outer cells, metres.
struct MapLevels {
    std::span<const float> levels;
    int nx = 0;
    int ny = 0;
    float fMarginX = 0;
    float fMarginY = 0;
    float At(int ix, int iy) const {
        return levels[static_cast<size_t>(iy) * static_cast<size_t>(nx) + static_cast<size_t>(ix)];
    }
};

// The grid input of a map over the room as the picture's scale shows it: the room's size and
// reference point, the picture's scale and pixels; resolution and unit left at their defaults
// for the caller to set.
MapGridInput MapGridInputFor(const Room& room, const Canvas& pbx);

// What is written over a map as RenderMapping places it: the "Max:"/"Min:" read-outs, four
// lines, the first with its top-left corner at device pixel (x, y), each next one step pixels
// lower, and the colour legend of the levels fMax to fMin along the bottom edge.
struct MapReadouts {
    std::array<std::string, 4> lines;
    double x = 0, y = 0, step = 0;
    float fMax = 0, fMin = 0;
    // Where they are painted, device pixels.
    DeviceBox Box(const Canvas& pbx) const;
};

// Fills the map into the picture (the outer cells widened to reach the walls), writes
// "Max:"/"Min:" with the levels in the top-left corner and draws the legend along the bottom
// edge (unless bPrintReadouts_ is false: the caller writes both with PrintMapReadouts once the
// rest of the picture is drawn, so that the room's grid and the array lie under them);
// returns what it writes over the map. fLeft_, fTop_ are the ScaleLeft and ScaleTop that put the
// room's top-left corner at user (0, 0); the scale is restored afterwards. A map whose level count
// does not match nx * ny draws nothing. The read-outs start no higher than device row fClearTopPx_
// (what the picture shows above them stays readable); where they start lower anyway they
// keep their place.
std::optional<MapReadouts> RenderMapping(Canvas& pbxDraw_, const MapLevels& faMap_, float fMax_,
                                         float fMin_, float fCellW_, float fCellH_, float fLeft_,
                                         float fTop_, const DrawEnv& env, double fClearTopPx_ = 0,
                                         bool bPrintReadouts_ = true);

// The summed map of the map calculation on the room picture as the room drawing left it
// (reference point at user (0, 0)): its grid gives the cells, margins and the room's
// top-left corner (ScaleLeft + rx, (H - ry) + ScaleTop). The read-outs stay below the room
// drawing's scale text.
std::optional<MapReadouts> RenderMapping(Canvas& pbxDraw_, const SummedMap& map, const DrawEnv& env,
                                         bool bPrintReadouts_ = true);

// Writes the read-outs in the foreground colour, then draws the legend. Where the read-outs
// would lie on keepClear (what is drawn over the map there, the array), they move right of it,
// level with its top, or below it where the picture has no room on its right.
void PrintMapReadouts(Canvas& pbxDraw_, MapReadouts readouts,
                      std::optional<DeviceBox> keepClear = {});

// The colour legend: a strip 345 twips high along the bottom edge, segments of whole dB
// steps at least 300 twips wide, each labelled with its level in black or white, whichever
// reads better on the segment's colour. Where the labels are wider than a segment, only every
// second (third, ...) segment is labelled, starting with the first, so no two labels overlap.
// Leaves ScaleLeft = 0 and ScaleTop = -ScaleHeight. Non-finite levels or a legend with no
// room draw nothing.
void DrawColorLegend(Canvas& pbxDraw_, float fMax_, float fMin_);

// Black or white, whichever contrasts more with the background.
Rgb ReadableTextColour(Rgb background);

}  // namespace orpa
