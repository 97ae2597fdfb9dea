#pragma once
// Length units. The models hold metres; feet are a display unit only, converted at the
// edge where a length is shown or typed. Two spellings of the feet factor are in use and
// each place keeps its own, since the figures it shows are given to the last digit with it:
// shown lengths, the options dialog and the printout multiply by the 32-bit 3.28084, the
// read-outs of the aiming lines, the area graph and the optimizer by the 64-bit 3.2808399.

namespace orpa {

// Feet per metre as a 32-bit float: displayed lengths, options dialog, rigging printout.
inline constexpr float kFeetPerMetre = 3.28084f;
// Feet per metre to double precision: aiming-line labels, area graph, optimizer read-outs.
inline constexpr double kFeetPerMetreExact = 3.2808399;
// Metres per foot (exact by definition), in both widths for the places that use each.
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr float kMetresPerFootF = 0.3048f;

}  // namespace orpa
