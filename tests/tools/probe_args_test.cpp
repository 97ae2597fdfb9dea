// Command lines the probe refuses: each with exit status 2, nothing on standard output and a
// one-line reason on standard error that names what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tools/probe_fixture.h"

namespace orpa::probetest {
namespace {

// The options every line and map request needs, filled in where a case does not give
// (or, with "!name", drop) them.
const std::vector<std::pair<std::string, std::vector<std::string>>> kDefaults = {
    {"line",
     {"--area", "1", "--band", "10", "--averaging", "1", "--mode", "1", "--aweight", "0",
      "--points", "5"}},
    {"map", {"--cell", "0.5", "--bands", "5-7", "--out", "@out"}},
};

// One row of the table below: a command line in shorthand and the refusal it must produce. The
// shorthand is expanded in the test body, not here: "@" becomes the project file, "@name" a path
// made by Path, and "!name" keeps the default of --name from being added.
struct Refusal {
    const char* name;                // the case's name in the test list
    std::vector<std::string> words;  // "@" stands for a valid project file
    // Matched as a substring, so a row may stop before wording it does not want to pin down, as
    // "--cell: 0.001 m gives" does before the count.
    const char* reason;              // part of the reason on standard error
    // 2 is for a request refused for its wording or values. Rows that name a file or folder that
    // cannot be read or written set 1 instead.
    int status = 2;
};

// A failing case shows its command line.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << "probe";
    // Prints the words as the table holds them: "@" and "!area" stay unexpanded and added defaults
    // do not appear, so the line shown is shorter than the one that was run.
    for (const std::string& w : r.words) *os << ' ' << w;
}

// A line or map row gives only what matters to its case; the other required options come from
// kDefaults, so that a missing one does not cause a different refusal. Load and rigging have no
// entry there, and their rows run with just the words given.
const Refusal kRefusals[] = {
    {"NoSubcommand", {}, "no subcommand"},
    {"UnknownSubcommand", {"frob", "@"}, "unknown subcommand \"frob\""},
    {"LoadWithoutFile", {"load"}, "no project file given"},
    {"LoadWithTwoFiles", {"load", "@", "@"}, "more than one project file"},
    {"LoadWithLineOption", {"load", "@", "--area", "1"}, "unknown option --area"},
    {"LoadWithShortOption", {"load", "@", "-x"}, "unknown option -x"},
    {"RiggingWithDataOption", {"rigging", "@", "--data", "/tmp"}, "unknown option --data"},
    {"RiggingWithPointsOption", {"rigging", "--points=3", "@"}, "unknown option --points"},
    // line
    {"LineUnknownOption", {"line", "@", "--colour", "red"}, "unknown option --colour"},
    {"LineWithoutArea", {"line", "@", "!area"}, "--area is required"},
    {"LineWithoutPoints", {"line", "@", "!points"}, "--points is required"},
    {"LineAreaTwice", {"line", "@", "--area", "1", "--area", "2"}, "--area given twice"},
    {"LineAreaAtEnd", {"line", "@", "--area"}, "--area needs a value"},
    {"LineAreaBeforeOption", {"line", "@", "--area", "--band", "3"}, "--area needs a value"},
    {"LineAreaZero", {"line", "@", "--area", "0"}, "--area: 0 is outside 1 to 3"},
    {"LineAreaNotInProject",
     {"line", "@", "--area", "3"},
     "--area: 3 is not an area of the project (it has 2)"},
    {"LineAreaNotANumber", {"line", "@", "--area", "one"}, "--area: \"one\" is not a whole number"},
    {"LineBandAboveRange", {"line", "@", "--band", "22"}, "--band: 22 is outside 0 to 21"},
    {"LineBandNegative", {"line", "@", "--band", "-1"}, "--band: -1 is outside 0 to 21"},
    {"LineBandFraction", {"line", "@", "--band", "1.5"}, "--band: \"1.5\" is not a whole number"},
    {"LineBandEmpty", {"line", "@", "--band="}, "--band: \"\" is not a whole number"},
    {"LineAveragingAboveRange",
     {"line", "@", "--averaging", "4"},
     "--averaging: 4 is outside 0 to 3"},
    {"LineModeAboveRange", {"line", "@", "--mode", "3"}, "--mode: 3 is outside 0 to 2"},
    {"LineAWeightWord",
     {"line", "@", "--aweight", "yes"},
     "--aweight: \"yes\" is not a whole number (0 to 1)"},
    {"LineAWeightAboveRange", {"line", "@", "--aweight", "2"}, "--aweight: 2 is outside 0 to 1"},
    {"LinePointsNegative", {"line", "@", "--points", "-1"}, "--points: -1 is outside 0 to 32767"},
    {"LinePointsAboveRange",
     {"line", "@", "--points", "32768"},
     "--points: 32768 is outside 0 to 32767"},
    {"LinePointsOverflow",
     {"line", "@", "--points", "99999999999999999999"},
     "--points: \"99999999999999999999\""},
    {"LineKernelUnknown",
     {"line", "@", "--kernel", "slow"},
     "--kernel: \"slow\" is not fast or reference"},
    {"LineTemperatureAboveRange",
     {"line", "@", "--temperature", "60"},
     "--temperature: 60 is outside -20 to 50"},
    {"LineTemperatureNan",
     {"line", "@", "--temperature", "nan"},
     "--temperature: \"nan\" is not a finite decimal"},
    {"LineTemperatureInfinite",
     {"line", "@", "--temperature", "1e999"},
     "--temperature: \"1e999\" is not a finite"},
    {"LineTemperatureDecimalComma",
     {"line", "@", "--temperature", "21,5"},
     "--temperature: \"21,5\" is not a finite"},
    {"LineDataFolderMissing",
     {"line", "@", "--data", "/nonexistent-probe-data"},
     "/nonexistent-probe-data/system.dat",
     1},
    {"LineProjectMissing", {"line", "@missing"}, "refused (file_missing)", 1},
    // map
    {"MapWithoutOut", {"map", "@", "!out"}, "--out is required"},
    {"MapOutEmpty", {"map", "@", "--out="}, "--out: empty file name"},
    {"MapBandsSingle", {"map", "@", "--bands", "5"}, "--bands: \"5\" is not FIRST-LAST"},
    {"MapBandsNotANumber", {"map", "@", "--bands", "5-x"}, "--bands: \"5-x\" is not FIRST-LAST"},
    {"MapBandsAboveRange",
     {"map", "@", "--bands", "0-22"},
     "--bands: 0-22 has a band outside 0 to 21"},
    {"MapBandsNegative",
     {"map", "@", "--bands", "-1-3"},
     "--bands: -1-3 has a band outside 0 to 21"},
    {"MapBandsBackwards", {"map", "@", "--bands", "7-5"}, "--bands: 7-5 runs backwards"},
    {"MapCellZero", {"map", "@", "--cell", "0"}, "--cell: 0 is not a cell edge above 0 m"},
    {"MapCellNegative",
     {"map", "@", "--cell", "-0.1"},
     "--cell: -0.1 is not a cell edge above 0 m"},
    {"MapCellTiny", {"map", "@", "--cell", "1e-50"}, "--cell: 1e-50 is not a cell edge above 0 m"},
    {"MapCellTooManyCells", {"map", "@", "--cell", "0.001"}, "--cell: 0.001 m gives"},
    {"MapKernelUnknown",
     {"map", "@", "--kernel", "fastest"},
     "--kernel: \"fastest\" is not fast or reference"},
    {"MapOutFolderMissing", {"map", "@", "--out", "@nodir/m.f32"}, "cannot write", 1},
    {"MapOutIsTheProject", {"map", "@", "--out", "@"}, "is the project file itself"},
};

class ProbeRefusal : public ProbeTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ProbeRefusal, IsRefusedWithItsReason) {
    // The project must have exactly two areas: LineAreaNotInProject passes 3, which is within 1 to
    // 3, and expects the reason to say "it has 2".
    const std::string file = WriteProject("p.lad", FlownStandardProject());
    std::vector<std::string> words = GetParam().words;
    // NoSubcommand has no words at all, so there is no words[0] to look up.
    if (!words.empty()) {
        for (const auto& [command, defaults] : kDefaults) {
            if (words[0] != command) continue;
            // Names and values alternate in the list, hence the step of two; an entry added
            // without its value would make defaults[i + 1] read past the end.
            for (size_t i = 0; i < defaults.size(); i += 2) {
                const std::string& name = defaults[i];
                // An option counts as given in three forms: "--band", "--band=..." or "!band"
                // (substr(2) drops the dashes). The "=" form matters for LineBandEmpty, where
                // "--band=" must not be joined by a second --band.
                const auto given = [&](const std::string& w) {
                    return w == name || w.starts_with(name + "=") || w == "!" + name.substr(2);
                };
                // For LineAreaZero, {"line", "@", "--area", "0"} keeps its own area and gains
                // --band 10, --averaging 1, --mode 1, --aweight 0 and --points 5.
                if (std::none_of(words.begin(), words.end(), given))
                    words.insert(words.end(), {name, defaults[i + 1]});
            }
        }
    }
    // Only after the defaults are filled in: with "!area" removed earlier, --area 1 would be added
    // again and LineWithoutArea would no longer lack it.
    std::erase_if(words, [](const std::string& w) { return w.starts_with("!"); });
    for (std::string& w : words) {
        // Every "@" becomes the same path, which is how MapOutIsTheProject names the project as
        // its own output.
        if (w == "@") w = file;
        // "@out" turns into Path("out"), the file looked for at the end of the test.
        if (w.starts_with("@") && w.size() > 1) w = Path(w.substr(1));
    }
    const ProbeRun r = Run(words);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().reason), std::string::npos) << r.err;
    // One newline in all, and that one at the very end, together mean a single complete line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
    // A refused map request writes no file.
    EXPECT_FALSE(fs::exists(Path("out")));
    EXPECT_FALSE(fs::exists(Path("out.part")));
}

// The row's name ends the test's name, as in
// CommandLines/ProbeRefusal.IsRefusedWithItsReason/LineAreaZero. GoogleTest needs these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CommandLines, ProbeRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orpa::probetest
