#pragma once
// RMS error measures by which the setup optimizer rates a level curve. Both read the n
// levels of an SPLCurve and ignore its two trailing elements (maximum and minimum).

#include <span>

#include "acoustics/spl_engine.h"

namespace orpa {

// sqrt(sum (L_i - target_i)^2 / n). A curve without levels gives 0; only points that have a
// target enter (the optimizer always passes one per point).
double CalcRmsDiff(const SPLCurve& faSPL_, std::span<const float> faTarget_);

// sqrt(sum (L_{i+1} - L_i - step)^2 / (n - 1)): the roughness of the curve against a slope
// of fStep_ dB per point. A curve of fewer than two levels gives 0.
double CalcSlopeRms(const SPLCurve& faSPL_, float fStep_);

}  // namespace orpa
