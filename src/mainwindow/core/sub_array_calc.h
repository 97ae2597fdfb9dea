#pragma once
// The sub-array delay calculator: ten sub-bass stacks in a row, set back on a virtual arc of
// a given opening angle. For each stack the virtual distance (how far it is to appear set
// back) and the delay that distance needs.

#include <array>
#include <string>
#include <string_view>

#include "model/numeric.h"
#include "model/project_file.h"  // kNumSubStacks

namespace orpa {

inline constexpr float kMaxOpeningAngle = 270.0f;

// A position box after a commit: its number rounded to 2 decimals (halves to even).
std::string SubPositionText(std::string_view typed, const NumberFormat& fmt);
// The stored position in metres of a (normalised) position box.
float SubPositionMetres(std::string_view text, bool unitsMeters);

// The opening angle after a commit or a load: rounded to 2 decimals, held as a 32-bit float,
// brought into 0..270 (anything not at least 0 gives 0).
float ClampOpeningAngle(double a);
std::string OpeningAngleText(std::string_view typed, const NumberFormat& fmt);

// One stack: virtual distance in the display unit and delay in milliseconds, each rounded to
// 2 decimals and never negative.
struct SubStackResult {
    double virtualDistance = 0;
    double delayMs = 0;
};
// From the texts of the position box and the angle box; soundSpeed in m/s.
SubStackResult CalcSubStack(std::string_view positionText, std::string_view angleText,
                            bool unitsMeters, double soundSpeed, const NumberFormat& fmt);

// Extent of the picture in metres from the stored positions: at least 11.5 wide and 7 high.
struct SubArrayExtent {
    double width = 0;
    double height = 0;
};
SubArrayExtent SubArrayPictureExtent(const std::array<float, kNumSubStacks>& positions);

}  // namespace orpa
