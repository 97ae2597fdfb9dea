#pragma once
// What the drawing routines need from the rest of the program, passed in by the window
// that owns the picture: the display settings they read, the string lookup, the user's
// number format, and where to report an error. The routines never open a message box.

#include <functional>
#include <string>

#include "model/numeric.h"
#include "settings/settings.h"

namespace orpa {

struct DrawEnv {
    bool bUnitsMeters = true;    // display unit metres (else feet)
    float fGridUnitRoom = 5.0f;  // room grid spacing, display unit
    float fGridUnitArea = 5.0f;  // distance grid of the area graph, display unit
    float fSoundSpeed = 343.0f;  // m/s, converts lengths to milliseconds
    NumberFormat fmt;            // decimal separator of numbers written on pictures

    std::function<std::string(int id)> text;                  // string lookup; unset: MlLoadString
    std::function<void(const std::string& message)> onError;  // shown by the caller
    std::function<void(const std::string& label)> onStatus;   // progress window label

    std::string Text(int id) const;
    void Error(const std::string& message) const {
        if (onError) onError(message);
    }
    void Status(const std::string& label) const {
        if (onStatus) onStatus(label);
    }
};

// The display settings of the program's options, the string table of the current language
// and the given number format; the speed of sound comes from the band tables.
DrawEnv MakeDrawEnv(const Settings& settings, float fSoundSpeed, NumberFormat fmt = {});

// A number written on a picture as a separate text item: a leading space when it is not
// negative (the sign position), the number in the user's format, and a trailing space.
std::string NumberItem(double v, const NumberFormat& fmt);

}  // namespace orpa
