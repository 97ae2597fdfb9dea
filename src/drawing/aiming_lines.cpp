#include "drawing/aiming_lines.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/numeric.h"
#include "model/units.h"

namespace orpa {

namespace {
constexpr Rgb kBlue = RgbHex(0x0000FF);

// Where a label lies in the picture's user units.
struct LabelBox {
    double left, top, right, bottom;
    bool Overlaps(const LabelBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// The box of a text written with its top-left corner at (x, y).
LabelBox TextBox(const Canvas& pbx, double x, double y, const std::string& text) {
    const double pxW = pbx.Width() / pbx.TwipsPerPixelX();
    const double pxH = pbx.Height() / pbx.TwipsPerPixelY();
    const double w = pxW > 0 ? pbx.TextWidthPx(text) * std::abs(pbx.ScaleWidth()) / pxW : 0;
    const double h = pxH > 0 ? pbx.TextHeightPx() * std::abs(pbx.ScaleHeight()) / pxH : 0;
    return {x, y, x + w, y + h};
}
}  // namespace

std::string AimLabel(float fLength_, float fBassDist_, bool bShowDelay_, const DrawEnv& env) {
    const double c = env.fSoundSpeed;
    if (bShowDelay_) return std::to_string(ToInt32((fBassDist_ - fLength_) * 1000.0 / c)) + "ms";
    const double k = LabelPerMetre(env.bUnitsMeters);
    // The unit padded to four characters, so the delay starts at the same place in both units.
    std::string unit = UnitLabel(env.bUnitsMeters);
    unit.resize(4, ' ');
    return std::to_string(ToInt32(fLength_ * k)) + unit +
           std::to_string(ToInt32(fLength_ * 1000.0 / c)) + "ms";
}

void DrawAimingLineTable(Canvas& pbx, std::span<const AimLine> table,
                         std::array<float, 2> faBassBox_, bool bShowDelay_, bool bBassBox_,
                         const DrawEnv& env, std::span<const TextSpot> keepClear) {
    const float bx = faBassBox_[0], by = -faBassBox_[1];
    // Lines that end close together would write their labels into one another: a label that
    // would overlap one written before it is left out.
    std::vector<LabelBox> written;
    for (const TextSpot& t : keepClear)
        if (!t.text.empty()) written.push_back(TextBox(pbx, t.x, t.y, t.text));
    for (const AimLine& row : table) {
        const float x = row[0], y = row[1], dx = row[2], dy = row[3];
        if (row[4] == 0) {
            pbx.SetDrawWidth(1);
            pbx.LineBy(x, y, dx, dy, kBlack);
            continue;
        }
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 120) {
            pbx.LineBy(x, y, dx, dy, kBlue);
        } else {
            pbx.LineBy(x, y, dx, dy, kBlack);
            pbx.LineBy(x, y, dx * 120 / len, dy * 120 / len, kBlue);
        }
        const float ex = x + dx, ey = y + dy;
        const float bassDist = std::sqrt((ex - bx) * (ex - bx) + (ey - by) * (ey - by));
        const std::string text = AimLabel(len, bassDist, bShowDelay_, env);
        const LabelBox box = TextBox(pbx, ex, ey, text);
        bool clear = true;
        for (const LabelBox& other : written) clear = clear && !box.Overlaps(other);
        if (!clear) continue;
        written.push_back(box);
        pbx.SetCurrent(ex, ey);
        pbx.Print(text);
    }
    if (bBassBox_) pbx.BoxBy(bx, by, -0.4, -1.1);
}

void DrawAimingLines(Canvas& pbx, const Room& oRoom_, const LineArray& oLineArray_,
                     const SystemData& sys, std::array<float, 2> faBassBox_, bool bShowDelay_,
                     bool bBassBox_, const DrawEnv& env, std::span<const TextSpot> keepClear) {
    const std::vector<AimLine> table = GetAimLines(oRoom_, oLineArray_, sys, 2.0f);
    DrawAimingLineTable(pbx, table, faBassBox_, bShowDelay_, bBassBox_, env, keepClear);
}

}  // namespace orpa
