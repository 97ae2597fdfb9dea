// The File menu's commands on a window with scripted dialogs: the save questions of every
// command that drops the project, Open, Save and Save As with their messages, the
// recent-files list in the menu and the settings.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "fixture.h"
#include "mainwindow/core/array_inputs.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "model/project_file.h"
#include "page_widgets.h"
#include "shell/base/settings_store.h"
#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa::test {
namespace {

// The folder comes from a compile-time macro, joined to the literal before QStringLiteral sees it.
// The result points into the source tree, so tests work on copies made by Copy and read the
// originals only for comparison.
QString Fixture(const char* name) {
    return QStringLiteral(ORPA_SOURCE_DIR "/tests/fuzz/corpus/fuzz_project_load/") +
           QLatin1String(name);
}

// A file that cannot be opened gives an empty array, the same as an empty file. A comparison with
// a fixture's bytes therefore also fails when the expected file was not written.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Types and angles of the positions in use (the refresh after an open gives the rest their
// defaults).
std::vector<int16_t> UsedTypes(const LineArray& a) {
    // Both iterators of the range have to come from one container, so the result of a single call
    // is held here. The range ends after the speakers plus the bass cabinets: with 1 speaker and 0
    // bass cabinets one entry is compared.
    const auto all = a.GIAGetAllType();
    return {all.begin(), all.begin() + a.GIGetNumSpeakers() + a.GIGetNumBass()};
}
std::vector<int16_t> UsedAngles(const LineArray& a) {
    const auto all = a.GIAGetAllAngle();
    return {all.begin(), all.begin() + a.GIGetNumSpeakers() + a.GIGetNumBass()};
}

// True only when the file opened and took all the bytes; a failed open skips the write. An
// existing file is truncated first, and the QFile closes and flushes on return, so the caller can
// read the file straight away.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A window over the built-in system data with a settings store of its own in a temporary
// folder, and copies of the fixtures there.
struct FileFixture : WindowFixture {
    // The base class has already built its window when this body runs, so that window was loaded
    // before the settings store was attached. A test that needs a window started from stored
    // settings has to build another one afterwards.
    FileFixture() {
        app.store = MakeBuiltInStore();
        app.current = SelectArrayType(app.store, 0);
        store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("orpa.ini")));
        // A borrowed pointer: the fixture owns the store and the program state only refers to it.
        app.settingsStore = store.get();
        exits = 0;
    }
    // The store is a member of this struct and is destroyed before the base class destroys the
    // window. Clearing the pointer first keeps the window's end from reaching a store that is
    // already gone.
    ~FileFixture() { app.settingsStore = nullptr; }

    // A copy of a fixture under a name of its own.
    QString Copy(const char* fixture, const QString& name) {
        // QFile::copy does not overwrite, so an earlier copy of the same name has to be removed or
        // the copy would fail. The check is an EXPECT because the ASSERT macros cannot be used in
        // a function that returns a value.
        const QString path = dir.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(Fixture(fixture), path));
        return path;
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    ProjectDocument& doc() { return window->Document(); }
    // Opens a file as the user does (File > Open), dropping any change, and leaves the
    // project unchanged.
    bool OpenFile(const QString& path) {
        // Both go to the front of their queues, so whatever a test has already scripted stays
        // behind them for its own commands.
        dialogs.answers.push_front(MsgAnswer::kNo);
        dialogs.files.push_front(path);
        // Read before the command runs, because opening a file itself marks the project changed
        // and the flag would then say nothing about whether the question came up.
        const bool asks = doc().IsChanged();
        window->mnuOpen_Click();
        // An unchanged project asks nothing, so the answer put in above is still at the front.
        // Left there, it would answer a later question of the test.
        if (!asks) dialogs.answers.pop_front();
        doc().SetChanged(false);
        return doc().ProjectFile() == path;
    }
    // Collects the full paths kept as the actions' data, in menu order, and not the captions,
    // which have their ampersands doubled. Slots may be null, and hidden entries are left out.
    QStringList MenuEntries() const {
        QStringList shown;
        for (QAction* a : window->menu().mnuMRU) {
            if (a && a->isVisible()) shown.append(a->data().toString());
        }
        return shown;
    }
    // Looks through all messages recorded since the list was last cleared, not just the latest.
    // Matching the end lets a message count whatever text stands before it, such as a heading, or
    // a path before the "does not exist" suffix.
    bool Asked(int id) const {
        for (const QString& m : dialogs.messages) {
            if (m.endsWith(Tr(id))) return true;
        }
        return false;
    }

    // Declared before the store so that it is destroyed after it: the settings file is let go
    // before the folder is deleted.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    // Raised by the exit routine that ClosingFixture installs; with a plain FileFixture it stays
    // 0.
    int exits = 0;
};

// The window with its exit routine counted.
struct ClosingFixture : FileFixture {
    // Replaces the window of the base class by one whose exit routine only counts, so a test can
    // close it and go on. The callback holds this fixture's address. The window is shown because
    // the tests read a hidden window as a closed one.
    ClosingFixture() {
        MainWindowEnv env = TestEnv(app, dialogs);
        env.exitProgram = [this](int16_t, QWidget*) { ++exits; };
        window = std::make_unique<FrmMain>(std::move(env));
        window->show();
    }
};

// ---- the save questions ------------------------------------------------------------------------

enum class Cmd { kNew, kOpen, kRecent, kExit, kClose };
// What the user does at the question: Yes with a name that can be written, Yes and then a
// cancelled save dialog, Yes with a path in a folder that does not exist, No, or Cancel.
enum class Script { kYesSaved, kYesDialogCancelled, kYesSaveFails, kNo, kCancel };

// One command paired with one course of the question, and whether the command is carried out in
// the end.
struct QuestionCase {
    Cmd cmd;
    Script script;
    bool goesOn;  // the project is replaced or the window closes
};

TEST(FileCommands, SaveQuestionOfEveryCommandThatDropsTheProject) {
    // Five commands times five scripts. No lets each command go on, and Cancel, a cancelled dialog
    // or a failed save stops it. The commands differ after a good save: Exit and closing go on,
    // while New, Open and a recent file stop there and keep the saved project.
    const QuestionCase cases[] = {
        {Cmd::kNew, Script::kYesSaved, false},
        {Cmd::kNew, Script::kYesDialogCancelled, false},
        {Cmd::kNew, Script::kYesSaveFails, false},
        {Cmd::kNew, Script::kNo, true},
        {Cmd::kNew, Script::kCancel, false},
        {Cmd::kOpen, Script::kYesSaved, false},
        {Cmd::kOpen, Script::kYesDialogCancelled, false},
        {Cmd::kOpen, Script::kYesSaveFails, false},
        {Cmd::kOpen, Script::kNo, true},
        {Cmd::kOpen, Script::kCancel, false},
        {Cmd::kRecent, Script::kYesSaved, false},
        {Cmd::kRecent, Script::kYesDialogCancelled, false},
        {Cmd::kRecent, Script::kYesSaveFails, false},
        {Cmd::kRecent, Script::kNo, true},
        {Cmd::kRecent, Script::kCancel, false},
        {Cmd::kExit, Script::kYesSaved, true},
        {Cmd::kExit, Script::kYesDialogCancelled, false},
        {Cmd::kExit, Script::kYesSaveFails, false},
        {Cmd::kExit, Script::kNo, true},
        {Cmd::kExit, Script::kCancel, false},
        {Cmd::kClose, Script::kYesSaved, true},
        {Cmd::kClose, Script::kYesDialogCancelled, false},
        {Cmd::kClose, Script::kYesSaveFails, false},
        {Cmd::kClose, Script::kNo, true},
        {Cmd::kClose, Script::kCancel, false},
    };
    for (const QuestionCase& c : cases) {
        // Names the case by the enum positions in a failure: a recent file answered with No reads
        // "command 2, script 3".
        const std::string what = "command " + std::to_string(static_cast<int>(c.cmd)) +
                                 ", script " + std::to_string(static_cast<int>(c.script));
        // A fresh window for each case, since some cases close it and all of them change the
        // project and the script queues.
        ClosingFixture f;
        const QString a = f.Copy("v2_flown_pin.lad", QStringLiteral("a.lad"));
        const QString b = f.Copy("v2_stacked_bass.lad", QStringLiteral("b.lad"));
        ASSERT_TRUE(f.OpenFile(a)) << what;
        // The newest entry goes to the top of the list, so b is entry 0 and a moves to entry 1.
        // The recent-file command below relies on this when it picks entry 0.
        f.doc().AddMRU(b);
        // A changed project that has no file yet: Yes goes through the save dialog.
        f.doc().SetProjectFile(QString());
        // OpenFile left the project unchanged; without this mark no question would be asked.
        f.doc().MarkChanged();
        const LineArray before = f.window->Array();
        // Guards the check for New further down, which takes the disappearance of "Hall" from the
        // project name as proof that the project was replaced.
        ASSERT_NE(f.window->RoomModel().GSGetProjectName().find("Hall"), std::string::npos);
        const QString saved = f.Path(QStringLiteral("saved.lad"));

        f.dialogs.answers.push_back(c.script == Script::kNo       ? MsgAnswer::kNo
                                    : c.script == Script::kCancel ? MsgAnswer::kCancel
                                                                  : MsgAnswer::kYes);
        // Scripts the save dialog that follows a Yes; an empty name stands for a cancelled dialog.
        // After No or Cancel no save dialog is expected, so nothing is queued.
        switch (c.script) {
            case Script::kYesSaved:
                f.dialogs.files.push_back(saved);
                break;
            case Script::kYesDialogCancelled:
                f.dialogs.files.push_back(QString());
                break;
            case Script::kYesSaveFails:
                f.dialogs.files.push_back(f.Path(QStringLiteral("no-such-folder/saved.lad")));
                break;
            default:
                break;
        }
        // Queued after the save name because the save question comes before the open dialog. With
        // the answer No it is the only name in the queue, so the open dialog gets it.
        if (c.cmd == Cmd::kOpen) f.dialogs.files.push_back(b);

        switch (c.cmd) {
            case Cmd::kNew:
                f.window->mnuNewS_Click();
                break;
            case Cmd::kOpen:
                f.window->mnuOpen_Click();
                break;
            case Cmd::kRecent:
                f.window->mnuMRU_Click(0);
                break;
            case Cmd::kExit:
                f.window->mnuExit_Click();
                break;
            case Cmd::kClose:
                f.window->close();
                break;
        }

        EXPECT_TRUE(f.Asked(kStrSaveChangesQuestion)) << what;
        const bool saveWanted = c.script == Script::kYesSaved;
        // The file may exist only after a good save. The failing script aims at another path, so a
        // file here in that case would mean the save went somewhere it was not told to.
        EXPECT_EQ(QFileInfo::exists(saved), saveWanted) << what;
        if (c.script == Script::kYesSaveFails) {
            EXPECT_TRUE(f.Asked(kStrSaveFailed)) << what;
        }
        // Only a saved project, or one the user said to drop, is left behind.
        const bool replacedOrClosed =
            c.cmd == Cmd::kExit || c.cmd == Cmd::kClose ? !f.window->isVisible()
            : c.cmd == Cmd::kNew  // the default project has no name
                ? f.window->RoomModel().GSGetProjectName().find("Hall") == std::string::npos
                : f.doc().ProjectFile() == b;
        // The sign of success depends on the command: a hidden window for Exit and closing, a
        // project name without "Hall" for New, and b as the project's file for Open and the recent
        // entry.
        EXPECT_EQ(replacedOrClosed, c.goesOn) << what;
        if (!c.goesOn) {
            // A command that stops after a good save leaves the project unchanged, because the
            // save cleared the mark. After a cancelled dialog, a failed save or Cancel the changes
            // are still unsaved and the mark stays.
            EXPECT_EQ(f.doc().IsChanged(), !saveWanted) << what;
            EXPECT_TRUE(f.window->isVisible()) << what;
            EXPECT_EQ(f.window->Array().GIAGetAllType(), before.GIAGetAllType()) << what;
            // A stopped exit has to withdraw its request as well;
            // ExitCancelledSaveThenClosingAsksAgain follows what happens on the next close.
            EXPECT_FALSE(f.doc().ExitAsked()) << what;
        }
        if (c.cmd == Cmd::kExit || c.cmd == Cmd::kClose) {
            // The exit routine runs exactly once when the window goes, and not at all when the
            // command was stopped.
            EXPECT_EQ(f.exits, c.goesOn ? 1 : 0) << what;
        }
        f.dialogs.answers.clear();
        f.dialogs.answers.push_back(MsgAnswer::kNo);  // the window's end in the fixture
    }
}

// New, Open and Exit run one after the other with no answer scripted. The mark is cleared before
// each of them, since the command before may have set it, and the empty message list at the end
// covers all three.
TEST(FileCommands, UnchangedProjectAsksNothing) {
    ClosingFixture f;
    const QString a = f.Copy("v2_flown_pin.lad", QStringLiteral("a.lad"));
    f.doc().SetChanged(false);
    f.window->mnuNewC_Click();
    // Type 1 is the compact system, so this shows that New was carried out and not merely silent.
    EXPECT_EQ(f.window->Array().GIGetArrayType(), 1);
    f.doc().SetChanged(false);
    f.dialogs.files.push_back(a);
    f.window->mnuOpen_Click();
    EXPECT_EQ(f.doc().ProjectFile(), a);
    f.doc().SetChanged(false);
    f.window->mnuExit_Click();
    EXPECT_TRUE(f.dialogs.messages.isEmpty()) << f.dialogs.messages.join('\n').toStdString();
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_EQ(f.exits, 1);
}

TEST(FileCommands, ExitCancelledSaveThenClosingAsksAgain) {
    ClosingFixture f;
    f.doc().MarkChanged();
    f.dialogs.answers = {MsgAnswer::kYes};
    f.dialogs.files = {QString()};  // the save dialog cancelled
    f.window->mnuExit_Click();
    EXPECT_TRUE(f.window->isVisible());
    // If the request survived the cancelled save, the later close could pass for an exit already
    // agreed to and drop the changes without asking.
    EXPECT_FALSE(f.doc().ExitAsked());
    // Emptied so that the check below can only be met by the question of the second attempt.
    f.dialogs.messages.clear();
    f.dialogs.answers = {MsgAnswer::kNo};
    f.window->close();
    EXPECT_TRUE(f.Asked(kStrSaveChangesQuestion));
    EXPECT_FALSE(f.window->isVisible());
    // One run for two attempts: the cancelled exit did not reach the exit routine.
    EXPECT_EQ(f.exits, 1);
}

// ---- Open
// -----------------------------------------------------------------------------------------

struct OpenCase {
    const char* fixture;
    // The version the reader reports for the file, checked before the window opens it.
    int16_t version;
    // 0 or 1, where 1 is the compact system; the window has to switch its current system to this
    // type on opening.
    int16_t arrayType;
};

TEST(FileCommands, OpenOfEveryVersionFillsModelsSubArrayAndRecentFiles) {
    const OpenCase cases[] = {
        {"v0_old.lad", 0, 0},
        {"v1_old.lad", 1, 0},
        {"v2_flown_pin.lad", 2, 0},
        {"v2_stacked_bass.lad", 2, 0},
        {"v2_compact_repair.lad", 2, 1},
    };
    // Two units times five files give ten runs, each with its own window. The models must come out
    // the same in both units; only the texts in the boxes differ.
    for (bool meters : {true, false}) {
        for (const OpenCase& c : cases) {
            FileFixture f;
            f.settings.bUnitsMeters = meters;
            // Shown as stored: an old file's angles need not fit today's cabinet rules, which
            // auto-correction would apply at once.
            f.settings.bAutoCorrect = false;
            const QString path = f.Copy(c.fixture, QString::fromLatin1(c.fixture));
            // The expected values come from reading the same file directly, without the window.
            // The test thus compares the window's models with the reader's result and not with
            // numbers written down here.
            const LoadResult expected = LoadProjectFile(path.toStdString(), f.app.store);
            ASSERT_TRUE(expected.Ok()) << c.fixture;
            ASSERT_EQ(expected.loaded->iVersion, c.version);
            f.window->Document().MarkChanged();
            f.dialogs.answers = {MsgAnswer::kNo};
            f.dialogs.files = {path};
            // Set beforehand so that the check after the open shows the lock being released; on a
            // box that was already clear it would prove nothing.
            SpeakerWidgets(f.window->setup()).Lock_chk->setChecked(true);
            QSignalSpy invalidated(f.window.get(), &FrmMain::mapGridInvalidated);

            f.window->mnuOpen_Click();

            const Project& p = expected.loaded->project;
            // Limited to the positions in use, because the refresh fills the others with defaults
            // that the file does not hold.
            EXPECT_EQ(UsedTypes(f.window->Array()), UsedTypes(p.lineArray)) << c.fixture;
            EXPECT_EQ(UsedAngles(f.window->Array()), UsedAngles(p.lineArray)) << c.fixture;
            EXPECT_EQ(f.window->Array().GIGetNumSpeakers(), p.lineArray.GIGetNumSpeakers());
            EXPECT_EQ(f.window->Array().GIGetNumBass(), p.lineArray.GIGetNumBass());
            EXPECT_EQ(f.window->Array().GIGetArrayType(), c.arrayType) << c.fixture;
            EXPECT_EQ(f.window->RoomModel().GSGetProjectName(), p.room.GSGetProjectName());
            EXPECT_EQ(f.app.current.iArrayType, c.arrayType) << c.fixture;
            EXPECT_EQ(f.window->subArray()->SubPositions(), p.subArray.faSubPos) << c.fixture;
            EXPECT_EQ(f.doc().ProjectFile(), path);
            // The list is empty in a new fixture, so exactly this one entry is expected.
            EXPECT_EQ(f.MenuEntries(), QStringList{path});
            EXPECT_FALSE(SpeakerWidgets(f.window->setup()).Lock_chk->isChecked());
            // Opening changes many controls at once, yet the map grid may be reported invalid only
            // once for the whole command.
            EXPECT_EQ(invalidated.count(), 1) << c.fixture;
            if (c.version == 0) {
                // Stacks at -9, -7 ... 9 m; in feet the boxes show three decimals.
                const QString first = meters ? QStringLiteral("-9") : QStringLiteral("-29.528");
                const QString last = meters ? QStringLiteral("9") : QStringLiteral("29.528");
                EXPECT_EQ(SubArrayWidgets(f.window.get()).SubArray_txt[0]->text(), first);
                EXPECT_EQ(SubArrayWidgets(f.window.get()).SubArray_txt[9]->text(), last);
                EXPECT_EQ(SubArrayWidgets(f.window.get()).OpenAng_txt->text(),
                          QStringLiteral("45"));
            }
        }
    }
}

// The refresh after an open runs with the controls' handlers live and so marks the project
// changed: the next command that drops it asks first, however the file was opened.
TEST(FileCommands, AfterOpenTheProjectCountsAsChanged) {
    for (bool recent : {false, true}) {
        FileFixture f;
        const QString path = f.Copy("v2_flown_pin.lad", QStringLiteral("hall.lad"));
        if (recent) {
            // The file has not been opened in this window yet, so it has to be put into the list
            // before entry 0 can be chosen.
            f.doc().AddMRU(path);
            f.window->mnuMRU_Click(0);
        } else {
            f.dialogs.files = {path};
            f.window->mnuOpen_Click();
        }
        ASSERT_EQ(f.doc().ProjectFile(), path) << recent;
        EXPECT_TRUE(f.doc().IsChanged()) << recent;
        EXPECT_TRUE(f.dialogs.messages.isEmpty()) << recent;  // unchanged before: no question

        f.dialogs.answers = {MsgAnswer::kCancel};
        f.window->mnuNewS_Click();
        EXPECT_TRUE(f.Asked(kStrSaveChangesQuestion)) << recent;
        EXPECT_EQ(f.doc().ProjectFile(), path) << recent;  // cancelled: the project stays
    }
}

TEST(FileCommands, RefusedOpenChangesNothing) {
    FileFixture f;
    const QString a = f.Copy("v2_flown_pin.lad", QStringLiteral("a.lad"));
    ASSERT_TRUE(f.OpenFile(a));
    const QByteArray good = Bytes(a);
    const QString truncated = f.Path(QStringLiteral("truncated.lad"));
    // The whole file is 632 bytes and its array starts at byte 428, so a cut at 300 loses the
    // array completely.
    ASSERT_TRUE(WriteBytes(truncated, good.left(300)));
    const QString notProject = f.Path(QStringLiteral("text.lad"));
    ASSERT_TRUE(WriteBytes(notProject, QByteArray("not a project file at all")));
    const QString missing = f.Path(QStringLiteral("gone.lad"));
    // A file the reader takes whose array the page's lists cannot show: the compact system
    // with 20 mid/high cabinets (its list ends at 16).
    const QString beyondLists = f.Path(QStringLiteral("beyond.lad"));
    {
        QByteArray bytes = good;
        constexpr int kArrayAt = 30 + 398;
        // Writes the low byte first: 20 becomes the bytes 0x14 and 0x00. The offsets passed in
        // count from the start of the file.
        auto setI16 = [&](int at, int16_t v) {
            bytes[at] = static_cast<char>(v & 0xFF);
            bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
        };
        // Patches a copy of a good file in two places: the array type at byte 564 becomes 1, and
        // the mid/high cabinet count at byte 432 becomes 20.
        setI16(kArrayAt + 136, 1);
        setI16(kArrayAt + 4, 20);
        ASSERT_TRUE(WriteBytes(beyondLists, bytes));
        // Shows that the reader accepts the file and that only the check against the system's
        // lists turns it down. If the reader refused it, the case below would get the same message
        // without testing that check.
        const LoadResult r = LoadProjectFile(beyondLists.toStdString(), f.app.store);
        ASSERT_TRUE(r.Ok()) << r.sDetail;
        ASSERT_FALSE(ArrayFitsSystemLists(r.loaded->project.lineArray, f.app.store));
    }

    const struct {
        const char* what;
        QString path;
        int message;  // string id of the message; 0: none (cancelled dialog)
    } cases[] = {
        {"truncated file", truncated, kStrFileCorrupt},
        {"not a project file", notProject, kStrFileCorrupt},
        {"folder", f.dir.path(), kStrFileCorrupt},
        {"array beyond its system's lists", beyondLists, kStrFileCorrupt},
        {"missing file", missing, kStrTheFilePrefix},
        {"cancelled dialog", QString(), 0},
    };
    // Each round first sets up state that an open would disturb and takes copies of the models,
    // then expects all of it to be as before. The rounds share one window, so a refusal must not
    // harm the next one either.
    for (const auto& c : cases) {
        f.doc().MarkChanged();
        f.doc().SetDialogPath(a);
        // Not a number and not part of the model. A refresh of the page would overwrite it, so its
        // survival shows that the controls were not refilled.
        SubArrayWidgets(f.window.get()).SubArray_txt[3]->setText(QStringLiteral("typed"));
        SpeakerWidgets(f.window->setup()).Lock_chk->setChecked(true);
        const LineArray array = f.window->Array();
        const Room room = f.window->RoomModel();
        const QStringList recent = f.doc().RecentFiles();
        f.dialogs.messages.clear();
        // No lets the command past the save question and on to the open dialog. The project has to
        // stay marked as changed all the same when the open is then refused.
        f.dialogs.answers = {MsgAnswer::kNo};
        f.dialogs.files = {c.path};

        f.window->mnuOpen_Click();

        if (c.message == kStrFileCorrupt) {
            EXPECT_EQ(f.dialogs.messages.last(),
                      Tr(kStrFileLoadFailed) + ": " + Tr(kStrFileCorrupt))
                << c.what;
        } else if (c.message == kStrTheFilePrefix) {
            // A file that does not exist has a message of its own with the path in the middle; it
            // is not reported as corrupt.
            EXPECT_EQ(f.dialogs.messages.last(), Tr(kStrFileLoadFailed) + ": " +
                                                     Tr(kStrTheFilePrefix) + c.path +
                                                     Tr(kStrDoesNotExistSuffix));
        } else {
            // The project is changed, so the save question has been recorded and there is a last
            // message to look at. Cancelling the dialog must not add a load failure after it.
            EXPECT_FALSE(f.dialogs.messages.last().contains(Tr(kStrFileLoadFailed))) << c.what;
        }
        EXPECT_EQ(f.window->Array().GIAGetAllType(), array.GIAGetAllType()) << c.what;
        EXPECT_EQ(f.window->Array().GIGetNumSpeakers(), array.GIGetNumSpeakers()) << c.what;
        EXPECT_EQ(f.window->RoomModel().GSGetProjectName(), room.GSGetProjectName()) << c.what;
        EXPECT_EQ(f.doc().RecentFiles(), recent) << c.what;
        EXPECT_EQ(f.doc().ProjectFile(), a) << c.what;
        // The chosen path must not become the dialog's starting place when the open is refused,
        // although the dialog itself was answered with it.
        EXPECT_EQ(f.doc().DialogPath(), a) << c.what;
        EXPECT_TRUE(f.doc().IsChanged()) << c.what;
        EXPECT_EQ(SubArrayWidgets(f.window.get()).SubArray_txt[3]->text(), QStringLiteral("typed"))
            << c.what;
        EXPECT_TRUE(SpeakerWidgets(f.window->setup()).Lock_chk->isChecked()) << c.what;
    }
    // A stale recent entry stays in the list after its message.
    f.doc().AddMRU(missing);
    f.dialogs.answers = {MsgAnswer::kNo};
    f.window->mnuMRU_Click(0);
    EXPECT_TRUE(f.Asked(kStrDoesNotExistSuffix));
    EXPECT_EQ(f.doc().RecentFiles().first(), missing);
}

TEST(FileCommands, CompactRepairWithAutoCorrectionOffLeavesConsistentCounts) {
    FileFixture f;
    // With auto-correction off, nothing later evens out the counts, so what is checked here is
    // what the open itself leaves behind.
    f.settings.bAutoCorrect = false;
    const QString path = f.Copy("v2_compact_repair.lad", QStringLiteral("compact.lad"));
    ASSERT_TRUE(LoadProjectFile(path.toStdString(), f.app.store).loaded->bCompactRepaired);
    f.dialogs.files = {path};
    f.window->mnuOpen_Click();
    const LineArray& a = f.window->Array();
    EXPECT_EQ(a.GIGetArrayType(), 1);
    EXPECT_EQ(a.GIAGetAllType()[0], 0);
    EXPECT_EQ(a.GIGetNumSpeakers(), 1);
    EXPECT_EQ(a.GIGetNumBass(), 0);
    // The two kinds have to add up to the number of speakers. With 1 speaker and 0 of the second
    // kind, the first kind must be 1.
    EXPECT_EQ(a.GIGetNumGerade() + a.GIGetNumSchraeg(), a.GIGetNumSpeakers());
    EXPECT_EQ(a.GIGetNumSchraeg(), 0);
    for (bool invalid : ArrayPanel(f.window->setup()).Invalid()) EXPECT_FALSE(invalid);
}

// ---- Save and Save As
// ------------------------------------------------------------------------------

TEST(FileCommands, SaveAsWritesTheSameBytesBack) {
    for (const char* fixture : {"v2_flown_pin.lad", "v2_stacked_bass.lad"}) {
        FileFixture f;
        const QString a = f.Copy(fixture, QStringLiteral("a.lad"));
        ASSERT_TRUE(f.OpenFile(a));
        const QString out = f.Path(QStringLiteral("copy"));  // typed without a suffix
        f.dialogs.files = {out};
        f.doc().SetChanged(false);
        // Save As writes even though the project is unchanged; plain Save does nothing in that
        // state, as the next test shows.
        f.window->mnuSaveAs_Click();
        const QByteArray written = Bytes(out + QStringLiteral(".lad"));
        // Bytes gives an empty array for a file that was not written, so the size tells that case
        // apart from wrong contents.
        EXPECT_EQ(written.size(), 632) << fixture;
        // The bytes have passed through the reader, the models, the refresh of the pages and the
        // writer. Any value changed on the way would show up here.
        EXPECT_EQ(written, Bytes(Fixture(fixture))) << fixture;
        EXPECT_FALSE(f.doc().IsChanged());
        EXPECT_EQ(f.doc().ProjectFile(), out + QStringLiteral(".lad"));
        EXPECT_EQ(f.doc().RecentFiles().first(), out + QStringLiteral(".lad"));
        ASSERT_EQ(f.dialogs.saveRequests.size(), 1u);
        EXPECT_EQ(f.dialogs.saveRequests[0].title, Tr(kStrSaveProject));
        EXPECT_TRUE(f.dialogs.saveRequests[0].filter.contains(QStringLiteral("*.lad")));
        EXPECT_TRUE(f.dialogs.saveRequests[0].filter.contains(QStringLiteral("All Files")));
    }
}

TEST(FileCommands, SaveGoesToTheProjectsFileOnlyWhenThereIsSomethingToSave) {
    FileFixture f;
    const QString a = f.Copy("v2_flown_pin.lad", QStringLiteral("a.lad"));
    ASSERT_TRUE(f.OpenFile(a));
    const QString other = f.Path(QStringLiteral("other.lad"));

    // Unchanged: nothing written, no dialog.
    QFile::remove(a);
    // The file was removed just before, so a write would show as the file coming back.
    f.doc().SetChanged(false);
    f.window->mnuSave_Click();
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(f.dialogs.saveRequests.empty());

    // Invalid set-up: its message, nothing written, no dialog.
    f.doc().MarkChanged();
    // Sets the panel's flag directly instead of typing a bad value. Both save commands must stop
    // at it before any dialog comes up.
    ArrayPanel(f.window->setup()).Invalid()[2] = true;
    f.window->mnuSave_Click();
    f.window->mnuSaveAs_Click();
    EXPECT_TRUE(f.Asked(kStrSetupInvalidBeforeSave));
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(f.dialogs.saveRequests.empty());
    EXPECT_TRUE(f.doc().IsChanged());
    // Reset because the flag would block the saves that follow.
    ArrayPanel(f.window->setup()).Invalid()[2] = false;

    // Changed: the project's own file, not the folder of the last dialog.
    f.doc().SetDialogPath(other);
    f.window->mnuSave_Click();
    // The file was deleted further up, so these bytes can only come from this save.
    EXPECT_EQ(Bytes(a), Bytes(Fixture("v2_flown_pin.lad")));
    EXPECT_FALSE(QFileInfo::exists(other));
    EXPECT_TRUE(f.dialogs.saveRequests.empty());
    EXPECT_FALSE(f.doc().IsChanged());

    // Save As cancelled with changes: still changed, still the same file.
    f.doc().MarkChanged();
    f.dialogs.files = {QString()};
    f.window->mnuSaveAs_Click();
    EXPECT_TRUE(f.doc().IsChanged());
    EXPECT_EQ(f.doc().ProjectFile(), a);

    // A failed write: its message, still changed, the next Save asks for a name.
    f.dialogs.files = {f.Path(QStringLiteral("missing-folder/x.lad"))};
    f.window->mnuSaveAs_Click();
    EXPECT_TRUE(f.Asked(kStrSaveFailed));
    EXPECT_TRUE(f.doc().IsChanged());
    // The failed path is not kept as the project's file, and the former one is dropped too. That
    // is why the next Save has to ask for a name.
    EXPECT_TRUE(f.doc().ProjectFile().isEmpty());
    // Two by now: the cancelled Save As and the failed one. The Save below must bring the count to
    // three.
    const size_t asked = f.dialogs.saveRequests.size();
    f.window->mnuSave_Click();
    EXPECT_EQ(f.dialogs.saveRequests.size(), asked + 1);
}

TEST(FileCommands, SaveDialogProposesTheTrimmedProjectName) {
    const struct {
        const char* name;
        // The proposal after clean-up: blanks at the ends go and the inner one stays, the
        // characters / : ? are removed, and ".lad" is added. From "A/B: C?" comes "AB C.lad". An
        // empty name proposes nothing, not a bare suffix.
        const char* proposed;
    } cases[] = {{"  Town Hall ", "Town Hall.lad"}, {"", ""}, {"A/B: C?", "AB C.lad"}};
    for (const auto& c : cases) {
        FileFixture f;
        ProjectInfoWidgets(f.window.get()).ProjectName_txt->setText(QString::fromUtf8(c.name));
        f.doc().MarkChanged();
        f.window->mnuSaveAs_Click();  // cancelled
        ASSERT_EQ(f.dialogs.saveRequests.size(), 1u);
        // The request carries the folder and the proposed name in one path; fileName takes the
        // part after the last slash, which is empty when no name is proposed.
        EXPECT_EQ(QFileInfo(f.dialogs.saveRequests[0].directory).fileName(),
                  QString::fromUtf8(c.proposed))
            << c.name;
    }
}

// ---- recent files
// --------------------------------------------------------------------------------

TEST(FileCommands, RecentFilesInTheMenuAndTheSettings) {
    QStringList paths;
    QString iniPath;
    {
        ClosingFixture f;
        for (int i = 1; i <= 6; ++i) {
            // The copies are named p1.lad to p6.lad, so paths[i] is file i + 1.
            paths.append(f.Copy("v2_flown_pin.lad", QStringLiteral("p%1.lad").arg(i)));
            ASSERT_TRUE(f.OpenFile(paths.last()));
        }
        // Six files: the oldest dropped off; a reopened one moves to the top.
        EXPECT_EQ(f.MenuEntries(), (QStringList{paths[5], paths[4], paths[3], paths[2], paths[1]}));
        f.dialogs.answers = {MsgAnswer::kNo};
        // The list holds p6, p5, p4, p3, p2, so entry 3 is p3, which is paths[2]. It moves to the
        // top and the entries that stood above it move down by one.
        f.window->mnuMRU_Click(3);
        EXPECT_EQ(f.doc().ProjectFile(), paths[2]);
        EXPECT_EQ(f.MenuEntries(), (QStringList{paths[2], paths[5], paths[4], paths[3], paths[1]}));
        // A menu entry opens its own file.
        f.dialogs.answers = {MsgAnswer::kNo};
        // Goes through the action itself and not the handler, so it also covers the link from each
        // entry to its index. Entry 4 is p2, which is paths[1].
        f.window->menu().mnuMRU[4]->trigger();
        EXPECT_EQ(f.doc().ProjectFile(), paths[1]);
        // A file that the closing question's Yes saves enters the stored list.
        f.doc().MarkChanged();
        f.doc().SetProjectFile(QString());
        const QString saved = f.Path(QStringLiteral("saved.lad"));
        f.dialogs.answers = {MsgAnswer::kYes};
        f.dialogs.files = {saved};
        f.window->close();
        EXPECT_EQ(f.exits, 1);
        // Before closing the order was p2, p3, p6, p5, p4. The saved file goes on top and p4 drops
        // off, which keeps the list at five.
        EXPECT_EQ(ReadRecentFiles(*f.store),
                  (QStringList{saved, paths[1], paths[2], paths[5], paths[4]}));
        // From here on paths is the stored list, so paths[0] is the file saved while closing.
        paths = ReadRecentFiles(*f.store);
        // The next start shows the stored list in its order.
        FileFixture next;
        // Borrows the first fixture's store in place of its own. It has to be set before the new
        // window is built, because the window's load reads the list.
        next.app.settingsStore = f.store.get();
        next.window = std::make_unique<FrmMain>(TestEnv(next.app, next.dialogs));
        EXPECT_EQ(next.MenuEntries(), paths);
        next.app.settingsStore = nullptr;
        // A stored list with a gap: reading stops at the gap.
        f.store->writeText(QString::fromLatin1(kSectionMRUFiles), QStringLiteral("1"), QString());
        FileFixture gap;
        gap.app.settingsStore = f.store.get();
        gap.window = std::make_unique<FrmMain>(TestEnv(gap.app, gap.dialogs));
        // Only the entry before the emptied one is shown; the entries after it are still stored
        // but not reached.
        EXPECT_EQ(gap.MenuEntries(), QStringList{paths[0]});
        gap.app.settingsStore = nullptr;
    }
}

TEST(FileCommands, RecentFileCaptionsShowTheWholePath) {
    FileFixture f;
    const QString path = f.Copy("v2_flown_pin.lad", QStringLiteral("R&D hall.lad"));
    ASSERT_TRUE(f.OpenFile(path));
    QAction* entry = f.window->menu().mnuMRU[0];
    EXPECT_TRUE(entry->isVisible());
    // Qt takes a single ampersand in a caption as a shortcut mark, so the caption holds "R&&D
    // hall.lad" and is turned back for the comparison. text() returns a copy, so the action keeps
    // its caption.
    EXPECT_EQ(entry->text().replace(QStringLiteral("&&"), QStringLiteral("&")), path);
    // The entries stand between the print entry and Exit.
    const QList<QAction*> actions = f.window->menu().mnuFile->actions();
    EXPECT_LT(actions.indexOf(f.window->menu().mnuPrint), actions.indexOf(entry));
    EXPECT_LT(actions.indexOf(entry), actions.indexOf(f.window->menu().mnuExit));
}

// However maps and saves follow each other, every recent-file entry the menu shows can be
// chosen: a map job gives the project commands back as a whole, also an entry that was still
// hidden (and so reported itself disabled) when the job began.
TEST(FileCommands, RecentFilesStayUsableAfterMapsAndSaves) {
    // The steps are read letter by letter: "sms" saves, runs a map and saves again, which leaves
    // two entries in the menu.
    struct Case {
        const char* what;
        const char* steps;  // m: a map request, s: Save As to a new file
    };
    const Case cases[] = {
        {"map, then the first save", "ms"},
        {"save, map, save", "sms"},
        {"two maps, two saves", "mmss"},
    };
    for (const Case& c : cases) {
        FileFixture f;
        f.ShowAt(1400, 900);
        f.window->SetCurrentPage(static_cast<int>(Page::kSetup));
        f.Settle();
        // Numbers the new files from 0 and gives the number of entries expected at the end.
        int saves = 0;
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'm') {
                SplWidgets(f.window->setup()).CalcBand_cmd->click();
                // Waits with the event loop running, so the job can report its end, for at most 60
                // seconds. The next step must not begin while a job still holds the project
                // commands.
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return !f.window->setup()->MapJobRunning(); }, 60000))
                    << c.what << ": the map job did not end";
            } else {
                f.dialogs.files.push_back(f.Path(QStringLiteral("saved%1.lad").arg(saves++)));
                // Run through the window's menu command and not by calling the handler, so the
                // route a user takes from the menu is covered too.
                f.window->RunMenuCommand(f.window->menu().mnuSaveAs);
            }
        }
        ASSERT_EQ(f.MenuEntries().size(), saves) << c.what;
        for (QAction* a : f.window->menu().mnuMRU) {
            if (a && a->isVisible()) {
                EXPECT_TRUE(a->isEnabled()) << c.what << ": " << a->text().toStdString();
            }
        }
        // The newest entry opens its file.
        const QString newest = f.Path(QStringLiteral("saved%1.lad").arg(saves - 1));
        // No answer is scripted for the command below, so the save question must not come up.
        f.doc().SetChanged(false);
        f.window->menu().mnuMRU[0]->trigger();
        EXPECT_EQ(f.doc().ProjectFile(), newest) << c.what;
    }
}

}  // namespace
}  // namespace orpa::test
