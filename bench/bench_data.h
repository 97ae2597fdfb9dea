#pragma once
// Data shared by the benchmarks: the standard system with the directivity file the build
// generates in bin/. A benchmark without its data cannot measure anything, so it stops.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/speaker_data_reader.h"
#include "model/system_data.h"
#include "support/system_data.h"

namespace orpa::bench {

inline SystemData StandardSystem() {
    const test::StandardWithData& data = test::StandardSystemWithData();
    if (!data.error.empty()) {
        std::fprintf(stderr, "%s\n", data.error.c_str());
        std::exit(1);
    }
    return data.sys;
}

}  // namespace orpa::bench
