#pragma once
// A picture on screen: shows the persistent image of its canvas, paints the overlays that
// are not part of the drawing (the fit line, the selection box) and reports the mouse in
// the canvas's current scale. The canvas keeps its own small text font; setting a font on
// the widget hands it to the canvas.

#include <QWidget>
#include <optional>

#include "drawing/qt/qimage_canvas.h"

namespace orpa {

// A line or rectangle shown over the image, in the user coordinates of the canvas's scale
// at paint time.
struct OverlayLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour = RgbHex(0xFF0000);
};
struct OverlayBox {
    double left = 0, top = 0, width = 0, height = 0;
    Rgb colour = kBlack;
};

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    QImageCanvas& canvas() { return canvas_; }
    const QImageCanvas& canvas() const { return canvas_; }
    // The persistent image (for the report or a screenshot).
    const QImage& image() const { return canvas_.Image(); }

    void setFitLine(std::optional<OverlayLine> line);
    const std::optional<OverlayLine>& fitLine() const { return fitLine_; }
    void setSelectionBox(std::optional<OverlayBox> box);
    const std::optional<OverlayBox>& selectionBox() const { return selectionBox_; }

    // Mouse button code as the handlers expect it: 1 left, 2 right, 4 middle (ORed for the
    // buttons held during a move).
    static int ButtonCode(Qt::MouseButtons buttons);

  signals:
    // Positions in the canvas's current scale.
    void mousePressed(int button, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseMoved(int buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseReleased(int button, Qt::KeyboardModifiers modifiers, double x, double y);
    // After the widget (and so the canvas) took a new size.
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QImageCanvas canvas_;
    std::optional<OverlayLine> fitLine_;
    std::optional<OverlayBox> selectionBox_;
};

}  // namespace orpa
