// Arbitrary bytes through the directivity data reader: it must never crash, never read or
// write outside its tables, and only report success with 22 complete bands of finite values.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/speaker_data_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orpa::SpeakerDataResult r = orpa::ReadSpeakerData(bytes);
    if (r.bandsComplete < 0 || r.bandsComplete > orpa::kNumBands) std::abort();
    if (r.ok()) {
        if (r.bandsComplete != orpa::kNumBands) std::abort();
        for (float v : r.level.v)
            if (!std::isfinite(v)) std::abort();
        for (float v : r.phase.v)
            if (!std::isfinite(v)) std::abort();
    }
    return 0;
}
