#pragma once
// The project file (*.lad): a whole project (venue, line array, sub-array inputs) to and from
// disk.
//
// Layout, little-endian, no gaps, read and written field by field:
//   header (30 bytes)  "SORVNE", 1, 20, "xx", version, 0, 0, 0, 31
//   room block (398)   areas count, room size, three areas, reference point, FOH, three texts
//   line array (160)   version 2; versions 0 and 1 hold the old 156-byte block instead
//   sub-array (44)     ten stack positions and the opening angle; absent in version 0
// Only version 2 is written (632 bytes); 0, 1 and 2 are read. Texts are cp1252 bytes padded
// with blanks; Booleans are 16-bit, 1 true and -1 false.
//
// Loading builds a fresh project and hands it back only when every block was accepted, so a
// refused file never touches the caller's project. Saving writes a temporary file beside the
// target, flushes it to disk and renames it over the target, so a failed save leaves the old
// file as it was.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/byte_io.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"

namespace orpa {

inline constexpr int16_t kProjectFileVersion = 2;
inline constexpr size_t kFileHeaderBytes = 30;
inline constexpr size_t kRoomBlockBytes = 398;
inline constexpr size_t kLineArrayBlockBytes = 160;
inline constexpr size_t kOldLineArrayBlockBytes = 156;
inline constexpr size_t kSubArrayBlockBytes = 44;
// Size of a version-2 file, and the most that is ever read of any file.
inline constexpr size_t kProjectFileBytes =
    kFileHeaderBytes + kRoomBlockBytes + kLineArrayBlockBytes + kSubArrayBlockBytes;

inline constexpr int kNumSubStacks = 10;

// The inputs of the sub-array delay calculator: signed position of each stack (m) and the
// opening angle of the virtual arc (degrees).
struct SubArrayInputs {
    std::array<float, kNumSubStacks> faSubPos{};
    float fOpenAngle = 0.0f;
    friend bool operator==(const SubArrayInputs&, const SubArrayInputs&) = default;
};

// What a file without a sub-array block (version 0) stands for: stacks at -9, -7, ... 9 m and
// an opening angle of 45 degrees.
SubArrayInputs DefaultSubArray();

struct Project {
    Room room;
    LineArray lineArray;
    SubArrayInputs subArray;
};

// Why a load was refused. The window shows: kFileMissing "The file, <path> does not exist.";
// every other reason "The file is either corrupt or invalid."; both titled
// "Error: File Load failed.".
enum class LoadStatus {
    kOk,
    kFileMissing,     // no file at the path
    kUnreadable,      // the path exists but cannot be read (a folder, no permission, I/O error)
    kNotProjectFile,  // the header does not match any version
    kCorrupt,         // a block is incomplete or holds values the project cannot take
};

struct LoadedProject {
    Project project;
    int16_t iVersion = kProjectFileVersion;  // version of the file read (0, 1 or 2)
    bool bCompactRepaired = false;           // the compact-array repair changed the array
};

struct LoadResult {
    LoadStatus status = LoadStatus::kCorrupt;
    std::string sDetail;                  // English, for logs and diagnostics; not for users
    std::optional<LoadedProject> loaded;  // set exactly when status is kOk
    bool Ok() const { return status == LoadStatus::kOk; }
};

// Why a save failed. The window shows "Save failed." for either.
enum class SaveStatus {
    kOk,
    kInvalidProject,  // the project holds values a project file cannot carry; nothing written
    kWriteFailed,     // the file system refused; the old file is as it was
};

struct SaveResult {
    SaveStatus status = SaveStatus::kWriteFailed;
    std::string sDetail;
    bool Ok() const { return status == SaveStatus::kOk; }
};

// Reads the project file at sPath_. At most kProjectFileBytes are read; bytes beyond the last
// block (the tail of an older, longer file) are ignored. `store` gives the rigging frames
// that pick holes are checked against.
LoadResult LoadProjectFile(const std::filesystem::path& sPath_, const SystemStore& store);

// The same from bytes in memory.
LoadResult ParseProject(std::span<const uint8_t> data, const SystemStore& store);

// The version-2 bytes of a project (always kProjectFileBytes).
std::vector<uint8_t> SerializeProject(const Project& project);

// Writes the project atomically to sPath_. A project that would not load back (for example
// a NaN coordinate or more positions than the array has) is refused before anything is
// written.
SaveResult SaveProjectFile(const std::filesystem::path& sPath_, const Project& project,
                           const SystemStore& store);

// ---- The blocks, for the routines above and for tests ------------------------------------

void WriteFileHeader(ByteWriter& out);
// Version 2, 1 or 0, or -1 when the header is incomplete or any fixed field differs.
int16_t ReadFileHeader(ByteReader& in);

void WriteRoomBlock(ByteWriter& out, const Room& room);
// Fills `room` through its setters; false (with the reason in sWhy_) when the block is
// incomplete or a setter refuses a value. `room` may be partly filled then.
bool ReadRoomBlock(ByteReader& in, Room& room, std::string& sWhy_);

void WriteLineArrayBlock(ByteWriter& out, const LineArray& array);
bool ReadLineArrayBlock(ByteReader& in, const SystemStore& store, LineArray& array,
                        std::string& sWhy_);

// Reads the old block of versions 0 and 1 and converts it into a standard-system array
// without bass cabinets; `array` is written only when the block was accepted.
bool ImportOldLineArray(ByteReader& in, const SystemStore& store, LineArray& array,
                        std::string& sWhy_);

// The repair a version-2 compact array gets on loading: when no position from 0 to the
// trapezoidal plus bass count holds code 0, position 0 becomes code 0 (the mid/high cabinet)
// and the counts become one straight, no trapezoidal, no bass, one mid/high cabinet, which
// agree with that array. Returns whether it changed the array.
bool RepairCompactArray(LineArray& array);

}  // namespace orpa
