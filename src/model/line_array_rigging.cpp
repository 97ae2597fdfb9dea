// Rigging geometry of the line array: tilt of the first cabinet, hanging angle per pick hole,
// centre of mass, weights, bounding box, per-cabinet centres of mass and the acoustic origins
// with their axis angles in the venue.

#include <cmath>

#include "model/line_array.h"
#include "model/rotation.h"

namespace orpa {

namespace {

enum class Kind { None, Gerade, Schraeg, Bass };

Kind KindOf(const SystemData& sys, int16_t code) {
    if (code == sys.types.giTypeGerade) return Kind::Gerade;
    if (code == sys.types.giTypeSchraeg) return Kind::Schraeg;
    if (code == sys.types.giTypeBass) return Kind::Bass;
    return Kind::None;
}

float WeightOf(const SpeakerGeom& g, Kind k) {
    switch (k) {
        case Kind::Gerade:
            return g.fWeightG;
        case Kind::Schraeg:
            return g.fWeightS;
        case Kind::Bass:
            return g.fWeightB;
        case Kind::None:
            break;
    }
    return 0.0f;
}

PointXY ComOf(const SpeakerGeom& g, Kind k) {
    switch (k) {
        case Kind::Gerade:
            return g.tCOMG;
        case Kind::Schraeg:
            return g.tCOMS;
        case Kind::Bass:
            return g.tCOMB;
        case Kind::None:
            break;
    }
    return {};
}

PointXY AcOriginOf(const SpeakerGeom& g, Kind k) {
    switch (k) {
        case Kind::Gerade:
            return g.tAcOriginG;
        case Kind::Schraeg:
            return g.tAcOriginS;
        case Kind::Bass:
            return g.tAcOriginB;
        case Kind::None:
            break;
    }
    return {};
}

PointXY BackTopOf(const SpeakerGeom& g, Kind k) {
    switch (k) {
        case Kind::Gerade:
            return g.tBackTopG;
        case Kind::Schraeg:
            return g.tBackTopS;
        case Kind::Bass:
            return g.tBackTopB;
        case Kind::None:
            break;
    }
    return {};
}

// Step from a cabinet's origin to the next one's; a position without a known cabinet does not
// advance the walk.
PointXY StepOf(const SpeakerGeom& g, Kind k) {
    switch (k) {
        case Kind::Gerade:
        case Kind::Schraeg:
            return g.tTopGS;
        case Kind::Bass:
            return g.tTopB;
        case Kind::None:
            break;
    }
    return {};
}

PointXY Add(PointXY a, PointXY b) {
    return {a.fX + b.fX, a.fY + b.fY};
}

// Number of pick holes that really exist in the frame record.
int NumHoles(const CradleRec& c) {
    int n = c.iNumHoles;
    if (n > static_cast<int>(c.faHoleX.size())) n = static_cast<int>(c.faHoleX.size());
    if (n > static_cast<int>(c.faHoleY.size())) n = static_cast<int>(c.faHoleY.size());
    return n < 0 ? 0 : n;
}

// A pick hole index as the geometry uses it: a hole outside the frame reads as hole 0.
int BoundedHole(const CradleRec& c, int p) {
    return (p >= 0 && p < NumHoles(c)) ? p : 0;
}

PointXY HoleAt(const CradleRec& c, int p) {
    if (NumHoles(c) == 0) return {};
    const auto k = static_cast<size_t>(BoundedHole(c, p));
    return {c.faHoleX[k], c.faHoleY[k]};
}

// One position of the walk along the array.
struct WalkItem {
    int i;         // position
    Kind kind;     // cabinet at the position
    float a;       // accumulated tilt a(i), degrees
    PointXY o;     // origin O(i) of the cabinet in the walk's frame
    PointXY next;  // O(i + 1)
    Turn r;        // R_i: a cabinet-frame point into the walk\'s frame, RotatePoint(p, -a(i))
};

// The walk shared by the centre of mass, the bounds, the per-cabinet points and the origins:
// a(0) = base (+ 4.5 when position 0 is trapezoidal), a(i) = a(i - 1) + splay of joint i;
// O(0) = start, O(i + 1) = O(i) + RotatePoint(step, -a(i)).
template <class Visit>
void Walk(const SystemData& sys, const TypeList& types, const AngleList& angles, int n, float base,
          PointXY start, Visit visit) {
    float a = base;
    PointXY o = start;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(i);
        const Kind kind = KindOf(sys, types[k]);
        if (i == 0) {
            if (kind == Kind::Schraeg) a = ToSingle(static_cast<double>(a) + 4.5);
        } else {
            a = ToSingle(static_cast<double>(a) + LineArray::SplayAngleOfIndex(angles[k]));
        }
        const Turn r(-a);
        const PointXY next = Add(o, r(StepOf(sys.geom, kind)));
        visit(WalkItem{i, kind, a, o, next, r});
        o = next;
    }
}

}  // namespace

float LineArray::GFFirstAngle(const SystemData& sys) const {
    if (bMounting) {
        if (bAngleOrPin) return GFAngleFromPin(sys, iaAngle[0]);
        return ToSingle(static_cast<double>(iaAngle[0]) / 10.0);
    }
    return ToSingle(-static_cast<double>(iaAngle[0]) / 10.0);
}

float LineArray::GFAngleFromPin(const SystemData& sys, int16_t pinNumber_) const {
    const PointXY h = HoleAt(sys.cradle, pinNumber_);
    const float dx = faCOM[0] - h.fX;
    const float dy = faCOM[1] - h.fY;
    if (dy == 0.0f) {
        // Centre of mass level with the hole: no tilt brings it below the hole.
        if (dx == 0.0f) return 0.0f;
        return dx > 0.0f ? 90.0f : -90.0f;
    }
    const float q = dx / dy;
    return ToSingle(std::atan(static_cast<double>(q)) * 180.0 / static_cast<double>(kPiSingle));
}

int16_t LineArray::GIPinPoint(const SystemData& sys) const {
    if (bAngleOrPin) return static_cast<int16_t>(BoundedHole(sys.cradle, iaAngle[0]));
    const double t = static_cast<double>(iaAngle[0]) / 10.0;
    int16_t best = 0;
    double d = std::fabs(t - static_cast<double>(GFAngleFromPin(sys, 0)));
    const int nh = NumHoles(sys.cradle);
    for (int p = 1; p < nh; ++p) {
        const double dp =
            std::fabs(t - static_cast<double>(GFAngleFromPin(sys, static_cast<int16_t>(p))));
        if (dp < d) {
            best = static_cast<int16_t>(p);
            d = dp;
        }
    }
    return best;
}

float LineArray::GFPinPointRemainder(const SystemData& sys) const {
    if (bAngleOrPin) return 0.0f;
    return ToSingle(static_cast<double>(iaAngle[0]) / 10.0 -
                    static_cast<double>(GFAngleFromPin(sys, GIPinPoint(sys))));
}

std::array<float, 2> LineArray::GFACalcCOM(const SystemData& sys) {
    const SpeakerGeom& g = sys.geom;
    double sx = 0.0, sy = 0.0;
    Walk(sys, iaType, iaAngle, NumUsed(), 0.0f, PointXY{}, [&](const WalkItem& w) {
        const double weight = WeightOf(g, w.kind);
        if (weight == 0.0) return;
        const PointXY p = Add(w.o, w.r(ComOf(g, w.kind)));
        sx += weight * p.fX;
        sy += weight * p.fY;
    });
    // The total weight comes from the counts, as the rigging data report it.
    const double m = static_cast<double>(iNumSch) * g.fWeightS +
                     static_cast<double>(iNumGer) * g.fWeightG +
                     static_cast<double>(iNumBass) * g.fWeightB;
    if (m == 0.0) {
        faCOM = {0.0f, 0.0f};
    } else {
        faCOM = {ToSingle(sx / m), ToSingle(sy / m * iMountSign)};
    }
    return faCOM;
}

float LineArray::GFGetSpeakerWeight(const SystemData& sys) const {
    double w = 0.0;
    const int n = NumUsed();
    for (int i = 0; i < n; ++i)
        w += WeightOf(sys.geom, KindOf(sys, iaType[static_cast<size_t>(i)]));
    return ToSingle(w);
}

float LineArray::GFGetSpeakerByType(const SystemData& sys, int16_t Type_) const {
    double w = 0.0;
    const int n = NumUsed();
    for (int i = 0; i < n; ++i) {
        const int16_t code = iaType[static_cast<size_t>(i)];
        if (code == Type_) w += WeightOf(sys.geom, KindOf(sys, code));
    }
    return ToSingle(w);
}

float LineArray::GFGetCableWeight() const {
    const int n = NumUsed();
    return ToSingle(static_cast<double>(n - n % 2) * 0.5 / 2.0 + 5.0);
}

std::array<float, 2> LineArray::GFAArrayZero(const SystemData& sys,
                                             std::array<float, 2> faPickPoint_) const {
    if (!bMounting) return faPickPoint_;
    const PointXY h = RotatePoint(HoleAt(sys.cradle, GIPinPoint(sys)), -GFFirstAngle(sys));
    return {faPickPoint_[0] - h.fX, faPickPoint_[1] - h.fY};
}

std::array<float, 4> LineArray::GFAGetBounds(const SystemData& sys) const {
    const std::array<float, 2> z = GFAArrayZero(sys, {0.0f, 0.0f});
    const PointXY zero{z[0], z[1]};
    const float a1 = GFFirstAngle(sys);
    float maxX = 0, minX = 0, maxY = 0, minY = 0;
    auto widen = [&](PointXY p) {
        if (p.fX > maxX) maxX = p.fX;
        if (p.fX < minX) minX = p.fX;
        if (p.fY > maxY) maxY = p.fY;
        if (p.fY < minY) minY = p.fY;
    };
    for (PointXY corner : {sys.cradle.tCornerD, sys.cradle.tCornerA, sys.cradle.tCornerC})
        widen(Add(RotatePoint(corner, -a1), zero));
    Walk(sys, iaType, iaAngle, NumUsed(), a1, zero, [&](const WalkItem& w) {
        if (w.kind == Kind::None) return;  // no outline of its own
        widen(Add(w.o, w.r(BackTopOf(sys.geom, w.kind))));
        widen(w.next);
    });
    const auto s = static_cast<float>(iMountSign);
    return {maxX, s * maxY, minX, s * minY};
}

std::array<float, 2 * kNumPositions> LineArray::GFAGetCOMPTS(const SystemData& sys) const {
    std::array<float, 2 * kNumPositions> r{};
    const auto s = static_cast<float>(iMountSign);
    Walk(sys, iaType, iaAngle, NumUsed(), GFFirstAngle(sys), PointXY{}, [&](const WalkItem& w) {
        if (w.kind == Kind::None) return;
        const PointXY p = Add(w.o, w.r(ComOf(sys.geom, w.kind)));
        r[static_cast<size_t>(w.i)] = p.fX;
        r[static_cast<size_t>(w.i + kNumPositions)] = p.fY * s;
    });
    return r;
}

CabinetOrigins LineArray::GFAGetOriginPTSandAng(const SystemData& sys, bool bRealCoord_) const {
    CabinetOrigins r{};
    std::array<float, 2> off = GFAArrayZero(sys, {faCradle[0], 0.0f});
    off[1] = faCradle[1] - off[1];
    const auto s = static_cast<float>(iMountSign);
    Walk(sys, iaType, iaAngle, NumUsed(), GFFirstAngle(sys), PointXY{}, [&](const WalkItem& w) {
        if (w.kind == Kind::None) return;  // no acoustic origin: its entries stay 0
        const PointXY p = w.r(AcOriginOf(sys.geom, w.kind));
        const auto i = static_cast<size_t>(w.i);
        r[i] = p.fX + w.o.fX + off[0];
        const float y = p.fY + w.o.fY;
        r[i + kNumPositions] = bRealCoord_ ? y * -s + off[1] : y * s - off[1];
        r[i + 2 * kNumPositions] = s * -w.a;
    });
    return r;
}

}  // namespace orpa
