// The cabinet counts on the real window: every edit that pushes a count past the end of its
// list, made in the Setup page's lists, with and without auto-correction. After each edit the
// rows shown, the counts shown, the line array and (after Save As) the saved file agree; the
// Rigging page shows the same numbers before and after the project is saved and opened again.
// Files with counts that disagree with their cabinets open with the counts of the cabinets,
// and a cabinet the lists cannot hold is removed with a message.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "core/count_cases.h"
#include "fixture.h"
#include "mainwindow/core/array_inputs.h"
#include "mainwindow/core/cabinet_rules.h"
#include "mainwindow/rigging/rigging_page.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/project_file.h"
#include "shell/base/ui_util.h"
#include "support/choose.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

// Letters of rows 0 .. n - 1 of a line array (standard S T B, compact C B).
std::string Letters(const LineArray& a, int n) {
    const TypeCodes codes = TypeCodesOf(a.GIGetArrayType());
    const TypeList types = a.GIAGetAllType();
    std::string out;
    for (int i = 0; i < n && i < kNumPositions; ++i) {
        const int16_t t = types[static_cast<size_t>(i)];
        out += t == codes.giTypeBass      ? 'B'
               : t == codes.giTypeSchraeg ? 'T'
               : t == codes.giTypeGerade  ? (a.GIGetArrayType() == 0 ? 'S' : 'C')
                                          : '-';
    }
    return out;
}

// Empty when the line array's counts are those of its cabinets, else what differs.
std::string ModelDisagrees(const LineArray& a) {
    const std::string rows = Letters(a, a.NumUsed());
    const auto n = [&rows](char c) {
        return static_cast<int>(std::count(rows.begin(), rows.end(), c));
    };
    const int straight = a.GIGetArrayType() == 0 ? n('S') : n('C');
    const int trapezoid = n('T');
    if (a.GIGetNumGerade() == straight && a.GIGetNumSchraeg() == trapezoid &&
        a.GIGetNumSpeakers() == straight + trapezoid && a.GIGetNumBass() == n('B'))
        return {};
    return "counts " + std::to_string(a.GIGetNumGerade()) + "/" +
           std::to_string(a.GIGetNumSchraeg()) + "/" + std::to_string(a.GIGetNumSpeakers()) + "/" +
           std::to_string(a.GIGetNumBass()) + " over rows " + rows;
}

struct CountWindow : WindowFixture {
    explicit CountWindow(int system, bool autoCorrect) : WindowFixture(system) {
        settings.bAutoCorrect = autoCorrect;
        ShowAt(1920, 1080);
        window->SetCurrentPage(static_cast<int>(Page::kSetup));
        Settle();
    }
    SpeakerWidgets spk() const { return SpeakerWidgets(window->setup()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A project file of these rows opened as the user opens it.
    void OpenFile(const QString& path) {
        dialogs.files.push_back(path);
        window->mnuOpen_Click();
        Settle();
        window->Document().SetChanged(false);
    }
    void OpenRows(const std::string& rows) {
        const QString path = Path("start.lad");
        Project p;
        p.room = DefaultRoom();
        p.lineArray = ArrayFromRows(static_cast<int16_t>(window->ArrayType()), rows);
        p.subArray = DefaultSubArray();
        ASSERT_TRUE(SaveProjectFile(path.toStdString(), p, app.store).Ok());
        OpenFile(path);
        ASSERT_EQ(window->Document().ProjectFile(), path);
    }

    void Edit(const CountEdit& e) {
        switch (e.kind) {
            case CountEdit::kType: {
                const bool standard = window->ArrayType() == 0;
                const int code = e.letter == 'B' ? (standard ? 2 : 1) : e.letter == 'T' ? 1 : 0;
                Choose(spk().cmbType[static_cast<size_t>(e.value)], code);
                break;
            }
            case CountEdit::kMidHigh:
                Choose(spk().cmbNumSpk, e.value - 1);
                break;
            case CountEdit::kBass:
                Choose(spk().cmbNumBass, e.value);
                break;
        }
        Settle();
    }

    // The rows a user sees in the list, as letters.
    std::string ShownRows() {
        const bool standard = window->ArrayType() == 0;
        std::string out;
        for (QComboBox* t : spk().cmbType) {
            if (!t->isVisibleTo(spk().panel)) continue;
            const int k = t->currentIndex();
            out += k < 0 ? '-' : standard ? "STB"[k] : "CB"[k];
        }
        return out;
    }
    // Empty when the counts shown are those of the rows shown, else what differs.
    std::string ListsDisagree() {
        const std::string rows = ShownRows();
        const auto n = [&rows](char c) {
            return static_cast<int>(std::count(rows.begin(), rows.end(), c));
        };
        const bool standard = window->ArrayType() == 0;
        const int straight = standard ? n('S') : n('C');
        const int trapezoid = n('T');
        const int ger = spk().cmbNumGer->currentIndex();
        const int sch = spk().cmbNumSch->currentIndex();
        const int midHigh = spk().cmbNumSpk->currentIndex() + 1;
        const int bass = spk().cmbNumBass->currentIndex();
        if (ger == straight && sch == trapezoid && midHigh == straight + trapezoid &&
            bass == n('B'))
            return {};
        return "lists " + std::to_string(ger) + "/" + std::to_string(sch) + "/" +
               std::to_string(midHigh) + "/" + std::to_string(bass) + " over rows " + rows;
    }
    bool CountFlagged() const {
        const auto& f = ArrayPanel(window->setup()).Invalid();
        return f[kInvalidStraight] || f[kInvalidTrapezoid] || f[kInvalidMidHigh] || f[kInvalidBass];
    }

    QString RiggingText() {
        window->SetCurrentPage(static_cast<int>(Page::kRigging));
        Settle();
        const QString text = window->rigging()->PrintoutText();
        window->SetCurrentPage(static_cast<int>(Page::kSetup));
        Settle();
        return text;
    }

    QTemporaryDir dir;
};

class CabinetCountsWindow : public ::testing::TestWithParam<CountParam> {};

TEST_P(CabinetCountsWindow, RowsCountsModelAndFileAgreeAfterEveryEdit) {
    const CountCase& c = GetParam().c;
    const bool autoCorrect = GetParam().autoCorrect;
    CountWindow f(c.system, autoCorrect);
    f.OpenRows(c.start);
    ASSERT_EQ(f.ShownRows(), c.start);
    ASSERT_EQ(f.ListsDisagree(), "");

    for (size_t k = 0; k < c.edits.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "after edit " << k);
        f.Edit(c.edits[k]);
        const std::string lists = f.ListsDisagree();
        if (autoCorrect) {
            EXPECT_EQ(lists, "");
            EXPECT_FALSE(f.window->setup()->AnyInvalidEntry());
        } else if (!lists.empty()) {
            EXPECT_TRUE(f.CountFlagged()) << lists;
        }
        // Another array input committed meanwhile passes the page to the line array as well.
        f.spk().Cradle_txt[0]->setText(QString::number(1.0 + 0.25 * static_cast<double>(k)));
        f.spk().Cradle_txt[0]->Commit();
        f.Settle();
        // Whatever the lists show, the line array's counts are those of its cabinets, and a
        // valid list is what it holds.
        const LineArray& a = f.window->Array();
        EXPECT_EQ(ModelDisagrees(a), "");
        if (!f.window->setup()->AnyInvalidEntry()) {
            EXPECT_EQ(Letters(a, a.NumUsed()), f.ShownRows());
        }
    }
    if (autoCorrect) {
        EXPECT_EQ(f.ShownRows(), c.corrected);
    }

    // Save As, and the file read back.
    const QString saved = f.Path("saved.lad");
    f.dialogs.files.push_back(saved);
    f.window->mnuSaveAs_Click();
    if (f.window->setup()->AnyInvalidEntry()) {
        EXPECT_TRUE(f.dialogs.messages.last().endsWith(Tr(kStrSetupInvalidBeforeSave)));
        EXPECT_FALSE(QFile::exists(saved));
        return;
    }
    const LoadResult r = LoadProjectFile(saved.toStdString(), f.app.store);
    ASSERT_TRUE(r.Ok()) << r.sDetail;
    const LineArray& file = r.loaded->project.lineArray;
    EXPECT_EQ(ModelDisagrees(file), "");
    EXPECT_EQ(Letters(file, file.NumUsed()), f.ShownRows());

    // The rigging numbers of the edited project are those of the same project opened again.
    const QString rigging = f.RiggingText();
    f.dialogs.messages.clear();
    f.OpenFile(saved);
    EXPECT_TRUE(f.dialogs.messages.isEmpty()) << f.dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(f.ShownRows(), Letters(file, file.NumUsed()));
    EXPECT_EQ(f.RiggingText(), rigging);
}

INSTANTIATE_TEST_SUITE_P(Edits, CabinetCountsWindow, ::testing::ValuesIn(CountParams()),
                         CountParamName());

// ---- files whose counts disagree with their cabinets --------------------------------------------

struct DisagreeingFile {
    const char* name;
    int16_t system;
    std::string rows;
    int numGer, numSch, numSpk, numBass;  // as the file holds them
    std::string shown;                    // the rows after opening
    int removedCode;                      // type code of the cabinet removed, or -1
};

void PrintTo(const DisagreeingFile& c, std::ostream* os) {
    *os << c.name;
}

class DisagreeingCountsFile : public ::testing::TestWithParam<std::tuple<DisagreeingFile, bool>> {};

TEST_P(DisagreeingCountsFile, OpensWithTheCountsOfItsCabinets) {
    const DisagreeingFile& c = std::get<0>(GetParam());
    CountWindow f(c.system, std::get<1>(GetParam()));
    LineArray a = ArrayFromRows(c.system, c.rows);
    a.GBSetNumGerade(static_cast<int16_t>(c.numGer));
    a.GBSetNumSchraeg(static_cast<int16_t>(c.numSch));
    a.GBSetNumSpeakers(static_cast<int16_t>(c.numSpk));
    a.GBSetNumBass(static_cast<int16_t>(c.numBass));
    Project p;
    p.room = DefaultRoom();
    p.lineArray = a;
    p.subArray = DefaultSubArray();
    const QString path = f.Path("old.lad");
    ASSERT_TRUE(SaveProjectFile(path.toStdString(), p, f.app.store).Ok());

    f.dialogs.messages.clear();
    f.OpenFile(path);
    ASSERT_EQ(f.window->Document().ProjectFile(), path);
    EXPECT_EQ(f.ShownRows(), c.shown);
    EXPECT_EQ(f.ListsDisagree(), "");
    EXPECT_FALSE(f.window->setup()->AnyInvalidEntry());
    EXPECT_EQ(ModelDisagrees(f.window->Array()), "");
    EXPECT_EQ(Letters(f.window->Array(), f.window->Array().NumUsed()), c.shown);
    if (c.removedCode < 0) {
        EXPECT_TRUE(f.dialogs.messages.isEmpty()) << f.dialogs.messages.join('\n').toStdString();
    } else {
        // One message, naming the cabinet removed.
        CabinetCountFit fit;
        fit.removed[static_cast<size_t>(c.removedCode)] = 1;
        ASSERT_EQ(f.dialogs.messages.size(), 1);
        EXPECT_TRUE(f.dialogs.messages[0].endsWith(
            QString::fromStdString(CabinetCountFitText(fit, c.system, MlLoadString))))
            << f.dialogs.messages[0].toStdString();
    }

    // Saved again, the file holds what is shown.
    const QString saved = f.Path("saved.lad");
    f.dialogs.files.push_back(saved);
    f.window->mnuSaveAs_Click();
    const LoadResult r = LoadProjectFile(saved.toStdString(), f.app.store);
    ASSERT_TRUE(r.Ok()) << r.sDetail;
    EXPECT_EQ(ModelDisagrees(r.loaded->project.lineArray), "");
    EXPECT_EQ(Letters(r.loaded->project.lineArray, r.loaded->project.lineArray.NumUsed()), c.shown);
}

const std::string kTwelveAndTwelve = "SSSSTSTSTSTTTTSTSTSTSTST";
const std::string kFourteenAndSeven = "BBBBBBCCCBCCCCCCCCCCC";

INSTANTIATE_TEST_SUITE_P(
    Files, DisagreeingCountsFile,
    ::testing::Combine(
        ::testing::Values(
            // 24 rows of 12 straight and 12 trapezoid cabinets saved with 13 straight.
            DisagreeingFile{"ThirteenStraightOverTwelve", 0, kTwelveAndTwelve, 13, 12, 24, 0,
                            kTwelveAndTwelve, -1},
            // 21 rows of 14 mid/high and 7 bass cabinets saved as 15 / 6: the bass cabinet at
            // the frame cannot be held.
            DisagreeingFile{"CompactSevenBassSavedAsSix", 1, kFourteenAndSeven, 15, 0, 15, 6,
                            kFourteenAndSeven.substr(1), 1}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_AutoCorrect" : "_NoAutoCorrect");
    });

}  // namespace
}  // namespace orpa::test
