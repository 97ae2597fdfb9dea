// The probe's line and map output against the engine's own results on the same project.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "acoustics/band_tables.h"
#include "acoustics/spl_engine.h"
#include "acoustics/spl_map.h"
#include "model/speaker_data_reader.h"
#include "support/system_data.h"
#include "tools/probe_fixture.h"

namespace orpa::probetest {
namespace {

using testjson::Value;

// The store with the directivity tables of the generated data files.
SystemStore StoreWithData() {
    // The error text is checked here, so a problem with the data files shows up as such and not
    // just as differing levels later.
    test::StoreWithData data;
    EXPECT_EQ(data.error, "");
    return data.store;
}

// The scene the engine computes on for the project's array at an air temperature.
SplScene SceneOf(const Project& p, const SystemStore& store, float temperature) {
    // Works on a copy, so the caller's project stays unchanged.
    LineArray a = p.lineArray;
    const SystemData sys = SelectArrayType(store, a.GIGetArrayType());
    // The returned value is not used; the call is made on the same array object that is then
    // handed to MakeSplScene.
    a.GFACalcCOM(sys);
    return MakeSplScene(a, sys, MakeBandTables(temperature));
}

// Goes through the file, so the expected values start from the same loaded state as the probe's.
// ASSERT macros cannot be used in a function that returns a value; on failure the test is marked
// as failed and goes on with a default project instead of dereferencing an empty result.
Project Loaded(const std::string& file, const SystemStore& store) {
    const LoadResult r = LoadProjectFile(file, store);
    EXPECT_TRUE(r.Ok()) << r.sDetail;
    return r.Ok() ? r.loaded->project : Project{};
}

// One set of arguments, used both as command words for the probe and as typed values for the
// engine.
struct LineCase {
    int area, band, averaging, mode, aweight, points;
    const char* kernel;       // nullptr: the default
    const char* temperature;  // nullptr: the default (21 deg C)
};

// The rows vary several settings together instead of covering all combinations. With two projects,
// the five rows give ten probe runs.
const LineCase kLineCases[] = {
    {1, 10, 1, 1, 0, 25, nullptr, nullptr},    // octave around 1 kHz, continuous
    {2, 0, 0, 0, 1, 7, "reference", "-5.5"},   // lowest third octave, relative, A-weighted
    {1, 21, 2, 2, 1, 40, "fast", "35"},        // three octaves clipped at the top, peak
    {2, 5, 3, 1, 0, 1, "reference", nullptr},  // broadband, one point
    {1, 12, 0, 1, 0, 0, nullptr, nullptr},     // no points: only the extremes
};

// Computes each curve in this process and compares it with the probe's JSON for the same file and
// settings.
TEST_F(ProbeTest, LinePrintsTheEngineCurveAlongTheArea) {
    const SystemStore store = StoreWithData();
    for (const auto make : {FlownStandardProject, StackedCompactProject}) {
        const std::string file = WriteProject("p.lad", make());
        const Project p = Loaded(file, store);
        for (const LineCase& c : kLineCases) {
            SCOPED_TRACE(testing::Message()
                         << "area " << c.area << " band " << c.band << " averaging " << c.averaging
                         << " kernel " << (c.kernel ? c.kernel : "default"));
            std::vector<std::string> words = {"line",        file,
                                              "--area",      std::to_string(c.area),
                                              "--band",      std::to_string(c.band),
                                              "--averaging", std::to_string(c.averaging),
                                              "--mode",      std::to_string(c.mode),
                                              "--aweight",   std::to_string(c.aweight),
                                              "--points",    std::to_string(c.points)};
            // A null entry leaves the option off the command line, which is how the probe's own
            // defaults get tested.
            if (c.kernel) words.insert(words.end(), {"--kernel", c.kernel});
            if (c.temperature) words.insert(words.end(), {"--temperature", c.temperature});
            // The default is repeated here and has to match the probe's, since the temperature is
            // compared exactly below.
            const float temperature = c.temperature ? std::strtof(c.temperature, nullptr) : 21.0f;
            const bool reference = c.kernel && std::string(c.kernel) == "reference";

            const SplScene scene = SceneOf(p, store, temperature);
            // Turns the chosen band and the averaging width into the first and last band, clipped
            // where the width would run past the table.
            const BandRange range =
                GetBandRange(static_cast<int16_t>(c.band), static_cast<int16_t>(c.averaging));
            const std::vector<float> v =
                p.room.GFAGetAudienceAreaByIndex(static_cast<int16_t>(c.area));
            // The line has a fixed size and std::copy does not check it, so the room must not
            // return more values than AreaLine holds.
            AreaLine line{};
            std::copy(v.begin(), v.end(), line.begin());
            // Both kernels share one signature, so a function pointer selects between them and the
            // arguments are written once.
            const auto calc = reference ? CalcLineSPLReference : CalcLineSPL;
            const SPLCurve curve = calc(scene, range.iStart, range.iEnd, line,
                                        static_cast<int16_t>(c.mode), c.points, c.aweight == 1);

            const Value j = RunJson(words);
            EXPECT_EQ(j["line"].Floats(), v);
            EXPECT_EQ(j["band_range"].Ints(), (std::vector<long long>{range.iStart, range.iEnd}));
            EXPECT_EQ(j["kernel"].S(), reference ? "reference" : "fast");
            EXPECT_EQ(j["temperature"].F(), temperature);
            EXPECT_EQ(j["points"].I(), c.points);
            // The curve holds the levels first, then the maximum, then the minimum. With 25 points
            // the levels are at 0 to 24, the maximum at 25 and the minimum at 26; with 0 points
            // the level list is empty and the extremes are at 0 and 1.
            EXPECT_EQ(j["levels"].Floats(),
                      std::vector<float>(curve.begin(), curve.begin() + c.points));
            EXPECT_EQ(j["max"].F(), curve[static_cast<size_t>(c.points)]);
            EXPECT_EQ(j["min"].F(), curve[static_cast<size_t>(c.points) + 1]);
        }
    }
}

// Checks the map in two parts: the grid description in the JSON, and the float planes in the
// binary file, cell by cell against the engine's cache.
TEST_F(ProbeTest, MapWritesTheRawBandPlanesOfTheGrid) {
    const SystemStore store = StoreWithData();
    const std::string file = WriteProject("p.lad", FlownStandardProject());
    const Project p = Loaded(file, store);
    const SplScene scene = SceneOf(p, store, 21.0f);

    MapGridInput in;
    in.fRoomW = p.room.GFAGetRoomDims()[0];
    in.fRoomH = p.room.GFAGetRoomDims()[1];
    in.fRefX = p.room.GFAGetPointOfRef()[0];
    in.fRefY = p.room.GFAGetPointOfRef()[1];
    // Together with the pixel settings below, this must describe the same grid as the probe's
    // "--cell 0.4", or sizes and cell centres would differ.
    in.fScaleW = in.fScaleH = 0.4f;
    in.iPixelsW = in.iPixelsH = 1;
    in.bPixelRes = true;
    const SPLMapGrid grid = SetupMapGrid(in);
    ASSERT_TRUE(grid.bValid);

    for (const char* kernel : {"fast", "reference"}) {
        SCOPED_TRACE(kernel);
        // A new cache for each kernel, so no plane of the first run can stand in for one of the
        // second.
        SPLMapCache cache;
        const bool reference = std::string(kernel) == "reference";
        ASSERT_TRUE(reference ? CalcRawSPLReference(scene, 4, 6, grid, cache, nullptr)
                              : CalcRawSPL(scene, 4, 6, grid, cache, nullptr));

        // Each kernel writes a file of its own, so the second check cannot read the first one's
        // output.
        const std::string out = Path(std::string(kernel) + ".f32");
        const Value j = RunJson(
            {"map", file, "--cell", "0.4", "--bands", "4-6", "--kernel", kernel, "--out", out});
        EXPECT_EQ(j["nx"].I(), grid.nx);
        EXPECT_EQ(j["ny"].I(), grid.ny);
        // Fixed numbers beside the comparison with the grid, so a shared error in the grid setup
        // would still show: 30 / 0.4 = 75 and 8 / 0.4 = 20.
        EXPECT_EQ(j["nx"].I(), 75);  // 30 m by 8 m in 0.4 m cells
        EXPECT_EQ(j["ny"].I(), 20);
        EXPECT_EQ(j["cell"].Floats(), (std::vector<float>{grid.fResX, grid.fResY}));
        EXPECT_EQ(j["margins"].Floats(), (std::vector<float>{grid.fMarginX, grid.fMarginY}));
        EXPECT_EQ(j["first_cell"].Floats(), (std::vector<float>{grid.CellX(0), grid.CellY(0)}));
        EXPECT_EQ(j["last_cell"].Floats(),
                  (std::vector<float>{grid.CellX(grid.nx - 1), grid.CellY(grid.ny - 1)}));
        EXPECT_EQ(j["bands"].Ints(), (std::vector<long long>{4, 6}));
        EXPECT_EQ(j["kernel"].S(), kernel);

        // Band, row, column: band 4's plane first, each plane row by row from the top.
        const std::string bytes = ReadWhole(out);
        const size_t plane = cache.PlaneSize();
        // Bands 4 to 6 include both ends, which makes three planes. At 75 * 20 = 1500 cells a
        // plane, that is 3 * 1500 * 4 = 18000 bytes. This must be an ASSERT, as the loops below
        // read the bytes by computed offset.
        ASSERT_EQ(bytes.size(), 3 * plane * sizeof(float));
        EXPECT_EQ(j["bytes"].I(), static_cast<long long>(bytes.size()));
        for (int b = 4; b <= 6; ++b) {
            for (int32_t i = 0; i < grid.ny; ++i) {
                for (int32_t c = 0; c < grid.nx; ++c) {
                    // Index of the float in the file. Band 5, row 2, column 3 gives 1 * 1500 + 2 *
                    // 75 + 3 = 1653, which starts at byte 6612.
                    const size_t k = static_cast<size_t>(b - 4) * plane +
                                     static_cast<size_t>(i) * static_cast<size_t>(grid.nx) +
                                     static_cast<size_t>(c);
                    uint8_t le[4];
                    std::memcpy(le, bytes.data() + 4 * k, 4);
                    // Puts the bytes together as little-endian whatever the byte order of the
                    // host: 00 00 80 3F becomes 0x3F800000, which is 1.0f. The top byte is widened
                    // to unsigned first, because a shift by 24 could otherwise run into the sign
                    // bit of an int.
                    const uint32_t u =
                        le[0] | (le[1] << 8) | (le[2] << 16) | (static_cast<uint32_t>(le[3]) << 24);
                    float f;
                    std::memcpy(&f, &u, 4);
                    // Stops at the first wrong cell instead of reporting thousands. The cache
                    // takes column before row, the reverse of the file's nesting.
                    ASSERT_EQ(f, cache.At(b, c, i)) << "band " << b << " row " << i << " col " << c;
                }
            }
        }
        // After a successful run no partial file may be left beside the output.
        EXPECT_FALSE(fs::exists(out + ".part"));
    }
}

}  // namespace
}  // namespace orpa::probetest
