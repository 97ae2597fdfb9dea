/*
 * Turns text into doubles, doubles into saturated integers, floats and text, and supplies the
 * plane rotation and arc functions the geometry uses. Both text readers end in ReadNumber, which
 * copies the longest readable prefix and lets from_chars convert it. The integer conversions round
 * or truncate first and clamp afterwards, and IntDiv and IntMod build on them. Text output is made
 * with a "." by to_chars and gets its decimal separator only as the last step, so the two
 * directions share one plain form.
 */
#include "model/numeric.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "model/cp1252.h"

namespace orpa {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is no hex digit. The caller also compares the value with its
// radix, so "&O18" stops at the 8 and reads 1.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// &H / &O value: a signed 16-bit integer when it fits in 16 bits, else a signed 32-bit one.
// More digits than 32 bits hold saturate to all ones (-1), as the value cannot be shown.
double RadixValue(const std::string& s, size_t pos, int radix) {
    uint64_t v = 0;
    bool any = false;
    for (; pos < s.size(); ++pos) {
        int d = HexValue(s[pos]);
        if (d < 0 || d >= radix) break;
        any = true;
        v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        // Clamping after each digit keeps v below 2^32, so the next multiplication cannot overflow
        // 64 bits however long the text is; once clamped, v stays clamped.
        if (v > 0xFFFFFFFFull) v = 0xFFFFFFFFull;
    }
    if (!any) return 0.0;
    // The width follows the value, not the number of digits: "&HFFFF" gives -1 and "&H8000" gives
    // -32768, but "&H10000" gives 65536.
    if (v <= 0xFFFFull) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// Decimal exponent of the first significant digit of a collected number ("123.4e5" -> 7,
// "0.001" -> -3), saturated well beyond the range of a double.
int64_t DecimalMagnitude(const std::string& num) {
    // Expects the form ReadNumber collects: no sign in front and a lower-case "e".
    size_t e = num.find('e');
    std::string_view mant(num.data(), e == std::string::npos ? num.size() : e);
    int64_t exp = 0;
    if (e != std::string::npos) {
        size_t j = e + 1;
        bool neg = j < num.size() && num[j] == '-';
        if (j < num.size() && (num[j] == '+' || num[j] == '-')) ++j;
        for (; j < num.size(); ++j) {
            exp = exp * 10 + (num[j] - '0');
            // Stops an exponent with many digits from overflowing exp.
            if (exp > 1000000000) exp = 1000000000;
        }
        if (neg) exp = -exp;
    }
    size_t point = mant.find('.');
    if (point == std::string_view::npos) point = mant.size();
    for (size_t k = 0; k < mant.size(); ++k) {
        if (mant[k] == '.' || mant[k] == '0') continue;
        // A digit before the point counts its distance to the point less one, a digit after it the
        // negative distance. In "123.4e5" the 1 is at 0 and the point at 3, so 2 + 5 = 7; in
        // "0.001" the 1 is at 4 and the point at 1, so -3.
        int64_t pos =
            k < point ? static_cast<int64_t>(point - k) - 1 : -static_cast<int64_t>(k - point);
        return pos + exp;
    }
    return 0;
}

// Blanks vanish wherever they stand, so "1 234" reads 1234. The radix prefix must come first:
// after a sign the "&" ends the number, and "-&H10" reads 0.
double ReadNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return RadixValue(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o') return RadixValue(s, 2, 8);
        return 0.0;
    }

    // Collect the longest prefix that forms a number; from_chars reads it without the locale.
    std::string num;
    size_t i = 0;
    // The sign is kept apart because from_chars accepts no leading "+", and so that the saturation
    // below deals with magnitudes only.
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
            num.push_back(s[i]);
        } else if (s[i] == '.' && !point) {
            point = true;
            num.push_back('.');
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // from_chars does not know the D exponent, so either letter becomes "e": "1.5D3" is read as
    // "1.5e3". The exponent is added only when it has digits, so "5e+" still reads 5.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        bool expDigits = false;
        for (; j < s.size() && IsDigit(s[j]); ++j) {
            expDigits = true;
            exp.push_back(s[j]);
        }
        if (expDigits) num += exp;
    }
    if (num.front() == '.') num.insert(num.begin(), '0');

    double v = 0.0;
    auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
    (void)ptr;
    // from_chars leaves v unchanged in this case, so the text itself must show which end was
    // passed: "1e400" has magnitude 400, "1e-400" has -400.
    if (ec == std::errc::result_out_of_range) {
        // Too large saturates to the largest double, too small reads 0. Which of the two it
        // is follows from the decimal exponent of the leading significant digit.
        v = DecimalMagnitude(num) >= 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc()) {
        v = 0.0;
    }
    if (!std::isfinite(v)) v = std::numeric_limits<double>::max();
    return negative ? -v : v;
}

}  // namespace

double StrToNum(std::string_view sValue_) {
    std::string copy(sValue_);
    // A second separator of either kind ends the number: "1,234,5" becomes "1.234,5" and reads
    // 1.234.
    size_t comma = copy.find(',');
    if (comma != std::string::npos) copy[comma] = '.';
    return ReadNumber(copy);
}

double StrToNumPlain(std::string_view sValue_) {
    return ReadNumber(sValue_);
}

PointXY RotatePoint(PointXY tPoint_, float fAngle_) {
    // The sums are kept in long double and narrowed once at the end. Turning (1, 0) by 90 degrees
    // gives about (0, -1).
    long double a = static_cast<long double>(fAngle_) * static_cast<long double>(kDegToRad);
    long double x = tPoint_.fX, y = tPoint_.fY;
    long double c = std::cos(a), s = std::sin(a);
    return PointXY{ToSingle(static_cast<double>(x * c + y * s)),
                   ToSingle(static_cast<double>(-x * s + y * c))};
}

float ArcCos(float fX_) {
    if (!(fX_ > -1.0f)) return kPiSingle;  // -1, below, or NaN
    if (fX_ >= 1.0f) return 0.0f;
    double x = fX_;
    // The early returns for 1 and -1 keep the square root above 0. For 0.5 the quotient is -0.577,
    // its arc tangent -0.5236, and adding half of pi gives 1.0472.
    return static_cast<float>(std::atan(-x / std::sqrt(1.0 - x * x)) + 2.0 * std::atan(1.0));
}

float Atan2Deg(float fX_, float fY_) {
    if (fX_ == 0.0f) {
        if (fY_ == 0.0f) return 0.0f;
        return fY_ > 0.0f ? 90.0f : -90.0f;
    }
    // The arc tangent covers only -90 to 90 degrees, so points with negative x are shifted by half
    // a turn: (-1, 1) gives -45 + 180 = 135 and (-1, -1) gives 45 - 180 = -135. The two
    // half-planes use different conversion constants, so mirrored directions may differ in the
    // last digits.
    double t = std::atan(static_cast<double>(fY_) / static_cast<double>(fX_));
    if (fX_ > 0.0f) return static_cast<float>(t * 180.0 / static_cast<double>(kPiSingle));
    double d = t * static_cast<double>(kRadToDeg);
    return static_cast<float>(fY_ >= 0.0f ? d + 180.0 : d - 180.0);
}

float Atan2Deg360(float fX_, float fY_) {
    if (fX_ == 0.0f) {
        if (fY_ == 0.0f) return 0.0f;
        return fY_ > 0.0f ? 90.0f : 270.0f;
    }
    double d = std::atan(static_cast<double>(fY_) / static_cast<double>(fX_)) *
               static_cast<double>(kRadToDeg);
    // One shift serves both left quadrants: (-1, 1) gives 135 and (-1, -1) gives 225. At the lower
    // right a full turn is added, so (1, -1) gives 315.
    if (fX_ < 0.0f) return static_cast<float>(d + 180.0);
    float r = static_cast<float>(fY_ < 0.0f ? d + 360.0 : d);
    return r >= 360.0f ? 0.0f : r;  // a tiny negative y must not give exactly 360
}

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    return std::nearbyint(v);  // default rounding mode: to nearest, ties to even
}

double RoundDecimals(double v, int n) {
    if (!std::isfinite(v)) return v;
    if (n <= 0) return RoundHalfEven(v);
    if (n > 15) n = 15;
    double scale = std::pow(10.0, n);
    double scaled = v * scale;
    // Above about 4.5e15 a double has no fraction left to round, so v is returned as it is and not
    // disturbed by scaling. Below that, 0.125 with n = 2 becomes 12.5, then 12, then 0.12.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 4.5e15) return v;
    return RoundHalfEven(scaled) / scale;
}

double Fix(double v) {
    return std::isfinite(v) ? std::trunc(v) : v;
}
double IntFloor(double v) {
    return std::isfinite(v) ? std::floor(v) : v;
}

namespace {
template <typename T>
T Saturate(double r) {
    if (std::isnan(r)) return 0;
    // Both comparisons include the limit, so the cast only sees values that fit T.
    if (r <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}
}  // namespace

int16_t ToInt16(double v) {
    return Saturate<int16_t>(RoundHalfEven(v));
}
int32_t ToInt32(double v) {
    return Saturate<int32_t>(RoundHalfEven(v));
}
int64_t ToInt64(double v) {
    double r = RoundHalfEven(v);
    if (std::isnan(r)) return 0;
    if (r <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    // The largest int64_t has no exact double; this constant is 2^63, one above it. The comparison
    // must therefore include equality, or the cast would receive a value out of range.
    if (r >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(r);
}
int16_t FixToInt16(double v) {
    return Saturate<int16_t>(Fix(v));
}
int32_t FixToInt32(double v) {
    return Saturate<int32_t>(Fix(v));
}

float ToSingle(double v) {
    if (std::isnan(v) || std::isinf(v)) return static_cast<float>(v);
    constexpr double kMax = std::numeric_limits<float>::max();
    // A finite double too large for a float becomes the largest float, not infinity: 1e39 gives
    // about 3.4028235e38.
    if (v > kMax) return std::numeric_limits<float>::max();
    if (v < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}

int32_t IntDiv(double a, double b) {
    // Rounding comes before dividing: 7.5 and 2 give 8 / 2 = 4, and a divisor of 0.5 rounds to 0
    // and so gives 0.
    int64_t ia = ToInt64(a), ib = ToInt64(b);
    if (ib == 0) return 0;
    if (ib == -1) return Saturate<int32_t>(-static_cast<double>(ia));  // INT64_MIN / -1 overflows
    int64_t q = ia / ib;
    return Saturate<int32_t>(static_cast<double>(q));
}

int32_t IntMod(double a, double b) {
    int64_t ia = ToInt64(a), ib = ToInt64(b);
    // Every remainder by -1 is 0, and the smallest int64_t % -1 would overflow.
    if (ib == 0 || (ib == -1)) return 0;
    // C++ remainder takes the sign of the dividend; a divisor beyond 32 bits can leave one
    // that does not fit.
    return Saturate<int32_t>(static_cast<double>(ia % ib));
}

namespace {
std::string ReplacePoint(std::string s, char32_t decimalSep) {
    if (decimalSep == U'.') return s;
    size_t p = s.find('.');
    if (p == std::string::npos) return s;
    std::string sep;
    AppendUtf8(sep, decimalSep);
    s.replace(p, 1, sep);
    return s;
}
}  // namespace

NumberFormat NumberFormatFor(char32_t localeDecimal) {
    NumberFormat fmt;
    fmt.decimal = (localeDecimal == U',' || localeDecimal == U'.') ? localeDecimal : U'.';
    return fmt;
}

std::string NumToStr(double v, int significant, char32_t decimalSep) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    // Negative zero compares equal to 0 and also reads "0".
    if (v == 0.0) return "0";
    // to_chars never looks at the C locale (printf would write "0,1" once the windows have set
    // a German LC_NUMERIC). Its general form is printf's %g: at least two exponent digits.
    char buf[64];
    // The exponent form starts when the number has more integer digits than `significant`: with 7,
    // 1234567 stays plain and 15000000 becomes "1.5e+07".
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, significant);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return ReplacePoint(s, decimalSep);
}

std::string FormatFixed(double v, int decimals, char32_t decimalSep) {
    if (!std::isfinite(v)) return NumToStr(v, 7, decimalSep);
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    double r = RoundDecimals(v, decimals);
    // The largest double has 309 integer digits; with sign, point and 15 decimals that is 326
    // characters.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    std::string s(buf, res.ptr);
    // Matches texts made of a minus and zeros only: -0.004 with 2 decimals is "-0.00" and becomes
    // "0.00", while "-0.05" keeps its sign.
    if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos))
        s.erase(0, 1);  // no negative zero in shown values
    return ReplacePoint(s, decimalSep);
}

}  // namespace orpa
