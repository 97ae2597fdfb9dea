#pragma once
// Helpers of the picture tests on the screen's canvas: probing the image at user coordinates
// and writing the screenshots a person can look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <string>

#include "drawing/canvas.h"
#include "drawing/draw_test_util.h"
#include "drawing/qt/qimage_canvas.h"

namespace orpa::test {

inline Rgb PixelAt(const QImageCanvas& c, int px, int py) {
    const QRgb v = c.Image().pixel(px, py);
    return RgbOf(qRed(v), qGreen(v), qBlue(v));
}

// Colour of the device pixel under user point (x, y).
inline Rgb ProbeUser(const QImageCanvas& c, double x, double y) {
    return PixelAt(c, static_cast<int>(std::floor(c.ToDeviceX(x))),
                   static_cast<int>(std::floor(c.ToDeviceY(y))));
}

// True when some pixel within `radius` pixels of the user point has the colour (lines are
// rasterised to the nearest pixel, which may lie on either side of the exact position).
inline bool NearUser(const QImageCanvas& c, double x, double y, Rgb colour, int radius = 1) {
    const int cx = static_cast<int>(std::floor(c.ToDeviceX(x)));
    const int cy = static_cast<int>(std::floor(c.ToDeviceY(y)));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = cx + dx, py = cy + dy;
            if (px < 0 || py < 0 || px >= c.Image().width() || py >= c.Image().height()) continue;
            if (PixelAt(c, px, py) == colour) return true;
        }
    return false;
}

// Writes the image as ORPA_TEST_OUTPUT_DIR/<name>.png.
inline void SaveScreenshot(const QImage& image, const std::string& name) {
    QDir().mkpath(QString::fromUtf8(ORPA_TEST_OUTPUT_DIR));
    const QString path =
        QString::fromUtf8(ORPA_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

}  // namespace orpa::test
