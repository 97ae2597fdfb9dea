#pragma once
// The per-point sum of the reference computation, shared by the line and the map.

#include "acoustics/spl_engine.h"

namespace orpa::refspl {

// Adds the complex pressure of every radiating cabinet at (px, py) to re/im of each band b
// with compute[b] true, term by term in the program's defined order and precision. offset
// is the level offset per band (null for none).
void AccumulatePoint(const SplScene& scene, float px, float py, const bool* compute,
                     const double* offset, float* re, float* im);

}  // namespace orpa::refspl
