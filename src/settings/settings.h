#pragma once
// The twelve user options and their text form in the per-user settings store.
//
// The options live in one plain value; code that needs one takes it (or the field) as an
// argument. The settings store (Qt layer) keeps them as text under section "Options"; this
// file turns that text into a Settings value and back, so the rules can be tested without a
// store.
//
// Text forms (key order = order of the fields below):
//   Booleans  "True" / "False"
//   integers  decimal text
//   floats    up to 7 significant digits, always with "." (whatever the user's locale)
//
// Reading a value. A key that is missing takes its default. A value that cannot be read
// takes its own default; every other key keeps what was stored. "Cannot be read" means:
//   - any type: text that is not a number in the number rule of StrToNum as a whole (the
//     first "," counts as the decimal point, blanks/tabs/line feeds are ignored, optional sign,
//     digits with at most one point, optional E/D exponent with digits, or an &H / &O radix
//     form), e.g. "", "abc", "12abc", "1.2.3", "1e";
//     except that a Boolean also reads "True" / "False" in any letter case (blanks around
//     them ignored); a number as a Boolean reads True when it is not 0 (as "1" or "-1");
//   - 16-bit integer: a number that, rounded half to even, lies outside -32768..32767;
//   - 32-bit float: a number beyond the float range (e.g. "1E39").
// After reading, the temperature is brought into -20..50 degrees Celsius (the range the
// options dialog accepts), so the speed of sound derived from it stays positive.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace orpa {

struct Settings {
    bool bAutoCorrect = true;       // correct invalid array setups by themselves
    bool bUnitsMeters = true;       // lengths shown in metres (true) or feet
    int16_t iShowDelay = 1;         // start state of the main window's delay check box (0/1)
    float fSPLResolution = 0.1f;    // smallest SPL-map cell edge, display length unit
    int16_t iPixelRes = 0;          // 1 = one map cell per screen pixel
    float fTemperature = 21.0f;     // air temperature, degrees Celsius (whatever unit is shown)
    bool bCelsius = true;           // options dialog shows Celsius (true) or Fahrenheit
    float fGridUnitRoom = 5.0f;     // room drawing grid, display length unit
    float fGridUnitRigging = 0.5f;  // rigging drawing grid, display length unit
    float fGridUnitArea = 1.0f;     // area graph tick distance, display length unit
    bool bShowNewQuery = true;      // ask for the loudspeaker system at start-up
    bool bNewCompact = false;       // new projects use the compact system

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Range of the temperature setting, degrees Celsius.
inline constexpr float kMinTemperature = -20.0f;
inline constexpr float kMaxTemperature = 50.0f;

// Keys of the section "Options", in read/write order.
inline constexpr const char* kKeyAutoCorrect = "AutoCorrect";
inline constexpr const char* kKeyUnitsMeters = "Units_Meters";
inline constexpr const char* kKeyShowDelay = "ShowDelay";
inline constexpr const char* kKeySPLResolution = "SPLResolution";
inline constexpr const char* kKeyPixelRes = "PixelRes";
inline constexpr const char* kKeyTemperature = "Temperature";
inline constexpr const char* kKeyCelsius = "Celsius_Fahren";
inline constexpr const char* kKeyGridUnitRoom = "GridUnit_Room";
inline constexpr const char* kKeyGridUnitRigging = "GridUnit_Rigging";
inline constexpr const char* kKeyGridUnitArea = "GridUnit_Area";
inline constexpr const char* kKeyShowNewQuery = "ShowNewQuery";
inline constexpr const char* kKeyNewCompact = "NewCompact";

// The twelve keys in read/write order.
inline constexpr const char* kOptionKeys[12] = {
    kKeyAutoCorrect,     kKeyUnitsMeters,  kKeyShowDelay,    kKeySPLResolution,
    kKeyPixelRes,        kKeyTemperature,  kKeyCelsius,      kKeyGridUnitRoom,
    kKeyGridUnitRigging, kKeyGridUnitArea, kKeyShowNewQuery, kKeyNewCompact};

// The settings from the stored texts (key -> value of section "Options"), rules above.
Settings SettingsFromStrings(const std::map<std::string, std::string>& values);

// The texts to store for all twelve keys. "ShowDelay" is written from showDelayCheckbox (the
// state of the main window's check box at exit), not from settings.iShowDelay.
std::map<std::string, std::string> SettingsToStrings(const Settings& settings,
                                                     int16_t showDelayCheckbox);

// ---- Single values (also used for the language and recent-file sections) ----------------

// The value of a text that is a number as a whole (rule above), else nothing.
std::optional<double> ParseSettingNumber(const std::string& text);
// "True"/"False" in any case, or a number (not 0 = true); else nothing.
std::optional<bool> ParseSettingBool(const std::string& text);
// A number that rounds (half to even) into the 16-bit range; else nothing.
std::optional<int16_t> ParseSettingInt16(const std::string& text);
// A number within the float range; else nothing.
std::optional<float> ParseSettingFloat(const std::string& text);

std::string SettingBoolText(bool value);    // "True" / "False"
std::string SettingIntText(int32_t value);  // decimal text, "-" for negatives
std::string SettingFloatText(float value);  // up to 7 significant digits, "." separator

}  // namespace orpa
