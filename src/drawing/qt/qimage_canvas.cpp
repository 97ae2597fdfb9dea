/*
 * Turns drawing operations, already in device coordinates, into pixels of a persistent 32-bit
 * image. Filled boxes and cell blocks are written straight into the scan lines, so their edges
 * follow shared pixel boundaries; outlines, arcs and text go through QPainter. Coordinates are
 * limited before they reach the painter or an integer cast. Each path that alters pixels finishes
 * with Changed(), which lets the owner repaint.
 */
#include "drawing/qt/qimage_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace orpa {

// A QImage with a zero side is null and cannot be painted on, so each side is at least one pixel,
// here and in OnResize.
QImageCanvas::QImageCanvas(int pixelWidth, int pixelHeight)
    : Canvas(pixelWidth, pixelHeight),
      image_(std::max(1, pixelWidth), std::max(1, pixelHeight), QImage::Format_RGB32) {
    image_.fill(ToQColor(BackColor()));
    // The pictures' texts are laid out for a small font of about 11 pixels a line.
    font_.setPixelSize(11);
}

double QImageCanvas::TextHeightPx() const {
    return QFontMetricsF(font_).height();
}

double QImageCanvas::TextWidthPx(std::string_view text) const {
    return QFontMetricsF(font_).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Keeps the old picture at the top-left corner: a larger image gets background colour in the new
// area, a smaller one crops it. The inner scope ends the painter before its image is moved away.
void QImageCanvas::OnResize(int, int) {
    QImage next(std::max(1, PixelWidth()), std::max(1, PixelHeight()), QImage::Format_RGB32);
    next.fill(ToQColor(BackColor()));
    {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    Changed();
}

namespace {
// Device coordinates far outside the image are pulled in so that the painter never sees
// values it cannot rasterise; a line keeps its direction.
constexpr double kFar = 1.0e6;

// Treats the line as start + t * (dx, dy) and narrows t from 0..1 to the part inside the square;
// returns false if nothing is left. For a line from (0, 0) to (4e6, 0), the right side gives t =
// 1e6 / 4e6 = 0.25, so the end becomes (1e6, 0).
bool ClipLine(double& x1, double& y1, double& x2, double& y2) {
    // Liang-Barsky against a generous square around the image.
    const double lo = -kFar, hi = kFar;
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hi - x1, y1 - lo, hi - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: the division is impossible, and the line is either wholly outside
        // it or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            // A negative p means the line enters across this side, which raises the start; a
            // positive one means it leaves, which lowers the end.
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

double Pull(double v) {
    return std::clamp(v, -kFar, kFar);
}

// The device pixel a coordinate lies in.
int PixelOf(double v) {
    // Floor rather than a plain cast, so -0.5 lies in pixel -1 and not in 0. Clamping first keeps
    // the cast within the int range.
    return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar)));
}
}  // namespace

void QImageCanvas::Render(const CanvasOp& op) {
    if (op.kind == CanvasOp::Kind::Clear) {
        image_.fill(ToQColor(op.colour));
        Changed();
        return;
    }
    if (op.kind == CanvasOp::Kind::FillBox) {
        // c1 and r1 are exclusive. Boxes that share an edge get the same boundary from it, so they
        // neither overlap nor leave a gap.
        int c0 = PixelBoundary(std::min(op.dx1, op.dx2));
        int c1 = PixelBoundary(std::max(op.dx1, op.dx2));
        int r0 = PixelBoundary(std::min(op.dy1, op.dy2));
        int r1 = PixelBoundary(std::max(op.dy1, op.dy2));
        // Too thin to hold a pixel centre: the one pixel its middle falls in.
        if (c1 <= c0) {
            // If edges at 10.2 and 10.4 share one boundary, the middle 10.3 picks column 10 and
            // the range becomes 10 to 11.
            c0 = PixelOf((op.dx1 + op.dx2) / 2);
            c1 = c0 + 1;
        }
        if (r1 <= r0) {
            r0 = PixelOf((op.dy1 + op.dy2) / 2);
            r1 = r0 + 1;
        }
        const int x0 = std::max(0, c0), x1 = std::min(image_.width(), c1);
        const int y0 = std::max(0, r0), y1 = std::min(image_.height(), r1);
        if (x0 < x1 && y0 < y1) {
            const QRgb px = qRgb(RedOf(op.colour), GreenOf(op.colour), BlueOf(op.colour));
            for (int y = y0; y < y1; ++y) {
                // Format_RGB32 stores one QRgb per pixel, which is what permits this cast.
                auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
                std::fill(line + x0, line + x1, px);
            }
            Changed();
        }
        return;
    }

    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(ToQColor(op.colour));
    pen.setWidth(op.width);
    pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    switch (op.kind) {
        case CanvasOp::Kind::Line: {
            double x1 = op.dx1, y1 = op.dy1, x2 = op.dx2, y2 = op.dy2;
            if (ClipLine(x1, y1, x2, y2)) p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
            break;
        }
        case CanvasOp::Kind::Box: {
            const QRectF r(QPointF(Pull(std::min(op.dx1, op.dx2)), Pull(std::min(op.dy1, op.dy2))),
                           QPointF(Pull(std::max(op.dx1, op.dx2)), Pull(std::max(op.dy1, op.dy2))));
            p.drawRect(r);
            break;
        }
        case CanvasOp::Kind::Circle:
            // The centre can be pulled in, but a radius of kFar or more is not drawn at all.
            if (op.drx < kFar) p.drawEllipse(QPointF(Pull(op.dx1), Pull(op.dy1)), op.drx, op.dry);
            break;
        case CanvasOp::Kind::Arc: {
            if (op.drx >= kFar) break;
            constexpr double kTwoPi = 2.0 * std::numbers::pi;
            // Brings the sweep into 0 to one full turn: from 3π/2 to π/2 the difference -π becomes
            // π. Equal angles, or angles whole turns apart, draw nothing.
            double span = std::fmod(op.a2 - op.a1, kTwoPi);
            if (span < 0) span += kTwoPi;
            if (span == 0) break;
            const QRectF r(Pull(op.dx1) - op.drx, Pull(op.dy1) - op.dry, 2 * op.drx, 2 * op.dry);
            // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock, so
            // π/2 becomes 90 * 16 = 1440.
            const int a16 = static_cast<int>(std::lround(op.a1 * 180.0 / std::numbers::pi * 16.0));
            const int s16 = static_cast<int>(std::lround(span * 180.0 / std::numbers::pi * 16.0));
            p.drawArc(r, a16, s16);
            break;
        }
        case CanvasOp::Kind::Text: {
            p.setFont(font_);
            const QString s =
                QString::fromUtf8(op.text.data(), static_cast<qsizetype>(op.text.size()));
            const QFontMetricsF fm(font_);
            // drawText places the baseline, while dy1 is the top of the text, hence the added
            // ascent.
            p.drawText(QPointF(Pull(op.dx1), Pull(op.dy1) + fm.ascent()), s);
            break;
        }
        default:
            break;
    }
    // The painter lets go of the image before the change callback can use it.
    p.end();
    Changed();
}

// Paints the first pixel line of each cell row from the levels, then copies it to the row's other
// lines, so a hue is worked out once per visible column and row. The block needs at least one edge
// in each direction and Columns() * Rows() levels.
void QImageCanvas::RenderCells(const CellBlock& block) {
    const int nc = block.Columns(), nr = block.Rows();
    const int w = image_.width(), h = image_.height();
    // Device pixel ranges of every column and row, from shared boundaries, clipped to the
    // image; columns wholly outside are dropped.
    struct Span {
        int c, x0, x1;
    };
    std::vector<Span> cols;
    cols.reserve(static_cast<size_t>(nc));
    int prev = PixelBoundary(ToDeviceX(block.xEdges[0]));
    for (int c = 0; c < nc; ++c) {
        const int next = PixelBoundary(ToDeviceX(block.xEdges[static_cast<size_t>(c) + 1]));
        // Min and max allow for a scale that runs right to left. A column whose two edges give the
        // same boundary covers no pixel and is left out.
        const int x0 = std::max(0, std::min(prev, next)), x1 = std::min(w, std::max(prev, next));
        if (x0 < x1) cols.push_back({c, x0, x1});
        prev = next;
    }
    if (cols.empty()) return;
    // With edges running in one direction, the outermost pixels belong to the first and last kept
    // columns, whichever way the scale runs.
    const int spanX0 = cols.front().x0 < cols.back().x0 ? cols.front().x0 : cols.back().x0;
    const int spanX1 = cols.front().x1 > cols.back().x1 ? cols.front().x1 : cols.back().x1;
    std::array<QRgb, 256> lut;
    for (size_t i = 0; i < lut.size(); ++i)
        lut[i] = qRgb(RedOf(block.lut[i]), GreenOf(block.lut[i]), BlueOf(block.lut[i]));

    int prevY = PixelBoundary(ToDeviceY(block.yEdges[0]));
    for (int r = 0; r < nr; ++r) {
        const int nextY = PixelBoundary(ToDeviceY(block.yEdges[static_cast<size_t>(r) + 1]));
        const int y0 = std::max(0, std::min(prevY, nextY)),
                  y1 = std::min(h, std::max(prevY, nextY));
        // Advanced before the skip below, so the row after a skipped one still starts at the right
        // boundary.
        prevY = nextY;
        if (y0 >= y1) continue;
        const float* row = block.levels.data() + static_cast<size_t>(r) * static_cast<size_t>(nc);
        auto* first = reinterpret_cast<QRgb*>(image_.scanLine(y0));
        for (const Span& s : cols) {
            // The hue indexes the table unchecked, so it must lie in 0..255.
            const QRgb px = lut[static_cast<size_t>(block.Hue(row[s.c]))];
            if (s.x1 - s.x0 == 1)
                first[s.x0] = px;
            else
                std::fill(first + s.x0, first + s.x1, px);
        }
        // The scanLine() call for y0 has already detached the image from any shared copy, so these
        // calls do not move the pixels and first stays valid.
        for (int y = y0 + 1; y < y1; ++y)
            std::copy(first + spanX0, first + spanX1,
                      reinterpret_cast<QRgb*>(image_.scanLine(y)) + spanX0);
    }
    Changed();
}

}  // namespace orpa
