// The rigging printout: the rigging data of the array as text, for the rigging page and the
// print version.

#include <cmath>
#include "model/units.h"
#include <string>

#include "model/line_array.h"

namespace orpa {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kDegree = "\u00B0";

// String ids of the printout texts.
enum : int {
    kIdUptilt = 177,
    kIdUptiltStrap = 178,
    kIdPickPoint = 179,
    kIdPinPoint = 181,
    kIdCradleAngleCompact = 182,
    kIdStraightWeight = 183,
    kIdTrapezoidalWeight = 184,
    kIdCableWeightStd = 185,
    kIdFrameWeightStd = 186,
    kIdTotalWeight = 187,
    kIdHeight = 188,
    kIdBox = 189,
    kIdAngle = 190,
    kIdWarning = 249,
    kIdBassWeightCompact = 257,
    kIdCompactWeight = 261,
    kIdBassWeightStd = 262,
    kIdCableWeightCompact = 263,
    kIdCradleAngleStd = 264,
    kIdFrameWeightCompact = 270,
};

}  // namespace

std::string LineArray::GSGetPrintout(const SystemData& sys,
                                     const std::function<std::string(int id)>& loadString_,
                                     bool bUnitsMeters_, const NumberFormat& format_) const {
    auto S = [&](int id) { return loadString_ ? loadString_(id) : std::string(); };
    // A value rounded to 2 decimals (halves to even) and written with up to 7 digits.
    auto R = [&](double v) { return NumToStr(RoundDecimals(v, 2), 7, format_.decimal); };

    const bool standard = iArrayType == 0;
    const float f = bUnitsMeters_ ? 1.0f : kFeetPerMetre;
    const std::string unit = bUnitsMeters_ ? "m" : "ft";
    const float frameWeight = standard ? 33.0f : 12.0f;
    const int maxWeight = standard ? 850 : 350;
    const float a1 = GFFirstAngle(sys);

    std::string out;

    if (bMounting && a1 < 0.0f) out += S(kIdUptilt) + kCrLf + S(kIdUptiltStrap) + kCrLf + kCrLf;

    out += S(kIdPickPoint) + R(f * faCradle[0]) + unit + "   y: " + R(f * faCradle[1]) + unit +
           "\t" + S(kIdPinPoint) + std::to_string(GIPinPoint(sys) + 1) + kCrLf;

    out += S(standard ? kIdCradleAngleStd : kIdCradleAngleCompact) + R(-a1) + kDegree + kCrLf;

    const float wG = GFGetSpeakerByType(sys, sys.types.giTypeGerade);
    const float wS = GFGetSpeakerByType(sys, sys.types.giTypeSchraeg);
    const float wB = GFGetSpeakerByType(sys, sys.types.giTypeBass);
    const float wC = GFGetCableWeight();
    auto weightLine = [&](int id, float kg) { out += S(id) + R(kg) + "kg " + kCrLf; };
    if (standard) {
        weightLine(kIdStraightWeight, wG);
        weightLine(kIdTrapezoidalWeight, wS);
        weightLine(kIdBassWeightStd, wB);
        weightLine(kIdCableWeightStd, wC);
    } else {
        weightLine(kIdCompactWeight, wG);
        weightLine(kIdBassWeightCompact, wB);
        weightLine(kIdCableWeightCompact, wC);
    }

    const float w = GFGetSpeakerWeight(sys);
    double total = 0.0;
    if (bMounting) {
        const float sum = w + frameWeight + wC;
        total = RoundDecimals(sum, 2);
        out += S(standard ? kIdFrameWeightStd : kIdFrameWeightCompact) + kCrLf;
        out += S(kIdTotalWeight) + R(sum) + "kg " + kCrLf;
    } else {
        const float sum = w + wC;
        total = RoundDecimals(sum, 2);
        out += S(kIdTotalWeight) + R(sum) + "kg " + kCrLf + kCrLf;
    }

    if (total > maxWeight) {
        out += S(kIdWarning) + std::to_string(maxWeight) + "kg " + kCrLf;
        out += std::string(67, '!') + kCrLf;
    }

    const std::array<float, 4> b = GFAGetBounds(sys);
    out += S(kIdHeight) + R(std::fabs(b[1] - b[3]) * f) + unit + kCrLf + kCrLf;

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
        if (name.empty()) return;
        out += S(kIdBox) + std::to_string(i + 1) + "\t" + name + kCrLf;
    };
    auto angleLine = [&](int j) {
        out += std::string("\t\t") + S(kIdAngle) +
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
        for (int i = n - 1; i >= 0; --i) {
            if (i != n - 1) angleLine(i + 1);
            boxLine(i);
        }
    }
    return out;
}

}  // namespace orpa
