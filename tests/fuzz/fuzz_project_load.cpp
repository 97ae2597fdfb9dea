// Arbitrary bytes as a project file. Loading must never crash or read out of bounds, and every
// accepted file must save and load again: a version-2 file that needed no repair saves back
// byte for byte, any other saves to a version-2 file that loads to the same project.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "model/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const orpa::SystemStore store = orpa::MakeBuiltInStore();
    const orpa::LoadResult r = orpa::ParseProject(std::span<const uint8_t>(data, size), store);
    if (r.Ok() != r.loaded.has_value()) std::abort();
    if (!r.Ok()) return 0;

    const std::vector<uint8_t> saved = orpa::SerializeProject(r.loaded->project);
    if (saved.size() != orpa::kProjectFileBytes) std::abort();
    if (r.loaded->iVersion == 2 && !r.loaded->bCompactRepaired &&
        !std::equal(saved.begin(), saved.end(), data)) {
        std::abort();
    }
    const orpa::LoadResult again = orpa::ParseProject(saved, store);
    if (!again.Ok() || orpa::SerializeProject(again.loaded->project) != saved) std::abort();
    return 0;
}
