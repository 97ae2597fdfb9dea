#pragma once
// SPL colour map of the room section: the grid of cells, the per-band cache of raw maps,
// the raw pass (per band, no level offset, no weighting) and the summing pass (level
// offset of the level mode and band weights), with progress and abort.
//
// A map job reads an immutable SplScene and a grid; it writes only the cache it is given.
// The fast passes share the rows out to worker threads; the reference passes compute cell
// by cell on the calling thread and define the result.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "acoustics/spl_engine.h"

namespace orpa {

// What the grid is built from: the room, the picture and the settings.
struct MapGridInput {
    float fRoomW = 0, fRoomH = 0;        // room length and height, m
    float fRefX = 0, fRefY = 0;          // reference point, m from the lower left corner
    float fScaleW = 0, fScaleH = 0;      // the picture's scale width and height, m
    int32_t iPixelsW = 0, iPixelsH = 0;  // the picture's size in pixels
    bool bPixelRes = false;              // cells of one pixel, whatever the SPL resolution
    float fSPLResolution = 0.1f;         // smallest cell edge in the display unit
    bool bUnitsMeters = true;            // display unit metres (else feet)
};

// Cells cover the room; column 0 at the left, row 0 at the top. Cell centres are computed
// from the cell indices, not stored.
struct SPLMapGrid {
    bool bValid = false;
    float fResX = 0, fResY = 0;        // cell width and height, m
    float fMarginX = 0, fMarginY = 0;  // left/right and top/bottom margin inside the room, m
    int32_t nx = 0, ny = 0;
    float fRoomW = 0, fRoomH = 0, fRefX = 0, fRefY = 0;
    float fOx = 0, fOy = 0;

    // Cell centre in metres relative to the reference point, y up.
    float CellX(int32_t j) const { return static_cast<float>(j) * fResX + fOx; }
    float CellY(int32_t i) const { return fRoomH - (static_cast<float>(i) * fResY + fOy); }
    int64_t Cells() const { return static_cast<int64_t>(nx) * ny; }
    friend bool operator==(const SPLMapGrid&, const SPLMapGrid&) = default;
};

// Builds the grid. A resolution coarser than a room side still gives one cell in that
// direction. A picture or room of no size gives an invalid grid (no map).
SPLMapGrid SetupMapGrid(const MapGridInput& in);

// A fingerprint of everything a raw map depends on: the grid, the radiating cabinets, the
// directivity and the band tables (speed of sound, absorption, frequencies).
uint64_t MapStamp(const SPLMapGrid& grid, const SplScene& scene);

// Raw maps per band: 22 planes of ny rows by nx cells, level in dB. A band's flag is true
// only when every cell of it was computed for the grid and scene of `lStamp`.
struct SPLMapCache {
    std::array<bool, kNumBands> baBandDone{};
    int32_t nx = 0, ny = 0;
    uint64_t lStamp = 0;
    std::vector<float> faBandSPL;

    float* Plane(int b) { return faBandSPL.data() + static_cast<size_t>(b) * PlaneSize(); }
    const float* Plane(int b) const {
        return faBandSPL.data() + static_cast<size_t>(b) * PlaneSize();
    }
    float At(int b, int32_t j, int32_t i) const {
        return Plane(b)[static_cast<size_t>(i) * static_cast<size_t>(nx) + static_cast<size_t>(j)];
    }
    size_t PlaneSize() const { return static_cast<size_t>(nx) * static_cast<size_t>(ny); }

    // Sizes the planes for the grid (all zero), takes the stamp and clears every flag.
    void Reset(const SPLMapGrid& grid, uint64_t stamp);
    // Forgets the computed bands (the array inputs were unlocked).
    void ClearBands() { baBandDone.fill(false); }
    // True when every band of the range is computed for this stamp.
    bool HasBands(uint64_t stamp, int16_t iStart_, int16_t iEnd_) const;
};

enum class MapPhase : int { Idle = 0, Raw = 1, Summed = 2 };

// Shared between a running job and the window showing it. The window sets bAbort; the
// workers test it before every row.
struct JobProgress {
    std::atomic<bool> bAbort{false};
    std::atomic<int> iPhase{0};
    std::atomic<int64_t> lDone{0};
    std::atomic<int64_t> lTotal{0};
    // Called by the worker after each row it completes (from any worker thread); optional.
    std::function<void()> onRowDone;
    // The workers yield the processor to the thread that shows the progress: they run as
    // batch threads (where the platform has them), the thread that runs the pass included;
    // so only a job's own thread may run a pass with it set. Set before the job starts.
    bool bBackground = false;

    void Start(MapPhase phase, int64_t total) {
        lDone.store(0);
        lTotal.store(total);
        iPhase.store(static_cast<int>(phase));
    }
    bool Aborted() const { return bAbort.load(std::memory_order_relaxed); }
    // Rows done in percent, 0..100; 0 when nothing is to be done.
    int Percent() const;
};

// Computes the raw maps of the bands of the range whose flags are false. A cache made for
// another grid or scene is reset first. Returns false when the pass was aborted (no flag
// changes) or the grid is invalid. threads 0 uses every core the process may run on.
bool CalcRawSPL(const SplScene& scene, int16_t iStart_, int16_t iEnd_, const SPLMapGrid& grid,
                SPLMapCache& cache, JobProgress* progress, int threads = 0);
bool CalcRawSPLReference(const SplScene& scene, int16_t iStart_, int16_t iEnd_,
                         const SPLMapGrid& grid, SPLMapCache& cache, JobProgress* progress);

// The summed map handed to the colour rendering: ny rows by nx cells, row 0 at the top.
struct SummedMap {
    SPLMapGrid grid;
    std::vector<float> faSPL;
    float fMax = 0, fMin = 0;
    float At(int32_t j, int32_t i) const {
        return faSPL[static_cast<size_t>(i) * static_cast<size_t>(grid.nx) +
                     static_cast<size_t>(j)];
    }
};

// Sums the bands of the range with the level offset of iBaseSPL_ and the band weights.
// Returns nothing when aborted, or when a band of the range is missing from the cache or
// the cache belongs to another grid or scene (a stale map is never shown).
std::optional<SummedMap> CalcSummedSPL(const SplScene& scene, const SPLMapGrid& grid,
                                       const SPLMapCache& cache, int16_t iStart_, int16_t iEnd_,
                                       int16_t iBaseSPL_, bool bAWeight_, JobProgress* progress,
                                       int threads = 0);
std::optional<SummedMap> CalcSummedSPLReference(const SplScene& scene, const SPLMapGrid& grid,
                                                const SPLMapCache& cache, int16_t iStart_,
                                                int16_t iEnd_, int16_t iBaseSPL_, bool bAWeight_,
                                                JobProgress* progress);

// One map request: the raw pass over iCalc*, then the summing pass over iShow*.
struct MapRequest {
    SplScene scene;
    SPLMapGrid grid;
    int16_t iCalcStart = 0, iCalcEnd = 0;
    int16_t iShowStart = 0, iShowEnd = 0;
    int16_t iBaseSPL = 1;
    bool bAWeight = false;
};

// Runs a map request on the calling thread (the workers it starts do the rows). Nothing
// is returned when it was aborted or a band is missing.
std::optional<SummedMap> RunMapJob(const MapRequest& req, SPLMapCache& cache, JobProgress& progress,
                                   int threads = 0);

}  // namespace orpa
