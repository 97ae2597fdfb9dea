#include "model/line_array_old.h"

namespace orpa {

bool LineArray_old::GBReadFromFile(ByteReader& in, std::string& sWhy_) {
    using namespace fileio;
    int16_t ger = 0, sch = 0, spk = 0;
    if (!ReadI16(in, ger, "the straight count", sWhy_) ||
        !ReadI16(in, sch, "the trapezoidal count", sWhy_) ||
        !ReadI16(in, spk, "the mid/high count", sWhy_)) {
        return false;
    }
    if (ger < 0 || ger > kNumPositions || sch < 0 || sch > kNumPositions || spk < 1 ||
        spk > kNumPositions) {
        sWhy_ = "cabinet counts " + std::to_string(ger) + ", " + std::to_string(sch) + ", " +
                std::to_string(spk) + " out of range";
        return false;
    }
    iNumGer = ger;
    iNumSch = sch;
    iNumSpk = spk;
    if (!ReadI16List(in, iaType, "the cabinet codes", sWhy_) ||
        !ReadI16List(in, iaAngle, "the splay angles", sWhy_) ||
        !ReadFiniteList(in, faCradle, "the pick point", sWhy_) ||
        !ReadFiniteList(in, faBassBox, "the bass-box position", sWhy_) ||
        !ReadBool16(in, bBassBox, "the bass-box flag", sWhy_) ||
        !ReadBool16(in, bMounting, "the mounting flag", sWhy_) ||
        !ReadBool16(in, bAngleOrPin, "the angle-or-pin flag", sWhy_)) {
        return false;
    }
    iMountSign = bMounting ? 1 : -1;
    return true;
}

}  // namespace orpa
