/*
 * Checks that a language change made through the shared LanguageService reaches connected labels
 * before setLanguage returns, and that texts come back as proper Unicode. The service is one
 * instance for the whole process, so the fixture sets English again after each case. Captioned
 * plays the window: it reads its caption anew on languageChanged and notes the id it was sent.
 */
#include "shell/language_service.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <vector>

#include "text/strings.h"

namespace orpa {
namespace {

class LanguageServiceTest : public ::testing::Test {
  protected:
    void TearDown() override { LanguageService::instance().setLanguage(kLangEnglish); }
};

// A window that re-reads its caption on every language change.
struct Captioned {
    std::unique_ptr<QLabel> label = std::make_unique<QLabel>();
    std::vector<int> seen;
    Captioned() {
        label->setText(MlText(kStrLocation));
        // The label is the context object, so destroying it ends the connection. The lambda holds
        // this, so a Captioned must stay at its address.
        QObject::connect(&LanguageService::instance(), &LanguageService::languageChanged,
                         label.get(), [this](int id) {
                             seen.push_back(id);
                             label->setText(MlText(kStrLocation));
                         });
    }
};

TEST_F(LanguageServiceTest, EveryLiveWindowSwitchesBeforeSetLanguageReturns) {
    Captioned a, b;
    auto gone = std::make_unique<Captioned>();
    gone.reset();  // a closed window is no longer told

    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(GetLangId(), kLangGerman);
    EXPECT_EQ(LanguageService::instance().language(), kLangGerman);
    EXPECT_EQ(a.label->text(), QStringLiteral("Raum"));
    EXPECT_EQ(b.label->text(), QStringLiteral("Raum"));
    EXPECT_EQ(a.seen, std::vector<int>({kLangGerman}));

    // German is active, so the fallback is a real change and b.seen gets kLangEnglish, not 1033.
    LanguageService::instance().setLanguage(1033);  // not supported: English
    EXPECT_EQ(GetLangId(), kLangEnglish);
    EXPECT_EQ(a.label->text(), QStringLiteral("Location"));
    EXPECT_EQ(b.seen, std::vector<int>({kLangGerman, kLangEnglish}));
}

TEST_F(LanguageServiceTest, TextsAreUtf8) {
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(MlText(kStrOpeningAngle), QStringLiteral("Öffnungswinkel:"));
    EXPECT_EQ(MlText(kStrDegreeSign), QString(QChar(0x00B0)));
}

}  // namespace
}  // namespace orpa
