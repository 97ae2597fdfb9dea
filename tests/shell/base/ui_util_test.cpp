// The user's number format: the one decimal-separator rule applied to the locale.
#include "shell/base/ui_util.h"

#include <gtest/gtest.h>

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
        if (c.shown) EXPECT_EQ(text, c.shown);
        EXPECT_DOUBLE_EQ(StrToNum(text), 1.25);
        EXPECT_DOUBLE_EQ(StrToNum(QString::fromStdString(text)), 1.25);
    }
}

}  // namespace
}  // namespace orpa
