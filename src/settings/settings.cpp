/*
 * Reads the stored option texts into a Settings value and writes such a value back as texts. On
 * the way in, SettingsFromStrings starts from the defaults and has a Read helper look up each key,
 * parse its text and assign the field on success. The integer, float and numeric Boolean parsers
 * share ParseSettingNumber, which tidies the text, checks its syntax as a whole and only then
 * converts it. A bad text is not reported: an empty optional comes back and the default stands. No
 * state is kept between calls.
 */
#include "settings/settings.h"

#include <cmath>
#include <limits>

#include "model/numeric.h"

namespace orpa {

namespace {

// A plain range test, so neither the locale nor a negative char value matters, as they would with
// std::isdigit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Any radix other than 8 is taken as 16; IsWholeNumber passes just these two.
bool IsRadixDigit(char c, int radix) {
    if (radix == 8) return c >= '0' && c <= '7';
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The text as StrToNum sees it: the first "," made a ".", blanks, tabs and line feeds removed.
std::string Normalised(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    bool commaDone = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        // A later comma stays as it is, and IsWholeNumber refuses it. A grouped "1,234.5" turns
        // into "1.234.5" and fails at the second point.
        if (c == ',' && !commaDone) {
            commaDone = true;
            c = '.';
        }
        s.push_back(c);
    }
    return s;
}

// True when the number rule consumes the whole (normalised) text and finds a number in it.
bool IsWholeNumber(const std::string& s) {
    size_t i = 0;
    if (s.size() >= 2 && s[0] == '&' &&
        (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        int radix = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        // A bare "&H" or "&O" has no digits and is no number. Signs are read further down, so the
        // radix form takes none.
        if (s.size() == 2) return false;
        for (i = 2; i < s.size(); ++i)
            if (!IsRadixDigit(s[i], radix)) return false;
        return true;
    }
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // One digit on either side of the point is enough: "5." and ".5" pass, "." alone does not.
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool expDigits = false;
        for (; i < s.size() && IsDigit(s[i]); ++i) expDigits = true;
        if (!expDigits) return false;
    }
    // Whatever stopped the loops must be the end of the text: "12abc" stops at index 2 of 5 and is
    // refused.
    return i == s.size();
}

// Unlike Normalised, this keeps blanks inside the text, so "Tr ue" does not pass for a Boolean
// word.
std::string Trimmed(const std::string& text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = text.find_last_not_of(" \t\r\n");
    return text.substr(b, e - b + 1);
}

bool EqualsNoCase(const std::string& a, const char* b) {
    size_t n = 0;
    for (; b[n] != '\0'; ++n) {
        if (n >= a.size()) return false;
        char ca = a[n], cb = b[n];
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
        if (ca != cb) return false;
    }
    // b is used up here; a longer text such as "Truest" must still fail.
    return n == a.size();
}

// Null when the key is missing. The pointer leads into the caller's map and holds only as long as
// that entry does.
const std::string* Find(const std::map<std::string, std::string>& values, const char* key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

// The field is written only on success, so it must hold its default beforehand. ReadInt16 and
// ReadFloat keep the same rule.
void ReadBool(const std::map<std::string, std::string>& values, const char* key, bool& field) {
    if (const std::string* text = Find(values, key))
        if (std::optional<bool> v = ParseSettingBool(*text)) field = *v;
}

void ReadInt16(const std::map<std::string, std::string>& values, const char* key, int16_t& field) {
    if (const std::string* text = Find(values, key))
        if (std::optional<int16_t> v = ParseSettingInt16(*text)) field = *v;
}

void ReadFloat(const std::map<std::string, std::string>& values, const char* key, float& field) {
    if (const std::string* text = Find(values, key))
        if (std::optional<float> v = ParseSettingFloat(*text)) field = *v;
}

}  // namespace

std::optional<double> ParseSettingNumber(const std::string& text) {
    std::string s = Normalised(text);
    if (!IsWholeNumber(s)) return std::nullopt;
    double v = StrToNumPlain(s);
    // StrToNum saturates an overflow to the largest double; such a text is no usable number.
    if (std::fabs(v) >= std::numeric_limits<double>::max()) return std::nullopt;
    return v;
}

std::optional<bool> ParseSettingBool(const std::string& text) {
    std::string t = Trimmed(text);
    if (EqualsNoCase(t, "True")) return true;
    if (EqualsNoCase(t, "False")) return false;
    // The number is compared unrounded, so "0.4" reads as true.
    if (std::optional<double> v = ParseSettingNumber(text)) return *v != 0.0;
    return std::nullopt;
}

std::optional<int16_t> ParseSettingInt16(const std::string& text) {
    std::optional<double> v = ParseSettingNumber(text);
    if (!v) return std::nullopt;
    // Rounding comes before the range test: 32767.4 becomes 32767 and passes, 32767.5 becomes
    // 32768 and is refused, while -32768.5 becomes -32768 and passes.
    double r = RoundHalfEven(*v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return ToInt16(r);
}

std::optional<float> ParseSettingFloat(const std::string& text) {
    std::optional<double> v = ParseSettingNumber(text);
    if (!v) return std::nullopt;
    // Compared as a double, before narrowing, because the float could no longer hold the excess.
    if (std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return ToSingle(*v);
}

std::string SettingBoolText(bool value) {
    return value ? "True" : "False";
}

std::string SettingIntText(int32_t value) {
    return std::to_string(value);
}

std::string SettingFloatText(float value) {
    return SngToStr(value, U'.');
}

Settings SettingsFromStrings(const std::map<std::string, std::string>& values) {
    Settings s;
    ReadBool(values, kKeyAutoCorrect, s.bAutoCorrect);
    ReadBool(values, kKeyUnitsMeters, s.bUnitsMeters);
    ReadInt16(values, kKeyShowDelay, s.iShowDelay);
    ReadFloat(values, kKeySPLResolution, s.fSPLResolution);
    ReadInt16(values, kKeyPixelRes, s.iPixelRes);
    ReadFloat(values, kKeyTemperature, s.fTemperature);
    ReadBool(values, kKeyCelsius, s.bCelsius);
    ReadFloat(values, kKeyGridUnitRoom, s.fGridUnitRoom);
    ReadFloat(values, kKeyGridUnitRigging, s.fGridUnitRigging);
    ReadFloat(values, kKeyGridUnitArea, s.fGridUnitArea);
    ReadBool(values, kKeyShowNewQuery, s.bShowNewQuery);
    ReadBool(values, kKeyNewCompact, s.bNewCompact);
    // Only the temperature is limited after reading: -40 becomes -20 and 80 becomes 50. The other
    // fields keep any value that parsed.
    s.fTemperature = FMin(FMax(s.fTemperature, kMinTemperature), kMaxTemperature);
    return s;
}

// The map sorts by key text, so the order of the lines below does not reach the caller;
// kOptionKeys carries the read/write order.
std::map<std::string, std::string> SettingsToStrings(const Settings& settings,
                                                     int16_t showDelayCheckbox) {
    return {
        {kKeyAutoCorrect, SettingBoolText(settings.bAutoCorrect)},
        {kKeyUnitsMeters, SettingBoolText(settings.bUnitsMeters)},
        {kKeyShowDelay, SettingIntText(showDelayCheckbox)},
        {kKeySPLResolution, SettingFloatText(settings.fSPLResolution)},
        {kKeyPixelRes, SettingIntText(settings.iPixelRes)},
        {kKeyTemperature, SettingFloatText(settings.fTemperature)},
        {kKeyCelsius, SettingBoolText(settings.bCelsius)},
        {kKeyGridUnitRoom, SettingFloatText(settings.fGridUnitRoom)},
        {kKeyGridUnitRigging, SettingFloatText(settings.fGridUnitRigging)},
        {kKeyGridUnitArea, SettingFloatText(settings.fGridUnitArea)},
        {kKeyShowNewQuery, SettingBoolText(settings.bShowNewQuery)},
        {kKeyNewCompact, SettingBoolText(settings.bNewCompact)},
    };
}

}  // namespace orpa
