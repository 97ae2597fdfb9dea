#pragma once
// Length units. The models hold metres; feet are a display unit only, converted at the edge
// where a length is shown or typed. Every such conversion goes through one of the factors
// below, named by what the length is for; each gives 1 when the display unit is metres.
//
// The feet factors are spelled differently by purpose and each keeps its spelling, since the
// figures shown with it are given to the last digit: shown lengths multiply by the 32-bit
// 3.28084, picture labels and the optimizer's read-outs by the 64-bit 3.2808399; typed lengths
// divide by the exact 0.3048, and the lengths the options and the sub-array page keep in the
// display unit as 32-bit floats by the 32-bit 0.3048.

#include <cstdint>

#include "model/numeric.h"

namespace orpa {

// Metres to the display unit for a length shown in a box, in the options dialog or in the
// rigging printout (32-bit 3.28084 feet per metre).
constexpr float ShownPerMetre(bool unitsMeters) {
    return unitsMeters ? 1.0f : 3.28084f;
}

// Metres to the display unit for a length written on a picture (aiming lines, area graph) or
// in the optimizer's read-outs (3.2808399 feet per metre).
constexpr double LabelPerMetre(bool unitsMeters) {
    return unitsMeters ? 1.0 : 3.2808399;
}

// A length typed into a box, in the display unit, to metres (0.3048 metres per foot).
constexpr double MetresPerTyped(bool unitsMeters) {
    return unitsMeters ? 1.0 : 0.3048;
}

// A length held in the display unit as a 32-bit float (grid spacings, the SPL resolution the
// options keep aside on a change of unit, sub-array positions, a pick point read back for a
// picture) to metres (32-bit 0.3048 metres per foot).
constexpr float MetresPerKept(bool unitsMeters) {
    return unitsMeters ? 1.0f : 0.3048f;
}

// Air temperatures: the models hold degrees Celsius; Fahrenheit is a display unit of the
// options only, converted where the temperature is shown or typed.

// Degrees Celsius in the display unit (°C, or °F when unitCelsius is false).
constexpr double ShownTemperature(double celsius, bool unitCelsius) {
    return unitCelsius ? celsius : celsius * 1.8 + 32;
}

// A temperature typed in the display unit to degrees Celsius.
constexpr double CelsiusOfTyped(double shown, bool unitCelsius) {
    return unitCelsius ? shown : (shown - 32) / 1.8;
}

// The label of the display unit written after a length: "m" or "ft".
constexpr const char* UnitLabel(bool unitsMeters) {
    return unitsMeters ? "m" : "ft";
}

// Twips, the windows' and pictures' layout unit: 1440 to the inch, so 15 to a pixel of the
// 96-dpi screen the layouts were drawn for.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels of a screen of `dpi` dots per inch, halves to even (the one twips rule).
inline int32_t TwipsToPixels(double twips, double dpi) {
    return ToInt32(twips * dpi / kTwipsPerInch);
}

}  // namespace orpa
