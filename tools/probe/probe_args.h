#pragma once
// Command line of the probe: a subcommand, one project file and the subcommand's options.
//
//   probe SUBCOMMAND FILE.lad [--name VALUE | --name=VALUE]...
//
// Every option of the subcommand's table is checked: an unknown option, one given twice, one
// without its value, a required one left out, a second file name, and a value that is not a
// number of the allowed range or not one of the allowed words are all refused with a reason.
// Nothing is guessed or clamped.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orpa::probe {

// Exit status of a refused command line, and of a request that could not be carried out.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFailed = 1;

// A refusal: the exit status and a one-line reason.
class ProbeError : public std::runtime_error {
  public:
    ProbeError(int exitCode, const std::string& reason)
        : std::runtime_error(reason), exitCode_(exitCode) {}
    int ExitCode() const { return exitCode_; }

  private:
    int exitCode_;
};

struct OptionSpec {
    std::string_view name;  // without the leading "--"
    bool required;
};

// The parsed command line of one subcommand. The typed getters check the value and throw a
// usage ProbeError naming the option when it does not fit.
class ProbeArgs {
  public:
    // Parses args (the words after the subcommand name) against the subcommand's options.
    static ProbeArgs Parse(std::string_view command, std::span<const std::string> args,
                           std::span<const OptionSpec> options);

    const std::string& File() const { return file_; }
    bool Has(std::string_view name) const;

    // The text of an option (empty text only when given as "--name=").
    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    // A whole decimal integer within lo..hi.
    int64_t Int(std::string_view name, int64_t lo, int64_t hi) const;
    // A finite decimal number within lo..hi (either end given as nullopt: open).
    double Number(std::string_view name, std::optional<double> lo, std::optional<double> hi,
                  double fallback) const;
    // One of the given words.
    std::string Choice(std::string_view name, std::span<const std::string_view> words,
                       std::string_view fallback) const;
    // "FIRST-LAST" with lo <= FIRST <= LAST <= hi.
    std::pair<int64_t, int64_t> Range(std::string_view name, int64_t lo, int64_t hi) const;

    // A usage refusal "probe COMMAND: --name: what".
    [[noreturn]] void Refuse(std::string_view name, const std::string& what) const;

  private:
    std::string command_;
    std::string file_;
    std::map<std::string, std::string, std::less<>> values_;
};

// A whole decimal integer (optional sign, digits only), or nothing.
std::optional<int64_t> ParseInteger(std::string_view s);
// A finite decimal number in the C notation (optional sign, digits, ".", exponent), or nothing.
std::optional<double> ParseDecimal(std::string_view s);

}  // namespace orpa::probe
