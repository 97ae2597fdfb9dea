// Arbitrary bytes through the program's text-to-number rule: it must never crash and never
// give a value that is not finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/numeric.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!std::isfinite(orpa::StrToNum(text))) std::abort();
    if (!std::isfinite(orpa::StrToNumPlain(text))) std::abort();
    return 0;
}
