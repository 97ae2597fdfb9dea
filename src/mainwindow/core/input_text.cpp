/*
 * Scales the typed number in double and checks the float range before narrowing, since a later
 * check would see infinity.
 */
#include "mainwindow/core/input_text.h"

#include <cmath>
#include <limits>

#include "model/units.h"

namespace orpa {

std::optional<float> ReadSingle(std::string_view text, double factor) {
    const double v = StrToNum(text) * factor;
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace orpa
