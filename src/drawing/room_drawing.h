#pragma once
// The room drawing, the base layer of every venue picture: the room section to scale with
// a small margin, the room grid, the outline, a coordinate cross with the grid spacing, the
// audience areas, the reference point and the front-of-house mark.
//
// After GRoomSetup the picture's user units are metres with the reference point at user
// (0, 0): a point (x, y) relative to the reference point (y up) is drawn at (x, -y).
// fReal_RefX_ and fReal_RefY_ receive the reference point's distance in metres from the
// left and from the top edge of the picture; the other routines do not use them.

#include "drawing/canvas.h"
#include "drawing/draw_env.h"
#include "model/room.h"

namespace orpa {

// Clears (when bClear_), sets up the scale and draws grid, outline, coordinate cross and
// areas. bLegend_ has no effect. Returns false when the scale could not be set (the error
// went to env.onError); the drawing is made in whatever scale the picture has then.
bool GDrawRoomBasic(Canvas& pbxDraw_, const Room& room, float& fReal_RefX_, float& fReal_RefY_,
                    const DrawEnv& env, bool bClear_ = true, bool bLegend_ = false);

// The aspect-true scale that shows the room with about 30 pixels to spare across and down,
// centred, the reference point at (0, 0).
bool GRoomSetup(Canvas& pbxDraw_, const Room& room, float& fReal_RefX_, float& fReal_RefY_,
                bool bLegend_, const DrawEnv& env);

// The room rectangle, 3 pixels wide, black.
void GDrawRoomOutline(Canvas& pbxDraw_, const Room& room);

// The scale text is one line with its top-left corner at this device pixel of the picture.
inline constexpr double kScaleNoteLeftPx = 4;
inline constexpr double kScaleNoteTopPx = 3;

// The coordinate cross (30 pixels, at the room's bottom-left corner) and the scale text
// in the picture's top-left corner; fGridUnit_ in the display unit.
void GDrawCoord(Canvas& pbxDraw_, const Room& room, float fGridUnit_, const DrawEnv& env);

// The audience areas in use, the reference mark with its label, the FOH flag.
void GDrawAreas(Canvas& pbxDraw_, const Room& room, const DrawEnv& env);

}  // namespace orpa
