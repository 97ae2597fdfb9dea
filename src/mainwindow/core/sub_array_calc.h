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

// One stack, worked out from its stored position in metres (never from a rounded read-out,
// so the delay does not depend on the display unit): the virtual distance in metres, the
// same in the display unit rounded to 2 decimals (what its box shows), and the delay in
// milliseconds rounded to 2 decimals; none negative.
struct SubStackResult {
    double virtualMetres = 0;
    double virtualDistance = 0;
    double delayMs = 0;
};
// openingAngle in degrees; soundSpeed in m/s.
SubStackResult CalcSubStack(float positionMetres, double openingAngle, bool unitsMeters,
                            double soundSpeed);

// Extent of the picture in metres from the stored positions: at least 11.5 wide and 7 high,
// wider for outer stacks beyond 5 m, and high enough for every virtual stack (set back by its
// virtual distance in metres, up to about 2.4 times its position at a 270 degree opening) with
// the same room above it as a real stack at the largest position has.
struct SubArrayExtent {
    double width = 0;
    double height = 0;
};
SubArrayExtent SubArrayPictureExtent(const std::array<float, kNumSubStacks>& positions,
                                     const std::array<double, kNumSubStacks>& virtualMetres = {});

}  // namespace orpa
