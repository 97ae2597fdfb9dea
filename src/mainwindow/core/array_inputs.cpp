/*
 * Carries a line array between the model and the texts and list indexes of the input controls, and
 * brings an array's counts into line with the limits of its system. ArrayInputsFromLineArray and
 * UpdateLineArrayFromInputs are the two directions; they share the splay table, the inverted
 * tenths of the first angle and the count index that starts at one cabinet. ArrayFitsSystemLists
 * only tests an array, FitCountsToCabinets changes it, and CabinetCountFitText turns the record of
 * that change into a message. All three take their limits from CountLimitsOf.
 */
#include "mainwindow/core/array_inputs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mainwindow/core/cabinet_rules.h"
#include "mainwindow/core/input_text.h"
#include "model/units.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa {

namespace {

// Tested before narrowing to int16_t, as a value outside this range could not be stored.
bool FitsInt16(double v) {
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

// The angle strictly between -360 and 360 with its sign (370 -> 10, -370 -> -10, 360 -> 0).
double WithinTurn(double a) {
    return std::fmod(a, 360.0);
}

// Count lists of a system: highest mid/high count and highest bass count.
struct CountLimits {
    int maxSpk;
    int maxBass;
};
// Array type 0 has its own limits; every other type gets the smaller pair.
CountLimits CountLimitsOf(int16_t arrayType) {
    return arrayType == 0 ? CountLimits{24, 20} : CountLimits{16, 6};
}

// Negative codes are refused first, so one cannot match even if the system's own table holds a
// negative code. FitCountsToCabinets relies on this when it uses a type as an index.
bool IsCabinetCode(int16_t code, const TypeCodes& types) {
    if (code < 0) return false;
    return code == types.giTypeGerade || code == types.giTypeSchraeg || code == types.giTypeBass;
}

}  // namespace

// The model stores the first angle in tenths with the opposite sign: 3.5 becomes -35. Whole turns
// are dropped only when the tenths do not fit: 370 is stored as -3700, but 3610 would be -36100
// and is first reduced to 10, giving -100.
int16_t FirstAngleTenths(double a) {
    double tenths = RoundHalfEven(-a * 10.0);
    if (!FitsInt16(tenths)) tenths = RoundHalfEven(-WithinTurn(a) * 10.0);
    return ToInt16(tenths);
}

std::string NormalizedFirstAngleText(std::string_view typed, const NumberFormat& fmt) {
    return RoundedText(WithinTurn(StrToNum(typed)), 1, fmt);
}

int16_t SplayIndexOfText(std::string_view text) {
    const std::vector<std::string> table = LineArray::GSALookupAngles();
    for (size_t k = 0; k < table.size(); ++k) {
        if (table[k] == text) return static_cast<int16_t>(k);
    }
    // A text that is not in the table gives the same index as the table's first entry, so the
    // caller cannot tell the two apart. The match is exact, character by character.
    return 0;
}

// With keepCabinets the types, joints and counts are read from the array and written back
// unchanged; only the first angle, the coordinates and the mode switches come from the inputs.
ArrayUpdate UpdateLineArrayFromInputs(LineArray& array, const ArrayInputs& in,
                                      const SystemData& sys, bool unitsMeters, bool keepCabinets) {
    const double f = MetresPerTyped(unitsMeters);
    ArrayUpdate result;

    AngleList angles = keepCabinets ? array.GIAGetAllAngle() : AngleList{};
    // Angle 0 is no joint. It holds the pin index when the array is not stacked and pin mode is
    // on, and otherwise the typed angle in inverted tenths.
    if (!in.stacked && in.pinMode) {
        angles[0] = static_cast<int16_t>(in.pinIndex);
    } else {
        angles[0] = FirstAngleTenths(StrToNum(in.box1Angle));
    }
    TypeList types = array.GIAGetAllType();
    int16_t numGer = array.GIGetNumGerade();
    int16_t numSch = array.GIGetNumSchraeg();
    int16_t numBass = array.GIGetNumBass();
    int16_t numSpk = array.GIGetNumSpeakers();
    if (!keepCabinets) {
        for (int i = 1; i < kNumPositions; ++i) {
            angles[static_cast<size_t>(i)] =
                SplayIndexOfText(in.jointText[static_cast<size_t>(i - 1)]);
        }
        // numSpkIndex is one less than the count, so this is the last used position: index 3 with
        // 2 bass cabinets means 4 + 2 = 6 cabinets at positions 0 to 5. Positions behind it are
        // set to giTypeNone.
        const int lastUsed = in.numSpkIndex + in.numBassIndex;
        for (int i = 0; i < kNumPositions; ++i) {
            types[static_cast<size_t>(i)] =
                i <= lastUsed ? static_cast<int16_t>(in.typeIndex[static_cast<size_t>(i)])
                              : sys.types.giTypeNone;
        }
        numGer = static_cast<int16_t>(in.numGerIndex);
        numSch = static_cast<int16_t>(in.numSchIndex);
        numBass = static_cast<int16_t>(in.numBassIndex);
        numSpk = static_cast<int16_t>(in.numSpkIndex + 1);
    }

    const auto cradleNow = array.GFAGetCradleCoord();
    const auto bassNow = array.GFAGetBassBoxCoord();
    // A coordinate without a typed text keeps the array's exact value; one whose text ReadSingle
    // rejects comes back empty.
    auto coordinate = [f](const std::optional<std::string>& typed, float now) {
        return typed ? ReadSingle(*typed, f) : std::optional<float>(now);
    };
    const std::optional<float> cx = coordinate(in.cradle[0], cradleNow[0]);
    const std::optional<float> cy = coordinate(in.cradle[1], cradleNow[1]);
    const std::optional<float> bx = coordinate(in.bassBox[0], bassNow[0]);
    const std::optional<float> by = coordinate(in.bassBox[1], bassNow[1]);
    // A pair is written whole or not at all: one unreadable coordinate leaves both at their old
    // values, while the rest of the inputs is still applied.
    result.cradleRefused = !cx || !cy;
    result.bassBoxRefused = !bx || !by;

    bool ok = true;
    // The &= does not short-circuit, so every setter runs even after an earlier one has failed;
    // setterFailed tells only that at least one did.
    ok &= array.GBSetAllAngle(angles);
    ok &= array.GBSetAllType(types);
    if (!result.bassBoxRefused) ok &= array.GBSetBassBoxCoord(std::array<float, 2>{*bx, *by});
    if (!result.cradleRefused) ok &= array.GBSetCradleCoord(std::array<float, 2>{*cx, *cy});
    ok &= array.GBSetBassBox(in.bassBoxOn);
    ok &= array.GBSetAngleOrPin(in.pinMode);
    ok &= array.GBSetNumGerade(numGer);
    ok &= array.GBSetNumSchraeg(numSch);
    ok &= array.GBSetNumBass(numBass);
    ok &= array.GBSetNumSpeakers(numSpk);
    ok &= array.GBSetMounting(!in.stacked);
    result.setterFailed = !ok;
    // Comes after all setters, so that it works on the values just stored.
    array.GFACalcCOM(sys);
    return result;
}

ArrayInputs ArrayInputsFromLineArray(const LineArray& array, bool unitsMeters,
                                     const NumberFormat& fmt) {
    const double f = ShownPerMetre(unitsMeters);
    ArrayInputs in;
    in.numSpkIndex = array.GIGetNumSpeakers() - 1;
    in.numBassIndex = array.GIGetNumBass();
    in.numGerIndex = array.GIGetNumGerade();
    in.numSchIndex = array.GIGetNumSchraeg();
    // Rows that are not in use keep -1, which selects nothing in a list.
    in.typeIndex.fill(-1);
    const int used = array.NumUsed();
    const TypeList types = array.GIAGetAllType();
    const AngleList angles = array.GIAGetAllAngle();
    const std::vector<std::string> table = LineArray::GSALookupAngles();
    for (int i = 0; i < used; ++i)
        in.typeIndex[static_cast<size_t>(i)] = types[static_cast<size_t>(i)];
    // Angle i is the joint between rows i - 1 and i, hence the shift by one. An index outside the
    // table leaves its text unset instead of reading past the end.
    for (int i = 1; i < used; ++i) {
        const int16_t k = angles[static_cast<size_t>(i)];
        if (k >= 0 && k < static_cast<int>(table.size()))
            in.jointText[static_cast<size_t>(i - 1)] = table[static_cast<size_t>(k)];
    }
    in.stacked = !array.GBGetMounting();
    in.pinMode = array.GBGetAngleOrPin();
    if (in.pinMode) {
        in.pinIndex = angles[0];
    } else {
        in.pinIndex = -1;
        // Tenths of a degree with inverted sign, shown through text and read back.
        in.box1Angle = DblToStr(StrToNum(DblToStr(-angles[0] / 10.0, fmt)), fmt);
    }
    // The text is rounded to three decimals in the shown unit. Handing it back to
    // UpdateLineArrayFromInputs stores the rounded value; leaving the entry out keeps the exact
    // one.
    auto len = [&](float v) {
        return RoundedText(StrToNum(DblToStr(static_cast<double>(v) * f, fmt)), 3, fmt);
    };
    const auto cradle = array.GFAGetCradleCoord();
    const auto bass = array.GFAGetBassBoxCoord();
    in.cradle = {len(cradle[0]), len(cradle[1])};
    in.bassBox = {len(bass[0]), len(bass[1])};
    in.bassBoxOn = array.GBGetBassBox();
    return in;
}

// The counts are checked before the rows, because their sum bounds the loops over types and angles
// below.
bool ArrayFitsSystemLists(const LineArray& array, const SystemStore& store) {
    const int16_t arrayType = array.GIGetArrayType();
    const SystemData sys = SelectArrayType(store, arrayType);
    const CountLimits lim = CountLimitsOf(sys.iArrayType);
    const int spk = array.GIGetNumSpeakers();
    const int bass = array.GIGetNumBass();
    if (spk < 1 || spk > lim.maxSpk || bass < 0 || bass > lim.maxBass) return false;
    if (spk + bass > kNumPositions) return false;
    const int ger = array.GIGetNumGerade();
    const int sch = array.GIGetNumSchraeg();
    if (ger < 0 || ger > spk || sch < 0 || sch > spk) return false;
    const TypeList types = array.GIAGetAllType();
    const AngleList angles = array.GIAGetAllAngle();
    const int used = spk + bass;
    for (int i = 0; i < used; ++i) {
        if (!IsCabinetCode(types[static_cast<size_t>(i)], sys.types)) return false;
    }
    for (int i = 1; i < used; ++i) {
        const int16_t k = angles[static_cast<size_t>(i)];
        if (k < 0 || k >= kNumSplayAngles) return false;
    }
    // In pin mode angle 0 is a hole number and must lie in 0 to iNumHoles - 1; as an angle it is
    // not limited here.
    if (array.GBGetAngleOrPin() && (angles[0] < 0 || angles[0] >= sys.cradle.iNumHoles))
        return false;
    return true;
}

// Type codes start at 0, so a negative added means that nothing was added. Corrected counts alone
// do not count as a change of cabinets.
bool CabinetCountFit::CabinetsChanged() const {
    return added >= 0 || std::any_of(removed.begin(), removed.end(), [](int n) { return n > 0; });
}

// Trusts the rows' types over the stored counts, trims what exceeds the limits and makes sure one
// mid/high cabinet remains. It works on copies and writes at the end, so the early returns leave
// the array as it was.
CabinetCountFit FitCountsToCabinets(LineArray& array, const SystemStore& store) {
    CabinetCountFit fit;
    const SystemData sys = SelectArrayType(store, array.GIGetArrayType());
    const TypeCodes& codes = sys.types;
    const CountLimits lim = CountLimitsOf(sys.iArrayType);
    const int used = array.GIGetNumSpeakers() + array.GIGetNumBass();
    if (used < 1 || used > kNumPositions) return fit;
    TypeList allTypes = array.GIAGetAllType();
    AngleList allAngles = array.GIAGetAllAngle();
    // Row i's type, and the joint between rows j and j + 1 (the model's angle j + 1).
    std::vector<int16_t> types(allTypes.begin(), allTypes.begin() + used);
    // There is always one joint fewer than rows; removing and adding rows below must keep it so.
    std::vector<int16_t> joints(allAngles.begin() + 1, allAngles.begin() + used);
    for (int16_t t : types) {
        if (!IsCabinetCode(t, codes)) return fit;
    }
    const auto isBass = [&codes](int16_t t) { return t == codes.giTypeBass; };
    // Of rows A, B, C with joints AB and BC, removing B drops AB, and BC then joins A and C.
    // Removing the first row drops the first joint.
    auto removeRow = [&](size_t p) {
        ++fit.removed[static_cast<size_t>(types[p])];
        types.erase(types.begin() + static_cast<std::ptrdiff_t>(p));
        // The joint towards the frame goes; the one after the row joins its neighbours.
        if (!joints.empty())
            joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(p > 0 ? p - 1 : 0));
    };
    int bass = static_cast<int>(std::count_if(types.begin(), types.end(), isBass));
    int midHigh = static_cast<int>(types.size()) - bass;
    // Surplus mid/high cabinets go from the end of the array, and bass cabinets between them are
    // skipped. The search cannot run off the front, as midHigh is above zero here.
    for (; midHigh > lim.maxSpk; --midHigh) {
        size_t p = types.size();
        while (isBass(types[--p])) {
        }
        removeRow(p);
    }
    // Surplus bass cabinets go from the other end, the one at the frame.
    for (; bass > lim.maxBass; --bass)
        removeRow(
            static_cast<size_t>(std::find_if(types.begin(), types.end(), isBass) - types.begin()));
    // An array of bass cabinets only gets one mid/high cabinet behind the last. For array type 0
    // its kind depends on its position: after 2 bass cabinets it is giTypeSchraeg, after 3
    // giTypeGerade. Its joint takes the first value of the pair's range, or 0 if the pair has
    // none.
    if (midHigh == 0) {
        const size_t p = types.size();
        fit.added = sys.iArrayType == 0 && p % 2 == 0 ? codes.giTypeSchraeg : codes.giTypeGerade;
        const std::optional<AngleRange> range = array.IAPairBounds(types.back(), fit.added, codes);
        joints.push_back(range ? (*range)[0] : 0);
        types.push_back(fit.added);
        midHigh = 1;
    }

    const auto n = [&types](int16_t code) {
        return static_cast<int16_t>(std::count(types.begin(), types.end(), code));
    };
    // The compact system's one mid/high cabinet is its straight cabinet.
    const int16_t straight = n(codes.giTypeGerade);
    const int16_t trapezoid = sys.iArrayType == 0 ? n(codes.giTypeSchraeg) : int16_t{0};
    // Counts can be wrong while the rows are fine: 3 mid/high and 1 bass stored for rows that hold
    // 2 and 2 has the same total of 4, so only the counts are rewritten.
    fit.countsChanged = straight != array.GIGetNumGerade() ||
                        trapezoid != array.GIGetNumSchraeg() ||
                        midHigh != array.GIGetNumSpeakers() || bass != array.GIGetNumBass();
    if (!fit.countsChanged && !fit.CabinetsChanged()) return fit;
    for (size_t i = 0; i < static_cast<size_t>(kNumPositions); ++i) {
        if (i < types.size()) {
            allTypes[i] = types[i];
        } else if (i < static_cast<size_t>(used)) {
            allTypes[i] = codes.giTypeNone;  // a removed row's place, out of use now
        }
    }
    // Angle 0 belongs to the frame and is left alone, so joint j goes to angle j + 1.
    for (size_t j = 0; j < joints.size(); ++j) allAngles[j + 1] = joints[j];
    array.GBSetAllType(allTypes);
    array.GBSetAllAngle(allAngles);
    array.GBSetNumGerade(straight);
    array.GBSetNumSchraeg(trapezoid);
    array.GBSetNumBass(static_cast<int16_t>(bass));
    array.GBSetNumSpeakers(static_cast<int16_t>(midHigh));
    return fit;
}

// The limits and names come from arrayType, so it must be the type of the array that was fitted.
// Counts corrected without a change of cabinets give no text.
std::string CabinetCountFitText(const CabinetCountFit& fit, int16_t arrayType,
                                const std::function<std::string(int)>& loadString) {
    if (!fit.CabinetsChanged()) return {};
    const std::vector<std::string> names = ArrayPanelTextsFor(arrayType, loadString).types;
    const TypeCodes codes = TypeCodesOf(arrayType);
    const CountLimits lim = CountLimitsOf(arrayType);
    std::string text = loadString(kStrCabinetsChangedOnOpen);
    // A type code is also the index of its name and of its removed count. Each type gets its own
    // line, so removing two different mid/high cabinets from 26 gives two lines, both naming the
    // limit 24.
    for (size_t code = 0; code < names.size(); ++code) {
        const int n = fit.removed[code];
        if (n <= 0) continue;
        const bool bass = static_cast<int16_t>(code) == codes.giTypeBass;
        text +=
            "\n" + MlFillText(loadString(bass ? kStrBassRemovedAtFrame : kStrMidHighRemovedAtEnd),
                              {std::to_string(n), names[code],
                               std::to_string(bass ? lim.maxBass : lim.maxSpk)});
    }
    if (fit.added >= 0) {
        text += "\n" + MlFillText(loadString(kStrMidHighAddedAfterBass),
                                  {names[static_cast<size_t>(fit.added)]});
    }
    return text;
}

}  // namespace orpa
