// Pictures of every shell window in both languages, written into the build folder so a person
// can look at them (test-output/shell_*.png).
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "shell/app_state.h"
#include "shell/language_service.h"
#include "shell/program/about_dialog.h"
#include "shell/program/calculator_window.h"
#include "shell/program/language_dialog.h"
#include "shell/program/options_dialog.h"
#include "shell/program/splash_screen.h"
#include "shell/program/system_choice_dialog.h"
#include "shell/shell_test_util.h"
#include "shell/validating_edit.h"
#include "text/strings.h"

namespace orpa {
namespace {

void Save(QWidget& w, const QString& name) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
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
        Save(options, "options" + suffix);
        LanguageSelect language;
        language.FillLanguageList();
        Save(language, "language" + suffix);
        frmNewCorS system(app.settings);
        Save(system, "system_choice" + suffix);
        test::RecordingDialogs dialogs;
        frmAbout about(t.store(), dialogs);
        Save(about, "about" + suffix);
        frmCalc calc(true);
        Save(calc, "calculator" + suffix);
    }
    LanguageService::instance().setLanguage(kLangEnglish);
    frmSplashScreen splash(nullptr, 100000);
    Save(splash, "splash");
    frmCalc obtuse(true);
    obtuse.txtXone->setText("2");
    obtuse.txtXtwo->setText("8");
    obtuse.txtLength->setText("7");
    obtuse.CalcTriangle();
    Save(obtuse, "calculator_obtuse");
}

}  // namespace
}  // namespace orpa
