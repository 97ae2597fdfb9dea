// A save writes what the models hold, not what the boxes show: a project opened and saved at
// once gives back its bytes, and so does one saved after the user went through every page and
// every box, opened General Options or switched the display unit and back, in metres and in
// feet, also where the project holds more decimals than its boxes show.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <iomanip>
#include <sstream>
#include <tuple>

#include "fixture.h"
#include "mainwindow/core/input_text.h"
#include "model/numeric.h"
#include "model/project_file.h"
#include "model/units.h"
#include "page_widgets.h"
#include "shell/program/options_dialog.h"
#include "support/choose.h"

namespace orpa::test {
namespace {

enum class Saved {
    kDefaultStandard,  // the default projects of both systems, saved without a file
    kDefaultCompact,
    kDecimals,         // a file with more decimals than the boxes show
    kStoredThirdArea,  // a file with two areas in use and a third one stored
    kFlownPinFile,     // the stored project files of the file tests
    kStackedBassFile,
};
enum class Walk { kAtOnce, kEveryPage, kEveryBox, kOptionsOk, kOptionsCancel, kUnitAndBack, kAll };

using Case = std::tuple<Saved, bool /*meters*/, Walk>;

const char* Name(Saved s) {
    static const char* const names[] = {"DefaultStandard", "DefaultCompact", "Decimals",
                                        "StoredThirdArea", "FlownPinFile",   "StackedBassFile"};
    return names[static_cast<int>(s)];
}
const char* Name(Walk w) {
    static const char* const names[] = {"SavedAtOnce",   "EveryPage",   "EveryBox", "OptionsOk",
                                        "OptionsCancel", "UnitAndBack", "All"};
    return names[static_cast<int>(w)];
}
void PrintTo(Saved s, std::ostream* os) {
    *os << Name(s);
}
void PrintTo(Walk w, std::ostream* os) {
    *os << Name(w);
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const auto [s, meters, w] = info.param;
    return std::string(Name(s)) + (meters ? "_Metres_" : "_Feet_") + Name(w);
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool WriteBytes(const QString& path, const std::vector<uint8_t>& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(bytes.data()),
                                                   qint64(bytes.size())) == qint64(bytes.size());
}

LoadResult Parse(const QByteArray& bytes, const SystemStore& store) {
    return ParseProject(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())),
        store);
}

// The stored values that differ between two saved files, by name, for the failure message.
std::string Differences(const QByteArray& want, const QByteArray& got, const SystemStore& store) {
    const LoadResult a = Parse(want, store);
    const LoadResult b = Parse(got, store);
    if (!a.Ok() || !b.Ok()) return "a file does not load back";
    const Project& p = a.loaded->project;
    const Project& q = b.loaded->project;
    std::ostringstream out;
    out << std::setprecision(9);
    auto pair = [&](const char* what, std::array<float, 2> x, std::array<float, 2> y) {
        if (x != y)
            out << what << " " << x[0] << ", " << x[1] << " saved as " << y[0] << ", " << y[1]
                << "; ";
    };
    pair("room", p.room.GFAGetRoomDims(), q.room.GFAGetRoomDims());
    pair("reference", p.room.GFAGetPointOfRef(), q.room.GFAGetPointOfRef());
    pair("FOH", p.room.GFAGetFOH(), q.room.GFAGetFOH());
    for (int16_t i = 1; i <= 3; ++i) {
        const auto x = p.room.GFAGetAudienceAreaByIndex(i);
        const auto y = q.room.GFAGetAudienceAreaByIndex(i);
        for (size_t k = 0; k < x.size(); ++k) {
            if (x[k] != y[k])
                out << "area " << i << " value " << k << " " << x[k] << " saved as " << y[k]
                    << "; ";
        }
    }
    if (p.room.GSGetProjectName() != q.room.GSGetProjectName()) out << "project name; ";
    pair("cradle", p.lineArray.GFAGetCradleCoord(), q.lineArray.GFAGetCradleCoord());
    pair("bass box", p.lineArray.GFAGetBassBoxCoord(), q.lineArray.GFAGetBassBoxCoord());
    if (!(p.subArray == q.subArray)) out << "sub array; ";
    if (p.lineArray.GIAGetAllType() != q.lineArray.GIAGetAllType()) out << "types; ";
    if (p.lineArray.GIAGetAllAngle() != q.lineArray.GIAGetAllAngle()) out << "angles; ";
    return out.str();
}

// The project of the window as Save As writes it.
QByteArray SaveAs(WindowFixture& f, const QString& path) {
    f.dialogs.files = {path};
    f.window->RunMenuCommand(f.window->menu().mnuSaveAs);
    return Bytes(path);
}

// General Options: each step is clicked in the dialog, then Done (or the dialog cancelled).
void RunOptions(WindowFixture& f, bool ok, int unitOption = -1) {
    WhenShown<frmOptions>([ok, unitOption](frmOptions* d) {
        if (unitOption >= 0) d->Meters_opt[static_cast<size_t>(unitOption)]->click();
        if (ok) {
            d->Done_cmb->click();
        } else {
            d->reject();
        }
    });
    f.window->RunMenuCommand(f.window->menu().mnuGenOptions);
    f.Settle();
}

// The file a project starts from: the default project as the window saves it, with the
// case's values; empty for a default project, which is saved without a file.
QString StartFile(Saved saved, const QTemporaryDir& dir) {
    if (saved == Saved::kDefaultStandard || saved == Saved::kDefaultCompact) return {};
    if (saved == Saved::kFlownPinFile || saved == Saved::kStackedBassFile) {
        const QString path = dir.filePath(QStringLiteral("stored.lad"));
        EXPECT_TRUE(QFile::copy(
            QStringLiteral(ORPA_SOURCE_DIR "/tests/fuzz/corpus/fuzz_project_load/") +
                (saved == Saved::kFlownPinFile ? "v2_flown_pin.lad" : "v2_stacked_bass.lad"),
            path));
        return path;
    }
    WindowFixture plain;
    const LoadResult loaded =
        Parse(SaveAs(plain, dir.filePath(QStringLiteral("base.lad"))), plain.app.store);
    EXPECT_TRUE(loaded.Ok()) << loaded.sDetail;
    Project p = loaded.loaded->project;
    Room& r = p.room;
    if (saved == Saved::kDecimals) {
        EXPECT_TRUE(r.GBSetRoomDims(std::array<float, 2>{30.0004f, 8.00003f}));
        EXPECT_TRUE(r.GBSetFOH(std::array<float, 2>{20.00049f, 2.2f}));
        EXPECT_TRUE(r.GBSetPointOfRef(std::array<float, 2>{0.0003f, 0.0f}));
        EXPECT_TRUE(r.GBSetAudienceArea1(
            std::array<float, 6>{5.0004f, 1.7f, 20.0004f, 1.70001f, 0.0004f, 15.0004f}));
        EXPECT_TRUE(r.GBSetAudienceArea3(
            std::array<float, 6>{18.0f, 3.5004f, 27.4f, 6.93f, 20.0004f, 10.0004f}));
        EXPECT_TRUE(r.GBSetProjectName("  Hall  "));
        EXPECT_TRUE(p.lineArray.GBSetCradleCoord(std::array<float, 2>{1.00049f, 7.5001f}));
        EXPECT_TRUE(p.lineArray.GBSetBassBoxCoord(std::array<float, 2>{1.0f, 0.0001f}));
        p.subArray.faSubPos[0] = -9.0001f;
    } else {
        EXPECT_TRUE(r.GBSetNumAreas(2));
    }
    const QString path = dir.filePath(QStringLiteral("start.lad"));
    EXPECT_TRUE(WriteBytes(path, SerializeProject(p)));
    return path;
}

// Opens a file as the user does; false when it did not open without a message.
bool OpenAsUser(WindowFixture& f, const QString& path) {
    f.dialogs.files = {path};
    f.window->RunMenuCommand(f.window->menu().mnuOpen);
    f.Settle();
    return f.window->Document().ProjectFile() == path && f.dialogs.messages.isEmpty();
}

class SavedValues : public testing::TestWithParam<Case> {
  protected:
    QTemporaryDir dir;
};

TEST_P(SavedValues, SaveWritesWhatTheModelsHold) {
    const auto [saved, meters, walk] = GetParam();
    const int system = saved == Saved::kDefaultCompact ? 1 : 0;
    const QString start = StartFile(saved, dir);
    // The bytes the save must give back: the file itself, or the default project as a window
    // in metres saves it at once.
    QByteArray expected;
    if (start.isEmpty()) {
        WindowFixture reference(system);
        expected = SaveAs(reference, dir.filePath(QStringLiteral("reference.lad")));
    } else {
        expected = Bytes(start);
    }
    ASSERT_FALSE(expected.isEmpty());

    WindowFixture f(system, nullptr, meters);
    f.ShowAt(1280, 800);
    QApplication::setActiveWindow(f.window.get());
    if (!start.isEmpty()) {
        ASSERT_TRUE(OpenAsUser(f, start)) << "the file opens without a correction";
    }

    const bool all = walk == Walk::kAll;
    if (walk == Walk::kEveryPage || all) {
        for (int page : {1, 2, 3, 0}) {
            f.window->SetCurrentPage(page);
            f.Settle();
        }
    }
    if (walk == Walk::kEveryBox || all) {
        EXPECT_GT(TabThroughEveryBox(f), 40);
        f.window->SetCurrentPage(0);
        f.Settle();
    }
    if (walk == Walk::kOptionsOk || all) RunOptions(f, true);
    if (walk == Walk::kOptionsCancel) RunOptions(f, false);
    if (walk == Walk::kUnitAndBack || all) {
        const int shown = meters ? 0 : 1;
        RunOptions(f, true, 1 - shown);
        ASSERT_EQ(f.settings.bUnitsMeters, !meters);
        RunOptions(f, true, shown);
        ASSERT_EQ(f.settings.bUnitsMeters, meters);
    }

    const QByteArray written = SaveAs(f, dir.filePath(QStringLiteral("saved.lad")));
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected) << Differences(expected, written, f.app.store);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWalk, SavedValues,
    testing::Combine(testing::Values(Saved::kDefaultStandard, Saved::kDefaultCompact,
                                     Saved::kDecimals, Saved::kStoredThirdArea,
                                     Saved::kFlownPinFile, Saved::kStackedBassFile),
                     testing::Bool(),
                     testing::Values(Walk::kAtOnce, Walk::kEveryPage, Walk::kEveryBox,
                                     Walk::kOptionsOk, Walk::kOptionsCancel, Walk::kUnitAndBack,
                                     Walk::kAll)),
    CaseName);

// What the user types still reaches the models, in the display unit, and nothing else
// changes: every field the edit does not touch is saved as the file holds it.
struct TypedCase {
    const char* what;
    void (*edit)(FrmMain& w);
    // The file's project as the save must write it after the edit.
    void (*expect)(Project& p, bool meters);
};

// A typed length in metres, as the model stores it.
float Typed(double typed, bool meters) {
    return static_cast<float>(typed * MetresPerTyped(meters));
}
// A stored length as its box shows it (3 decimals), and read back from that text.
std::string Shown(float metres, bool meters) {
    return RoundedText(static_cast<double>(metres) * ShownPerMetre(meters), 3, NumberFormat{U'.'});
}
float ShownBack(float metres, bool meters) {
    return Typed(StrToNum(Shown(metres, meters)), meters);
}

void Type(FrmMain& w, int page, const char* box, const char* text) {
    w.SetCurrentPage(page);
    auto* edit = Named<CommitLineEdit>(&w, QString::fromLatin1(box));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Tab);  // the focus moves on: the box commits
}

void ChooseAreas(FrmMain& w, int areas) {
    Choose(Named<QComboBox>(&w, QStringLiteral("numAreas_cmb")), areas - 1);
}

class TypedValues : public testing::TestWithParam<std::tuple<TypedCase, bool>> {
  protected:
    QTemporaryDir dir;
};

TEST_P(TypedValues, ReachTheModelsAndTheRestKeepsItsValue) {
    const auto [c, meters] = GetParam();
    const QString start = StartFile(Saved::kDecimals, dir);
    WindowFixture f(0, nullptr, meters);
    f.ShowAt(1280, 800);
    QApplication::setActiveWindow(f.window.get());
    ASSERT_TRUE(OpenAsUser(f, start));
    c.edit(*f.window);
    f.Settle();
    const QByteArray written = SaveAs(f, dir.filePath(QStringLiteral("saved.lad")));

    const LoadResult loaded = Parse(Bytes(start), f.app.store);
    ASSERT_TRUE(loaded.Ok());
    Project expected = loaded.loaded->project;
    c.expect(expected, meters);
    const std::vector<uint8_t> bytes = SerializeProject(expected);
    const QByteArray want(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    EXPECT_TRUE(written == want) << Differences(want, written, f.app.store);
}

const TypedCase kTypedCases[] = {
    {"RoomHeight", [](FrmMain& w) { Type(w, 0, "RoomHeight_txt", "10"); },
     [](Project& p, bool m) {
         p.room.GBSetRoomDims(std::array<float, 2>{30.0004f, Typed(10, m)});
     }},
    {"FohX", [](FrmMain& w) { Type(w, 0, "FOHX_txt", "21"); },
     [](Project& p, bool m) {
         p.room.GBSetFOH(std::array<float, 2>{Typed(21, m), 2.2f});
     }},
    // The start point typed: the end point follows from the boxes as they show the area
    // (angle 0.0004 shows as 0); the start y, the angle and the length keep their values.
    {"AreaStartX", [](FrmMain& w) { Type(w, 0, "txtXone(0)", "6"); },
     [](Project& p, bool m) {
         AudienceArea a = p.room.GFAGetAudienceArea1();
         const NumberFormat fmt{U'.'};
         const double length = StrToNum(Shown(a[5], m));
         const double y1 = StrToNum(Shown(a[1], m));
         a[0] = Typed(6, m);
         a[2] = Typed(StrToNum(RoundedText(6 + length, 2, fmt)), m);
         a[3] = Typed(StrToNum(RoundedText(y1, 2, fmt)), m);
         p.room.GBSetAudienceArea1(a);
     }},
    {"CradleY", [](FrmMain& w) { Type(w, 1, "Cradle_txt(1)", "8"); },
     [](Project& p, bool m) {
         p.lineArray.GBSetCradleCoord(std::array<float, 2>{1.00049f, Typed(8, m)});
     }},
    {"BassBoxX", [](FrmMain& w) { Type(w, 1, "BassBox_txt(0)", "2"); },
     [](Project& p, bool m) {
         p.lineArray.GBSetBassBoxCoord(std::array<float, 2>{Typed(2, m), 0.0001f});
     }},
    // Fewer areas store zeros for the others; back in use they take what their boxes show.
    {"OneAreaThenThree",
     [](FrmMain& w) {
         ChooseAreas(w, 1);
         ChooseAreas(w, 3);
     },
     [](Project& p, bool m) {
         for (int16_t n : {2, 3}) {
             const std::vector<float> stored = p.room.GFAGetAudienceAreaByIndex(n);
             AudienceArea a{};
             for (size_t k = 0; k < a.size(); ++k) {
                 // The angle is in degrees in either unit.
                 a[k] = k == 4 ? ShownBack(stored[k], true) : ShownBack(stored[k], m);
             }
             if (n == 2) p.room.GBSetAudienceArea2(a);
             if (n == 3) p.room.GBSetAudienceArea3(a);
         }
     }},
};

std::string TypedName(const testing::TestParamInfo<std::tuple<TypedCase, bool>>& info) {
    return std::string(std::get<0>(info.param).what) +
           (std::get<1>(info.param) ? "_Metres" : "_Feet");
}

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.what;
}

INSTANTIATE_TEST_SUITE_P(EveryBoxKind, TypedValues,
                         testing::Combine(testing::ValuesIn(kTypedCases), testing::Bool()),
                         TypedName);

}  // namespace
}  // namespace orpa::test
