#pragma once
// The drawing surface every picture of the program is drawn on.
//
// A canvas is a fixed grid of device pixels with a user coordinate system laid over it,
// the way the pictures of this program have always been drawn:
//
//  * Scale. ScaleLeft and ScaleTop are the user coordinates of the left and the top edge,
//    ScaleWidth and ScaleHeight the size of the drawing area in user units. Device x grows
//    to the right and device y grows downward; the drawing routines keep ScaleWidth and
//    ScaleHeight positive, so user y grows downward too and a model point (x, y up) is
//    drawn at user (x, -y). The scale modes twips and pixels set ScaleLeft = ScaleTop = 0
//    and the extent to the size in twips or pixels; writing any of the four scale values
//    switches to the user mode. A scale width or height of zero or a non-finite value is
//    refused: the setter returns false and the scale stays as it was.
//  * Size. Width and Height are the outer size in twips; a device pixel is
//    kTwipsPerPixel (model/units.h, 15) twips in both directions.
//  * Pen. DrawWidth is the line width in device pixels (at least 1), ForeColor the colour
//    of every line, box, circle and text that gives no colour of its own. Colours are
//    platform colour values r + 256*g + 65536*b.
//  * Lines are drawn without anti-aliasing, so colours can be probed exactly; a line of
//    zero length draws nothing. An outlined box is drawn with DrawWidth centred on its
//    edges.
//  * A filled box covers the half-open device rectangle [x1, x2) x [y1, y2): device
//    pixel (c, r) is covered when its centre (c + 0.5, r + 0.5) lies inside. Boxes that
//    share an edge therefore tile without gaps or overlaps, whatever their corners'
//    order. A box too thin to hold a pixel centre across (or down) covers the one pixel
//    its middle falls in that way, so a small dot (a cabinet's centre of mass) stays
//    visible at any scale.
//  * Circles and arcs take their radius in horizontal user units. Arc angles are radians,
//    counter-clockwise on the screen from the +x direction; an arc runs counter-clockwise
//    from its start angle to its end angle (wrapping past 2 pi when end < start).
//  * Text is written with its top-left corner at the current position (CurrentX,
//    CurrentY) in ForeColor; afterwards the current position moves to the start of the
//    next line (CurrentX = ScaleLeft, CurrentY one text line lower).
//  * The image persists: what is drawn stays until Clear (which fills with BackColor and
//    puts the current position at the top-left corner) or until it is drawn over. Nothing
//    is redrawn on demand.
//
// Every operation is handed to the implementation as one CanvasOp that carries both its
// user coordinates (as the caller wrote them) and its device coordinates, so an image
// canvas paints from the device side and a recording canvas keeps the user side for tests.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/units.h"

namespace orpa {

// Platform colour value: r + 256*g + 65536*b.
using Rgb = uint32_t;

inline constexpr Rgb RgbOf(int r, int g, int b) {
    return static_cast<Rgb>(r & 0xFF) | (static_cast<Rgb>(g & 0xFF) << 8) |
           (static_cast<Rgb>(b & 0xFF) << 16);
}
inline constexpr int RedOf(Rgb c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int GreenOf(Rgb c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int BlueOf(Rgb c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
// From the written form #RRGGBB given as the number 0xRRGGBB.
inline constexpr Rgb RgbHex(uint32_t rrggbb) {
    return RgbOf(static_cast<int>(rrggbb >> 16), static_cast<int>(rrggbb >> 8),
                 static_cast<int>(rrggbb));
}

inline constexpr Rgb kBlack = RgbHex(0x000000);
inline constexpr Rgb kWhite = RgbHex(0xFFFFFF);

enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };

// One drawing operation as the canvas received it.
struct CanvasOp {
    enum class Kind { Clear, Line, Box, FillBox, Circle, Arc, Text, Cells };
    Kind kind = Kind::Clear;
    // User coordinates: line ends / box corners (x1, y1)-(x2, y2); circle centre (x1, y1)
    // with radius r; text at (x1, y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    double a1 = 0, a2 = 0;  // arc angles, radians
    // The same in device pixels (continuous coordinates; rx, ry the radii).
    double dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0, drx = 0, dry = 0;
    Rgb colour = 0;
    int width = 1;  // line width in pixels
    std::string text;
};

// A rectangle of device pixels, x from left to right, y from top to bottom.
struct DeviceBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    // Whether the two share more than an edge.
    bool Overlaps(const DeviceBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// A block of cells that tile a rectangle, each coloured by its level: column c spans user
// x from xEdges[c] to xEdges[c + 1], row r user y from yEdges[r] to yEdges[r + 1] (edges
// ordered, increasing or decreasing); levels row by row (index r * columns + c). The colour
// of a level v is lut[h mod 256] with h = (v - floorLevel) * hueScale truncated toward zero
// (a non-finite h gives hue 0). The levels are read during FillCells only.
struct CellBlock {
    std::vector<double> xEdges;  // columns + 1
    std::vector<double> yEdges;  // rows + 1
    std::span<const float> levels;
    double floorLevel = 0;
    double hueScale = 0;
    std::array<Rgb, 256> lut{};
    int Columns() const { return xEdges.empty() ? 0 : static_cast<int>(xEdges.size()) - 1; }
    int Rows() const { return yEdges.empty() ? 0 : static_cast<int>(yEdges.size()) - 1; }
    int Hue(float v) const {
        const double h = (v - floorLevel) * hueScale;
        // Truncation toward zero; the guard keeps the conversion defined (NaN, infinities
        // and magnitudes beyond the integer range give hue 0).
        if (!(h > -2.0e9 && h < 2.0e9)) return 0;
        return static_cast<int>(static_cast<int64_t>(h) & 255);
    }
    Rgb ColourOf(float v) const { return lut[static_cast<size_t>(Hue(v))]; }
};

// The measurements of a surface taken by InitPbxAspect and read by setuppbx. Kept per
// surface, so measuring one picture can never spoil the scale of another.
struct PbxMetrics {
    bool bMeasured = false;
    float gfPbxAspect = 0;    // width / height in pixels
    float gfPbxWidthTw = 0;   // ScaleWidth in twips
    float gfPbxHeightTw = 0;  // ScaleHeight in twips
};

class Canvas {
  public:
    Canvas(int pixelWidth, int pixelHeight);
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // ---- Size -----------------------------------------------------------------------
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    double Width() const {
        return pixelWidth_ * static_cast<double>(kTwipsPerPixel);
    }  // outer width, twips
    double Height() const {
        return pixelHeight_ * static_cast<double>(kTwipsPerPixel);
    }  // outer height, twips
    double TwipsPerPixelX() const { return static_cast<double>(kTwipsPerPixel); }
    double TwipsPerPixelY() const { return static_cast<double>(kTwipsPerPixel); }
    // New device size. The image keeps what it shows at its top-left (new area in the back
    // colour); in the twips and pixels modes the scale follows the size, in the user mode
    // it stays as it is.
    void Resize(int pixelWidth, int pixelHeight);

    // ---- Scale ----------------------------------------------------------------------
    ScaleMode GetScaleMode() const { return mode_; }
    void SetScaleMode(ScaleMode mode);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    bool SetScaleLeft(double v);
    bool SetScaleTop(double v);
    bool SetScaleWidth(double v);   // refused (false) for 0 or non-finite
    bool SetScaleHeight(double v);  // refused (false) for 0 or non-finite

    // User to device and back (continuous device pixels; 0 = left/top edge).
    double ToDeviceX(double x) const;
    double ToDeviceY(double y) const;
    double FromDeviceX(double px) const;
    double FromDeviceY(double py) const;
    // Device pixels per user unit (positive for a positive scale).
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;

    PbxMetrics metrics;

    // ---- Pen and position -------------------------------------------------------------
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrent(double x, double y) {
        currentX_ = x;
        currentY_ = y;
    }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    Rgb ForeColor() const { return foreColor_; }
    void SetForeColor(Rgb c) { foreColor_ = c; }
    Rgb BackColor() const { return backColor_; }
    void SetBackColor(Rgb c) { backColor_ = c; }

    // ---- Drawing ----------------------------------------------------------------------
    void Clear();
    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {});
    // From (x, y) by (dx, dy).
    void LineBy(double x, double y, double dx, double dy, std::optional<Rgb> colour = {}) {
        Line(x, y, x + dx, y + dy, colour);
    }
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {});
    void BoxBy(double x, double y, double dx, double dy, std::optional<Rgb> colour = {}) {
        Box(x, y, x + dx, y + dy, colour);
    }
    void FillBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {});
    void FillBoxBy(double x, double y, double dx, double dy, std::optional<Rgb> colour = {}) {
        FillBox(x, y, x + dx, y + dy, colour);
    }
    void Circle(double cx, double cy, double r, std::optional<Rgb> colour = {});
    void Arc(double cx, double cy, double r, double start, double end,
             std::optional<Rgb> colour = {});
    // Text at the current position; then the current position moves to the next line.
    void Print(std::string_view text);
    // A block of tiled cells in one operation (the colour map).
    void FillCells(const CellBlock& block);

    // Text metrics in device pixels (the implementation's font).
    virtual double TextHeightPx() const = 0;
    virtual double TextWidthPx(std::string_view text) const = 0;

  protected:
    virtual void Render(const CanvasOp& op) = 0;
    virtual void RenderCells(const CellBlock& block) = 0;
    virtual void OnResize(int oldWidth, int oldHeight) = 0;

  private:
    Rgb Pick(std::optional<Rgb> c) const { return c ? *c : foreColor_; }
    void ResetExtent();

    int pixelWidth_;
    int pixelHeight_;
    ScaleMode mode_ = ScaleMode::Twips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    double currentX_ = 0, currentY_ = 0;
    int drawWidth_ = 1;
    Rgb foreColor_ = kBlack;
    Rgb backColor_ = kWhite;
};

// Device pixel index of a half-open boundary: the first pixel whose centre lies at or
// beyond device coordinate b. Two boxes sharing b split there exactly.
int PixelBoundary(double b);

}  // namespace orpa
