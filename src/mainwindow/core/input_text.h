#pragma once
// Numbers typed into the window's boxes and numbers shown in them.
//
// Typed text is read with the program's own number rule (StrToNum); shown numbers use the
// display format of NumberFormatFor (model/numeric.h), so that every number the window shows
// reads back as the same value.

#include <optional>
#include <string>
#include <string_view>

#include "model/numeric.h"
#include "model/units.h"

namespace orpa {

// The typed number when a 32-bit float of the models can hold it; empty for a magnitude
// beyond the float range (such a value is refused, so no infinite coordinate is stored).
std::optional<float> ReadSingle(std::string_view text, double factor = 1.0);

}  // namespace orpa
