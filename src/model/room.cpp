/*
 * Checks each value before it enters the room, and computes the wall lines from the stored size
 * and reference point. The setters pass their input to the helpers in the unnamed namespace, which
 * test everything first and write last. Each setter looks only at its own value, so setters can be
 * called in any order, and a reference point outside the room is not noticed here.
 */
#include "model/room.h"

#include <algorithm>
#include <cmath>

#include "model/cp1252.h"

namespace orpa {

namespace {

// An empty list passes, so callers test the size as well.
bool AllFinite(std::span<const float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Exactly two finite values, each greater than (or, with bZeroOk, equal to) 0.
bool IsPair(std::span<const float> values, bool bZeroOk) {
    if (values.size() != 2 || !AllFinite(values)) return false;
    return std::all_of(values.begin(), values.end(),
                       [bZeroOk](float v) { return bZeroOk ? v >= 0.0f : v > 0.0f; });
}

bool SetArea(AudienceArea& area, std::span<const float> values) {
    // The size test must stay first: it guards the read of values[5]. A length of 0 is accepted,
    // so an all-zero area can be stored.
    if (values.size() != area.size() || !AllFinite(values) || values[5] < 0.0f) return false;
    std::copy(values.begin(), values.end(), area.begin());
    return true;
}

// A text padded with blanks to `chars` characters; false when it is longer or not UTF-8.
bool SetFixedText(std::string& field, std::string_view text, int chars) {
    // The limit counts code points, not bytes. "José" has 4 characters in 5 bytes, so a
    // 50-character field gets 46 blanks and ends up 51 bytes long.
    const std::optional<size_t> len = Utf8Length(text);
    if (!len || *len > static_cast<size_t>(chars)) return false;
    field.assign(text);
    field.append(static_cast<size_t>(chars) - *len, ' ');
    return true;
}

}  // namespace

// Blank texts at full width keep the fixed-length rule from the start, before any setter has run.
Room::Room()
    : sProjName(kProjNameChars, ' '),
      sAuthName(kAuthNameChars, ' '),
      sComment(kCommentChars, ' ') {}

std::vector<float> Room::GFAGetAudienceAreaByIndex(int16_t iArea_) const {
    switch (iArea_) {
        case 1:
            return {faAudienceArea1.begin(), faAudienceArea1.end()};
        case 2:
            return {faAudienceArea2.begin(), faAudienceArea2.end()};
        case 3:
            return {faAudienceArea3.begin(), faAudienceArea3.end()};
        default:
            return {};
    }
}

std::array<float, 6> Room::GFAGetRoomWalls(int16_t iWall_) const {
    // Subtracting the reference point moves room coordinates into the project's frame. In a 30 by
    // 10 m room with reference point (5, 2), the ceiling runs from (-5, 8) to (25, 8) with length
    // 30.
    const float rx = faPointOfRef[0], ry = faPointOfRef[1];
    const float L = faRoomDims[0], H = faRoomDims[1];
    switch (iWall_) {
        case 1:
            return {-rx, H - ry, L - rx, H - ry, 0.0f, L};  // ceiling
        case 2:
            return {L - rx, H - ry, L - rx, -ry, 0.0f, H};  // back wall
        case 3:
            return {-rx, -ry, L - rx, -ry, 0.0f, L};  // floor
        case 4:
            return {-rx, H - ry, -rx, -ry, 0.0f, H};  // front wall
        default:
            return {};
    }
}

bool Room::GBSetNumAreas(int16_t iNumAreas_) {
    // A new room holds 0 areas, a count that cannot be set again through here.
    if (iNumAreas_ < 1 || iNumAreas_ > 3) return false;
    iNumAreas = iNumAreas_;
    return true;
}

bool Room::GBSetRoomDims(std::span<const float> faRoomDims_) {
    if (!IsPair(faRoomDims_, false)) return false;
    faRoomDims = {faRoomDims_[0], faRoomDims_[1]};
    return true;
}

bool Room::GBSetPointOfRef(std::span<const float> faPointOfRef_) {
    if (!IsPair(faPointOfRef_, true)) return false;
    faPointOfRef = {faPointOfRef_[0], faPointOfRef_[1]};
    return true;
}

bool Room::GBSetFOH(std::span<const float> faFOH_) {
    if (!IsPair(faFOH_, true)) return false;
    faFOH = {faFOH_[0], faFOH_[1]};
    return true;
}

bool Room::GBSetAudienceArea1(std::span<const float> faAudienceArea1_) {
    return SetArea(faAudienceArea1, faAudienceArea1_);
}
bool Room::GBSetAudienceArea2(std::span<const float> faAudienceArea2_) {
    return SetArea(faAudienceArea2, faAudienceArea2_);
}
bool Room::GBSetAudienceArea3(std::span<const float> faAudienceArea3_) {
    return SetArea(faAudienceArea3, faAudienceArea3_);
}

bool Room::GBSetProjectName(std::string_view sProjName_) {
    return SetFixedText(sProjName, sProjName_, kProjNameChars);
}
bool Room::GBSetAuthorName(std::string_view sAuthName_) {
    return SetFixedText(sAuthName, sAuthName_, kAuthNameChars);
}
bool Room::GBSetComment(std::string_view sComment_) {
    return SetFixedText(sComment, sComment_, kCommentChars);
}

}  // namespace orpa
