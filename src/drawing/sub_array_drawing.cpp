/*
 * Draws each stack as a black box on the zero line and a blue box shifted up by its virtual
 * distance, and writes the stack's number at both. The numbers share one list of places already
 * taken, so a later number gives way to the earlier ones.
 */
#include "drawing/sub_array_drawing.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orpa {

namespace {
constexpr Rgb kVirtualBlue = RgbOf(0, 0, 255);
constexpr int kMaxLines = 3;
}  // namespace

void DrawSubArrayStacks(Canvas& c, std::span<const float> positions,
                        std::span<const double> virtualMetres, const NumberFormat& fmt) {
    // Surplus entries of the longer list are ignored.
    const size_t n = std::min(positions.size(), virtualMetres.size());
    std::vector<DeviceBox> written;
    const double lineUnits = c.TextHeightPx() / c.PixelsPerUnitY();
    auto number = [&](double x, double y, const std::string& text) {
        // The blank before a positive number paints nothing: only the digits are kept apart.
        const double from = c.TextWidthPx(text.substr(0, text.find_first_not_of(' ')));
        const double w = c.TextWidthPx(text), h = c.TextHeightPx();
        // Its own place first, then one line down, one up, two down, ...
        for (int k = 0; k <= 2 * kMaxLines; ++k) {
            // k = 3 gives (3 + 1) / 2 = 2 lines down and k = 4 gives 2 up; when all seven places
            // are refused, the number is left out.
            const int lines = k % 2 ? (k + 1) / 2 : -k / 2;
            const double top = y + lines * lineUnits;
            const DeviceBox box{c.ToDeviceX(x) + from, c.ToDeviceY(top), c.ToDeviceX(x) + w,
                                c.ToDeviceY(top) + h};
            const bool inside = box.left >= 0 && box.top >= 0 && box.right <= c.PixelWidth() &&
                                box.bottom <= c.PixelHeight();
            // The first place is accepted even when it runs past the picture's edge; only a moved
            // number must fit inside.
            if ((k > 0 && !inside) ||
                std::any_of(written.begin(), written.end(),
                            [&](const DeviceBox& t) { return t.Overlaps(box); }))
                continue;
            written.push_back(box);
            c.SetCurrent(x, top);
            c.Print(text);
            return;
        }
    };
    for (size_t i = 0; i < n; ++i) {
        const double p = positions[i];
        const double up = -virtualMetres[i];
        // 0.55 is half the box width of 1.1, which centres the box on the position.
        c.BoxBy(p - 0.55, static_cast<double>(-0.2f), static_cast<double>(1.1f),
                static_cast<double>(0.4f), kBlack);
        c.BoxBy(p - 0.55, up - 0.2, static_cast<double>(1.1f), static_cast<double>(0.4f),
                kVirtualBlue);
        const std::string text = NumberItem(static_cast<double>(i + 1), fmt);
        number(p, 0, text);
        number(p, up, text);
    }
}

}  // namespace orpa
