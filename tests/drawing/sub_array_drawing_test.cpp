// The Sub Array picture's stack numbers at the text sizes of the display fonts, recorded on
// the canvas interface.
#include "drawing/sub_array_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "draw_test_util.h"
#include "drawing/scale.h"
#include "mainwindow/core/default_project.h"
#include "mainwindow/core/sub_array_calc.h"

namespace orpa {
namespace {

using test::LargeTextCanvas;
using test::TextSize;

struct Layout {
    const char* name;
    std::array<float, kNumSubStacks> positions;  // metres
    double openingAngle;
    bool everyNumber;  // the stacks are far enough apart for every number to have a place
};

std::array<float, kNumSubStacks> Scaled(std::array<float, kNumSubStacks> p, float f) {
    for (float& x : p) x *= f;
    return p;
}

const Layout kLayouts[] = {
    {"default_metres", DefaultSubPositions(), 45, true},
    // The default numbers typed in feet: stacks 0.61 m apart, the middle two set back 0.2 m.
    {"default_feet", Scaled(DefaultSubPositions(), 0.3048f), 45, true},
    {"wide_opening", Scaled(DefaultSubPositions(), 0.3048f), 200, true},
    // Two stacks on one spot: the second pair of numbers finds no free place below.
    {"stacks_on_one_spot", {0, 0, 0, 0, 0, 2, 4, 6, 8, 10}, 0, false},
};

struct Case {
    TextSize size;
    Layout layout;
};

std::vector<Case> Cases() {
    std::vector<Case> v;
    for (const TextSize& s : test::kTextSizes)
        for (const Layout& l : kLayouts) v.push_back({s, l});
    return v;
}

std::string CaseName(const Case& k) {
    std::string name = std::string(k.size.name) + "_" + k.layout.name;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
}

void PrintTo(const Case& k, std::ostream* os) {
    *os << CaseName(k);
}

class SubArrayNumbers : public ::testing::TestWithParam<Case> {};

// The picture as the Sub Array page sets it up (1276 by 350 pixels, the page's picture at
// 1280x800), the stack line one metre above the bottom edge.
TEST_P(SubArrayNumbers, NeverRunIntoEachOther) {
    const Case& k = GetParam();
    LargeTextCanvas c(1276, 350, k.size.line, k.size.charWidth);
    std::array<double, kNumSubStacks> virt{};
    for (size_t i = 0; i < kNumSubStacks; ++i)
        virt[i] =
            CalcSubStack(k.layout.positions[i], k.layout.openingAngle, true, 343).virtualMetres;
    const SubArrayExtent e = SubArrayPictureExtent(k.layout.positions, virt);
    InitPbxAspect(c);
    ASSERT_TRUE(
        setuppbx(c, PointXY{static_cast<float>(e.width), static_cast<float>(e.height)}, {}));
    c.SetScaleLeft(-c.ScaleWidth() / 2);
    c.SetScaleTop(-(c.ScaleHeight() - 1));
    DrawSubArrayStacks(c, k.layout.positions, virt, NumberFormat{});

    struct Box {
        std::string text;
        double left, top, right, bottom;
    };
    std::vector<Box> boxes;
    std::map<std::string, int> written;
    for (const CanvasOp& t : c.Texts()) {
        // Where the digits are painted (the blank before a number paints nothing).
        const std::string blank = t.text.substr(0, t.text.find_first_not_of(' '));
        boxes.push_back({t.text, t.dx1 + c.TextWidthPx(blank), t.dy1, t.dx1 + c.TextWidthPx(t.text),
                         t.dy1 + c.TextHeightPx()});
        ++written[t.text];
    }
    for (size_t a = 0; a < boxes.size(); ++a) {
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            const Box &p = boxes[a], &q = boxes[b];
            EXPECT_FALSE(p.left < q.right && q.left < p.right && p.top < q.bottom &&
                         q.top < p.bottom)
                << "\"" << p.text << "\" at " << p.left << "," << p.top << " and \"" << q.text
                << "\" at " << q.left << "," << q.top;
        }
    }
    // Real and virtual stack carry their number, each once.
    if (k.layout.everyNumber) {
        for (int i = 1; i <= kNumSubStacks; ++i)
            EXPECT_EQ(written[NumberItem(i, NumberFormat{})], 2) << "stack " << i;
    }
    EXPECT_EQ(c.OpsOf(CanvasOp::Kind::Box).size(), 2u * kNumSubStacks);
}

INSTANTIATE_TEST_SUITE_P(TextSizes, SubArrayNumbers, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace orpa
