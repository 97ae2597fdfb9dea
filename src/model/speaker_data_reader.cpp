/*
 * Parses the text of a loudspeaker data file into a level and a phase table, and reads whole files
 * into memory under a size limit. A small state machine takes the bands in the order of
 * kNominalFreq, five data lines after each frequency line, and passes over lines it does not
 * expect. Each list fills part of one band's row. ReadSpeakerDataInto hands the tables over only
 * after every band was read.
 */
#include "model/speaker_data_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <vector>

#include "model/numeric.h"

namespace orpa {

namespace {

// The quotation marks belong to the key, which must match exactly.
constexpr std::string_view kKeyFrequency = "\"Frequency\"";
constexpr std::string_view kKeyPhaseData = "\"PhaseData\"";
// B0 is the degree sign as a single cp1252 byte. In UTF-8 text a C2 byte stands before it, so
// these keys would not be found.
constexpr std::string_view kKey90 = "90\xB0";
constexpr std::string_view kKey270 = "270\xB0";

// Splits the bytes into lines at CRLF, LF or CR. A last line without an end counts.
class LineReader {
  public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    bool Next(std::string_view& line) {
        // A line end at the very end of the data therefore adds no extra empty line.
        if (rest_.empty()) return false;
        size_t end = rest_.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            line = rest_;
            rest_ = {};
        } else {
            line = rest_.substr(0, end);
            size_t skip =
                (rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n') ? 2 : 1;
            rest_.remove_prefix(end + skip);
        }
        // Skipped and empty lines count too, so the number reported with an error is the line's
        // 1-based position in the data.
        ++number_;
        return true;
    }
    int number() const { return number_; }

  private:
    std::string_view rest_;
    int number_ = 0;
};

enum class Half { Upper90, Lower270 };

// Stores one level or phase list of band `band`. Values beyond the table's 72 angle indices
// are dropped; a value that does not fit a 32-bit float fails the list.
bool StoreList(std::string_view list, Half half, bool isPhase, int band, DirectivityTable& t) {
    // An empty list still yields one empty element, so the size() - 1 below cannot wrap around.
    std::vector<std::string_view> elems;
    size_t start = 0;
    while (true) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) {
            elems.push_back(list.substr(start));
            break;
        }
        elems.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    // The 90° list's last element is not used: its 180° value comes from the 270° list.
    size_t count = half == Half::Upper90 ? elems.size() - 1 : elems.size();
    if (count > static_cast<size_t>(kNumAngles)) count = kNumAngles;
    for (size_t k = 0; k < count; ++k) {
        double v = StrToNum(elems[k]);
        if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        float f = static_cast<float>(v);
        // Brings a negative phase up by one turn: -90 is stored as 270.
        if (isPhase && f < 0.0f) f += 360.0f;  // one step only: -400 stays -40
        int ki = static_cast<int>(k);
        // The 90° list runs backwards around the circle: element 0 goes to index 0, element 1 to
        // 71, element 35 to 37. The 270° list runs forwards from 0. Both write index 0, and the
        // 270° list, read later, wins.
        int j = half == Half::Upper90 ? (kNumAngles - ki) % kNumAngles : ki;
        t.at(band, j) = f;
    }
    return true;
}

}  // namespace

SpeakerDataResult ReadSpeakerData(std::string_view bytes) {
    SpeakerDataResult r;
    LineReader lines(bytes);
    std::string_view line;
    // The first ten lines are skipped without a look at their content.
    for (int i = 0; i < 10; ++i)
        if (!lines.Next(line)) return r;  // no bands: incomplete

    // State 0 awaits the next band's frequency line; states 1..5 its five data lines.
    int state = 0;
    int band = 0;
    while (lines.Next(line)) {
        if (line.empty()) continue;
        const size_t comma = line.find(',');
        const std::string_view key = line.substr(0, comma);
        // Without a comma the whole line is the key and the list is empty.
        const std::string_view rest =
            comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 1);
        bool stored = true;
        switch (state) {
            case 0:
                if (key != kKeyFrequency) break;
                // The number must equal the expected band's exactly, so a missing or swapped band
                // stops the reading here.
                if (StrToNumPlain(rest) !=
                    static_cast<double>(kNominalFreq[static_cast<size_t>(band)])) {
                    r.status = SpeakerDataStatus::FrequencyMismatch;
                    r.line = lines.number();
                    return r;
                }
                state = 1;
                break;
            case 1:
            case 2:
            case 4:
            case 5: {
                const bool upper = state == 1 || state == 4;
                // The angle may stand anywhere in the key. On a mismatch the state stays, and the
                // next line is tried.
                if (key.find(upper ? kKey90 : kKey270) == std::string_view::npos) break;
                const bool isPhase = state >= 4;
                stored = StoreList(rest, upper ? Half::Upper90 : Half::Lower270, isPhase, band,
                                   isPhase ? r.phase : r.level);
                if (!stored) break;
                if (state == 5) {
                    ++band;
                    r.bandsComplete = band;
                    state = 0;
                } else {
                    ++state;
                }
                break;
            }
            case 3:
                // This line separates levels from phases, whose angle keys are alike; without it
                // the phase lists are never read.
                if (key == kKeyPhaseData) state = 4;
                break;
        }
        if (!stored) {
            r.status = SpeakerDataStatus::ValueOutOfRange;
            r.line = lines.number();
            return r;
        }
        // Must be tested before another line is handled, since state 0 would then index
        // kNominalFreq past its last band. Anything after the last band is ignored.
        if (band == kNumBands) {
            r.status = SpeakerDataStatus::Ok;
            return r;
        }
    }
    return r;  // the data ended first: incomplete
}

SpeakerDataStatus ReadSpeakerDataInto(std::string_view bytes, DirectivityTable& level,
                                      DirectivityTable& phase) {
    // Parsing fills a local result, because a failed read can leave its tables half filled; the
    // caller's tables then keep their old values.
    SpeakerDataResult r = ReadSpeakerData(bytes);
    if (r.ok()) {
        level = r.level;
        phase = r.phase;
    }
    return r.status;
}

FileBytes ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    FileBytes out;
    std::error_code ec;
    // Opening a folder for reading can succeed on POSIX systems and fail only at the first read.
    // Errors of this check are ignored, as fopen then reports the cause.
    if (std::filesystem::is_directory(path, ec)) {
        out.error = std::make_error_code(std::errc::is_a_directory).message();
        return out;
    }
    // Standard C does not oblige fopen to set errno; clearing it keeps a stale code out of the
    // message, and EIO stands in when none is set.
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        out.error = std::error_code(errno ? errno : EIO, std::generic_category()).message();
        return out;
    }
    char buf[65536];
    bool tooLarge = false;
    while (true) {
        size_t n = std::fread(buf, 1, sizeof buf, f);
        if (n > 0) {
            // Tested before appending, so out.bytes never grows past maxBytes; a file of exactly
            // that size is accepted.
            if (out.bytes.size() + n > maxBytes) {
                tooLarge = true;
                break;
            }
            out.bytes.append(buf, n);
        }
        // A short read means end of file or an error; ferror below tells which.
        if (n < sizeof buf) break;
    }
    const bool readError = !tooLarge && std::ferror(f);
    // Saved first because fclose may change errno.
    const int err = errno;
    std::fclose(f);
    if (tooLarge) {
        out.bytes.clear();
        out.error = std::make_error_code(std::errc::file_too_large).message();
        return out;
    }
    if (readError) {
        out.bytes.clear();
        out.error = std::error_code(err ? err : EIO, std::generic_category()).message();
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace orpa
