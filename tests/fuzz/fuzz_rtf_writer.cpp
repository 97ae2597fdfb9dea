// Report writer on arbitrary texts and picture bytes: the document must stay 7-bit ASCII
// with balanced groups whatever the texts hold, and a picture that is not a PNG is refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/core/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    const size_t cut = in.size() / 2;
    std::vector<orpa::RtfItem> items(3);
    items[0].sText = in.substr(0, cut);
    items[0].tFont.sName = in.substr(cut);
    items[0].tFont.lSize = size > 0 ? data[0] : 10;
    items[1].lType = orpa::kRtfTextTable;
    items[1].tTable.Resize(2, 1);
    items[1].tTable.laColWidth = {1000, 2000};
    items[1].tTable.Cell(0, 0).sText = in.substr(cut);
    items[1].tTable.Cell(1, 0).sText = in;
    items[2].lType = orpa::kRtfTextPictures;
    items[2].atPict.push_back({in, in.substr(0, cut)});

    std::string error;
    const auto doc = orpa::BuildRtf(items, &error);
    if (!doc) {
        if (error.empty()) std::abort();
        items.pop_back();
        const auto textOnly = orpa::BuildRtf(items, &error);
        if (!textOnly) std::abort();
        int depth = 0;
        for (size_t i = 0; i < textOnly->size(); ++i) {
            const auto c = static_cast<unsigned char>((*textOnly)[i]);
            if (c >= 0x80) std::abort();
            if (c == '\\') {
                ++i;  // an escaped character or a control word's first letter
                continue;
            }
            if (c == '{') ++depth;
            if (c == '}' && --depth < 0) std::abort();
        }
        if (depth != 0) std::abort();
    } else if (!orpa::PngSize(in)) {
        std::abort();  // a document with a picture that is not a PNG
    }
    return 0;
}
