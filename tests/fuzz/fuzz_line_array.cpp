// Arbitrary stored values of a line array (what a damaged project could hold: any counts,
// codes, splay indices, pick holes, flags and a finite pick point) and an odd hole count of the
// rigging frame, through every geometry getter and the printout: nothing may read out of
// range, and with finite inputs every result must be finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/line_array.h"

namespace {

struct Bytes {
    const uint8_t* p;
    size_t n;
    int16_t I16() {
        uint16_t v = 0;
        if (n >= 2) {
            v = static_cast<uint16_t>(p[0] | (p[1] << 8));
            p += 2;
            n -= 2;
        }
        return static_cast<int16_t>(v);
    }
    // A small code or index most of the time, so that real arrays are reached often.
    int16_t Small() {
        const int16_t v = I16();
        return (v & 0x100) ? v : static_cast<int16_t>((v & 0xFF) % 16 - 3);
    }
    float F() { return static_cast<float>(I16()) / 100.0f; }
};

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const orpa::SystemStore store = orpa::MakeBuiltInStore();
    Bytes b{data, size};
    const int16_t flags = b.I16();
    orpa::SystemData sys = orpa::SelectArrayType(store, static_cast<int16_t>(flags & 1));
    if (flags & 2) sys.cradle.iNumHoles = b.I16();

    orpa::LineArray la;
    la.GBSetArrayType(b.Small());
    la.GBSetNumGerade(b.I16());
    la.GBSetNumSchraeg(b.I16());
    la.GBSetNumBass(b.I16());
    la.GBSetNumSpeakers(b.I16());
    orpa::TypeList types{};
    orpa::AngleList angles{};
    for (auto& t : types) t = b.Small();
    for (auto& a : angles) a = b.Small();
    angles[0] = b.I16();
    la.GBSetAllType(types);
    la.GBSetAllAngle(angles);
    la.GBSetMounting(flags & 4);
    la.GBSetAngleOrPin(flags & 8);
    la.GBSetBassBox(flags & 16);
    la.GBSetCradleCoord(std::array<float, 2>{b.F(), b.F()});

    const auto com = la.GFACalcCOM(sys);
    Check(std::isfinite(com[0]) && std::isfinite(com[1]));
    Check(std::isfinite(la.GFFirstAngle(sys)));
    Check(std::isfinite(la.GFPinPointRemainder(sys)));
    const int16_t pin = la.GIPinPoint(sys);
    Check(pin >= 0 && (pin == 0 || pin < sys.cradle.iNumHoles));
    for (int16_t p : {int16_t(-1), int16_t(0), pin, int16_t(50)})
        Check(std::isfinite(la.GFAngleFromPin(sys, p)));
    for (float v : la.GFAGetBounds(sys)) Check(std::isfinite(v));
    for (float v : la.GFAGetCOMPTS(sys)) Check(std::isfinite(v));
    for (float v : la.GFAGetOriginPTSandAng(sys)) Check(std::isfinite(v));
    for (float v : la.GFAGetOriginPTSandAng(sys, false)) Check(std::isfinite(v));
    Check(std::isfinite(la.GFGetSpeakerWeight(sys)));
    Check(std::isfinite(la.GFGetCableWeight()));
    const auto bounds = la.IAGetAngleBounds(sys);
    Check(bounds.size() + 1 == static_cast<size_t>(la.NumUsed()) ||
          (la.NumUsed() < 2 && bounds.empty()));

    const std::string text = la.GSGetPrintout(
        sys, [](int id) { return std::to_string(id); }, (flags & 32) != 0, orpa::NumberFormat{});
    Check(!text.empty());

    // Stored values survive untouched, for the next save.
    Check(la.GIAGetAllType() == types);
    Check(la.GIAGetAllAngle() == angles);
    const orpa::LineArray copy = la.Duplicate();
    Check(copy.GIAGetAllAngle() == angles);
    return 0;
}
