#pragma once
// Numbers typed into the window's boxes and numbers shown in them.
//
// Typed text is read with the program's own number rule (StrToNum: a decimal comma or point,
// text that is no number reads 0); shown numbers use the display format, whose decimal
// separator is the user's when it is "," or "." and "." otherwise, so that every number the
// window shows reads back as the same value.

#include <optional>
#include <string>
#include <string_view>

#include "model/numeric.h"
#include "model/units.h"

namespace orpa {

// The display format of the window and its pictures from the locale's decimal separator.
NumberFormat DisplayNumberFormat(char32_t localeDecimal);

// The typed number (StrToNum).
double ReadNumber(std::string_view text);

// The typed number when a 32-bit float of the models can hold it; empty for a magnitude
// beyond the float range (such a value is refused, so no infinite coordinate is stored).
std::optional<float> ReadSingle(std::string_view text, double factor = 1.0);

// A 64-bit value as text (up to 15 significant digits) / a 32-bit value (up to 7).
std::string DoubleText(double v, const NumberFormat& fmt);
std::string SingleText(float v, const NumberFormat& fmt);

// A value rounded to n decimals (halves to even) as 64-bit text.
std::string RoundedText(double v, int decimals, const NumberFormat& fmt);

// transitional: remove when src/mainwindow uses ShownPerMetre (model/units.h)
inline double DisplayFactor(bool unitsMeters) {
    return ShownPerMetre(unitsMeters);
}

}  // namespace orpa
