#pragma once
// The loudspeaker systems with the directivity the build generates in bin/ (system.dat for the
// standard system, systemsm.dat for the compact one), for tests and benchmarks. Toolkit-free.

#include <string>

#include "model/speaker_data_reader.h"
#include "model/system_data.h"

namespace orpa::test {

// Reads the directivity of the standard system and, with `compact`, of the compact system into
// the store. Returns what went wrong (the file and why), empty when everything was read.
inline std::string ReadDirectivityInto(SystemStore& store, bool compact = false) {
    auto read = [](const char* name, DirectivityTable& level, DirectivityTable& phase) {
        const std::string path = std::string(ORPA_BIN_DIR) + "/" + name;
        const FileBytes bytes = ReadFileBytes(path);
        if (!bytes.ok) return path + " cannot be read";
        if (ReadSpeakerDataInto(bytes.bytes, level, phase) != SpeakerDataStatus::Ok)
            return path + " holds no valid directivity data";
        return std::string();
    };
    std::string error = read("system.dat", store.levelStd, store.phaseStd);
    if (error.empty() && compact) error = read("systemsm.dat", store.levelSm, store.phaseSm);
    return error;
}

// The built-in store with the directivity of both data files.
struct StoreWithData {
    SystemStore store = MakeBuiltInStore();
    std::string error = ReadDirectivityInto(store, true);
};

// The standard system with its directivity, read once. A caller checks error first.
struct StandardWithData {
    SystemData sys;
    std::string error;
};
inline const StandardWithData& StandardSystemWithData() {
    static const StandardWithData s = [] {
        StoreWithData data;
        return StandardWithData{SelectArrayType(data.store, 0), data.error};
    }();
    return s;
}

}  // namespace orpa::test
