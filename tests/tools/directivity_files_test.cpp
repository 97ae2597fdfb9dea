// The directivity data files the build generates, read through the program's own reader.
#include <gtest/gtest.h>

#include <string>

#include "model/speaker_data_reader.h"

using namespace orpa;

namespace {

class DirectivityFile : public ::testing::TestWithParam<const char*> {
  protected:
    // A failed ASSERT here makes the framework skip the test body, so the tests may read bytes_
    // and data_ without checking them again.
    void SetUp() override {
        const FileBytes f = ReadFileBytes(std::string(ORPA_BIN_DIR) + "/" + GetParam());
        ASSERT_TRUE(f.ok) << GetParam() << ": " << f.error;
        bytes_ = f.bytes;
        data_ = ReadSpeakerData(bytes_);
        ASSERT_TRUE(data_.ok()) << GetParam() << " stopped at line " << data_.line;
    }
    std::string bytes_;
    SpeakerDataResult data_;
};

// Half-width in degrees of the -6 dB beam on the lower half (angle index 0..36), with the
// crossing interpolated between the 5 degree steps; 180 when the level never drops by 6 dB.
double HalfBeamwidth(const DirectivityTable& level, int band) {
    for (int j = 1; j <= 36; ++j) {
        const double a = level.at(band, j - 1), b = level.at(band, j);
        // The 0 dB on axis and the steps already passed leave a at 6 or less, so b - a is above
        // zero. With 4 dB at 15 degrees and 8 dB at 20, the crossing lies at 15 + 5 * 2 / 4 = 17.5
        // degrees.
        if (b > 6.0) return 5.0 * (j - 1) + 5.0 * (6.0 - a) / (b - a);
    }
    return 180.0;
}

TEST_P(DirectivityFile, IsSingleByteTextWithCrlfLineEnds) {
    size_t lines = 0;
    for (size_t i = 0; i < bytes_.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes_[i]);
        // 0xB0 is the degree sign in a single-byte code page. In UTF-8 it would follow a 0xC2,
        // which fails here.
        ASSERT_TRUE(c < 0x80 || c == 0xB0) << "byte " << i;
        if (c == '\n') {
            ASSERT_TRUE(i > 0 && bytes_[i - 1] == '\r') << "byte " << i;
            ASSERT_TRUE(i < 2 || bytes_[i - 2] != ',')
                << "line " << lines + 1 << " ends with a comma";
            ++lines;
        }
    }
    EXPECT_EQ(lines, 10u + 6u * kNumBands);
    EXPECT_EQ(bytes_.substr(bytes_.size() - 2), "\r\n");
}

TEST_P(DirectivityFile, LevelIsAnAttenuationZeroOnAxis) {
    EXPECT_EQ(data_.bandsComplete, kNumBands);
    for (int b = 0; b < kNumBands; ++b) {
        EXPECT_EQ(data_.level.at(b, 0), 0.0f) << "band " << b;
        EXPECT_EQ(data_.phase.at(b, 0), 0.0f) << "band " << b;
        for (int j = 0; j < kNumAngles; ++j) {
            ASSERT_GE(data_.level.at(b, j), 0.0f) << "band " << b << " angle " << j;
            const float p = data_.phase.at(b, j);
            ASSERT_TRUE(p == 0.0f || p == 180.0f) << "band " << b << " angle " << j;
        }
    }
}

TEST_P(DirectivityFile, HalvesAboveAndBelowTheAxisAreSymmetric) {
    for (int b = 0; b < kNumBands; ++b)
        for (int j = 1; j < 36; ++j) {
            // Index j and kNumAngles - j lie equally far on either side of the axis: with 72 steps
            // of 5 degrees, 1 pairs with 71. Index 0 has no partner and 36 is its own, so the loop
            // leaves both out.
            ASSERT_EQ(data_.level.at(b, j), data_.level.at(b, kNumAngles - j)) << b << " " << j;
            ASSERT_EQ(data_.phase.at(b, j), data_.phase.at(b, kNumAngles - j)) << b << " " << j;
        }
}

TEST_P(DirectivityFile, BeamNarrowsWithFrequency) {
    double previous = 1e9;
    for (int b = 0; b < kNumBands; ++b) {
        const double w = 2.0 * HalfBeamwidth(data_.level, b);
        EXPECT_LE(w, previous) << "band " << b;
        previous = w;
    }
    EXPECT_GE(2.0 * HalfBeamwidth(data_.level, 0), 180.0);  // wide at 100 Hz
    // With 0 dB on axis the half-width is 30 / b for a level b at 5 degrees, so this line and the
    // next together hold that level between 6 and 30 dB.
    EXPECT_LE(2.0 * HalfBeamwidth(data_.level, 21), 10.0);  // a few degrees at 12.5 kHz
    EXPECT_GT(2.0 * HalfBeamwidth(data_.level, 21), 2.0);
    for (int b = 10; b < kNumBands; ++b)  // rear well down from 1 kHz on
        EXPECT_GE(data_.level.at(b, 36), 20.0f) << "band " << b;
}

INSTANTIATE_TEST_SUITE_P(Shipped, DirectivityFile, ::testing::Values("system.dat", "systemsm.dat"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // name is cut at the dot: system.dat becomes system.
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
