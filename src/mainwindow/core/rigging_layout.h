#pragma once
// Layout of the rigging drawing: the extent the picture's scale must fit, where the array's
// pick point (flown) or base point (stacked) is drawn, and the scale note.

#include <array>
#include <string>

#include "model/numeric.h"

namespace orpa {

// Bounds as the array gives them: largest x, signed largest y, smallest x, signed smallest y
// (metres, array frame).
using RiggingBounds = std::array<float, 4>;

// The array's width and height widened by five per cent.
PointXY RiggingExtent(const RiggingBounds& b);

// The origin in the picture's user scale (metres, x right from the left edge, y down from the
// top edge): the widened extent centred horizontally with the array in its middle, a margin
// of 4 per cent of the height above; a stacked array stands one picture height lower.
PointXY RiggingOrigin(const RiggingBounds& b, double scaleWidth, double scaleHeight, bool stacked);

// "Scale: " followed by the grid spacing (up to 7 significant digits) and its unit.
std::string RiggingScaleNote(const std::string& scaleLabel, float gridUnit, bool unitsMeters,
                             const NumberFormat& fmt);

}  // namespace orpa
