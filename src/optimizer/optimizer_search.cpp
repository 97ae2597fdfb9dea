#include "optimizer/optimizer_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include "model/units.h"
#include "text/strings.h"

namespace orpa {

namespace {

// A block should take about this long, so that a pause answers quickly while the hand-out
// of blocks costs nothing measurable.
constexpr double kBlockSeconds = 0.002;
constexpr int64_t kMaxBlock = 4096;

std::string ExceptionText(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

OptimizerSearch::~OptimizerSearch() {
    StopAndJoin(true);
}

bool OptimizerSearch::Editable() const {
    return !bRunning_.load();
}

bool OptimizerSearch::SetOptLineArr(const LineArray& oLineArray_) {
    if (!Editable()) return false;
    optLineArr_ = oLineArray_;
    return true;
}

bool OptimizerSearch::SetSystem(const SystemData& sys) {
    if (!Editable()) return false;
    sys_ = sys;
    return true;
}

bool OptimizerSearch::setSpeakers_all(JointRange iaIsectSpk) {
    if (!Editable()) return false;
    iaSpkAll_ = iaIsectSpk;
    return true;
}

bool OptimizerSearch::setSpeakers(JointRange iaIsectSpk) {
    if (!Editable()) return false;
    iaIsectSpk_ = iaIsectSpk;
    return true;
}

bool OptimizerSearch::setAreaZero(float faAreaZero) {
    if (!Editable()) return false;
    fAreaZero_ = faAreaZero;
    return true;
}

bool OptimizerSearch::setArea(const AudienceArea& faArea) {
    if (!Editable()) return false;
    faArea_ = faArea;
    return true;
}

bool OptimizerSearch::setFitLine(const FitLineRec& faFitLine) {
    if (!Editable()) return false;
    faFitLine_ = faFitLine;
    return true;
}

bool OptimizerSearch::SetBW(int16_t iStart, int16_t iEnd, int16_t iBaseSPL, bool bAWeight,
                            int16_t iArea) {
    if (!Editable()) return false;
    iStart_ = iStart;
    iEnd_ = iEnd;
    iBaseSPL_ = iBaseSPL;
    bAWeight_ = bAWeight;
    iArea_ = iArea;
    return true;
}

bool OptimizerSearch::setWholeArea(const AudienceArea& faArea) {
    if (!Editable()) return false;
    faWholeArea_ = faArea;
    return true;
}

void OptimizerSearch::Load() {
    if (!Editable()) return;
    if (thread_.joinable()) thread_.join();
    bAreaOnly_ = iaIsectSpk_[0] >= 0;
    // The window opens with its design settings every time.
    bNeighbour_ = true;
    measure_ = FitMeasure::SmoothArea;
    lNumPoints_ = 200;
    iaStartAngles_ = optLineArr_.GIAGetAllAngle();
    configs_ = {};
    iTaken_ = 0;
    lNumTested_ = 0;
    bStarted_ = false;
    bCancel_ = false;
    bInterrupt_ = false;
    fSecondsPerConfig_ = 0;
    SetAngleBounds();
    Recount();
    SetFitLinePoints();
    iaBase_ = iaStartAngles_;
    bLoaded_ = true;
    std::lock_guard<std::mutex> lock(mutex_);
    progress_ = SearchProgress{};
    progress_.lNumConfigs = lNumConfigs_;
    listed_.clear();
}

bool OptimizerSearch::SetAreaOnly(bool bAreaOnly) {
    if (!Editable() || bStarted_) return false;
    if (bAreaOnly && !AreaOnlyAvailable()) return false;
    bAreaOnly_ = bAreaOnly;
    SetAngleBounds();
    Recount();
    return true;
}

bool OptimizerSearch::SetNeighbourOnly(bool bNeighbour) {
    if (!Editable() || bStarted_) return false;
    bNeighbour_ = bNeighbour;
    SetAngleBounds();
    Recount();
    return true;
}

bool OptimizerSearch::SetMeasure(FitMeasure measure) {
    if (!Editable() || bStarted_) return false;
    measure_ = measure;
    return true;
}

bool OptimizerSearch::SetNumPoints(int32_t lPoints) {
    if (!Editable() || bStarted_) return false;
    if (lPoints < kMinNumPoints || lPoints > kMaxNumPoints) return false;
    lNumPoints_ = lPoints;
    SetFitLinePoints();
    return true;
}

void OptimizerSearch::SetAngleBounds() {
    iaSpk_ = ClipJointRange(bAreaOnly_ && AreaOnlyAvailable() ? iaIsectSpk_ : iaSpkAll_,
                            static_cast<size_t>(std::max(optLineArr_.NumUsed() - 1, 0)));
    iaBounds_ = optLineArr_.IAGetAngleBounds(sys_);
    if (!bNeighbour_ || iaSpk_[0] < 0) return;
    for (int j = iaSpk_[0]; j <= iaSpk_[1]; ++j) {
        AngleRange& r = iaBounds_[static_cast<size_t>(j)];
        // A joint set outside its allowed range (auto-correction off) is taken at the nearest
        // allowed index, so the narrowed range never ends below its start.
        const int16_t a = std::clamp(iaStartAngles_[static_cast<size_t>(j + 1)], r[0], r[1]);
        r[0] = IMax(r[0], static_cast<int16_t>(a - 1));
        r[1] = IMin(r[1], static_cast<int16_t>(a + 1));
    }
}

void OptimizerSearch::Recount() {
    lNumConfigs_ = CountConfigs(iaBounds_, iaSpk_);
    std::lock_guard<std::mutex> lock(mutex_);
    progress_.lNumConfigs = lNumConfigs_;
}

void OptimizerSearch::ResetAnglesToMin() {
    iaBase_ = iaStartAngles_;
    SetVariedToLowest(iaBounds_, iaSpk_, iaBase_);
}

void OptimizerSearch::SetFitLinePoints() {
    const int32_t n = lNumPoints_;
    const float fLength = faFitLine_[1];
    const float fSlope = faFitLine_[2];
    const float fStartLevel = faFitLine_[3];
    fStep_ = ToSingle(static_cast<double>(fLength) / static_cast<double>(n - 1));
    faTarget_.assign(static_cast<size_t>(n), 0.0f);
    for (int32_t i = 0; i < n; ++i) {
        faTarget_[static_cast<size_t>(i)] =
            ToSingle(static_cast<double>(i) * fStep_ * fSlope + static_cast<double>(fStartLevel));
    }
}

float OptimizerSearch::SlopeStep() const {
    return ToSingle(static_cast<double>(faFitLine_[2]) * static_cast<double>(fStep_));
}

FitLineReadouts OptimizerSearch::FitReadouts(bool bUnitsMeters, NumberFormat fmt) const {
    const double u = LabelPerMetre(bUnitsMeters);
    const float fFrom = faFitLine_[0] - fAreaZero_;
    const float fTo = faFitLine_[0] - fAreaZero_ + faFitLine_[1];
    const float fDelta = faFitLine_[1] * faFitLine_[2];
    FitLineReadouts r;
    r.fX1 = RoundDecimals(static_cast<double>(fFrom) * u, 2);
    r.fX2 = RoundDecimals(static_cast<double>(fTo) * u, 2);
    r.fDeltaDb = RoundDecimals(fDelta, 2);
    r.sX1 = RoundedText(r.fX1, 2, fmt);
    r.sX2 = RoundedText(r.fX2, 2, fmt);
    r.sDeltaDb = RoundedText(r.fDeltaDb, 2, fmt);
    r.sUnit = UnitLabel(bUnitsMeters);
    return r;
}

SearchProgress OptimizerSearch::Progress() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return progress_;
}

std::vector<ConfigRec> OptimizerSearch::ListedConfigs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listed_;
}

LineArray OptimizerSearch::ArrayWithAngles(const AngleList& angles) const {
    LineArray a = optLineArr_;
    a.GBSetAllAngle(angles);
    // Drawing and rigging read the centre of mass, which moves with the angles.
    a.GFACalcCOM(sys_);
    return a;
}

StartResult OptimizerSearch::Start(RaterFactory factory, SearchOptions options,
                                   std::function<void()> onStopped) {
    if (!bLoaded_ || bCancel_.load() || !factory) return StartResult::NotAllowed;
    {
        std::lock_guard<std::mutex> ctl(ctl_);
        if (bRunning_.load()) {
            // Running with no pause asked for: nothing to start. A pause that has been asked
            // for but has not yet stopped the search thread is taken back: the thread goes
            // on with the next configuration instead of stopping (it decides under ctl_,
            // so either it sees this request or it has already published its stop).
            if (!bInterrupt_.load() || bResume_) return StartResult::NotAllowed;
            bResume_ = true;
            onStopped_ = std::move(onStopped);
            return StartResult::Started;
        }
    }
    if (lNumConfigs_ > kMaxSearchConfigs) return StartResult::TooMany;
    if (lNumConfigs_ <= 0 || lNumTested_ >= lNumConfigs_) return StartResult::NothingToTest;
    // The thread has published its stop; all it may still do is call the stop callback.
    if (thread_.joinable()) thread_.join();
    bStarted_ = true;
    bInterrupt_ = false;
    bResume_ = false;
    bRunning_ = true;
    onStopped_ = std::move(onStopped);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        progress_.state = SearchState::Running;
        progress_.sError.clear();
    }
    thread_ = std::thread(&OptimizerSearch::Run, this, std::move(factory), options);
    return StartResult::Started;
}

void OptimizerSearch::RequestPause() {
    std::lock_guard<std::mutex> ctl(ctl_);
    bResume_ = false;
    bInterrupt_ = true;
}

void OptimizerSearch::Pause() {
    RequestPause();
    Wait();
}

void OptimizerSearch::Wait() {
    if (thread_.joinable()) thread_.join();
}

void OptimizerSearch::StopAndJoin(bool bCancel) {
    {
        std::lock_guard<std::mutex> ctl(ctl_);
        if (bCancel) bCancel_ = true;
        bResume_ = false;
        bInterrupt_ = true;
    }
    if (thread_.joinable()) thread_.join();
    if (bCancel) {
        std::lock_guard<std::mutex> lock(mutex_);
        progress_.state = SearchState::Cancelled;
    }
}

void OptimizerSearch::Cancel() {
    StopAndJoin(true);
}

std::optional<LineArray> OptimizerSearch::Accept(int s) {
    StopAndJoin(true);
    std::lock_guard<std::mutex> lock(mutex_);
    if (s < 0 || s >= static_cast<int>(listed_.size()) || s > 2) return std::nullopt;
    return ArrayWithAngles(listed_[static_cast<size_t>(s)].iaAngles);
}

void OptimizerSearch::Rank(int64_t lConfig, float fRMS) {
    // The first place whose error is larger takes the new configuration; places not yet
    // taken accept any. On a tie the earlier configuration keeps its place.
    int m = 0;
    while (m < 3 && m < iTaken_ && !(fRMS < configs_[static_cast<size_t>(m)].fRMS)) ++m;
    if (m >= 3) return;
    for (int i = std::min(iTaken_, 2); i > m; --i) {
        configs_[static_cast<size_t>(i)] = configs_[static_cast<size_t>(i - 1)];
    }
    ConfigRec& rec = configs_[static_cast<size_t>(m)];
    rec.iaAngles = iaBase_;
    SetConfigAngles(iaBounds_, iaSpk_, lConfig, rec.iaAngles);
    rec.fRMS = fRMS;
    iTaken_ = std::min(iTaken_ + 1, 3);
}

void OptimizerSearch::Publish(int64_t lConfig, float fRMS) {
    AngleList cur = iaBase_;
    SetConfigAngles(iaBounds_, iaSpk_, lConfig, cur);
    std::lock_guard<std::mutex> lock(mutex_);
    progress_.lNumTested = lNumTested_;
    progress_.iaCurAngles = cur;
    progress_.fCurrentRMS = fRMS;
    progress_.best.assign(configs_.begin(), configs_.begin() + iTaken_);
}

void OptimizerSearch::Run(RaterFactory factory, SearchOptions options) {
    std::string sError;
    std::vector<ConfigRater> raters;  // kept over the rounds of one run
    std::unique_lock<std::mutex> ctl(ctl_, std::defer_lock);
    try {
        if (lNumTested_ == 0) {
            // Fresh start: the first configuration is rated alone; its time sets the size
            // of the blocks.
            ResetAnglesToMin();
            raters.push_back(factory());
            const auto t0 = std::chrono::steady_clock::now();
            const float r = raters.front()(iaBase_);
            fSecondsPerConfig_ =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            Rank(1, r);
            lNumTested_ = 1;
            Publish(1, r);
        }
        for (;;) {
            sError = RunRound(factory, options, raters);
            ctl.lock();
            // A Start while this round was stopping for a pause: go on with the next
            // configuration, as a new round, instead of stopping.
            if (!bResume_ || !sError.empty() || bCancel_.load() || lNumTested_ >= lNumConfigs_) {
                break;
            }
            bResume_ = false;
            bInterrupt_ = false;
            ctl.unlock();
        }
    } catch (...) {
        sError = ExceptionText(std::current_exception());
        if (!ctl.owns_lock()) ctl.lock();
    }

    // Still under ctl_: the stop is published together with bRunning_, so a Start that finds
    // the search not running also finds its final state, and one that finds it running has
    // been seen by the check above.
    bResume_ = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (bCancel_.load()) {
            progress_.state = SearchState::Cancelled;
        } else {
            progress_.state =
                lNumTested_ >= lNumConfigs_ ? SearchState::Finished : SearchState::Paused;
            listed_.assign(configs_.begin(), configs_.begin() + iTaken_);
        }
        progress_.sError = sError;
        bRunning_ = false;
    }
    const std::function<void()> onStopped = onStopped_;
    ctl.unlock();
    if (onStopped) onStopped();
}

std::string OptimizerSearch::RunRound(const RaterFactory& factory, const SearchOptions& options,
                                      std::vector<ConfigRater>& raters) {
    int threads = options.threads > 0 ? options.threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::max(threads, 1);
    const int64_t lFirst = lNumTested_ + 1;
    const int64_t lRemaining = lNumConfigs_ - lNumTested_;
    if (lRemaining > 0 && !bInterrupt_.load()) {
        int64_t block = options.blockSize;
        if (block <= 0) {
            block = fSecondsPerConfig_ > 0
                        ? static_cast<int64_t>(kBlockSeconds / fSecondsPerConfig_)
                        : kMaxBlock;
            block = std::clamp<int64_t>(block, 1, kMaxBlock);
            block = std::min<int64_t>(block, std::max<int64_t>(1, lRemaining / (threads * 4)));
        }
        const int64_t numBlocks = (lRemaining + block - 1) / block;
        threads = static_cast<int>(std::min<int64_t>(threads, numBlocks));

        while (static_cast<int>(raters.size()) < threads) raters.push_back(factory());

        std::atomic<int64_t> nextBlock{0};
        std::mutex m;
        std::condition_variable cv;
        std::map<int64_t, std::vector<float>> done;
        int active = threads;
        std::exception_ptr failure;
        // Blocks ranked so far; a worker does not run further ahead than `ahead` blocks,
        // so the results waiting to be ranked stay few whatever a slow worker does.
        int64_t applied = 0;
        const int64_t ahead = 16 * static_cast<int64_t>(threads);
        bool stop = false;

        auto work = [&](ConfigRater& rate) {
            try {
                std::vector<float> res;
                while (!bInterrupt_.load()) {
                    const int64_t k = nextBlock.fetch_add(1);
                    if (k >= numBlocks) break;
                    {
                        std::unique_lock<std::mutex> lock(m);
                        bool waiting = false;
                        while (!(k < applied + ahead || stop || bCancel_.load())) {
                            if (!waiting && options.onWaitingAhead) options.onWaitingAhead();
                            waiting = true;
                            cv.wait_for(lock, std::chrono::milliseconds(20));
                        }
                        if (stop || bCancel_.load()) break;
                    }
                    const int64_t c0 = lFirst + k * block;
                    const int64_t c1 = std::min(c0 + block - 1, lNumConfigs_);
                    AngleList angles = iaBase_;
                    SetConfigAngles(iaBounds_, iaSpk_, c0, angles);
                    res.clear();
                    res.reserve(static_cast<size_t>(c1 - c0 + 1));
                    bool abandoned = false;
                    for (int64_t c = c0; c <= c1; ++c) {
                        // A pause lets the block finish; a cancel drops it.
                        if (bCancel_.load()) {
                            abandoned = true;
                            break;
                        }
                        res.push_back(rate(angles));
                        OdometerStep(iaBounds_, iaSpk_, angles);
                    }
                    if (abandoned) break;
                    std::lock_guard<std::mutex> lock(m);
                    done.emplace(k, std::move(res));
                    res = {};
                    cv.notify_all();
                }
            } catch (...) {
                std::lock_guard<std::mutex> lock(m);
                if (!failure) failure = std::current_exception();
                bInterrupt_ = true;
            }
            std::lock_guard<std::mutex> lock(m);
            --active;
            cv.notify_all();
        };

        std::vector<std::thread> workers;
        // Whatever ends the ranking (also a failure of its own), the workers are told to
        // stop and are waited for before anything they use goes away.
        auto joinAll = [&] {
            {
                std::lock_guard<std::mutex> lock(m);
                stop = true;
            }
            cv.notify_all();
            for (std::thread& t : workers) {
                if (t.joinable()) t.join();
            }
        };
        struct JoinGuard {
            std::function<void()> f;
            ~JoinGuard() { f(); }
        } guard{[&] {
            if (stop) return;
            bInterrupt_ = true;  // no further blocks; what was ranked stays
            joinAll();
        }};
        workers.reserve(static_cast<size_t>(threads));
        for (int w = 0; w < threads; ++w) {
            workers.emplace_back(work, std::ref(raters[static_cast<size_t>(w)]));
        }

        // Rank the blocks in configuration order as they come in; stop at the first
        // block that will not come (the rest of the sequence stays untested).
        for (int64_t k = 0; k < numBlocks; ++k) {
            std::vector<float> res;
            {
                std::unique_lock<std::mutex> lock(m);
                cv.wait(lock, [&] {
                    return done.count(k) != 0 || active == 0 || failure || bCancel_.load();
                });
                auto it = done.find(k);
                if (it == done.end()) break;
                res = std::move(it->second);
                done.erase(it);
                applied = k + 1;
            }
            cv.notify_all();
            if (bCancel_.load()) break;
            const int64_t c0 = lFirst + k * block;
            for (size_t i = 0; i < res.size(); ++i) {
                Rank(c0 + static_cast<int64_t>(i), res[i]);
            }
            lNumTested_ = c0 + static_cast<int64_t>(res.size()) - 1;
            Publish(lNumTested_, res.back());
        }
        joinAll();
        if (failure) return ExceptionText(failure);
    }
    return {};
}

// ---- Texts ---------------------------------------------------------------------------------

std::optional<int32_t> ParseNumPoints(const std::string& sText) {
    const double v = std::fabs(StrToNum(sText));
    const double whole = Fix(v);
    if (!(whole >= kMinNumPoints && whole <= kMaxNumPoints)) return std::nullopt;
    return FixToInt32(whole);
}

std::string NumPointsRangeText(int langId) {
    return MlLoadStringIn(langId, kStrNumPointsRange);
}

std::string ConfigCountText(int64_t lNumConfigs) {
    std::string s = std::to_string(lNumConfigs);
    return lNumConfigs == kCountSaturated ? "> " + s : s;
}

std::string TooManyConfigsText(int64_t lNumConfigs, int langId) {
    // The message names the two options by their captions in the window.
    return MlFillText(MlLoadStringIn(langId, kStrTooManyConfigs),
                      {ConfigCountText(lNumConfigs), std::to_string(kMaxSearchConfigs),
                       MlLoadStringIn(langId, kStrAreaSpeakersOnly),
                       MlLoadStringIn(langId, kStrNeighboringAnglesOnly)});
}

ProgressTexts MakeProgressTexts(const SearchProgress& p, NumberFormat fmt) {
    ProgressTexts t;
    t.sTested = std::to_string(p.lNumTested);
    const double share = p.lNumConfigs > 0 ? static_cast<double>(p.lNumTested) * 100.0 /
                                                 static_cast<double>(p.lNumConfigs)
                                           : 0.0;
    double r = RoundDecimals(share, 1);
    if (r == 0) r = 0;
    t.sComplete = NumToStr(r, 15, fmt.decimal) + "%";
    t.sBestRMS = p.best.empty() ? "_" : RoundedText(p.best.front().fRMS, 2, fmt) + "dB";
    t.sCurrentRMS = p.lNumTested > 0 ? RoundedText(p.fCurrentRMS, 2, fmt) + "dB" : "";
    return t;
}

std::string ConfigEntryText(int m, float fRMS, bool bAWeight, NumberFormat fmt) {
    return std::to_string(m + 1) + ": RMS: " + RoundedText(fRMS, 2, fmt) +
           (bAWeight ? "dB(A)" : "dB");
}

}  // namespace orpa
