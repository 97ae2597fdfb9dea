#pragma once
// Helpers of the drawing tests that need no toolkit: colours written as text for readable
// failure messages, the colour map's texts and cell colours, the area graph's settings.

#include <cstdint>
#include <cstdio>
#include <string>

#include "drawing/canvas.h"
#include "drawing/colour_map.h"
#include "drawing/draw_env.h"
#include "drawing/recording_canvas.h"

namespace orpa::test {

inline std::string Hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
    return buf;
}

// The texts the colour map writes ("Rendering Mapping.", "Max:", "Min:"); other ids give
// "#id", so a text the map should not write shows up in a failure.
inline DrawEnv MapTextEnv() {
    DrawEnv env;
    env.text = [](int id) {
        switch (id) {
            case 237:
                return std::string("Rendering Mapping.");
            case 239:
                return std::string("Max:");
            case 240:
                return std::string("Min:");
            default:
                return std::string("#") + std::to_string(id);
        }
    };
    return env;
}

// The area graph's settings: the length unit, the distance grid and the title "Area:   "
// (every other text empty).
inline DrawEnv GraphEnv(bool metres = true, float grid = 5) {
    DrawEnv env;
    env.bUnitsMeters = metres;
    env.fGridUnitArea = grid;
    env.text = [](int id) { return id == 238 ? std::string("Area:   ") : std::string(); };
    return env;
}

// The colour of a map cell at the given level, for a map whose maximum is fMax.
inline Rgb MapColour(float level, float fMax) {
    int32_t hue = LevelHue(level, HueScaleFor(fMax), false);  // HSVtoRGB writes it back
    return HSVtoRGB(hue, 255, 255);
}

// A recording canvas whose text is as large as a display font's (the recording canvas's own is
// 13 by 6 pixels, a small font's).
class LargeTextCanvas : public RecordingCanvas {
  public:
    LargeTextCanvas(int w, int h, double lineHeightPx, double charWidthPx)
        : RecordingCanvas(w, h), line_(lineHeightPx), char_(charWidthPx) {}
    double TextHeightPx() const override { return line_; }
    double TextWidthPx(std::string_view text) const override {
        return char_ * static_cast<double>(text.size());
    }

  private:
    double line_;
    double char_;
};

// Text sizes of the display fonts in pixels: a line's height and a character's width.
struct TextSize {
    const char* name;
    double line, charWidth;
};
inline constexpr TextSize kTextSizes[] = {{"small", 13, 6}, {"14 pt", 22, 10}, {"18 pt", 28, 13}};

}  // namespace orpa::test
