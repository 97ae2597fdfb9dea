// The window's load and unload: the system question only when the settings ask for it, the
// tab order of the project fields, the exit routine with the delay box's state.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include "fixture.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "page_widgets.h"

namespace orpa::test {
namespace {

struct LoadRun {
    bool showNewQuery;
    int expectedQuestions;
};

TEST(MainWindowLoad, SystemQuestionOnlyWhenTheSettingAsks) {
    for (const LoadRun& run : {LoadRun{true, 1}, LoadRun{false, 0}}) {
        AppState app;
        PrepareState(app);
        app.settings.bShowNewQuery = run.showNewQuery;
        ScriptedDialogs dialogs;
        int questions = 0;
        QWidget* owner = nullptr;
        MainWindowEnv env = TestEnv(app, dialogs);
        env.chooseSystem = [&](QWidget* w) {
            ++questions;
            owner = w;
        };
        FrmMain window(std::move(env));
        EXPECT_EQ(questions, run.expectedQuestions);
        if (questions) {
            EXPECT_EQ(owner, &window);
        }
        EXPECT_FALSE(window.Document().IsChanged());
    }
}

// The next widget the Tab key can reach after w (skipping w's own inner widgets), regardless
// of the page it is on.
QWidget* NextTabStop(QWidget* w) {
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
        if (w->isAncestorOf(n)) continue;
        if (n->focusPolicy() & Qt::TabFocus) return n;
    }
    return nullptr;
}

TEST(MainWindowLoad, ProjectFieldsComeFirstInTheTabOrder) {
    WindowFixture f;
    FrmMain& w = *f.window;
    f.ShowAt(1280, 800);
    ProjectInfoWidgets info(&w);
    ProjectInfoWidgets* p = &info;
    QWidget* strip = w.tab()->tabBar();

    w.SetTabOrder();  // page 0
    EXPECT_EQ(NextTabStop(strip), p->ProjectName_txt);
    EXPECT_EQ(NextTabStop(p->ProjectName_txt), p->Author_txt);
    EXPECT_EQ(NextTabStop(p->Author_txt), p->Comments_txt);

    w.SetCurrentPage(1);
    f.Settle();
    w.SetTabOrder();  // directly before the mounting box
    QWidget* stacked = SpeakerWidgets(w.setup()).Stacked_chk;
    EXPECT_EQ(NextTabStop(strip), p->ProjectName_txt);
    EXPECT_EQ(NextTabStop(p->Author_txt), p->Comments_txt);
    EXPECT_EQ(NextTabStop(p->Comments_txt), stacked);
    w.SetTabOrder();  // a second run changes nothing
    EXPECT_EQ(NextTabStop(p->Comments_txt), stacked);
    EXPECT_EQ(NextTabStop(strip), p->ProjectName_txt);
}

TEST(MainWindowUnload, RunsTheExitRoutineWithTheDelayBoxState) {
    AppState app;
    PrepareState(app);
    ScriptedDialogs dialogs;
    std::vector<int> exits;
    MainWindowEnv env = TestEnv(app, dialogs);
    env.exitProgram = [&](int16_t delay, QWidget*) { exits.push_back(delay); };
    FrmMain window(std::move(env));
    window.show();
    BassBoxWidgets(window.setup()).ShowDelay_chk->setChecked(true);
    window.close();
    EXPECT_EQ(exits, std::vector<int>{1});
}

}  // namespace
}  // namespace orpa::test
