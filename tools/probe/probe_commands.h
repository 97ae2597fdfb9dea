#pragma once
// The probe's subcommands. Each takes the words after its name, writes its JSON to `out` and
// throws ProbeError when it cannot do what was asked.

#include <span>
#include <string>

#include "json_writer.h"

namespace orpa::probe {

// Folder of the directivity data files when no --data is given (the build's bin/).
std::string DefaultDataDir();

void RunLoad(std::span<const std::string> args, JsonWriter& out);
void RunRigging(std::span<const std::string> args, JsonWriter& out);
void RunLine(std::span<const std::string> args, JsonWriter& out);
void RunMap(std::span<const std::string> args, JsonWriter& out);

}  // namespace orpa::probe
