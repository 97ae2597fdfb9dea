/*
 * Checks the conversions between numbers and text, the integer rounding and division rules, the
 * min/max helpers and the angle helpers of numeric.h. Most tests walk a table of inputs with their
 * expected results, and the failing input is streamed into the message so that a row can be found
 * again. The locale fixture builds a German C locale in a temporary folder and repeats number
 * checks under it, because text in and out must stay the same whatever LC_NUMERIC says. The last
 * test closes the loop by formatting a number and parsing it back.
 */
#include "model/numeric.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "support/temp_dir.h"

using namespace orpa;

namespace {

struct StrCase {
    const char* text;
    double value;
};

// Comma and point are both decimal separators and the second one ends the number, so "1,234.5"
// gives 1.234. Blanks, tabs and line breaks are skipped even between digits, so " 1 2" gives 12.
// An exponent without digits is dropped, and text with no leading number gives 0. Up to FFFF a hex
// value is read as signed 16 bit, hence -1, while 10000 hex is 65536.
TEST(StrToNum, ReadsTheProgramsNumberRule) {
    const StrCase cases[] = {
        {"3,5", 3.5},         {"-,5", -0.5},      {"12.5", 12.5},       {"", 0.0},
        {"abc", 0.0},         {" 7 ", 7.0},       {"2,5e2", 250.0},     {"1.5\xB0", 1.5},
        {"1,2,3", 1.2},       {"1,234.5", 1.234}, {" 1 2", 12.0},       {"1e3", 1000.0},
        {"1D2", 100.0},       {"1e", 1.0},        {"1e+", 1.0},         {"-2.5E-1", -0.25},
        {"&HFFFF", -1.0},     {"&H10", 16.0},     {"&O17", 15.0},       {"&H10000", 65536.0},
        {"&HFFFFFFFF", -1.0}, {"&", 0.0},         {"12\xC2\xB0", 12.0}, {"3 m", 3.0},
        {"+4", 4.0},          {".5", 0.5},        {"-", 0.0},           {"1..2", 1.0},
        {"\t-\n3", -3.0},     {"inf", 0.0},       {"nan", 0.0},         {"0x1p3", 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToNum(c.text), c.value) << '"' << c.text << '"';
}

// Out-of-range text saturates at the largest double of its sign instead of becoming infinite, and
// values too small to represent become 0.
TEST(StrToNum, IsAlwaysFinite) {
    EXPECT_EQ(StrToNum("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(StrToNum("-1e999"), -std::numeric_limits<double>::max());
    EXPECT_EQ(StrToNum("1e-999"), 0.0);
    EXPECT_TRUE(std::isfinite(StrToNum(std::string(400, '9'))));
    // Beyond the range with the exponent pointing the other way than the magnitude.
    EXPECT_EQ(StrToNum("1" + std::string(400, '0') + "e-10"), std::numeric_limits<double>::max());
    // This is 1e-401, below the smallest double, although the text has over 400 digits.
    EXPECT_EQ(StrToNum("0." + std::string(400, '0') + "1"), 0.0);
    // The exponent lifts the value only to about -1e-396, still too small. EXPECT_EQ treats -0.0
    // and 0.0 as equal, so the sign of the zero is left open.
    EXPECT_EQ(StrToNum("-0." + std::string(400, '0') + "1e5"), 0.0);
}

// The plain variant takes only the point as decimal separator, so a comma-separated list yields
// its first entry.
TEST(StrToNum, PlainRuleStopsAtComma) {
    EXPECT_DOUBLE_EQ(StrToNumPlain("100,Hz"), 100.0);
    EXPECT_DOUBLE_EQ(StrToNumPlain("3,5"), 3.0);
}

TEST(Angles, RotatePoint) {
    PointXY p{1.5f, -2.0f};
    // Angle 0 must return the point exactly, with no rounding from sine and cosine, hence the
    // exact comparison.
    EXPECT_EQ(RotatePoint(p, 0.0f), p);
    PointXY r = RotatePoint(p, 180.0f);
    EXPECT_NEAR(r.fX, -1.5f, 1e-6);
    EXPECT_NEAR(r.fY, 2.0f, 1e-6);
    PointXY q = RotatePoint({1.0f, 0.0f}, 90.0f);  // clockwise in a y-up plane
    EXPECT_NEAR(q.fX, 0.0f, 1e-6);
    EXPECT_NEAR(q.fY, -1.0f, 1e-6);
}

TEST(Angles, ArcCos) {
    EXPECT_EQ(ArcCos(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(ArcCos(-1.0f), static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(ArcCos(0.0f), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(ArcCos(0.5f), static_cast<float>(std::acos(0.5)));
    // Rounding can push a cosine slightly beyond 1, where std::acos would return NaN. The result
    // must stay finite outside -1 to 1 as well.
    EXPECT_TRUE(std::isfinite(ArcCos(1.0000001f)));
    EXPECT_TRUE(std::isfinite(ArcCos(-1.5f)));
}

struct AtanCase {
    float x, y, deg, deg360;
};

// The two functions differ only for negative angles, where the second adds 360: (0, -2) gives -90
// and 270. The origin gives 0, and a y of -0.0 must still give 180, not -180.
TEST(Angles, Atan2DegBothRanges) {
    const AtanCase cases[] = {
        {0, 0, 0, 0},      {-1, 0, 180, 180},     {-1, -1, -135, 225}, {0, -2, -90, 270},
        {1, -1, -45, 315}, {1, 0, 0, 0},          {0, 3, 90, 90},      {1, 1, 45, 45},
        {-1, 1, 135, 135}, {-1, -0.0f, 180, 180},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Atan2Deg(c.x, c.y), c.deg, 1e-4) << c.x << "," << c.y;
        EXPECT_NEAR(Atan2Deg360(c.x, c.y), c.deg360, 1e-4) << c.x << "," << c.y;
    }
    // The angle is a tiny negative number, and adding 360 to it in float rounds to exactly 360.
    // The result must stay below 360 all the same.
    EXPECT_LT(Atan2Deg360(1.0f, -1e-30f), 360.0f);
}

TEST(MinMax, TiesGoToTheFirstArgument) {
    EXPECT_EQ(IMin(3, 3), 3);
    EXPECT_EQ(IMin(2, 5), 2);
    EXPECT_EQ(IMax(2, 5), 5);
    float a = 2.5f, b = 2.5f;
    EXPECT_EQ(FMax(a, b), 2.5f);
    EXPECT_EQ(FMin(1.0f, 2.0f), 1.0f);
    // This passes for either zero, because -0.0 equals 0.0. Only the sign bit checks below tell
    // which argument came back.
    EXPECT_EQ(FMax(-0.0f, 0.0f), -0.0f);
    EXPECT_TRUE(std::signbit(FMax(-0.0f, 0.0f)));  // equal: the first argument
    EXPECT_TRUE(std::signbit(FMin(-0.0f, 0.0f)));
}

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond the target type stop at
// its limits, and NaN gives 0.
TEST(Conversions, RoundHalfToEvenAndSaturate) {
    struct C {
        double v;
        int16_t i16;
        int32_t i32;
    };
    const C cases[] = {
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.5, 2, 2},
        {-0.5, 0, 0},
        {-1.5, -2, -2},
        {32767.4, 32767, 32767},
        {40000, 32767, 40000},
        {-40000, -32768, -40000},
        {1e300, 32767, 2147483647},
        {-1e300, -32768, -2147483647 - 1},
        {std::nan(""), 0, 0},
        {INFINITY, 32767, 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt16(c.v), c.i16) << c.v;
        EXPECT_EQ(ToInt32(c.v), c.i32) << c.v;
    }
    // The Fix functions cut toward zero instead of rounding: -2.9 gives -2, where rounding would
    // give -3.
    EXPECT_EQ(FixToInt16(-2.9), -2);
    EXPECT_EQ(FixToInt32(1e20), 2147483647);
    EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::max());
    EXPECT_DOUBLE_EQ(RoundDecimals(2.375, 2), 2.38);
    EXPECT_DOUBLE_EQ(RoundDecimals(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundDecimals(1.5, 0), 2.0);
}

// Operands are rounded to integers before the division, and a divisor of 0 gives 0 instead of
// trapping.
TEST(Conversions, IntegerDivisionAndRemainder) {
    EXPECT_EQ(IntDiv(7, 2), 3);
    EXPECT_EQ(IntDiv(7.5, 2), 4);  // 7.5 rounds to 8 first
    EXPECT_EQ(IntMod(-7, 3), -1);  // sign of the dividend
    EXPECT_EQ(IntMod(7, -3), 1);
    EXPECT_EQ(IntDiv(1, 0), 0);
    EXPECT_EQ(IntDiv(-1e300, -1), INT32_MAX);  // no overflow of the 64-bit quotient
    EXPECT_EQ(IntMod(1, 0), 0);
}

// The second argument is the number of significant digits. 12345678 has eight digits before the
// point, one more than the seven allowed, so it switches to exponent form.
TEST(NumberText, SignificantDigitsAndSeparator) {
    struct C {
        double v;
        int sig;
        const char* text;
    };
    const C cases[] = {
        {0.1f, 7, "0.1"},
        {1234567.8f, 7, "1234568"},
        {12345678.0, 7, "1.234568E+07"},
        {0.00001, 7, "1E-05"},
        {2.5, 15, "2.5"},
        {-3.0, 7, "-3"},
        {0.0, 7, "0"},
        {1.0 / 3.0, 15, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumToStr(c.v, c.sig), c.text) << c.v;
    EXPECT_EQ(SngToStr(2.5f, U','), "2,5");
    EXPECT_EQ(FormatFixed(1.25, 1), "1.2");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(FormatFixed(3.14159, 2, U','), "3,14");
    EXPECT_EQ(FormatFixed(12, 0), "12");
}

}  // namespace

namespace {

// The windows set the C locale from the user's environment; with a German LC_NUMERIC, printf
// and strtod use a decimal comma. Number text in and out must not follow it.
class GermanNumericLocale : public ::testing::Test {
  protected:
    // Each step that the system cannot provide skips the test instead of failing it.
    void SetUp() override {
        if (std::system("command -v localedef >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "localedef not available";
        dir_ = std::make_unique<test::TempDir>();
        // The locale is compiled into the temporary folder, and LOCPATH then makes the C library
        // look there, so nothing is installed on the system.
        const std::string cmd = "localedef -i de_DE -f UTF-8 '" +
                                (dir_->path() / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "cannot build a German locale";
        ::setenv("LOCPATH", dir_->path().c_str(), 1);
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "German locale refused";
    }
    // GoogleTest calls this after a skipped SetUp too, so it must work when dir_ is still null.
    // The locale is reset before its folder is removed.
    void TearDown() override {
        std::setlocale(LC_NUMERIC, "C");
        ::unsetenv("LOCPATH");
        dir_.reset();
    }
    std::unique_ptr<test::TempDir> dir_;
};

TEST_F(GermanNumericLocale, NumberTextIgnoresTheCLocale) {
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");  // the locale is really in force
    EXPECT_EQ(NumToStr(0.1f, 7), "0.1");
    EXPECT_EQ(NumToStr(12345678.0, 7), "1.234568E+07");
    EXPECT_EQ(SngToStr(2.5f, U','), "2,5");
    EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
    EXPECT_EQ(FormatFixed(3.14159, 2, U','), "3,14");
    EXPECT_DOUBLE_EQ(StrToNum("0.5"), 0.5);
    EXPECT_DOUBLE_EQ(StrToNum("0,25"), 0.25);
}

// Only comma and point are kept for display, since these are the separators StrToNum reads.
// Others, such as the Arabic decimal separator U+066B, fall back to the point.
TEST(NumberFormatFor, KeepsCommaOrPointAndFallsBackToPoint) {
    struct Case {
        char32_t locale;
        char32_t shown;
    } cases[] = {{U'.', U'.'}, {U',', U','}, {U'\u066B', U'.'}, {U' ', U'.'}, {U'\'', U'.'}};
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatFor(c.locale).decimal, c.shown) << static_cast<int>(c.locale);
        // What is shown reads back as the same number.
        const std::string text = DblToStr(1.25, NumberFormatFor(c.locale));
        EXPECT_DOUBLE_EQ(StrToNum(text), 1.25) << text;
    }
}

}  // namespace
