#pragma once
// The line-array record of project files of versions 0 and 1: the array of the standard
// system, without bass count and system field. It is only ever read, and then converted by
// ImportOldLineArray (model/project_file.h).

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/byte_io.h"
#include "model/line_array.h"

namespace orpa {

class LineArray_old {
  public:
    TypeList GIAGetAllType() const { return iaType; }
    AngleList GIAGetAllAngle() const { return iaAngle; }
    int16_t GIGetNumGerade() const { return iNumGer; }
    int16_t GIGetNumSchraeg() const { return iNumSch; }
    int16_t GIGetNumSpeakers() const { return iNumSpk; }
    bool GBGetMounting() const { return bMounting; }
    bool GBGetAngleOrPin() const { return bAngleOrPin; }
    std::array<float, 2> GFAGetCradleCoord() const { return faCradle; }
    std::array<float, 2> GFAGetBassBoxCoord() const { return faBassBox; }
    bool GBGetBassBox() const { return bBassBox; }
    int16_t GIGetMountSign() const { return iMountSign; }

    // Reads the 156-byte block: the three counts (straight and trapezoidal 0 to 32, mid/high
    // 1 to 32), codes, splay indices, pick point, bass-box position (finite values) and the
    // three Booleans (1 or -1). False with the reason in sWhy_ when the block is incomplete or
    // a value is out of range; the object may be partly filled then.
    bool GBReadFromFile(ByteReader& in, std::string& sWhy_);

    // Language change: the model holds no translated text, so it only hands the new language
    // on to the process's language setting.
    void ml_RuntimeSupport_LanguageChanged(
        int32_t LanguageID, const std::string& Language,
        const std::function<void(int32_t, const std::string&)>& setLanguage_) const {
        if (setLanguage_) setLanguage_(LanguageID, Language);
    }

  private:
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
    int16_t iMountSign = 0;
};

}  // namespace orpa
