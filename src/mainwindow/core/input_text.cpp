#include "mainwindow/core/input_text.h"

#include <cmath>
#include <limits>

#include "model/units.h"

namespace orpa {

NumberFormat DisplayNumberFormat(char32_t localeDecimal) {
    NumberFormat fmt;
    fmt.decimal = (localeDecimal == U',' || localeDecimal == U'.') ? localeDecimal : U'.';
    return fmt;
}

double ReadNumber(std::string_view text) {
    return StrToNum(text);
}

std::optional<float> ReadSingle(std::string_view text, double factor) {
    const double v = StrToNum(text) * factor;
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

std::string DoubleText(double v, const NumberFormat& fmt) {
    return DblToStr(v, fmt.decimal);
}

std::string SingleText(float v, const NumberFormat& fmt) {
    return SngToStr(v, fmt.decimal);
}

std::string RoundedText(double v, int decimals, const NumberFormat& fmt) {
    return DblToStr(RoundDecimals(v, decimals), fmt.decimal);
}

}  // namespace orpa
