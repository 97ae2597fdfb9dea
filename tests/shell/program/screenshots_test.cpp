// Every shell window in both languages laid out tidily (every control inside its window, none
// over another, no label cutting its text); the pictures go into the build folder so a person
// can look at them (test-output/shell_*.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/shell_test_util.h"
#include "shell/program/about_dialog.h"
#include "shell/program/calculator_window.h"
#include "shell/program/language_dialog.h"
#include "shell/program/options_dialog.h"
#include "shell/program/splash_screen.h"
#include "shell/program/system_choice_dialog.h"
#include "shell/program/validating_edit.h"
#include "support/tidiness.h"
#include "text/strings.h"

namespace orpa {
namespace {

using test::IsPlainContainer;
using test::TidinessFaults;
using test::TidyRules;

// A logo may lie on a picture, as on the main window's drawings.
bool BothPictures(const QWidget* a, const QWidget* b) {
    auto isPicture = [](const QWidget* w) {
        auto* label = qobject_cast<const QLabel*>(w);
        return label && !label->pixmap().isNull();
    };
    return isPicture(a) && isPicture(b);
}

TidyRules ShellRules() {
    TidyRules rules;
    rules.descend = IsPlainContainer;
    rules.mayOverlap = BothPictures;
    return rules;
}

// Shows the window, checks its layout and writes its picture for a person to look at.
void Check(QWidget& w, const QString& name) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << name.toStdString();
    const QStringList faults = TidinessFaults(&w, ShellRules());
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
    const QString path = QDir(ORPA_TEST_OUTPUT_DIR).filePath("shell_" + name + ".png");
    EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
    w.hide();
}

TEST(ShellScreenshots, EveryWindowInBothLanguages) {
    test::TempStore t;
    AppState app;
    app.RebuildBandTables();
    for (int lang : {kLangEnglish, kLangGerman}) {
        LanguageService::instance().setLanguage(lang);
        const QString suffix = lang == kLangEnglish ? "_en" : "_de";
        frmOptions options(app);
        Check(options, "options" + suffix);
        LanguageSelect language;
        language.FillLanguageList();
        Check(language, "language" + suffix);
        frmNewCorS system(app.settings);
        Check(system, "system_choice" + suffix);
        test::ScriptedDialogs dialogs;
        frmAbout about(t.store(), dialogs);
        Check(about, "about" + suffix);
        frmCalc calc(true);
        Check(calc, "calculator" + suffix);
    }
    LanguageService::instance().setLanguage(kLangEnglish);
    frmSplashScreen splash(nullptr, 100000);
    Check(splash, "splash");
    frmCalc obtuse(true);
    obtuse.txtXone->setText("2");
    obtuse.txtXtwo->setText("8");
    obtuse.txtLength->setText("7");
    obtuse.CalcTriangle();
    Check(obtuse, "calculator_obtuse");
}

// The windows the display font reaches (it applies to every window of the program), tidy in
// both languages at large display fonts.
TEST(ShellScreenshots, FontWindowsAtLargeDisplayFonts) {
    test::TempStore t;
    AppState app;
    app.RebuildBandTables();
    const QFont original = QApplication::font();
    for (int points : {14, 18, 24, 36, 48}) {
        QFont big = original;
        big.setPointSize(points);
        QApplication::setFont(big);
        for (int lang : {kLangEnglish, kLangGerman}) {
            LanguageService::instance().setLanguage(lang);
            const QString suffix =
                QStringLiteral("_%1_%2pt").arg(lang == kLangEnglish ? "en" : "de").arg(points);
            frmOptions options(app);
            Check(options, "options" + suffix);
            test::ScriptedDialogs dialogs;
            frmAbout about(t.store(), dialogs);
            Check(about, "about" + suffix);
            frmCalc calc(true);
            Check(calc, "calculator" + suffix);
        }
    }
    QApplication::setFont(original);
    LanguageService::instance().setLanguage(kLangEnglish);
}

}  // namespace
}  // namespace orpa
