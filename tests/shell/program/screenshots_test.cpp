// Every shell window in both languages laid out tidily (every control inside its window, none
// over another, no label cutting its text), at the standard font and at large display fonts,
// where a window larger than the screen scrolls its controls into view; the pictures go into
// the build folder so a person can look at them (test-output/shell_*.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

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
#include "support/window_room.h"
#include "text/strings.h"

namespace orpa {
namespace {

using test::IsPlainContainer;
using test::ScrolledSheetFaults;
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
    // A window whose controls scroll is checked on its sheet.
    WindowSheet* scroll = WindowSheet::Of(&w);
    const QStringList faults =
        scroll ? ScrolledSheetFaults(&w, scroll, ShellRules()) : TidinessFaults(&w, ShellRules());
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
            LanguageSelect language;
            language.FillLanguageList();
            Check(language, "language" + suffix);
            frmNewCorS system(app.settings);
            Check(system, "system_choice" + suffix);
        }
    }
    QApplication::setFont(original);
    LanguageService::instance().setLanguage(kLangEnglish);
}

using test::RoomAndFont;

class ShellWindowsInTheRoom : public ::testing::TestWithParam<RoomAndFont> {};

// Every window the display font reaches fits the room on a 1280x800 and a 1920x1080 screen at
// every display font: where its design is larger, its controls scroll inside a window of the
// room's size and each can be scrolled into view; none cuts its text. At the standard font each
// has the size of its design and nothing scrolls.
TEST_P(ShellWindowsInTheRoom, FitWithEveryControlInReach) {
    const RoomAndFont param = GetParam();
    test::TempStore t;
    AppState app;
    app.RebuildBandTables();
    test::ScriptedDialogs dialogs;
    test::DisplayFont font(param.points);
    struct Window {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> open;
        QSize standardEnglish;
        QSize standardGerman;
    };
    const Window windows[] = {
        {"options", [&] { return std::make_unique<frmOptions>(app); }, {586, 330}, {568, 330}},
        {"about",
         [&] { return std::make_unique<frmAbout>(t.store(), dialogs); },
         {411, 255},
         {411, 255}},
        {"calculator", [] { return std::make_unique<frmCalc>(true); }, {171, 294}, {171, 294}},
        {"language",
         [] {
             auto w = std::make_unique<LanguageSelect>();
             w->FillLanguageList();
             return w;
         },
         {299, 140},
         {317, 140}},
        {"system_choice",
         [&] { return std::make_unique<frmNewCorS>(app.settings); },
         {385, 130},
         {403, 130}},
    };
    for (int lang : {kLangEnglish, kLangGerman}) {
        LanguageService::instance().setLanguage(lang);
        const QString language = lang == kLangEnglish ? "en" : "de";
        for (const Window& win : windows) {
            SCOPED_TRACE(std::string(win.name) + " " + language.toStdString());
            const std::unique_ptr<QWidget> w = win.open();
            const QStringList faults = test::RoomFaults(*w, param.room, ShellRules());
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            if (param.points == 0) {
                EXPECT_EQ(w->size(),
                          lang == kLangEnglish ? win.standardEnglish : win.standardGerman);
                EXPECT_FALSE(test::Scrolls(*w));
            }
            if (lang == kLangEnglish && param.room == test::kScreenRooms[0]) {
                const QString path = QDir(ORPA_TEST_OUTPUT_DIR)
                                         .filePath(QStringLiteral("shell_room_%1_%2.png")
                                                       .arg(win.name)
                                                       .arg(QString::fromStdString(test::RoomName(
                                                           param.room, param.points))));
                EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
            }
        }
    }
    LanguageService::instance().setLanguage(kLangEnglish);
}

// The About box (kept by the main window once made) and the calculator (which may stay open)
// follow a display font chosen while they exist, as Options > Display Font gives it to every
// window: laid out anew at the font, within the room.
TEST(ShellWindowsInTheRoom, KeptWindowsFollowAFontChosenSince) {
    test::TempStore t;
    test::ScriptedDialogs dialogs;
    const QSize room = test::kScreenRooms[0];
    for (int points : {24, 48}) {
        SCOPED_TRACE(points);
        frmAbout about(t.store(), dialogs);
        frmCalc calc(true);
        for (QWidget* w : std::initializer_list<QWidget*>{&about, &calc}) {
            const QSize standard = w->size();
            EXPECT_TRUE(test::RoomFaults(*w, room, ShellRules()).isEmpty());
            test::DisplayFont font(points);
            w->setFont(QApplication::font());
            const QStringList faults = test::RoomFaults(*w, room, ShellRules());
            EXPECT_TRUE(faults.isEmpty()) << w->objectName().toStdString() << ":\n"
                                          << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_GT(w->height(), standard.height()) << w->objectName().toStdString();
            w->hide();
        }
        ASSERT_TRUE(calc.Calc_pbx->picture());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShellWindowsInTheRoom, ::testing::ValuesIn(test::RoomsAndFonts()),
                         test::RoomAndFontName());

}  // namespace
}  // namespace orpa
