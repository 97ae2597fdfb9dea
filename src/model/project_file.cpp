/*
 * Reads a project from its binary form and writes it back so that the old file stays whole until
 * the new one is complete. ParseProject takes header, room, line array and sub-array in that fixed
 * order from one reader, filling a scratch project; the first bad value ends in a refusal with a
 * reason, and nothing half-read is handed out. SerializeProject writes the same order in the
 * current version, so every change of layout needs both sides. SaveProjectFile parses its own
 * bytes first, then writes a temporary file, syncs it and renames it over the target.
 */
#include "model/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "model/cp1252.h"
#include "model/line_array_old.h"

namespace orpa {

namespace {

// WriteFileHeader writes these constants and ReadFileHeader compares them exactly, so changing one
// makes existing files unreadable.
constexpr std::string_view kSignature = "SORVNE";
constexpr std::string_view kHeaderTag = "xx";
constexpr int16_t kHeaderA = 1;
constexpr int16_t kHeaderB = 20;
constexpr int32_t kHeaderEnd = 31;

// The refusal texts below spell the range out as 0 to 6 and must follow a change of this limit.
constexpr int kMaxSplayIndex = kNumSplayAngles - 1;

// A text as exactly `bytes` cp1252 bytes: the room keeps its texts at their full length, so
// the padding and cutting here only guard the layout.
void WriteFixedText(ByteWriter& out, const std::string& text, size_t bytes) {
    // The length is set after the conversion, because it counts cp1252 bytes: a "ü" takes two
    // bytes in UTF-8 but one here.
    std::string b = Utf8ToCp1252(text);
    b.resize(bytes, ' ');
    out.Bytes(b);
}

void WriteBool16(ByteWriter& out, bool b) {
    // False is stored as -1, not as 0.
    out.I16(b ? 1 : -1);
}

void WritePair(ByteWriter& out, const std::array<float, 2>& v) {
    out.F32(v[0]);
    out.F32(v[1]);
}

// Number of pick holes of the rigging frame of a system (0 standard, 1 compact).
int NumHoles(const SystemStore& store, int16_t iArrayType) {
    // Any type other than 0 selects the compact frame, so a type read from a file has to be
    // checked before this is called.
    return iArrayType == 0 ? store.cradleStd.iNumHoles : store.cradleSm.iNumHoles;
}

// The splay index of a used joint (1 to nUsed - 1) outside 0 to 6, or 0 when all are fine.
int BadJoint(const AngleList& angles, int nUsed) {
    // Entry 0 is no joint: it holds the tilt or the pick hole of the first cabinet. That is why 0
    // is free to mean "all fine". With nUsed = 3 joints 1 and 2 are checked; entries behind the
    // used ones are not looked at.
    for (int i = 1; i < nUsed && i < kNumPositions; ++i) {
        const int16_t k = angles[static_cast<size_t>(i)];
        if (k < 0 || k > kMaxSplayIndex) return i;
    }
    return 0;
}

bool CheckPickHole(bool bPin, int16_t iHole, int nHoles, std::string& sWhy_) {
    // Without bPin the same entry is an angle in tenths of a degree, so any value passes.
    if (!bPin || (iHole >= 0 && iHole < nHoles)) return true;
    sWhy_ = "pick hole " + std::to_string(iHole) + " is not a hole of the rigging frame (0 to " +
            std::to_string(nHoles - 1) + ")";
    return false;
}

// The project part of the result stays at its default; callers learn of the refusal from the
// status.
LoadResult Refuse(LoadStatus status, std::string sDetail) {
    LoadResult r;
    r.status = status;
    r.sDetail = std::move(sDetail);
    return r;
}

}  // namespace

SubArrayInputs DefaultSubArray() {
    SubArrayInputs s;
    // The positions rise in steps of 2 from -9: -9, -7, -5 and so on. ParseProject uses these
    // values for version 0, which stores none.
    for (int i = 0; i < kNumSubStacks; ++i) s.faSubPos[static_cast<size_t>(i)] = 2.0f * i - 9.0f;
    s.fOpenAngle = 45.0f;
    return s;
}

// ---- Header ----------------------------------------------------------------------------------

void WriteFileHeader(ByteWriter& out) {
    out.Bytes(kSignature);
    out.I16(kHeaderA);
    out.I16(kHeaderB);
    out.Bytes(kHeaderTag);
    // The current version is written whatever version the project was loaded from, so saving an
    // old project converts it.
    out.I16(kProjectFileVersion);
    // These three values must be 0, as ReadFileHeader refuses any other.
    out.I32(0);
    out.I32(0);
    out.I32(0);
    out.I32(kHeaderEnd);
}

int16_t ReadFileHeader(ByteReader& in) {
    // Failure is -1 because 0 is a valid version. A header that is too short and one that does not
    // match give the same result.
    std::string sig, tag;
    int16_t a = 0, b = 0, version = 0;
    int32_t r1 = 0, r2 = 0, r3 = 0, end = 0;
    // The chain reads in file order and stops at the first field that is cut off.
    if (!in.Bytes(kSignature.size(), sig) || !in.I16(a) || !in.I16(b) ||
        !in.Bytes(kHeaderTag.size(), tag) || !in.I16(version) || !in.I32(r1) || !in.I32(r2) ||
        !in.I32(r3) || !in.I32(end)) {
        return -1;
    }
    const bool fixedOk = sig == kSignature && a == kHeaderA && b == kHeaderB && tag == kHeaderTag &&
                         r1 == 0 && r2 == 0 && r3 == 0 && end == kHeaderEnd;
    // A version above the current one is refused, since its layout is unknown here.
    if (!fixedOk || version < 0 || version > kProjectFileVersion) return -1;
    return version;
}

// ---- Room block ------------------------------------------------------------------------------

void WriteRoomBlock(ByteWriter& out, const Room& room) {
    // The block has no tags or lengths, so ReadRoomBlock must take the same fields in the same
    // order. All three areas are written whatever the area count, which keeps the block at one
    // fixed size.
    out.I16(room.GIGetNumAreas());
    WritePair(out, room.GFAGetRoomDims());
    for (const AudienceArea& area :
         {room.GFAGetAudienceArea1(), room.GFAGetAudienceArea2(), room.GFAGetAudienceArea3()}) {
        for (float v : area) out.F32(v);
    }
    WritePair(out, room.GFAGetPointOfRef());
    WritePair(out, room.GFAGetFOH());
    WriteFixedText(out, room.GSGetProjectName(), Room::kProjNameChars);
    WriteFixedText(out, room.GSGetAuthorName(), Room::kAuthNameChars);
    WriteFixedText(out, room.GSGetComment(), Room::kCommentChars);
}

bool ReadRoomBlock(ByteReader& in, Room& room, std::string& sWhy_) {
    // The whole block must be there before anything of it is taken.
    if (in.Remaining() < kRoomBlockBytes) {
        sWhy_ = "the room block is incomplete";
        return false;
    }
    // The results of the reads below can be ignored, because the size check has already shown that
    // every byte is there.
    int16_t numAreas = 0;
    std::array<float, 2> dims{}, ref{}, foh{};
    std::array<AudienceArea, 3> areas{};
    std::string name, author, comment;
    in.I16(numAreas);
    in.F32(dims[0]);
    in.F32(dims[1]);
    for (AudienceArea& area : areas) {
        for (float& v : area) in.F32(v);
    }
    in.F32(ref[0]);
    in.F32(ref[1]);
    in.F32(foh[0]);
    in.F32(foh[1]);
    in.Bytes(Room::kProjNameChars, name);
    in.Bytes(Room::kAuthNameChars, author);
    in.Bytes(Room::kCommentChars, comment);

    // The setters do the range checks, and the texts here only describe their rules. When a later
    // setter refuses, earlier values are already in room, so a caller must discard the room after
    // a false return.
    if (!room.GBSetNumAreas(numAreas)) {
        sWhy_ = "number of audience areas " + std::to_string(numAreas) + " outside 1 to 3";
        return false;
    }
    if (!room.GBSetRoomDims(dims)) {
        sWhy_ = "room length and height must be finite and greater than 0";
        return false;
    }
    // All three areas must be acceptable, even those beyond the area count.
    if (!room.GBSetAudienceArea1(areas[0]) || !room.GBSetAudienceArea2(areas[1]) ||
        !room.GBSetAudienceArea3(areas[2])) {
        sWhy_ = "an audience area holds a value that is not finite or a negative length";
        return false;
    }
    if (!room.GBSetPointOfRef(ref) || !room.GBSetFOH(foh)) {
        sWhy_ = "reference point and FOH must be finite and 0 or greater";
        return false;
    }
    // Every byte is a cp1252 character, so the decoded texts always have their full length.
    if (!room.GBSetProjectName(Cp1252ToUtf8(name)) || !room.GBSetAuthorName(Cp1252ToUtf8(author)) ||
        !room.GBSetComment(Cp1252ToUtf8(comment))) {
        sWhy_ = "a project text does not fit";
        return false;
    }
    return true;
}

// ---- Line-array block (version 2) ------------------------------------------------------------

void WriteLineArrayBlock(ByteWriter& out, const LineArray& array) {
    out.I16(array.GIGetNumGerade());
    out.I16(array.GIGetNumSchraeg());
    out.I16(array.GIGetNumSpeakers());
    out.I16(array.GIGetNumBass());
    // Both lists go out at full length, unused positions included, so the fields behind them keep
    // their place.
    for (int16_t v : array.GIAGetAllType()) out.I16(v);
    for (int16_t v : array.GIAGetAllAngle()) out.I16(v);
    out.I16(array.GIGetArrayType());
    WritePair(out, array.GFAGetCradleCoord());
    WritePair(out, array.GFAGetBassBoxCoord());
    WriteBool16(out, array.GBGetBassBox());
    WriteBool16(out, array.GBGetMounting());
    WriteBool16(out, array.GBGetAngleOrPin());
}

bool ReadLineArrayBlock(ByteReader& in, const SystemStore& store, LineArray& array,
                        std::string& sWhy_) {
    using namespace fileio;
    // Everything is read into locals and checked before the first setter runs, so a refusal leaves
    // array as it was.
    int16_t ger = 0, sch = 0, spk = 0, bass = 0, arrayType = 0;
    TypeList types{};
    AngleList angles{};
    std::array<float, 2> cradle{}, bassBox{};
    bool bBassBox = false, bMounting = false, bPin = false;
    if (!ReadI16(in, ger, "the straight count", sWhy_) ||
        !ReadI16(in, sch, "the trapezoidal count", sWhy_) ||
        !ReadI16(in, spk, "the mid/high count", sWhy_) ||
        !ReadI16(in, bass, "the bass count", sWhy_)) {
        return false;
    }
    // The counts the array can hold: what its setters take without clamping, and no more
    // cabinets than positions.
    if (ger < 0 || ger > 24 || sch < 0 || sch > 24 || spk < 1 || spk > 24 || bass < 0 ||
        bass > 20 || spk + bass > kNumPositions) {
        // Each count can be within its own limit while the sum is not: 24 mid/high and 20 bass
        // cabinets make 44, more than the 32 positions.
        sWhy_ = "cabinet counts " + std::to_string(ger) + ", " + std::to_string(sch) + ", " +
                std::to_string(spk) + ", " + std::to_string(bass) + " out of range";
        return false;
    }
    if (!ReadI16List(in, types, "the cabinet codes", sWhy_) ||
        !ReadI16List(in, angles, "the splay angles", sWhy_) ||
        !ReadI16(in, arrayType, "the system", sWhy_) ||
        !ReadFiniteList(in, cradle, "the pick point", sWhy_) ||
        !ReadFiniteList(in, bassBox, "the bass-box position", sWhy_) ||
        !ReadBool16(in, bBassBox, "the bass-box flag", sWhy_) ||
        !ReadBool16(in, bMounting, "the mounting flag", sWhy_) ||
        !ReadBool16(in, bPin, "the angle-or-pin flag", sWhy_)) {
        return false;
    }
    // This check has to come before NumHoles, which would take any value but 0 for the compact
    // system.
    if (arrayType != 0 && arrayType != 1) {
        sWhy_ = "system " + std::to_string(arrayType) + " is neither 0 nor 1";
        return false;
    }
    // The mid/high and bass cabinets together fill the used positions, so their sum tells how many
    // joints matter.
    if (const int j = BadJoint(angles, spk + bass)) {
        sWhy_ = "splay index " + std::to_string(angles[static_cast<size_t>(j)]) + " at joint " +
                std::to_string(j) + " outside 0 to 6";
        return false;
    }
    // Whether angles[0] is a hole number depends on bPin, the last field of the block, so it can
    // be checked only now.
    if (!CheckPickHole(bPin, angles[0], NumHoles(store, arrayType), sWhy_)) return false;

    array.GBSetNumGerade(ger);
    array.GBSetNumSchraeg(sch);
    array.GBSetNumSpeakers(spk);
    array.GBSetNumBass(bass);
    array.GBSetArrayType(arrayType);
    array.GBSetAllType(types);
    array.GBSetAllAngle(angles);
    array.GBSetCradleCoord(cradle);
    array.GBSetBassBoxCoord(bassBox);
    array.GBSetBassBox(bBassBox);
    array.GBSetMounting(bMounting);
    array.GBSetAngleOrPin(bPin);
    return true;
}

// ---- Old line-array block (versions 0 and 1) -------------------------------------------------

bool ImportOldLineArray(ByteReader& in, const SystemStore& store, LineArray& array,
                        std::string& sWhy_) {
    // As with the current block, nothing is set in array until all checks have passed.
    LineArray_old old;
    if (!ReadOldLineArray(in, old, sWhy_)) return false;

    // The old block's own counts are not trusted: the cabinets are counted from the codes of
    // the first 24 positions (old code 0 straight, 1 trapezoidal).
    const TypeList& types = old.iaType;
    const AngleList& angles = old.iaAngle;
    int16_t s = 0, t = 0;
    // Codes other than 0 and 1 count as no cabinet. Codes 0, 0, 1 followed by unused ones give s =
    // 2 and t = 1, so joints 1 and 2 are checked below.
    for (int i = 0; i < 24; ++i) {
        if (types[static_cast<size_t>(i)] == 0) ++s;
        if (types[static_cast<size_t>(i)] == 1) ++t;
    }
    if (const int j = BadJoint(angles, s + t)) {
        sWhy_ = "splay index " + std::to_string(angles[static_cast<size_t>(j)]) + " at joint " +
                std::to_string(j) + " outside 0 to 6";
        return false;
    }
    // The import always sets system 0, so the hole is checked against the standard frame.
    if (!CheckPickHole(old.bAngleOrPin, angles[0], NumHoles(store, 0), sWhy_)) return false;

    array.GBSetNumGerade(s);
    array.GBSetNumSchraeg(t);
    array.GBSetNumBass(0);
    // With no bass cabinets, the mid/high count is simply the straight and trapezoidal ones
    // together.
    array.GBSetNumSpeakers(static_cast<int16_t>(s + t));
    array.GBSetArrayType(0);
    array.GBSetAllType(types);
    array.GBSetAllAngle(angles);
    array.GBSetCradleCoord(old.faCradle);
    array.GBSetBassBoxCoord(old.faBassBox);
    array.GBSetBassBox(old.bBassBox);
    array.GBSetMounting(old.bMounting);
    array.GBSetAngleOrPin(old.bAngleOrPin);
    return true;
}

bool RepairCompactArray(LineArray& array) {
    // Returns true only when the array was reset. The counts must already be set, because they
    // decide how far the search goes.
    if (array.GIGetArrayType() != 1) return false;
    TypeList types = array.GIAGetAllType();
    // Positions 0 to trapezoidal + bass count, both ends included, within the 32 positions.
    const int last = std::min(array.GIGetNumSchraeg() + array.GIGetNumBass(), kNumPositions - 1);
    // With 2 trapezoidal and 1 bass cabinet, positions 0 to 3 are searched. A single code 0 among
    // them is enough to leave the array untouched.
    for (int i = 0; i <= last; ++i) {
        if (types[static_cast<size_t>(i)] == 0) return false;
    }
    // Only position 0 gets a new code. The other codes stay in the list, behind the one cabinet
    // that the counts below describe.
    types[0] = 0;
    array.GBSetAllType(types);
    // One mid/high cabinet (the compact system's straight code) and nothing else: counts that
    // agree with that single position, so no count list the compact page hides is flagged.
    array.GBSetNumGerade(1);
    array.GBSetNumSchraeg(0);
    array.GBSetNumBass(0);
    array.GBSetNumSpeakers(1);
    return true;
}

// ---- Whole project ---------------------------------------------------------------------------

LoadResult ParseProject(std::span<const uint8_t> data, const SystemStore& store) {
    using namespace fileio;
    ByteReader in(data);
    const int16_t version = ReadFileHeader(in);
    if (version < 0) {
        return Refuse(LoadStatus::kNotProjectFile, "not a project file of version 0, 1 or 2");
    }

    // Filled step by step and moved into the result only at the end, so each early return drops it
    // whole.
    LoadedProject scratch;
    scratch.iVersion = version;
    Project& p = scratch.project;
    std::string why;
    if (!ReadRoomBlock(in, p.room, why)) return Refuse(LoadStatus::kCorrupt, "room block: " + why);

    if (version == 2) {
        if (!ReadLineArrayBlock(in, store, p.lineArray, why)) {
            return Refuse(LoadStatus::kCorrupt, "line-array block: " + why);
        }
        // Only version 2 needs this step, since the old import always yields system 0, which the
        // repair skips.
        scratch.bCompactRepaired = RepairCompactArray(p.lineArray);
    } else if (!ImportOldLineArray(in, store, p.lineArray, why)) {
        return Refuse(LoadStatus::kCorrupt, "old line-array block: " + why);
    }

    // Version 0 ends after the line array, so the sub-array gets its defaults; versions 1 and 2
    // store it. Bytes left over after it are not examined.
    if (version == 0) {
        p.subArray = DefaultSubArray();
    } else if (!ReadFiniteList(in, p.subArray.faSubPos, "the stack positions", why) ||
               !ReadFinite(in, p.subArray.fOpenAngle, "the opening angle", why)) {
        return Refuse(LoadStatus::kCorrupt, "sub-array block: " + why);
    }

    LoadResult r;
    r.status = LoadStatus::kOk;
    r.loaded = std::move(scratch);
    return r;
}

LoadResult LoadProjectFile(const std::filesystem::path& sPath_, const SystemStore& store) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(sPath_, ec);
    // Tested before ec, because a missing file can set ec as well and should be reported as
    // missing, not as unreadable.
    if (st.type() == std::filesystem::file_type::not_found) {
        return Refuse(LoadStatus::kFileMissing, "no file at " + sPath_.string());
    }
    if (ec || st.type() == std::filesystem::file_type::directory) {
        return Refuse(LoadStatus::kUnreadable, sPath_.string() + " is not a readable file");
    }
    std::ifstream f(sPath_, std::ios::binary);
    if (!f) return Refuse(LoadStatus::kUnreadable, "cannot open " + sPath_.string());
    // A project never needs more than the version-2 size; whatever follows is ignored.
    std::array<uint8_t, kProjectFileBytes> buf{};
    f.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
    // A file shorter than the buffer sets the eof and fail bits, which is normal for older
    // versions, so only bad() counts as a read error. A file that is too short is refused by the
    // parser.
    if (f.bad()) return Refuse(LoadStatus::kUnreadable, "read error in " + sPath_.string());
    const size_t n = static_cast<size_t>(f.gcount());
    // Only the n bytes really read are passed on, so the zeros behind them cannot be taken for
    // data.
    return ParseProject(std::span<const uint8_t>(buf.data(), n), store);
}

// Checks nothing itself; SaveProjectFile tests the result by parsing it.
std::vector<uint8_t> SerializeProject(const Project& project) {
    ByteWriter out;
    WriteFileHeader(out);
    WriteRoomBlock(out, project.room);
    WriteLineArrayBlock(out, project.lineArray);
    for (float v : project.subArray.faSubPos) out.F32(v);
    out.F32(project.subArray.fOpenAngle);
    return out.Take();
}

// ---- Atomic save -----------------------------------------------------------------------------

namespace {

SaveResult SaveFailed(SaveStatus status, std::string sDetail) {
    SaveResult r;
    r.status = status;
    r.sDetail = std::move(sDetail);
    return r;
}

std::string ErrnoText(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes, int& err) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from `done`. A call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved at once, because later calls may change errno before the message is built.
            err = errno;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

SaveResult SaveProjectFile(const std::filesystem::path& sPath_, const Project& project,
                           const SystemStore& store) {
    namespace fs = std::filesystem;
    const std::vector<uint8_t> bytes = SerializeProject(project);
    // Never write a file that would be refused on opening.
    const LoadResult check = ParseProject(bytes, store);
    if (!check.Ok()) return SaveFailed(SaveStatus::kInvalidProject, check.sDetail);

    // Through a symbolic link to the file it names, so the link stays.
    std::error_code ec;
    fs::path target = sPath_;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        // If the link cannot be resolved, the save goes on with the path as given.
        if (!ec) target = resolved;
    }
    // A path that ends in a slash has no file name.
    if (target.filename().empty()) {
        return SaveFailed(SaveStatus::kWriteFailed, "no file name in " + sPath_.string());
    }
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    // The rename would otherwise put a plain file in the place of a device or a pipe.
    if (hadFile && !S_ISREG(old.st_mode)) {
        return SaveFailed(SaveStatus::kWriteFailed, target.string() + " is not a regular file");
    }
    // The rename below only needs the folder to be writable; a file the user may not write
    // (for example one marked read-only) must not be replaced by it.
    if (hadFile && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return SaveFailed(SaveStatus::kWriteFailed, ErrnoText(target.c_str(), errno));
    }

    // The temporary file goes into the target's folder, so the rename never crosses file
    // systems and replaces the target in one step.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::path tmp;
    int fd = -1;
    // A name that is already taken, perhaps by a leftover file, leads to the next number. Any
    // other error, such as a missing folder, would be the same for every name and ends the loop.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // A short name of its own, so a target name near the length limit still works.
        tmp = folder /
              (".orpa-save-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp");
        // O_EXCL makes the call fail when the name exists, so no other file is ever opened and
        // overwritten.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return SaveFailed(SaveStatus::kWriteFailed, ErrnoText(folder.c_str(), errno));

    int err = 0;
    bool ok = WriteAll(fd, bytes, err);
    // The new file keeps the old one's permissions (best effort).
    if (ok && hadFile) (void)::fchmod(fd, old.st_mode & 07777);
    // The data must reach the disk before the rename; after a power loss the target's name could
    // otherwise stand for an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // close comes first in the condition so that it runs even after a failure and frees the
    // descriptor. Some file systems report a write error only here; an earlier error keeps its
    // place in err.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    // Up to this point the target has not been touched, so removing the temporary file leaves
    // everything as it was before the save.
    if (!ok) {
        ::unlink(tmp.c_str());
        return SaveFailed(SaveStatus::kWriteFailed, ErrnoText(target.c_str(), err));
    }
    // Make the rename itself durable; the new file is complete either way.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The results are ignored: a folder that cannot be opened or synced does not turn a finished
    // save into a failed one.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    SaveResult r;
    r.status = SaveStatus::kOk;
    return r;
}

}  // namespace orpa
