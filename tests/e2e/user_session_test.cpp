// A system engineer's session with the program, step by step, on the real main window under a
// virtual X server; every input is a real mouse or keyboard event. Each step leaves a
// screenshot in build/test-output/e2e/.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "driver.h"
#include "mainwindow/main_window.h"
#include "session.h"
#include "shell/app_state.h"
#include "shell/language_dialog.h"
#include "shell/settings_store.h"
#include "shell/startup.h"
#include "shell/system_choice_dialog.h"
#include "shell/user_dialogs.h"

namespace orpa::e2e {

Session& TheSession() {
    static Session s;
    return s;
}

namespace {

// Counts the colours of a picture as the screen shows it: a drawn room has lines and areas in
// several colours on its white ground, an empty picture has one.
int DistinctColours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) seen.insert(img.pixel(x, y) & 0xFFFFFF);
    return seen.size();
}

}  // namespace

// 1. Start-up: the language question (English chosen), the splash, the system question (the
// standard system), then the main window on the default project with its room drawn.
TEST(UserSession, StartUpAsksLanguageAndSystemThenShowsTheDefaultProject) {
    static SettingsStore store;  // the user's store, in the suite's temporary home
    Session& s = TheSession();
    // The user answers the start-up questions as they come up, one at a time.
    QTimer user;
    user.setInterval(50);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* lang = qobject_cast<LanguageSelect*>(modal); lang && !s.languageQuestionShown) {
            s.languageQuestionShown = true;
            user.stop();
            QListWidgetItem* english = lang->LanguageList->findItems("English", Qt::MatchExactly).value(0);
            ASSERT_NE(english, nullptr);
            ClickAt(lang->LanguageList->viewport(),
                    lang->LanguageList->visualItemRect(english).center());
            Click(lang->OKButton);
            user.start();
        } else if (auto* sys = qobject_cast<frmNewCorS*>(modal); sys && !s.systemQuestionShown) {
            s.systemQuestionShown = true;
            user.stop();
            Click(sys->optSystem[0]);
            Click(sys->OKButton);
        }
    });
    user.start();
    StartupOptions options;
    options.dataDir = QStringLiteral(ORPA_BIN_DIR);
    // The real dialogs: message boxes and file dialogs are answered with the mouse and keys.
    static QtUserDialogs dialogs;
    s.main = StartProgram(App(), store, [] { return CreateMainWindow(App(), dialogs); }, options);
    user.stop();
    ASSERT_TRUE(s.main);
    EXPECT_TRUE(s.languageQuestionShown);
    EXPECT_TRUE(s.systemQuestionShown);
    ASSERT_TRUE(WaitFor([&] { return s.main->isVisible(); }));
    EXPECT_TRUE(s.main->windowTitle().startsWith("ORPA"));

    // The default project of the standard system.
    EXPECT_EQ(TextOf("RoomWidth_txt"), "30");
    EXPECT_EQ(TextOf("RoomHeight_txt"), "8");
    EXPECT_EQ(TextOf("FOHX_txt"), "20");
    EXPECT_EQ(TextOf("FOHY_txt"), "2.2");
    EXPECT_EQ(TextOf("txtXtwo(1)"), "25");
    EXPECT_EQ(TextOf("txtYtwo(1)"), "2.14");
    EXPECT_EQ(TextOf("cmbNumSpk"), "12");
    EXPECT_EQ(TextOf("cmbType(0)"), "TVL 6 S");
    EXPECT_EQ(TextOf("cmbType(3)"), "TVL 6 T");
    EXPECT_EQ(TextOf("cmbAngle(10)"), QString::fromUtf8("7.5°"));

    // The room is drawn on the Location page.
    auto* room = Find<QWidget>("Room_pbx");
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(WaitFor([&] { return DistinctColours(ScreenImage(room)) >= 3; }));
    Screenshot("1-start-up");
}

}  // namespace orpa::e2e
