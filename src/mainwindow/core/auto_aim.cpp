#include "mainwindow/core/auto_aim.h"

#include <algorithm>

#include "model/numeric.h"
#include "model/units.h"

namespace orpa {

std::optional<float> AutoAimAngle(const AutoAimInput& in) {
    const int nAreas = std::clamp(in.numAreas, 1, 3);
    // Both walks below run from the cabinet at the frame up to and including the position
    // just after the last cabinet in use (a list of positions, so never past the last one).
    const int lastPos = std::clamp(in.numUsed, 0, kNumPositions - 1);
    double tx = 0, ty = 0, ox = 0, oy = 0;
    if (in.stacked) {
        int chosen = -1;
        double bestD = 0;
        for (int i = 0; i < nAreas; ++i) {
            const double d = in.areas[i].x1 - in.cradleX;
            if (d > 0 && (chosen == -1 || d < bestD)) {
                chosen = i;
                bestD = d;
            }
        }
        if (chosen == -1) return std::nullopt;
        tx = in.areas[chosen].x1;
        ty = in.areas[chosen].y1;
        ox = in.cradleX;
        oy = in.cradleY;
    } else {
        const AimArea& last = in.areas[nAreas - 1];
        tx = last.x2;
        ty = last.y2 - 0.1;
        if (!in.unitsMeters) {
            tx *= kMetresPerFoot;
            ty *= kMetresPerFoot;
        }
        for (int j = 0; j <= lastPos; ++j) {
            if (in.types[j] != in.codes.giTypeBass) {
                ox = in.origins[j];
                oy = in.origins[j + kNumPositions];
                break;
            }
        }
    }
    float a = Atan2Deg(static_cast<float>(tx - ox), static_cast<float>(ty - oy));
    if (in.frameTypeIndex != in.codes.giTypeGerade && in.frameTypeIndex != in.codes.giTypeBass) {
        a += 4.5f;
    }
    // Joints between the frame and the first mid/high cabinet, that one's included.
    for (int i = 0; i <= lastPos; ++i) {
        if (i >= 1) a += 1.5f * static_cast<float>(in.angles[i]);
        if (in.types[i] != in.codes.giTypeBass) break;
    }
    return a;
}

}  // namespace orpa
