// Typed values are committed on Enter and on focus loss, once, and before any menu command
// or page change; the in-code flag is given back on every path; Ctrl+N, the font command.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <stdexcept>

#include "fixture.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/core/in_code_guard.h"
#include "mainwindow/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"

namespace orpa::test {
namespace {

// A shown, active window with the focus in the given box.
void FocusBox(WindowFixture& f, QWidget* box) {
    f.ShowAt(1280, 800);
    QApplication::setActiveWindow(f.window.get());
    box->setFocus(Qt::OtherFocusReason);
    f.Settle();
    ASSERT_EQ(QApplication::focusWidget(), box);
}

TEST(CommitLineEdit, EnterAndFocusLossCommitOnce) {
    QWidget host;
    auto* edit = new CommitLineEdit(&host);
    auto* other = new QLineEdit(&host);
    other->move(0, 40);
    host.show();
    QApplication::setActiveWindow(&host);
    int commits = 0;
    QObject::connect(edit, &CommitLineEdit::validate, [&] { ++commits; });

    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("2,5"));
    EXPECT_EQ(commits, 0);  // typing commits nothing
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    QTest::keyClick(edit, Qt::Key_Enter);  // the keypad key as well
    EXPECT_EQ(commits, 2);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(commits, 3);
    EXPECT_EQ(edit->text(), QStringLiteral("2,5"));
}

// The Enter that accepts a file dialog or message box comes up after the dialog has closed, in
// the box that has the focus again: that release alone is no edit of the box.
TEST(CommitLineEdit, EnterReleasedWithoutItsPressCommitsNothing) {
    QWidget host;
    auto* edit = new CommitLineEdit(&host);
    host.show();
    QApplication::setActiveWindow(&host);
    edit->setFocus();
    int commits = 0;
    QObject::connect(edit, &CommitLineEdit::validate, [&] { ++commits; });
    QTest::keyRelease(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 0);
    QTest::keyPress(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 0);  // the press does not commit, the release does
    QTest::keyRelease(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    QTest::keyRelease(edit, Qt::Key_Return);  // one press, one commit
    EXPECT_EQ(commits, 1);
}

TEST(CommitLineEdit, NoSecondCommitWhileItsHandlerRuns) {
    QWidget host;
    auto* edit = new CommitLineEdit(&host);
    auto* other = new QLineEdit(&host);
    other->move(0, 40);
    host.show();
    QApplication::setActiveWindow(&host);
    edit->setFocus();
    int commits = 0;
    // The handler takes the focus away (as a message box does) and commits again itself.
    QObject::connect(edit, &CommitLineEdit::validate, [&] {
        ++commits;
        other->setFocus(Qt::OtherFocusReason);
        edit->Commit();
        EXPECT_TRUE(edit->IsCommitting());
    });
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(edit->IsCommitting());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);  // the guard is released afterwards
    EXPECT_EQ(commits, 2);
}

TEST(CommitTextEdit, KeepsAtMostItsLengthAndCommitsOnFocusLoss) {
    QWidget host;
    auto* edit = new CommitTextEdit(&host);
    edit->SetMaxLength(5);
    auto* other = new QLineEdit(&host);
    other->move(0, 80);
    host.show();
    QApplication::setActiveWindow(&host);
    int commits = 0;
    QObject::connect(edit, &CommitTextEdit::validate, [&] { ++commits; });
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("abcdefgh"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("abcde"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(commits, 1);
}

TEST(MainWindowCommit, FocusedBoxCommittedBeforeEveryMenuCommand) {
    WindowFixture f;
    FrmMain& w = *f.window;
    CommitLineEdit* box = w.projectInfo()->ProjectName_txt;
    FocusBox(f, box);
    std::vector<std::string> events;
    QObject::connect(box, &CommitLineEdit::validate,
                     [&] { events.push_back("commit " + box->text().toStdString()); });
    for (QAction* a : w.menu().Commands()) {
        w.SetMenuCommand(
            a, [&events, a] { events.push_back("run " + a->objectName().toStdString()); });
    }
    QTest::keyClicks(box, QStringLiteral("Hall A"));
    // A menu entry chosen with the mouse ...
    w.menu().mnuSave->trigger();
    // ... a shortcut with nothing typed since: the box holds what the models hold, so it is
    // not committed again (which would mark a just-saved project as changed) ...
    QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // ... and a shortcut after a further edit, which leaves the focus where it is.
    QTest::keyClicks(box, QStringLiteral(" B"));
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
    const std::vector<std::string> expected = {"commit Hall A", "run mnuSave", "run mnuOpen",
                                               "commit Hall A B", "run mnuSave"};
    EXPECT_EQ(events, expected);
    QObject::disconnect(box, nullptr, nullptr, nullptr);
}

TEST(MainWindowCommit, PageChangeCommitsTheFocusedBox) {
    WindowFixture f;
    FrmMain& w = *f.window;
    CommitLineEdit* box = w.location()->RoomWidth_txt;
    FocusBox(f, box);
    int commits = 0;
    int pageAtCommit = -1;
    QObject::connect(box, &CommitLineEdit::validate, [&] {
        ++commits;
        if (pageAtCommit < 0) pageAtCommit = w.CurrentPage();
    });
    QTest::keyClicks(box, QStringLiteral("42"));
    QTabBar* strip = w.tab()->tabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
    f.Settle();
    EXPECT_EQ(w.CurrentPage(), 1);
    EXPECT_GE(commits, 1);
    EXPECT_EQ(pageAtCommit, 0);  // committed while the page was still the Location page
    QObject::disconnect(box, nullptr, nullptr, nullptr);
}

TEST(MainWindowCommit, CtrlNStartsANewProjectOfEitherSystem) {
    WindowFixture f;
    FrmMain& w = *f.window;
    CommitLineEdit* box = w.projectInfo()->Author_txt;
    FocusBox(f, box);
    std::vector<std::string> runs;
    w.SetMenuCommand(w.menu().mnuNewS, [&] { runs.push_back("standard"); });
    w.SetMenuCommand(w.menu().mnuNewC, [&] { runs.push_back("compact"); });
    QTest::keyClick(box, Qt::Key_N);  // N alone does nothing but type
    QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);  // Alt not looked at
    EXPECT_EQ(runs, (std::vector<std::string>{"standard", "compact", "standard"}));
    EXPECT_TRUE(box->text().startsWith(QLatin1Char('n')));  // the keys still reach the box
}

TEST(InCodeGuard, RestoresTheFlagOnEveryPath) {
    bool flag = false;
    {
        InCodeGuard outer(flag);
        EXPECT_TRUE(flag);
        {
            InCodeGuard inner(flag);
            EXPECT_TRUE(flag);
        }
        EXPECT_TRUE(flag);  // the inner guard leaves the outer setting intact
    }
    EXPECT_FALSE(flag);
    try {
        InCodeGuard g(flag);
        throw std::runtime_error("fail");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(flag);
}

TEST(MainWindowLoad, EndsUnchangedOnThePageLocation) {
    WindowFixture f;
    FrmMain& w = *f.window;
    EXPECT_FALSE(w.IsInCode());
    EXPECT_FALSE(w.Document().IsChanged());
    EXPECT_FALSE(w.Document().ExitAsked());
    EXPECT_EQ(w.Document().MRULast(), -1);
    EXPECT_EQ(w.CurrentPage(), 0);
    EXPECT_FALSE(Child<SplControlsPanel>(w.setup(), "fraSPLControls")->chkAiming->isEnabled());
}

TEST(MainWindowResize, RealResizeInvalidatesTheMapGridButNotWhileInCode) {
    WindowFixture f;
    FrmMain& w = *f.window;
    f.ShowAt(1280, 800);
    int invalidations = 0;
    QObject::connect(&w, &FrmMain::mapGridInvalidated, [&] { ++invalidations; });
    w.resize(1400, 850);
    f.Settle();
    EXPECT_EQ(invalidations, 1);

    // While code changes controls a resize does nothing; the page follows afterwards.
    const QRect before = Child<PictureBox>(w.setup(), "Main_pbx")->geometry();
    w.SetCurrentPage(1);
    f.Settle();
    const QRect shown = Child<PictureBox>(w.setup(), "Main_pbx")->geometry();
    {
        InCodeGuard inCode = w.EnterCode();
        w.resize(1500, 900);
        f.Settle();
        EXPECT_EQ(invalidations, 1);
        EXPECT_EQ(Child<PictureBox>(w.setup(), "Main_pbx")->geometry(), shown);
    }
    // The owed layout runs once the code has finished (the limit only guards a hang).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Child<PictureBox>(w.setup(), "Main_pbx")->width() > shown.width(); }, 10000));
    Q_UNUSED(before);
}

TEST(MainWindowResize, RestoreKeepsTheMapGridTheNextResizeDoesNot) {
    WindowFixture f;
    FrmMain& w = *f.window;
    f.ShowAt(1280, 800);
    int invalidations = 0;
    QObject::connect(&w, &FrmMain::mapGridInvalidated, [&] { ++invalidations; });
    w.setWindowState(Qt::WindowMinimized);
    f.Settle();
    EXPECT_TRUE(w.WasMinimized());
    w.setWindowState(Qt::WindowNoState);
    f.Settle();
    EXPECT_EQ(invalidations, 0);
    EXPECT_FALSE(w.WasMinimized());
    w.resize(1400, 850);
    f.Settle();
    EXPECT_EQ(invalidations, 1);
}

TEST(MainWindowFont, CancelChangesNothingAndAChoiceIsApplied) {
    WindowFixture f;
    FrmMain& w = *f.window;
    const QFont appFont = QApplication::font();
    const QFont before = w.projectInfo()->ProjectName_txt->font();
    f.dialogs.nextFont.reset();
    w.menu().mnuFont->trigger();
    EXPECT_EQ(f.dialogs.fontRequests, 1);
    EXPECT_EQ(w.projectInfo()->ProjectName_txt->font(), before);
    EXPECT_TRUE(f.dialogs.messages.isEmpty());

    QFont chosen = before;
    chosen.setPointSizeF(before.pointSizeF() + 2);
    chosen.setItalic(true);
    f.dialogs.nextFont = chosen;
    w.menu().mnuFont->trigger();
    EXPECT_EQ(w.projectInfo()->ProjectName_txt->font().pointSizeF(), chosen.pointSizeF());
    EXPECT_TRUE(w.projectInfo()->ProjectName_txt->font().italic());
    QApplication::setFont(appFont);
}

}  // namespace
}  // namespace orpa::test
