#pragma once
// The line-array block of project files of versions 0 and 1: the array of the standard
// system, without bass count and system field. It is only ever read, by ReadOldLineArray, and
// then converted by ImportOldLineArray (model/project_file.h).

#include <array>
#include <cstdint>
#include <string>

#include "model/byte_io.h"
#include "model/line_array.h"

namespace orpa {

struct LineArray_old {
    int16_t iNumGer = 0;
    int16_t iNumSch = 0;
    int16_t iNumSpk = 0;
    TypeList iaType{};
    AngleList iaAngle{};
    std::array<float, 2> faCradle{};
    std::array<float, 2> faBassBox{};
    bool bBassBox = false;
    bool bMounting = false;
    bool bAngleOrPin = false;
};

// Reads the 156-byte block: the three counts (straight and trapezoidal 0 to 32, mid/high 1 to
// 32), codes, splay indices, pick point, bass-box position (finite values) and the three
// Booleans (1 or -1). False with the reason in sWhy_ when the block is incomplete or a value is
// out of range; `old` may be partly filled then.
bool ReadOldLineArray(ByteReader& in, LineArray_old& old, std::string& sWhy_);

}  // namespace orpa
