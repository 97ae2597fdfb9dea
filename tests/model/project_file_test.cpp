/*
 * Checks loading and saving of project files, from raw bytes to the model and back. The fixtures
 * build files of versions 0, 1 and 2 field by field, so the reader is tested against a layout that
 * does not come from the writer. The damage tests patch or cut such files at fixed offsets and
 * expect a given status and no project. The save tests look at the folder afterwards: the target
 * holds either the new bytes or its old ones, and no temporary file stays behind. A change of the
 * layout must be made in the block builders, the offsets and the expected sizes together.
 */
#include "model/project_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace orpa {
namespace {

namespace fs = std::filesystem;

// Stands for a damaged float field. It never compares equal to itself, so it is used only as
// input, not as an expected value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---- Fixtures written byte by byte from the file layout, independent of the writer ---------

struct Bytes {
    // Fields are appended in disk order, and each writer returns the object, so a chain of calls
    // reads like the layout.
    std::vector<uint8_t> b;
    // Low byte first, in two's complement: -1 becomes FF FF.
    Bytes& I16(int v) {
        b.push_back(static_cast<uint8_t>(v & 0xFF));
        b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        return *this;
    }
    Bytes& I32(int32_t v) {
        // The shift is done on the unsigned value, so the sign bit of a negative number is not
        // smeared into the upper bytes.
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // Writes the IEEE bit pattern, so NaN and infinity can be put into a file as well.
    Bytes& F32(float f) { return I32(std::bit_cast<int32_t>(f)); }
    // Raw bytes, padded with blanks to n.
    Bytes& Text(std::string s, size_t n) {
        // A text longer than n is cut, so the field has exactly n bytes in either case and later
        // offsets hold.
        s.resize(n, ' ');
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

// Writes 30 bytes: 6 + 2 + 2 + 2 + 2 + 4 * 4. The damage tests rely on the 20 standing at offset
// 8, the version at 12 and the closing 31 at 26.
Bytes& Header(Bytes& f, int version) {
    return f.Text("SORVNE", 6)
        .I16(1)
        .I16(20)
        .Text("xx", 2)
        .I16(version)
        .I32(0)
        .I32(0)
        .I32(0)
        .I32(31);
}

// A valid room to start from; tests use it as it is or patch the finished bytes.
struct RoomSpec {
    int numAreas = 2;
    float dims[2] = {30, 8};
    // Each row is start x and y, end x and y, angle in degrees and length. For the first, 20
    // across and 2 up give atan(2 / 20) = 5.71 degrees and a length of 20.1. The unused third row
    // is written to the file too.
    float areas[3][6] = {{1, 0, 21, 2, 5.71f, 20.1f}, {22, 3, 28, 4, 9.46f, 6.08f}, {}};
    float ref[2] = {2, 1};
    float foh[2] = {18, 0.5f};
    // The texts are bytes as they stand on disk, not UTF-8; the loader has to convert them.
    std::string name = "Stadthalle", author = "M\xFCller", comment = "Probe";  // cp1252 bytes
};

// Writes 398 bytes: 2 for the count, 8 for the dimensions, 72 for three areas, 16 for two points
// and 300 for the texts. With the header, the array block therefore starts at 428.
Bytes& RoomBlock(Bytes& f, const RoomSpec& r) {
    f.I16(r.numAreas).F32(r.dims[0]).F32(r.dims[1]);
    for (const auto& a : r.areas) {
        for (float v : a) f.F32(v);
    }
    f.F32(r.ref[0]).F32(r.ref[1]).F32(r.foh[0]).F32(r.foh[1]);
    return f.Text(r.name, 50).Text(r.author, 50).Text(r.comment, 200);
}

// On disk the Booleans are 1 for true and -1 for false; 0 is not a valid value. The default
// describes eight cabinets without bass.
struct ArraySpec {
    int ger = 3, sch = 5, spk = 8, bass = 0, arrayType = 0;
    int types[32];
    // Slot 0 has a double role: in pin mode it holds the pick hole, in angle mode the angle of the
    // first box. Slots 1 and up hold the splay index of the joint above that cabinet's position
    // number.
    int angles[32];
    float cradle[2] = {6.5f, 9.25f}, bassBox[2] = {-1.5f, 0};
    int bassBoxFlag = -1, mounting = 1, pin = 1;
    ArraySpec() {
        // Flown standard array in pin mode at hole 4: three straight, five trapezoidal.
        for (int i = 0; i < 32; ++i) types[i] = i < 3 ? 0 : (i < 8 ? 1 : -1);
        const int splay[8] = {4, 0, 0, 2, 3, 4, 5, 6};
        for (int i = 0; i < 32; ++i) angles[i] = i < 8 ? splay[i] : 0;
    }
};

// Writes 160 bytes: four counts, 32 type codes from +8, 32 angles from +72, the system at +136,
// four floats from +138 and three Booleans from +154.
Bytes& ArrayBlock(Bytes& f, const ArraySpec& a) {
    f.I16(a.ger).I16(a.sch).I16(a.spk).I16(a.bass);
    for (int v : a.types) f.I16(v);
    for (int v : a.angles) f.I16(v);
    f.I16(a.arrayType).F32(a.cradle[0]).F32(a.cradle[1]).F32(a.bassBox[0]).F32(a.bassBox[1]);
    return f.I16(a.bassBoxFlag).I16(a.mounting).I16(a.pin);
}

// The old block: no bass count, no system field.
Bytes& OldArrayBlock(Bytes& f, const ArraySpec& a) {
    // Without the bass count the type codes start at +6 and the angles at +70. Without the system
    // field as well, the floats start at +134 and the Booleans at +150, for 156 bytes in all.
    f.I16(a.ger).I16(a.sch).I16(a.spk);
    for (int v : a.types) f.I16(v);
    for (int v : a.angles) f.I16(v);
    f.F32(a.cradle[0]).F32(a.cradle[1]).F32(a.bassBox[0]).F32(a.bassBox[1]);
    return f.I16(a.bassBoxFlag).I16(a.mounting).I16(a.pin);
}

// Ten stack positions, 0 to 4.5 in steps of 0.5, and the opening angle: 44 bytes.
Bytes& SubBlock(Bytes& f, float angle = 30) {
    for (int i = 0; i < 10; ++i) f.F32(0.5f * i);
    return f.F32(angle);
}

// 30 + 398 + 160 + 44 = 632 bytes, the size of each file that is saved.
std::vector<uint8_t> FileV2(const RoomSpec& r = {}, const ArraySpec& a = {}) {
    Bytes f;
    SubBlock(ArrayBlock(RoomBlock(Header(f, 2), r), a));
    return f.b;
}
// Four bytes shorter than version 2, 628, because of the old array block.
std::vector<uint8_t> FileV1(const ArraySpec& a = {}) {
    Bytes f;
    SubBlock(OldArrayBlock(RoomBlock(Header(f, 1), {}), a));
    return f.b;
}
// Ends after the old array block at 584 bytes; there is no sub-array block.
std::vector<uint8_t> FileV0(const ArraySpec& a = {}) {
    Bytes f;
    OldArrayBlock(RoomBlock(Header(f, 0), {}), a);
    return f.b;
}

// Offsets of fields in a version-2 file.
constexpr size_t kRoomAt = 30, kArrayAt = 428, kSubAt = 588;

// Works on a copy, so calls can be nested to patch several fields while the base file stays
// intact. The offset must lie inside the file, as it is not checked.
std::vector<uint8_t> WithI16(std::vector<uint8_t> f, size_t at, int v) {
    f[at] = static_cast<uint8_t>(v & 0xFF);
    f[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    return f;
}
std::vector<uint8_t> WithF32(std::vector<uint8_t> f, size_t at, float v) {
    const uint32_t u = std::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(u >> (8 * i));
    return f;
}
// Expects n to be no larger than the file; a larger n would append zero bytes instead of cutting.
std::vector<uint8_t> Cut(std::vector<uint8_t> f, size_t n) {
    f.resize(n);
    return f;
}

// Built on first use and shared by the tests, which only read it.
const SystemStore& Store() {
    static const SystemStore store = MakeBuiltInStore();
    return store;
}

using test::TempDir;

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& b) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// A file that cannot be opened gives an empty vector, which then fails the comparison with the
// expected bytes.
std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// ASSERT macros need a function returning void, so a failed parse is recorded with EXPECT and a
// default project is returned. The test then goes on without reading an empty optional.
LoadedProject MustParse(const std::vector<uint8_t>& bytes) {
    LoadResult r = ParseProject(bytes, Store());
    EXPECT_TRUE(r.Ok()) << r.sDetail;
    return r.Ok() ? *r.loaded : LoadedProject{};
}

// The listed values come first and the rest of the list is filled with one value: -1 for an empty
// position in type lists, 0 in angle lists. The listed values must not outnumber the positions.
TypeList Types(std::initializer_list<int16_t> first, int16_t rest) {
    TypeList t;
    t.fill(rest);
    std::copy(first.begin(), first.end(), t.begin());
    return t;
}

// ---- Round trip --------------------------------------------------------------------------

// A project with the values a file may carry unchecked: unknown type codes, splay indices of
// unused joints, a text cp1252 holds only as "?" being the one exception.
Project SampleProject() {
    Project p;
    Room& r = p.room;
    EXPECT_TRUE(r.GBSetNumAreas(3));
    EXPECT_TRUE(r.GBSetRoomDims(std::array{42.5f, 12.0f}));
    EXPECT_TRUE(r.GBSetAudienceArea1(std::array{1.0f, -0.5f, 20.0f, 1.5f, 6.0f, 19.1f}));
    EXPECT_TRUE(r.GBSetAudienceArea2(std::array{21.0f, 2.0f, 30.0f, 5.0f, 18.4f, 9.49f}));
    EXPECT_TRUE(r.GBSetAudienceArea3(std::array{5.0f, 6.0f, 15.0f, 6.0f, 0.0f, 10.0f}));
    EXPECT_TRUE(r.GBSetPointOfRef(std::array{0.0f, 1.25f}));
    EXPECT_TRUE(r.GBSetFOH(std::array{24.0f, 0.0f}));
    // The euro sign is in cp1252, as byte 80 hex, so it survives the round trip.
    EXPECT_TRUE(r.GBSetProjectName("Open Air \xE2\x82\xAC"));  // euro sign
    EXPECT_TRUE(r.GBSetAuthorName("J\xC3\xBCrgen M\xC3\xBCller"));
    EXPECT_TRUE(r.GBSetComment("Delay line at 40 m"));
    LineArray& a = p.lineArray;
    a.GBSetNumGerade(2);
    a.GBSetNumSchraeg(4);
    a.GBSetNumSpeakers(6);
    a.GBSetNumBass(2);
    a.GBSetArrayType(0);
    // Two bass cabinets come first, then two straight and four trapezoidal ones. That makes 8 used
    // positions and matches the counts set above: 2 + 4 = 6 mid/high plus 2 bass.
    TypeList types = Types({2, 2, 0, 0, 1, 1, 1, 1}, -1);
    types[30] = 7;  // unknown code of an unused position
    a.GBSetAllType(types);
    // The array is set to angle mode below, so -25 is the angle of the first box and not a hole
    // number.
    AngleList angles = Types({-25, 0, 1, 0, 2, 3, 4, 5}, 0);
    angles[20] = 99;  // unused joint
    a.GBSetAllAngle(angles);
    a.GBSetCradleCoord(std::array{3.5f, 10.75f});
    a.GBSetBassBoxCoord(std::array{-2.0f, 0.125f});
    a.GBSetBassBox(true);
    a.GBSetMounting(true);
    a.GBSetAngleOrPin(false);
    for (int i = 0; i < kNumSubStacks; ++i)
        p.subArray.faSubPos[static_cast<size_t>(i)] = 1.2f * i - 5.4f;
    p.subArray.fOpenAngle = 60.0f;
    return p;
}

TEST(ProjectFile, SavedFileIs632BytesAndReadsBackByteForByte) {
    TempDir dir;
    const fs::path file = dir.path() / "show.lad";
    const Project p = SampleProject();
    ASSERT_TRUE(SaveProjectFile(file, p, Store()).Ok());
    const std::vector<uint8_t> bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 632u);
    // Ties the file to the in-memory form, so the other tests may check SerializeProject alone.
    EXPECT_EQ(bytes, SerializeProject(p));
    EXPECT_EQ(dir.EntryCount(), 1u);  // no temporary file left behind

    const LoadResult r = LoadProjectFile(file, Store());
    ASSERT_TRUE(r.Ok()) << r.sDetail;
    EXPECT_EQ(r.loaded->iVersion, 2);
    EXPECT_FALSE(r.loaded->bCompactRepaired);
    // Equality has to hold even though texts come back from the file padded with blanks to their
    // field width.
    EXPECT_EQ(r.loaded->project.room, p.room);
    EXPECT_EQ(r.loaded->project.subArray, p.subArray);
    EXPECT_EQ(r.loaded->project.lineArray.GIAGetAllType(), p.lineArray.GIAGetAllType());
    EXPECT_EQ(r.loaded->project.lineArray.GIAGetAllAngle(), p.lineArray.GIAGetAllAngle());
    // Compares the fields of the line array that are not checked one by one above.
    EXPECT_EQ(SerializeProject(r.loaded->project), bytes);

    // Saving it again gives the same bytes.
    ASSERT_TRUE(SaveProjectFile(file, r.loaded->project, Store()).Ok());
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(ProjectFile, HeaderAndBlockLayout) {
    // The checks below patch a field with the value it should already have. The bytes stay equal
    // only if the writer put that very value at that offset.
    const std::vector<uint8_t> bytes = SerializeProject(SampleProject());
    Bytes header;
    Header(header, 2);
    // The header is compared whole with the one built by hand, including the two bytes "xx" and
    // the zero fields.
    EXPECT_TRUE(std::equal(header.b.begin(), header.b.end(), bytes.begin()));
    // Flown array: mounting field 1; angle mode: angle-or-pin field -1; bass box on: 1.
    EXPECT_EQ(WithI16(bytes, kArrayAt + 154, 1), bytes);
    EXPECT_EQ(WithI16(bytes, kArrayAt + 156, 1), bytes);
    EXPECT_EQ(WithI16(bytes, kArrayAt + 158, -1), bytes);
    // Counts in disk order straight, trapezoidal, mid/high, bass.
    EXPECT_EQ(
        WithI16(WithI16(WithI16(WithI16(bytes, kArrayAt, 2), kArrayAt + 2, 4), kArrayAt + 4, 6),
                kArrayAt + 6, 2),
        bytes);
    // "Müller" as cp1252 bytes.
    const std::string author(bytes.begin() + kRoomAt + 148, bytes.begin() + kRoomAt + 198);
    // 13 characters and 37 blanks fill the 50-byte field; each umlaut takes one byte here.
    EXPECT_EQ(author, "J\xFCrgen M\xFCller" + std::string(37, ' '));
}

// Characters without a cp1252 code are replaced one for one, so the four letters stay four
// characters. The loss shows only after loading and does not stop the conversion.
TEST(ProjectFile, TextsCp1252CannotHoldAreSavedAsQuestionMarks) {
    Project p = SampleProject();
    ASSERT_TRUE(p.room.GBSetProjectName("\xC5\x81\xC3\xB3\x64\xC5\xBA"));  // "Łódź"
    const LoadedProject back = MustParse(SerializeProject(p));
    EXPECT_EQ(back.project.room.GSGetProjectName(),
              "?\xC3\xB3"
              "d?" +
                  std::string(46, ' '));
}

// ---- Fixtures of every version -------------------------------------------------------------

TEST(ProjectFile, Version2FlownPinModeStandardArray) {
    // The default specs are loaded, so the expected values below are those of RoomSpec, ArraySpec
    // and SubBlock.
    const LoadedProject l = MustParse(FileV2());
    EXPECT_EQ(l.iVersion, 2);
    const Room& r = l.project.room;
    EXPECT_EQ(r.GIGetNumAreas(), 2);
    EXPECT_EQ(r.GFAGetRoomDims(), (std::array{30.0f, 8.0f}));
    EXPECT_EQ(r.GFAGetAudienceArea1(), (AudienceArea{1, 0, 21, 2, 5.71f, 20.1f}));
    EXPECT_EQ(r.GFAGetAudienceArea2(), (AudienceArea{22, 3, 28, 4, 9.46f, 6.08f}));
    EXPECT_EQ(r.GFAGetPointOfRef(), (std::array{2.0f, 1.0f}));
    EXPECT_EQ(r.GFAGetFOH(), (std::array{18.0f, 0.5f}));
    EXPECT_EQ(r.GSGetProjectName(), "Stadthalle" + std::string(40, ' '));
    // The padding counts file bytes: six for the name and 44 blanks. In memory the umlaut takes
    // two bytes, so the UTF-8 string is one byte longer than the field.
    EXPECT_EQ(r.GSGetAuthorName(), "M\xC3\xBCller" + std::string(44, ' '));
    EXPECT_EQ(r.GSGetComment(), "Probe" + std::string(195, ' '));
    const LineArray& a = l.project.lineArray;
    EXPECT_EQ(a.GIGetNumGerade(), 3);
    EXPECT_EQ(a.GIGetNumSchraeg(), 5);
    EXPECT_EQ(a.GIGetNumSpeakers(), 8);
    EXPECT_EQ(a.GIGetNumBass(), 0);
    EXPECT_EQ(a.GIGetArrayType(), 0);
    EXPECT_EQ(a.GIAGetAllType(), Types({0, 0, 0, 1, 1, 1, 1, 1}, -1));
    EXPECT_EQ(a.GIAGetAllAngle(), Types({4, 0, 0, 2, 3, 4, 5, 6}, 0));
    EXPECT_EQ(a.GFAGetCradleCoord(), (std::array{6.5f, 9.25f}));
    // The coordinates are kept although the flag says there is no bass box.
    EXPECT_EQ(a.GFAGetBassBoxCoord(), (std::array{-1.5f, 0.0f}));
    EXPECT_FALSE(a.GBGetBassBox());
    EXPECT_TRUE(a.GBGetMounting());
    EXPECT_EQ(a.GIGetMountSign(), 1);
    EXPECT_TRUE(a.GBGetAngleOrPin());
    EXPECT_EQ(l.project.subArray.faSubPos[9], 4.5f);
    EXPECT_EQ(l.project.subArray.fOpenAngle, 30.0f);
}

TEST(ProjectFile, Version2StackedArrayWithBassBox) {
    ArraySpec s;
    // The four cabinets are mid/high only. The two bass cabinets are counted apart and take the
    // first two positions, so six type codes are in use.
    s.ger = 0, s.sch = 4, s.spk = 4, s.bass = 2;
    const int types[] = {2, 2, 1, 1, 1, 1};
    const int angles[] = {-50, 0, 3, 3, 4, 6};  // first-box angle 5 degrees, angle mode
    for (int i = 0; i < 32; ++i) s.types[i] = i < 6 ? types[i] : -1;
    // The -50 for the first box is in tenths of a degree. It would not be a valid hole in pin
    // mode.
    for (int i = 0; i < 32; ++i) s.angles[i] = i < 6 ? angles[i] : 0;
    s.mounting = -1, s.pin = -1, s.bassBoxFlag = 1;
    const LoadedProject l = MustParse(FileV2({}, s));
    const LineArray& a = l.project.lineArray;
    EXPECT_EQ(a.GIGetNumBass(), 2);
    EXPECT_EQ(a.GIGetNumSpeakers(), 4);
    EXPECT_EQ(a.GIAGetAllType(), Types({2, 2, 1, 1, 1, 1}, -1));
    EXPECT_EQ(a.GIAGetAllAngle()[0], -50);
    EXPECT_FALSE(a.GBGetMounting());
    EXPECT_EQ(a.GIGetMountSign(), -1);
    EXPECT_FALSE(a.GBGetAngleOrPin());
    EXPECT_TRUE(a.GBGetBassBox());
    EXPECT_EQ(a.GFAGetBassBoxCoord(), (std::array{-1.5f, 0.0f}));
}

TEST(ProjectFile, Version2CompactArrayAndItsRepair) {
    // A compact array with its mid/high code 0 at position 0 loads as it is.
    ArraySpec s;
    // In the compact system code 0 is the mid/high cabinet, here at positions 0 to 5, and code 1
    // at position 6 is the one bass.
    s.ger = 6, s.sch = 0, s.spk = 6, s.bass = 1, s.arrayType = 1;
    for (int i = 0; i < 32; ++i) s.types[i] = i < 6 ? 0 : (i == 6 ? 1 : -1);
    for (int i = 0; i < 32; ++i) s.angles[i] = i < 7 ? 1 : 0;
    s.angles[0] = 13;  // pick hole 13 exists only on the compact frame
    LoadedProject l = MustParse(FileV2({}, s));
    EXPECT_FALSE(l.bCompactRepaired);
    EXPECT_EQ(l.project.lineArray.GIGetArrayType(), 1);
    EXPECT_EQ(l.project.lineArray.GIGetNumSpeakers(), 6);
    EXPECT_EQ(l.project.lineArray.GIGetNumBass(), 1);
    EXPECT_EQ(l.project.lineArray.GIAGetAllType(), Types({0, 0, 0, 0, 0, 0, 1}, -1));

    // No code 0 at positions 0 to trapezoidal + bass count: position 0 becomes 0 and the
    // counts one straight (the mid/high cabinet), no trapezoidal, no bass, one mid/high.
    s.sch = 0, s.bass = 1;
    // With 0 trapezoidal and 1 bass only positions 0 and 1 are scanned. Both now hold 1, so the
    // repair starts even though positions 2 to 5 still hold 0.
    s.types[0] = 1, s.types[1] = 1;
    l = MustParse(FileV2({}, s));
    EXPECT_TRUE(l.bCompactRepaired);
    const LineArray& a = l.project.lineArray;
    // Only position 0 is rewritten; the codes behind it stay, though the counts now describe a
    // single cabinet.
    EXPECT_EQ(a.GIAGetAllType(), Types({0, 1, 0, 0, 0, 0, 1}, -1));
    EXPECT_EQ(a.GIGetNumSchraeg(), 0);
    EXPECT_EQ(a.GIGetNumBass(), 0);
    EXPECT_EQ(a.GIGetNumSpeakers(), 1);
    EXPECT_EQ(a.GIGetNumGerade(), 1);

    // The same codes in a standard array are left alone.
    s.arrayType = 0;
    // Hole 13 would be refused on the standard frame, so a valid hole is needed to test the codes
    // alone.
    s.angles[0] = 3;
    EXPECT_FALSE(MustParse(FileV2({}, s)).bCompactRepaired);

    // A count sum beyond the last position scans only the 32 positions.
    s.arrayType = 1, s.ger = 0, s.sch = 24, s.spk = 12, s.bass = 20;
    for (int i = 0; i < 32; ++i) s.types[i] = 1;
    // With 32 cabinets the joints are all in use, so each needs a valid splay index.
    for (int i = 0; i < 32; ++i) s.angles[i] = 0;
    l = MustParse(FileV2({}, s));
    EXPECT_TRUE(l.bCompactRepaired);
    EXPECT_EQ(l.project.lineArray.GIAGetAllType()[0], 0);
}

TEST(ProjectFile, Version1OldBlockBecomesStandardArrayWithoutBass) {
    ArraySpec s;
    // The loader counts the type codes instead: two 0 and two 1 give 2 straight, 2 trapezoidal and
    // 4 mid/high.
    s.ger = 9, s.sch = 9, s.spk = 9;  // the old block's own counts are not used
    const int types[] = {0, 0, 1, 1};
    for (int i = 0; i < 32; ++i) s.types[i] = i < 4 ? types[i] : -1;
    s.types[26] = 0;  // positions 24 to 31 are not counted
    s.pin = -1;
    const LoadedProject l = MustParse(FileV1(s));
    EXPECT_EQ(l.iVersion, 1);
    const LineArray& a = l.project.lineArray;
    EXPECT_EQ(a.GIGetNumGerade(), 2);
    EXPECT_EQ(a.GIGetNumSchraeg(), 2);
    EXPECT_EQ(a.GIGetNumSpeakers(), 4);
    EXPECT_EQ(a.GIGetNumBass(), 0);
    EXPECT_EQ(a.GIGetArrayType(), 0);
    TypeList expected = Types({0, 0, 1, 1}, -1);
    // The code at position 26 is kept in the list although it does not count. Had it counted,
    // there would be three straight cabinets.
    expected[26] = 0;
    EXPECT_EQ(a.GIAGetAllType(), expected);
    EXPECT_EQ(a.GIAGetAllAngle(), Types({4, 0, 0, 2, 3, 4, 5, 6}, 0));
    EXPECT_EQ(a.GFAGetCradleCoord(), (std::array{6.5f, 9.25f}));
    EXPECT_TRUE(a.GBGetMounting());
    EXPECT_FALSE(a.GBGetAngleOrPin());
    EXPECT_EQ(l.project.subArray.fOpenAngle, 30.0f);
    EXPECT_EQ(l.project.room.GSGetAuthorName(), "M\xC3\xBCller" + std::string(44, ' '));
}

TEST(ProjectFile, Version0TakesTheDefaultSubArray) {
    const LoadedProject l = MustParse(FileV0());
    EXPECT_EQ(l.iVersion, 0);
    // Version 0 has no sub-array block, so ten stacks at a spacing of 2 centred on 0, with an
    // opening angle of 45 degrees, are filled in.
    EXPECT_EQ(l.project.subArray.faSubPos,
              (std::array<float, 10>{-9, -7, -5, -3, -1, 1, 3, 5, 7, 9}));
    EXPECT_EQ(l.project.subArray.fOpenAngle, 45.0f);
    EXPECT_EQ(l.project.lineArray.GIGetNumSpeakers(), 8);
    // Saved again it becomes a version-2 file of the same project.
    const std::vector<uint8_t> v2 = SerializeProject(l.project);
    // The file grows from 584 to 632 bytes, since saving writes the version-2 layout whatever
    // version was loaded.
    EXPECT_EQ(v2.size(), 632u);
    const LoadedProject again = MustParse(v2);
    EXPECT_EQ(again.project.room, l.project.room);
    EXPECT_EQ(again.project.subArray, l.project.subArray);
    EXPECT_EQ(SerializeProject(again.project), v2);
}

// The fuzzer's seed files are valid projects of every version.
TEST(ProjectFile, FuzzSeedFilesLoad) {
    // The source folder comes in as a macro at build time, so the test does not depend on the
    // working directory.
    const fs::path seeds = fs::path(ORPA_SOURCE_DIR) / "tests/fuzz/corpus/fuzz_project_load";
    int count = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(seeds)) {
        const LoadResult r = LoadProjectFile(e.path(), Store());
        EXPECT_TRUE(r.Ok()) << e.path() << ": " << r.sDetail;
        ++count;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(count, 0);
}

// The version field decides which blocks are read, not the file size. One extra byte after a
// version-0 file must not make it look like a newer one.
TEST(ProjectFile, BytesBeyondTheLastBlockAreIgnored) {
    std::vector<uint8_t> f = FileV2();
    f.insert(f.end(), 400, 0xAB);
    EXPECT_TRUE(ParseProject(f, Store()).Ok());
    std::vector<uint8_t> f0 = FileV0();
    f0.push_back(0);
    EXPECT_EQ(MustParse(f0).iVersion, 0);
}

// ---- Damaged files ------------------------------------------------------------------------

TEST(ProjectFile, DamagedFilesAreRefusedAndTheCurrentProjectStays) {
    // Each case is a valid file with one thing wrong, together with the status it must give.
    // Header damage means the file is not a project at all; damage after an accepted header means
    // it is corrupt.
    struct Case {
        std::string what;
        std::vector<uint8_t> bytes;
        LoadStatus status;
    };
    std::vector<Case> cases;
    const auto v2 = FileV2();
    const auto v1 = FileV1();
    const auto v0 = FileV0();
    // Truncated at every block boundary and one byte either side.
    for (size_t n : {0, 1, 29, 30, 31, 427, 428, 429, 587, 588, 589, 631}) {
        // Below 30 bytes the header is incomplete, so the file cannot be recognised as a project.
        // From 30 on the header is whole and only the data is short. The list covers the block
        // ends 30, 428 and 588 and stops one byte before the full 632.
        cases.push_back({"v2 cut at " + std::to_string(n), Cut(v2, n),
                         n < 30 ? LoadStatus::kNotProjectFile : LoadStatus::kCorrupt});
    }
    // The array block ends at 584 here and the file at 628, so 627 is one byte short.
    for (size_t n : {427, 428, 429, 583, 584, 585, 627}) {
        cases.push_back({"v1 cut at " + std::to_string(n), Cut(v1, n), LoadStatus::kCorrupt});
    }
    for (size_t n : {429, 583}) {
        cases.push_back({"v0 cut at " + std::to_string(n), Cut(v0, n), LoadStatus::kCorrupt});
    }
    std::vector<uint8_t> lower = v2;
    // Copies just the six letters, without the terminating zero, so only the case of the signature
    // changes.
    std::memcpy(lower.data(), "Sorvne", 6);
    cases.push_back({"signature in other case", lower, LoadStatus::kNotProjectFile});
    cases.push_back({"version 3", WithI16(v2, 12, 3), LoadStatus::kNotProjectFile});
    cases.push_back({"version -1", WithI16(v2, 12, -1), LoadStatus::kNotProjectFile});
    cases.push_back({"header field 20 changed", WithI16(v2, 8, 21), LoadStatus::kNotProjectFile});
    cases.push_back({"header end 30", WithI16(v2, 26, 30), LoadStatus::kNotProjectFile});
    // Room block.
    cases.push_back({"areas 0", WithI16(v2, kRoomAt, 0), LoadStatus::kCorrupt});
    cases.push_back({"areas 4", WithI16(v2, kRoomAt, 4), LoadStatus::kCorrupt});
    // The length stands at +2 behind the area count, the height at +6.
    cases.push_back({"NaN room length", WithF32(v2, kRoomAt + 2, kNaN), LoadStatus::kCorrupt});
    cases.push_back({"room height 0", WithF32(v2, kRoomAt + 6, 0), LoadStatus::kCorrupt});
    // +58 is 10 + 2 * 24, the first float of area 3. The file uses two areas only, yet the third
    // must hold finite numbers as well.
    cases.push_back({"infinite area 3 start",
                     WithF32(v2, kRoomAt + 58, std::numeric_limits<float>::infinity()),
                     LoadStatus::kCorrupt});
    // +30 is the sixth float of area 1: 10 + 5 * 4.
    cases.push_back(
        {"negative area length", WithF32(v2, kRoomAt + 30, -0.5f), LoadStatus::kCorrupt});
    cases.push_back({"negative reference x", WithF32(v2, kRoomAt + 82, -1), LoadStatus::kCorrupt});
    cases.push_back({"NaN FOH y", WithF32(v2, kRoomAt + 94, kNaN), LoadStatus::kCorrupt});
    // Line-array block, version 2.
    cases.push_back({"mid/high count 0", WithI16(v2, kArrayAt + 4, 0), LoadStatus::kCorrupt});
    cases.push_back({"mid/high count 25", WithI16(v2, kArrayAt + 4, 25), LoadStatus::kCorrupt});
    cases.push_back({"straight count 25", WithI16(v2, kArrayAt, 25), LoadStatus::kCorrupt});
    cases.push_back({"trapezoidal count -1", WithI16(v2, kArrayAt + 2, -1), LoadStatus::kCorrupt});
    cases.push_back({"bass count 21", WithI16(v2, kArrayAt + 6, 21), LoadStatus::kCorrupt});
    // 24 and 9 are each allowed alone, but together they exceed the 32 positions.
    cases.push_back({"24 mid/high and 9 bass: 33 cabinets",
                     WithI16(WithI16(v2, kArrayAt + 4, 24), kArrayAt + 6, 9),
                     LoadStatus::kCorrupt});
    cases.push_back({"system 2", WithI16(v2, kArrayAt + 136, 2), LoadStatus::kCorrupt});
    cases.push_back({"NaN pick point", WithF32(v2, kArrayAt + 138, kNaN), LoadStatus::kCorrupt});
    // The bass box is switched off in this file, and its coordinates are checked nevertheless.
    cases.push_back({"infinite bass box",
                     WithF32(v2, kArrayAt + 150, -std::numeric_limits<float>::infinity()),
                     LoadStatus::kCorrupt});
    // Only 1 and -1 are accepted for the bass box, mounting and pin fields, so a C-style 0 for
    // false counts as damage.
    for (size_t at : {kArrayAt + 154, kArrayAt + 156, kArrayAt + 158}) {
        cases.push_back(
            {"Boolean 0 at " + std::to_string(at), WithI16(v2, at, 0), LoadStatus::kCorrupt});
        cases.push_back(
            {"Boolean 2 at " + std::to_string(at), WithI16(v2, at, 2), LoadStatus::kCorrupt});
    }
    // Two bytes per joint put joint 7 at +14. It is the last joint in use with eight cabinets, and
    // its index 6 in the fixture is valid while 7 is not.
    cases.push_back(
        {"splay index 7 at joint 7", WithI16(v2, kArrayAt + 72 + 14, 7), LoadStatus::kCorrupt});
    cases.push_back(
        {"splay index -1 at joint 1", WithI16(v2, kArrayAt + 72 + 2, -1), LoadStatus::kCorrupt});
    cases.push_back({"pick hole 11 on the standard frame", WithI16(v2, kArrayAt + 72, 11),
                     LoadStatus::kCorrupt});
    cases.push_back({"pick hole -1", WithI16(v2, kArrayAt + 72, -1), LoadStatus::kCorrupt});
    // The limit depends on the system: 14 is refused here, while 13 loads on the compact frame.
    cases.push_back({"pick hole 14 on the compact frame",
                     WithI16(WithI16(v2, kArrayAt + 136, 1), kArrayAt + 72, 14),
                     LoadStatus::kCorrupt});
    // Sub-array block.
    cases.push_back({"NaN stack position", WithF32(v2, kSubAt + 8, kNaN), LoadStatus::kCorrupt});
    cases.push_back({"NaN opening angle", WithF32(v2, kSubAt + 40, kNaN), LoadStatus::kCorrupt});
    // Old block, version 1 (offsets shift by 2 without the bass count and 2 without the system).
    cases.push_back({"old mid/high count 0", WithI16(v1, kArrayAt + 4, 0), LoadStatus::kCorrupt});
    // The counts of an old block are not used for the model but must still be in range.
    cases.push_back({"old mid/high count 33", WithI16(v1, kArrayAt + 4, 33), LoadStatus::kCorrupt});
    cases.push_back({"old straight count 33", WithI16(v1, kArrayAt, 33), LoadStatus::kCorrupt});
    // Mounting stands at +152 here, four bytes earlier than in version 2.
    cases.push_back({"old mounting 0", WithI16(v1, kArrayAt + 152, 0), LoadStatus::kCorrupt});
    cases.push_back({"old pick hole 11", WithI16(v1, kArrayAt + 70, 11), LoadStatus::kCorrupt});
    // The angles start at +70 in the old block, so +4 is joint 2, one that is in use.
    cases.push_back({"old splay index 7", WithI16(v1, kArrayAt + 70 + 4, 7), LoadStatus::kCorrupt});
    cases.push_back(
        {"old NaN pick point", WithF32(v1, kArrayAt + 134, kNaN), LoadStatus::kCorrupt});
    cases.push_back(
        {"v0 old angle-or-pin 0", WithI16(v0, kArrayAt + 154, 0), LoadStatus::kCorrupt});

    TempDir dir;
    const fs::path file = dir.path() / "damaged.lad";
    const Project good = SampleProject();
    const std::vector<uint8_t> goodBytes = SerializeProject(good);
    for (const Case& c : cases) {
        // Each case is parsed from memory first and then loaded from disk, and both ways must give
        // the same status.
        const LoadResult parsed = ParseProject(c.bytes, Store());
        EXPECT_EQ(parsed.status, c.status) << c.what << ": " << parsed.sDetail;
        EXPECT_FALSE(parsed.loaded) << c.what;
        // A refusal must come with a text that explains it.
        EXPECT_FALSE(parsed.sDetail.empty()) << c.what;

        // As the window uses it: the current project is replaced only by an accepted file.
        WriteBytes(file, c.bytes);
        Project current = good;
        const LoadResult r = LoadProjectFile(file, Store());
        EXPECT_EQ(r.status, c.status) << c.what;
        if (r.Ok()) current = r.loaded->project;
        // Compares the whole project by its bytes, so a partly taken over file would show.
        EXPECT_EQ(SerializeProject(current), goodBytes) << c.what;
    }
}

TEST(ProjectFile, ValuesTheModelToleratesAreKept) {
    // An unused joint may hold any splay index, an unused position any code; a compact pick
    // hole 11..13 is a hole of the compact frame; all load and save back unchanged.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const auto v2 = FileV2();
    // Eight cabinets use joints and positions 0 to 7, so joint 8 is the first unused one. In the
    // last case 10 + 5 = 15 differs from the 8 mid/high cabinets and is still accepted.
    const Case cases[] = {
        {"splay index 9 at unused joint 8", WithI16(v2, kArrayAt + 72 + 16, 9)},
        {"unknown code 5 at position 2", WithI16(v2, kArrayAt + 8 + 4, 5)},
        {"angle mode with any first-box value",
         WithI16(WithI16(v2, kArrayAt + 158, -1), kArrayAt + 72, -300)},
        {"compact pick hole 13", WithI16(WithI16(v2, kArrayAt + 136, 1), kArrayAt + 72, 13)},
        {"straight plus trapezoidal not the mid/high count", WithI16(v2, kArrayAt, 10)},
    };
    for (const Case& c : cases) {
        const LoadResult r = ParseProject(c.bytes, Store());
        ASSERT_TRUE(r.Ok()) << c.what << ": " << r.sDetail;
        // A repair rewrites a type code and the counts, so equal bytes can be expected only
        // without one.
        if (!r.loaded->bCompactRepaired) {
            EXPECT_EQ(SerializeProject(r.loaded->project), c.bytes) << c.what;
        }
    }
}

TEST(ProjectFile, MissingAndUnreadablePaths) {
    TempDir dir;
    EXPECT_EQ(LoadProjectFile(dir.path() / "gone.lad", Store()).status, LoadStatus::kFileMissing);
    EXPECT_EQ(LoadProjectFile(dir.path() / "no" / "such.lad", Store()).status,
              LoadStatus::kFileMissing);
    // A folder exists but cannot be read as a file, so the status differs from a missing path.
    EXPECT_EQ(LoadProjectFile(dir.path(), Store()).status, LoadStatus::kUnreadable);
}

// ---- Saving -----------------------------------------------------------------------------

TEST(ProjectFile, SaveOverALongerFileLeavesNoTail) {
    TempDir dir;
    const fs::path file = dir.path() / "old.lad";
    // The longer content would show as a tail if the new 632 bytes were written over it without
    // cutting the file.
    WriteBytes(file, std::vector<uint8_t>(5000, 0x55));
    ASSERT_TRUE(SaveProjectFile(file, SampleProject(), Store()).Ok());
    EXPECT_EQ(fs::file_size(file), 632u);
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(ProjectFile, SaveToANameAtTheLengthLimit) {
    TempDir dir;
    // 255 bytes is the longest file name on common Linux file systems. A temporary name made by
    // appending to the target's name would be too long, and the save would fail.
    const fs::path file = dir.path() / (std::string(251, 'n') + ".lad");  // 255 bytes
    ASSERT_TRUE(SaveProjectFile(file, SampleProject(), Store()).Ok());
    EXPECT_EQ(fs::file_size(file), 632u);
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(ProjectFile, SaveThatCannotWriteReportsItAndKeepsTheOldFile) {
    TempDir dir;
    const fs::path file = dir.path() / "keep.lad";
    const std::vector<uint8_t> old = FileV1();
    WriteBytes(file, old);

    // The target is a folder; the parent folder is missing; the path names no file.
    fs::create_directory(dir.path() / "folder.lad");
    // The third path runs through keep.lad, which is a file and cannot act as a folder.
    for (const fs::path& bad : {dir.path() / "folder.lad", dir.path() / "missing" / "x.lad",
                                dir.path() / "keep.lad" / "x.lad"}) {
        const SaveResult r = SaveProjectFile(bad, SampleProject(), Store());
        EXPECT_EQ(r.status, SaveStatus::kWriteFailed) << bad;
        EXPECT_FALSE(r.sDetail.empty());
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder.lad"));

    // The disk refuses the data half way (a file-size limit, which binds root as well).
    struct sigaction ignore {
    }, before{};
    // By default SIGXFSZ ends the process. When it is ignored, the write returns an error that the
    // save can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // 100 bytes is less than the 632 needed, so the write breaks off. Only the soft limit is
    // lowered, since an unprivileged process could not raise the hard limit again.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const SaveResult r = SaveProjectFile(file, SampleProject(), Store());
    // Limit and signal handling are restored before the checks, so that they do not affect other
    // output of the test program.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(r.status, SaveStatus::kWriteFailed);

    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(dir.EntryCount(), 2u);  // keep.lad and the folder: no temporary file left
}

// A file the user may not write is not replaced, even in a folder the user may write. Root
// may write any file, so as root the save runs in a child process under an unprivileged user.
TEST(ProjectFile, SaveOverAFileTheUserMayNotWriteFailsAndKeepsIt) {
    TempDir dir;
    // The save needs to create and rename files in this folder under another user, so a refusal
    // can only come from the file's own permissions.
    fs::permissions(dir.path(), fs::perms::all);  // writable for everyone, no sticky bit
    const fs::path file = dir.path() / "readonly.lad";
    const std::vector<uint8_t> old = FileV1();
    WriteBytes(file, old);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Project p = SampleProject();
    // Fetched before the fork, so the child finds the store already built.
    const SystemStore& store = Store();
    // 0: refused and nothing changed; 1: saved; 2: the old file changed; 3: a file left behind.
    const auto attempt = [&]() -> int {
        // The result is returned as a number because the child can pass only its exit code to the
        // parent; assertions failing in the child would not be seen there.
        if (SaveProjectFile(file, p, store).status != SaveStatus::kWriteFailed) return 1;
        if (ReadBytes(file) != old) return 2;
        return dir.EntryCount() == 1 ? 0 : 3;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(attempt(), 0);
        return;
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group has to change first, because after setuid the process may no longer change it.
        // 77 lies outside the results of attempt and tells the parent to skip. _exit leaves
        // without running the exit handlers inherited from the test program.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
        ::_exit(attempt());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child killed by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot switch to an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(file), old);
}

// Saving applies the limits that loading checks, so a project that could not be opened again never
// replaces a file that can.
TEST(ProjectFile, ProjectThatWouldNotLoadBackIsNotSaved) {
    TempDir dir;
    const fs::path file = dir.path() / "keep.lad";
    const std::vector<uint8_t> old = FileV2();
    WriteBytes(file, old);
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing and work only on the
        // project handed in.
        void (*spoil)(Project&);
    };
    const Case cases[] = {
        {"NaN pick point",
         [](Project& p) {
             p.lineArray.GBSetCradleCoord(std::array{kNaN, 1.0f});
         }},
        {"infinite opening angle",
         [](Project& p) { p.subArray.fOpenAngle = std::numeric_limits<float>::infinity(); }},
        {"splay index 8 at a used joint",
         [](Project& p) {
             AngleList a = p.lineArray.GIAGetAllAngle();
             // Joint 3 is in use with eight cabinets, and 8 lies beyond the valid indices. The
             // same value at joint 20 would be kept.
             a[3] = 8;
             p.lineArray.GBSetAllAngle(a);
         }},
        {"more cabinets than positions",
         [](Project& p) {
             // 24 + 20 = 44 cabinets do not fit into 32 positions, though each count alone is
             // allowed.
             p.lineArray.GBSetNumSpeakers(24);
             p.lineArray.GBSetNumBass(20);
         }},
        {"a room never filled", [](Project& p) { p.room = Room(); }},
    };
    for (const Case& c : cases) {
        Project p = SampleProject();
        c.spoil(p);
        const SaveResult r = SaveProjectFile(file, p, Store());
        EXPECT_EQ(r.status, SaveStatus::kInvalidProject) << c.what;
        // The refusal must come before the target is touched.
        EXPECT_EQ(ReadBytes(file), old) << c.what;
    }
    EXPECT_EQ(dir.EntryCount(), 1u);
}

// Replacing the path by a rename would turn the link into a plain file and leave the real one
// unchanged, so the save has to work on the file the link points to.
TEST(ProjectFile, SaveThroughASymbolicLinkKeepsTheLink) {
    TempDir dir;
    const fs::path real = dir.path() / "real.lad";
    const fs::path link = dir.path() / "link.lad";
    WriteBytes(real, FileV0());
    fs::create_symlink(real, link);
    ASSERT_TRUE(SaveProjectFile(link, SampleProject(), Store()).Ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), SerializeProject(SampleProject()));
}

}  // namespace
}  // namespace orpa
