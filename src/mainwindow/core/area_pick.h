#pragma once
// Picking an audience area with the mouse on the room view, and the highlight box of the
// area under the mouse.
//
// Positions are in the room view's scale: metres, origin at the reference point, room y
// drawn downward (a model point (x, y) is at view (x, -y)).

#include <cstdint>
#include <optional>

#include "model/room.h"

namespace orpa {

// Number (1..3) of the audience area nearest to the view position (x, y), or -1.
//
// The position must lie in the room: the rectangle from the front-bottom corner to the
// back-top corner, both measured from the reference point. The nearest point of each area's
// segment is found; a later area replaces an earlier one only when it is strictly nearer, so
// a tie goes to the lower number. The area is picked only when that distance is strictly
// below half the smaller of the room's length and height, each first rounded down to whole
// metres (a room lower than 1 m picks nothing).
int16_t FindNearestArea(const Room& room, double x, double y);

// The highlight of an area: its line's bounding box grown by 0.2 m on every side, in the
// view's scale (top is the smaller view y).
struct SelectionRect {
    double left = 0, top = 0, width = 0, height = 0;
};
SelectionRect AreaSelectionRect(const AudienceArea& area);

// The highlight for the view position: the box of the area FindNearestArea picks, or none.
std::optional<SelectionRect> SelectionAt(const Room& room, double x, double y);

}  // namespace orpa
