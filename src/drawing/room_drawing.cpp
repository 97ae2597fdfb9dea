/*
 * Fits the canvas scale to a room section, then draws the room and its marks in metres about the
 * reference point. The room counts heights upward while the canvas counts y downward, so heights
 * are negated on the way. The drawing steps hand the scale and the pen width on to each other
 * through the canvas, so the setup has to run first.
 */
#include "drawing/room_drawing.h"

#include <algorithm>

#include "drawing/scale.h"
#include "model/units.h"
#include "text/string_ids.h"

namespace orpa {

namespace {
constexpr Rgb kBlue = RgbHex(0x0000FF);
constexpr Rgb kRed = RgbHex(0xFF0000);
}  // namespace

bool GDrawRoomBasic(Canvas& pbx, const Room& room, float& fReal_RefX_, float& fReal_RefY_,
                    const DrawEnv& env, bool bClear_, bool bLegend_) {
    if (bClear_) pbx.Clear();
    const bool ok = GRoomSetup(pbx, room, fReal_RefX_, fReal_RefY_, bLegend_, env);
    DrawRoomGrid(pbx, env);
    GDrawRoomOutline(pbx, room);
    GDrawCoord(pbx, room, env.fGridUnitRoom, env);
    GDrawAreas(pbx, room, env);
    return ok;
}

bool GRoomSetup(Canvas& pbx, const Room& room, float& fReal_RefX_, float& fReal_RefY_, bool,
                const DrawEnv& env) {
    const auto dims = room.GFAGetRoomDims();
    const auto ref = room.GFAGetPointOfRef();
    const float L = dims[0], H = dims[1];
    const double width = pbx.Width(), height = pbx.Height();
    // Adds 30 pixels to the room as a share of the picture: at 600 pixels across, a 20 m room asks
    // for 20 * 1.05 = 21 m.
    const float w = ToSingle((30.0 * pbx.TwipsPerPixelX() / width + 1.0) * L);
    const float h = ToSingle((30.0 * pbx.TwipsPerPixelY() / height + 1.0) * H);
    InitPbxAspect(pbx);
    const bool ok = setuppbx(pbx, PointXY{w, h}, env.onError);
    // Half the spare width lies left of the room: with 21 m shown, a 20 m room and the reference
    // point 2 m from its left wall, this gives 0.5 + 2 = 2.5, and the left edge becomes -2.5.
    fReal_RefX_ = ToSingle((pbx.ScaleWidth() - L) / 2 + ref[0]);
    fReal_RefY_ = ToSingle((H - ref[1]) + (pbx.ScaleHeight() - H) / 2);
    pbx.SetScaleLeft(-fReal_RefX_);
    pbx.SetScaleTop(-fReal_RefY_);
    return ok;
}

void GDrawRoomOutline(Canvas& pbx, const Room& room) {
    const auto dims = room.GFAGetRoomDims();
    const auto ref = room.GFAGetPointOfRef();
    pbx.SetDrawWidth(3);
    pbx.BoxBy(-ref[0], ref[1], dims[0], -dims[1], kBlack);
}

void GDrawCoord(Canvas& pbx, const Room& room, float fGridUnit_, const DrawEnv& env) {
    const auto ref = room.GFAGetPointOfRef();
    const double l = pbx.ScaleLeft(), t = pbx.ScaleTop();
    const double w = pbx.ScaleWidth(), h = pbx.ScaleHeight();
    const double k = pbx.Width() / (w * pbx.TwipsPerPixelX());  // pixels per metre

    pbx.SetScaleMode(ScaleMode::Pixels);
    // Moves the origin to the room's bottom-left corner, in pixels; one factor serves both axes
    // because the scale has square pixels.
    pbx.SetScaleLeft((l + ref[0]) * k);
    pbx.SetScaleTop((t - ref[1]) * k);
    pbx.LineBy(0, 0, 30, 0, kBlue);
    pbx.LineBy(0, 0, 0, -30, kRed);
    pbx.SetCurrent(-13, -28);
    pbx.SetForeColor(kRed);
    pbx.Print("Y");
    pbx.SetCurrent(20, 2);
    pbx.SetForeColor(kBlue);
    pbx.Print("X");
    pbx.SetForeColor(kBlack);

    pbx.SetScaleLeft(0);
    pbx.SetScaleTop(0);
    pbx.SetCurrent(kScaleNoteLeftPx, kScaleNoteTopPx);
    pbx.Print(env.Text(kStrScaleColonSpaced) + SngToStr(fGridUnit_, env.fmt.decimal) + " " +
              UnitLabel(env.bUnitsMeters));

    // Puts back the metre scale saved above, since the areas drawn next are placed in metres.
    pbx.SetScaleLeft(l);
    pbx.SetScaleTop(t);
    pbx.SetScaleWidth(w);
    pbx.SetScaleHeight(h);
}

void GDrawAreas(Canvas& pbx, const Room& room, const DrawEnv& env) {
    pbx.SetDrawWidth(2);
    const int n = std::clamp<int>(room.GIGetNumAreas(), 0, 3);
    const AudienceArea areas[3] = {room.GFAGetAudienceArea1(), room.GFAGetAudienceArea2(),
                                   room.GFAGetAudienceArea3()};
    for (int i = 0; i < n; ++i) {
        const AudienceArea& a = areas[i];
        pbx.Line(a[0], -a[1], a[2], -a[3]);
    }
    pbx.SetDrawWidth(1);
    pbx.SetCurrent(0, -0.01 * pbx.ScaleHeight());
    pbx.Print(env.Text(kStrRefMarker));
    pbx.Circle(0, 0, 0.005 * pbx.ScaleWidth(), kBlue);
    pbx.Circle(0, 0, 0.0005 * pbx.ScaleWidth(), kBlack);
    const auto foh = room.GFAGetFOH();
    pbx.LineBy(foh[0], -foh[1], 0, -0.3, kRed);
    // With the mark at (12, 1.5) the line before rises to y = -1.8 and this one slopes down to
    // (12.5, -1.5).
    pbx.LineBy(foh[0], -foh[1] - 0.3, 0.5, 0.3, kRed);
}

}  // namespace orpa
