#pragma once
// What every subcommand needs: the systems' store (with or without the directivity data),
// the loaded project and the system of its array.

#include <string>

#include "model/project_file.h"
#include "model/system_data.h"
#include "probe_args.h"

namespace orpa::probe {

// The built-in store; with the directivity tables of both systems read from dataDir's
// system.dat and systemsm.dat when withDirectivity is true. A file that cannot be read or
// is not complete is a failure.
SystemStore LoadStore(bool withDirectivity, const std::string& dataDir);

// Text name of a load status ("ok", "file_missing", "unreadable", "not_project_file",
// "corrupt").
const char* LoadStatusName(LoadStatus status);

// The accepted project of FILE, or a failure naming the reason of the refusal.
LoadedProject LoadOrFail(const std::string& file, const SystemStore& store);

// The project's array with its system made current and its centre of mass computed, as the
// rigging data and every SPL computation read it.
struct ArrayWithSystem {
    LineArray array;
    SystemData sys;
};
ArrayWithSystem SelectArraySystem(const LineArray& array, const SystemStore& store);

}  // namespace orpa::probe
