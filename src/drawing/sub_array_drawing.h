#pragma once
// The Sub Array picture: the real bass stacks and the virtual ones they stand in for, each
// numbered.

#include <span>

#include "drawing/canvas.h"
#include "drawing/draw_env.h"

namespace orpa {

// Real stacks in black on the line y = 0, virtual ones in blue set back (up) by their virtual
// distance, on a picture whose scale the caller set (user metres, y down). Stack i is
// numbered i + 1 at its real and at its virtual box, the number's top-left corner at the
// box's centre; a number that would run into one written before it moves a text line down,
// else one up, then two down, two up, up to three lines, staying inside the picture, so that
// stacks close together keep readable numbers; one that finds no free place is left out. positions
// and virtualMetres have one entry a stack.
void DrawSubArrayStacks(Canvas& pbxDraw_, std::span<const float> positions,
                        std::span<const double> virtualMetres, const NumberFormat& fmt);

}  // namespace orpa
