#pragma once
// Reader of the loudspeaker directivity data files (bin/system.dat, bin/systemsm.dat and
// imported *.xhn files of the same text format).
//
// Format: single-byte (cp1252) text, CRLF, LF or CR line ends. Ten header lines, then for each
// of the 22 bands in order: a line keyed "Frequency" (with its double quotes) whose value is
// the band's nominal frequency, a level line for the 90° half and one for the 270° half, a
// line keyed "PhaseData", and the two phase lines in the same order. Other lines before and
// between them are skipped. A line's key is the text before its first comma; the level and
// phase lines are found by a key containing "90°" or "270°" (the degree sign is byte 0xB0),
// their values are comma-separated, one per 5° from 0° to 180°.
//
// Angle index j of a table stands for 5*j degrees: the 270° line fills 0..36 (j = k), the 90°
// line 37..71 (j = (72 - k) mod 72, its last list element unused).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/system_data.h"

namespace orpa {

// Band frequencies in Hz that a data file must present in this order.
inline constexpr std::array<int32_t, kNumBands> kNominalFreq = {
    100,  125,  160,  200,  250,  315,  400,  500,  630,  800,   1000,
    1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500};

// The message shown when a data file does not hold 22 complete bands.
inline constexpr const char* kLoadDataFailed = "Load data failed";

enum class SpeakerDataStatus {
    Ok,                 // 22 complete bands
    Incomplete,         // the data ended before the 22nd band's 270° phase line
    FrequencyMismatch,  // a "Frequency" line gave another frequency than the next band's
    ValueOutOfRange,    // a level or phase does not fit a 32-bit float
};

struct SpeakerDataResult {
    SpeakerDataStatus status = SpeakerDataStatus::Incomplete;
    int bandsComplete = 0;  // bands read up to and including their 270° phase line
    int line = 0;           // 1-based line where reading stopped on an error (0 at the end)
    // The tables read; filled from zero by every read, meaningful only when ok().
    DirectivityTable level;
    DirectivityTable phase;

    bool ok() const { return status == SpeakerDataStatus::Ok; }
};

// Reads a data file's bytes into fresh tables. Never throws on bad data.
SpeakerDataResult ReadSpeakerData(std::string_view bytes);

// Reads a data file's bytes and, only when all 22 bands are complete, replaces the given
// tables by what was read. A failed read leaves them as they were. Returns the status.
SpeakerDataStatus ReadSpeakerDataInto(std::string_view bytes, DirectivityTable& level,
                                      DirectivityTable& phase);

// A whole file as bytes. On failure `ok` is false and `error` says why, in words fit for a
// message ("No such file or directory", "Is a directory", "File too large").
struct FileBytes {
    bool ok = false;
    std::string bytes;
    std::string error;
};

// Default limit of ReadFileBytes: far above any directivity file (some 30 kB).
inline constexpr std::uintmax_t kMaxDataFileBytes = 64u * 1024u * 1024u;

FileBytes ReadFileBytes(const std::filesystem::path& path,
                        std::uintmax_t maxBytes = kMaxDataFileBytes);

}  // namespace orpa
