// Language choice, system choice and About box, driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "settings/settings.h"
#include "shell/base/language_service.h"
#include "shell/base/shell_test_util.h"
#include "shell/program/about_dialog.h"
#include "shell/program/language_dialog.h"
#include "shell/program/system_choice_dialog.h"
#include "text/strings.h"

namespace orpa {
namespace {

using test::ScriptedDialogs;
using test::TempStore;
using test::WhenModal;

// The language outlives a case, so it is set on both sides: SetUp guards against what ran before,
// and TearDown runs even when an ASSERT ends the case early.
struct DialogsFixture : ::testing::Test {
    void SetUp() override { LanguageService::instance().setLanguage(kLangEnglish); }
    void TearDown() override { LanguageService::instance().setLanguage(kLangEnglish); }
};

TEST_F(DialogsFixture, LanguageDialogAtFirstStartAsksInEnglishAndStoresTheChoice) {
    TempStore t;
    bool shown = false;
    // This must be queued before ShowDialog, which blocks until the dialog closes. The lambda then
    // runs inside that call, so its references to locals are still valid. An ASSERT in it leaves
    // only the lambda, not the test.
    WhenModal([&](QWidget* w) {
        auto* d = qobject_cast<LanguageSelect*>(w);
        ASSERT_TRUE(d);
        shown = true;
        EXPECT_EQ(d->windowTitle(), "Select Language");
        ASSERT_EQ(d->LanguageList->count(), 2);
        EXPECT_EQ(d->LanguageList->item(0)->text(), "English");
        EXPECT_EQ(d->LanguageList->item(1)->text(), "Deutsch");
        EXPECT_EQ(d->LanguageList->currentRow(), 0);
        EXPECT_TRUE(d->chkShowOnStartup->isChecked());
        d->OKButton->click();
    });
    // True stands for the program start, where the dialog opens only if the stored ShowDialog
    // allows it; an empty store counts as yes. If no dialog came, the checks in the lambda would
    // be skipped unnoticed, hence the shown flag.
    LanguageSelect::ShowDialog(t.store(), true);
    EXPECT_TRUE(shown);
    SettingsStore& s = t.reopen();
    EXPECT_EQ(s.readText(kSectionMultiLang, "LangId"), "9");
    EXPECT_EQ(s.readText(kSectionMultiLang, "LangName"), "English");
    EXPECT_EQ(s.readText(kSectionMultiLang, "ShowDialog"), "True");
}

TEST_F(DialogsFixture, StoredGermanWithoutTheQuestionStartsGermanSilently) {
    TempStore t;
    WriteLanguageChoice(t.store(), kLangGerman, false);
    t.reopen();
    // The raw bytes are kept, not single values, so that an added key or a changed spelling would
    // be noticed too.
    const QByteArray before = [&] {
        QFile f(t.path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    LanguageSelect::ShowDialog(t.store(), true);  // would hang here if it asked
    EXPECT_EQ(GetLangId(), kLangGerman);
    // Flushes whatever is still pending; otherwise an unwanted write could sit in memory and the
    // comparison would pass.
    t.store().sync();
    QFile f(t.path());
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);  // nothing written
}

TEST_F(DialogsFixture, FromTheMenuTheDialogAlwaysAsksAndSwitchesEveryWindow) {
    TempStore t;
    WriteLanguageChoice(t.store(), kLangEnglish, false);
    // An open window re-captions before the dialog has closed.
    Settings settings;
    frmNewCorS other(settings);
    QString otherTitleAtClose;
    WhenModal([&](QWidget* w) {
        auto* d = qobject_cast<LanguageSelect*>(w);
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->chkShowOnStartup->isChecked());
        EXPECT_EQ(d->LanguageList->currentRow(), 0);
        // Double-clicking an entry selects and confirms it.
        QListWidgetItem* german = d->LanguageList->item(1);
        const QRect r = d->LanguageList->visualItemRect(german);
        // visualItemRect gives viewport coordinates, so the mouse events go to the viewport and
        // not to the list itself.
        QTest::mouseClick(d->LanguageList->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(d->LanguageList->viewport(), Qt::LeftButton, {}, r.center());
        // ShowDialog cannot return before this lambda does, so a German title read here proves
        // that the other window switched first.
        otherTitleAtClose = other.windowTitle();
    });
    // False is the call from the menu: the stored ShowDialog no longer decides whether to ask, it
    // only sets the check box. The box stays unticked, so False is stored again.
    LanguageSelect::ShowDialog(t.store(), false);
    EXPECT_EQ(GetLangId(), kLangGerman);
    EXPECT_EQ(otherTitleAtClose, "Systemauswahl");
    SettingsStore& s = t.reopen();
    EXPECT_EQ(s.readText(kSectionMultiLang, "LangId"), "1031");
    EXPECT_EQ(s.readText(kSectionMultiLang, "LangName"), "German (Germany)");
    EXPECT_EQ(s.readText(kSectionMultiLang, "ShowDialog"), "False");
}

TEST_F(DialogsFixture, UnsupportedStoredLanguageReadsEnglishAndIsWrittenBackAsEnglish) {
    TempStore t;
    t.store().writeText(kSectionMultiLang, "LangId", "1033");
    // ShowDialog has no stored value here, so the start asks and the dialog needs an answer.
    WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });  // closed, not OK
    LanguageSelect::ShowDialog(t.store(), true);
    EXPECT_EQ(GetLangId(), kLangEnglish);
    // The id is replaced although the dialog was cancelled: 1033 becomes 9, the id stored for
    // English.
    EXPECT_EQ(t.reopen().readText(kSectionMultiLang, "LangId"), "9");
}

TEST_F(DialogsFixture, SystemChoice) {
    struct Case {
        bool compactBefore, queryBefore;
        int choose;  // 0 standard, 1 compact, -1 close without OK
        bool tick;
        bool compactAfter, queryAfter;
    };
    // The first row goes from standard to compact and unticks the question, so both settings flip.
    // The second confirms what is already set and must change nothing. The third starts compact
    // and is closed without OK, so true and false must survive.
    const Case cases[] = {
        {false, true, 1, false, true, false},
        {false, true, 0, true, false, true},
        {true, false, -1, true, true, false},
    };
    for (const Case& c : cases) {
        // The dialog writes to s when OK is pressed, so s is declared first and outlives it.
        Settings s;
        s.bNewCompact = c.compactBefore;
        s.bShowNewQuery = c.queryBefore;
        frmNewCorS d(s);
        EXPECT_EQ(d.windowTitle(), "Select System");
        EXPECT_EQ(d.optSystem[0]->isChecked(), !c.compactBefore);
        EXPECT_EQ(d.chkShowOnStartup->isChecked(), c.queryBefore);
        // Both controls are changed before reject(), so unchanged settings prove that the edits
        // were dropped and not that there were none.
        if (c.choose < 0) {
            d.chkShowOnStartup->setChecked(c.tick);
            d.optSystem[0]->click();
            d.reject();
        } else {
            d.optSystem[static_cast<size_t>(c.choose)]->click();
            d.chkShowOnStartup->setChecked(c.tick);
            d.OKButton->click();
        }
        EXPECT_EQ(s.bNewCompact, c.compactAfter);
        EXPECT_EQ(s.bShowNewQuery, c.queryAfter);
    }
}

TEST_F(DialogsFixture, AboutShowsTitleVersionInBothLanguages) {
    TempStore t;
    ScriptedDialogs dialogs;
    frmAbout d(t.store(), dialogs);
    EXPECT_EQ(d.windowTitle(), "About ORPA");
    EXPECT_EQ(d.lblVersion->text(), "Version 2.1.8");
    EXPECT_TRUE(d.lblTitle->text().startsWith("ORPA\n"));
    EXPECT_EQ(d.lblDisclaimer->text(), "Developed by Velmor Audio");
    EXPECT_EQ(d.cmdSysInfo->text(), "&System Info...");
    // The same dialog object must change its captions in place; the version line reads alike in
    // both languages.
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(d.windowTitle(), "Info ORPA");
    EXPECT_EQ(d.lblDescription->text(), "Aiming Software f\u00fcr das SORVANE line array.");
    EXPECT_EQ(d.lblDisclaimer->text(), "Entwickelt von Velmor Audio");
    EXPECT_EQ(d.lblVersion->text(), "Version 2.1.8");
}

TEST_F(DialogsFixture, SystemInfoStartsOnlyANamedExecutable) {
    TempStore t;
    const QString marker = t.dir() + "/started";
    const QString script = t.dir() + "/sysinfo.sh";
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file that the script creates is the only trace by which the test can tell that it
        // ran. The quotes keep a path with spaces in one piece.
        f.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    }
    const QString plain = t.dir() + "/notes.txt";
    // Opening for writing creates the empty file, and the temporary QFile closes it at once.
    QFile(plain).open(QIODevice::WriteOnly);
    const QString unavailable = "System Information Is Unavailable At This Time";

    struct Case {
        QString setting;
        bool executable;
        bool started;
    };
    const Case cases[] = {
        {"", false, false},                    // nothing named
        {t.dir() + "/missing", false, false},  // named but absent
        {plain, false, false},                 // a file that is not executable
        {t.dir(), false, false},               // a folder
        {script, true, true},
    };
    for (const Case& c : cases) {
        t.store().writeText(kSectionTools, kKeySystemInfo, c.setting);
        // The execute bit is added to the permissions the file already has, so the script stays
        // readable for the shell.
        if (c.executable)
            QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
        // A new recorder for each row keeps messages from adding up: a failed start must give
        // exactly one, a successful start none.
        ScriptedDialogs dialogs;
        frmAbout d(t.store(), dialogs);
        EXPECT_EQ(d.StartSysInfo(), c.started) << c.setting.toStdString();
        EXPECT_EQ(dialogs.messages,
                  c.started ? QStringList{} : QStringList{"ORPA: " + unavailable});
    }
    // The named program runs on its own; it has run once its file is there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 30000))
        << "the system information program did not run";
}

}  // namespace
}  // namespace orpa
