/*
 * Gives a canvas a user scale with square pixels and draws grid lines in it. InitPbxAspect stores
 * the measurements in the canvas's metrics, and setuppbx works from those stored figures, not from
 * the canvas's present size. DrawGrid shifts the scale origin while it draws and then restores it.
 * The remaining functions supply the texts, settings and number format that the drawing code uses.
 */
#include "drawing/scale.h"

#include <cmath>

#include "model/units.h"
#include "text/strings.h"

namespace orpa {

std::string DrawEnv::Text(int id) const {
    return text ? text(id) : MlLoadString(id);
}

DrawEnv MakeDrawEnv(const Settings& settings, float fSoundSpeed, NumberFormat fmt) {
    DrawEnv env;
    env.bUnitsMeters = settings.bUnitsMeters;
    env.fGridUnitRoom = settings.fGridUnitRoom;
    env.fGridUnitArea = settings.fGridUnitArea;
    env.fSoundSpeed = fSoundSpeed;
    env.fmt = fmt;
    return env;
}

std::string NumberItem(double v, const NumberFormat& fmt) {
    std::string s = NumToStr(v, 7, fmt.decimal);
    // A number that is not negative gets a blank where the minus sign would stand: 5 becomes " 5 "
    // and -5 becomes "-5 ".
    if (!(v < 0)) s.insert(s.begin(), ' ');
    s.push_back(' ');
    return s;
}

void InitPbxAspect(Canvas& pbx) {
    pbx.SetScaleMode(ScaleMode::Twips);
    const double w = pbx.Width(), h = pbx.Height();
    PbxMetrics& m = pbx.metrics;
    m.bMeasured = true;
    // The twips cancel out, leaving width over height in pixels: 600 by 300 pixels gives 2.
    m.gfPbxAspect = ToSingle((pbx.TwipsPerPixelY() * w) / (pbx.TwipsPerPixelX() * h));
    m.gfPbxWidthTw = ToSingle(w);
    m.gfPbxHeightTw = ToSingle(h);
}

bool setuppbx(Canvas& pbx, PointXY tExtent_,
              const std::function<void(const std::string&)>& onError) {
    const PbxMetrics& m = pbx.metrics;
    const float w = tExtent_.fX, h = tExtent_.fY;
    auto refuse = [&] {
        if (onError) onError("Error 380 in setuppbx");
        return false;
    };
    // The comparisons are negated so that NaN is refused as well as zero and negative sizes.
    if (!m.bMeasured || !(m.gfPbxWidthTw > 0) || !(m.gfPbxHeightTw > 0) ||
        !std::isfinite(m.gfPbxAspect) || !(m.gfPbxAspect > 0))
        return refuse();
    float sw, sh;
    // The direction needing more units per twip decides. For an extent of 20 by 5 on 9000 by 4500
    // twips with aspect 2, 5 / 4500 is less than 20 / 9000, so the scale becomes 20 wide and 10
    // high.
    if (h / m.gfPbxHeightTw < w / m.gfPbxWidthTw) {
        sw = w;  // the width decides
        sh = w / m.gfPbxAspect;
    } else {
        sh = h;  // the height decides, ties included
        sw = h * m.gfPbxAspect;
    }
    // Tested before the canvas is touched, so a refusal leaves the old scale whole.
    if (!std::isfinite(sw) || !std::isfinite(sh) || sw == 0 || sh == 0) return refuse();
    pbx.SetScaleWidth(sw);
    pbx.SetScaleHeight(sh);
    return true;
}

void DrawGrid(Canvas& pbx, PointXY faOrigin_, float fGridUnit_, bool bUnitsMeters) {
    const float g = bUnitsMeters ? fGridUnit_ : fGridUnit_ * kMetresPerFootF;
    if (!std::isfinite(g) || !(g > 0)) return;
    // Besides hiding a grid too dense to see, this limits the line loops below to about one line
    // per pixel.
    if (!(g * std::abs(pbx.PixelsPerUnitX()) >= 1.0) ||
        !(g * std::abs(pbx.PixelsPerUnitY()) >= 1.0))
        return;
    // The origin is shifted so that faOrigin_ falls on user (0, 0) and the lines are plain
    // multiples of g. If either shift is refused, both edges go back.
    const double keepLeft = pbx.ScaleLeft(), keepTop = pbx.ScaleTop();
    if (!pbx.SetScaleLeft(keepLeft - faOrigin_.fX) || !pbx.SetScaleTop(keepTop + faOrigin_.fY)) {
        pbx.SetScaleLeft(keepLeft);
        pbx.SetScaleTop(keepTop);
        return;
    }
    const double left = pbx.ScaleLeft(), top = pbx.ScaleTop();
    const double width = pbx.ScaleWidth(), height = pbx.ScaleHeight();
    // Every multiple k*g with top < k*g < top + height (and likewise across), the lines the
    // walk from the origin outward would draw inside the picture.
    auto each = [g](double lo, double hi, auto&& draw) {
        // One extra multiple at each end allows for rounding, and the strict test drops what lies
        // outside. With g = 2, lo = -5.5 and hi = 15.5, k runs from -4 to 9 and the lines fall at
        // -4 to 14.
        const double k0 = std::floor(lo / g) - 1.0;
        const double k1 = std::ceil(hi / g) + 1.0;
        if (!std::isfinite(k0) || !std::isfinite(k1)) return;
        for (double k = k0; k <= k1; k += 1.0) {
            const double v = k * g;
            if (v > lo && v < hi) draw(v);
        }
    };
    each(top, top + height, [&](double y) { pbx.LineBy(left, y, width, 0, kGridGrey); });
    each(left, left + width, [&](double x) { pbx.LineBy(x, top, 0, height, kGridGrey); });
    pbx.SetScaleLeft(keepLeft);
    pbx.SetScaleTop(keepTop);
}

void DrawRoomGrid(Canvas& pbx, const DrawEnv& env) {
    DrawGrid(pbx, PointXY{0, 0}, env.fGridUnitRoom, env.bUnitsMeters);
}

}  // namespace orpa
