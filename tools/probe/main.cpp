// probe: a headless view of the model, the project files and the SPL engine, for checks
// from outside the test suite. Development tool; not installed with the program.
//
//   probe load FILE.lad
//   probe rigging FILE.lad
//   probe line FILE.lad --area N --band B --averaging A --mode M --aweight 0|1 --points n
//              [--temperature T] [--kernel reference|fast] [--data DIR]
//   probe map FILE.lad --cell METRES --bands FIRST-LAST --out FILE.f32
//              [--temperature T] [--kernel reference|fast] [--data DIR]
//
// Output (one JSON object; lengths in metres, angles in degrees, weights in kg, numbers in the
// shortest form that reads back to the same float):
//   load     "accepted", "status" and "detail" of the load routine; for an accepted file also
//            "version", "compact_repaired", "room", "line_array" (stored values as loaded)
//            and "sub_array".
//   rigging  the array with its system current and its centre of mass computed: first angle,
//            pick hole (from 0, as the model counts; the printout shows it from 1), hanging
//            angle per hole, centre of mass, weights, bounds, array zero at the pick point,
//            acoustic origin and axis of every used position, and the printout (English,
//            metres, ".").
//   line     CalcLineSPL along audience area N over the band range of band B and averaging A
//            (0 third octave, 1 octave, 2 three octaves, 3 broadband), level mode M (0
//            relative, 1 continuous, 2 peak): the n levels, their maximum and minimum.
//   map      the raw band maps of the grid of square cells over the room, written to
//            FILE.f32 as little-endian 32-bit floats in the order band, row (top first),
//            column (left first); the JSON gives the grid: nx, ny, cell size, margins and
//            the centres of the first and last cell (m relative to the reference point).
// The air temperature defaults to that of the settings (21 deg C), the kernel to "fast", the
// directivity data to the build's bin/ folder.
//
// The result is one JSON object on standard output and exit status 0. When the request
// cannot be carried out, nothing is written to standard output, a one-line reason goes to
// standard error and the exit status is 2 for a refused command line, 1 otherwise.

#include <cstdio>
#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "json_writer.h"
#include "probe_args.h"
#include "probe_commands.h"

namespace {

constexpr const char* kUsage =
    "usage: probe load FILE.lad\n"
    "       probe rigging FILE.lad\n"
    "       probe line FILE.lad --area N --band B --averaging A --mode M --aweight 0|1\n"
    "                  --points n [--temperature T] [--kernel reference|fast] [--data DIR]\n"
    "       probe map FILE.lad --cell METRES --bands FIRST-LAST --out FILE.f32\n"
    "                 [--temperature T] [--kernel reference|fast] [--data DIR]\n";

// A reason as one line: line breaks inside it become blanks.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// The subcommands, for the reasons of a refusal.
const std::string kNames = "load, rigging, line or map";

int Run(const std::vector<std::string>& words) {
    using namespace orpa::probe;
    if (words.empty()) throw ProbeError(kExitUsage, "probe: no subcommand given (" + kNames + ")");
    const std::string& command = words.front();
    if (command == "--help" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::span<const std::string> args(words.data() + 1, words.size() - 1);
    struct Subcommand {
        const char* name;
        void (*run)(std::span<const std::string>, JsonWriter&);
    };
    static constexpr Subcommand kSubcommands[] = {
        {"load", RunLoad},
        {"rigging", RunRigging},
        {"line", RunLine},
        {"map", RunMap},
    };
    const Subcommand* sub = nullptr;
    for (const Subcommand& s : kSubcommands)
        if (command == s.name) sub = &s;
    if (!sub)
        throw ProbeError(kExitUsage,
                         "probe: unknown subcommand \"" + command + "\" (" + kNames + ")");
    JsonWriter out;
    sub->run(args, out);
    std::string text = out.Text();
    text += '\n';
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw ProbeError(kExitFailed, "probe: cannot write to standard output");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    try {
        return Run(words);
    } catch (const orpa::probe::ProbeError& e) {
        std::cerr << OneLine(e.what()) << '\n';
        return e.ExitCode();
    } catch (const std::exception& e) {
        std::cerr << "probe: " << OneLine(e.what()) << '\n';
        return orpa::probe::kExitFailed;
    }
}
