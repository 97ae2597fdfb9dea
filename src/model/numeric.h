#pragma once
// Numeric and angle helpers shared by the whole program. All routines are pure.
//
// Conversions: every float-to-integer conversion in the program goes through the saturating
// helpers below, never a bare cast (a cast of an out-of-range or NaN value is undefined).

#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

namespace orpa {

// A point or vector of the drawing plane, metres, y up.
struct PointXY {
    float fX = 0.0f;
    float fY = 0.0f;
    friend bool operator==(const PointXY&, const PointXY&) = default;
};

// Pi, and pi as the 32-bit float nearest it (3.1415927).
inline constexpr double kPi = std::numbers::pi;
inline constexpr float kPiSingle = static_cast<float>(kPi);
// Degrees to radians as the geometry uses it (the 32-bit float 0.017453292), and radians to
// degrees as the arc tangents use it (the 32-bit float 57.29578).
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;
// The audience area's tilt in the area graph and in the fit line handed to the optimizer: the
// same nine digits held as a 64-bit double.
inline constexpr double kAreaTiltDegToRad = 0.017453292;

// Text to number, as every typed value and every number of a data file is read.
// The first "," becomes "."; blanks, tabs and line feeds are removed; then an optional sign,
// digits with at most one ".", an optional E/D exponent, or an &H / &O radix prefix; reading
// stops at the first character that cannot continue the number; no number reads 0.
// The locale plays no part. The result is always finite: a magnitude beyond the range of a
// double saturates to +/- the largest double, and an underflow reads 0.
double StrToNum(std::string_view sValue_);

// The same number rule without the comma step: a "," ends the number.
double StrToNumPlain(std::string_view sValue_);

// Clockwise turn by fAngle_ degrees in a y-up plane (pass -a for a counter-clockwise turn).
PointXY RotatePoint(PointXY tPoint_, float fAngle_);

// Inverse cosine in radians, [0, pi]. Arguments outside -1..1 are clamped to it.
float ArcCos(float fX_);

// Direction of (x, y) in degrees, counter-clockwise from +x. x first, then y.
float Atan2Deg(float fX_, float fY_);     // (-180, 180]
float Atan2Deg360(float fX_, float fY_);  // [0, 360)

inline int16_t IMin(int16_t iA_, int16_t iB_) {
    return iA_ <= iB_ ? iA_ : iB_;
}
inline int16_t IMax(int16_t iA_, int16_t iB_) {
    return iA_ >= iB_ ? iA_ : iB_;
}
inline float FMax(float fA_, float fB_) {
    return fA_ < fB_ ? fB_ : fA_;
}
inline float FMin(float fA_, float fB_) {
    return fA_ <= fB_ ? fA_ : fB_;
}

// ---- Rounding and saturating conversions -------------------------------------------------

// Round half to even to the nearest integer (as a double). NaN stays NaN.
double RoundHalfEven(double v);
// Round half to even to n decimals (n may be 0..15).
double RoundDecimals(double v, int n);
// Truncate toward zero / round toward minus infinity (as a double).
double Fix(double v);
double IntFloor(double v);

// Round half to even and saturate to the integer type; NaN gives 0.
int16_t ToInt16(double v);
int32_t ToInt32(double v);
int64_t ToInt64(double v);
// Truncate toward zero and saturate; NaN gives 0.
int16_t FixToInt16(double v);
int32_t FixToInt32(double v);
// Saturate a double to the float range (infinities stay infinite, NaN stays NaN).
float ToSingle(double v);

// Integer division and remainder in the program's rule: both operands are first rounded to
// integers (half to even); the remainder takes the sign of the dividend. A zero divisor gives 0.
int32_t IntDiv(double a, double b);
int32_t IntMod(double a, double b);

// ---- Number to text ------------------------------------------------------------------------

// The user's number format, passed in by the windows (the toolkit-free code never asks the
// locale): decimal separator as a code point.
struct NumberFormat {
    char32_t decimal = U'.';
};

// The one rule for the decimal separator of shown numbers: the locale's when it is "," or ".",
// "." for any other, so that every number shown reads back through StrToNum as the same value.
NumberFormat NumberFormatFor(char32_t localeDecimal);

// A number as text with up to `significant` significant digits (7 for a 32-bit float, 15 for
// a 64-bit float), no trailing zeros, exponent form ("1.5E+07", "1E-05") for very large or
// small values, and `decimalSep` as decimal separator.
std::string NumToStr(double v, int significant, char32_t decimalSep = U'.');
inline std::string SngToStr(float v, char32_t decimalSep = U'.') {
    return NumToStr(v, 7, decimalSep);
}
inline std::string DblToStr(double v, char32_t decimalSep = U'.') {
    return NumToStr(v, 15, decimalSep);
}
inline std::string SngToStr(float v, NumberFormat fmt) {
    return SngToStr(v, fmt.decimal);
}
inline std::string DblToStr(double v, NumberFormat fmt) {
    return DblToStr(v, fmt.decimal);
}
// A value rounded to n decimals (halves to even) as 64-bit text; a value that rounds to zero
// reads "0", never "-0".
inline std::string RoundedText(double v, int decimals, NumberFormat fmt) {
    return DblToStr(RoundDecimals(v, decimals), fmt);
}

// A fixed-point text with exactly `decimals` decimals (rounded half to even on the decimal
// value) and `decimalSep` as separator, e.g. FormatFixed(1.25, 1) == "1.2".
std::string FormatFixed(double v, int decimals, char32_t decimalSep = U'.');

}  // namespace orpa
