/*
 * Holds the fixed figures of both loudspeaker systems and turns them into the records the rest of
 * the program computes with. MakeBuiltInStore gathers geometry and rigging frames for both
 * systems; the directivity tables in the store stay zero until a caller fills them.
 * SelectArrayType then copies one system into a SystemData, working out its sensitivity table on
 * the spot, so tables loaded into the store later reach a SystemData only by selecting again.
 * GetRotatedSpeaker reads such a selected system and leaves it unchanged.
 */
#include "model/system_data.h"

#include <cstddef>

namespace orpa {

namespace {

// Sensitivity S(b) in dB per band, 100 Hz .. 12.5 kHz.
constexpr std::array<double, kNumBands> kSensStd = {
    108,    108,    108,    107.91, 108.25, 108.21, 106.61, 106.59, 105.02, 104.71, 104.19,
    105.04, 105.42, 104.39, 102.95, 104.66, 105.6,  106.14, 107.67, 108.02, 104.86, 99.98};
constexpr std::array<double, kNumBands> kSensSm = {
    96.3,   96.3,   96.3,  101.1,  101.8,  101.8,  100.55, 99.69, 102.34, 102.79, 105.25,
    107.61, 103.99, 101.8, 102.41, 102.04, 102.22, 102.97, 103.4, 103.28, 100.2,  94.8};

// Level offsets of the three level modes: 0 detailed (relative to the mean sensitivity),
// 1 continuous, 2 peak (+6 dB). The mean is summed and divided in single precision, which
// gives 105.9191 for the standard and 101.31546 for the compact system.
SensTable MakeSensTable(const std::array<double, kNumBands>& s) {
    float sum = 0.0f;
    for (double v : s) sum += static_cast<float>(v);
    // The divisor is kNumBands written out as a float; the two must change together or the
    // detailed offsets no longer centre on the mean.
    const float mean = sum / 22.0f;
    SensTable t;
    for (size_t b = 0; b < kNumBands; ++b) {
        // At 100 Hz the standard system gets 108 - 105.9191, about 2.08 dB, in mode 0, 108 dB in
        // mode 1 and 114 dB in mode 2.
        t.v[0][b] = s[b] - static_cast<double>(mean);
        t.v[1][b] = s[b];
        t.v[2][b] = s[b] + 6.0;
    }
    return t;
}

// Builds a frame with one straight row of holes at a common height y, hole i at x0 + i * dx. Both
// hole lists get exactly `holes` elements, which keeps iNumHoles valid as their length; a negative
// count would turn into a huge size in the casts.
CradleRec MakeCradle(PointXY a, PointXY b, PointXY c, PointXY d, int16_t holes, double x0,
                     double dx, float y) {
    CradleRec r;
    r.tCornerA = a;
    r.tCornerB = b;
    r.tCornerC = c;
    r.tCornerD = d;
    r.iNumHoles = holes;
    r.fHoleRadius = 0.0125f;
    r.faHoleX.resize(static_cast<size_t>(holes));
    r.faHoleY.assign(static_cast<size_t>(holes), y);
    // Hole positions are computed in double precision and stored as singles.
    for (int16_t i = 0; i < holes; ++i)
        r.faHoleX[static_cast<size_t>(i)] = static_cast<float>(i * dx + x0);
    return r;
}

constexpr float kTwoPiSingle = 6.2831855f;

// Arc angle turned with the cabinet, brought back into 0..2*pi (exactly 2*pi stays).
float TurnArcAngle(float field, float a, bool mirror) {
    // A single correction is enough only while field lies in 0..2*pi and a is within one full turn
    // either way. Turning 0.925 back by 60 degrees (1.047) gives -0.122, which becomes 6.161.
    float v = mirror ? field - a : field + a;
    if (v < 0.0f) v += kTwoPiSingle;
    if (v > kTwoPiSingle) v -= kTwoPiSingle;
    return v;
}

}  // namespace

// Writes field by field instead of copying memory, so the index of each float depends on the order
// here and not on the struct's layout. Twelve points fill 0..23, the arc 24..26, weights with
// their centres of mass 27..35 and the last three points 36..41. A new field needs a larger array,
// since i is not checked against the size.
std::array<float, 42> SpeakerGeom::ToArray() const {
    const PointXY* pts1[] = {&tOrigin,      &tTopGS,    &tBackTopG,    &tBackBottomG,
                             &tTopB,        &tBackTopB, &tBackBottomB, &tBackTopS,
                             &tBackBottomS, &tSymA,     &tSymB,        &tArcCentre};
    std::array<float, 42> out{};
    size_t i = 0;
    for (const PointXY* p : pts1) {
        out[i++] = p->fX;
        out[i++] = p->fY;
    }
    out[i++] = fArcStart;
    out[i++] = fArcEnd;
    out[i++] = fArcRadius;
    out[i++] = fWeightB;
    out[i++] = tCOMB.fX;
    out[i++] = tCOMB.fY;
    out[i++] = fWeightG;
    out[i++] = tCOMG.fX;
    out[i++] = tCOMG.fY;
    out[i++] = fWeightS;
    out[i++] = tCOMS.fX;
    out[i++] = tCOMS.fY;
    for (const PointXY* p : {&tAcOriginB, &tAcOriginG, &tAcOriginS}) {
        out[i++] = p->fX;
        out[i++] = p->fY;
    }
    return out;
}

SpeakerGeom InitSpeakerGeometry() {
    SpeakerGeom g;
    g.tOrigin = {0.0f, 0.0f};
    g.tTopGS = {0.0f, 0.26f};
    g.tBackTopG = {-0.5975f, 0.26f};
    g.tBackBottomG = {-0.5975f, 0.0f};
    g.tTopB = {0.0f, 0.485355f};
    g.tBackTopB = {-0.58453f, 0.46002f};
    g.tBackBottomB = {-0.58453f, 0.02395f};
    g.tBackTopS = {-0.59656f, 0.21312f};
    g.tBackBottomS = {-0.59565f, 0.0468793f};
    g.tSymA = {-0.11f, 0.06f};
    g.tSymB = {-0.11f, 0.2f};
    g.tArcCentre = {-0.153f, 0.13f};
    g.fArcStart = 5.358161f;  // 307 degrees
    g.fArcEnd = 0.9250245f;   // 53 degrees
    g.fArcRadius = 0.072f;
    g.fWeightB = 41.0f;
    g.tCOMB = {-0.197f, 0.24268f};
    g.fWeightG = 30.2f;
    g.tCOMG = {-0.25f, 0.13f};
    g.fWeightS = 29.7f;
    g.tCOMS = {-0.24f, 0.13f};
    g.tAcOriginB = {-0.25f, 0.235f};
    g.tAcOriginG = {-0.25f, 0.13f};
    g.tAcOriginS = {-0.24f, 0.13f};
    return g;
}

SpeakerGeom InitSpeakerGeometrySm() {
    // The compact system has no trapezoidal cabinet: its trapezoid fields repeat the straight ones.
    SpeakerGeom g;
    g.tOrigin = {0.0f, 0.0f};
    g.tTopGS = {0.0f, 0.266f};
    g.tBackTopG = {-0.28f, 0.229f};
    g.tBackBottomG = {-0.28f, 0.037f};
    g.tTopB = {0.0f, 0.538f};
    g.tBackTopB = {-0.61f, 0.538f};
    g.tBackBottomB = {-0.61f, 0.0f};
    g.tBackTopS = {-0.28f, 0.229f};
    g.tBackBottomS = {-0.28f, 0.037f};
    g.tSymA = {-0.08f, 0.06f};
    g.tSymB = {-0.08f, 0.2f};
    g.tArcCentre = {-0.13f, 0.13f};
    g.fArcStart = 5.358161f;
    g.fArcEnd = 0.9250245f;
    g.fArcRadius = 0.072f;
    g.fWeightB = 48.0f;
    g.tCOMB = {-0.218f, 0.269f};
    g.fWeightG = 18.3f;
    g.tCOMG = {-0.119f, 0.147f};
    g.fWeightS = 18.3f;
    g.tCOMS = {-0.119f, 0.147f};
    g.tAcOriginB = {-0.218f, 0.269f};
    g.tAcOriginG = {-0.119f, 0.147f};
    g.tAcOriginS = {-0.119f, 0.147f};
    return g;
}

// Eleven holes run toward the back from x = -0.06882 in steps of 0.08 m, the last at -0.86882,
// still in front of the rear corners at -0.95691.
CradleRec InitCradle() {
    return MakeCradle({0.04309f, -0.103f}, {0.04309f, -0.023f}, {-0.95691f, -0.023f},
                      {-0.95691f, -0.103f}, 11, -0.06882, -0.08, -0.083f);
}

// Fourteen holes at half the standard spacing, from x = -0.04 to -0.56, inside the rear edge at
// -0.61.
CradleRec InitCradleSm() {
    return MakeCradle({0.013f, -0.061f}, {0.013f, 0.0f}, {-0.61f, 0.0f}, {-0.61f, -0.061f}, 14,
                      -0.04, -0.04, -0.024f);
}

SensTable FillSensTable() {
    return MakeSensTable(kSensStd);
}
SensTable FillSensTableSm() {
    return MakeSensTable(kSensSm);
}

// The index into speakerGeom is the one SelectArrayType uses: 0 standard, 1 compact.
SystemStore MakeBuiltInStore() {
    SystemStore s;
    s.speakerGeom[0] = InitSpeakerGeometry();
    s.speakerGeom[1] = InitSpeakerGeometrySm();
    s.cradleStd = InitCradle();
    s.cradleSm = InitCradleSm();
    return s;
}

// Code 1 means trapezoidal in the standard system but bass in the compact one, so a stored type
// code can only be read together with the codes of its own system.
TypeCodes TypeCodesOf(int16_t iArrayType_) {
    return iArrayType_ != 0 ? TypeCodes{-1, 0, -2, 1} : TypeCodes{-1, 0, 1, 2};
}

// Overwrites every field of current, so nothing of the previously selected system survives.
// iArrayType keeps the value passed in, not a normalised 0 or 1, and readers must therefore test
// it against 0.
void SelectArrayType(const SystemStore& store, int16_t iArrayType_, SystemData& current) {
    const bool compact = iArrayType_ != 0;
    current.iArrayType = iArrayType_;
    current.geom = store.speakerGeom[compact ? 1 : 0];
    if (compact) {
        current.level = store.levelSm;
        current.phase = store.phaseSm;
        current.sens = FillSensTableSm();
        current.cradle = store.cradleSm;
        current.types = TypeCodesOf(iArrayType_);
    } else {
        current.level = store.levelStd;
        current.phase = store.phaseStd;
        current.sens = FillSensTable();
        current.cradle = store.cradleStd;
        current.types = TypeCodesOf(iArrayType_);
    }
}

SystemData SelectArrayType(const SystemStore& store, int16_t iArrayType_) {
    SystemData d;
    SelectArrayType(store, iArrayType_, d);
    return d;
}

// Starts from an all-zero record and fills only what the drawing of one cabinet needs; weights and
// the separate bass and trapezoid fields stay 0. The origin also stays 0, being the point the
// cabinet turns about.
SpeakerGeom GetRotatedSpeaker(const SystemData& sys, float fAngle_, int16_t iType_, bool bMirror_) {
    const SpeakerGeom& g = sys.geom;
    const TypeCodes& t = sys.types;
    auto R = [fAngle_](PointXY p) { return RotatePoint(p, -fAngle_); };

    SpeakerGeom r;  // all 42 values 0
    // Type codes are compared with those of the selected system. A type matching none of the three
    // leaves the corners at zero, while the symbol points and the arc below are still filled.
    if (iType_ == t.giTypeGerade) {
        r.tTopGS = R(g.tTopGS);
        r.tBackTopG = R(g.tBackTopG);
        r.tBackBottomG = R(g.tBackBottomG);
        r.tCOMG = R(g.tCOMG);
    } else if (iType_ == t.giTypeSchraeg) {
        r.tTopGS = R(g.tTopGS);
        r.tBackTopG = R(g.tBackTopS);
        r.tBackBottomG = R(g.tBackBottomS);
        r.tCOMG = R(g.tCOMS);
    } else if (iType_ == t.giTypeBass) {
        r.tTopGS = R(g.tTopB);
        r.tBackTopG = R(g.tBackTopB);
        r.tBackBottomG = R(g.tBackBottomB);
        r.tCOMG = R(g.tCOMB);
        r.tAcOriginG = R(g.tAcOriginB);
    }
    r.tSymA = R(g.tSymA);
    r.tSymB = R(g.tSymB);
    r.tArcCentre = R(g.tArcCentre);
    r.fArcRadius = g.fArcRadius;
    const float a = fAngle_ * kDegToRad;
    // Mirroring changes only the direction in which the arc angles turn; the points above are
    // rotated the same way with or without it.
    r.fArcStart = TurnArcAngle(g.fArcStart, a, bMirror_);
    r.fArcEnd = TurnArcAngle(g.fArcEnd, a, bMirror_);
    return r;
}

}  // namespace orpa
