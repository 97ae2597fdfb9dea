/*
 * Shows the canvas's image on screen and draws two optional overlays above it, so an overlay can
 * move or vanish without the picture being redrawn. The canvas reports changes through onChanged,
 * which schedules a repaint; the overlay setters schedule one themselves. Mouse positions go the
 * other way, from device pixels through the canvas's scale into signals.
 */
#include "drawing/qt/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orpa {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(1, 1) {
    // Qt then leaves the background unerased, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held; with it, mouseMoved also reports
    // hovering, with button code 0.
    setMouseTracking(true);
    canvas_.onChanged = [this] { update(); };
    canvas_.Resize(std::max(0, width()), std::max(0, height()));
}

int PictureBox::ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

void PictureBox::setFitLine(std::optional<OverlayLine> line) {
    fitLine_ = line;
    update();
}

void PictureBox::setSelectionBox(std::optional<OverlayBox> box) {
    selectionBox_ = box;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QImageCanvas::ToQColor(canvas_.BackColor()));
    p.drawImage(0, 0, canvas_.Image());
    p.setRenderHint(QPainter::Antialiasing, false);
    if (selectionBox_) {
        const OverlayBox& b = *selectionBox_;
        // Converted at each paint, so the box follows a changed scale. The corners are sorted
        // below because a negative size or a flipped axis can swap them.
        const double x1 = canvas_.ToDeviceX(b.left), x2 = canvas_.ToDeviceX(b.left + b.width);
        const double y1 = canvas_.ToDeviceY(b.top), y2 = canvas_.ToDeviceY(b.top + b.height);
        if (std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2)) {
            p.setPen(QPen(QImageCanvas::ToQColor(b.colour), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                              QPointF(std::max(x1, x2), std::max(y1, y2))));
        }
    }
    if (fitLine_) {
        const OverlayLine& l = *fitLine_;
        const QPointF a(canvas_.ToDeviceX(l.x1), canvas_.ToDeviceY(l.y1));
        const QPointF b(canvas_.ToDeviceX(l.x2), canvas_.ToDeviceY(l.y2));
        if (std::isfinite(a.x()) && std::isfinite(a.y()) && std::isfinite(b.x()) &&
            std::isfinite(b.y())) {
            p.setPen(QPen(QImageCanvas::ToQColor(l.colour), 1));
            p.drawLine(a, b);
        }
    }
}

void PictureBox::resizeEvent(QResizeEvent*) {
    // The canvas resizes first, so a handler of resized() already finds the new size.
    canvas_.Resize(width(), height());
    emit resized();
}

void PictureBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) canvas_.SetFont(font());
    QWidget::changeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    emit mousePressed(ButtonCode(e->button()), e->modifiers(), canvas_.FromDeviceX(pos.x()),
                      canvas_.FromDeviceY(pos.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    // buttons() gives everything held, while press and release pass button(), the one that
    // changed: left and right held together give 1 | 2 = 3.
    emit mouseMoved(ButtonCode(e->buttons()), e->modifiers(), canvas_.FromDeviceX(pos.x()),
                    canvas_.FromDeviceY(pos.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    emit mouseReleased(ButtonCode(e->button()), e->modifiers(), canvas_.FromDeviceX(pos.x()),
                       canvas_.FromDeviceY(pos.y()));
}

}  // namespace orpa
