// The user's number format: the one decimal-separator rule applied to the locale; twips to
// pixels of the dialogs.
#include "shell/base/ui_util.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>

#include "model/numeric.h"

namespace orpa {
namespace {

// Puts the default locale back after each case.
struct UserNumberFormatTest : ::testing::Test {
    void TearDown() override { QLocale::setDefault(old_); }
    QLocale old_;
};

// Whatever separator a locale has, a number shown in the user's format reads back as the same
// number, and the two separators the reader knows are kept as the locale has them.
TEST_F(UserNumberFormatTest, EveryLocaleShowsNumbersThatReadBack) {
    const struct {
        QLocale locale;
        const char* shown;
    } kCases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1,25"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1.25"},
        {QLocale(QLocale::Arabic, QLocale::SaudiArabia), nullptr},
        {QLocale(QLocale::Persian, QLocale::Iran), nullptr},
    };
    for (const auto& c : kCases) {
        QLocale::setDefault(c.locale);
        const std::string text = DblToStr(1.25, UserNumberFormat());
        SCOPED_TRACE(c.locale.name().toStdString() + " shows " + text);
        if (c.shown) {
            EXPECT_EQ(text, c.shown);
        }
        EXPECT_DOUBLE_EQ(StrToNum(text), 1.25);
        EXPECT_DOUBLE_EQ(StrToNum(QString::fromStdString(text)), 1.25);
    }
}

// A child placed in twips: each side scaled and rounded to whole pixels, a half to the even
// pixel as every twips conversion of the program rounds; at the 96-dpi scale the layouts were
// drawn for, 15 twips are one pixel.
TEST(TwipGeometry, SidesRoundHalvesToEven) {
    const struct {
        const char* what;
        double scale;
        int left, top, width, height;
        QRect expected;
    } kCases[] = {
        {"96 dpi", 1.0 / 15, 120, 210, 2250, 285, QRect(8, 14, 150, 19)},
        {"halves", 0.5, 1, 3, 5, 7, QRect(0, 2, 2, 4)},
        {"negative halves", 0.5, -1, -3, 9, 11, QRect(0, -2, 4, 6)},
    };
    for (const auto& c : kCases) {
        QLabel child;
        SetTwipGeometry(&child, c.scale, c.left, c.top, c.width, c.height);
        EXPECT_EQ(child.geometry(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace orpa
