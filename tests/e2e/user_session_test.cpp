// A system engineer's session with the program, step by step, on the real main window under a
// virtual X server; every input is a real mouse or keyboard event. Each step leaves a
// screenshot in build/test-output/e2e/.

#include <sched.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "acoustics/ui/progress_window.h"
#include "driver.h"
#include "mainwindow/commit_line_edit.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_window.h"
#include "model/line_array.h"
#include "model/project_file.h"
#include "optimizer/ui/frm_optimize.h"
#include "session.h"
#include "shell/base/app_state.h"
#include "shell/base/settings_store.h"
#include "shell/base/user_dialogs.h"
#include "shell/program/language_dialog.h"
#include "shell/program/options_dialog.h"
#include "shell/program/startup.h"
#include "shell/program/system_choice_dialog.h"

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

// The share of a picture's pixels in strong colour: a colour map fills the room with it, the
// plain view (lines, labels and marks on white) has next to none.
double ColouredShare(const QImage& img) {
    if (img.isNull()) return 0;
    int coloured = 0, all = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            const QColor c = img.pixelColor(x, y);
            const int hi = std::max({c.red(), c.green(), c.blue()});
            const int lo = std::min({c.red(), c.green(), c.blue()});
            ++all;
            if (hi - lo > 80) ++coloured;
        }
    return all ? double(coloured) / all : 0;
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
            QListWidgetItem* english =
                lang->LanguageList->findItems("English", Qt::MatchExactly).value(0);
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
    s.main = StartProgram(
        App(), store, dialogs, [] { return CreateMainWindow(App(), dialogs); }, options);
    user.stop();
    ASSERT_TRUE(s.main);
    EXPECT_TRUE(s.languageQuestionShown);
    EXPECT_TRUE(s.systemQuestionShown);
    ASSERT_TRUE(Await("main window shown", [&] { return s.main->isVisible(); }));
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
    ASSERT_TRUE(Await("room drawn on the Location page",
                      [&] { return DistinctColours(ScreenImage(room)) >= 3; }));
    Screenshot("1-start-up");
}

namespace {

QImage Shown(const QString& picture) {
    QWidget* w = Find<QWidget>(picture);
    return w ? ScreenImage(w) : QImage();
}

// A progress window of a running map job, when one is on the screen.
ProgressWindow* VisibleProgress() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ProgressWindow*>(w); p && p->isVisible()) return p;
    return nullptr;
}

FrmMain* MainWindow() {
    return qobject_cast<FrmMain*>(TheSession().main.data());
}

// Calculate All and wait until its map is on the picture (aiming lines offered).
QImage CalculateAll() {
    Click(Find<QPushButton>("CalcAll_cmd"));
    auto* aiming = Find<QCheckBox>("chkAiming");
    Await(
        "Calculate All: map job ended, aiming lines offered",
        [&] { return !VisibleProgress() && aiming->isEnabled(); }, 60000);
    return Shown("Main_pbx");
}

// Types into a box as a user does: click into it, select what it holds, type.
void TypeInto(const QString& box, const QString& text) {
    auto* e = Find<QLineEdit>(box);
    ASSERT_NE(e, nullptr) << box.toStdString();
    FocusAndSelectAll(e);
    Type(text);
}

// The GUI thread (and the map workers it starts) on one processor, so that a map pass lasts
// long enough for a person to press Abort in it.
struct OneProcessor {
    OneProcessor() {
        sched_getaffinity(0, sizeof saved, &saved);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &saved)) {
                CPU_SET(c, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneProcessor() { sched_setaffinity(0, sizeof saved, &saved); }
    cpu_set_t saved;
};

// Sets one option of the General Options dialog through the menu, as a user does.
void SetOption(const std::function<void(frmOptions*)>& change) {
    ModalScript options("General Options", [&] {
        auto* dlg = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        if (!dlg) return false;
        change(dlg);
        Click(dlg->Done_cmb);
        return true;
    });
    ChooseMenuEntry(MainWindow(), MainWindow()->menu().mnuGenOptions);
    ASSERT_TRUE(Await("General Options done and closed",
                      [&] { return options.Done() && !QApplication::activeModalWidget(); }));
}

}  // namespace

// 2. The cabinet list: a trapezoid cabinet picked with auto-correction on corrects its
// joints; with it off the joints stay, red, the warning names them and Calculate is disabled,
// also after General Options.
TEST(UserSession, TrapezoidPickedWithAutoCorrectionOnAndOff) {
    ASSERT_TRUE(TheSession().main);
    ClickTab(Find<QTabWidget>("Main_SSTab"), 1);
    auto* type4 = Find<QComboBox>("cmbType(4)");
    ASSERT_NE(type4, nullptr);
    ASSERT_TRUE(type4->isVisible());
    // Position 4 becomes a trapezoid between the trapezoids at 3 and 5: both of its joints
    // held 1.5 degrees, which two trapezoids do not allow; the smallest they allow is 4.5.
    PickFromList(type4, type4->findText("TVL 6 T"));
    EXPECT_EQ(type4->currentText(), "TVL 6 T");
    EXPECT_EQ(TextOf("cmbAngle(3)"), QString::fromUtf8("4.5°"));
    EXPECT_EQ(TextOf("cmbAngle(4)"), QString::fromUtf8("4.5°"));
    EXPECT_EQ(App().gLineArray->GIAGetAllType()[4], 1);
    EXPECT_FALSE(Find<QWidget>("Warning_fra")->isVisible());
    EXPECT_TRUE(Find<QPushButton>("CalcBand_cmd")->isEnabled());
    Screenshot("2-auto-correction-on");

    SetOption([](frmOptions* dlg) { Click(dlg->AutoCor_opt[1]); });
    EXPECT_FALSE(App().settings.bAutoCorrect);
    // Position 6 between the trapezoids at 5 and 7, both joints at 3 degrees.
    auto* type6 = Find<QComboBox>("cmbType(6)");
    PickFromList(type6, type6->findText("TVL 6 T"));
    EXPECT_EQ(TextOf("cmbAngle(5)"), QString::fromUtf8("3°"));
    EXPECT_EQ(TextOf("cmbAngle(6)"), QString::fromUtf8("3°"));
    ASSERT_TRUE(Await("warning shown for the invalid set-up",
                      [&] { return Find<QWidget>("Warning_fra")->isVisible(); }));
    EXPECT_EQ(Find<QLabel>("Warning_lbl")->text(),
              "Invalid setup. The invalid parameters are:   Number of TVL 6 S Number of TVL 6 T"
              " One or more Angles");
    EXPECT_FALSE(Find<QPushButton>("CalcBand_cmd")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("CalcAll_cmd")->isEnabled());
    Screenshot("2-auto-correction-off");

    // General Options confirmed while the list is invalid: the list stays as the user left it,
    // invalid, with its warning.
    SetOption([](frmOptions*) {});
    EXPECT_EQ(type6->currentText(), "TVL 6 T");
    EXPECT_EQ(TextOf("cmbAngle(5)"), QString::fromUtf8("3°"));
    EXPECT_EQ(TextOf("cmbAngle(6)"), QString::fromUtf8("3°"));
    EXPECT_TRUE(Find<QWidget>("Warning_fra")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("CalcAll_cmd")->isEnabled());

    // Back to a straight cabinet: valid again; auto-correction on again.
    PickFromList(type6, type6->findText("TVL 6 S"));
    EXPECT_TRUE(Await("warning gone for the valid set-up",
                      [&] { return !Find<QWidget>("Warning_fra")->isVisible(); }));
    EXPECT_TRUE(Find<QPushButton>("CalcBand_cmd")->isEnabled());
    SetOption([](frmOptions* dlg) { Click(dlg->AutoCor_opt[0]); });
    EXPECT_TRUE(App().settings.bAutoCorrect);
    ClickTab(Find<QTabWidget>("Main_SSTab"), 0);
}

// 3. Typing an area's end point updates its length and angle while typing; Return commits
// and redraws the room; a room length that is no number shows 1.
TEST(UserSession, AreaEndPointTypedUpdatesLengthAndAngleLiveAndReturnRedraws) {
    ASSERT_TRUE(TheSession().main);
    ClickTab(Find<QTabWidget>("Main_SSTab"), 0);
    const QImage before = Shown("Room_pbx");
    TypeInto("txtXtwo(0)", "25");
    EXPECT_EQ(TextOf("txtLength(0)"), "20");
    EXPECT_EQ(TextOf("txtAngle(0)"), "0");
    TypeInto("txtYtwo(0)", "3.2");
    EXPECT_EQ(TextOf("txtAngle(0)"), "4.29");
    EXPECT_EQ(TextOf("txtLength(0)"), "20.06");
    Keys({"Return"});
    EXPECT_TRUE(Await("room redrawn after Return", [&] { return Shown("Room_pbx") != before; }));
    Screenshot("3-area-end-point");

    TypeInto("RoomWidth_txt", "abc");
    Keys({"Return"});
    EXPECT_TRUE(Await("room width 1 for a text that is no number",
                      [&] { return TextOf("RoomWidth_txt") == "1"; }));
    // Back to the 30 m room for the steps that follow.
    TypeInto("RoomWidth_txt", "30");
    Keys({"Return"});
    EXPECT_TRUE(Await("room width back to 30", [&] { return TextOf("RoomWidth_txt") == "30"; }));
}

// Moving through boxes is no edit: clicking into area 3's end point and tabbing on without
// typing leaves its angle and length (shown rounded from the end point) as they were, and the
// project as changed or unchanged as it was.
TEST(UserSession, TabbingThroughBoxesWithoutTypingChangesNothing) {
    ASSERT_TRUE(TheSession().main);
    ClickTab(Find<QTabWidget>("Main_SSTab"), 0);
    const QString angle = TextOf("txtAngle(2)");
    const QString length = TextOf("txtLength(2)");
    const bool changed = MainWindow()->Document().IsChanged();
    Click(Find<QWidget>("txtXtwo(2)"));
    Keys({"Tab", "Tab", "Tab"});
    EXPECT_EQ(TextOf("txtAngle(2)"), angle);
    EXPECT_EQ(TextOf("txtLength(2)"), length);
    EXPECT_EQ(MainWindow()->Document().IsChanged(), changed);
}

// 4. Calculate All: the map, the aiming lines and the area curves; a band change re-sums from
// the cache; Abort during a pass leaves the plain view.
TEST(UserSession, CalculateAllDrawsTheMapAndAbortLeavesThePlainView) {
    ASSERT_TRUE(TheSession().main);
    // Options: one map cell per screen pixel.
    SetOption([](frmOptions* dlg) {
        if (!dlg->pixelRes_chk->isChecked()) Click(dlg->pixelRes_chk);
    });
    EXPECT_EQ(App().settings.iPixelRes, 1);
    ClickTab(Find<QTabWidget>("Main_SSTab"), 1);
    auto* detailed = Find<QRadioButton>("MapType_opt(2)");
    ASSERT_NE(detailed, nullptr);
    Click(detailed);
    auto* calcAll = Find<QPushButton>("CalcAll_cmd");
    ASSERT_TRUE(Await("Calculate All shown", [&] { return calcAll->isVisible(); }));
    const QImage plain = Shown("Main_pbx");
    Click(calcAll);
    auto* aiming = Find<QCheckBox>("chkAiming");
    // The map is on the picture once the job has ended: many colours, aiming lines offered.
    ASSERT_TRUE(Await(
        "map job ended, aiming lines offered",
        [&] { return !VisibleProgress() && aiming->isEnabled(); }, 60000));
    const QImage map = Shown("Main_pbx");
    EXPECT_GT(ColouredShare(map), 0.3);
    EXPECT_GE(DistinctColours(Shown("AreaSpl_pbx")), 3);  // the level curves of the areas
    Click(aiming);
    EXPECT_TRUE(Await("aiming lines on the map",
                      [&] { return aiming->isChecked() && !VisibleProgress(); }));
    const QImage withAiming = Shown("Main_pbx");
    EXPECT_NE(withAiming, map);
    Screenshot("4-map");

    // Another band from the cache: a different map at once, still a map.
    auto* band = Find<QComboBox>("cmbTerzOktave");
    PickFromList(band, band->currentIndex() + 5);
    EXPECT_TRUE(Await("map of another band from the cache",
                      [&] { return Shown("Main_pbx") != withAiming && !VisibleProgress(); }));
    EXPECT_GT(ColouredShare(Shown("Main_pbx")), 0.3);
    EXPECT_TRUE(aiming->isEnabled());

    // Unlock (the cache goes), compute again and abort in the pass.
    Click(Find<QCheckBox>("Lock_chk"));
    ASSERT_TRUE(
        Await("inputs unlocked", [&] { return !Find<QCheckBox>("Lock_chk")->isChecked(); }));
    {
        OneProcessor slow;
        Click(calcAll);
        ProgressWindow* progress = nullptr;
        ASSERT_TRUE(Await("progress window of the map job shown",
                          [&] { return (progress = VisibleProgress()) != nullptr; }));
        QPushButton* abort = progress->findChild<QPushButton*>();
        ASSERT_NE(abort, nullptr);
        Click(abort);
        ASSERT_TRUE(Await(
            "aborted map job ended", [&] { return !VisibleProgress(); }, 60000));
    }
    EXPECT_FALSE(aiming->isEnabled());
    EXPECT_LT(ColouredShare(Shown("Main_pbx")), 0.05);
    Screenshot("4-aborted");
}

// 5. A fit line dragged on the area graph, Optimize, Begin, Pause, Continue, Accept: the
// project takes the selected angles, and the next map is computed afresh.
TEST(UserSession, FitLineOptimizeAcceptCommitsTheSelectedAngles) {
    ASSERT_TRUE(TheSession().main);
    // The map of the starting angles, as the user last computed it.
    const QImage before = CalculateAll();
    const AngleList original = App().gLineArray->GIAGetAllAngle();
    auto* drawLine = Find<QCheckBox>("chkDrawLine");
    auto* graph = Find<QWidget>("AreaSpl_pbx");
    ASSERT_TRUE(drawLine && graph);
    if (!drawLine->isChecked()) Click(drawLine);
    Drag(graph, QPoint(60, graph->height() / 2),
         QPoint(graph->width() - 30, graph->height() / 2 - 10));
    Screenshot("5-fit-line");

    std::vector<int16_t> chosen;
    bool sawPause = false, sawContinue = false;
    int stage = 0;
    ModalScript script(
        "optimizer: Begin, Pause, Continue, Accept",
        [&]() -> bool {
            auto* w = qobject_cast<FrmOptimize*>(QApplication::activeModalWidget());
            if (!w) return false;
            switch (stage) {
                case 0:  // Begin
                    Click(w->cmdOptimize);
                    stage = 1;
                    return false;
                case 1:  // Pause once something was tested
                    if (w->lblTested->text().toInt() < 1) return false;
                    Click(w->cmdOptimize);
                    stage = 2;
                    return false;
                case 2:  // paused: the list shows the best so far
                    if (w->cmbConfigs->count() == 0) return false;
                    sawPause = true;
                    Click(w->cmdOptimize);  // Continue
                    stage = 3;
                    return false;
                case 3:  // to the end: every configuration tested
                    sawContinue = true;
                    if (w->lblTested->text() != w->lblToTest->text() ||
                        w->cmbConfigs->count() < 2 || w->Busy())
                        return false;
                    stage = 4;
                    return false;
                case 4: {  // the best entry, then Accept
                    PickFromList(w->cmbConfigs, 0);
                    // The first entry is the best of the finished search.
                    const SearchProgress p = w->search().Progress();
                    if (w->cmbConfigs->currentIndex() == 0 && !p.best.empty())
                        chosen.assign(p.best[0].iaAngles.begin(), p.best[0].iaAngles.end());
                    Screenshot("5-optimizer");
                    Click(w->cmdCommit);
                    stage = 5;
                    return true;
                }
            }
            return true;
        },
        120000);
    Click(Find<QPushButton>("Optimize_cmd"));
    ASSERT_TRUE(Await(
        "optimizer script done and its window closed",
        [&] { return script.Done() && !QApplication::activeModalWidget(); }, 120000));
    EXPECT_TRUE(sawPause);
    EXPECT_TRUE(sawContinue);
    ASSERT_FALSE(chosen.empty());
    // The joints of the Setup page show the accepted angles; the project holds them.
    const AngleList held = App().gLineArray->GIAGetAllAngle();
    for (size_t j = 1; j < chosen.size() && j < held.size(); ++j)
        EXPECT_EQ(held[j], chosen[j]) << j;
    EXPECT_EQ(
        TextOf("cmbAngle(0)"),
        QString::fromStdString(App().gLineArray->GSALookupAngles()[static_cast<size_t>(held[1])]));

    // The next map is computed afresh for the new angles: a map from the cache of the old
    // angles would look exactly as before.
    if (!std::equal(chosen.begin(), chosen.end(), original.begin())) {
        const QImage after = CalculateAll();
        EXPECT_GT(ColouredShare(after), 0.3);
        EXPECT_NE(after, before);
    }
    Screenshot("5-after-accept");
}

namespace {

// Everything of the project the main window shows in its boxes, lists and check boxes, by
// control name: not the SPL panel's view choices and the lock, which belong to the session
// (New and Open reset them) rather than to the project file.
QStringList Controls() {
    static const QStringList session{"MapType_opt", "Average_cmb", "cmbTerzOktave", "Lock_chk",
                                     "chkAiming",   "chkAWeight",  "chkDrawLine"};
    QStringList out;
    QWidget* main = TheSession().main;
    for (auto* e : main->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !qobject_cast<QComboBox*>(e->parentWidget()))
            out << e->objectName() + "=" + e->text();
    for (auto* c : main->findChildren<QComboBox*>())
        if (!c->objectName().isEmpty()) out << c->objectName() + "=" + c->currentText();
    for (auto* b : main->findChildren<QAbstractButton*>())
        if (b->isCheckable() && !b->objectName().isEmpty())
            out << b->objectName() + "=" + (b->isChecked() ? "1" : "0");
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](const QString& c) {
                                 for (const QString& n : session)
                                     if (c.startsWith(n)) return true;
                                 return false;
                             }),
              out.end());
    out.sort();
    return out;
}

// Answers a file dialog of the program: checks the name it proposes, types the path, Return.
struct FileDialogAnswer {
    QString proposed;
    bool answered = false;
};
std::unique_ptr<ModalScript> AnswerFileDialog(const QString& path, FileDialogAnswer& answer) {
    return std::make_unique<ModalScript>("file dialog answered", [&answer, path] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return false;
        auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
        if (!name || !name->isVisible()) return false;
        answer.proposed = name->text();
        FocusAndSelectAll(name);
        Type(path);
        Keys({"Return"});
        answer.answered = true;
        return true;
    });
}

// Answers the message box that comes up with the given button, noting its text.
std::unique_ptr<ModalScript> AnswerMessage(QMessageBox::StandardButton button, QString& text) {
    return std::make_unique<ModalScript>("message box answered", [button, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return false;
        text = box->windowTitle() + ": " + box->text();
        QAbstractButton* b = box->button(button);
        if (!b) return false;
        Click(b);
        return true;
    });
}

// Chooses the entry and waits until the script that answers its window has ended and no modal
// window is left; the command has then run to its end (menu entries run at once).
void ChooseAndWait(QAction* entry, const ModalScript* script = nullptr) {
    // The command runs inside the click: a modal window that no script answers would hold it
    // (and the test) for ever. The watchdog fails the step by name after its limit and closes
    // whatever modal window is left, so that the command returns.
    bool returned = false;
    auto finished = [script] {
        return (!script || script->Done() || script->GaveUp()) &&
               !QApplication::activeModalWidget();
    };
    const QByteArray name = "menu entry " + entry->objectName().toUtf8() + " left no window open";
    ModalScript watchdog(
        name.constData(), [&] { return returned && finished(); }, 60000);
    ChooseMenuEntry(MainWindow(), entry);
    returned = true;
    Await(qPrintable("menu entry " + entry->objectName() + " done"), finished, 30000);
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// 6. Save As, New, Open of that file: the same controls and the same 632 bytes; a damaged
// file is refused with nothing changed; closing with unsaved changes and Cancel keeps the
// window open.
TEST(UserSession, SaveAsNewOpenDamagedFileAndCancelledClose) {
    ASSERT_TRUE(TheSession().main);
    static QTemporaryDir dir;
    const QString first = dir.filePath("hall.lad"), second = dir.filePath("again.lad"),
                  damaged = dir.filePath("damaged.lad");
    ClickTab(Find<QTabWidget>("Main_SSTab"), 0);
    TypeInto("ProjectName_txt", "Hall A");
    Keys({"Tab"});
    ASSERT_EQ(TextOf("ProjectName_txt"), "Hall A");
    MainMenu& menu = MainWindow()->menu();

    FileDialogAnswer save;
    auto saveScript = AnswerFileDialog(first, save);
    ChooseAndWait(menu.mnuSaveAs, saveScript.get());
    ASSERT_TRUE(save.answered);
    EXPECT_EQ(save.proposed, "Hall A.lad");
    ASSERT_EQ(Bytes(first).size(), 632);
    const QStringList saved = Controls();
    Screenshot("6-saved");
    // Maps were calculated before this first save: its recent-file entry is there and usable.
    QAction* newest = menu.mnuMRU[0];
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(newest->isVisible());
    EXPECT_TRUE(newest->isEnabled());

    ChooseAndWait(menu.mnuNewS);  // unchanged since the save: no question
    EXPECT_EQ(TextOf("ProjectName_txt"), "");
    EXPECT_EQ(TextOf("txtXtwo(0)"), "20");

    FileDialogAnswer open;
    auto openScript = AnswerFileDialog(first, open);
    ChooseAndWait(menu.mnuOpen, openScript.get());
    EXPECT_TRUE(open.answered);
    EXPECT_EQ(Controls(), saved);
    EXPECT_EQ(TextOf("ProjectName_txt"), "Hall A");
    Screenshot("6-opened");

    FileDialogAnswer again;
    auto againScript = AnswerFileDialog(second, again);
    ChooseAndWait(menu.mnuSaveAs, againScript.get());
    EXPECT_TRUE(again.answered);
    EXPECT_EQ(Bytes(second), Bytes(first));
    // The newest recent file opens from the menu.
    ASSERT_TRUE(menu.mnuMRU[0]->isEnabled());
    ChooseAndWait(menu.mnuMRU[0]);
    EXPECT_EQ(MainWindow()->Document().ProjectFile(), second);
    EXPECT_EQ(Controls(), saved);
    // A project just opened counts as changed; saved again into its file, it is unchanged.
    EXPECT_TRUE(MainWindow()->Document().IsChanged());
    ChooseAndWait(menu.mnuSave);
    EXPECT_FALSE(MainWindow()->Document().IsChanged());
    EXPECT_EQ(Bytes(second), Bytes(first));

    // A damaged file: refused with the damaged-file message; nothing changes. The project is
    // unchanged since the last Save, so Open asks no save question before its file dialog.
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes(first).left(200));
    }
    const QStringList beforeDamaged = Controls();
    // The file dialog is answered with the damaged file's path, the refusal with OK. A save
    // question before the file dialog would be a fault: it is noted and cancelled.
    QString question, refusal;
    FileDialogAnswer openDamaged;
    std::unique_ptr<ModalScript> damagedDialog;
    ModalScript sequence("damaged file opened and refused", [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!damagedDialog) {
                question = box->windowTitle() + ": " + box->text();
                Click(box->button(QMessageBox::Cancel));
                return true;
            }
            refusal = box->windowTitle() + ": " + box->text();
            Click(box->button(QMessageBox::Ok));
            return true;
        }
        if (qobject_cast<QFileDialog*>(modal) && !damagedDialog)
            damagedDialog = AnswerFileDialog(damaged, openDamaged);
        return false;
    });
    ChooseAndWait(menu.mnuOpen, &sequence);
    EXPECT_EQ(question, "") << "Open asked a question before its file dialog";
    EXPECT_TRUE(openDamaged.answered);
    EXPECT_EQ(refusal, "Error: File Load failed.: The file is either corrupt or invalid.");
    EXPECT_EQ(Controls(), beforeDamaged);
    EXPECT_EQ(TextOf("ProjectName_txt"), "Hall A");

    // An unsaved change, the window's close box, Cancel: the window stays.
    TypeInto("Author_txt", "FOH crew");
    Keys({"Tab"});
    QString closing;
    auto closeScript = AnswerMessage(QMessageBox::Cancel, closing);
    ASSERT_TRUE(CloseByWindowManager(TheSession().main));
    EXPECT_TRUE(Await(
        "close question answered",
        [&] { return closeScript->Done() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(closing, "ORPA: Save changes made to current project?");
    ASSERT_TRUE(TheSession().main);
    EXPECT_TRUE(TheSession().main->isVisible());
    EXPECT_EQ(TextOf("Author_txt"), "FOH crew");
}

// 7. The Rigging page and the print version: the report is written and handed to the viewer.
TEST(UserSession, RiggingPageAndPrintVersion) {
    ASSERT_TRUE(TheSession().main);
    ClickTab(Find<QTabWidget>("Main_SSTab"), 2);
    auto* printout = Find<QPlainTextEdit>("rigText_txt");
    ASSERT_NE(printout, nullptr);
    EXPECT_TRUE(Await("rigging printout with the weights",
                      [&] { return printout->toPlainText().contains("kg"); }));
    EXPECT_GE(DistinctColours(Shown("Rigging_pbx")), 3);
    Screenshot("7-rigging");

    static QTemporaryDir dir;
    const QString report = dir.filePath("hall.rtf");
    DocumentOpener viewer;
    QDesktopServices::setUrlHandler("file", &viewer, "open");
    FileDialogAnswer save;
    auto saveScript = AnswerFileDialog(report, save);
    ChooseAndWait(MainWindow()->menu().mnuPrint, saveScript.get());
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(save.answered);
    EXPECT_EQ(save.proposed, "Hall A.rtf");
    ASSERT_EQ(viewer.opened, QStringList{report});
    const QByteArray rtf = Bytes(report);
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("Rigging Display"));
    EXPECT_TRUE(rtf.contains("pngblip") || rtf.contains("pict"));
}

// 8. German and back; Options to feet and back.
TEST(UserSession, GermanAndBackFeetAndBack) {
    ASSERT_TRUE(TheSession().main);
    auto chooseLanguage = [](const QString& name) {
        ModalScript pick("language chosen", [name] {
            auto* lang = qobject_cast<LanguageSelect*>(QApplication::activeModalWidget());
            if (!lang) return false;
            QListWidgetItem* item = lang->LanguageList->findItems(name, Qt::MatchExactly).value(0);
            if (!item) return false;
            ClickAt(lang->LanguageList->viewport(),
                    lang->LanguageList->visualItemRect(item).center());
            Click(lang->OKButton);
            return true;
        });
        ChooseAndWait(MainWindow()->menu().mnuToolsChangeLanguage, &pick);
        return pick.Done();
    };
    auto* tabs = Find<QTabWidget>("Main_SSTab");
    ClickTab(tabs, 0);
    EXPECT_TRUE(chooseLanguage("Deutsch"));
    EXPECT_EQ(tabs->tabText(0), "Raum");
    EXPECT_EQ(MainWindow()->menu().mnuGenOptions->text(), "Allgemeine Optionen");
    Screenshot("8-german");
    EXPECT_TRUE(chooseLanguage("English"));
    EXPECT_EQ(tabs->tabText(0), "Location");
    EXPECT_EQ(MainWindow()->menu().mnuGenOptions->text(), "General Options");

    SetOption([](frmOptions* dlg) { Click(dlg->Meters_opt[1]); });
    EXPECT_EQ(TextOf("RoomWidth_txt"), "98.425");
    EXPECT_EQ(Find<QLabel>("lblUnits(15)")->text(), "ft");
    Screenshot("8-feet");
    SetOption([](frmOptions* dlg) { Click(dlg->Meters_opt[0]); });
    EXPECT_EQ(TextOf("RoomWidth_txt"), "30");
    EXPECT_EQ(Find<QLabel>("lblUnits(15)")->text(), "m");
}

namespace {

// The line boxes of the window the user can tab into on the page shown.
QSet<QString> TabStops() {
    QSet<QString> stops;
    for (auto* e : TheSession().main->findChildren<CommitLineEdit*>())
        if (e->isVisible() && e->isEnabled() && (e->focusPolicy() & Qt::TabFocus))
            stops.insert(e->objectName());
    return stops;
}

// Tabs through the current page as a user does, from a box in it, until the focus has passed
// through every line box of the page (or a limit of key presses); the line boxes it passed.
QSet<QString> TabThroughThePage(QLineEdit* first) {
    QSet<QString> passed;
    Click(first);
    if (!Await(
            "focus in the page's first box", [&] { return first->hasFocus(); }, 5000))
        return passed;
    passed.insert(first->objectName());
    const QSet<QString> stops = TabStops();
    for (int i = 0; i < 200 && !passed.contains(stops); ++i) {
        Keys({"Tab"});
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            passed.insert(e->objectName());
    }
    return passed;
}

}  // namespace

// 9. A project with more decimals than its boxes show, opened and saved after a walk through
// every page and every box, General Options, and the display unit switched to feet (every box
// tabbed through again there) and back: the saved file is the opened one, byte for byte.
TEST(UserSession, DecimalsNobodyTypedSurviveAWalkThroughEverythingAndASave) {
    ASSERT_TRUE(TheSession().main);
    static QTemporaryDir dir;
    const QString start = dir.filePath("decimals.lad"), saved = dir.filePath("walked.lad");
    Project p{*App().gRoom, *App().gLineArray, DefaultSubArray()};
    ASSERT_TRUE(p.room.GBSetRoomDims(std::array<float, 2>{30.0004f, 8.00003f}));
    ASSERT_TRUE(p.room.GBSetFOH(std::array<float, 2>{20.00049f, 2.2f}));
    ASSERT_TRUE(p.room.GBSetNumAreas(3));
    ASSERT_TRUE(p.room.GBSetAudienceArea3(
        std::array<float, 6>{18.0f, 3.5004f, 27.4f, 6.93f, 20.0004f, 10.0004f}));
    ASSERT_TRUE(p.lineArray.GBSetCradleCoord(std::array<float, 2>{1.00049f, 7.5001f}));
    ASSERT_TRUE(p.lineArray.GBSetBassBoxCoord(std::array<float, 2>{1.0f, 0.0001f}));
    p.subArray.faSubPos[0] = -9.0001f;
    ASSERT_TRUE(SaveProjectFile(start.toStdString(), p, App().store).Ok());
    MainMenu& menu = MainWindow()->menu();

    // File > Open: an unsaved change is dropped (No), then the file dialog.
    FileDialogAnswer open;
    std::unique_ptr<ModalScript> openDialog;
    bool asked = false;
    ModalScript sequence("decimals file opened", [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && !asked) {
            asked = true;
            Click(box->button(QMessageBox::No));
            return false;
        }
        if (!qobject_cast<QFileDialog*>(modal)) return false;
        openDialog = AnswerFileDialog(start, open);
        return true;
    });
    ChooseAndWait(menu.mnuOpen, &sequence);
    ASSERT_TRUE(open.answered);
    ASSERT_EQ(MainWindow()->Document().ProjectFile(), start);
    EXPECT_EQ(TextOf("RoomWidth_txt"), "30");

    auto* tabs = Find<QTabWidget>("Main_SSTab");
    const char* firstBox[] = {"RoomWidth_txt", "Cradle_txt(0)", "ProjectName_txt",
                              "SubArray_txt(0)"};
    auto walk = [&](const char* unit) {
        for (int page : {1, 2, 3, 0}) ClickTab(tabs, page);
        for (int page = 0; page < 4; ++page) {
            ClickTab(tabs, page);
            auto* first = Find<QLineEdit>(firstBox[page]);
            ASSERT_NE(first, nullptr) << firstBox[page];
            const QSet<QString> passed = TabThroughThePage(first);
            for (const QString& box : TabStops())
                EXPECT_TRUE(passed.contains(box))
                    << unit << ": Tab never reached " << box.toStdString() << " on page " << page;
        }
    };
    walk("metres");
    SetOption([](frmOptions*) {});
    SetOption([](frmOptions* dlg) { Click(dlg->Meters_opt[1]); });
    ASSERT_EQ(TextOf("RoomWidth_txt"), "98.427");  // 30.0004 m
    walk("feet");
    SetOption([](frmOptions* dlg) { Click(dlg->Meters_opt[0]); });
    ASSERT_EQ(TextOf("RoomWidth_txt"), "30");
    Screenshot("9-walked");

    // After the walks, which brought the focus to the tab strip and the comment box on every
    // page, the Location page's boxes still follow each other: Tab from the room length goes
    // to the room height.
    ClickTab(tabs, 0);
    auto* length = Find<QLineEdit>("RoomWidth_txt");
    Click(length);
    ASSERT_TRUE(Await(
        "focus in the room length", [&] { return length->hasFocus(); }, 5000));
    Keys({"Tab"});
    QWidget* next = QApplication::focusWidget();
    EXPECT_EQ(next ? next->objectName() : QString(), QStringLiteral("RoomHeight_txt"));

    FileDialogAnswer save;
    auto saveScript = AnswerFileDialog(saved, save);
    ChooseAndWait(menu.mnuSaveAs, saveScript.get());
    ASSERT_TRUE(save.answered);
    EXPECT_EQ(Bytes(saved).size(), 632);
    EXPECT_TRUE(Bytes(saved) == Bytes(start)) << "the saved file differs from the opened one";
}

}  // namespace orpa::e2e
