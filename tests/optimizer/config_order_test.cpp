/*
 * Checks that counting configurations, jumping to one by its number and stepping from one to the
 * next all describe the same order. A small fixed example pins the order by hand, then random
 * bounds run the numbered jump and the step side by side with a plain reference loop. In the angle
 * lists joint j sits in slot j + 1, and slot 0 must come through untouched. The counts are checked
 * separately, including empty, clipped and saturating ranges.
 */
#include "optimizer/config_order.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace orpa;

namespace {

// The odometer step exactly as the search loop writes it: from the first varied joint, skip
// joints at their highest index (not past the last), step that joint, and put every joint
// below it back to its lowest.
void LiteralStep(const std::vector<AngleRange>& b, JointRange spk, AngleList& cur) {
    int i = spk[0];
    while (cur[static_cast<size_t>(i + 1)] == b[static_cast<size_t>(i)][1] && i < spk[1]) ++i;
    // The caller must stop at the last configuration: with every varied joint at its highest, this
    // would push the last one past its bound.
    cur[static_cast<size_t>(i + 1)]++;
    // With ranges 3..6 and 0..3, indices 6, 0 become 3, 1: joint 0 is skipped, joint 1 steps,
    // joint 0 restarts.
    for (int j = i - 1; j >= spk[0]; --j)
        cur[static_cast<size_t>(j + 1)] = b[static_cast<size_t>(j)][0];
}

std::vector<AngleRange> RandomBounds(std::mt19937& rng, int joints) {
    std::vector<AngleRange> b;
    std::uniform_int_distribution<int> lo(0, 6);
    for (int j = 0; j < joints; ++j) {
        int a = lo(rng);
        int c = lo(rng);
        // Ordered ends keep every range at one index or more, so the count is never zero.
        if (a > c) std::swap(a, c);
        b.push_back({static_cast<int16_t>(a), static_cast<int16_t>(c)});
    }
    return b;
}

}  // namespace

TEST(ConfigOrder, FirstVariedJointRunsFastest) {
    // Joints 0 and 1 with ranges 3..6 and 0..3: 16 configurations.
    const std::vector<AngleRange> b{{3, 6}, {0, 3}};
    const JointRange spk{0, 1};
    ASSERT_EQ(CountConfigs(b, spk), 16);
    struct Case {
        int64_t config;
        int16_t j0, j1;
    };
    // Configuration 5 is four steps after the first: joint 0 has run through its four indices and
    // restarts at 3, joint 1 moves to 1.
    const Case cases[] = {{1, 3, 0}, {2, 4, 0}, {4, 6, 0}, {5, 3, 1}, {16, 6, 3}};
    for (const Case& c : cases) {
        AngleList a{};
        SetConfigAngles(b, spk, c.config, a);
        EXPECT_EQ(a[1], c.j0) << "configuration " << c.config;
        EXPECT_EQ(a[2], c.j1) << "configuration " << c.config;
    }
}

TEST(ConfigOrder, StepAndNumberAgreeWithTheLiteralOdometer) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 200; ++trial) {
        const int joints = 1 + static_cast<int>(rng() % 8);
        const auto b = RandomBounds(rng, joints);
        const int16_t first = static_cast<int16_t>(rng() % static_cast<unsigned>(joints));
        const int16_t last =
            static_cast<int16_t>(first + rng() % static_cast<unsigned>(joints - first));
        const JointRange spk{first, last};
        const int64_t n = CountConfigs(b, spk);
        // Eight joints of seven indices would give 5764801 configurations, too many to walk one by
        // one.
        if (n > 20000) continue;
        AngleList start{};
        // Starting indices ignore the bounds, so varied joints must really be reset and changes to
        // the others show up.
        for (auto& v : start) v = static_cast<int16_t>(rng() % 7);
        AngleList literal = start, stepped = start;
        SetVariedToLowest(b, spk, literal);
        SetVariedToLowest(b, spk, stepped);
        for (int64_t c = 1; c <= n; ++c) {
            // Starting afresh each time proves the number alone determines the angles.
            AngleList direct = start;
            SetConfigAngles(b, spk, c, direct);
            ASSERT_EQ(direct, literal) << "trial " << trial << " configuration " << c;
            ASSERT_EQ(stepped, literal) << "trial " << trial << " configuration " << c;
            // Joints outside the varied range keep their starting indices.
            for (size_t j = 0; j < 31; ++j) {
                if (static_cast<int>(j) < first || static_cast<int>(j) > last) {
                    ASSERT_EQ(direct[j + 1], start[j + 1]);
                }
            }
            EXPECT_EQ(direct[0], start[0]);
            if (c < n) {
                LiteralStep(b, spk, literal);
                ASSERT_TRUE(OdometerStep(b, spk, stepped));
            } else {
                EXPECT_FALSE(OdometerStep(b, spk, stepped));
            }
        }
    }
}

TEST(ConfigOrder, CountIn64BitsSaturating) {
    const std::vector<AngleRange> seven(31, AngleRange{0, 6});
    struct Case {
        const char* what;
        std::vector<AngleRange> bounds;
        JointRange spk;
        int64_t count;
    };
    // An empty varied range still counts 1, the starting angles themselves. Clipping 0..9 to two
    // joints gives 2 * 3 = 6.
    const Case cases[] = {
        {"no varied joint", {{0, 6}}, {-1, -1}, 1},
        {"first after last", {{0, 6}, {0, 6}}, {1, 0}, 1},
        {"no joint at all", {}, {0, 0}, 1},
        {"single index", {{2, 2}}, {0, 0}, 1},
        {"range beyond the joints is clipped", {{0, 1}, {0, 2}}, {0, 9}, 6},
        {"twelve joints of seven overflow 32 bits",
         std::vector<AngleRange>(12, AngleRange{0, 6}),
         {0, 11},
         13841287201LL},
        {"31 joints of seven saturate", seven, {0, 30}, kCountSaturated},
        {"a range ending below its start counts nothing", {{0, 6}, {4, 3}}, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountConfigs(c.bounds, c.spk), c.count) << c.what;
    }
}
