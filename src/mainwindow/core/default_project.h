#pragma once
// The default project of both loudspeaker systems: what a new project and the start of the
// program show.

#include <array>
#include <string>

#include "mainwindow/core/sub_array_calc.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"

namespace orpa {

// System code of the default project: 1 compact, 0 standard.
inline int16_t DefaultArrayType(bool newCompact) {
    return newCompact ? 1 : 0;
}

// The default line array of a system (array type 0 standard, else compact), written through
// the setters in the default project's order; `types` are the type codes of that system.
LineArray DefaultLineArray(int16_t arrayType, const TypeCodes& types);

// The default venue: three audience areas, a 30 m by 8 m room, FOH at (20, 2.2), the
// reference point at (0, 0) and empty project texts.
Room DefaultRoom();

// Stack positions of the default sub array in metres (-9, -7, ... 9) and its opening angle.
std::array<float, kNumSubStacks> DefaultSubPositions();
inline constexpr const char* kDefaultOpeningAngle = "45";
// The first-box angle box of the default project.
inline constexpr const char* kDefaultFirstAngle = "-1.4";

}  // namespace orpa
