#pragma once
// Setting up a true-to-scale picture and drawing grids on it.
//
// Calling order: InitPbxAspect on a canvas, then setuppbx on the same canvas, then the
// caller sets ScaleLeft and ScaleTop and draws. The measurements are kept in the canvas.

#include "drawing/canvas.h"
#include "drawing/draw_env.h"
#include "model/numeric.h"

namespace orpa {

// Scale mode twips; measures the canvas (aspect in pixels, size in twips).
void InitPbxAspect(Canvas& pbxDraw_);

// A user scale that shows at least tExtent_ (fX width, fY height) with square pixels; the
// spare room goes to the other direction. ScaleLeft and ScaleTop are left to the caller.
// A canvas of no size, one not measured, or an extent that would give a zero or
// non-finite scale changes nothing and reports "Error 380 in setuppbx" through onError.
// Returns true when the scale was set.
bool setuppbx(Canvas& pbxDraw_, PointXY tExtent_,
              const std::function<void(const std::string&)>& onError = {});

// Light-grey (#C0C0C0) lines at every multiple of the spacing through the model point
// faOrigin_ (y up) that lie strictly inside the visible area. fGridUnit_ is in the display
// unit (feet when bUnitsMeters is false). A spacing that is zero, negative, not finite or
// below one device pixel draws nothing.
void DrawGrid(Canvas& pbxDraw_, PointXY faOrigin_, float fGridUnit_, bool bUnitsMeters);

// DrawGrid through (0, 0) with the room grid spacing.
void DrawRoomGrid(Canvas& pbxDraw_, const DrawEnv& env);

inline constexpr Rgb kGridGrey = RgbHex(0xC0C0C0);

}  // namespace orpa
