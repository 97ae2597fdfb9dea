// The print version and the Tools, Options and Help commands of the main window, with the
// modal dialogs driven the way a user would and the document viewer intercepted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <functional>

#include "fixture.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging/rigging_page.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "model/line_array.h"
#include "orpa_version.h"
#include "page_widgets.h"
#include "shell/base/settings_store.h"
#include "shell/base/ui_util.h"
#include "shell/program/about_dialog.h"
#include "shell/program/calculator_window.h"
#include "shell/program/language_dialog.h"
#include "shell/program/options_dialog.h"
#include "support/choose.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

struct MenuFixture : WindowFixture {
    MenuFixture() {
        store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("orpa.ini")));
        app.settingsStore = store.get();
    }
    ~MenuFixture() { app.settingsStore = nullptr; }
    bool Said(const QString& text) const {
        for (const QString& m : dialogs.messages) {
            if (m.contains(text)) return true;
        }
        return false;
    }
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
};

// ---- print version ---------------------------------------------------------------------------

QString RunTool(const QString& program, const QStringList& args, const QString& workDir) {
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PrintVersion, WritesTheRiggingPageAndOpensIt) {
    MenuFixture f;
    f.ShowAt(1200, 800);
    ProjectInfoWidgets(f.window.get()).ProjectName_txt->setText(QStringLiteral("  Town Hall "));
    const QString report = f.dir.filePath(QStringLiteral("report"));  // typed without suffix
    f.dialogs.files = {report};

    f.window->mnuPrint_Click();
    // The page change wrote the printout of the project's array.
    const QStringList printout =
        f.window->rigging()->PrintoutText().split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(printout.size(), 3);

    EXPECT_EQ(f.window->CurrentPage(), static_cast<int>(Page::kRigging));
    ASSERT_EQ(f.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(f.dialogs.saveRequests[0].title, Tr(kStrSaveProjectToRTF));
    EXPECT_TRUE(f.dialogs.saveRequests[0].directory.endsWith(QStringLiteral("/Town Hall.rtf")) ||
                f.dialogs.saveRequests[0].directory == QStringLiteral("Town Hall.rtf"));
    const QString rtf = report + QStringLiteral(".rtf");
    EXPECT_EQ(f.dialogs.openedDocuments, QStringList{rtf});
    EXPECT_TRUE(f.dialogs.messages.isEmpty()) << f.dialogs.messages.join('\n').toStdString();
    // Nothing but the report (and the settings) in its folder.
    EXPECT_EQ(QDir(f.dir.path())
                  .entryList({QStringLiteral("*.rtf"), QStringLiteral("*.bmp")}, QDir::Files),
              QStringList{QStringLiteral("report.rtf")});

    // LibreOffice reads it: the PDF it makes holds the heading, the printout and the picture.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (soffice.isEmpty() || pdftotext.isEmpty() || pdfimages.isEmpty()) {
        GTEST_SKIP() << "LibreOffice and poppler-utils are installed by scripts/orpa.sh test";
    }
    const QString out = f.dir.filePath(QStringLiteral("pdf"));
    QDir().mkpath(out);
    QProcess lo;
    lo.setWorkingDirectory(out);
    lo.start(soffice,
             {QStringLiteral("-env:UserInstallation=file://") + f.dir.filePath("lo-profile"),
              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
              QStringLiteral("--outdir"), out, rtf});
    ASSERT_TRUE(lo.waitForFinished(180000));
    const QString pdf = QDir(out).filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << lo.readAllStandardError().toStdString();
    // Blanks and tabs as single blanks: the converter lays tab columns out its own way.
    const QString text = RunTool(pdftotext, {pdf, QStringLiteral("-")}, out).simplified();
    QStringList expected = {QStringLiteral("ORPA 2.1.8."), QStringLiteral("RTF Document, created"),
                            QStringLiteral("Rigging Display")};
    // The first and the last line of the printout, each up to its first tab.
    const QString firstLine = printout.first().section('\t', 0, 0).simplified();
    const QString lastLine = printout.last().section('\t', 0, 0).simplified();
    expected << firstLine << lastLine;
    for (const QString& e : expected) {
        EXPECT_TRUE(text.contains(e)) << e.toStdString() << "\n" << text.toStdString();
    }
    // Heading, picture caption, printout: in this order.
    EXPECT_LT(text.indexOf(QStringLiteral("RTF Document")),
              text.indexOf(QStringLiteral("Rigging Display")));
    EXPECT_LT(text.indexOf(QStringLiteral("Rigging Display")), text.indexOf(firstLine));
    const QString images = RunTool(pdfimages, {QStringLiteral("-list"), pdf}, out);
    EXPECT_GE(images.split('\n', Qt::SkipEmptyParts).size(), 3) << images.toStdString();
}

// The save dialog proposes the trimmed project name, and no name at all for a project without
// one, also when it starts in the folder of an earlier dialog.
TEST(PrintVersion, ProposesTheProjectNameOrNoName) {
    struct Case {
        const char* projectName;
        const char* dialogPath;
        const char* proposed;
    } cases[] = {
        {"  Town Hall ", "", "Town Hall.rtf"},
        {"", "", ""},
        {"   ", "", ""},
        {"", "/tmp/projects/hall.lad", "/tmp/projects/"},
        {"Arena", "/tmp/projects/hall.lad", "/tmp/projects/Arena.rtf"},
    };
    for (const Case& c : cases) {
        MenuFixture f;
        f.ShowAt(1200, 800);
        ProjectInfoWidgets(f.window.get())
            .ProjectName_txt->setText(QString::fromUtf8(c.projectName));
        f.window->Document().SetDialogPath(QString::fromUtf8(c.dialogPath));
        f.dialogs.files = {QString()};  // cancelled
        f.window->mnuPrint_Click();
        ASSERT_EQ(f.dialogs.saveRequests.size(), 1u) << c.projectName;
        EXPECT_EQ(f.dialogs.saveRequests[0].directory, QString::fromUtf8(c.proposed))
            << "'" << c.projectName << "' " << c.dialogPath;
    }
}

// The report's first line names the program and its version, the second the creation date and
// time in the fixed form mm-dd-yyyy hh:mm:ss: the same in both languages and whatever the
// user's locale; only the dialog's title follows the language.
TEST(PrintVersion, HeadingInAFixedFormInEveryLanguage) {
    struct Case {
        int language;
        QLocale locale;
    } cases[] = {{kLangEnglish, QLocale(QLocale::English, QLocale::UnitedStates)},
                 {kLangGerman, QLocale(QLocale::German, QLocale::Germany)}};
    const QLocale keptLocale;
    for (const Case& c : cases) {
        MenuFixture f;
        f.ShowAt(1200, 800);
        LanguageService::instance().setLanguage(c.language);
        QLocale::setDefault(c.locale);
        const QString rtf = f.dir.filePath(QStringLiteral("heading.rtf"));
        f.dialogs.files = {rtf};
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        f.window->mnuPrint_Click();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QLocale::setDefault(keptLocale);
        ASSERT_EQ(f.dialogs.saveRequests.size(), 1u);
        EXPECT_EQ(f.dialogs.saveRequests[0].title, Tr(kStrSaveProjectToRTF)) << c.language;

        QFile file(rtf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.language;
        const QString text = QString::fromLatin1(file.readAll());
        const QString version = QStringLiteral("ORPA %1.%2.%3.")
                                    .arg(ORPA_VERSION_MAJOR)
                                    .arg(ORPA_VERSION_MINOR)
                                    .arg(ORPA_VERSION_PATCH);
        EXPECT_EQ(version, QStringLiteral("ORPA 2.1.8."));
        const int first = text.indexOf(version);
        EXPECT_GE(first, 0) << c.language;
        const QRegularExpression created(
            QStringLiteral(R"(RTF Document, created (\d\d-\d\d-\d{4} \d\d:\d\d:\d\d))"));
        const QRegularExpressionMatch m = created.match(text);
        ASSERT_TRUE(m.hasMatch()) << c.language << "\n" << text.left(400).toStdString();
        EXPECT_GT(m.capturedStart(), first);
        const QDateTime when =
            QDateTime::fromString(m.captured(1), QStringLiteral("MM-dd-yyyy HH:mm:ss"));
        ASSERT_TRUE(when.isValid()) << m.captured(1).toStdString();
        EXPECT_GE(when, before.addMSecs(-before.time().msec()));
        EXPECT_LE(when, after);
    }
}

TEST(PrintVersion, FailuresSaySoAndCancelDoesNothing) {
    MenuFixture f;
    // Cancelled: nothing written, no message.
    f.window->mnuPrint_Click();
    EXPECT_TRUE(f.dialogs.messages.isEmpty());
    EXPECT_TRUE(f.dialogs.openedDocuments.isEmpty());
    EXPECT_EQ(f.dialogs.saveRequests.back().directory, QString());  // an unnamed project

    // The file cannot be written: said, nothing opened.
    f.dialogs.files = {f.dir.filePath(QStringLiteral("no-folder/report.rtf"))};
    f.window->mnuPrint_Click();
    EXPECT_EQ(f.dialogs.messages, QStringList{QStringLiteral("ORPA: ") + Tr(kStrRtfCreateFailed)});
    EXPECT_TRUE(f.dialogs.openedDocuments.isEmpty());

    // Written, but no viewer starts: said, with the file's name.
    f.dialogs.messages.clear();
    f.dialogs.openDocumentResult = false;
    const QString rtf = f.dir.filePath(QStringLiteral("r.rtf"));
    f.dialogs.files = {rtf};
    f.window->mnuPrint_Click();
    EXPECT_TRUE(QFile::exists(rtf));
    EXPECT_EQ(
        f.dialogs.messages,
        QStringList{QStringLiteral("ORPA: The document could not be opened in a viewer:\n") + rtf});
}

// ---- Help, About, calculator ------------------------------------------------------------------

TEST(MenuCommands, HelpWithoutAHelpFileSaysItIsMissing) {
    MenuFixture f;
    f.window->mnuCallHelp_Click();
    EXPECT_EQ(f.dialogs.messages, QStringList{QStringLiteral("ORPA: ") + Tr(kStrHelpFileMissing)});
    EXPECT_TRUE(f.dialogs.openedDocuments.isEmpty());
}

TEST(MenuCommands, HelpOpensAnInstalledHelpFile) {
    MenuFixture f;
    // A help document beside the data files of this program (the test executable's bin/).
    const QDir binDir(QCoreApplication::applicationDirPath() + QStringLiteral("/bin"));
    const bool madeDir = !binDir.exists();
    QDir().mkpath(binDir.path());
    const QString help = binDir.filePath(QStringLiteral("ORPA-help.pdf"));
    {
        QFile file(help);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    f.window->mnuCallHelp_Click();
    EXPECT_EQ(f.dialogs.openedDocuments, QStringList{help});
    EXPECT_TRUE(f.dialogs.messages.isEmpty());
    // No viewer: said, with the file's name.
    f.dialogs.openDocumentResult = false;
    f.window->mnuCallHelp_Click();
    EXPECT_EQ(f.dialogs.messages,
              QStringList{QStringLiteral("ORPA: The document could not be opened in a viewer:\n") +
                          help});
    QFile::remove(help);
    if (madeDir) QDir().rmdir(binDir.path());
}

TEST(MenuCommands, AboutIsModalAndTheSameWindowEachTime) {
    MenuFixture f;
    f.ShowAt(1200, 800);
    std::vector<frmAbout*> shown;
    std::vector<QString> titles;
    for (int lang : {kLangEnglish, kLangGerman}) {
        LanguageService::instance().setLanguage(lang);
        WhenShown<frmAbout>([&](frmAbout* d) {
            shown.push_back(d);
            titles.push_back(d->windowTitle());
            d->cmdOK->click();
        });
        f.window->mnuAbout_Click();
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(titles[0], QStringLiteral("About ORPA"));
    EXPECT_EQ(titles[1], QStringLiteral("Info ORPA"));
}

TEST(MenuCommands, CalculatorDoesNotBlockTheWindow) {
    MenuFixture f;
    f.ShowAt(1200, 800);
    f.window->mnuPythCalc_Click();
    frmCalc* calc = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* c = qobject_cast<frmCalc*>(w); c && c->isVisible()) calc = c;
    }
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    f.window->mnuPythCalc_Click();  // the open one again, not a second
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmCalc*>(w) && w->isVisible()) ++open;
    }
    EXPECT_EQ(open, 1);
    calc->close();
}

// ---- General Options, Change Language
// --------------------------------------------------------------

// General Options (OK, or Cancel) with nothing else asked of it.
void RunGeneralOptions(MenuFixture& f, bool ok) {
    WhenShown<frmOptions>([ok](frmOptions* d) {
        if (ok) {
            d->Done_cmb->click();
        } else {
            d->reject();
        }
    });
    f.window->RunMenuCommand(f.window->menu().mnuGenOptions);
}

// Options applied (Ok) make the SPL map grid invalid, so the next map is built on the new
// grid; Cancel applies nothing and leaves the grid as it was.
TEST(MenuCommands, GeneralOptionsAppliedBuildTheMapGridAnew) {
    for (bool ok : {true, false}) {
        MenuFixture f;
        f.ShowAt(1400, 900);
        f.Settle();
        QSignalSpy invalidated(f.window.get(), &FrmMain::mapGridInvalidated);
        RunGeneralOptions(f, ok);
        EXPECT_EQ(invalidated.count(), ok ? 1 : 0) << (ok ? "Ok" : "Cancel");
    }
}

// Without auto-correction the user raises the mid/high count (the new joints come blank and
// red) and sets one joint; General Options then refreshes every page: the list stays as the
// user left it, invalid as it is, and no message comes up.
TEST(MenuCommands, GeneralOptionsKeepsTheUsersListValidOrNot) {
    for (bool ok : {true, false}) {
        MenuFixture f;
        f.settings.bAutoCorrect = false;
        f.ShowAt(1400, 900);
        f.window->SetCurrentPage(static_cast<int>(Page::kSetup));
        f.Settle();
        const SpeakerWidgets spk(f.window->setup());
        const int before = spk.cmbNumSpk->currentIndex();
        Choose(spk.cmbNumSpk, before + 4);
        ASSERT_TRUE(f.window->setup()->AnyInvalidEntry());
        QComboBox* joint = spk.cmbAngle[static_cast<size_t>(before + 1)];
        Choose(joint, 1);
        const QString jointText = joint->currentText();
        const QStringList messagesBefore = f.dialogs.messages;

        RunGeneralOptions(f, ok);
        f.Settle();
        EXPECT_EQ(f.dialogs.messages, messagesBefore) << ok;
        EXPECT_EQ(spk.cmbNumSpk->currentIndex(), before + 4) << ok;
        EXPECT_EQ(joint->currentText(), jointText) << ok;
        EXPECT_TRUE(f.window->setup()->AnyInvalidEntry()) << ok;
        EXPECT_TRUE(Child<QFrame>(f.window->setup(), "Warning_fra")->isVisible()) << ok;
    }
}

// Without auto-correction a lowered mid/high count leaves the straight and trapezoid counts
// as out-of-range entries appended to their lists. Committing another array input must not
// write those entries into the model, so the next General Options can show it.
TEST(MenuCommands, AnInvalidListNeverReachesTheModelsCounts) {
    struct Case {
        const char* what;
        std::function<void(const SpeakerWidgets&, const BassBoxWidgets&)> commit;
    };
    const Case cases[] = {
        {"cradle",
         [](const SpeakerWidgets& spk, const BassBoxWidgets&) {
             spk.Cradle_txt[0]->setText(QStringLiteral("2.5"));
             spk.Cradle_txt[0]->Commit();
         }},
        {"bass box",
         [](const SpeakerWidgets&, const BassBoxWidgets& bass) {
             bass.BassBox_txt[1]->setText(QStringLiteral("0.5"));
             bass.BassBox_txt[1]->Commit();
         }},
        {"pick hole",
         [](const SpeakerWidgets& spk, const BassBoxWidgets&) {
             spk.PinAngle_opt[0]->click();
             Choose(spk.PinNumber_cmb, 2);
         }},
        {"stacked",
         [](const SpeakerWidgets& spk, const BassBoxWidgets&) { spk.Stacked_chk->click(); }},
    };
    for (const Case& c : cases) {
        MenuFixture f;
        f.settings.bAutoCorrect = false;
        f.ShowAt(1400, 900);
        f.window->SetCurrentPage(static_cast<int>(Page::kSetup));
        f.Settle();
        const SpeakerWidgets spk(f.window->setup());
        const BassBoxWidgets bass(f.window->setup());
        Choose(spk.cmbNumSpk, 3);  // 4 mid/high cabinets
        ASSERT_EQ(spk.cmbNumGer->count(), 6) << c.what << ": no appended straight count";
        const int straight = spk.cmbNumGer->currentIndex();
        c.commit(spk, bass);
        const LineArray& a = *f.app.gLineArray;
        EXPECT_LE(a.GIGetNumGerade(), a.GIGetNumSpeakers()) << c.what;
        EXPECT_LE(a.GIGetNumSchraeg(), a.GIGetNumSpeakers()) << c.what;

        RunGeneralOptions(f, true);
        f.Settle();
        EXPECT_FALSE(f.Said(Tr(kStrErrorInRefresh))) << c.what;
        EXPECT_EQ(spk.cmbNumSpk->currentIndex(), 3) << c.what;
        EXPECT_EQ(spk.cmbNumGer->currentIndex(), straight) << c.what;
    }
}

// A model the lists cannot show (a straight count beyond the mid/high count): the refresh
// says so once (message 216) and leaves the array panel as it was.
TEST(MenuCommands, RefreshOfAModelTheListsCannotShowSaysSoAndChangesNothing) {
    MenuFixture f;
    f.ShowAt(1400, 900);
    f.window->SetCurrentPage(static_cast<int>(Page::kSetup));
    f.Settle();
    const SpeakerWidgets spk(f.window->setup());
    const int midHigh = spk.cmbNumSpk->currentIndex();
    const int straightEntries = spk.cmbNumGer->count();
    const QString cradle = spk.Cradle_txt[0]->text();
    LineArray& a = *f.app.gLineArray;
    a.GBSetNumGerade(static_cast<int16_t>(a.GIGetNumSpeakers() + 3));
    a.GBSetCradleCoord(std::array<float, 2>{7.25f, 3.0f});
    f.dialogs.messages.clear();

    f.window->RefreshFromClass();
    EXPECT_EQ(f.dialogs.messages, QStringList{QStringLiteral("ORPA: ") + Tr(kStrErrorInRefresh)});
    EXPECT_EQ(spk.cmbNumSpk->currentIndex(), midHigh);
    EXPECT_EQ(spk.cmbNumGer->count(), straightEntries);
    EXPECT_EQ(spk.Cradle_txt[0]->text(), cradle);
}

TEST(MenuCommands, OptionsToFeetRelabelAndConvert) {
    MenuFixture f;
    f.ShowAt(1200, 800);
    SubArrayInputs sub = DefaultSubArray();
    sub.faSubPos[1] = 1.25f;
    f.window->subArray()->ShowSubArray(sub);
    // Changed while the Sub Array page is shown: its read-outs follow the new unit at once.
    f.window->SetCurrentPage(static_cast<int>(Page::kSubArray));
    const SubArrayWidgets page(f.window.get());
    const QString delayBefore = page.SubDelay_txt[0]->text();
    ASSERT_EQ(page.VirtDist_txt[0]->text(), QStringLiteral("1.79"));  // 9 m * tan(45/4 deg)
    const auto& pos = f.window->subArray()->SubPositions();
    WhenShown<frmOptions>([](frmOptions* d) {
        d->Meters_opt[1]->click();
        d->Done_cmb->click();
    });
    f.window->mnuGenOptions_Click();

    EXPECT_FALSE(f.settings.bUnitsMeters);
    const std::vector<QLabel*> units = f.window->UnitLabels();
    ASSERT_EQ(units.size(), 45u);
    for (QLabel* l : units)
        EXPECT_EQ(l->text(), QStringLiteral("ft")) << l->objectName().toStdString();
    const auto& boxes = SubArrayWidgets(f.window.get()).SubArray_txt;
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("-29.53"));  // -9 m, two decimals
    EXPECT_EQ(boxes[1]->text(), QStringLiteral("4.1"));     // 1.25 m = 4.10105 ft
    EXPECT_EQ(boxes[9]->text(), QStringLiteral("29.53"));
    EXPECT_EQ(pos[0], -9.0f);                                         // the model keeps metres
    EXPECT_EQ(page.VirtDist_txt[0]->text(), QStringLiteral("5.87"));  // 29.53 ft * tan(45/4 deg)
    EXPECT_EQ(page.SubDelay_txt[0]->text(), delayBefore);  // the same distance, the same delay
}

TEST(MenuCommands, ChangeLanguageAndBackKeepsEverySelection) {
    MenuFixture f;
    f.ShowAt(1200, 800);
    const SplWidgets spl(f.window->setup());
    if (spl.Average_cmb->count() < 3) {
        for (int id : kAverageListStringIds) spl.Average_cmb->addItem(Tr(id));
    }
    spl.Average_cmb->setCurrentIndex(2);
    spl.MapType_opt[0]->setChecked(true);
    std::map<QComboBox*, int> before;
    for (QComboBox* c : f.window->findChildren<QComboBox*>()) before[c] = c->currentIndex();

    for (int lang : {kLangGerman, kLangEnglish}) {
        WhenShown<LanguageSelect>([lang](LanguageSelect* d) {
            for (int i = 0; i < d->LanguageList->count(); ++i) {
                if (d->LanguageList->item(i)->data(Qt::UserRole).toInt() == lang) {
                    d->LanguageList->setCurrentRow(i);
                }
            }
            d->OKButton->click();
        });
        f.window->mnuToolsChangeLanguage_Click();
        EXPECT_EQ(GetLangId(), lang);
        EXPECT_EQ(spl.Average_cmb->currentText(),
                  QString::fromStdString(MlLoadStringIn(lang, kStrThreeOctaveBand)));
        // The Continuous mode keeps its own caption of the band button.
        EXPECT_EQ(spl.CalcBand_cmd->text(),
                  QString::fromStdString(MlLoadStringIn(lang, kStrCalculate)));
        for (auto [combo, index] : before) {
            EXPECT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
        }
    }
    EXPECT_EQ(ReadLanguageChoice(*f.store).langId, kLangEnglish);
}

}  // namespace
}  // namespace orpa::test
