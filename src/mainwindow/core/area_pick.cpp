/*
 * Finds the audience area nearest to a mouse position and the box that highlights it.
 * FindNearestArea turns the view position into model coordinates, rejects points outside the room
 * and measures the distance to each area's segment through NearestOnSegment. SelectionAt takes the
 * number it returns, fetches that area again and lets AreaSelectionRect build the box in view
 * coordinates.
 */
#include "mainwindow/core/area_pick.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orpa {
namespace {

struct Pt {
    double x, y;
};

// Nearest point of the segment (x1, y1)-(x2, y2) to (x, y), the end points ordered by x.
Pt NearestOnSegment(double x1, double y1, double x2, double y2, double x, double y) {
    // The tests against x1 and x2 below rely on x1 being the smaller.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (x1 != x2) {
        const double m = (y2 - y1) / (x2 - x1);
        // A level segment is handled apart because the formula for the foot divides by m.
        if (m == 0) {
            if (x < x1) return {x1, y1};
            if (x > x2) return {x2, y2};
            return {x, y1};
        }
        // Foot of the perpendicular from (x, y) onto the segment's line.
        const double fx = (m * x1 - y1 + x / m + y) / (m + 1 / m);
        // For the segment (0, 0)-(4, 4) and the point (0, 2), m is 1 and fx is 1, giving (1, 1). A
        // foot beyond an end is replaced by that end.
        if (fx < x1) return {x1, y1};
        if (fx > x2) return {x2, y2};
        return {fx, y1 + (fx - x1) * m};
    }
    // Vertical segment.
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    if (y >= lo && y <= hi) return {x1, y};
    if (y > hi) return y1 > y2 ? Pt{x1, y1} : Pt{x2, y2};
    return y1 < y2 ? Pt{x1, y1} : Pt{x2, y2};
}

}  // namespace

int16_t FindNearestArea(const Room& room, double x, double y) {
    const double ry = -y;
    const auto dims = room.GFAGetRoomDims();
    const auto ref = room.GFAGetPointOfRef();
    const double L = dims[0], H = dims[1];
    // The room rectangle in coordinates from the reference point.
    const double left = -static_cast<double>(ref[0]), bottom = -static_cast<double>(ref[1]);
    // Points on the edge count as inside. Written as a negated test, it also rejects NaN, for
    // which the comparisons are false.
    if (!(x >= left && x <= L + left && ry >= bottom && ry <= H + bottom)) return -1;

    // A room of 20.7 by 5.9 gives 0.5 * min(20, 5) = 2.5, and a distance of exactly 2.5 picks
    // nothing.
    const double tolerance = 0.5 * std::min(std::floor(L), std::floor(H));
    const int n = std::clamp<int>(room.GIGetNumAreas(), 0, 3);
    int16_t best = -1;
    double bestDist = 0;
    for (int k = 1; k <= n; ++k) {
        const std::vector<float> a = room.GFAGetAudienceAreaByIndex(static_cast<int16_t>(k));
        if (a.size() < 4) continue;
        const Pt p = NearestOnSegment(a[0], a[1], a[2], a[3], x, ry);
        const double d = std::sqrt((ry - p.y) * (ry - p.y) + (x - p.x) * (x - p.x));
        if (best == -1 || d < bestDist) {
            best = static_cast<int16_t>(k);
            bestDist = d;
        }
    }
    if (best != -1 && bestDist < tolerance) return best;
    return -1;
}

SelectionRect AreaSelectionRect(const AudienceArea& a) {
    const double x1 = a[0], y1 = a[1], x2 = a[2], y2 = a[3];
    // The line (2, 1)-(6, 3) gives left 1.8, top -3.2, width 4.4 and height 2.4. The margin leaves
    // a level or vertical line with a box 0.4 thick.
    return {std::min(x1, x2) - 0.2, -std::max(y1, y2) - 0.2, std::abs(x1 - x2) + 0.4,
            std::abs(y1 - y2) + 0.4};
}

std::optional<SelectionRect> SelectionAt(const Room& room, double x, double y) {
    const int16_t k = FindNearestArea(room, x, y);
    if (k == -1) return std::nullopt;
    const std::vector<float> v = room.GFAGetAudienceAreaByIndex(k);
    AudienceArea a{};
    std::copy_n(v.begin(), std::min<size_t>(v.size(), a.size()), a.begin());
    return AreaSelectionRect(a);
}

}  // namespace orpa
