/*
 * Reads the old line-array block field by field in file order, checking the three cabinet counts
 * as a group before any of them is stored.
 */
#include "model/line_array_old.h"

namespace orpa {

bool ReadOldLineArray(ByteReader& in, LineArray_old& old, std::string& sWhy_) {
    using namespace fileio;
    int16_t ger = 0, sch = 0, spk = 0;
    if (!ReadI16(in, ger, "the straight count", sWhy_) ||
        !ReadI16(in, sch, "the trapezoidal count", sWhy_) ||
        !ReadI16(in, spk, "the mid/high count", sWhy_)) {
        return false;
    }
    // A mid/high count of 0 is refused, while the other two may be 0.
    if (ger < 0 || ger > kNumPositions || sch < 0 || sch > kNumPositions || spk < 1 ||
        spk > kNumPositions) {
        sWhy_ = "cabinet counts " + std::to_string(ger) + ", " + std::to_string(sch) + ", " +
                std::to_string(spk) + " out of range";
        return false;
    }
    old.iNumGer = ger;
    old.iNumSch = sch;
    old.iNumSpk = spk;
    // The && chain stops at the first failure, so sWhy_ names that field. Sizes: 6 bytes of
    // counts, 128 of lists, 16 of coordinates and 6 of flags make 156.
    return ReadI16List(in, old.iaType, "the cabinet codes", sWhy_) &&
           ReadI16List(in, old.iaAngle, "the splay angles", sWhy_) &&
           ReadFiniteList(in, old.faCradle, "the pick point", sWhy_) &&
           ReadFiniteList(in, old.faBassBox, "the bass-box position", sWhy_) &&
           ReadBool16(in, old.bBassBox, "the bass-box flag", sWhy_) &&
           ReadBool16(in, old.bMounting, "the mounting flag", sWhy_) &&
           ReadBool16(in, old.bAngleOrPin, "the angle-or-pin flag", sWhy_);
}

}  // namespace orpa
