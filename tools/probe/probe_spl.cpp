// The subcommands that run the SPL engine on a project: line and map.

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "acoustics/band_tables.h"
#include "acoustics/spl_engine.h"
#include "acoustics/spl_map.h"
#include "probe_args.h"
#include "probe_commands.h"
#include "probe_project.h"
#include "settings/settings.h"

namespace orpa::probe {

namespace {

// A refusal lists the words in this order, "fast or reference". The run functions compare with
// "reference" only, so a kernel added here would run as the fast one until they handle it.
constexpr std::string_view kKernels[] = {"fast", "reference"};

// The most cells a map may have: the band cache holds 22 planes of them (some 350 MB).
constexpr int64_t kMaxMapCells = 4'000'000;

// The air temperature of --temperature (the range the program accepts), else the default
// of the settings.
float Temperature(const ProbeArgs& a) {
    // The limits are tested in double before the value is narrowed to float. Without the option
    // the settings default is used and passes no range test.
    return static_cast<float>(
        a.Number("temperature", kMinTemperature, kMaxTemperature, Settings{}.fTemperature));
}

std::string DataDir(const ProbeArgs& a) {
    return a.Text("data", DefaultDataDir());
}

// The raw planes of bands first..last as little-endian 32-bit floats, written beside the
// target first and renamed over it, so a failed write leaves no partial file behind.
int64_t WritePlanes(const std::string& path, const SPLMapCache& cache, int first, int last) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    // The suffix is appended to the full name, "map.f32" giving "map.f32.part", so both names lie
    // in one folder and the rename need not cross file systems.
    const fs::path temp = target.string() + ".part";
    int64_t bytes = 0;
    {
        // The inner scope closes the stream before the rename, which Windows needs since an open
        // file may not be renamed there.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) throw ProbeError(kExitFailed, "probe map: cannot write " + temp.string());
        std::vector<float> plane(cache.PlaneSize());
        for (int b = first; b <= last; ++b) {
            const float* p = cache.Plane(b);
            for (size_t k = 0; k < plane.size(); ++k) {
                // The swap works on the bit pattern and is compiled in only for big-endian hosts.
                // 1.0f is 0x3F800000 and lands in the file as the bytes 00 00 80 3F on either kind
                // of host.
                uint32_t u = std::bit_cast<uint32_t>(p[k]);
                if constexpr (std::endian::native == std::endian::big)
                    u = ((u & 0xFFu) << 24) | ((u & 0xFF00u) << 8) | ((u >> 8) & 0xFF00u) |
                        (u >> 24);
                plane[k] = std::bit_cast<float>(u);
            }
            f.write(reinterpret_cast<const char*>(plane.data()),
                    static_cast<std::streamsize>(plane.size() * sizeof(float)));
            // Counts whole planes at four bytes a value: bands 0 to 2 with 100 values each give 3
            // * 100 * 4 = 1200.
            bytes += static_cast<int64_t>(plane.size() * sizeof(float));
        }
        f.flush();
        // Stream errors stick, so this one test after the flush covers every write in the loop.
        // The file is closed before it is removed, and a failing removal is ignored so that the
        // write error is the one reported.
        if (!f) {
            f.close();
            std::error_code ec;
            fs::remove(temp, ec);
            throw ProbeError(kExitFailed, "probe map: cannot write " + temp.string());
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        // A separate error code keeps the removal from overwriting ec, whose message is reported
        // next.
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw ProbeError(kExitFailed, "probe map: cannot write " + path + ": " + ec.message());
    }
    return bytes;
}

}  // namespace

void RunLine(std::span<const std::string> args, JsonWriter& out) {
    static constexpr OptionSpec kOptions[] = {
        {"area", true},         {"band", true},    {"averaging", true},
        {"mode", true},         {"aweight", true}, {"points", true},
        {"temperature", false}, {"kernel", false}, {"data", false},
    };
    const ProbeArgs a = ProbeArgs::Parse("line", args, kOptions);
    // The options are checked before any file is read, so a bad command line fails fast with exit
    // status 2. The ranges also make the narrowing casts below lossless.
    const int64_t areaNo = a.Int("area", 1, 3);
    const auto band = static_cast<int16_t>(a.Int("band", 0, kNumBands - 1));
    const auto averaging = static_cast<int16_t>(a.Int("averaging", 0, 3));
    const auto mode = static_cast<int16_t>(a.Int("mode", 0, 2));
    const bool aweight = a.Int("aweight", 0, 1) == 1;
    const auto points = static_cast<int32_t>(a.Int("points", 0, 32767));
    const float temperature = Temperature(a);
    const std::string kernel = a.Choice("kernel", kKernels, "fast");

    const SystemStore store = LoadStore(true, DataDir(a));
    const LoadedProject p = LoadOrFail(a.File(), store);
    const Room& room = p.project.room;
    // The limit of 3 above is fixed, but the real count is known only once the project is loaded.
    // Area 3 of a project with two areas is refused here, still as a usage error.
    if (areaNo > room.GIGetNumAreas())
        a.Refuse("area", std::to_string(areaNo) + " is not an area of the project (it has " +
                             std::to_string(room.GIGetNumAreas()) + ")");
    const std::vector<float> areaValues =
        room.GFAGetAudienceAreaByIndex(static_cast<int16_t>(areaNo));
    AreaLine line{};
    std::copy(areaValues.begin(), areaValues.end(), line.begin());

    const ArrayWithSystem as = SelectArraySystem(p.project.lineArray, store);
    // The scene must be built from the prepared copy in as; the centre of mass was not computed on
    // the project's own array.
    const SplScene scene = MakeSplScene(as.array, as.sys, MakeBandTables(temperature));
    // The engine works on this range, not on the band and averaging pair, and the range is written
    // out as band_range so that a check can see which bands were used.
    const BandRange range = GetBandRange(band, averaging);
    const SPLCurve curve =
        kernel == "reference"
            ? CalcLineSPLReference(scene, range.iStart, range.iEnd, line, mode, points, aweight)
            : CalcLineSPL(scene, range.iStart, range.iEnd, line, mode, points, aweight);
    // The curve holds the levels, then the maximum, then the minimum. For 5 points that is 7
    // values, with the maximum at index 5 and the minimum at index 6. This test guards the span
    // and both index reads below.
    if (curve.size() != static_cast<size_t>(points) + 2)
        throw ProbeError(kExitFailed, "probe line: the engine gave " +
                                          std::to_string(curve.size()) + " values for " +
                                          std::to_string(points) + " points");

    out.BeginObject();
    out.Key("file").String(a.File());
    out.Key("area").Int(areaNo);
    out.Key("line").Floats(line);
    out.Key("band").Int(band);
    out.Key("averaging").Int(averaging);
    out.Key("band_range").BeginArray().Int(range.iStart).Int(range.iEnd).EndArray();
    out.Key("mode").Int(mode);
    out.Key("aweight").Bool(aweight);
    out.Key("points").Int(points);
    out.Key("temperature").Float(temperature);
    out.Key("kernel").String(kernel);
    out.Key("levels").Floats(std::span<const float>(curve.data(), static_cast<size_t>(points)));
    out.Key("max").Float(curve[static_cast<size_t>(points)]);
    out.Key("min").Float(curve[static_cast<size_t>(points) + 1]);
    out.EndObject();
}

void RunMap(std::span<const std::string> args, JsonWriter& out) {
    static constexpr OptionSpec kOptions[] = {
        {"cell", true},         {"bands", true},   {"out", true},
        {"temperature", false}, {"kernel", false}, {"data", false},
    };
    const ProbeArgs a = ProbeArgs::Parse("map", args, kOptions);
    // No limits are passed, because an inclusive lower limit of 0 would let 0 itself through; the
    // next test excludes it.
    const double cell = a.Number("cell", std::nullopt, std::nullopt, 0.0);
    // The float is tested as well as the double: 1e-50 is above zero as a double but becomes 0 as
    // a float, which is what the grid receives.
    if (!(cell > 0.0) || static_cast<float>(cell) <= 0.0f || cell > 1e6)
        a.Refuse("cell", a.Text("cell") + " is not a cell edge above 0 m");
    const auto [first, last] = a.Range("bands", 0, kNumBands - 1);
    const std::string outPath = a.Text("out");
    // "--out=" satisfies the required check in Parse with an empty text, so it has to be caught
    // here.
    if (outPath.empty()) a.Refuse("out", "empty file name");
    const float temperature = Temperature(a);
    const std::string kernel = a.Choice("kernel", kKernels, "fast");

    const SystemStore store = LoadStore(true, DataDir(a));
    const LoadedProject p = LoadOrFail(a.File(), store);
    const Room& room = p.project.room;
    std::error_code sameEc;
    // Compares the files themselves, so another spelling of the same path is caught too. Without
    // this the final rename would replace the project with map data. If the output does not exist
    // yet, the call returns false and the run goes on.
    if (std::filesystem::equivalent(outPath, a.File(), sameEc))
        a.Refuse("out", outPath + " is the project file itself");

    // Square cells of the given edge: the grid of a picture whose pixel is one cell.
    MapGridInput in;
    in.fRoomW = room.GFAGetRoomDims()[0];
    in.fRoomH = room.GFAGetRoomDims()[1];
    in.fRefX = room.GFAGetPointOfRef()[0];
    in.fRefY = room.GFAGetPointOfRef()[1];
    // With one pixel on each axis the scale is simply the cell edge in metres, the same both ways.
    in.fScaleW = in.fScaleH = static_cast<float>(cell);
    in.iPixelsW = in.iPixelsH = 1;
    in.bPixelRes = true;
    const SPLMapGrid grid = SetupMapGrid(in);
    // Besides refusing an empty grid, this ensures that nx - 1 and ny - 1, used for the last cell
    // below, are not negative.
    if (!grid.bValid || grid.nx < 1 || grid.ny < 1)
        throw ProbeError(kExitFailed, "probe map: no grid can be laid over the room");
    // Tested before the raw pass fills the cache, so an edge that is too fine costs no large
    // allocation there. Exactly 4,000,000 cells still pass. It is a usage refusal because a larger
    // --cell cures it.
    if (grid.Cells() > kMaxMapCells)
        a.Refuse("cell", a.Text("cell") + " m gives " + std::to_string(grid.nx) + " x " +
                             std::to_string(grid.ny) + " cells, more than " +
                             std::to_string(kMaxMapCells));

    const ArrayWithSystem as = SelectArraySystem(p.project.lineArray, store);
    const SplScene scene = MakeSplScene(as.array, as.sys, MakeBandTables(temperature));
    SPLMapCache cache;
    // The engine takes 16-bit band numbers. Range has already held both ends within 0 to kNumBands
    // - 1.
    const auto iFirst = static_cast<int16_t>(first), iLast = static_cast<int16_t>(last);
    const bool done = kernel == "reference"
                          ? CalcRawSPLReference(scene, iFirst, iLast, grid, cache, nullptr)
                          : CalcRawSPL(scene, iFirst, iLast, grid, cache, nullptr);
    // Success needs both the return value and a cache that holds every requested band under the
    // stamp of this grid and scene; WritePlanes reads the planes without checking them again.
    if (!done || !cache.HasBands(MapStamp(grid, scene), iFirst, iLast))
        throw ProbeError(kExitFailed, "probe map: the raw pass did not complete");
    // The planes are written before the JSON is built, so a result that names the output file
    // appears only after the rename succeeded.
    const int64_t bytes = WritePlanes(outPath, cache, iFirst, iLast);

    out.BeginObject();
    out.Key("file").String(a.File());
    out.Key("out").String(outPath);
    out.Key("bands").BeginArray().Int(first).Int(last).EndArray();
    out.Key("kernel").String(kernel);
    out.Key("temperature").Float(temperature);
    out.Key("nx").Int(grid.nx);
    out.Key("ny").Int(grid.ny);
    out.Key("cell").BeginArray().Float(grid.fResX).Float(grid.fResY).EndArray();
    out.Key("margins").BeginArray().Float(grid.fMarginX).Float(grid.fMarginY).EndArray();
    // The centres of the two corner cells let a reader place every value without repeating the
    // grid computation.
    out.Key("first_cell").BeginArray().Float(grid.CellX(0)).Float(grid.CellY(0)).EndArray();
    out.Key("last_cell")
        .BeginArray()
        .Float(grid.CellX(grid.nx - 1))
        .Float(grid.CellY(grid.ny - 1))
        .EndArray();
    out.Key("order").String("band,row,column");
    out.Key("bytes").Int(bytes);
    out.EndObject();
}

}  // namespace orpa::probe
