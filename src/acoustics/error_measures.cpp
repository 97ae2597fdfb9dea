/*
 * Reduces a level curve to one RMS figure, either against a target curve or against a constant
 * slope from point to point. Both measures first strip the two trailing extremes through
 * LevelCount and return 0 when too few levels remain.
 */
#include "acoustics/error_measures.h"

#include <cmath>

namespace orpa {

namespace {
// The size is unsigned, so a curve shorter than two elements must not reach the subtraction.
size_t LevelCount(const SPLCurve& c) {
    return c.size() >= 2 ? c.size() - 2 : 0;
}
}  // namespace

double CalcRmsDiff(const SPLCurve& faSPL_, std::span<const float> faTarget_) {
    size_t n = LevelCount(faSPL_);
    if (faTarget_.size() < n) n = faTarget_.size();
    if (n == 0) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double d = static_cast<double>(faSPL_[i]) - static_cast<double>(faTarget_[i]);
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(n));
}

double CalcSlopeRms(const SPLCurve& faSPL_, float fStep_) {
    const size_t n = LevelCount(faSPL_);
    if (n < 2) return 0.0;
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
        const double d = static_cast<double>(faSPL_[i + 1]) - static_cast<double>(faSPL_[i]) -
                         static_cast<double>(fStep_);
        sum = static_cast<float>(static_cast<double>(sum) + d * d);
    }
    return std::sqrt(static_cast<double>(sum) / static_cast<double>(n - 1));
}

}  // namespace orpa
