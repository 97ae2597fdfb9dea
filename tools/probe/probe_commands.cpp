// The subcommands that read the project and the rigging geometry: load and rigging.

#include "probe_commands.h"

#include <string_view>

#include "model/line_array.h"
#include "model/project_file.h"
#include "model/room.h"
#include "probe_args.h"
#include "probe_project.h"
#include "text/strings.h"

namespace orpa::probe {

namespace {

// Rigging-frame weight that the rigging data add to a flown array, kg (standard, compact).
constexpr float kFrameWeightStd = 33.0f;
constexpr float kFrameWeightCompact = 12.0f;

// Strips blanks at both ends but no tabs or line breaks; text of blanks alone becomes empty. For "
// Hall A " first is 2 and the last non-blank is 7, so 7 - 2 + 1 = 6 characters remain: "Hall A".
std::string TrimBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Both forms are written so that a check can compare the readable text and still see any padding
// the stored text carries.
void WriteText(JsonWriter& out, std::string_view key, const std::string& raw) {
    out.Key(key).BeginObject();
    out.Key("trimmed").String(TrimBlanks(raw));
    out.Key("raw").String(raw);
    out.EndObject();
}

void WriteRoom(JsonWriter& out, const Room& room) {
    out.BeginObject();
    out.Key("dims").Floats(room.GFAGetRoomDims());
    out.Key("reference").Floats(room.GFAGetPointOfRef());
    out.Key("foh").Floats(room.GFAGetFOH());
    out.Key("num_areas").Int(room.GIGetNumAreas());
    // All three areas are written whatever num_areas says; a reader has to use num_areas to tell
    // which of them count.
    out.Key("areas").BeginArray();
    out.Floats(room.GFAGetAudienceArea1());
    out.Floats(room.GFAGetAudienceArea2());
    out.Floats(room.GFAGetAudienceArea3());
    out.EndArray();
    WriteText(out, "project_name", room.GSGetProjectName());
    WriteText(out, "author", room.GSGetAuthorName());
    WriteText(out, "comment", room.GSGetComment());
    out.EndObject();
}

// Reads stored values only. No getter here needs a SystemData, which is why load can report an
// array without selecting its system.
void WriteLineArray(JsonWriter& out, const LineArray& a) {
    out.BeginObject();
    out.Key("num_straight").Int(a.GIGetNumGerade());
    out.Key("num_trapezoidal").Int(a.GIGetNumSchraeg());
    out.Key("num_bass").Int(a.GIGetNumBass());
    out.Key("num_speakers").Int(a.GIGetNumSpeakers());
    out.Key("array_type").Int(a.GIGetArrayType());
    out.Key("types").Ints(a.GIAGetAllType());
    out.Key("angles").Ints(a.GIAGetAllAngle());
    out.Key("frame").Floats(a.GFAGetCradleCoord());
    out.Key("bass_box").Bool(a.GBGetBassBox());
    out.Key("bass_box_coord").Floats(a.GFAGetBassBoxCoord());
    out.Key("flown").Bool(a.GBGetMounting());
    out.Key("pin_mode").Bool(a.GBGetAngleOrPin());
    out.EndObject();
}

}  // namespace

// The folder is fixed when the probe is built, so moving the executable does not change where it
// looks; --data overrides it.
std::string DefaultDataDir() {
    return ORPA_BIN_DIR;
}

// A refused project is a normal result here: the JSON says accepted false with status and detail,
// and the exit status is 0. The other subcommands go through LoadOrFail, where the same file ends
// in exit status 1.
void RunLoad(std::span<const std::string> args, JsonWriter& out) {
    const ProbeArgs a = ProbeArgs::Parse("load", args, {});
    const SystemStore store = LoadStore(false, {});
    const LoadResult r = LoadProjectFile(a.File(), store);

    out.BeginObject();
    out.Key("file").String(a.File());
    out.Key("accepted").Bool(r.Ok());
    out.Key("status").String(LoadStatusName(r.status));
    out.Key("detail").String(r.sDetail);
    // The project is touched only when the status is good and the optional holds a value;
    // otherwise the object closes after "detail".
    if (r.Ok() && r.loaded) {
        const LoadedProject& p = *r.loaded;
        out.Key("version").Int(p.iVersion);
        out.Key("compact_repaired").Bool(p.bCompactRepaired);
        out.Key("room");
        WriteRoom(out, p.project.room);
        out.Key("line_array");
        WriteLineArray(out, p.project.lineArray);
        out.Key("sub_array").BeginObject();
        out.Key("positions").Floats(p.project.subArray.faSubPos);
        out.Key("opening_angle").Float(p.project.subArray.fOpenAngle);
        out.EndObject();
    }
    out.EndObject();
}

void RunRigging(std::span<const std::string> args, JsonWriter& out) {
    const ProbeArgs a = ProbeArgs::Parse("rigging", args, {});
    const SystemStore store = LoadStore(false, {});
    const LoadedProject p = LoadOrFail(a.File(), store);
    // The figures below come from this copy, not from p.project.lineArray, because the centre of
    // mass is computed on the copy alone. GFAGetCOM takes no system and depends on that earlier
    // step.
    const ArrayWithSystem as = SelectArraySystem(p.project.lineArray, store);
    const LineArray& la = as.array;
    const SystemData& sys = as.sys;

    out.BeginObject();
    out.Key("file").String(a.File());
    out.Key("array_type").Int(la.GIGetArrayType());
    out.Key("flown").Bool(la.GBGetMounting());
    out.Key("pin_mode").Bool(la.GBGetAngleOrPin());
    out.Key("first_angle").Float(la.GFFirstAngle(sys));
    out.Key("pick_hole").Int(la.GIPinPoint(sys));
    out.Key("pick_hole_remainder").Float(la.GFPinPointRemainder(sys));
    out.Key("hanging_angles").BeginArray();
    // The index in the written array is the hole number from 0, the same count as pick_hole.
    for (int16_t h = 0; h < sys.cradle.iNumHoles; ++h) out.Float(la.GFAngleFromPin(sys, h));
    out.EndArray();
    out.Key("com").Floats(la.GFAGetCOM());

    const float cabinets = la.GFGetSpeakerWeight(sys);
    const float cable = la.GFGetCableWeight();
    // An array that is not flown has no frame weight, whatever its type. A flown one gets 33 kg
    // for array type 0 and 12 kg for other types.
    const float frame = !la.GBGetMounting()        ? 0.0f
                        : la.GIGetArrayType() == 0 ? kFrameWeightStd
                                                   : kFrameWeightCompact;
    out.Key("weights").BeginObject();
    out.Key("straight").Float(la.GFGetSpeakerByType(sys, sys.types.giTypeGerade));
    out.Key("trapezoidal").Float(la.GFGetSpeakerByType(sys, sys.types.giTypeSchraeg));
    out.Key("bass").Float(la.GFGetSpeakerByType(sys, sys.types.giTypeBass));
    out.Key("cabinets").Float(cabinets);
    out.Key("cable").Float(cable);
    out.Key("frame").Float(frame);
    // The three weights per cabinet type are a breakdown and are not added again. With 200 kg of
    // cabinets, 10 kg of cable and a flown standard array the total is 200 + 33 + 10 = 243 kg.
    out.Key("total").Float(cabinets + frame + cable);
    out.EndObject();

    out.Key("bounds").Floats(la.GFAGetBounds(sys));
    out.Key("array_zero").Floats(la.GFAArrayZero(sys, la.GFAGetCradleCoord()));
    // The result is one flat array of three blocks, each kNumPositions long: first coordinate,
    // second coordinate, axis angle. Position 2 is therefore read at 2, 2 + kNumPositions and 2 +
    // 2 * kNumPositions.
    const CabinetOrigins o = la.GFAGetOriginPTSandAng(sys, true);
    const TypeList types = la.GIAGetAllType();
    out.Key("positions").BeginArray();
    // Stops at the used positions, so unused slots of the fixed-size blocks do not reach the
    // output.
    for (int j = 0; j < la.NumUsed(); ++j) {
        const size_t k = static_cast<size_t>(j);
        out.BeginObject();
        out.Key("position").Int(j);
        out.Key("type").Int(types[k]);
        out.Key("origin").BeginArray().Float(o[k]).Float(o[k + kNumPositions]).EndArray();
        out.Key("axis").Float(o[k + 2 * kNumPositions]);
        out.EndObject();
    }
    out.EndArray();

    // The printout as the rigging page shows it in English with metres and ".".
    const auto english = [](int id) { return MlLoadStringIn(kLangEnglish, id); };
    // The lambda ties every text lookup to English, and the number format fixes the decimal point,
    // so the printout does not depend on the user's language settings.
    out.Key("printout").String(la.GSGetPrintout(sys, english, true, NumberFormat{U'.'}));
    out.EndObject();
}

}  // namespace orpa::probe
