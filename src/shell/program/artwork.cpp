/*
 * Paints the logo and the splash picture with the same two helpers, one for the hung column and
 * one for the arcs. Their measures are fractions of the requested size, so both pictures scale
 * with it.
 */
#include "shell/program/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orpa {

namespace {

const QColor kNavy(0x1F, 0x3A, 0x68);
const QColor kBlue(0x3C, 0x78, 0xC8);
const QColor kPale(0xAF, 0xC3, 0xE1);

// A column of n cabinets hung from a frame at (x, y), each turned a little further, as a
// curved line array looks from the side; h is one cabinet's front height.
void PaintArray(QPainter& p, double x, double y, double h, int n) {
    const double depth = h * 1.6;
    p.setPen(QPen(kNavy, std::max(1.0, h / 10)));
    p.drawLine(QPointF(x - depth * 0.9, y - h * 0.35), QPointF(x + depth * 0.1, y - h * 0.35));
    double angle = 0;
    QPointF front(x, y);
    for (int i = 0; i < n; ++i) {
        p.save();
        p.translate(front);
        p.rotate(angle);
        QPainterPath box;
        box.moveTo(0, 0);
        box.lineTo(0, h);
        box.lineTo(-depth, h * 0.8);
        box.lineTo(-depth, h * 0.2);
        box.closeSubpath();
        p.setBrush(i % 2 ? kBlue : kNavy);
        p.drawPath(box);
        p.restore();
        const double rad = angle * M_PI / 180;
        // The next cabinet hangs from the lower front corner of this one, which is the local point
        // (0, h) turned by the current angle. The step must therefore come before the angle grows.
        // Six cabinets stand at 0, 2, 5.2, 9.6, 15.2 and 22 degrees.
        front += QPointF(-std::sin(rad) * h, std::cos(rad) * h);
        angle += 2.0 + i * 1.2;
    }
}

void PaintWaves(QPainter& p, QPointF centre, double r0, double step, int n, QColor colour) {
    for (int i = 0; i < n; ++i) {
        QColor c = colour;
        // The opacity falls evenly from 0.9 to 0.2, and the max avoids a division by zero for a
        // single arc.
        c.setAlphaF(0.9 - 0.7 * i / std::max(1, n - 1));
        p.setPen(QPen(c, std::max(1.0, step / 4)));
        const double r = r0 + i * step;
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock, so these
        // run from 50 degrees below the horizontal to 15 above it.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -50 * 16, 65 * 16);
    }
}

}  // namespace

QPixmap MakerLogo(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(size.width(), size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), s / 8, s / 8);
    PaintArray(p, size.width() * 0.42, size.height() * 0.2, s / 9, 6);
    PaintWaves(p, QPointF(size.width() * 0.42, size.height() * 0.5), s * 0.14, s * 0.1, 4, kBlue);
    return pm;
}

QPixmap SplashArt(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // A pale band along the bottom, like an audience area seen from the side.
    QLinearGradient band(0, h * 0.7, 0, h);
    // Starting in the background's white hides the upper edge of the band.
    band.setColorAt(0, Qt::white);
    band.setColorAt(1, kPale);
    p.fillRect(QRectF(0, h * 0.7, w, h * 0.3), band);
    p.setPen(QPen(kNavy, 2));
    p.drawLine(QPointF(w * 0.18, h * 0.86), QPointF(w * 0.95, h * 0.72));
    PaintArray(p, w * 0.16, h * 0.12, h * 0.075, 10);
    PaintWaves(p, QPointF(w * 0.16, h * 0.45), h * 0.22, h * 0.09, 6, kBlue);
    return pm;
}

}  // namespace orpa
