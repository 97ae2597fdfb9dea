#pragma once
// The loudspeaker array of a project: cabinet counts, the cabinet type at each position, the
// splay angle at each joint, the first-cabinet angle or pick hole, flown or ground-stacked,
// the pick point and the bass-box option, with the splay-angle rules of both systems.
//
// Position 0 is the cabinet at the rigging frame (the top cabinet of a flown array, the bottom
// one of a stacked array). The class keeps what it is given: unknown type codes, angle indices
// of unused joints or a pick hole of the other system stay as they were set, so a project
// written back holds them unchanged. Everything that reads them bounds-checks at lookup.
//
// Routines that need the loudspeaker system (type codes, cabinet geometry, rigging frame)
// take the current system as `const SystemData&`; the array's own system must be current.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/numeric.h"
#include "model/system_data.h"

namespace orpa {

// Number of cabinet positions of an array.
inline constexpr int kNumPositions = 32;
// Number of entries of the splay-angle table (0 to 9 degrees in steps of 1.5).
inline constexpr int kNumSplayAngles = 7;

using TypeList = std::array<int16_t, kNumPositions>;
using AngleList = std::array<int16_t, kNumPositions>;
// Lowest and highest allowed splay index of a joint.
using AngleRange = std::array<int16_t, 2>;

class LineArray {
  public:
    // A new array: every count, code, angle index and coordinate 0, every flag false, the
    // centre of mass (0, 0) and the mount sign 0. It must be filled before use.
    LineArray() = default;

    // ---- Getters (copies) ----------------------------------------------------------------
    TypeList GIAGetAllType() const { return iaType; }
    AngleList GIAGetAllAngle() const { return iaAngle; }
    int16_t GIGetNumGerade() const { return iNumGer; }
    int16_t GIGetNumSchraeg() const { return iNumSch; }
    int16_t GIGetNumBass() const { return iNumBass; }
    int16_t GIGetNumSpeakers() const { return iNumSpk; }
    int16_t GIGetArrayType() const { return iArrayType; }
    bool GBGetMounting() const { return bMounting; }
    bool GBGetAngleOrPin() const { return bAngleOrPin; }
    std::array<float, 2> GFAGetCradleCoord() const { return faCradle; }
    std::array<float, 2> GFAGetBassBoxCoord() const { return faBassBox; }
    bool GBGetBassBox() const { return bBassBox; }

    // The stored centre of mass (written only by GFACalcCOM) and the mount sign (+1 flown,
    // -1 stacked, 0 until GBSetMounting ran), for the drawing and the file reader's checks.
    std::array<float, 2> GFAGetCOM() const { return faCOM; }
    int16_t GIGetMountSign() const { return iMountSign; }

    // ---- Setters ---------------------------------------------------------------------------
    // The list setters accept exactly 32 values (positions 0 to 31) and copy them as they are;
    // any other length returns false and leaves the array unchanged.
    bool GBSetAllType(std::span<const int16_t> iaType_);
    bool GBSetAllAngle(std::span<const int16_t> iaAngle_);
    // The count setters clamp and always return true: straight and trapezoidal 0..24,
    // bass 0..20, mid/high 1..24.
    bool GBSetNumGerade(int16_t iNumGer_);
    bool GBSetNumSchraeg(int16_t iNumSch_);
    bool GBSetNumBass(int16_t iNumBass_);
    bool GBSetNumSpeakers(int16_t iNumSpk_);
    // Stored unchecked: 0 standard, any other value compact.
    bool GBSetArrayType(int16_t iArrayType_);
    // Flown (true) or stacked (false); sets the mount sign to +1 or -1.
    bool GBSetMounting(bool bMounting_);
    // Pin mode (true: hung from a chosen pick hole) or angle mode (false: first angle given).
    bool GBSetAngleOrPin(bool bAngleOrPin_);
    // The first two values become the pick point (flown) or base point (stacked), metres.
    // A list of fewer than two values is refused (false, unchanged).
    bool GBSetCradleCoord(std::span<const float> faCradle_);
    bool GBSetBassBoxCoord(std::span<const float> faBassBox_);
    bool GBSetBassBox(bool bBassBox_);

    // ---- Splay angles ----------------------------------------------------------------------
    // The splay-angle texts of index 0 to 6: "0°", "1.5°", ... "9°".
    static std::vector<std::string> GSALookupAngles();
    // Splay angle in degrees of a splay index, read from its text; an index outside the
    // table reads as its first entry (0 degrees).
    static double SplayAngleOfIndex(int iIndex_);

    // Splay rules per pair of cabinet kinds at a joint, (lowest, highest) index. The table
    // follows this array's own system (iArrayType), not the current one.
    AngleRange IABassBass() const;
    AngleRange IABassSchraeg() const;
    AngleRange IABassGerade() const;
    AngleRange IAGeradeGerade() const;
    AngleRange IAGeradeSchraeg() const;
    AngleRange IASchraegSchraeg() const;

    // Allowed splay range of every joint: row i is the joint between positions i and i + 1,
    // for the used positions (an empty table for fewer than two cabinets). A joint whose pair
    // holds an unknown code takes the range of the joint before it; the first joint then
    // allows index 0 only.
    std::vector<AngleRange> IAGetAngleBounds(const SystemData& sys) const;

    // A copy made through the public setters (so their clamps apply to it); the centre of
    // mass is not copied and reads (0, 0) until GFACalcCOM runs on the copy.
    LineArray Duplicate() const;

    // Language change: the model holds no translated text, so it only hands the new language
    // on to the process's language setting.
    void ml_RuntimeSupport_LanguageChanged(
        int32_t LanguageID, const std::string& Language,
        const std::function<void(int32_t, const std::string&)>& setLanguage_) const;

    // Number of used positions, iNumSpk + iNumBass, limited to the 32 positions.
    int NumUsed() const;

  private:
    int16_t iNumGer = 0;
    int16_t iNumSch = 0;
    int16_t iNumBass = 0;
    int16_t iNumSpk = 0;
    int16_t iArrayType = 0;
    TypeList iaType{};
    AngleList iaAngle{};
    std::array<float, 2> faCradle{};
    std::array<float, 2> faBassBox{};
    bool bBassBox = false;
    bool bMounting = false;
    bool bAngleOrPin = false;
    std::array<float, 2> faCOM{};
    int16_t iMountSign = 0;
};

}  // namespace orpa
