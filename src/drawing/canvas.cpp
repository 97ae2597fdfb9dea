/*
 * Maps user coordinates to device pixels and hands the resulting operations to the subclass
 * through Render, RenderCells and OnResize. The line, box, circle, arc and text calls build an
 * operation from the scale, pen width and colour in force at that moment and drop it silently if a
 * device value is not finite, so a later scale change affects only later calls. The stored extent
 * is never zero, which lets the conversions divide by it.
 */
#include "drawing/canvas.h"

#include <algorithm>
#include <cmath>

namespace orpa {

// Subtracting 0.5 compares b with pixel centres: 2.5 gives 2, because that centre lies exactly on
// the boundary, while 2.6 gives 3. The clamps come before the cast because converting an
// out-of-range double to int is undefined.
int PixelBoundary(double b) {
    if (std::isnan(b)) return 0;
    const double c = std::ceil(b - 0.5);
    if (c < -1.0e9) return -1000000000;
    if (c > 1.0e9) return 1000000000;
    return static_cast<int>(c);
}

Canvas::Canvas(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(0, pixelWidth)), pixelHeight_(std::max(0, pixelHeight)) {
    // The mode is still its default, twips, here, so a surface 100 pixels wide starts with a scale
    // width of 1500.
    ResetExtent();
}

void Canvas::ResetExtent() {
    scaleLeft_ = 0;
    scaleTop_ = 0;
    if (mode_ == ScaleMode::Pixels) {
        scaleWidth_ = pixelWidth_;
        scaleHeight_ = pixelHeight_;
    } else if (mode_ == ScaleMode::Twips) {
        scaleWidth_ = Width();
        scaleHeight_ = Height();
    }
    // A surface of no size keeps an extent of 1 so that no conversion divides by zero.
    if (scaleWidth_ == 0) scaleWidth_ = 1;
    if (scaleHeight_ == 0) scaleHeight_ = 1;
}

void Canvas::Resize(int pixelWidth, int pixelHeight) {
    pixelWidth = std::max(0, pixelWidth);
    pixelHeight = std::max(0, pixelHeight);
    if (pixelWidth == pixelWidth_ && pixelHeight == pixelHeight_) return;
    const int oldW = pixelWidth_, oldH = pixelHeight_;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    if (mode_ != ScaleMode::User) {
        const double l = scaleLeft_, t = scaleTop_;
        ResetExtent();
        scaleLeft_ = l;
        scaleTop_ = t;
    }
    // Called after the new size is stored, so an override reads the new size from the canvas and
    // gets the old one as arguments. An unchanged size never reaches it.
    OnResize(oldW, oldH);
}

void Canvas::SetScaleMode(ScaleMode mode) {
    mode_ = mode;
    // Switching to the user mode keeps the present scale as its starting point; the other modes
    // discard it.
    if (mode != ScaleMode::User) ResetExtent();
}

bool Canvas::SetScaleLeft(double v) {
    if (!std::isfinite(v)) return false;
    scaleLeft_ = v;
    mode_ = ScaleMode::User;
    return true;
}

bool Canvas::SetScaleTop(double v) {
    if (!std::isfinite(v)) return false;
    scaleTop_ = v;
    mode_ = ScaleMode::User;
    return true;
}

bool Canvas::SetScaleWidth(double v) {
    if (!std::isfinite(v) || v == 0) return false;
    scaleWidth_ = v;
    mode_ = ScaleMode::User;
    return true;
}

bool Canvas::SetScaleHeight(double v) {
    if (!std::isfinite(v) || v == 0) return false;
    scaleHeight_ = v;
    mode_ = ScaleMode::User;
    return true;
}

double Canvas::PixelsPerUnitX() const {
    return pixelWidth_ / scaleWidth_;
}
double Canvas::PixelsPerUnitY() const {
    return pixelHeight_ / scaleHeight_;
}
double Canvas::ToDeviceX(double x) const {
    return (x - scaleLeft_) * PixelsPerUnitX();
}
double Canvas::ToDeviceY(double y) const {
    return (y - scaleTop_) * PixelsPerUnitY();
}

double Canvas::FromDeviceX(double px) const {
    // A surface without width has no pixels to divide by, so every position maps to the left edge.
    return pixelWidth_ == 0 ? scaleLeft_ : scaleLeft_ + px * scaleWidth_ / pixelWidth_;
}
double Canvas::FromDeviceY(double py) const {
    return pixelHeight_ == 0 ? scaleTop_ : scaleTop_ + py * scaleHeight_ / pixelHeight_;
}

void Canvas::Clear() {
    CanvasOp op;
    op.kind = CanvasOp::Kind::Clear;
    op.colour = backColor_;
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    Render(op);
}

namespace {
CanvasOp TwoPointOp(const Canvas& c, CanvasOp::Kind k, double x1, double y1, double x2, double y2,
                    Rgb colour) {
    CanvasOp op;
    op.kind = k;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.dx1 = c.ToDeviceX(x1);
    op.dy1 = c.ToDeviceY(y1);
    op.dx2 = c.ToDeviceX(x2);
    op.dy2 = c.ToDeviceY(y2);
    op.colour = colour;
    op.width = c.DrawWidth();
    return op;
}

// Tests only device values; arc angles are not covered, so Arc checks them itself.
bool Finite(const CanvasOp& op) {
    return std::isfinite(op.dx1) && std::isfinite(op.dy1) && std::isfinite(op.dx2) &&
           std::isfinite(op.dy2) && std::isfinite(op.drx) && std::isfinite(op.dry);
}
}  // namespace

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    // Moved before the early return and the finite test, so a line that draws nothing still
    // advances the current position.
    currentX_ = x2;
    currentY_ = y2;
    if (x1 == x2 && y1 == y2) return;  // a line of zero length draws nothing
    CanvasOp op = TwoPointOp(*this, CanvasOp::Kind::Line, x1, y1, x2, y2, Pick(colour));
    if (Finite(op)) Render(op);
}

void Canvas::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    currentX_ = x2;
    currentY_ = y2;
    CanvasOp op = TwoPointOp(*this, CanvasOp::Kind::Box, x1, y1, x2, y2, Pick(colour));
    if (Finite(op)) Render(op);
}

void Canvas::FillBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    currentX_ = x2;
    currentY_ = y2;
    CanvasOp op = TwoPointOp(*this, CanvasOp::Kind::FillBox, x1, y1, x2, y2, Pick(colour));
    if (Finite(op)) Render(op);
}

void Canvas::Circle(double cx, double cy, double r, std::optional<Rgb> colour) {
    CanvasOp op = TwoPointOp(*this, CanvasOp::Kind::Circle, cx, cy, cx, cy, Pick(colour));
    op.r = r;
    // The absolute value keeps the radius positive when the scale width is negative.
    op.drx = std::abs(r * PixelsPerUnitX());
    op.dry = op.drx;  // pixels are square: the radius is measured horizontally
    currentX_ = cx;
    currentY_ = cy;
    if (Finite(op)) Render(op);
}

void Canvas::Arc(double cx, double cy, double r, double start, double end,
                 std::optional<Rgb> colour) {
    CanvasOp op = TwoPointOp(*this, CanvasOp::Kind::Arc, cx, cy, cx, cy, Pick(colour));
    op.r = r;
    op.a1 = start;
    op.a2 = end;
    op.drx = std::abs(r * PixelsPerUnitX());
    op.dry = op.drx;
    currentX_ = cx;
    currentY_ = cy;
    if (Finite(op) && std::isfinite(start) && std::isfinite(end)) Render(op);
}

void Canvas::Print(std::string_view text) {
    CanvasOp op = TwoPointOp(*this, CanvasOp::Kind::Text, currentX_, currentY_, currentX_,
                             currentY_, foreColor_);
    op.text = std::string(text);
    if (Finite(op)) Render(op);
    currentX_ = scaleLeft_;
    const double ppu = PixelsPerUnitY();
    // Converts the text height to user units: at 10 pixels per unit, a 20 pixel line moves down by
    // 2. A surface of zero height has no such ratio, and the position then stays on its line.
    if (ppu != 0 && std::isfinite(ppu)) currentY_ += TextHeightPx() / ppu;
}

void Canvas::FillCells(const CellBlock& block) {
    if (block.Columns() <= 0 || block.Rows() <= 0) return;
    // A block whose levels do not match its grid is ignored as a whole, so RenderCells can index
    // row by row without running past the span. The current position is untouched.
    if (block.levels.size() !=
        static_cast<size_t>(block.Columns()) * static_cast<size_t>(block.Rows()))
        return;
    RenderCells(block);
}

}  // namespace orpa
