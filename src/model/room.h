#pragma once
// The venue in side section and the texts of the project.
//
// Coordinates are metres. The room section spans x from 0 (front wall) to its length and y
// from 0 (floor) to its height; the reference point is given in that frame, and every other
// coordinate of the project (FOH, audience areas, the array's pick point) is relative to the
// reference point, with y up.
//
// Setters return false and leave the object unchanged when they reject a value; a value that
// is NaN or infinite is always rejected. Texts are UTF-8 and always hold exactly their fixed
// number of characters (a shorter value is padded with blanks on the right); a character is
// one code point, because the project file stores each as one cp1252 byte.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orpa {

// Start x, start y, end x, end y, direction (degrees counter-clockwise from +x), length (m).
using AudienceArea = std::array<float, 6>;

class Room {
  public:
    static constexpr int kProjNameChars = 50;
    static constexpr int kAuthNameChars = 50;
    static constexpr int kCommentChars = 200;

    // A new room has every number 0 and blank texts; the default project fills it.
    Room();

    int16_t GIGetNumAreas() const { return iNumAreas; }
    std::array<float, 2> GFAGetRoomDims() const { return faRoomDims; }
    std::array<float, 2> GFAGetPointOfRef() const { return faPointOfRef; }
    std::array<float, 2> GFAGetFOH() const { return faFOH; }
    AudienceArea GFAGetAudienceArea1() const { return faAudienceArea1; }
    AudienceArea GFAGetAudienceArea2() const { return faAudienceArea2; }
    AudienceArea GFAGetAudienceArea3() const { return faAudienceArea3; }
    // Area 1, 2 or 3 as six values; any other number gives an empty list.
    std::vector<float> GFAGetAudienceAreaByIndex(int16_t iArea_) const;
    // Wall 1 ceiling, 2 back wall, 3 floor, 4 front wall: elements 0-3 are the wall's start and
    // end point relative to the reference point, 4 is 0, 5 its length. Other numbers: zeros.
    std::array<float, 6> GFAGetRoomWalls(int16_t iWall_) const;
    const std::string& GSGetProjectName() const { return sProjName; }
    const std::string& GSGetAuthorName() const { return sAuthName; }
    const std::string& GSGetComment() const { return sComment; }

    // 1 to 3.
    bool GBSetNumAreas(int16_t iNumAreas_);
    // Exactly two values, both greater than 0.
    bool GBSetRoomDims(std::span<const float> faRoomDims_);
    // Exactly two values, both 0 or greater.
    bool GBSetPointOfRef(std::span<const float> faPointOfRef_);
    bool GBSetFOH(std::span<const float> faFOH_);
    // Exactly six finite values with a length (element 5) of 0 or greater.
    bool GBSetAudienceArea1(std::span<const float> faAudienceArea1_);
    bool GBSetAudienceArea2(std::span<const float> faAudienceArea2_);
    bool GBSetAudienceArea3(std::span<const float> faAudienceArea3_);
    // Valid UTF-8 of at most 50 / 50 / 200 characters.
    bool GBSetProjectName(std::string_view sProjName_);
    bool GBSetAuthorName(std::string_view sAuthName_);
    bool GBSetComment(std::string_view sComment_);

    // Language change: the model holds no translated text, so it only hands the new language
    // on to the process's language setting.
    void ml_RuntimeSupport_LanguageChanged(
        int32_t LanguageID, const std::string& Language,
        const std::function<void(int32_t, const std::string&)>& setLanguage_) const {
        if (setLanguage_) setLanguage_(LanguageID, Language);
    }

    friend bool operator==(const Room&, const Room&) = default;

  private:
    int16_t iNumAreas = 0;
    std::array<float, 2> faRoomDims{};
    AudienceArea faAudienceArea1{};
    AudienceArea faAudienceArea2{};
    AudienceArea faAudienceArea3{};
    std::array<float, 2> faPointOfRef{};
    std::array<float, 2> faFOH{};
    std::string sProjName;
    std::string sAuthName;
    std::string sComment;
};

}  // namespace orpa
