// Typed values are committed on Enter and on focus loss, once, and before any menu command
// or page change; Ctrl+N, the font command.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <stdexcept>

#include "fixture.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "page_widgets.h"
#include "support/commit_edit_host.h"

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

// Enter and the loss of the focus commit what was typed since the last commit, once; in a box
// nobody typed into they commit nothing.
TEST(CommitLineEdit, EnterAndFocusLossCommitOnlyWhatWasTyped) {
    EditHost<CommitLineEdit> h;
    CommitLineEdit* edit = h.edit;
    QLineEdit* other = h.other;
    const int& commits = h.commits;
    edit->setText(QStringLiteral("1"));  // filled by code: no edit

    enum Step { kType, kReturn, kKeypadEnter, kFocusAway };
    struct Case {
        Step step;
        int commitsAfter;
        const char* what;
    };
    const Case cases[] = {
        {kReturn, 0, "Enter in an untouched box"},
        {kFocusAway, 0, "focus leaving an untouched box"},
        {kType, 0, "typing commits nothing"},
        {kReturn, 1, "Enter after typing"},
        {kKeypadEnter, 1, "a second Enter with nothing typed since"},
        {kFocusAway, 1, "focus leaving after the commit"},
        {kType, 1, "typing again"},
        {kKeypadEnter, 2, "the keypad key commits as well"},
        {kType, 2, "and typing once more"},
        {kFocusAway, 3, "focus leaving after typing"},
    };
    for (const Case& c : cases) {
        switch (c.step) {
            case kType:
                edit->setFocus();
                QTest::keyClicks(edit, QStringLiteral(",5"));
                break;
            case kReturn:
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case kKeypadEnter:
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_Enter);
                break;
            case kFocusAway:
                edit->setFocus();
                other->setFocus(Qt::TabFocusReason);
                break;
        }
        EXPECT_EQ(commits, c.commitsAfter) << c.what;
    }
    EXPECT_EQ(edit->text(), QStringLiteral("1,5,5,5"));
    edit->Commit();  // code commits whatever was typed
    EXPECT_EQ(commits, 4);
}

// The Enter that accepts a file dialog or message box comes up after the dialog has closed, in
// the box that has the focus again: that release alone is no edit of the box.
TEST(CommitLineEdit, EnterReleasedWithoutItsPressCommitsNothing) {
    EditHost<CommitLineEdit> h;
    CommitLineEdit* edit = h.edit;
    const int& commits = h.commits;
    QTest::keyClicks(edit, QStringLiteral("7"));
    QTest::keyRelease(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 0);
    QTest::keyPress(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 0);  // the press does not commit, the release does
    QTest::keyRelease(edit, Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    QTest::keyClicks(edit, QStringLiteral("8"));
    QTest::keyRelease(edit, Qt::Key_Return);  // one press, one commit
    EXPECT_EQ(commits, 1);
}

TEST(CommitLineEdit, NoSecondCommitWhileItsHandlerRuns) {
    EditHost<CommitLineEdit> h;
    // The handler takes the focus away (as a message box does) and commits again itself.
    QObject::connect(h.edit, &CommitLineEdit::validate, [&] {
        h.other->setFocus(Qt::OtherFocusReason);
        h.edit->Commit();
        EXPECT_TRUE(h.edit->IsCommitting());
    });
    QTest::keyClicks(h.edit, QStringLiteral("1"));
    QTest::keyClick(h.edit, Qt::Key_Return);
    EXPECT_EQ(h.commits, 1);
    EXPECT_FALSE(h.edit->IsCommitting());
    h.edit->setFocus();
    QTest::keyClicks(h.edit, QStringLiteral("2"));
    QTest::keyClick(h.edit, Qt::Key_Return);  // the guard is released afterwards
    EXPECT_EQ(h.commits, 2);
}

TEST(CommitTextEdit, KeepsAtMostItsLengthAndCommitsOnFocusLoss) {
    EditHost<CommitTextEdit> h;
    h.edit->SetMaxLength(5);
    QTest::keyClicks(h.edit, QStringLiteral("abcdefgh"));
    EXPECT_EQ(h.edit->toPlainText(), QStringLiteral("abcde"));
    h.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(h.commits, 1);
}

TEST(MainWindowCommit, FocusedBoxCommittedBeforeEveryMenuCommand) {
    WindowFixture f;
    FrmMain& w = *f.window;
    CommitLineEdit* box = ProjectInfoWidgets(&w).ProjectName_txt;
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

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Moving through the boxes as a user does, without typing: the focus comes into every box of
// every page, Enter is pressed there, the focus goes on with Tab, and another window takes the
// focus from a project field. Nothing of that is an edit: the project stays unchanged and a
// save writes the same bytes as a save before it.
TEST(MainWindowCommit, MovingThroughEveryBoxChangesNothing) {
    WindowFixture f;
    FrmMain& w = *f.window;
    f.ShowAt(1280, 800);
    QApplication::setActiveWindow(&w);
    const QString before = OutputPath(QStringLiteral("untouched_before.lad"));
    const QString after = OutputPath(QStringLiteral("untouched_after.lad"));
    QFile::remove(before);
    QFile::remove(after);
    f.dialogs.files = {before, after};
    w.mnuSaveAs_Click();
    ASSERT_FALSE(FileBytes(before).isEmpty());
    ASSERT_FALSE(w.Document().IsChanged());

    const int visited = TabThroughEveryBox(f, [&w](QWidget* box) {
        EXPECT_FALSE(w.Document().IsChanged()) << box->objectName().toStdString();
    });
    EXPECT_GT(visited, 40);  // the venue, array, bass box, sub-array and project boxes

    // Another window takes the focus while the caret is in a box (as a dialog or a switch to
    // another application does).
    struct FocusCase {
        int page;
        const char* box;
    } focusCases[] = {
        {0, "ProjectName_txt"}, {0, "Author_txt"},      {0, "Comments_txt"},
        {0, "refX_txt"},        {0, "RoomWidth_txt"},   {0, "FOHX_txt"},
        {1, "Cradle_txt(0)"},   {3, "SubArray_txt(0)"}, {3, "OpenAng_txt"},
    };
    QWidget other;
    for (const FocusCase& c : focusCases) {
        w.SetCurrentPage(c.page);
        f.Settle();
        QApplication::setActiveWindow(&w);
        QWidget* box = Named<QWidget>(&w, QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        const bool changedBefore = w.Document().IsChanged();
        box->setFocus(Qt::OtherFocusReason);
        other.show();
        QApplication::setActiveWindow(&other);
        f.Settle();
        QApplication::setActiveWindow(&w);
        f.Settle();
        EXPECT_EQ(w.Document().IsChanged(), changedBefore) << c.box;
        w.Document().SetChanged(changedBefore);
    }
    other.hide();
    w.SetCurrentPage(0);
    f.Settle();

    w.mnuSaveAs_Click();
    EXPECT_EQ(FileBytes(after), FileBytes(before));
    EXPECT_EQ(LocationWidgets(&w).txtAngle[2]->text(), QStringLiteral("20"));
    EXPECT_EQ(LocationWidgets(&w).txtLength[2]->text(), QStringLiteral("10"));
}

TEST(MainWindowCommit, PageChangeCommitsTheFocusedBox) {
    WindowFixture f;
    FrmMain& w = *f.window;
    CommitLineEdit* box = LocationWidgets(&w).RoomWidth_txt;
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
    CommitLineEdit* box = ProjectInfoWidgets(&w).Author_txt;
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

TEST(MainWindowLoad, EndsUnchangedOnThePageLocation) {
    WindowFixture f;
    FrmMain& w = *f.window;
    EXPECT_FALSE(w.ControlsChanging());
    EXPECT_FALSE(w.Document().IsChanged());
    EXPECT_FALSE(w.Document().ExitAsked());
    EXPECT_EQ(w.Document().MRULast(), -1);
    EXPECT_EQ(w.CurrentPage(), 0);
    EXPECT_FALSE(SplWidgets(w.setup()).chkAiming->isEnabled());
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
        ControlsChange change(w);
        w.resize(1500, 900);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        EXPECT_EQ(invalidations, 1);
        EXPECT_EQ(Child<PictureBox>(w.setup(), "Main_pbx")->geometry(), shown);
        EXPECT_TRUE(w.LayoutPending());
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
    EXPECT_EQ(invalidations, 0);
    w.setWindowState(Qt::WindowNoState);
    f.Settle();
    EXPECT_EQ(invalidations, 0);
    w.resize(1400, 850);
    f.Settle();
    EXPECT_EQ(invalidations, 1);
}

TEST(MainWindowFont, CancelChangesNothingAndAChoiceIsApplied) {
    WindowFixture f;
    FrmMain& w = *f.window;
    const QFont appFont = QApplication::font();
    const QFont before = ProjectInfoWidgets(&w).ProjectName_txt->font();
    f.dialogs.nextFont.reset();
    w.menu().mnuFont->trigger();
    EXPECT_EQ(f.dialogs.fontRequests, 1);
    EXPECT_EQ(ProjectInfoWidgets(&w).ProjectName_txt->font(), before);
    EXPECT_TRUE(f.dialogs.messages.isEmpty());

    QFont chosen = before;
    chosen.setPointSizeF(before.pointSizeF() + 2);
    chosen.setItalic(true);
    f.dialogs.nextFont = chosen;
    w.menu().mnuFont->trigger();
    EXPECT_EQ(ProjectInfoWidgets(&w).ProjectName_txt->font().pointSizeF(), chosen.pointSizeF());
    EXPECT_TRUE(ProjectInfoWidgets(&w).ProjectName_txt->font().italic());
    QApplication::setFont(appFont);
}

// The font command gives every control the dialog's text colour as well: labels, boxes,
// buttons and check boxes of every page and of the project fields; disabled texts keep theirs.
TEST(MainWindowFont, TheDialogsColourReachesEveryControl) {
    WindowFixture f;
    FrmMain& w = *f.window;
    f.ShowAt(1280, 800);
    const QFont appFont = QApplication::font();
    const QPalette appPalette = QApplication::palette();
    const QColor disabled =
        LocationWidgets(&w).Label3->palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor red(200, 0, 0);
    f.dialogs.nextFont = QApplication::font();
    f.dialogs.nextColour = red;
    w.menu().mnuFont->trigger();
    f.Settle();
    struct Case {
        QWidget* control;
        QPalette::ColorRole role;
    } cases[] = {
        {LocationWidgets(&w).Label3, QPalette::WindowText},
        {LocationWidgets(&w).RoomWidth_txt, QPalette::Text},
        {ProjectInfoWidgets(&w).Comments_txt, QPalette::Text},
        {SubArrayWidgets(&w).OpenAng_txt, QPalette::Text},
        {SubArrayWidgets(&w).lblMs[0], QPalette::WindowText},
        {w.findChild<QPushButton*>(QStringLiteral("CalcAll_cmd")), QPalette::ButtonText},
        {w.findChild<QCheckBox*>(QStringLiteral("Lock_chk")), QPalette::WindowText},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(c.control->palette().color(QPalette::Active, c.role), red)
            << c.control->objectName().toStdString();
    }
    EXPECT_EQ(LocationWidgets(&w).Label3->palette().color(QPalette::Disabled, QPalette::WindowText),
              disabled);
    QApplication::setPalette(appPalette);
    QApplication::setFont(appFont);
}

}  // namespace
}  // namespace orpa::test
