/*
 * Carries venue values between the text boxes and the room model, and normalises what the user
 * typed. On the way in, the boxes marked as given are read, scaled to metres, merged into the
 * room's present values and handed to the room's setters, whose bool result becomes a refusal
 * flag. On the way out, the room's values are scaled to the display unit and rounded to text. The
 * functions hold no state of their own; the Room passed in is what they change. Project texts take
 * a similar path, with a comparison that avoids needless writes.
 */
#include "mainwindow/core/venue_inputs.h"

#include <cmath>
#include <vector>

#include "mainwindow/core/input_text.h"
#include "model/units.h"

namespace orpa {

namespace {

// The first `chars` code points of UTF-8 text (the rest of a malformed text as it is, so
// the model refuses it).
std::string_view CutToChars(std::string_view text, size_t chars) {
    // Counts lead bytes and cuts just before the character that would exceed the limit, so a
    // multi-byte character is never split. Two characters of "aéb" give three bytes, because é
    // takes two. The result is a view into the caller's text and must not outlive it.
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        if (count == chars) return text.substr(0, i);
        ++count;
    }
    return text;
}

bool SetAreaOf(Room& room, int i, std::span<const float> v) {
    // Any index other than 0 or 1 means the third area, here and in AreaOf, so callers must keep i
    // within 0..2.
    switch (i) {
        case 0:
            return room.GBSetAudienceArea1(v);
        case 1:
            return room.GBSetAudienceArea2(v);
        default:
            return room.GBSetAudienceArea3(v);
    }
}

AudienceArea AreaOf(const Room& room, int i) {
    switch (i) {
        case 0:
            return room.GFAGetAudienceArea1();
        case 1:
            return room.GFAGetAudienceArea2();
        default:
            return room.GFAGetAudienceArea3();
    }
}

// A pair of the room with its given coordinates replaced, in metres; empty when a given one
// lies beyond the float range.
std::optional<std::array<float, 2>> EditedPair(std::array<float, 2> pair,
                                               const std::optional<std::string>& a,
                                               const std::optional<std::string>& b, double t) {
    // The pair starts as the room's present values, so a coordinate without an edit passes through
    // unchanged. One unreadable coordinate discards the whole pair, even if the other was read.
    const std::array<const std::optional<std::string>*, 2> given{&a, &b};
    for (size_t k = 0; k < 2; ++k) {
        if (!*given[k]) continue;
        const std::optional<float> v = ReadSingle(**given[k], t);
        if (!v) return std::nullopt;
        pair[k] = *v;
    }
    return pair;
}

bool AnyGiven(const std::array<std::optional<std::string>, kNumAreaBoxes>& boxes) {
    for (const auto& b : boxes) {
        // A box that holds an empty text still counts as given; what matters is whether the
        // optional is set.
        if (b) return true;
    }
    return false;
}

}  // namespace

std::string NumberText(std::string_view text, const NumberFormat& fmt) {
    return DblToStr(StrToNum(text), fmt);
}

std::string AbsNumberText(std::string_view text, const NumberFormat& fmt) {
    return DblToStr(std::fabs(StrToNum(text)), fmt);
}

std::string RoomSideText(std::string_view text, const NumberFormat& fmt) {
    // The zero test reads the formatted text rather than the raw number, so an input whose shown
    // form is 0 also becomes "1".
    const std::string shown = AbsNumberText(text, fmt);
    return StrToNum(shown) == 0.0 ? std::string("1") : shown;
}

AreaDerived SyncAreaGeometry(const AreaBoxes& boxes, int mode, const NumberFormat& fmt) {
    const double x1 = StrToNum(boxes[0]);
    const double y1 = StrToNum(boxes[1]);
    const double x2 = StrToNum(boxes[2]);
    const double y2 = StrToNum(boxes[3]);
    const double a = StrToNum(boxes[4]);
    const double l = StrToNum(boxes[5]);
    AreaDerived out;
    if (mode == static_cast<int>(AreaEdit::kEnd)) {
        // Uses the end point as typed and leaves endX and endY unset, so the boxes being edited
        // are not overwritten. From (0, 0) to (3, 4) the length is 5.
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        out.length = RoundedText(std::sqrt(dx * dx + dy * dy), 2, fmt);
        out.angle = RoundedText(Atan2Deg(ToSingle(dx), ToSingle(dy)), 2, fmt);
    } else if (mode == static_cast<int>(AreaEdit::kStart) ||
               mode == static_cast<int>(AreaEdit::kAngleOrLength)) {
        // Moving the start point keeps angle and length and carries the end point along. Start (1,
        // 2), angle 90 and length 5 give the end point (1, 7).
        const double rad = a * static_cast<double>(kDegToRad);
        out.endX = RoundedText(x1 + l * std::cos(rad), 2, fmt);
        out.endY = RoundedText(y1 + l * std::sin(rad), 2, fmt);
    }
    return out;
}

VenueRefusals UpdateRoomFromTexts(Room& room, const VenueEdits& edits, bool unitsMeters) {
    const double t = MetresPerTyped(unitsMeters);
    VenueRefusals refused;
    const int lastArea = edits.numAreasIndex;
    // Runs over all the areas, not just those in use, so that edits in areas beyond the count are
    // handled too. An index of -1 leaves no area in use.
    for (int i = 0; i < kMaxAreas; ++i) {
        const auto& b = edits.areas[static_cast<size_t>(i)];
        if (!AnyGiven(b)) continue;
        AudienceArea area{};
        bool readable = true;
        if (i <= lastArea) {
            // Starts from the room's own values, so boxes without an edit keep their full
            // precision. For an area beyond the count this step is skipped and the zeros from the
            // initialiser are written.
            area = AreaOf(room, i);
            for (size_t k = 0; k < kNumAreaBoxes && readable; ++k) {
                if (!b[k]) continue;
                // The angle (box 4) is in degrees whatever the length unit.
                const std::optional<float> v = ReadSingle(*b[k], k == 4 ? 1.0 : t);
                readable = v.has_value();
                if (v) area[k] = *v;
            }
        }
        // The && keeps the setter from being called with a partly filled area: one unreadable box
        // refuses all six values, and the room keeps the old ones.
        refused.area[static_cast<size_t>(i)] = !(readable && SetAreaOf(room, i, area));
    }
    // The count is set whether or not an area was refused; its result does not enter the refusals.
    room.GBSetNumAreas(static_cast<int16_t>(lastArea + 1));
    auto pair = [&](std::array<float, 2> now, const std::optional<std::string>& a,
                    const std::optional<std::string>& b, auto set) {
        // False means "not refused", so a pair without edits raises no flag and its setter is not
        // called.
        if (!a && !b) return false;
        const auto v = EditedPair(now, a, b, t);
        return !(v && set(*v));
    };
    refused.roomDims = pair(room.GFAGetRoomDims(), edits.roomLength, edits.roomHeight,
                            [&](std::array<float, 2> v) { return room.GBSetRoomDims(v); });
    refused.pointOfRef = pair(room.GFAGetPointOfRef(), edits.refX, edits.refY,
                              [&](std::array<float, 2> v) { return room.GBSetPointOfRef(v); });
    refused.foh = pair(room.GFAGetFOH(), edits.fohX, edits.fohY,
                       [&](std::array<float, 2> v) { return room.GBSetFOH(v); });
    return refused;
}

VenueTexts VenueTextsFromRoom(const Room& room, bool unitsMeters, const NumberFormat& fmt) {
    const double f = ShownPerMetre(unitsMeters);
    // The factor applies to lengths alone; the angle in box 4 goes round this helper because it is
    // in degrees in either unit.
    auto len = [&](float v) { return RoundedText(static_cast<double>(v) * f, 3, fmt); };
    VenueTexts t;
    t.numAreasIndex = room.GIGetNumAreas() - 1;
    const auto dims = room.GFAGetRoomDims();
    t.roomLength = len(dims[0]);
    t.roomHeight = len(dims[1]);
    // Areas beyond the count are filled as well, so their boxes show what the room holds for them.
    for (int i = 0; i < kMaxAreas; ++i) {
        const AudienceArea a = AreaOf(room, i);
        AreaBoxes& b = t.areas[static_cast<size_t>(i)];
        for (int k = 0; k < 4; ++k) b[static_cast<size_t>(k)] = len(a[static_cast<size_t>(k)]);
        b[4] = RoundedText(a[4], 3, fmt);
        b[5] = len(a[5]);
    }
    const auto ref = room.GFAGetPointOfRef();
    const auto foh = room.GFAGetFOH();
    t.refX = len(ref[0]);
    t.refY = len(ref[1]);
    t.fohX = len(foh[0]);
    t.fohY = len(foh[1]);
    return t;
}

std::string TrimmedProjectText(const std::string& stored) {
    const size_t first = stored.find_first_not_of(' ');
    // A text that is empty or all blanks has no first character to keep and gives an empty string.
    // Tabs and other white space are not trimmed.
    if (first == std::string::npos) return {};
    const size_t last = stored.find_last_not_of(' ');
    return stored.substr(first, last - first + 1);
}

bool UpdateProjectTexts(Room& room, std::string_view name, std::string_view author,
                        std::string_view comment) {
    // A box shows its stored text without the padding: that text, given back, leaves the
    // stored one as it is (blanks around it included).
    auto set = [&room](bool (Room::*setter)(std::string_view), const std::string& stored,
                       std::string_view typed, size_t chars) {
        // The cut comes before the comparison, so surplus characters beyond the limit do not count
        // as a change. With "  Hall  " stored, a typed "Hall" returns true without calling the
        // setter, and the leading blanks stay.
        const std::string_view cut = CutToChars(typed, chars);
        if (cut == TrimmedProjectText(stored)) return true;
        return (room.*setter)(cut);
    };
    // Each result is stored first and combined at the end; chaining the calls with && would skip
    // the later texts once one was refused.
    const bool a =
        set(&Room::GBSetProjectName, room.GSGetProjectName(), name, Room::kProjNameChars);
    const bool b =
        set(&Room::GBSetAuthorName, room.GSGetAuthorName(), author, Room::kAuthNameChars);
    const bool c = set(&Room::GBSetComment, room.GSGetComment(), comment, Room::kCommentChars);
    return a && b && c;
}

}  // namespace orpa
