/*
 * Turns each cabinet's acoustic origin and axis angle into a ray and cuts it with segments of the
 * room section. IntersectRay does the geometry for both questions answered here: which joints
 * steer cabinets onto an audience area, and where each aiming line ends. The overloads taking a
 * LineArray compute the origins first and pass them on with the count of all cabinets, bass
 * included. Nothing is kept between calls.
 */
#include "acoustics/aiming_rays.h"

#include <cmath>

#include "model/numeric.h"

namespace orpa {

namespace {

// Keeps every index handed to RayOf inside the origin array, whatever count the caller gives.
int ClampPositions(int n) {
    return n < 0 ? 0 : (n > kNumPositions ? kNumPositions : n);
}

struct Ray {
    float x, y, angle;
};

// The origins are stored as three blocks, all x, then all y, then all angles. With 32 positions,
// cabinet 3 is read from elements 3, 35 and 67.
Ray RayOf(const CabinetOrigins& o, int i) {
    const auto k = static_cast<size_t>(i);
    return {o[k], o[k + kNumPositions], o[k + 2 * kNumPositions]};
}

double AngleRad(float deg) {
    return static_cast<double>(deg) * static_cast<double>(kDegToRad);
}

}  // namespace

// Solves for t, the distance along the unit direction (c, s) to the segment's line, then checks
// that the point lies within the segment. Example: from (0, 2) at 0 degrees against (5, 0)-(15,
// 4), m = 0.4, d = -0.4 and t = -4 / -0.4 = 10, so the hit is (10, 2).
RayHit IntersectRay(float fX_, float fY_, float fAngle_, const float* faSeg_) {
    const float x1 = faSeg_[0], y1 = faSeg_[1], x2 = faSeg_[2], y2 = faSeg_[3];
    const double a = AngleRad(fAngle_);
    const double c = std::cos(a), s = std::sin(a);
    const double x = fX_, y = fY_;
    double t = 0.0;
    // A vertical segment has no finite slope, so it is solved from x alone and later range-checked
    // in y.
    const bool vertical = x1 - x2 == 0.0f;
    if (vertical) {
        if (c == 0.0) return {};
        t = (static_cast<double>(x1) - x) / c;
    } else {
        const double m = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
        const double d = s - m * c;
        if (d == 0.0) return {};
        t = (m * (x - x1) + y1 - y) / d;
    }
    RayHit h;
    h.fX = static_cast<float>(x + t * c);
    h.fY = static_cast<float>(y + t * s);
    // Written as a negation so that a NaN distance is rejected along with zero and negative ones.
    if (!(t > 0.0)) return {};
    // The point is already on the segment's line, so one coordinate decides. Both orders are
    // tested because the end points may run either way; the ends themselves count as hits.
    const bool on = vertical ? ((y1 <= h.fY && h.fY <= y2) || (y2 <= h.fY && h.fY <= y1))
                             : ((x1 <= h.fX && h.fX <= x2) || (x2 <= h.fX && h.fX <= x1));
    h.bHit = on;
    return on ? h : RayHit{};
}

// Finds the first and last position whose ray hits the area, then converts positions to joints.
// Hits at positions 5 to 9 give first = 5 and last = 9, returned as joints 4 to 8.
std::array<int16_t, 2> GetAreaSpeakerRange(const Room& room, const CabinetOrigins& origins,
                                           int16_t iPositions_, int16_t iArea_) {
    const int n = ClampPositions(iPositions_);
    int first = -1, last = -1;
    bool lastHit = false;
    for (int i = 0; i < n; ++i) {
        const std::vector<float> seg = room.GFAGetAudienceAreaByIndex(iArea_);
        const Ray r = RayOf(origins, i);
        const bool hit = seg.size() >= 4 && IntersectRay(r.x, r.y, r.angle, seg.data()).bHit;
        if (hit && first == -1) first = i;
        // Closes the first unbroken run of hits only; a later run does not move the end unless it
        // reaches the last position.
        if (!hit && first != -1 && last == -1) last = i - 1;
        lastHit = hit;
    }
    if (n > 0 && lastHit) last = n - 1;
    // Joint k - 1 lies above position k, hence the step back. Position 0 has no joint above it and
    // stays 0, and -1 for no hit is left alone.
    if (first > 0) --first;
    if (last > 0) --last;
    return {static_cast<int16_t>(first), static_cast<int16_t>(last)};
}

std::array<int16_t, 2> GetAreaSpeakerRange(const Room& room, const LineArray& array,
                                           const SystemData& sys, int16_t iArea_) {
    return GetAreaSpeakerRange(
        room, array.GFAGetOriginPTSandAng(sys, true),
        static_cast<int16_t>(array.GIGetNumSpeakers() + array.GIGetNumBass()), iArea_);
}

std::vector<AimLine> GetAimLines(const Room& room, const CabinetOrigins& origins,
                                 int16_t iPositions_, float fLength_) {
    const int n = ClampPositions(iPositions_);
    std::vector<AimLine> out(static_cast<size_t>(n) + 1, AimLine{});
    const int areas =
        room.GIGetNumAreas() < 0 ? 0 : (room.GIGetNumAreas() > 3 ? 3 : room.GIGetNumAreas());
    const auto dims = room.GFAGetRoomDims();
    const auto ref = room.GFAGetPointOfRef();
    std::vector<std::vector<float>> areaSegs;
    for (int a = areas; a >= 1; --a)
        areaSegs.push_back(room.GFAGetAudienceAreaByIndex(static_cast<int16_t>(a)));
    std::array<std::array<float, 6>, 4> walls;
    for (int w = 0; w < 4; ++w)
        walls[static_cast<size_t>(w)] = room.GFAGetRoomWalls(static_cast<int16_t>(w + 1));

    for (int i = 0; i < n; ++i) {
        const Ray r = RayOf(origins, i);
        RayHit area, wall;
        double best = 0.0;
        for (const std::vector<float>& seg : areaSegs) {
            if (seg.size() < 4) continue;
            const RayHit h = IntersectRay(r.x, r.y, r.angle, seg.data());
            if (!h.bHit) continue;
            const double dx = static_cast<double>(h.fX) - r.x, dy = static_cast<double>(h.fY) - r.y;
            const double dist = std::sqrt(dx * dx + dy * dy);
            // Areas can lie behind one another, so the nearest hit wins.
            if (!area.bHit || dist < best) {
                area = h;
                best = dist;
            }
        }
        // Walls matter only when no area is hit.
        if (!area.bHit) {
            for (const auto& w : walls) {
                const RayHit h = IntersectRay(r.x, r.y, r.angle, w.data());
                if (h.bHit) wall = h;
            }
        }
        AimLine& row = out[static_cast<size_t>(i)];
        row[0] = r.x;
        row[1] = -r.y;
        // The reference point shifts the start into coordinates that run from 0 to the room's
        // dimensions. A wall hit is used only for a start inside them.
        const float ax = r.x + ref[0], ay = r.y + ref[1];
        const bool inside = ax >= 0.0f && ax <= dims[0] && ay >= 0.0f && ay <= dims[1];
        if (area.bHit) {
            row[2] = area.fX - r.x;
            row[3] = -(area.fY - r.y);
            row[4] = 1.0f;
        } else if (inside && wall.bHit) {
            row[2] = wall.fX - r.x;
            row[3] = -(wall.fY - r.y);
        } else {
            // No usable end point: the line gets the given length. Length 10 at -30 degrees gives
            // about (8.66, 5), downward in the picture.
            const double a = AngleRad(r.angle);
            row[2] = static_cast<float>(fLength_ * std::cos(a));
            row[3] = static_cast<float>(-fLength_ * std::sin(a));
        }
    }
    return out;
}

std::vector<AimLine> GetAimLines(const Room& room, const LineArray& array, const SystemData& sys,
                                 float fLength_) {
    return GetAimLines(room, array.GFAGetOriginPTSandAng(sys, true),
                       static_cast<int16_t>(array.GIGetNumSpeakers() + array.GIGetNumBass()),
                       fLength_);
}

}  // namespace orpa
