#include "drawing/spl_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "model/numeric.h"
#include "model/units.h"
#include "text/string_ids.h"

namespace orpa {

namespace {
constexpr Rgb kLightGrey = RgbHex(0xC0C0C0);
constexpr Rgb kMidGrey = RgbHex(0x909090);
constexpr Rgb kTickGrey = RgbHex(0x808080);

// Number of levels of a curve (the two trailing elements are its maximum and minimum).
size_t LevelCount(std::span<const float> c) {
    return c.size() >= 2 ? c.size() - 2 : 0;
}

bool Finite(float v) {
    return std::isfinite(v);
}
}  // namespace

void DrawAreaSPLProfile(Canvas& pbx, std::span<const float> faSPL_, const AreaLine& area,
                        float fMax_, float fMin_) {
    const float len = area[5];
    if (!std::isfinite(len) || len == 0) return;
    const size_t n = LevelCount(faSPL_);
    if (n < 2) return;
    const double keepLeft = pbx.ScaleLeft(), keepTop = pbx.ScaleTop();
    pbx.SetScaleLeft(keepLeft - area[0]);
    pbx.SetScaleTop(keepTop + area[1]);

    const float step = len / static_cast<float>(n);
    const double a = area[4] * kAreaTiltDegToRad;
    const double sx = std::cos(a) * step, sy = std::sin(a) * step;
    double ky = 0, base = 0;
    if (fMax_ != fMin_) {
        ky = 20.0 / (fMax_ - fMin_) * pbx.ScaleHeight() * pbx.TwipsPerPixelY() / pbx.Height();
        base = fMin_ - 0.1 * (fMax_ - fMin_);
        if (!std::isfinite(ky) || !std::isfinite(base)) ky = base = 0;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const float l0 = faSPL_[i], l1 = faSPL_[i + 1];
        if (!Finite(l0) || !Finite(l1)) continue;
        const double i0 = static_cast<double>(i), i1 = i0 + 1;
        const double y0 = ky == 0 ? 0 : (base - l0) * ky;
        const double y1 = ky == 0 ? 0 : (base - l1) * ky;
        pbx.Line(i0 * sx, -i0 * sy + y0, i1 * sx, -i1 * sy + y1);
    }
    pbx.SetScaleLeft(keepLeft);
    pbx.SetScaleTop(keepTop);
}

void DrawAreaSPLProfile(Canvas& pbx, std::span<const float> faSPL_, int iArea_, const Room& oRoom_,
                        float fMax_, float fMin_) {
    const std::vector<float> a = oRoom_.GFAGetAudienceAreaByIndex(static_cast<int16_t>(iArea_ + 1));
    if (a.size() != 6) return;
    AreaLine area{};
    std::copy(a.begin(), a.end(), area.begin());
    DrawAreaSPLProfile(pbx, faSPL_, area, fMax_, fMin_);
}

void DrawSPLGraph(Canvas& pbx, std::span<const float> faSPL_, float fLength_, int iArea_,
                  float fXStep_, Rgb lColor_, const DrawEnv& env) {
    pbx.Clear();
    // A picture of no size has no plot to draw into.
    if (pbx.PixelWidth() <= 0 || pbx.PixelHeight() <= 0) return;
    const size_t n = LevelCount(faSPL_);
    double mx = faSPL_.size() >= 2 ? faSPL_[faSPL_.size() - 2] : 0;
    double mn = faSPL_.size() >= 2 ? faSPL_[faSPL_.size() - 1] : 0;
    if (!std::isfinite(mx) || !std::isfinite(mn)) {
        // The range of the levels that can be drawn; none gives an empty 0..10 dB scale.
        mx = -std::numeric_limits<double>::infinity();
        mn = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < n; ++i) {
            if (!Finite(faSPL_[i])) continue;
            mx = std::max(mx, static_cast<double>(faSPL_[i]));
            mn = std::min(mn, static_cast<double>(faSPL_[i]));
        }
        if (!(mx >= mn)) mx = mn = 0;
    }
    const double bottom = std::floor(mn / 10) * 10;
    double top = std::floor(mx / 10) * 10;
    if (mx / 10 != std::floor(mx / 10)) top += 10;
    if (top == bottom) top = bottom + 10;
    const double range = top - bottom;
    if (!std::isfinite(range) || !(range > 0)) return;

    pbx.SetScaleMode(ScaleMode::Pixels);
    pbx.SetScaleHeight(range * 1.3);
    pbx.SetScaleTop(-range * 1.11);
    pbx.SetScaleLeft(-50);
    const double w = RoundHalfEven(pbx.ScaleWidth() - 50 - 20);
    const double f = Fix(pbx.ScaleHeight() * pbx.TwipsPerPixelX() / pbx.Height());

    // The line loops below walk the level range; a range of far more lines than the picture
    // has pixels (levels of no physical meaning) is not drawn line by line.
    const double maxLines = 4.0 * std::max(1, pbx.PixelHeight()) + 100;

    if (range < 20) {
        for (int i = 0; i <= static_cast<int>(range); ++i) {
            if (i != 0 && i != static_cast<int>(range)) pbx.LineBy(0, -i, w, 0, kLightGrey);
            pbx.LineBy(-2, -i, 2, 0, kTickGrey);
        }
    }
    auto firstMultiple = [&](double step) {
        return std::fmod(bottom, step) == 0 ? bottom : std::floor(bottom / step) * step;
    };
    if (range / 5 <= maxLines) {
        const double s = firstMultiple(5);
        const int jn = static_cast<int>(range / 5);
        for (int j = 0; j <= jn; ++j) {
            const double y = bottom - (s + 5.0 * j);
            if (j != 0 && j != jn) pbx.LineBy(0, y, w, 0, kMidGrey);
            pbx.LineBy(-5, y, 5, 0, kTickGrey);
        }
    }
    // The distance labels' row below the axis, and its first label "0 m": a level label that
    // would overlap it sits one text line higher, just above the row.
    const float grid = env.fGridUnitArea;
    const double lineH = pbx.TextHeightPx() / pbx.PixelsPerUnitY();
    const double unitX = 1.0 / pbx.PixelsPerUnitX();
    const double rowTop = 2 * f;
    const double zeroLeft = -4 - 7;
    const double zeroRight =
        zeroLeft + pbx.TextWidthPx(NumberItem(0, env.fmt) + UnitLabel(env.bUnitsMeters)) * unitX;
    const bool hasLength = fLength_ > 0 && std::isfinite(fLength_);
    const double gridStep =
        hasLength ? w / (fLength_ * LabelPerMetre(env.bUnitsMeters)) * grid : 0.0;
    const bool distanceRow = hasLength && std::isfinite(gridStep) && gridStep >= 1.0;
    if (range / 10 <= maxLines) {
        const double s = firstMultiple(10);
        const int mn10 = static_cast<int>(range / 10);
        for (int m = 0; m <= mn10; ++m) {
            const double y = bottom - (s + 10.0 * m);
            pbx.LineBy(-10, y, 10, 0, kTickGrey);
            const std::string label = NumberItem(bottom + 10.0 * m, env.fmt) + "dB";
            double ly = y - 5 * f;
            const double right = -45 + pbx.TextWidthPx(label) * unitX;
            if (distanceRow && ly < rowTop + lineH && ly + lineH > rowTop && right > zeroLeft &&
                -45 < zeroRight) {
                ly = rowTop - lineH;
            }
            pbx.SetCurrent(-45, ly);
            pbx.Print(label);
        }
    }

    pbx.SetCurrent(pbx.ScaleWidth() / 2 + pbx.ScaleLeft() - 50, pbx.ScaleTop());
    pbx.Print(env.Text(kStrAreaSpaced) + std::to_string(iArea_));

    if (hasLength) {
        const double p = gridStep;
        const char* unit = UnitLabel(env.bUnitsMeters);
        // A grid step below one pixel (or a non-positive grid setting) draws no distance
        // grid, ticks or labels.
        if (std::isfinite(p) && p >= 1.0) {
            const int nt = static_cast<int>(RoundHalfEven(w / p));
            // Label t: its text and its left edge (the label is set left of its tick by the
            // digits of its whole part).
            auto text = [&](int t) {
                return NumberItem(RoundDecimals(static_cast<double>(t) * grid, 2), env.fmt) + unit;
            };
            // A label that would run past the picture's right edge ends at the edge, so that
            // it shows whole with its unit.
            const double rightEdge = pbx.ScaleLeft() + pbx.ScaleWidth();
            auto left = [&](int t) {
                const double dist = static_cast<double>(t) * grid;
                int d = 1;
                while (std::floor(dist / std::pow(10.0, d)) > 0 && d < 40) ++d;
                return std::min(t * p - 4 - 7 * d, rightEdge - pbx.TextWidthPx(text(t)) * unitX);
            };
            // Every grid step gets its line and tick; the labels, where they are wider than a
            // step, only every second (third, ...) step from the first, so none overlaps the
            // next one drawn.
            auto fits = [&](int every) {
                for (int t = 0; t + every <= nt; t += every) {
                    if (left(t) + pbx.TextWidthPx(text(t)) * unitX > left(t + every)) return false;
                }
                return true;
            };
            int every = 1;
            while (every < nt && !fits(every)) ++every;
            for (int t = 0; t <= nt; ++t) {
                const double x = t * p;
                pbx.LineBy(x, 0, 0, bottom - top + 5 * f, kLightGrey);
                pbx.LineBy(x, 10 * f, 0, -10 * f, kTickGrey);
                if (t % every != 0) continue;
                pbx.SetCurrent(left(t), 2 * f);
                pbx.Print(text(t));
            }
        }
        pbx.Line(0, 0, w, 0, kTickGrey);
        pbx.Line(0, 0, 0, bottom - top, kTickGrey);
    }

    pbx.SetScaleTop(pbx.ScaleTop() - bottom);
    DrawSPLCurve(pbx, faSPL_, lColor_, fXStep_);
}

void DrawSPLCurve(Canvas& pbx, std::span<const float> faSPL_, Rgb lColor_, float fXStep_) {
    const size_t n = LevelCount(faSPL_);
    for (size_t i = 0; i + 1 < n; ++i) {
        const float l0 = faSPL_[i], l1 = faSPL_[i + 1];
        if (!Finite(l0) || !Finite(l1)) continue;
        const double x0 = static_cast<double>(i) * fXStep_;
        pbx.Line(x0, -l0, x0 + fXStep_, -l1, lColor_);
    }
}

}  // namespace orpa
