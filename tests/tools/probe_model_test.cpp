// The probe's load and rigging output against the library's own results.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/line_array.h"
#include "model/project_file.h"
#include "text/strings.h"
#include "tools/probe_fixture.h"

namespace orpa::probetest {
namespace {

using testjson::Value;

// Copies a fixed-size container into a vector, so that comparing it with the numbers read from the
// JSON checks the length as well as each element.
template <typename A>
std::vector<float> AsFloats(const A& a) {
    return std::vector<float>(a.begin(), a.end());
}
// Widens the elements, such as the int16_t types and angles, to long long, the integer type in
// which the JSON values are compared.
template <typename A>
std::vector<long long> AsInts(const A& a) {
    return std::vector<long long>(a.begin(), a.end());
}

// Strips blanks only, at both ends; a tab or a blank inside the text stays. Text that is empty or
// all blanks has no first non-blank, and the npos test returns "" before substr could throw on
// that position.
std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Holds a pointer to the builder, not a finished Project, so the project is built inside the
// running test and the EXPECT checks in TestRoom count towards that test.
struct ProjectCase {
    const char* name;
    Project (*make)();
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in its
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const ProjectCase& c, std::ostream* os) {
    *os << c.name;
}

// The names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores.
const ProjectCase kProjects[] = {
    {"FlownStandard", FlownStandardProject},
    {"StackedCompact", StackedCompactProject},
    {"CompactNeedingRepair", CompactNeedingRepairProject},
};

class ProbeProject : public ProbeTest, public ::testing::WithParamInterface<ProjectCase> {};

// The expected values come from loading the same file in this process, not from the Project that
// was written, because a load may change the data, as in the repair case. Floats are compared
// exactly: the probe prints the shortest text that reads back to the same float.
TEST_P(ProbeProject, LoadPrintsWhatTheLoadRoutineRead) {
    const std::string file = WriteProject("p.lad", GetParam().make());
    const LoadResult r = LoadProjectFile(file, MakeBuiltInStore());
    // Stops the test here on a refused file, since the next line dereferences r.loaded.
    ASSERT_TRUE(r.Ok()) << r.sDetail;
    const LoadedProject& lp = *r.loaded;
    const Room& room = lp.project.room;
    const LineArray& a = lp.project.lineArray;

    const Value j = RunJson({"load", file});
    EXPECT_TRUE(j["accepted"].B());
    EXPECT_EQ(j["status"].S(), "ok");
    EXPECT_EQ(j["file"].S(), file);
    EXPECT_EQ(j["version"].I(), lp.iVersion);
    EXPECT_EQ(j["compact_repaired"].B(), lp.bCompactRepaired);

    const Value& jr = j["room"];
    EXPECT_EQ(jr["dims"].Floats(), AsFloats(room.GFAGetRoomDims()));
    EXPECT_EQ(jr["reference"].Floats(), AsFloats(room.GFAGetPointOfRef()));
    EXPECT_EQ(jr["foh"].Floats(), AsFloats(room.GFAGetFOH()));
    EXPECT_EQ(jr["num_areas"].I(), room.GIGetNumAreas());
    // All three areas are expected whatever num_areas says; the flown project, for instance, is
    // built with 2. The size is asserted first because the loop indexes the array.
    ASSERT_EQ(jr["areas"].size(), 3u);
    // The model counts areas from 1 and the JSON array from 0, so area 1 is compared with element
    // 0.
    for (int16_t k = 1; k <= 3; ++k)
        EXPECT_EQ(jr["areas"][static_cast<size_t>(k - 1)].Floats(),
                  room.GFAGetAudienceAreaByIndex(k))
            << "area " << k;
    // The test project name starts and ends with two blanks, so its raw and trimmed forms differ,
    // while the tab inside it must survive in both.
    const std::pair<const char*, std::string> texts[] = {{"project_name", room.GSGetProjectName()},
                                                         {"author", room.GSGetAuthorName()},
                                                         {"comment", room.GSGetComment()}};
    for (const auto& [key, raw] : texts) {
        EXPECT_EQ(jr[key]["raw"].S(), raw) << key;
        EXPECT_EQ(jr[key]["trimmed"].S(), Trimmed(raw)) << key;
    }

    const Value& ja = j["line_array"];
    EXPECT_EQ(ja["num_straight"].I(), a.GIGetNumGerade());
    EXPECT_EQ(ja["num_trapezoidal"].I(), a.GIGetNumSchraeg());
    EXPECT_EQ(ja["num_bass"].I(), a.GIGetNumBass());
    EXPECT_EQ(ja["num_speakers"].I(), a.GIGetNumSpeakers());
    EXPECT_EQ(ja["array_type"].I(), a.GIGetArrayType());
    EXPECT_EQ(ja["types"].Ints(), AsInts(a.GIAGetAllType()));
    EXPECT_EQ(ja["angles"].Ints(), AsInts(a.GIAGetAllAngle()));
    EXPECT_EQ(ja["frame"].Floats(), AsFloats(a.GFAGetCradleCoord()));
    EXPECT_EQ(ja["bass_box"].B(), a.GBGetBassBox());
    EXPECT_EQ(ja["bass_box_coord"].Floats(), AsFloats(a.GFAGetBassBoxCoord()));
    EXPECT_EQ(ja["flown"].B(), a.GBGetMounting());
    EXPECT_EQ(ja["pin_mode"].B(), a.GBGetAngleOrPin());

    EXPECT_EQ(j["sub_array"]["positions"].Floats(), AsFloats(lp.project.subArray.faSubPos));
    EXPECT_EQ(j["sub_array"]["opening_angle"].F(), lp.project.subArray.fOpenAngle);
}

TEST_P(ProbeProject, RiggingPrintsTheGeometryOfTheLoadedArray) {
    const std::string file = WriteProject("p.lad", GetParam().make());
    const SystemStore store = MakeBuiltInStore();
    const LoadResult r = LoadProjectFile(file, store);
    ASSERT_TRUE(r.Ok()) << r.sDetail;
    // A modifiable copy, as r is const. Selecting the system and computing the centre of mass come
    // before the other queries, which is the state the probe's rigging data is read in.
    LineArray a = r.loaded->project.lineArray;
    const SystemData sys = SelectArrayType(store, a.GIGetArrayType());
    const std::array<float, 2> com = a.GFACalcCOM(sys);

    const Value j = RunJson({"rigging", file});
    EXPECT_EQ(j["array_type"].I(), a.GIGetArrayType());
    EXPECT_EQ(j["flown"].B(), a.GBGetMounting());
    EXPECT_EQ(j["pin_mode"].B(), a.GBGetAngleOrPin());
    EXPECT_EQ(j["first_angle"].F(), a.GFFirstAngle(sys));
    EXPECT_EQ(j["pick_hole"].I(), a.GIPinPoint(sys));
    EXPECT_EQ(j["pick_hole_remainder"].F(), a.GFPinPointRemainder(sys));
    ASSERT_EQ(j["hanging_angles"].size(), static_cast<size_t>(sys.cradle.iNumHoles));
    for (int16_t h = 0; h < sys.cradle.iNumHoles; ++h)
        EXPECT_EQ(j["hanging_angles"][static_cast<size_t>(h)].F(), a.GFAngleFromPin(sys, h))
            << "hole " << h;
    EXPECT_EQ(j["com"].Floats(), AsFloats(com));

    const Value& w = j["weights"];
    EXPECT_EQ(w["straight"].F(), a.GFGetSpeakerByType(sys, sys.types.giTypeGerade));
    EXPECT_EQ(w["trapezoidal"].F(), a.GFGetSpeakerByType(sys, sys.types.giTypeSchraeg));
    EXPECT_EQ(w["bass"].F(), a.GFGetSpeakerByType(sys, sys.types.giTypeBass));
    EXPECT_EQ(w["cabinets"].F(), a.GFGetSpeakerWeight(sys));
    EXPECT_EQ(w["cable"].F(), a.GFGetCableWeight());
    // Expected frame weight in kg: 33 for a flown array of type 0, 12 for a flown array of another
    // type, 0 for a stacked one.
    const float frame = a.GBGetMounting() ? (a.GIGetArrayType() == 0 ? 33.0f : 12.0f) : 0.0f;
    EXPECT_EQ(w["frame"].F(), frame);
    // The sum is compared exactly, so the order of the additions matters: float rounding could
    // differ if cabinets, frame and cable were added in another order.
    EXPECT_EQ(w["total"].F(), a.GFGetSpeakerWeight(sys) + frame + a.GFGetCableWeight());

    EXPECT_EQ(j["bounds"].Floats(), AsFloats(a.GFAGetBounds(sys)));
    EXPECT_EQ(j["array_zero"].Floats(), AsFloats(a.GFAArrayZero(sys, a.GFAGetCradleCoord())));
    // The result is one flat array of three blocks of kNumPositions values. Position k has its
    // origin coordinates at k and k + kNumPositions, and its axis angle at k + 2 * kNumPositions.
    const CabinetOrigins o = a.GFAGetOriginPTSandAng(sys, true);
    const TypeList types = a.GIAGetAllType();
    ASSERT_EQ(j["positions"].size(), static_cast<size_t>(a.NumUsed()));
    for (size_t k = 0; k < j["positions"].size(); ++k) {
        const Value& p = j["positions"][k];
        EXPECT_EQ(p["position"].I(), static_cast<long long>(k));
        EXPECT_EQ(p["type"].I(), types[k]);
        EXPECT_EQ(p["origin"].Floats(), (std::vector<float>{o[k], o[k + kNumPositions]}));
        EXPECT_EQ(p["axis"].F(), o[k + 2 * kNumPositions]);
    }

    const auto english = [](int id) { return MlLoadStringIn(kLangEnglish, id); };
    const std::string printout = a.GSGetPrintout(sys, english, true, NumberFormat{U'.'});
    EXPECT_EQ(j["printout"].S(), printout);
    // Equality alone would also hold if both printouts were empty, so one known English label is
    // required as well.
    EXPECT_NE(printout.find("Total Weight"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Projects, ProbeProject, ::testing::ValuesIn(kProjects),
                         [](const auto& info) { return std::string(info.param.name); });

// A file the load routine refuses is reported as refused, with the routine's own reason;
// the rigging data of such a file cannot be given.
TEST_F(ProbeTest, RefusedFilesAreReportedWithTheLoadRoutinesReason) {
    const std::string garbage = Path("garbage.lad"), cut = Path("cut.lad");
    {
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before anything reads it.
        std::ofstream(garbage, std::ios::binary) << "this is not a project file at all";
        const std::vector<uint8_t> bytes = SerializeProject(FlownStandardProject());
        std::ofstream f(cut, std::ios::binary);
        // Keeps only the first 100 bytes, so the file still starts like a project but ends early:
        // it is expected to be corrupt, not an unknown format. The block's end closes the stream
        // before the loads below.
        f.write(reinterpret_cast<const char*>(bytes.data()), 100);
    }
    // Each file with the reason the load routine gives and the name the probe prints for it.
    const struct {
        std::string file;
        LoadStatus status;
        std::string name;
    } cases[] = {
        {garbage, LoadStatus::kNotProjectFile, "not_project_file"},
        {cut, LoadStatus::kCorrupt, "corrupt"},
        {Path("missing.lad"), LoadStatus::kFileMissing, "file_missing"},
        {dir_.string(), LoadStatus::kUnreadable, "unreadable"},
    };
    // The missing file is a path never written, and the unreadable one is the temporary folder
    // itself, which exists but is no regular file.
    for (const auto& [file, status, name] : cases) {
        const LoadResult r = LoadProjectFile(file, MakeBuiltInStore());
        ASSERT_FALSE(r.Ok()) << file;
        EXPECT_EQ(r.status, status) << file;
        // For load, a refusal is a result and not a failure: RunJson expects exit status 0 and an
        // empty error output here too.
        const Value j = RunJson({"load", file});
        EXPECT_FALSE(j["accepted"].B()) << file;
        EXPECT_EQ(j["status"].S(), name) << file;
        EXPECT_EQ(j["detail"].S(), r.sDetail) << file;
        EXPECT_FALSE(j.Has("room")) << file;

        // Rigging has nothing to print for a refused file, so plain Run is used: exit status 1, no
        // standard output, and the status name in parentheses in the reason.
        const ProbeRun rig = Run({"rigging", file});
        EXPECT_EQ(rig.status, 1) << file;
        EXPECT_EQ(rig.out, "") << file;
        EXPECT_NE(rig.err.find("(" + name + ")"), std::string::npos) << rig.err;
        // Exactly one line break means the reason stayed on one line, ended by the newline that
        // main adds.
        EXPECT_EQ(std::count(rig.err.begin(), rig.err.end(), '\n'), 1) << rig.err;
    }
}

}  // namespace
}  // namespace orpa::probetest
