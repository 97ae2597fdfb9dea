// The area graph on the screen's canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing/qt/image_test_util.h"
#include "drawing/qt/qimage_canvas.h"
#include "drawing/spl_graph.h"

namespace orpa {
namespace {

using test::GraphEnv;

TEST(DrawSPLGraph, Screenshot) {
    QImageCanvas c(480, 220);
    std::vector<float> curve;
    for (int i = 0; i < 205; ++i)
        curve.push_back(
            static_cast<float>(96 - 8 * std::log10(1 + i * 0.2) + 1.5 * std::sin(i * 0.15)));
    float mx = curve[0], mn = curve[0];
    for (float v : curve) {
        mx = std::max(mx, v);
        mn = std::min(mn, v);
    }
    curve.push_back(mx);
    curve.push_back(mn);
    DrawSPLGraph(c, curve, 24.5f, 1, 2.0f, kBlack, GraphEnv(true, 5));
    // In the scale the graph leaves (x pixels along the axis, level v at y = -v) the curve
    // passes through its points, its highest and its lowest included.
    for (int i : {0, 60, 120, 204})
        EXPECT_TRUE(test::NearUser(c, 2.0 * i, -curve[static_cast<size_t>(i)], kBlack)) << i;
    const auto top = std::max_element(curve.begin(), curve.begin() + 205) - curve.begin();
    const auto bottom = std::min_element(curve.begin(), curve.begin() + 205) - curve.begin();
    EXPECT_TRUE(test::NearUser(c, 2.0 * static_cast<double>(top), -mx, kBlack));
    EXPECT_TRUE(test::NearUser(c, 2.0 * static_cast<double>(bottom), -mn, kBlack));
    test::SaveScreenshot(c.Image(), "area_graph");
}

}  // namespace
}  // namespace orpa
