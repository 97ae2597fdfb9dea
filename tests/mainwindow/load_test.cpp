// The window's load and unload: the system question only when the settings ask for it, the
// tab order of the project fields, the exit routine with the delay box's state.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <string>
#include <vector>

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

// The project fields' reordering on one page after another: the tab strip and the three
// fields move as one run, to the front of the order on the Location page and directly before
// the mounting box on the Setup page; every other stop keeps its place in the order, so that
// Tab goes on from box to box of a page as before.
struct TabOrderRun {
    const char* name;
    std::vector<int> pages;  // the pages on which the reordering runs, in this order
};

void PrintTo(const TabOrderRun& run, std::ostream* os) {
    *os << run.name;
}

class ProjectFieldsTabOrder : public ::testing::TestWithParam<TabOrderRun> {};

// The widgets the Tab key can stop on, in the window's focus chain from the window on; one
// that passes its focus on to another is no stop, and neither is a widget inside one of the
// given ones.
std::vector<QWidget*> TabStops(QWidget* window, const std::vector<QWidget*>& inside) {
    std::vector<QWidget*> stops;
    for (QWidget* n = window->nextInFocusChain(); n && n != window; n = n->nextInFocusChain()) {
        if (!(n->focusPolicy() & Qt::TabFocus) || n->focusProxy()) continue;
        if (std::any_of(inside.begin(), inside.end(),
                        [n](QWidget* f) { return f != n && f->isAncestorOf(n); }))
            continue;
        stops.push_back(n);
    }
    return stops;
}

TEST_P(ProjectFieldsTabOrder, FieldsMoveAsOneRunAndEveryOtherStopKeepsItsPlace) {
    WindowFixture f;
    FrmMain& w = *f.window;
    f.ShowAt(1280, 800);
    ProjectInfoWidgets p(&w);
    const std::vector<QWidget*> run{w.tab()->tabBar(), p.ProjectName_txt, p.Author_txt,
                                    p.Comments_txt};
    QWidget* stacked = SpeakerWidgets(w.setup()).Stacked_chk;
    auto others = [&] {
        std::vector<QWidget*> rest = TabStops(&w, run);
        rest.erase(std::remove_if(rest.begin(), rest.end(),
                                  [&](QWidget* s) {
                                      return std::find(run.begin(), run.end(), s) != run.end();
                                  }),
                   rest.end());
        return rest;
    };
    const std::vector<QWidget*> order = others();
    ASSERT_FALSE(order.empty());
    for (int page : GetParam().pages) {
        SCOPED_TRACE("page " + std::to_string(page));
        w.SetCurrentPage(page);
        f.Settle();
        const std::vector<QWidget*> before = TabStops(&w, run);
        w.SetTabOrder();
        const std::vector<QWidget*> stops = TabStops(&w, run);
        EXPECT_EQ(others(), order) << "a stop other than the project fields moved";
        if (page >= 2) {
            EXPECT_EQ(stops, before) << "the order changed on a page that keeps it";
            continue;
        }
        // The order goes round: after the last stop Tab comes to the first again.
        const size_t n = stops.size();
        const size_t at = std::find(stops.begin(), stops.end(), run[0]) - stops.begin();
        ASSERT_LT(at, n);
        for (size_t k = 1; k < run.size(); ++k)
            EXPECT_EQ(stops[(at + k) % n], run[k]) << "project field " << k << " out of its run";
        QWidget* next = stops[(at + run.size()) % n];
        EXPECT_EQ(next, page == 0 ? order.front() : stacked)
            << "after the comment box comes " << next->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ProjectFieldsTabOrder,
    ::testing::Values(TabOrderRun{"Location", {0}}, TabOrderRun{"Setup", {1}},
                      TabOrderRun{"SetupThenLocation", {1, 0}},
                      TabOrderRun{"LocationSetupLocation", {0, 1, 0}},
                      TabOrderRun{"SetupLocationSetup", {1, 0, 1}},
                      TabOrderRun{"SetupTwice", {1, 1}},
                      TabOrderRun{"RiggingAndSubArrayKeepIt", {2, 3, 1, 2, 0, 3}}),
    [](const ::testing::TestParamInfo<TabOrderRun>& info) { return info.param.name; });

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
