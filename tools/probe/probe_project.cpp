/*
 * Gathers the inputs a subcommand works on and turns load failures into ProbeErrors with
 * kExitFailed. The store comes first, because LoadOrFail needs it to read the project;
 * SelectArraySystem then takes the loaded array and the same store. The results are returned by
 * value and no state is kept between calls.
 */
#include "probe_project.h"

#include "model/speaker_data_reader.h"

namespace orpa::probe {

namespace {

void ReadDirectivity(const std::string& path, DirectivityTable& level, DirectivityTable& phase) {
    const FileBytes f = ReadFileBytes(path);
    if (!f.ok) throw ProbeError(kExitFailed, "probe: cannot read " + path + ": " + f.error);
    const SpeakerDataResult r = ReadSpeakerData(f.bytes);
    if (!r.ok())
        throw ProbeError(kExitFailed, "probe: " + path + ": " + kLoadDataFailed + " (" +
                                          std::to_string(r.bandsComplete) +
                                          " complete bands, stopped at line " +
                                          std::to_string(r.line) + ")");
    // Assigned only after the whole file was accepted, so a failed read leaves the caller's tables
    // as they were.
    level = r.level;
    phase = r.phase;
}

}  // namespace

SystemStore LoadStore(bool withDirectivity, const std::string& dataDir) {
    SystemStore store = MakeBuiltInStore();
    // Without directivity dataDir is ignored and no data file is opened, so load and rigging work
    // without the data folder.
    if (withDirectivity) {
        ReadDirectivity(dataDir + "/system.dat", store.levelStd, store.phaseStd);
        ReadDirectivity(dataDir + "/systemsm.dat", store.levelSm, store.phaseSm);
    }
    return store;
}

const char* LoadStatusName(LoadStatus status) {
    switch (status) {
        case LoadStatus::kOk:
            return "ok";
        case LoadStatus::kFileMissing:
            return "file_missing";
        case LoadStatus::kUnreadable:
            return "unreadable";
        case LoadStatus::kNotProjectFile:
            return "not_project_file";
        case LoadStatus::kCorrupt:
            return "corrupt";
    }
    // The switch has no default, so a compiler can warn about a new status that lacks a name; a
    // value outside the enum ends here.
    return "unknown";
}

LoadedProject LoadOrFail(const std::string& file, const SystemStore& store) {
    LoadResult r = LoadProjectFile(file, store);
    if (!r.Ok() || !r.loaded) {
        std::string why = "probe: " + file + " was refused (" + LoadStatusName(r.status) + ")";
        if (!r.sDetail.empty()) why += ": " + r.sDetail;
        throw ProbeError(kExitFailed, why);
    }
    return std::move(*r.loaded);
}

ArrayWithSystem SelectArraySystem(const LineArray& array, const SystemStore& store) {
    ArrayWithSystem a{array, SelectArrayType(store, array.GIGetArrayType())};
    // Works on the copy in a, after its system is selected; the caller's array stays unchanged.
    a.array.GFACalcCOM(a.sys);
    return a;
}

}  // namespace orpa::probe
