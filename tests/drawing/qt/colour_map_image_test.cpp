// The SPL map rendered into the image of the screen's canvas, probed at its cells.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing/colour_map.h"
#include "drawing/qt/image_test_util.h"
#include "drawing/qt/qimage_canvas.h"
#include "drawing/recording_canvas.h"
#include "drawing/room_drawing.h"

namespace orpa {
namespace {

using test::Hex;
using test::MapColour;
using test::ProbeUser;

// A 10 m x 5 m room on a 500 x 300 pixel picture at 40 pixels per metre, its top-left
// corner 1 m right of and 1 m below the picture's top-left corner.
struct MapFixture {
    QImageCanvas canvas{500, 300};
    std::vector<float> levels;
    MapLevels map;
    static constexpr float kCell = 0.5f;
    MapFixture(int nx, int ny, float marginX, float marginY) {
        canvas.SetScaleWidth(12.5);
        canvas.SetScaleHeight(7.5);
        canvas.SetScaleLeft(-3);
        canvas.SetScaleTop(-4);
        levels.resize(static_cast<size_t>(nx * ny));
        for (int iy = 0; iy < ny; ++iy)
            for (int ix = 0; ix < nx; ++ix)
                levels[static_cast<size_t>(iy * nx + ix)] = 60.0f + ix + 2.0f * iy;
        map = MapLevels{levels, nx, ny, marginX, marginY};
    }
    // Renders, checks that the caller's scale came back, and takes the rendering's scale
    // (room top-left corner at user (0, 0)) for the probes.
    void Render() {
        RenderMapping(canvas, map, 100, 60, kCell, kCell, -1, -1, test::MapTextEnv());
        EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), -3);
        EXPECT_DOUBLE_EQ(canvas.ScaleTop(), -4);
        canvas.SetScaleLeft(-1);
        canvas.SetScaleTop(-1);
    }
};

TEST(RenderMapping, CellColourAtItsCentreAndScaleRestored) {
    // 19 x 9 cells of 0.5 m with margins 0.25 m: the room is 10 m x 5 m.
    MapFixture f(19, 9, 0.25f, 0.25f);
    f.Render();
    // Cell (ix, iy) has its centre at (0.25 + 0.5 ix + 0.25, 0.25 + 0.5 iy + 0.25).
    for (auto [ix, iy] : {std::pair{3, 4}, std::pair{10, 2}, std::pair{17, 7}}) {
        const double x = 0.5 + 0.5 * ix, y = 0.5 + 0.5 * iy;
        EXPECT_EQ(Hex(ProbeUser(f.canvas, x, y)), Hex(MapColour(f.map.At(ix, iy), 100)))
            << ix << "," << iy;
    }
}

TEST(RenderMapping, MapCoversTheRoomUpToAllFourWalls) {
    MapFixture f(19, 9, 0.25f, 0.25f);
    f.Render();
    const double e = 0.03;  // a little more than one pixel inside each wall
    // Room corners: x from 0 to 10, y from 0 to 5.
    EXPECT_EQ(ProbeUser(f.canvas, e, e), MapColour(f.map.At(0, 0), 100));
    EXPECT_EQ(ProbeUser(f.canvas, 10 - e, e), MapColour(f.map.At(18, 0), 100));
    EXPECT_EQ(ProbeUser(f.canvas, e, 5 - e), MapColour(f.map.At(0, 8), 100));
    EXPECT_EQ(ProbeUser(f.canvas, 10 - e, 5 - e), MapColour(f.map.At(18, 8), 100));
    EXPECT_EQ(ProbeUser(f.canvas, 5, e), MapColour(f.map.At(9, 0), 100));
    EXPECT_EQ(ProbeUser(f.canvas, 5, 5 - e), MapColour(f.map.At(9, 8), 100));
    // And not beyond: the pixels just outside the walls keep the background.
    EXPECT_EQ(ProbeUser(f.canvas, -e, 2), kWhite);
    EXPECT_EQ(ProbeUser(f.canvas, 10 + e, 2), kWhite);
    EXPECT_EQ(ProbeUser(f.canvas, 5, -e), kWhite);
    EXPECT_EQ(ProbeUser(f.canvas, 5, 5 + e), kWhite);
}

TEST(RenderMapping, SingleCellFillsTheRoom) {
    MapFixture f(1, 1, 4.75f, 2.25f);  // one 0.5 m cell in the middle of the 10 x 5 m room
    f.Render();
    const Rgb c = MapColour(f.map.At(0, 0), 100);
    EXPECT_EQ(ProbeUser(f.canvas, 0.05, 0.05), c);
    EXPECT_EQ(ProbeUser(f.canvas, 9.95, 4.95), c);
    EXPECT_EQ(ProbeUser(f.canvas, 5, 2.5), c);
}

TEST(RenderMapping, Screenshot) {
    // A made-up level field over a 30 m x 12 m room on a 900 x 400 picture.
    QImageCanvas c(900, 400);
    c.SetScaleWidth(33.75);
    c.SetScaleHeight(15);
    c.SetScaleLeft(-1.5);
    c.SetScaleTop(-1.5);
    const int nx = 300, ny = 120;
    std::vector<float> v(static_cast<size_t>(nx * ny));
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            const double x = ix * 0.1 + 0.05, y = iy * 0.1 + 0.05;
            v[static_cast<size_t>(iy * nx + ix)] =
                static_cast<float>(110 - 20 * std::log10(1 + std::hypot(x - 1, y - 2)) -
                                   0.3 * std::abs(y - 6 - 0.1 * x));
        }
    float mx = v[0], mn = v[0];
    for (float l : v) {
        mx = std::max(mx, l);
        mn = std::min(mn, l);
    }
    RenderMapping(c, MapLevels{v, nx, ny, 0, 0}, mx, mn, 0.1f, 0.1f, -1.5, -1.5,
                  test::MapTextEnv());
    // Cells near the source and far from it, away from the read-outs and the legend, show
    // their own level's colour at their centre (the room's top-left corner is user (0, 0)).
    for (auto [ix, iy] : {std::pair{12, 22}, std::pair{150, 60}, std::pair{290, 100}}) {
        const float level = v[static_cast<size_t>(iy * nx + ix)];
        EXPECT_EQ(Hex(ProbeUser(c, ix * 0.1 + 0.05, iy * 0.1 + 0.05)), Hex(MapColour(level, mx)))
            << ix << "," << iy;
    }
    EXPECT_NE(ProbeUser(c, 1.25, 2.25), ProbeUser(c, 29.05, 10.05));
    test::SaveScreenshot(c.Image(), "colour_map");
}

TEST(RenderMapping, SummedMapOfTheEngineOnTheRoomPicture) {
    // A 10 m x 5 m room with its reference point at (2, 1), shown 40 pixels per metre with the
    // reference point 3 m from the left and 5 m from the top edge.
    QImageCanvas c(500, 300);
    c.SetScaleWidth(12.5);
    c.SetScaleHeight(7.5);
    c.SetScaleLeft(-3);
    c.SetScaleTop(-5);
    MapGridInput in;
    in.fRoomW = 10;
    in.fRoomH = 5;
    in.fRefX = 2;
    in.fRefY = 1;
    in.fScaleW = 12.5f;
    in.fScaleH = 7.5f;
    in.iPixelsW = 500;
    in.iPixelsH = 300;
    in.fSPLResolution = 0.5f;
    SummedMap map;
    map.grid = SetupMapGrid(in);
    ASSERT_TRUE(map.grid.bValid);
    const int nx = map.grid.nx, ny = map.grid.ny;
    ASSERT_EQ(nx, 20);
    ASSERT_EQ(ny, 10);
    for (int i = 0; i < ny; ++i)
        for (int j = 0; j < nx; ++j) map.faSPL.push_back(70.0f + j + 0.5f * i);
    map.fMax = 99.5f;
    map.fMin = 70;
    RenderMapping(c, map, test::MapTextEnv());
    // Cell (j, i) at its centre, taken from the grid in reference-point coordinates (y up).
    for (auto [j, i] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{19, 9}}) {
        EXPECT_EQ(Hex(ProbeUser(c, map.grid.CellX(j), -map.grid.CellY(i))),
                  Hex(MapColour(map.At(j, i), map.fMax)))
            << j << "," << i;
    }
    // The room spans x -2..8 and model y -1..4 around the reference point.
    EXPECT_EQ(ProbeUser(c, -2 + 0.02, -4 + 0.02), MapColour(map.At(0, 0), map.fMax));
    EXPECT_EQ(ProbeUser(c, -2 - 0.03, 0), kWhite);
    EXPECT_EQ(ProbeUser(c, 8 + 0.03, 0), kWhite);
    // On 300 pixels the read-outs would start 6.5 pixels down, inside the room drawing's
    // scale text: they start just below it.
    RecordingCanvas r(500, 300);
    r.SetScaleWidth(12.5);
    r.SetScaleHeight(7.5);
    r.SetScaleLeft(-3);
    r.SetScaleTop(-5);
    RenderMapping(r, map, test::MapTextEnv());
    const CanvasOp* max = r.FindText("Max:");
    ASSERT_NE(max, nullptr);
    EXPECT_NEAR(max->dy1, kScaleNoteTopPx + RecordingCanvas::kTextHeightPx, 1e-6);
}

}  // namespace
}  // namespace orpa
