/*
 * Predicts levels along a line by adding the cabinets' sound as complex amplitudes per band and
 * then adding the weighted band powers. MakeSplScene gathers the inputs, StepsOf places the
 * points, and FinishCurve appends the extremes to the result. CalcLineSPLReference evaluates each
 * point through refspl::AccumulatePoint, while CalcLineSPL hands blocks of points to the vector
 * kernel. Both use the same weights, clamped level mode and floor value, so a change to one of
 * them belongs in the other too.
 */
#include "acoustics/spl_engine.h"

#include <cmath>
#include <memory>

#include "acoustics/spl_fast.h"
#include "acoustics/spl_reference.h"
#include "model/numeric.h"

namespace orpa {

namespace {

struct AngleIndex {
    int i0, i1;
    double t;
};

// Splits an angle index into two neighbouring table entries and the fraction between them. The
// remainder of a negative index is negative in C++, hence the correction, and the upper neighbour
// of entry 71 is entry 0. When k is 71 for an index of 71.5, the result is entries 71 and 0 with t
// = 0.5.
AngleIndex SplitAngle(float fAngleIndex_) {
    const int16_t k = FixToInt16(fAngleIndex_);
    const float t = fAngleIndex_ - static_cast<float>(k);
    int i0 = k % kNumAngles;
    if (i0 < 0) i0 += kNumAngles;
    return {i0, (i0 + 1) % kNumAngles, static_cast<double>(t)};
}

int16_t ClampBand(int16_t b) {
    return b < 0 ? int16_t{0} : (b > kNumBands - 1 ? static_cast<int16_t>(kNumBands - 1) : b);
}

int ClampPositions(int16_t n) {
    return n < 0 ? 0 : (n > kNumPositions ? kNumPositions : n);
}

// The points of a line: at i * step from the start along the line's direction.
struct LineSteps {
    float x0, y0, sx, sy;
    int n;
};

// Points follow from start, direction and length; the end coordinates are not read. A line of 10 m
// with 5 points is sampled at 0, 2, 4, 6 and 8 m. A count of zero or less returns before the
// division by n.
LineSteps StepsOf(const AreaLine& faArea_, int32_t lPoints_) {
    LineSteps st{faArea_[0], faArea_[1], 0.0f, 0.0f, 0};
    st.n = lPoints_ < 0 ? 0 : (lPoints_ > 32767 ? 32767 : static_cast<int>(lPoints_));
    if (st.n == 0) return st;
    const float s = faArea_[5] == 0.0f ? 0.0f : faArea_[5] / static_cast<float>(st.n);
    const float a = faArea_[4] * kDegToRad;
    st.sx = static_cast<float>(s * std::cos(static_cast<double>(a)));
    st.sy = static_cast<float>(s * std::sin(static_cast<double>(a)));
    return st;
}

// The first level seeds both extremes, so a curve of negative levels does not report 0 as its
// maximum. A curve without levels gets two zeros.
SPLCurve FinishCurve(SPLCurve levels) {
    const size_t n = levels.size();
    float mx = 0.0f, mn = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        if (i == 0 || levels[i] > mx) mx = levels[i];
        if (i == 0 || levels[i] < mn) mn = levels[i];
    }
    levels.push_back(mx);
    levels.push_back(mn);
    return levels;
}

float PowerToDbRef(float p) {
    // The logarithm of zero is minus infinity, which would spoil the extremes and later sums.
    if (p == 0.0f) return kSplFloorDb;
    return static_cast<float>(std::log(static_cast<double>(p)) * 4.342944622039795);
}

}  // namespace

double InterpLevel(const DirectivityTable& level, int16_t iBand_, float fAngleIndex_) {
    const AngleIndex a = SplitAngle(fAngleIndex_);
    const int16_t b = ClampBand(iBand_);
    return (1.0 - a.t) * level.at(b, a.i0) + a.t * level.at(b, a.i1);
}

double InterpPhase(const DirectivityTable& phase, int16_t iBand_, float fAngleIndex_) {
    const AngleIndex a = SplitAngle(fAngleIndex_);
    const int16_t b = ClampBand(iBand_);
    double p0 = phase.at(b, a.i0), p1 = phase.at(b, a.i1);
    // Neighbours at 350 and 10 degrees are 340 apart, so 10 becomes 370 and the midpoint is 360.
    // Without the shift it would be 180, the opposite phase.
    if (std::fabs(p0 - p1) > 180.0) {
        if (p0 <= p1) {
            p0 += 360.0;
        } else {
            p1 += 360.0;
        }
    }
    return (1.0 - a.t) * p0 + a.t * p1;
}

float DirectionToPoint(float fDx_, float fDy_, float fAxis_) {
    float th = Atan2Deg360(fDx_, -fDy_) + fAxis_;
    if (th >= 360.0f || th < 0.0f) {
        double m = std::fmod(static_cast<double>(th), 360.0);
        // fmod keeps the sign of its first argument, so a negative angle comes out negative and
        // needs one more turn.
        if (m < 0.0) m += 360.0;
        th = static_cast<float>(m);
        // A tiny negative angle such as -0.000001 becomes 359.999999 in double and rounds to 360
        // as a float, which would break the half-open range.
        if (th >= 360.0f) th = 0.0f;
    }
    return th;
}

namespace refspl {

// Adds every radiating cabinet's contribution at one point to re and im, so the caller must zero
// both for each new point. Bands not set in compute are left untouched, and a null offset counts
// as 0 dB. The origins array holds three blocks of kNumPositions values: x, y and axis angle.
void AccumulatePoint(const SplScene& scene, float px, float py, const bool* compute,
                     const double* offset, float* re, float* im) {
    const int n = ClampPositions(scene.numPositions);
    for (int j = 0; j < n; ++j) {
        if (!scene.Radiates(j)) continue;
        const float dx = px - scene.origins[static_cast<size_t>(j)];
        const float dy = py - scene.origins[static_cast<size_t>(j + kNumPositions)];
        float d = std::sqrt(dx * dx + dy * dy);
        const float th =
            DirectionToPoint(dx, dy, scene.origins[static_cast<size_t>(j + 2 * kNumPositions)]);
        // The logarithm needs a distance above zero. The limit caps the spreading term at +20 dB;
        // the direction has already been taken from the true offset.
        if (d < 0.1f) d = 0.1f;
        // The factor is -20 / ln 10, so 10 m gives -20 dB relative to 1 m.
        const float spread =
            static_cast<float>(std::log(static_cast<double>(d)) * -8.68588924407959);
        const float kd = d * scene.bands.fWaveFactor;
        const float a5 = th / 5.0f;
        for (int b = 0; b < kNumBands; ++b) {
            if (!compute[b]) continue;
            const auto bi = static_cast<size_t>(b);
            const auto b16 = static_cast<int16_t>(b);
            const double off = offset ? offset[b] : 0.0;
            // faAirAbs is already negative and is added, whereas the directivity level is
            // subtracted: a larger table value makes the cabinet quieter.
            const float lev = static_cast<float>(static_cast<double>(spread) + off +
                                                 static_cast<double>(d) * scene.bands.faAirAbs[bi] -
                                                 InterpLevel(scene.level, b16, a5));
            // Division by 20 gives a pressure amplitude, which is what has to be summed for
            // cabinets to reinforce or cancel each other.
            const float amp = static_cast<float>(std::pow(10.0, static_cast<double>(lev) / 20.0));
            const double phi = static_cast<double>(kd * scene.bands.faBandFreq[bi]) -
                               InterpPhase(scene.phase, b16, a5) * static_cast<double>(kDegToRad);
            re[b] = static_cast<float>(re[b] + static_cast<double>(amp) * std::cos(phi));
            im[b] = static_cast<float>(im[b] + static_cast<double>(amp) * std::sin(phi));
        }
    }
}

}  // namespace refspl

SplScene MakeSplScene(const LineArray& array, const SystemData& sys, const BandTables& bands) {
    SplScene s;
    s.origins = array.GFAGetOriginPTSandAng(sys, true);
    s.types = array.GIAGetAllType();
    const int n = array.GIGetNumSpeakers() + array.GIGetNumBass();
    // The count is limited before it is narrowed to int16_t, and loops over positions stay inside
    // the arrays.
    s.numPositions = static_cast<int16_t>(n < 0 ? 0 : (n > kNumPositions ? kNumPositions : n));
    s.codes = sys.types;
    s.level = sys.level;
    s.phase = sys.phase;
    s.sens = sys.sens;
    s.bands = bands;
    return s;
}

int CountRadiating(const SplScene& scene) {
    int n = 0;
    for (int j = 0; j < ClampPositions(scene.numPositions); ++j) n += scene.Radiates(j) ? 1 : 0;
    return n;
}

SPLCurve CalcLineSPLReference(const SplScene& scene, int16_t iStart_, int16_t iEnd_,
                              const AreaLine& faArea_, int16_t iBaseSPL_, int32_t lPoints_,
                              bool bAWeight_) {
    const LineSteps st = StepsOf(faArea_, lPoints_);
    const BandArray w = GetBandWeights(scene.bands, iStart_, iEnd_, bAWeight_);
    // Only the outer side of each end is clamped, so a range outside the table turns empty: a
    // start of 25 meets an end of at most 21 and the band loops do not run.
    const int b0 = iStart_ < 0 ? 0 : iStart_;
    const int b1 = iEnd_ > kNumBands - 1 ? kNumBands - 1 : iEnd_;
    const int mode = iBaseSPL_ < 0 ? 0 : (iBaseSPL_ > 2 ? 2 : iBaseSPL_);
    SPLCurve out(static_cast<size_t>(st.n));
    std::array<float, kNumBands> re{}, im{};
    bool compute[kNumBands] = {};
    for (int b = b0; b <= b1; ++b) compute[b] = true;
    double offset[kNumBands];
    for (int b = 0; b < kNumBands; ++b) offset[b] = scene.sens.at(mode, b);
    for (int i = 0; i < st.n; ++i) {
        const float fi = static_cast<float>(i);
        const float px = st.x0 + fi * st.sx;
        const float py = st.y0 + fi * st.sy;
        re.fill(0.0f);
        im.fill(0.0f);
        refspl::AccumulatePoint(scene, px, py, compute, offset, re.data(), im.data());
        float p = 0.0f;
        for (int b = b0; b <= b1; ++b) {
            const auto bi = static_cast<size_t>(b);
            // Bands add as powers, so phase matters between cabinets within a band but not between
            // bands.
            p = p + w[bi] * (im[bi] * im[bi] + re[bi] * re[bi]);
        }
        out[static_cast<size_t>(i)] = PowerToDbRef(p);
    }
    return FinishCurve(std::move(out));
}

SPLCurve CalcLineSPL(const SplScene& scene, int16_t iStart_, int16_t iEnd_, const AreaLine& faArea_,
                     int16_t iBaseSPL_, int32_t lPoints_, bool bAWeight_) {
    const LineSteps st = StepsOf(faArea_, lPoints_);
    const BandArray w = GetBandWeights(scene.bands, iStart_, iEnd_, bAWeight_);
    const int mode = iBaseSPL_ < 0 ? 0 : (iBaseSPL_ > 2 ? 2 : iBaseSPL_);
    int16_t bands[kNumBands];
    int nb = 0;
    for (int b = iStart_ < 0 ? 0 : iStart_; b <= iEnd_ && b < kNumBands; ++b) {
        bands[nb++] = static_cast<int16_t>(b);
    }
    // Filling with the floor beforehand makes the early returns below valid results: an empty band
    // range or a scene without radiating cabinets yields a flat curve at -200 dB.
    SPLCurve out(static_cast<size_t>(st.n), kSplFloorDb);
    if (st.n == 0 || nb == 0) return FinishCurve(std::move(out));

    auto setup = std::make_unique<fastspl::Setup>();
    double offset[kNumBands];
    for (int b = 0; b < kNumBands; ++b) offset[b] = scene.sens.at(mode, b);
    fastspl::MakeSetup(scene, bands, nb, offset, *setup);
    if (setup->iRad == 0) return FinishCurve(std::move(out));

    // Each point occupies whole vectors in the output: 9 bands need two vectors, so the stride is
    // 16 floats.
    const int stride = setup->iBandVecs * fastspl::kLanes;
    constexpr int kChunk = 256;
    std::vector<float> px(kChunk), py(kChunk), pow(static_cast<size_t>(kChunk * stride));
    for (int first = 0; first < st.n; first += kChunk) {
        const int cnt = st.n - first < kChunk ? st.n - first : kChunk;
        for (int i = 0; i < cnt; ++i) {
            // The index counts from the start of the line, not of the chunk, so rounding errors do
            // not build up from chunk to chunk.
            const float fi = static_cast<float>(first + i);
            px[static_cast<size_t>(i)] = st.x0 + fi * st.sx;
            py[static_cast<size_t>(i)] = st.y0 + fi * st.sy;
        }
        fastspl::Powers(*setup, px.data(), py.data(), cnt, pow.data());
        for (int i = 0; i < cnt; ++i) {
            float p = 0.0f;
            const float* row = pow.data() + static_cast<size_t>(i * stride);
            // Rows are ordered by lane and weights by band index, hence the lookup through bands.
            // Stopping at nb leaves out the padding lanes.
            for (int l = 0; l < nb; ++l) p = p + w[static_cast<size_t>(bands[l])] * row[l];
            out[static_cast<size_t>(first + i)] = PowerToDbRef(p);
        }
    }
    return FinishCurve(std::move(out));
}

}  // namespace orpa
