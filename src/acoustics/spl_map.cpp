/*
 * Computes level maps over a grid of room cells in two passes. The raw pass stores one plane of
 * unweighted band levels per band in an SPLMapCache, and the summing pass combines planes into one
 * map with weights and level offsets. A stamp over everything the raw levels depend on ties a
 * cache to its grid and scene, so a new weighting or level mode needs only the second pass. Rows
 * are spread over threads by ParallelRows, and both passes have a single-threaded reference
 * version.
 */
#include "acoustics/spl_map.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "acoustics/spl_fast.h"
#include "model/units.h"
#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif
#include "acoustics/spl_reference.h"
#include "model/numeric.h"

namespace orpa {

namespace {

// A positive request wins. Otherwise the affinity mask is used where it can be read, then the
// hardware count, and 1 when that is unknown.
int ThreadCount(int requested) {
    if (requested > 0) return requested;
#if defined(__linux__)
    // The cores this process may run on (a pinned process has fewer than the machine).
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
#endif
    const unsigned hc = std::thread::hardware_concurrency();
    return hc == 0 ? 1 : static_cast<int>(hc);
}

// A worker of a background job runs as a batch thread: it keeps its full share of the
// processor, but a thread that wakes up (the GUI's event loop) is not kept waiting behind
// it, so the window stays responsive while every core computes.
void EnterBackground(const JobProgress* progress) {
    if (!progress || !progress->bBackground) return;
#if defined(__linux__)
    sched_param param{};
    // SCHED_BATCH accepts only priority 0. The result of the call is ignored, so a refusal leaves
    // the thread under its previous policy and the job still runs.
    param.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

// Shares rows 0..rows-1 out to `threads` workers through one atomic counter. Each worker
// makes its own working state with makeState() and calls row(state, i). The abort token is
// tested before every row. Returns false when the pass was aborted.
template <class MakeState, class Row>
bool ParallelRows(int32_t rows, int threads, JobProgress* progress, MakeState makeState, Row row) {
    std::atomic<int32_t> next{0};
    auto work = [&]() {
        EnterBackground(progress);
        auto state = makeState();
        for (;;) {
            if (progress && progress->Aborted()) return;
            // fetch_add hands each index to exactly one worker. Every worker that runs out of rows
            // pushes the counter past the end once, which the next test catches.
            const int32_t i = next.fetch_add(1);
            if (i >= rows) return;
            row(state, i);
            if (progress) {
                progress->lDone.fetch_add(1);
                // The callback runs on whichever thread finished the row, so it may be called from
                // several threads at once.
                if (progress->onRowDone) progress->onRowDone();
            }
        }
    };
    // More workers than rows would have nothing to do: 8 threads for 3 rows become 3. With no rows
    // the count is still 1, and that worker returns at once.
    const int n = threads < rows ? threads : (rows > 0 ? rows : 1);
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(n > 1 ? n - 1 : 0));
    for (int t = 1; t < n; ++t) pool.emplace_back(work);
    // The calling thread is one of the workers, which is why the pool holds n - 1 threads.
    work();
    // The workers use this function's locals by reference, so they must end before it returns.
    // Their states are destroyed by then as well, and CalcSummedSPL relies on that.
    for (std::thread& t : pool) t.join();
    // An abort that arrives after the last row still makes the pass count as aborted.
    return !(progress && progress->Aborted());
}

// FNV-1a over the bytes of plain values.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* p, size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= c[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void Add(const T& v) {
        // Hashes the object's raw bytes, so it suits only types without padding; padding bytes
        // could make equal values hash differently.
        Add(&v, sizeof v);
    }
};

float LevelOfPower(float p) {
    if (p == 0.0f) return kSplFloorDb;
    return static_cast<float>(std::log(static_cast<double>(p)) * 4.342944622039795);
}

// The summing pass takes 10 log10 of the weighted sum itself (the raw pass uses the float
// constant of the line calculation).
float LevelOfSum(float sum) {
    if (sum == 0.0f) return kSplFloorDb;
    return static_cast<float>(10.0 * std::log10(static_cast<double>(sum)));
}

int ClampMode(int16_t m) {
    return m < 0 ? 0 : (m > 2 ? 2 : m);
}

bool GridUsable(const SPLMapGrid& grid) {
    return grid.bValid && grid.nx > 0 && grid.ny > 0;
}

// Prepares the cache for a raw pass; lists the bands of the range still to compute.
int BandsToCompute(const SplScene& scene, const SPLMapGrid& grid, SPLMapCache& cache,
                   int16_t iStart_, int16_t iEnd_, int16_t* bands) {
    // Any mismatch in stamp or size discards all planes, including finished bands. With a matching
    // cache only the missing bands are listed: a request for 5..10 after 3..7 computes 8..10.
    const uint64_t stamp = MapStamp(grid, scene);
    if (cache.lStamp != stamp || cache.nx != grid.nx || cache.ny != grid.ny ||
        cache.faBandSPL.size() != cache.PlaneSize() * kNumBands) {
        cache.Reset(grid, stamp);
    }
    int nb = 0;
    for (int b = iStart_ < 0 ? 0 : iStart_; b <= iEnd_ && b < kNumBands; ++b) {
        if (!cache.baBandDone[static_cast<size_t>(b)]) bands[nb++] = static_cast<int16_t>(b);
    }
    return nb;
}

// Belongs after a pass that ran to its end. It sets the whole range, including bands that were
// already finished.
void MarkDone(SPLMapCache& cache, int16_t iStart_, int16_t iEnd_) {
    for (int b = iStart_ < 0 ? 0 : iStart_; b <= iEnd_ && b < kNumBands; ++b) {
        cache.baBandDone[static_cast<size_t>(b)] = true;
    }
}

// The arrays run in parallel: entry l describes the l-th band of the range. The offset is kept
// twice, as float for the vector kernel and as double for the reference sum.
struct SumPlan {
    int nb = 0;
    int16_t bands[kNumBands]{};
    float w[kNumBands]{};
    float off[kNumBands]{};
    double offD[kNumBands]{};
};

SumPlan MakeSumPlan(const SplScene& scene, int16_t iStart_, int16_t iEnd_, int16_t iBaseSPL_,
                    bool bAWeight_) {
    SumPlan plan;
    const BandArray w = GetBandWeights(scene.bands, iStart_, iEnd_, bAWeight_);
    const int mode = ClampMode(iBaseSPL_);
    for (int b = iStart_ < 0 ? 0 : iStart_; b <= iEnd_ && b < kNumBands; ++b) {
        plan.bands[plan.nb] = static_cast<int16_t>(b);
        plan.w[plan.nb] = w[static_cast<size_t>(b)];
        plan.offD[plan.nb] = scene.sens.at(mode, b);
        plan.off[plan.nb] = static_cast<float>(plan.offD[plan.nb]);
        ++plan.nb;
    }
    return plan;
}

}  // namespace

// Progress is clamped to 0..total, and the product is taken in 64 bits. The division cuts off, so
// 7 of 9 rows report 77 and 100 appears only when every row is done.
int JobProgress::Percent() const {
    const int64_t total = lTotal.load();
    if (total <= 0) return 0;
    int64_t done = lDone.load();
    if (done < 0) done = 0;
    if (done > total) done = total;
    return static_cast<int>(done * 100 / total);
}

SPLMapGrid SetupMapGrid(const MapGridInput& in) {
    SPLMapGrid g;
    g.fRoomW = in.fRoomW;
    g.fRoomH = in.fRoomH;
    g.fRefX = in.fRefX;
    g.fRefY = in.fRefY;
    // The negated comparisons also reject NaN, which a plain test for <= 0 would let through.
    if (in.iPixelsW <= 0 || in.iPixelsH <= 0 || !(in.fScaleW > 0.0f) || !(in.fScaleH > 0.0f) ||
        !(in.fRoomW > 0.0f) || !(in.fRoomH > 0.0f)) {
        return g;  // no picture or no room: no map
    }
    g.fResX = in.fScaleW / static_cast<float>(in.iPixelsW);
    g.fResY = in.fScaleH / static_cast<float>(in.iPixelsH);
    if (!in.bPixelRes) {
        const float minRes =
            static_cast<float>(in.fSPLResolution * MetresPerTyped(in.bUnitsMeters));
        // The cell is one pixel unless that is finer than the chosen resolution: 50 m over 1000
        // pixels gives 0.05 m, and a minimum of 0.25 m raises it to 0.25 m.
        if (g.fResX < minRes) g.fResX = minRes;
        if (g.fResY < minRes) g.fResY = minRes;
    }
    // Rounding first keeps float division from costing a cell when the quotient lands just below a
    // whole number, such as 39.999998 for 40.
    const int32_t nx = FixToInt32(RoundDecimals(static_cast<double>(in.fRoomW / g.fResX), 5));
    const int32_t ny = FixToInt32(RoundDecimals(static_cast<double>(in.fRoomH / g.fResY), 5));
    g.nx = nx < 1 ? 1 : nx;
    g.ny = ny < 1 ? 1 : ny;
    // Half of what the whole cells leave over goes on each side: 20 cells of 0.5 m in a room of
    // 10.3 m leave 0.15 m. A single cell wider than the room gives a negative margin, which still
    // centres it.
    g.fMarginX = static_cast<float>(
        (static_cast<double>(in.fRoomW) - static_cast<double>(g.nx) * g.fResX) / 2.0);
    g.fMarginY = static_cast<float>(
        (static_cast<double>(in.fRoomH) - static_cast<double>(g.ny) * g.fResY) / 2.0);
    // Half a cell plus the margin leads to the centre of the first cell; the reference point is
    // then subtracted in x but added in y.
    g.fOx = g.fResX / 2.0f + g.fMarginX - in.fRefX;
    g.fOy = g.fResY / 2.0f + g.fMarginY + in.fRefY;
    g.bValid = true;
    return g;
}

// Covers the inputs of the raw pass. Sensitivity and A-weighting are left out on purpose of reuse,
// as they enter only in the summing pass. An input added to the raw calculation must be added here
// too, or old planes would pass for current ones.
uint64_t MapStamp(const SPLMapGrid& grid, const SplScene& scene) {
    Hasher h;
    h.Add(grid.bValid);
    h.Add(grid.fResX);
    h.Add(grid.fResY);
    h.Add(grid.nx);
    h.Add(grid.ny);
    h.Add(grid.fOx);
    h.Add(grid.fOy);
    h.Add(grid.fRoomH);
    const int n = scene.numPositions < 0               ? 0
                  : scene.numPositions > kNumPositions ? kNumPositions
                                                       : scene.numPositions;
    for (int j = 0; j < n; ++j) {
        if (!scene.Radiates(j)) continue;
        // The position index is hashed along with the geometry; cabinets that do not radiate have
        // no influence on the stamp.
        h.Add(j);
        h.Add(scene.origins[static_cast<size_t>(j)]);
        h.Add(scene.origins[static_cast<size_t>(j + kNumPositions)]);
        h.Add(scene.origins[static_cast<size_t>(j + 2 * kNumPositions)]);
    }
    h.Add(scene.level.v.data(), sizeof(float) * scene.level.v.size());
    h.Add(scene.phase.v.data(), sizeof(float) * scene.phase.v.size());
    h.Add(scene.bands.faBandFreq.data(), sizeof(float) * kNumBands);
    h.Add(scene.bands.faAirAbs.data(), sizeof(float) * kNumBands);
    h.Add(scene.bands.fWaveFactor);
    return h.h == 0 ? 1 : h.h;  // 0 marks an empty cache
}

void SPLMapCache::Reset(const SPLMapGrid& grid, uint64_t stamp) {
    nx = grid.nx;
    ny = grid.ny;
    lStamp = stamp;
    faBandSPL.assign(PlaneSize() * kNumBands, 0.0f);
    // assign keeps the old capacity, so a smaller grid would otherwise hold on to the memory of a
    // larger one.
    faBandSPL.shrink_to_fit();
    baBandDone.fill(false);
}

// True only when every band of the clipped range is finished for this very stamp. An empty range
// on a matching, non-empty cache is also true, and the summing pass then gives a map at the floor.
bool SPLMapCache::HasBands(uint64_t stamp, int16_t iStart_, int16_t iEnd_) const {
    if (stamp != lStamp || PlaneSize() == 0) return false;
    for (int b = iStart_ < 0 ? 0 : iStart_; b <= iEnd_ && b < kNumBands; ++b) {
        if (!baBandDone[static_cast<size_t>(b)]) return false;
    }
    return true;
}

// Fills the missing planes of the range and returns true once all of them are usable. False means
// an unusable grid or an abort.
bool CalcRawSPL(const SplScene& scene, int16_t iStart_, int16_t iEnd_, const SPLMapGrid& grid,
                SPLMapCache& cache, JobProgress* progress, int threads) {
    if (!GridUsable(grid)) return false;
    int16_t bands[kNumBands];
    const int nb = BandsToCompute(scene, grid, cache, iStart_, iEnd_, bands);
    if (progress) progress->Start(MapPhase::Raw, nb > 0 ? grid.ny : 0);
    if (nb == 0) return !(progress && progress->Aborted());

    auto setup = std::make_unique<fastspl::Setup>();
    // The null offset keeps the planes independent of the level mode.
    fastspl::MakeSetup(scene, bands, nb, nullptr, *setup);
    const fastspl::Setup& s = *setup;
    const int stride = s.iBandVecs * fastspl::kLanes;
    const int32_t nx = grid.nx;
    float* planes[kNumBands];
    // These pointers are taken after BandsToCompute, which may reallocate the cache; it must not
    // be resized while the pass runs. Workers write to different rows, so the planes need no lock.
    for (int l = 0; l < nb; ++l) planes[l] = cache.Plane(bands[l]);

    struct State {
        std::vector<float> px, pow;
    };
    // Every worker gets its own power buffer, since Powers overwrites it for each block.
    auto makeState = [&]() {
        State st;
        st.px.resize(static_cast<size_t>(nx));
        for (int32_t j = 0; j < nx; ++j) st.px[static_cast<size_t>(j)] = grid.CellX(j);
        st.pow.resize(static_cast<size_t>(fastspl::kBlock * stride));
        return st;
    };
    auto row = [&](State& st, int32_t i) {
        const size_t rowOff = static_cast<size_t>(i) * static_cast<size_t>(nx);
        if (s.iRad == 0) {
            for (int l = 0; l < nb; ++l) std::fill_n(planes[l] + rowOff, nx, kSplFloorDb);
            return;
        }
        const float y = grid.CellY(i);
        float py[fastspl::kBlock];
        // All cells of a row share one y, so a single filled block serves the whole row.
        std::fill_n(py, fastspl::kBlock, y);
        for (int32_t j = 0; j < nx; j += fastspl::kBlock) {
            // The last block may be short: 20 columns are computed as 8, 8 and 4.
            const int cnt = nx - j < fastspl::kBlock ? nx - j : fastspl::kBlock;
            fastspl::Powers(s, st.px.data() + j, py, cnt, st.pow.data());
            fastspl::PowerToDb(st.pow.data(), cnt * stride);
            for (int p = 0; p < cnt; ++p) {
                const float* v = st.pow.data() + p * stride;
                // Turns the kernel's order, all bands of one point together, into one plane per
                // band.
                for (int l = 0; l < nb; ++l) planes[l][rowOff + static_cast<size_t>(j + p)] = v[l];
            }
        }
    };
    // After an abort some cells may already be written, but their bands stay unmarked and are
    // computed again next time.
    if (!ParallelRows(grid.ny, ThreadCount(threads), progress, makeState, row)) return false;
    MarkDone(cache, iStart_, iEnd_);
    return true;
}

bool CalcRawSPLReference(const SplScene& scene, int16_t iStart_, int16_t iEnd_,
                         const SPLMapGrid& grid, SPLMapCache& cache, JobProgress* progress) {
    if (!GridUsable(grid)) return false;
    int16_t bands[kNumBands];
    const int nb = BandsToCompute(scene, grid, cache, iStart_, iEnd_, bands);
    if (progress) progress->Start(MapPhase::Raw, nb > 0 ? grid.ny : 0);
    if (nb == 0) return !(progress && progress->Aborted());
    bool compute[kNumBands] = {};
    // AccumulatePoint takes a flag per band index, not a list, so finished bands are skipped
    // inside it.
    for (int l = 0; l < nb; ++l) compute[bands[l]] = true;
    float re[kNumBands], im[kNumBands];
    for (int32_t i = 0; i < grid.ny; ++i) {
        if (progress && progress->Aborted()) return false;
        for (int32_t j = 0; j < grid.nx; ++j) {
            std::fill_n(re, kNumBands, 0.0f);
            std::fill_n(im, kNumBands, 0.0f);
            refspl::AccumulatePoint(scene, grid.CellX(j), grid.CellY(i), compute, nullptr, re, im);
            const size_t cell =
                static_cast<size_t>(i) * static_cast<size_t>(grid.nx) + static_cast<size_t>(j);
            for (int l = 0; l < nb; ++l) {
                const int b = bands[l];
                cache.Plane(b)[cell] = LevelOfPower(re[b] * re[b] + im[b] * im[b]);
            }
        }
        if (progress) {
            progress->lDone.fetch_add(1);
            if (progress->onRowDone) progress->onRowDone();
        }
    }
    // Matches ParallelRows: an abort during the last row also leaves the bands unmarked.
    if (progress && progress->Aborted()) return false;
    MarkDone(cache, iStart_, iEnd_);
    return true;
}

std::optional<SummedMap> CalcSummedSPL(const SplScene& scene, const SPLMapGrid& grid,
                                       const SPLMapCache& cache, int16_t iStart_, int16_t iEnd_,
                                       int16_t iBaseSPL_, bool bAWeight_, JobProgress* progress,
                                       int threads) {
    // The stamp is computed afresh from the given scene, so planes of another array, temperature
    // or grid give no map instead of a wrong one.
    if (!GridUsable(grid) || !cache.HasBands(MapStamp(grid, scene), iStart_, iEnd_)) {
        return std::nullopt;
    }
    const SumPlan plan = MakeSumPlan(scene, iStart_, iEnd_, iBaseSPL_, bAWeight_);
    SummedMap out;
    out.grid = grid;
    out.faSPL.resize(cache.PlaneSize());
    const int32_t nx = grid.nx;
    if (progress) progress->Start(MapPhase::Summed, grid.ny);
    std::mutex mu;
    bool first = true;
    struct State {
        float mx = 0, mn = 0;
        bool any = false;
        State() = default;
    };
    // Each worker folds its extremes in when it ends.
    struct Folder {
        // ParallelRows has no hook for the end of a worker, so the destructor does the merging. It
        // runs before the thread is joined, and the lock covers workers that end together.
        State st;
        std::mutex* mu;
        bool* first;
        SummedMap* out;
        Folder(std::mutex* m, bool* f, SummedMap* o) : mu(m), first(f), out(o) {}
        Folder(Folder&& o) noexcept : st(o.st), mu(o.mu), first(o.first), out(o.out) {
            // Keeps a moved-from object from folding in the same extremes a second time.
            o.st.any = false;
        }
        ~Folder() {
            // A worker that got no row still holds zeros, which must not enter the extremes.
            if (!st.any) return;
            std::lock_guard<std::mutex> lock(*mu);
            if (*first || st.mx > out->fMax) out->fMax = st.mx;
            if (*first || st.mn < out->fMin) out->fMin = st.mn;
            *first = false;
        }
    };
    auto makeState = [&]() { return Folder(&mu, &first, &out); };
    auto row = [&](Folder& f, int32_t i) {
        const size_t rowOff = static_cast<size_t>(i) * static_cast<size_t>(nx);
        const float* planes[kNumBands];
        // Shifting each plane to the current row lets SumRow index all of them by column alone.
        for (int l = 0; l < plan.nb; ++l) planes[l] = cache.Plane(plan.bands[l]) + rowOff;
        float* dst = out.faSPL.data() + rowOff;
        if (plan.nb == 0) {
            std::fill_n(dst, nx, kSplFloorDb);
        } else {
            fastspl::SumRow(planes, plan.w, plan.off, plan.nb, nx, dst);
        }
        for (int32_t j = 0; j < nx; ++j) {
            if (!f.st.any || dst[j] > f.st.mx) f.st.mx = dst[j];
            if (!f.st.any || dst[j] < f.st.mn) f.st.mn = dst[j];
            f.st.any = true;
        }
    };
    if (!ParallelRows(grid.ny, ThreadCount(threads), progress, makeState, row)) return std::nullopt;
    // The extremes are complete here because every worker state has been destroyed inside
    // ParallelRows.
    return out;
}

std::optional<SummedMap> CalcSummedSPLReference(const SplScene& scene, const SPLMapGrid& grid,
                                                const SPLMapCache& cache, int16_t iStart_,
                                                int16_t iEnd_, int16_t iBaseSPL_, bool bAWeight_,
                                                JobProgress* progress) {
    if (!GridUsable(grid) || !cache.HasBands(MapStamp(grid, scene), iStart_, iEnd_)) {
        return std::nullopt;
    }
    const SumPlan plan = MakeSumPlan(scene, iStart_, iEnd_, iBaseSPL_, bAWeight_);
    SummedMap out;
    out.grid = grid;
    out.faSPL.resize(cache.PlaneSize());
    if (progress) progress->Start(MapPhase::Summed, grid.ny);
    for (int32_t i = 0; i < grid.ny; ++i) {
        if (progress && progress->Aborted()) return std::nullopt;
        for (int32_t j = 0; j < grid.nx; ++j) {
            float sum = 0.0f;
            for (int l = 0; l < plan.nb; ++l) {
                const float raw = cache.At(plan.bands[l], j, i);
                // The exact comparison works because the raw pass stores this very constant.
                // Adding the band would contribute about 1e-20 and move a silent cell off the
                // floor value.
                if (raw == kSplFloorDb) continue;  // no sound in that band
                sum = static_cast<float>(sum + static_cast<double>(plan.w[l]) *
                                                   std::pow(10.0, (raw + plan.offD[l]) / 10.0));
            }
            const float v = LevelOfSum(sum);
            out.faSPL[static_cast<size_t>(i) * static_cast<size_t>(grid.nx) +
                      static_cast<size_t>(j)] = v;
            // The first cell sets both extremes, so the zeros they start from are not mistaken for
            // levels.
            if ((i == 0 && j == 0) || v > out.fMax) out.fMax = v;
            if ((i == 0 && j == 0) || v < out.fMin) out.fMin = v;
        }
        if (progress) {
            progress->lDone.fetch_add(1);
            if (progress->onRowDone) progress->onRowDone();
        }
    }
    if (progress && progress->Aborted()) return std::nullopt;
    return out;
}

// Runs the passes in the order they need. The shown range must be covered by the calculated range
// or by bands already in the cache: calculating 5..10 and showing 4..10 gives no map unless band 4
// is there from before. After an abort in the summing pass the raw planes stay usable for the next
// request.
std::optional<SummedMap> RunMapJob(const MapRequest& req, SPLMapCache& cache, JobProgress& progress,
                                   int threads) {
    if (!CalcRawSPL(req.scene, req.iCalcStart, req.iCalcEnd, req.grid, cache, &progress, threads)) {
        return std::nullopt;
    }
    return CalcSummedSPL(req.scene, req.grid, cache, req.iShowStart, req.iShowEnd, req.iBaseSPL,
                         req.bAWeight, &progress, threads);
}

}  // namespace orpa
