#pragma once
// What the probe tests share: running the built probe and the projects it is run on.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/project_file.h"
#include "model/system_data.h"
#include "support/temp_dir.h"
#include "tools/json_value.h"

namespace orpa::probetest {

namespace fs = std::filesystem;

struct ProbeRun {
    int status = -1;  // exit status, -1 when the tool did not exit normally
    std::string out;
    std::string err;
};

inline std::string ReadWhole(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the built probe with the given words in a temporary folder of its own.
class ProbeTest : public ::testing::Test {
  protected:
    ProbeRun Run(const std::vector<std::string>& words) const {
        std::string cmd = ShellQuote(ORPA_PROBE);
        for (const std::string& w : words) cmd += " " + ShellQuote(w);
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        cmd += " >" + ShellQuote(out.string()) + " 2>" + ShellQuote(err.string());
        const int rc = std::system(cmd.c_str());
        ProbeRun r;
        r.status = (rc != -1 && WIFEXITED(rc)) ? WEXITSTATUS(rc) : -1;
        r.out = ReadWhole(out);
        r.err = ReadWhole(err);
        return r;
    }

    // Runs the probe and reads its JSON; the run must succeed with an empty error output.
    testjson::Value RunJson(const std::vector<std::string>& words) const {
        const ProbeRun r = Run(words);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return testjson::Parse(r.out);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Writes the project's bytes as the program saves them.
    std::string WriteProject(const std::string& name, const Project& p) const {
        const std::vector<uint8_t> bytes = SerializeProject(p);
        const std::string path = Path(name);
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    test::TempDir temp_;
    const fs::path& dir_ = temp_.path();
};

// ---- Projects ---------------------------------------------------------------------------

inline Room TestRoom(int16_t areas) {
    Room r;
    const float dims[] = {30.0f, 8.0f}, ref[] = {2.0f, 1.5f}, foh[] = {18.0f, 0.5f};
    const float a1[] = {1.0f, -1.2f, 21.0f, 0.8f, 5.7105932f, 20.09975f};
    const float a2[] = {22.0f, 1.0f, 27.5f, 2.5f, 15.255119f, 5.7008772f};
    const float a3[] = {3.0f, 4.0f, 9.0f, 4.0f, 0.0f, 6.0f};
    EXPECT_TRUE(r.GBSetNumAreas(areas));
    EXPECT_TRUE(r.GBSetRoomDims(dims));
    EXPECT_TRUE(r.GBSetPointOfRef(ref));
    EXPECT_TRUE(r.GBSetFOH(foh));
    EXPECT_TRUE(r.GBSetAudienceArea1(a1));
    EXPECT_TRUE(r.GBSetAudienceArea2(a2));
    EXPECT_TRUE(r.GBSetAudienceArea3(a3));
    // Quotes, a backslash, a tab and non-ASCII letters travel through the JSON escaping.
    EXPECT_TRUE(r.GBSetProjectName("  Hall \"A\" \\ 1\tB  "));
    EXPECT_TRUE(r.GBSetAuthorName("M\u00FCller \u20AC"));
    EXPECT_TRUE(r.GBSetComment("line one, \u00B0 sign"));
    return r;
}

// Flown standard array hung from pick hole 4: three straight, five trapezoidal, two bass.
inline Project FlownStandardProject() {
    Project p;
    p.room = TestRoom(2);
    LineArray& a = p.lineArray;
    a.GBSetArrayType(0);
    a.GBSetNumGerade(3);
    a.GBSetNumSchraeg(5);
    a.GBSetNumSpeakers(8);
    a.GBSetNumBass(2);
    TypeList types;
    types.fill(-1);
    const int16_t codes[] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2};
    std::copy(std::begin(codes), std::end(codes), types.begin());
    AngleList angles{};
    const int16_t splay[] = {4, 0, 1, 2, 3, 4, 5, 6, 0, 0};
    std::copy(std::begin(splay), std::end(splay), angles.begin());
    a.GBSetAllType(types);
    a.GBSetAllAngle(angles);
    const float cradle[] = {0.5f, 6.25f}, bassBox[] = {-1.5f, 0.0f};
    a.GBSetCradleCoord(cradle);
    a.GBSetBassBoxCoord(bassBox);
    a.GBSetBassBox(true);
    a.GBSetMounting(true);
    a.GBSetAngleOrPin(true);
    for (int i = 0; i < kNumSubStacks; ++i)
        p.subArray.faSubPos[static_cast<size_t>(i)] = 1.25f * i - 5.0f;
    p.subArray.fOpenAngle = 37.5f;
    return p;
}

// Ground-stacked compact array in angle mode: two bass cabinets at the base, four mid/high
// cabinets on top, tilted by 2.5 degrees.
inline Project StackedCompactProject() {
    Project p;
    p.room = TestRoom(3);
    LineArray& a = p.lineArray;
    a.GBSetArrayType(1);
    a.GBSetNumGerade(4);
    a.GBSetNumSchraeg(0);
    a.GBSetNumSpeakers(4);
    a.GBSetNumBass(2);
    TypeList types;
    types.fill(-1);
    const int16_t codes[] = {2, 2, 0, 0, 0, 0};
    std::copy(std::begin(codes), std::end(codes), types.begin());
    AngleList angles{};
    const int16_t splay[] = {25, 0, 0, 2, 4, 6};
    std::copy(std::begin(splay), std::end(splay), angles.begin());
    a.GBSetAllType(types);
    a.GBSetAllAngle(angles);
    const float base[] = {0.25f, 0.0f}, bassBox[] = {0.0f, 0.0f};
    a.GBSetCradleCoord(base);
    a.GBSetBassBoxCoord(bassBox);
    a.GBSetBassBox(false);
    a.GBSetMounting(false);
    a.GBSetAngleOrPin(false);
    p.subArray = DefaultSubArray();
    return p;
}

// A compact array with no mid/high code among its first positions, which the load repairs.
inline Project CompactNeedingRepairProject() {
    Project p = StackedCompactProject();
    TypeList types;
    types.fill(2);
    p.lineArray.GBSetAllType(types);
    return p;
}

}  // namespace orpa::probetest
