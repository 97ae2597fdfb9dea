#pragma once
// The array inputs of the Setup page as plain values: what the page's lists and boxes hold,
// written into the line array (the page is the editor of the model) and filled from it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/line_array.h"
#include "model/numeric.h"
#include "model/system_data.h"

namespace orpa {

// The page's state: list positions as selected (-1 for none) and box texts as typed.
struct ArrayInputs {
    int numSpkIndex = 0;                              // mid/high count - 1
    int numBassIndex = 0;                             // bass count
    int numGerIndex = 0;                              // straight count
    int numSchIndex = 0;                              // trapezoid count
    std::array<int, kNumPositions> typeIndex{};       // type list of each position (= type code)
    std::array<std::string, kNumJoints> jointText{};  // text shown by each joint's list
    bool stacked = false;
    bool pinMode = true;  // pin point option selected (else the angle option)
    int pinIndex = 0;     // pick-hole list position
    std::string box1Angle;
    // Cradle and bass-box coordinates as typed; a coordinate without a text keeps the value
    // the line array holds (a box shows it rounded, and reading that back would change it).
    std::array<std::optional<std::string>, 2> cradle;
    std::array<std::optional<std::string>, 2> bassBox;
    bool bassBoxOn = true;
};

// The first-angle field for a typed first-box angle a: the whole number nearest to -10 a
// (halves to even). An angle whose tenths do not fit the 16-bit field is first brought into
// (-360, 360) with its sign, as the shown box is.
int16_t FirstAngleTenths(double a);

// The first-box angle as the box shows it after a refresh: brought strictly between -360 and
// 360 with its sign, rounded to 1 decimal.
std::string NormalizedFirstAngleText(std::string_view typed, const NumberFormat& fmt);

// Index in the splay-angle table of a joint list's text; 0 for a text found nowhere.
int16_t SplayIndexOfText(std::string_view text);

// What writing the inputs did.
struct ArrayUpdate {
    bool setterFailed = false;   // a model setter returned false (the one error box)
    bool cradleRefused = false;  // a cradle value beyond the float range: kept as it was
    bool bassBoxRefused = false;
};

// The page into the line array, setters in their fixed order (all angles, all types, bass
// box point, cradle point, bass box on, pin mode, straight, trapezoid, bass and mid/high
// counts, mounting); the centre of mass is computed afterwards. Positions beyond the used
// ones get `types.giTypeNone`; every joint gets the index of its list's text; a cradle or
// bass-box coordinate without a text keeps its value.
// keepCabinets: the page's counts disagree with its rows (an edit the user has not finished
// without auto-correction), so the line array keeps its counts, types and joints; the first
// angle, the points, the flags and the mounting go in as usual.
ArrayUpdate UpdateLineArrayFromInputs(LineArray& array, const ArrayInputs& in,
                                      const SystemData& sys, bool unitsMeters,
                                      bool keepCabinets = false);

// The line array as the page shows it: counts, used types and joints, mounting, mode, the
// pick hole or first-box angle, cradle and bass box in the display unit (3 decimals).
// Joints and types of unused positions are left at their defaults (none, empty).
ArrayInputs ArrayInputsFromLineArray(const LineArray& array, bool unitsMeters,
                                     const NumberFormat& fmt);

// Whether the lists of the array's own system can show a (loaded) line array: mid/high and
// bass counts within the system's count lists (standard 1-24 and 0-20, compact 1-16 and 0-6)
// and together at most 32 positions, straight and trapezoid counts within 0..mid/high, a
// cabinet code of the system at every used position, a splay index of the table at every
// used joint, and in pin mode a pick hole of the system's rigging frame. A project that
// fails this is refused at load as a damaged file.
bool ArrayFitsSystemLists(const LineArray& array, const SystemStore& store);

// What fitting a loaded line array's counts to its cabinets changed.
struct CabinetCountFit {
    bool countsChanged = false;    // a count was not that of the cabinets
    std::array<int, 3> removed{};  // cabinets removed, by type code
    int16_t added = -1;            // type code of the mid/high cabinet added, or -1
    bool CabinetsChanged() const;  // a cabinet was removed or added
};

// A project file may hold counts that disagree with its cabinet types (written before the
// count lists always followed the rows). The types at the used positions are what the user
// saw: the counts become theirs. Cabinets beyond the system's count lists are removed as the
// Setup page removes them when a count is lowered: mid/high cabinets from the end of the list,
// bass cabinets from the frame, the rows after each moving up with the joints that followed
// them. A list left without a mid/high cabinet gets one after the bass cabinets (trapezoidal
// at an even position of the standard system, else straight), joined at the smallest splay
// the pair allows. An array with a code of no cabinet at a used position is left as it is.
CabinetCountFit FitCountsToCabinets(LineArray& array, const SystemStore& store);

// The message that tells what FitCountsToCabinets changed in a project's cabinets (empty when
// no cabinet was removed or added): a heading, then one line per kind of cabinet.
std::string CabinetCountFitText(const CabinetCountFit& fit, int16_t arrayType,
                                const std::function<std::string(int)>& loadString);

}  // namespace orpa
