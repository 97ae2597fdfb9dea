// The picture widget: shows the canvas's image, paints the overlays in the current scale and
// reports the mouse in it.
#include "drawing/qt/picture_box.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "drawing/qt/image_test_util.h"

namespace orpa {
namespace {

// The widget is shown before its canvas is scaled, so each test starts with a 200 x 100 pixel
// canvas and a known scale.
struct Shown {
    PictureBox box;
    Shown() {
        box.resize(200, 100);
        box.show();
        // Delivers the events still queued by resizing and showing, so the canvas has its final
        // size before the scale is set.
        QApplication::sendPostedEvents();
        // 10 pixels per unit, user (0, 0) at pixel (50, 20).
        QImageCanvas& c = box.canvas();
        c.SetScaleWidth(20);
        c.SetScaleHeight(10);
        c.SetScaleLeft(-5);
        c.SetScaleTop(-2);
    }
};

// Reads the widget as painted, overlays included, whereas PixelAt reads only the canvas's own
// image.
Rgb GrabbedAt(PictureBox& box, int x, int y) {
    const QImage img = box.grab().toImage();
    const QRgb v = img.pixel(x, y);
    return RgbOf(qRed(v), qGreen(v), qBlue(v));
}

TEST(PictureBox, CanvasFollowsTheWidgetSize) {
    Shown s;
    EXPECT_EQ(s.box.canvas().PixelWidth(), 200);
    EXPECT_EQ(s.box.canvas().PixelHeight(), 100);
    s.box.resize(300, 120);
    QApplication::sendPostedEvents();
    EXPECT_EQ(s.box.canvas().PixelWidth(), 300);
    EXPECT_EQ(s.box.image().width(), 300);
}

TEST(PictureBox, ShowsTheImageAndPaintsOverlaysOverIt) {
    Shown s;
    s.box.canvas().FillBox(0, 0, 2, 2, RgbHex(0x00FF00));  // pixels 50..69, 20..39
    EXPECT_EQ(GrabbedAt(s.box, 60, 30), RgbHex(0x00FF00));
    s.box.setFitLine(OverlayLine{-5, 5, 15, 5, RgbHex(0xFF0000)});  // y = 5: pixel row 70
    // The last two values are width and height, not a second corner: x runs from (6 + 5) * 10 =
    // 110 over 4 * 10 = 40 pixels.
    s.box.setSelectionBox(OverlayBox{6, 1, 4, 2, kBlack});          // pixels 110..150, 30..50
    const QImage img = s.box.grab().toImage();
    auto at = [&](int x, int y) {
        const QRgb v = img.pixel(x, y);
        return RgbOf(qRed(v), qGreen(v), qBlue(v));
    };
    // The line may be rasterised to a row beside the exact one, so a neighbouring row counts too.
    bool red = false;
    for (int y = 69; y <= 71; ++y) red = red || at(100, y) == RgbHex(0xFF0000);
    EXPECT_TRUE(red);
    EXPECT_EQ(at(110, 40), kBlack);
    EXPECT_EQ(at(130, 40), kWhite);  // an outline only
    // The overlays are not part of the persistent image.
    EXPECT_EQ(test::PixelAt(s.box.canvas(), 100, 70), kWhite);
    // An empty optional takes the line away again; the selection box stays set but does not reach
    // this pixel.
    s.box.setFitLine(std::nullopt);
    EXPECT_NE(GrabbedAt(s.box, 100, 70), RgbHex(0xFF0000));
}

TEST(PictureBox, ReportsTheMouseInTheCurrentScale) {
    Shown s;
    QSignalSpy pressed(&s.box, &PictureBox::mousePressed);
    QSignalSpy released(&s.box, &PictureBox::mouseReleased);
    // Pixel (70, 40) is user (70 / 10 - 5, 40 / 10 - 2) = (2, 2).
    QTest::mousePress(&s.box, Qt::LeftButton, {}, QPoint(70, 40));
    QTest::mouseRelease(&s.box, Qt::RightButton, {}, QPoint(30, 10));
    ASSERT_EQ(pressed.count(), 1);
    // Argument 0 is the button, 1 for left and 2 for right; arguments 2 and 3 are user x and y.
    EXPECT_EQ(pressed[0][0].toInt(), 1);
    EXPECT_DOUBLE_EQ(pressed[0][2].toDouble(), 2);
    EXPECT_DOUBLE_EQ(pressed[0][3].toDouble(), 2);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released[0][0].toInt(), 2);
    EXPECT_DOUBLE_EQ(released[0][2].toDouble(), -2);
    EXPECT_DOUBLE_EQ(released[0][3].toDouble(), -1);
}

}  // namespace
}  // namespace orpa
