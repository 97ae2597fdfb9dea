#include "model/rotation.h"

#include <gtest/gtest.h>

#include <random>

using namespace orpa;

namespace {

// The shared turn must give exactly what RotatePoint gives, or the rigging geometry would
// drift from the drawing and the engine.
TEST(Turn, GivesExactlyRotatePoint) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(-400.0f, 400.0f), coord(-20.0f, 20.0f);
    for (int k = 0; k < 20000; ++k) {
        const float a = k < 8 ? 45.0f * k : angle(rng);
        const PointXY p{coord(rng), coord(rng)};
        const PointXY want = RotatePoint(p, a);
        const PointXY got = Turn(a)(p);
        ASSERT_EQ(got.fX, want.fX) << a;
        ASSERT_EQ(got.fY, want.fY) << a;
    }
}

}  // namespace
