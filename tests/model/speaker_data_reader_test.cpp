/*
 * Checks the reader that turns the text of a speaker data file into a level and a phase table,
 * indexed by band and angle. FileText builds a complete file in memory and lets a test alter
 * single lines. The text goes to ReadSpeakerData, and the tests look at the status, the count of
 * complete bands and the table entries. Value gives each entry its own number, so a value stored
 * in the wrong place is noticed. Further tests cover ReadSpeakerDataInto, which updates existing
 * tables, and ReadFileBytes, which loads the raw file.
 */
#include "model/speaker_data_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/temp_dir.h"

using namespace orpa;

namespace {

// Distinct values per band, table and half, exact in single precision.
float Value(int band, bool phase, bool upper, int k) {
    // Band 2, phase, upper half, k = 5 gives 2000 + 500 + 100 + 5 = 2605. The parts cannot run
    // into each other while k stays below 100; the longest list built here ends at k = 71.
    return static_cast<float>(band * 1000 + (phase ? 500 : 0) + (upper ? 100 : 0) + k);
}

// The values are written as whole numbers, so the text holds no decimal point and no rounding.
// There is no trailing comma, which matters for upper-half lists because their last element is
// dropped.
std::string List(int band, bool phase, bool upper, int count = 37) {
    std::string s;
    for (int k = 0; k < count; ++k) {
        if (k) s += ',';
        s += std::to_string(static_cast<int>(Value(band, phase, upper, k)));
    }
    return s;
}

// A data file in the shipped layout; `edit` may change any line (band -1 is the header).
struct FileText {
    std::string eol = "\r\n";
    int bands = kNumBands;
    // An empty function means no change. The callback runs before the line end is added and may
    // put several lines into text, but then it has to write the line ends between them itself.
    std::function<void(int band, int line, std::string& text)> edit;

    std::string Build() const {
        std::string out;
        auto put = [&](int band, int line, std::string text) {
            if (edit) edit(band, line, text);
            out += text + eol;
        };
        for (int i = 0; i < 10; ++i) put(-1, i, "header line " + std::to_string(i));
        for (int b = 0; b < bands; ++b) {
            put(b, 0,
                "\"Frequency\"," + std::to_string(kNominalFreq[static_cast<size_t>(b)]) + ",Hz");
            // The 90° line carries the upper-half list and the 270° line the lower-half one. The
            // degree sign is the single byte B0; its two-byte UTF-8 form does not match.
            put(b, 1, "Level 90\xB0," + List(b, false, true));
            put(b, 2, "Level 270\xB0," + List(b, false, false));
            put(b, 3, "\"PhaseData\"");
            put(b, 4, "Phase 90\xB0," + List(b, true, true));
            put(b, 5, "Phase 270\xB0," + List(b, true, false));
        }
        return out;
    }
};

// Angles 0 to 36 come straight from the lower-half list. Above 36 the upper-half list is read
// backward: with 72 angles, index 71 holds its element 1 and index 37 its element 35. Elements 0
// and 36 of the upper list show up nowhere in the result.
void ExpectBandFilled(const SpeakerDataResult& r, int b) {
    for (int j = 0; j < kNumAngles; ++j) {
        const bool upper = j > 36;
        const int k = upper ? kNumAngles - j : j;
        ASSERT_EQ(r.level.at(b, j), Value(b, false, upper, k)) << "band " << b << " angle " << j;
        ASSERT_EQ(r.phase.at(b, j), Value(b, true, upper, k)) << "band " << b << " angle " << j;
    }
}

TEST(SpeakerDataReader, CompleteFileFillsEveryEntryWithAnyLineEnd) {
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        FileText f;
        f.eol = eol;
        const SpeakerDataResult r = ReadSpeakerData(f.Build());
        ASSERT_TRUE(r.ok()) << "line end " << static_cast<int>(eol[0]);
        EXPECT_EQ(r.bandsComplete, kNumBands);
        for (int b = 0; b < kNumBands; ++b) ExpectBandFilled(r, b);
    }
}

TEST(SpeakerDataReader, LastLineNeedsNoLineEnd) {
    std::string text = FileText{}.Build();
    // Cuts off the final "\r\n", so the last band's 270° phase list ends at the end of the text
    // and must still count.
    text.resize(text.size() - 2);
    EXPECT_TRUE(ReadSpeakerData(text).ok());
}

TEST(SpeakerDataReader, SkipsHeaderAndOtherLines) {
    FileText f;
    f.edit = [](int band, int line, std::string& text) {
        if (band == -1 && line == 3) text = "\"Frequency\",125";  // header: never read
        // Placed after band 4's real frequency line, when the reader is waiting for the 90° level.
        // The wrong 9999 therefore causes no mismatch.
        if (band == 4 && line == 1) text = "\"Frequency\",9999\r\nnoise,1,2\r\n\r\n" + text;
        // A second 270° level line after "PhaseData" must not overwrite the levels already read
        // for band 7.
        if (band == 7 && line == 4) text = "Level 270\xB0,5,5\r\n\"PhaseData\"\r\n" + text;
    };
    const SpeakerDataResult r = ReadSpeakerData(f.Build());
    ASSERT_TRUE(r.ok());
    ExpectBandFilled(r, 4);
    ExpectBandFilled(r, 7);
}

struct FailCase {
    const char* what;
    std::function<void(int band, int line, std::string& text)> edit;
    int bands;
    SpeakerDataStatus status;
    // Number of whole bands read before the failure. A fault in band 5 gives 5, because bands 0 to
    // 4 were finished.
    int bandsComplete;
};

TEST(SpeakerDataReader, IncompleteOrBadFilesFail) {
    using S = SpeakerDataStatus;
    const FailCase cases[] = {
        {"first band says 125 Hz",
         [](int b, int l, std::string& t) {
             // The same line is ignored inside the header, but in band 0 its frequency is compared
             // with the expected one.
             if (b == 0 && l == 0) t = "\"Frequency\",125";
         },
         kNumBands, S::FrequencyMismatch, 0},
        {"band 5 out of order",
         [](int b, int l, std::string& t) {
             if (b == 5 && l == 0) t = "\"Frequency\",400";
         },
         kNumBands, S::FrequencyMismatch, 5},
        {"lower-case key",
         [](int, int l, std::string& t) {
             // A key that does not match is skipped like any foreign line, so the reader runs to
             // the end of the text and reports Incomplete, not a mismatch.
             if (l == 0) t = "\"frequency\",100";
         },
         kNumBands, S::Incomplete, 0},
        {"key without quotes",
         [](int, int l, std::string& t) {
             if (l == 0) t = "Frequency,100";
         },
         kNumBands, S::Incomplete, 0},
        {"UTF-8 degree sign",
         [](int, int, std::string& t) {
             size_t p = t.find('\xB0');
             if (p != std::string::npos) t.replace(p, 1, "\xC2\xB0");
         },
         kNumBands, S::Incomplete, 0},
        {"last band without its 270 phase line",
         [](int b, int l, std::string& t) {
             if (b == 21 && l == 5) t = "end";
         },
         kNumBands, S::Incomplete, 21},
        {"21 bands", nullptr, 21, S::Incomplete, 21},
        {"header only", nullptr, 0, S::Incomplete, 0},
        {"phase beyond a float",
         [](int b, int l, std::string& t) {
             // The largest float is about 3.4e38, so -4e38 does not fit.
             if (b == 3 && l == 4) t = "Phase 90\xB0,-4e38,0";
         },
         kNumBands, S::ValueOutOfRange, 3},
        {"level 1e39 in a used place",
         [](int b, int l, std::string& t) {
             // As the first lower-half value it belongs at angle index 0. The position matters: a
             // 1e39 past the end of the table is ignored.
             if (b == 0 && l == 2) t = "Level 270\xB0,1e39";
         },
         kNumBands, S::ValueOutOfRange, 0},
    };
    for (const auto& c : cases) {
        FileText f;
        f.bands = c.bands;
        f.edit = c.edit;
        const SpeakerDataResult r = ReadSpeakerData(f.Build());
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.bandsComplete, c.bandsComplete) << c.what;
        EXPECT_FALSE(r.ok()) << c.what;
    }
}

TEST(SpeakerDataReader, ShortInputFails) {
    // The last text has exactly ten lines, which the header uses up, leaving nothing for a band.
    for (const char* text : {"", "a\r\nb\r\n", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"})
        EXPECT_EQ(ReadSpeakerData(text).status, SpeakerDataStatus::Incomplete) << text;
}

TEST(SpeakerDataReader, UpperHalfListMapsBackwardAndDropsItsLastElement) {
    FileText f;
    f.edit = [](int b, int l, std::string& t) {
        // The trailing comma adds an empty fourth element, and that is the one dropped, so 2 lands
        // at index 71 and 3 at 70. Band 1 has no such comma and loses its 3.
        if (b == 0 && l == 1) t = "Level 90\xB0,1,2,3,";
        if (b == 0 && l == 2) t = "Level 270\xB0,7";
        if (b == 1 && l == 1) t = "Level 90\xB0,1,2,3";
    };
    const SpeakerDataResult r = ReadSpeakerData(f.Build());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.level.at(0, 0), 7.0f);  // the 270° list writes index 0 last
    EXPECT_EQ(r.level.at(0, 71), 2.0f);
    EXPECT_EQ(r.level.at(0, 70), 3.0f);
    EXPECT_EQ(r.level.at(0, 69), 0.0f);  // fresh tables start at zero
    EXPECT_EQ(r.level.at(0, 1), 0.0f);
    EXPECT_EQ(r.level.at(1, 71), 2.0f);
    EXPECT_EQ(r.level.at(1, 70), 0.0f);  // without a trailing comma the 3 is not used
}

TEST(SpeakerDataReader, ValuesBeyondTheTableAreDropped) {
    // 120 values in every list of band 2; the 73rd on of a lower-half list has no place and
    // is dropped unread (even one that does not fit a float).
    FileText f;
    f.edit = [](int b, int l, std::string& t) {
        if (b != 2 || l == 0 || l == 3) return;
        const bool phase = l >= 4, upper = l == 1 || l == 4;
        // Keeps the key up to its first comma, then adds 72 + 1 + 47 = 120 values with 1e39 in the
        // 73rd place.
        t = t.substr(0, t.find(',') + 1) + List(b, phase, upper, 72) + ",1e39," +
            List(b, phase, upper, 47);
    };
    const SpeakerDataResult r = ReadSpeakerData(f.Build());
    ASSERT_TRUE(r.ok());
    // The lower-half list is stored last and reaches every angle index.
    for (int j = 0; j < kNumAngles; ++j) {
        EXPECT_EQ(r.level.at(2, j), Value(2, false, false, j)) << j;
        EXPECT_EQ(r.phase.at(2, j), Value(2, true, false, j)) << j;
    }
    // The surplus values must not spill into the neighbouring bands.
    ExpectBandFilled(r, 1);
    ExpectBandFilled(r, 3);
}

TEST(SpeakerDataReader, PhaseGetsOneStepOf360) {
    struct Case {
        const char* text;
        float phase;
    };
    // A negative phase gets 360 added once, so -400 becomes -40 and stays negative; 400 is not
    // reduced. Blanks between digits are skipped and trailing text is ignored, which makes " 1 2
    // deg" 12. An empty element counts as 0.
    const Case cases[] = {{"-10", 350.0f},  {"-400", -40.0f},    {"400", 400.0f},
                          {"-0,5", 359.5f}, {" 1 2 deg", 12.0f}, {"", 0.0f}};
    for (const auto& c : cases) {
        FileText f;
        std::string value = c.text;
        if (value == "-0,5") value = "-0.5";  // a comma would split the list
        f.edit = [&](int b, int l, std::string& t) {
            if (b == 0 && l == 5) t = "Phase 270\xB0," + value;
        };
        const SpeakerDataResult r = ReadSpeakerData(f.Build());
        ASSERT_TRUE(r.ok()) << c.text;
        EXPECT_FLOAT_EQ(r.phase.at(0, 0), c.phase) << c.text;
    }
}

TEST(SpeakerDataReader, CurrentTablesChangeOnlyOnSuccess) {
    DirectivityTable level, phase;
    level.at(3, 3) = 42.0f;
    phase.at(3, 3) = 43.0f;
    const DirectivityTable level0 = level, phase0 = phase;

    FileText bad;
    // All 21 bands present are valid, band 3 among them, so a reader that wrote straight into the
    // caller's tables would have replaced the marks before it failed.
    bad.bands = 21;
    EXPECT_EQ(ReadSpeakerDataInto(bad.Build(), level, phase), SpeakerDataStatus::Incomplete);
    EXPECT_EQ(level, level0);
    EXPECT_EQ(phase, phase0);

    // A good file whose lists are short: the places it does not reach read 0, not the old data.
    FileText good;
    good.edit = [](int b, int l, std::string& t) {
        if (b == 3 && l == 2) t = "Level 270\xB0,1";
        if (b == 3 && l == 5) t = "Phase 270\xB0,1";
    };
    EXPECT_EQ(ReadSpeakerDataInto(good.Build(), level, phase), SpeakerDataStatus::Ok);
    EXPECT_EQ(level.at(3, 3), 0.0f);
    EXPECT_EQ(phase.at(3, 3), 0.0f);
    EXPECT_EQ(level.at(3, 0), 1.0f);
}

// dir_ is initialised from temp_, and members are built in declaration order, so temp_ has to stay
// first.
class ReadFileBytesTest : public ::testing::Test {
  protected:
    test::TempDir temp_;
    const std::filesystem::path& dir_ = temp_.path();
};

TEST_F(ReadFileBytesTest, ReadsEveryByte) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    const std::string bytes("a\r\n\xB0\0b\r", 7);
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // the read.
    std::ofstream(dir_ / "x.dat", std::ios::binary) << bytes;
    const FileBytes f = ReadFileBytes(dir_ / "x.dat");
    ASSERT_TRUE(f.ok) << f.error;
    EXPECT_EQ(f.bytes, bytes);
    EXPECT_TRUE(f.error.empty());
}

TEST_F(ReadFileBytesTest, ReportsWhyAFileCannotBeRead) {
    std::ofstream(dir_ / "big.dat", std::ios::binary) << std::string(100, 'x');
    struct Case {
        std::filesystem::path path;
        std::uintmax_t limit;
    };
    const Case cases[] = {{dir_ / "missing.dat", kMaxDataFileBytes},
                          {dir_, kMaxDataFileBytes},
                          {dir_ / "big.dat", 99}};
    for (const auto& c : cases) {
        const FileBytes f = ReadFileBytes(c.path, c.limit);
        EXPECT_FALSE(f.ok) << c.path;
        EXPECT_FALSE(f.error.empty()) << c.path;
        EXPECT_TRUE(f.bytes.empty()) << c.path;
    }
    // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99.
    EXPECT_TRUE(ReadFileBytes(dir_ / "big.dat", 100).ok);
}

}  // namespace
