// Every picture of the default project, drawn the way the windows build them: each is checked
// at points whose colour the project fixes, and written as a screenshot to the test output
// folder for a person to look at (room, setup view plain and with the colour map, area graph,
// rigging picture).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "acoustics/band_tables.h"
#include "acoustics/spl_engine.h"
#include "acoustics/spl_map.h"
#include "drawing/aiming_lines.h"
#include "drawing/array_drawing.h"
#include "drawing/colour_map.h"
#include "drawing/project_fixture.h"
#include "drawing/qt/image_test_util.h"
#include "drawing/qt/qimage_canvas.h"
#include "drawing/room_drawing.h"
#include "drawing/scale.h"
#include "drawing/spl_graph.h"
#include "mainwindow/core/rigging_layout.h"
#include "model/speaker_data_reader.h"
#include "support/system_data.h"
#include "text/string_ids.h"

namespace orpa {
namespace {

using test::NearUser;

constexpr Rgb kRed = RgbHex(0xFF0000);

struct DefaultProject : ::testing::Test {
    Room room = test::DefaultRoom();
    SystemData sys;
    LineArray array;
    DrawEnv env = test::EnglishEnv();
    SplScene scene;

    void SetUp() override {
        const test::StandardWithData& data = test::StandardSystemWithData();
        ASSERT_EQ(data.error, "");
        sys = data.sys;
        array = test::DefaultArray(sys);
        const BandTables bands = MakeBandTables(21.0f);
        env.fSoundSpeed = bands.fSoundSpeed;
        scene = MakeSplScene(array, sys, bands);
    }

    std::array<float, 2> PickPoint(float rx, float ry) const {
        const auto c = array.GFAGetCradleCoord();
        return {rx + c[0], ry - c[1]};
    }

    // Profiles of all areas over the room picture with one common scale, and the graph of
    // area 1 (broadband, continuous, A-weighted), as the area curves are drawn. Returns the
    // graph's curve.
    SPLCurve AreaCurves(Canvas& main, Canvas* graph) {
        SPLCurve graphed;
        std::vector<SPLCurve> curves;
        float mx = 0, mn = 0;
        for (int i = 0; i < room.GIGetNumAreas(); ++i) {
            const std::vector<float> a =
                room.GFAGetAudienceAreaByIndex(static_cast<int16_t>(i + 1));
            AudienceArea area{};
            std::copy(a.begin(), a.end(), area.begin());
            const int m = static_cast<int>(area[5] / main.ScaleWidth() * main.PixelWidth() / 2 + 1);
            curves.push_back(CalcLineSPL(scene, 0, 21, area, 1, m, true));
            const float cmx = curves.back()[curves.back().size() - 2];
            const float cmn = curves.back().back();
            if (i == 0 || cmx > mx) mx = cmx;
            if (i == 0 || cmn < mn) mn = cmn;
            if (i == 0 && graph) {
                const int n = (graph->PixelWidth() - 70) / 2 + 1;
                graphed = CalcLineSPL(scene, 0, 21, area, 1, n, true);
                DrawSPLGraph(*graph, graphed, area[5], 1, 2.0f, kBlack, env);
            }
        }
        for (int i = 0; i < room.GIGetNumAreas(); ++i) {
            const std::vector<float> a =
                room.GFAGetAudienceAreaByIndex(static_cast<int16_t>(i + 1));
            AudienceArea area{};
            std::copy(a.begin(), a.end(), area.begin());
            DrawAreaSPLProfile(main, curves[static_cast<size_t>(i)], area, mx, mn);
        }
        return graphed;
    }
};

TEST_F(DefaultProject, RoomPicture) {
    QImageCanvas c(640, 260);
    float rx = 0, ry = 0;
    ASSERT_TRUE(GDrawRoomBasic(c, room, rx, ry, env));
    // Walls at x 0 and 30 m, the floor, audience area 1 at 1.7 m and the red FOH staff
    // above (20, 2.2); the reference point is the bottom-left corner.
    EXPECT_TRUE(NearUser(c, 0, -4, kBlack));
    EXPECT_TRUE(NearUser(c, 30, -4, kBlack));
    EXPECT_TRUE(NearUser(c, 15, 0, kBlack));
    EXPECT_TRUE(NearUser(c, 12.5, -1.7, kBlack));
    EXPECT_TRUE(NearUser(c, 20, -2.2 - 0.15, kRed));
    EXPECT_EQ(test::ProbeUser(c, 12.5, -6.5), kWhite);
    test::SaveScreenshot(c.Image(), "default_room");
}

TEST_F(DefaultProject, SetupPlainViewAndAreaGraph) {
    QImageCanvas c(1100, 420), graph(480, 220);
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, room, rx, ry, env);
    DrawAimingLines(c, room, array, sys, array.GFAGetBassBoxCoord(), false, true, env);
    DrawLineArray(c, array, sys, PickPoint(rx, ry), env, false);
    const SPLCurve curve = AreaCurves(c, &graph);
    // The chosen pick hole, red, at the pick point (1, 7.5) of the room.
    EXPECT_TRUE(NearUser(c, 1, -7.5, kRed, 2));
    // The graph leaves its scale: x in pixels along the distance axis (2 a point), level v
    // at y = -v; the curve passes through its first, middle and last point.
    ASSERT_GT(curve.size(), 3u);
    const size_t points = curve.size() - 2;  // the last two hold the maximum and the minimum
    for (size_t i : {size_t{0}, points / 2, points - 1})
        EXPECT_TRUE(NearUser(graph, 2.0 * static_cast<double>(i), -curve[i], kBlack)) << i;
    test::SaveScreenshot(c.Image(), "default_setup_plain");
    test::SaveScreenshot(graph.Image(), "default_area_graph");
}

TEST_F(DefaultProject, SetupMapView) {
    QImageCanvas c(1100, 420);
    float rx = 0, ry = 0;
    // The map request: the grid for the picture as the last room drawing scaled it.
    GDrawRoomBasic(c, room, rx, ry, env);
    MapGridInput in = MapGridInputFor(room, c);
    in.fSPLResolution = 0.1f;
    const SPLMapGrid grid = SetupMapGrid(in);
    ASSERT_TRUE(grid.bValid);
    SPLMapCache cache;
    ASSERT_TRUE(CalcRawSPL(scene, 0, 21, grid, cache, nullptr));
    const std::optional<SummedMap> map = CalcSummedSPL(scene, grid, cache, 0, 21, 1, true, nullptr);
    ASSERT_TRUE(map.has_value());

    c.Clear();
    RenderMapping(c, *map, env);
    // The cell at (10 m, 3 m) of the room has its own colour at its centre.
    const int j = static_cast<int>((10 - grid.fOx) / grid.fResX + 0.5);
    const int i = static_cast<int>((grid.fRoomH - grid.fOy - 3) / grid.fResY + 0.5);
    int32_t hue = LevelHue(map->At(j, i), HueScaleFor(map->fMax), false);
    EXPECT_EQ(test::Hex(test::ProbeUser(c, grid.CellX(j), -grid.CellY(i))),
              test::Hex(HSVtoRGB(hue, 255, 255)));
    // Over the map: the array, the room without clearing, the aiming lines, the curves.
    DrawLineArray(c, array, sys, PickPoint(rx, ry), env, false);
    GDrawRoomBasic(c, room, rx, ry, env, false, true);
    DrawAimingLines(c, room, array, sys, array.GFAGetBassBoxCoord(), false, true, env);
    AreaCurves(c, nullptr);
    test::SaveScreenshot(c.Image(), "default_setup_map");
}

// The rigging picture laid out by the program's own layout of it: the array fits the picture,
// stands in its middle below its top edge, and is hung at the red pick hole.
TEST_F(DefaultProject, RiggingPicture) {
    QImageCanvas c(420, 560);
    array.GFACalcCOM(sys);
    const RiggingBounds b = array.GFAGetBounds(sys);
    c.Clear();
    c.SetScaleMode(ScaleMode::Pixels);
    c.SetCurrent(4, 3);
    c.Print(RiggingScaleNote(env.Text(kStrScaleColon), 0.5f, true, env.fmt));
    InitPbxAspect(c);
    ASSERT_TRUE(setuppbx(c, RiggingExtent(b)));
    c.SetScaleLeft(0);
    c.SetScaleTop(0);
    const PointXY o = RiggingOrigin(b, c.ScaleWidth(), c.ScaleHeight(), false);
    const float width = b[0] - b[2], height = b[1] - b[3];
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    EXPECT_GE(c.ScaleWidth(), width);
    EXPECT_GE(c.ScaleHeight(), height);
    EXPECT_NEAR(o.fX + (b[0] + b[2]) / 2, c.ScaleWidth() / 2, 1e-3);
    EXPECT_GT(o.fY + b[3], 0);                      // the top inside the picture
    EXPECT_LT(o.fY + b[3], 0.1 * c.ScaleHeight());  // just below its edge
    EXPECT_LT(o.fY + b[1], c.ScaleHeight());        // the bottom inside as well
    DrawGrid(c, {o.fX, -o.fY}, 0.5f, true);
    DrawLineArray(c, array, sys, {o.fX, o.fY}, env, true);
    // The chosen pick hole, red, where the array is hung.
    EXPECT_TRUE(NearUser(c, o.fX, o.fY, kRed, 2));
    test::SaveScreenshot(c.Image(), "default_rigging");
}

}  // namespace
}  // namespace orpa
