#pragma once
// The canvas of every picture on screen: paints with QPainter into a QImage, which is the
// picture's persistent image (shown by PictureBox, saved for the report).

#include <QFont>
#include <QImage>
#include <functional>

#include "drawing/canvas.h"

namespace orpa {

class QImageCanvas : public Canvas {
  public:
    QImageCanvas(int pixelWidth, int pixelHeight);

    const QImage& Image() const { return image_; }
    // Direct pixel access for bulk fills; call Changed() afterwards.
    QImage& MutableImage() { return image_; }

    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }

    double TextHeightPx() const override;
    double TextWidthPx(std::string_view text) const override;

    // Called after every change of the image (the picture widget repaints).
    std::function<void()> onChanged;
    void Changed() {
        if (onChanged) onChanged();
    }

    static QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

  protected:
    void Render(const CanvasOp& op) override;
    void RenderCells(const CellBlock& block) override;
    void OnResize(int oldWidth, int oldHeight) override;

  private:
    QImage image_;
    QFont font_;
};

}  // namespace orpa
