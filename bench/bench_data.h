#pragma once
// Data shared by the benchmarks: the standard system with the directivity file the build
// generates in bin/. A benchmark without its data cannot measure anything, so it stops.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/speaker_data_reader.h"
#include "model/system_data.h"

namespace orpa::bench {

inline SystemData StandardSystem() {
    SystemStore store = MakeBuiltInStore();
    const FileBytes bytes = ReadFileBytes(std::string(ORPA_BIN_DIR) + "/system.dat");
    if (!bytes.ok ||
        ReadSpeakerDataInto(bytes.bytes, store.levelStd, store.phaseStd) != SpeakerDataStatus::Ok) {
        std::fprintf(stderr, "cannot read %s/system.dat\n", ORPA_BIN_DIR);
        std::exit(1);
    }
    return SelectArrayType(store, 0);
}

}  // namespace orpa::bench
