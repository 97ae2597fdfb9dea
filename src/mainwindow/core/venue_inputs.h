#pragma once
// The venue boxes of the Location page and the project texts: how each box normalises its
// text, how the six boxes of an audience area derive each other while the user types, and the
// boxes written into the room model and filled from it.
//
// Lengths in the boxes are in the display unit (feet when the units are not metres); the
// room model holds metres. Angles are degrees in both.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/numeric.h"
#include "model/room.h"

namespace orpa {

inline constexpr int kNumAreaBoxes = 6;  // start x, start y, end x, end y, angle, length
inline constexpr int kMaxAreas = 3;

// ---- normalisation of typed text --------------------------------------------------------
// The number with its sign (area boxes, FOH).
std::string NumberText(std::string_view text, const NumberFormat& fmt);
// The absolute value (reference point).
std::string AbsNumberText(std::string_view text, const NumberFormat& fmt);
// A side of the room: the absolute value, and "1" where that reads 0.
std::string RoomSideText(std::string_view text, const NumberFormat& fmt);

// ---- live area geometry -------------------------------------------------------------------
// Which boxes of an area the user edited: 0 the start point, 1 the end point, 2 the angle or
// the length.
enum class AreaEdit { kStart = 0, kEnd = 1, kAngleOrLength = 2 };

// The derived boxes of one area: after an end-point edit its length and angle, after any
// other edit its end point; each rounded to 2 decimals. Any other mode derives nothing.
struct AreaDerived {
    std::optional<std::string> endX, endY, angle, length;
};
using AreaBoxes = std::array<std::string, kNumAreaBoxes>;
AreaDerived SyncAreaGeometry(const AreaBoxes& boxes, int mode, const NumberFormat& fmt);

// ---- boxes <-> room model ---------------------------------------------------------------
// One value per venue box, and the count list.
template <class Text>
struct VenueFields {
    int numAreasIndex = 0;  // list index: areas - 1
    std::array<std::array<Text, kNumAreaBoxes>, kMaxAreas> areas;
    Text roomLength, roomHeight, refX, refY, fohX, fohY;
};
// What the boxes show.
using VenueTexts = VenueFields<std::string>;
// What a commit writes: the text of each box that holds a value the user gave since the room
// last took or showed it; a box without one leaves its field as the room holds it (a box
// shows its value rounded, and reading that back would change the value).
using VenueEdits = VenueFields<std::optional<std::string>>;

// What the room model refused (its field kept the previous value); the window shows the
// model's value again in those boxes.
struct VenueRefusals {
    std::array<bool, kMaxAreas> area{};
    bool roomDims = false;
    bool pointOfRef = false;
    bool foh = false;
    bool Any() const { return area[0] || area[1] || area[2] || roomDims || pointOfRef || foh; }
};

// The given boxes into the room, with the number of areas: in an area in use each given box
// replaces its field; an area beyond the count with any box given becomes six zeros; room
// size, reference point and FOH take their given coordinates. Lengths are times the
// typed-unit factor. A field with no box given is not written; a value beyond the 32-bit
// float range refuses its field as the model's own checks do.
VenueRefusals UpdateRoomFromTexts(Room& room, const VenueEdits& edits, bool unitsMeters);

// The room into the boxes: lengths in the display unit and angles, rounded to 3 decimals.
VenueTexts VenueTextsFromRoom(const Room& room, bool unitsMeters, const NumberFormat& fmt);

// The project texts of the room without the blanks the model pads them with.
std::string TrimmedProjectText(const std::string& stored);

// The project texts as typed into the model, each cut to its stored length in characters; a
// text that is the stored one without its surrounding blanks (as its box shows it) leaves the
// stored text as it is. Returns false when the model refused one (invalid UTF-8).
bool UpdateProjectTexts(Room& room, std::string_view name, std::string_view author,
                        std::string_view comment);

}  // namespace orpa
