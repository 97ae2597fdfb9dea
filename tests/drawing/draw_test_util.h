#pragma once
// Helpers of the drawing tests that need no toolkit: colours written as text for readable
// failure messages.

#include <cstdio>
#include <string>

#include "drawing/canvas.h"

namespace orpa::test {

inline std::string Hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
    return buf;
}

}  // namespace orpa::test
