/*
 * Turns the words after a subcommand name into checked values, in two stages. Parse sorts the
 * words by their form into one file name and a map of option texts, and refuses unknown, repeated
 * or missing options. The typed getters read those texts later and test type and range, so a bad
 * number surfaces only when its getter is called. Refusals from both stages go through Usage,
 * which throws a ProbeError carrying kExitUsage.
 */
#include "probe_args.h"

#include <charconv>
#include <cmath>

namespace orpa::probe {

namespace {

[[noreturn]] void Usage(std::string_view command, const std::string& what) {
    throw ProbeError(kExitUsage, "probe " + std::string(command) + ": " + what);
}

// The match is exact and case-sensitive, with no abbreviations. The load and rigging subcommands
// pass an empty table, so this returns null for whatever option they are given.
const OptionSpec* FindOption(std::span<const OptionSpec> options, std::string_view name) {
    for (const OptionSpec& o : options)
        if (o.name == name) return &o;
    return nullptr;
}

// to_chars gives the shortest text that reads back to the same double, whatever the locale: a
// limit of 0.5 prints as "0.5", where std::to_string would give "0.500000".
std::string FormatNumber(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

std::optional<int64_t> ParseInteger(std::string_view s) {
    // from_chars accepts no leading '+', so it is taken off here: "+7" reads as 7. The next test
    // refuses a second one, as in "++7", and a lone "+".
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end pointer is tested too:
    // "12x" yields 12 with the pointer on the x and is refused. A value beyond int64_t comes back
    // as an error code.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseDecimal(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    // Plain decimal notation only: no "inf", "nan" or hexadecimal forms.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The character filter lets malformed text such as "1-2" or "1e" through; the end pointer
    // catches it here. "1e999" fails through the error code.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

ProbeArgs ProbeArgs::Parse(std::string_view command, std::span<const std::string> args,
                           std::span<const OptionSpec> options) {
    ProbeArgs a;
    a.command_ = command;
    bool haveFile = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // A bare "--" falls through to the next branch and is refused there, while a single "-"
        // counts as a file name.
        if (word.size() > 2 && word.starts_with("--")) {
            std::string name = word.substr(2);
            std::optional<std::string> value;
            // Only the first '=' splits, so "--out=a=b.f32" gives the value "a=b.f32". "--out="
            // stores an empty text and still counts as given.
            if (const size_t eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.resize(eq);
            }
            if (!FindOption(options, name)) Usage(command, "unknown option --" + name);
            if (a.values_.contains(name)) Usage(command, "--" + name + " given twice");
            if (!value) {
                // The next word is the value, unless there is none or it is another option.
                if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
                    Usage(command, "--" + name + " needs a value");
                // A value may start with a single '-', so "--temperature -5" works. Advancing i
                // keeps the value from being read again as the file name.
                value = args[++i];
            }
            a.values_.emplace(name, *value);
        } else if (word.size() > 1 && word.front() == '-') {
            Usage(command, "unknown option " + word);
        } else {
            if (haveFile) Usage(command, "more than one project file given (\"" + word + "\")");
            if (word.empty()) Usage(command, "empty project file name");
            a.file_ = word;
            haveFile = true;
        }
    }
    if (!haveFile) Usage(command, "no project file given");
    // Checked after the loop because options may stand in any order, before or after the file
    // name.
    for (const OptionSpec& o : options)
        if (o.required && !a.values_.contains(o.name))
            Usage(command, "--" + std::string(o.name) + " is required");
    return a;
}

bool ProbeArgs::Has(std::string_view name) const {
    return values_.find(name) != values_.end();
}

std::string ProbeArgs::Text(std::string_view name, std::string_view fallback) const {
    const auto it = values_.find(name);
    return it == values_.end() ? std::string(fallback) : it->second;
}

void ProbeArgs::Refuse(std::string_view name, const std::string& what) const {
    Usage(command_, "--" + std::string(name) + ": " + what);
}

// There is no fallback: an option left out reads as empty text and is refused as not a whole
// number, so use this for required options. Refuse does not return, which makes the later *v
// valid.
int64_t ProbeArgs::Int(std::string_view name, int64_t lo, int64_t hi) const {
    const std::string text = Text(name);
    const std::optional<int64_t> v = ParseInteger(text);
    const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
    if (!v) Refuse(name, "\"" + text + "\" is not a whole number (" + range + ")");
    if (*v < lo || *v > hi) Refuse(name, text + " is outside " + range);
    return *v;
}

double ProbeArgs::Number(std::string_view name, std::optional<double> lo, std::optional<double> hi,
                         double fallback) const {
    // The fallback is returned without a range check.
    if (!Has(name)) return fallback;
    const std::string text = Text(name);
    const std::optional<double> v = ParseDecimal(text);
    if (!v) Refuse(name, "\"" + text + "\" is not a finite decimal number");
    if (lo && hi && (*v < *lo || *v > *hi))
        Refuse(name, text + " is outside " + FormatNumber(*lo) + " to " + FormatNumber(*hi));
    if (lo && !hi && *v < *lo) Refuse(name, text + " is below " + FormatNumber(*lo));
    if (hi && !lo && *v > *hi) Refuse(name, text + " is above " + FormatNumber(*hi));
    return *v;
}

std::string ProbeArgs::Choice(std::string_view name, std::span<const std::string_view> words,
                              std::string_view fallback) const {
    if (!Has(name)) return std::string(fallback);
    const std::string text = Text(name);
    std::string allowed;
    for (std::string_view w : words) {
        if (w == text) return text;
        allowed += (allowed.empty() ? "" : " or ") + std::string(w);
    }
    // Reached only when no word matched; Refuse throws, so no return follows.
    Refuse(name, "\"" + text + "\" is not " + allowed);
}

std::pair<int64_t, int64_t> ProbeArgs::Range(std::string_view name, int64_t lo, int64_t hi) const {
    const std::string text = Text(name);
    const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
    // The separator is the first '-' after the first character (a leading '-' is a sign).
    const size_t dash = text.find('-', 1);
    if (dash == std::string::npos)
        Refuse(name, "\"" + text + "\" is not FIRST-LAST (whole numbers " + range + ")");
    // "3-7" splits at index 1 into 3 and 7; "-2-5" splits at index 2 into -2 and 5, and the range
    // test then judges the -2. A single band must be written as "5-5".
    const std::optional<int64_t> first = ParseInteger(std::string_view(text).substr(0, dash));
    const std::optional<int64_t> last = ParseInteger(std::string_view(text).substr(dash + 1));
    if (!first || !last)
        Refuse(name, "\"" + text + "\" is not FIRST-LAST (whole numbers " + range + ")");
    if (*first < lo || *first > hi || *last < lo || *last > hi)
        Refuse(name, text + " has a band outside " + range);
    if (*first > *last) Refuse(name, text + " runs backwards (FIRST above LAST)");
    return {*first, *last};
}

}  // namespace orpa::probe
