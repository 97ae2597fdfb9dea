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
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/numeric.h"
#include "model/system_data.h"

namespace orpa {

// Number of cabinet positions of an array, and of the joints between neighbouring positions.
inline constexpr int kNumPositions = 32;
inline constexpr int kNumJoints = kNumPositions - 1;
// Number of entries of the splay-angle table (0 to 9 degrees in steps of 1.5).
inline constexpr int kNumSplayAngles = 7;

using TypeList = std::array<int16_t, kNumPositions>;
using AngleList = std::array<int16_t, kNumPositions>;
// Lowest and highest allowed splay index of a joint.
using AngleRange = std::array<int16_t, 2>;

// Acoustic origins and axis angles of the cabinets in the venue frame: x of position j at
// index j, y at j + 32, axis angle (degrees counter-clockwise from +x) at j + 64. Positions
// beyond the used ones, and positions holding no known cabinet, are 0.
using CabinetOrigins = std::array<float, 3 * kNumPositions>;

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

    // Range of a joint between cabinets of type codes t0_ and t1_ (either order) by the six
    // rules above; nothing when the pair matches none of them (a code that is no cabinet).
    std::optional<AngleRange> IAPairBounds(int16_t t0_, int16_t t1_, const TypeCodes& types_) const;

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

    // ---- Rigging geometry ------------------------------------------------------------------
    // Frames: the array frame has its origin at the front-bottom corner of position 0, x as in
    // the cabinet frame and y along the array away from the rigging frame (down in the venue
    // when flown, up when stacked). Pick holes, angle indices and type codes are looked up with
    // bounds checks: a pick hole outside the rigging frame reads as hole 0, a splay index
    // outside the table as 0 degrees, and a position with an unknown code holds no cabinet
    // (no weight, outline, centre of mass or acoustic origin; the walk does not advance).
    //
    // Everything that reads the centre of mass (the hanging angles, the pick hole in angle
    // mode, the zero point, bounds, per-cabinet points, origins, printout) needs GFACalcCOM to
    // have run after the last change of the array.

    // Tilt of position 0 in degrees: the hanging angle at the pick hole (flown, pin mode),
    // iaAngle(0) / 10 (flown, angle mode) or -iaAngle(0) / 10 (stacked).
    float GFFirstAngle(const SystemData& sys) const;
    // Tilt at which the array hangs from hole pinNumber_ (from 0), its centre of mass straight
    // below the hole. With the centre of mass level with the hole the angle is 0 when both
    // coincide, else +90 or -90 by the side the centre of mass lies on.
    float GFAngleFromPin(const SystemData& sys, int16_t pinNumber_) const;
    // Pick hole from 0: the chosen hole in pin mode; in angle mode the hole whose hanging angle
    // is nearest the requested angle (ties go to the lower hole).
    int16_t GIPinPoint(const SystemData& sys) const;
    // Angle mode: how far the requested angle misses the nearest hole's hanging angle; pin
    // mode: 0.
    float GFPinPointRemainder(const SystemData& sys) const;
    // Centre of mass in the untilted array frame, y times the mount sign; stored and returned.
    // Without any cabinet counted (no total weight) it is (0, 0).
    std::array<float, 2> GFACalcCOM(const SystemData& sys);
    // Weight of the cabinets at the used positions, kg.
    float GFGetSpeakerWeight(const SystemData& sys) const;
    // Weight of the cabinets at the used positions holding type code Type_, kg.
    float GFGetSpeakerByType(const SystemData& sys, int16_t Type_) const;
    // Cable weight: 5 kg plus 0.25 kg per cabinet up to the even number at or below the count.
    float GFGetCableWeight() const;
    // Bounding box of rigging frame and cabinets in the tilted array frame, relative to the
    // pick point (flown) or base point (stacked): (maxX, s * maxY, minX, s * minY), s the
    // mount sign. The box always holds (0, 0).
    std::array<float, 4> GFAGetBounds(const SystemData& sys) const;
    // Per-cabinet centres of mass in the tilted array frame: x at index i, y (times the mount
    // sign) at i + 32.
    std::array<float, 2 * kNumPositions> GFAGetCOMPTS(const SystemData& sys) const;
    // Acoustic origins and axis angles in the venue frame (what every SPL computation reads).
    // bRealCoord_ false gives y in the array's own orientation instead of the venue's.
    CabinetOrigins GFAGetOriginPTSandAng(const SystemData& sys, bool bRealCoord_ = true) const;
    // Where the array frame's origin lies when the pick point (flown) or base point (stacked)
    // is faPickPoint_: flown, the chosen hole of the tilted frame then sits at the pick point.
    std::array<float, 2> GFAArrayZero(const SystemData& sys,
                                      std::array<float, 2> faPickPoint_) const;

    // ---- Rigging printout ------------------------------------------------------------------
    // The rigging data as one text, lines ending in CR LF: uptilt note, pick point and pin,
    // cradle angle, weights, total (with the frame when flown) and overweight warning, height,
    // and the cabinets top first with the splay angle between each two. Texts come from
    // loadString_ (string ids of the program's table, current language); lengths are shown
    // in metres or feet (bUnitsMeters_), numbers with the user's decimal separator. Needs an
    // up-to-date centre of mass (GFACalcCOM); changes nothing.
    std::string GSGetPrintout(const SystemData& sys,
                              const std::function<std::string(int id)>& loadString_,
                              bool bUnitsMeters_, const NumberFormat& format_) const;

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
