// The rigging printout: the rigging data of the array as text, for the rigging page and the
// print version.

#include <cmath>
#include <string>

#include "model/line_array.h"
#include "model/units.h"
#include "text/string_ids.h"

namespace orpa {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kDegree = "\u00B0";

}  // namespace

// Builds the text in one pass, from tilt and pick point through weights and height to the cabinet
// list. The tilt and hole number can depend on the stored faCOM, which this const method doesn't
// refresh, so GFACalcCOM must have run after the last change to the cabinets.
std::string LineArray::GSGetPrintout(const SystemData& sys,
                                     const std::function<std::string(int id)>& loadString_,
                                     bool bUnitsMeters_, const NumberFormat& format_) const {
    // Without a loader the labels come out empty, but the numbers are still written.
    auto S = [&](int id) { return loadString_ ? loadString_(id) : std::string(); };
    // A value rounded to 2 decimals (halves to even) and written with up to 7 digits.
    auto R = [&](double v) { return NumToStr(RoundDecimals(v, 2), 7, format_.decimal); };

    const bool standard = iArrayType == 0;
    const float f = ShownPerMetre(bUnitsMeters_);
    const std::string unit = UnitLabel(bUnitsMeters_);
    const float frameWeight = standard ? 33.0f : 12.0f;
    const int maxWeight = standard ? 850 : 350;
    const float a1 = GFFirstAngle(sys);

    std::string out;

    if (bMounting && a1 < 0.0f)
        out += S(kStrUptiltNote) + kCrLf + S(kStrUptiltStrapNote) + kCrLf + kCrLf;

    // The hole index counts from 0 and is printed from 1. When iaAngle[0] holds an angle, this is
    // the hole whose hanging angle comes nearest to it.
    out += S(kStrPrintPickPointX) + R(f * faCradle[0]) + unit + "   y: " + R(f * faCradle[1]) +
           unit + "\t" + S(kStrPrintPinPoint) + std::to_string(GIPinPoint(sys) + 1) + kCrLf;

    out += S(standard ? kStrPrintCradleAngleStandard : kStrPrintCradleAngleCompact) + R(-a1) +
           kDegree + kCrLf;

    // Each figure is the sum over all cabinets of that type, not the weight of one cabinet.
    const float wG = GFGetSpeakerByType(sys, sys.types.giTypeGerade);
    const float wS = GFGetSpeakerByType(sys, sys.types.giTypeSchraeg);
    const float wB = GFGetSpeakerByType(sys, sys.types.giTypeBass);
    // 5 kg plus 0.25 kg per position, with the count rounded down to even: 7 positions give 6.5
    // kg.
    const float wC = GFGetCableWeight();
    auto weightLine = [&](int id, float kg) { out += S(id) + R(kg) + "kg " + kCrLf; };
    if (standard) {
        weightLine(kStrPrintStraightWeight, wG);
        weightLine(kStrPrintTrapezoidalWeight, wS);
        weightLine(kStrPrintBassWeightStandard, wB);
        weightLine(kStrPrintCableWeightStandard, wC);
    } else {
        weightLine(kStrPrintCompactWeight, wG);
        weightLine(kStrPrintBassWeightCompact, wB);
        weightLine(kStrPrintCableWeightCompact, wC);
    }

    const float w = GFGetSpeakerWeight(sys);
    double total = 0.0;
    if (bMounting) {
        const float sum = w + frameWeight + wC;
        // Rounded like the printed figure, so the limit check agrees with what the reader sees:
        // 850.004 prints as 850 and gives no warning.
        total = RoundDecimals(sum, 2);
        out += S(standard ? kStrPrintFrameWeightStandard : kStrPrintFrameWeightCompact) + kCrLf;
        out += S(kStrPrintTotalWeight) + R(sum) + "kg " + kCrLf;
    } else {
        const float sum = w + wC;
        total = RoundDecimals(sum, 2);
        out += S(kStrPrintTotalWeight) + R(sum) + "kg " + kCrLf + kCrLf;
    }

    if (total > maxWeight) {
        out += S(kStrWeightWarning) + std::to_string(maxWeight) + "kg " + kCrLf;
        out += std::string(67, '!') + kCrLf;
    }

    const std::array<float, 4> b = GFAGetBounds(sys);
    // Elements 1 and 3 are the y extremes already multiplied by iMountSign, which can swap their
    // order, hence the absolute value.
    out += S(kStrPrintHeight) + R(std::fabs(b[1] - b[3]) * f) + unit + kCrLf + kCrLf;

    // Cabinet list, top cabinet first.
    auto boxLine = [&](int i) {
        const int16_t code = iaType[static_cast<size_t>(i)];
        std::string name;
        if (code == sys.types.giTypeGerade) {
            name = standard ? "TVL 6 S Straight" : "TVL 4 C";
        } else if (code == sys.types.giTypeSchraeg) {
            // The compact system has no trapezoidal cabinet and gives no box line for it.
            if (standard) name = "TVL 6 T Trapezoidal";
        } else if (code == sys.types.giTypeBass) {
            name = standard ? "TVL 9 F Bass" : "TVL 9 C Bass";
        }
        // Box numbers follow the position, so a skipped cabinet leaves a gap in the numbering.
        if (name.empty()) return;
        out += S(kStrPrintBox) + std::to_string(i + 1) + "\t" + name + kCrLf;
    };
    // Entry j is the joint between positions j - 1 and j. Entry 0 holds the tilt or pick hole
    // instead, so callers start at 1.
    auto angleLine = [&](int j) {
        out += std::string("\t\t") + S(kStrPrintBoxAngle) +
               NumToStr(SplayAngleOfIndex(iaAngle[static_cast<size_t>(j)]), 15, format_.decimal) +
               kDegree + kCrLf;
    };
    const int n = NumUsed();
    if (bMounting) {
        for (int i = 0; i < n; ++i) {
            boxLine(i);
            if (i != n - 1) angleLine(i + 1);
        }
    } else {
        // Position 0 is at the bottom here. Three cabinets print as box 3, joint 2, box 2, joint
        // 1, box 1.
        for (int i = n - 1; i >= 0; --i) {
            if (i != n - 1) angleLine(i + 1);
            boxLine(i);
        }
    }
    return out;
}

}  // namespace orpa
