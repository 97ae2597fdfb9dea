#pragma once
// The program's one process-wide state: the settings, the band tables, both loudspeaker
// systems and the current one, the project's line array and room, and the layout gap.
//
// Start-up fills it (settings and system data during the splash), the windows read and change
// it on the one GUI thread, and exit saves the settings and frees the models. Computations on
// worker threads take copies (a SystemData, a BandTables value, a LineArray duplicate), never
// a reference into this state.

#include <cstdint>
#include <memory>

#include "acoustics/band_tables.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"
#include "settings/settings.h"

namespace orpa {

class SettingsStore;

struct AppState {
    Settings settings;   // the twelve options, loaded at start-up, saved at exit
    BandTables bands;    // built from settings.fTemperature; rebuilt when it changes
    SystemStore store;   // geometry, rigging frames and directivity of both systems
    SystemData current;  // the system in use (gtSpeakerGeom, gfaLevel, ...)
    std::unique_ptr<LineArray> gLineArray;
    std::unique_ptr<Room> gRoom;
    int16_t giLayoutMargin = 45;  // three screen pixels in twips
    // The per-user store the settings came from and go back to at exit (set by start-up).
    SettingsStore* settingsStore = nullptr;

    // A new temperature: new speed of sound and wave factor for every later computation.
    void RebuildBandTables() { bands = MakeBandTables(settings.fTemperature); }
};

// The one state of the running program.
AppState& App();

}  // namespace orpa
