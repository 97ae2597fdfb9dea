#include "drawing/aiming_lines.h"

#include <cmath>
#include <string>

#include "model/numeric.h"
#include "model/units.h"

namespace orpa {

namespace {
constexpr Rgb kBlue = RgbHex(0x0000FF);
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
                         const DrawEnv& env) {
    const float bx = faBassBox_[0], by = -faBassBox_[1];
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
        pbx.SetCurrent(ex, ey);
        pbx.Print(AimLabel(len, bassDist, bShowDelay_, env));
    }
    if (bBassBox_) pbx.BoxBy(bx, by, -0.4, -1.1);
}

void DrawAimingLines(Canvas& pbx, const Room& oRoom_, const LineArray& oLineArray_,
                     const SystemData& sys, std::array<float, 2> faBassBox_, bool bShowDelay_,
                     bool bBassBox_, const DrawEnv& env) {
    const std::vector<AimLine> table = GetAimLines(oRoom_, oLineArray_, sys, 2.0f);
    DrawAimingLineTable(pbx, table, faBassBox_, bShowDelay_, bBassBox_, env);
}

}  // namespace orpa
