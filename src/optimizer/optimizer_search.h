#pragma once
// The splay-angle search of the setup optimizer.
//
// It tries every allowed combination of splay indices at the varied joints and keeps the
// three configurations with the smallest error beside the starting one. The window fills the
// inputs through the setters (in the hand-off order), calls Load, lets the user change the
// search settings, then starts, pauses, continues, accepts or cancels the search, and reads
// its progress through Progress() at any time.
//
// Threads. The search runs on a thread of its own and rates the configurations on worker
// threads, each on its own copy of whatever the rating needs (a `ConfigRater` made per
// worker by the `RaterFactory`). Configurations are handed out in blocks of consecutive
// numbers, in order, and the ranking takes the ratings in configuration order, so the three
// best are exactly those of a one-by-one run: a later configuration displaces an earlier one
// only when it is strictly better. A pause lets every handed-out block finish, so the
// configurations tested are always 1 to NumTested(), and a continuation goes on with the
// next one: every configuration is rated once over all runs.
//
// The search never touches the project: it works on its own duplicate of the line array.
//
// Every member function is meant for the owning (window) thread, except Progress() and
// RequestPause(), which any thread may call. The setters and the settings are refused while
// a search runs; the settings are fixed once the first search has started.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/line_array.h"
#include "model/numeric.h"
#include "model/room.h"
#include "model/system_data.h"
#include "optimizer/config_order.h"

namespace orpa {

// A search with more configurations than this is refused.
inline constexpr int64_t kMaxSearchConfigs = 1'000'000'000;
// Accepted number of evaluation points.
inline constexpr int32_t kMinNumPoints = 2;
inline constexpr int32_t kMaxNumPoints = 32767;

// Fit line handed over by the main window: x of the start (m), length (m), slope (dB per m),
// level at the start (dB).
using FitLineRec = std::array<float, 4>;

enum class FitMeasure {
    FitToLine = 0,   // RMS deviation from the fit line's level at each point
    SmoothArea = 1,  // RMS deviation of the point-to-point steps from the fit line's slope
};

// One ranked configuration: its angle list and its error in dB.
struct ConfigRec {
    AngleList iaAngles{};
    float fRMS = 0;
    friend bool operator==(const ConfigRec&, const ConfigRec&) = default;
};

// Rates one configuration (the full angle list of the array) and returns its error. Each
// worker has its own rater; a rater is called from one thread only.
using ConfigRater = std::function<float(const AngleList&)>;
// Makes one rater; called on the search's own thread, once per worker, before the workers
// start.
using RaterFactory = std::function<ConfigRater()>;

enum class SearchState {
    Ready,      // loaded, nothing tested yet
    Running,    // a search runs
    Paused,     // stopped by a pause (or by a failure of the rating)
    Finished,   // every configuration has been rated
    Cancelled,  // cancelled or accepted: no further search
};

// What the window shows while a search runs and after it stopped.
struct SearchProgress {
    SearchState state = SearchState::Ready;
    int64_t lNumConfigs = 0;
    int64_t lNumTested = 0;
    // The configuration rated last (in configuration order) and its error; only meaningful
    // when lNumTested > 0.
    AngleList iaCurAngles{};
    float fCurrentRMS = 0;
    // The best configurations found so far, best first (at most three; places not yet taken
    // by a tested configuration are left out).
    std::vector<ConfigRec> best;
    // The text of a failure of the rating that stopped the search, else empty.
    std::string sError;
};

enum class StartResult {
    Started,
    TooMany,        // more than kMaxSearchConfigs configurations: refused, nothing rated
    NothingToTest,  // no configuration (or every one already rated)
    NotAllowed,     // running already, cancelled, or Load has not run
};

struct SearchOptions {
    int threads = 0;    // workers; 0 uses every core
    int blockSize = 0;  // configurations per block; 0 picks it from the time of one rating
    // Called on a worker each time it starts to wait because it has run too far ahead of the
    // ranking, so a test can tell when the workers are held back. Must not call into the
    // search; may be empty.
    std::function<void()> onWaitingAhead = {};
};

// The fit-line read-outs of the window, rounded to 2 decimals (halves to even), as values and
// as text.
struct FitLineReadouts {
    double fX1 = 0, fX2 = 0, fDeltaDb = 0;
    std::string sX1;       // start of the fit line from the area's start, display unit
    std::string sX2;       // end of the fit line from the area's start, display unit
    std::string sDeltaDb;  // level difference along the fit line, dB
    std::string sUnit;     // "m" or "ft"
};

class OptimizerSearch {
  public:
    OptimizerSearch() = default;
    // Cancels a running search and waits for it.
    ~OptimizerSearch();
    OptimizerSearch(const OptimizerSearch&) = delete;
    OptimizerSearch& operator=(const OptimizerSearch&) = delete;

    // ---- Inputs from the main window (hand-off order) ------------------------------------
    // Each copies its argument; refused (false) while a search runs.
    bool SetOptLineArr(const LineArray& oLineArray_);
    bool SetSystem(const SystemData& sys_);
    bool setSpeakers_all(JointRange iaIsectSpk_);
    bool setSpeakers(JointRange iaIsectSpk_);
    bool setAreaZero(float faAreaZero_);
    bool setArea(const AudienceArea& faArea_);
    bool setFitLine(const FitLineRec& faFitLine_);
    bool SetBW(int16_t iStart_, int16_t iEnd_, int16_t iBaseSPL_, bool bAWeight_, int16_t iArea_);
    bool setWholeArea(const AudienceArea& faArea_);

    // What the window's load does for the search: the varied joints are the aimed joints when
    // there are any (else all joints), the neighbour option, "Smooth Area" and 200 points are
    // set, the starting configuration is remembered, the bounds and the count are formed,
    // nothing is tested and the target points are set.
    void Load();

    // ---- Search settings (refused once the first search has started) ---------------------
    // Varied joints: the aimed joints (true, only when some are aimed) or all joints.
    bool SetAreaOnly(bool bAreaOnly_);
    // Each varied joint limited to its current index and the ones next to it.
    bool SetNeighbourOnly(bool bNeighbour_);
    bool SetMeasure(FitMeasure measure_);
    // Number of evaluation points, kMinNumPoints to kMaxNumPoints; anything else is refused
    // and the number stays as it was.
    bool SetNumPoints(int32_t lPoints_);

    // ---- Read-outs -----------------------------------------------------------------------
    bool AreaOnlyAvailable() const { return iaIsectSpk_[0] >= 0; }
    bool AreaOnly() const { return bAreaOnly_; }
    bool NeighbourOnly() const { return bNeighbour_; }
    FitMeasure Measure() const { return measure_; }
    int32_t NumPoints() const { return lNumPoints_; }
    bool SettingsLocked() const { return bStarted_; }
    // Whether the search has been told to end for good (Cancel, Accept, destruction); safe
    // from any thread, so a rating that waits for something outside can give up.
    bool CancelRequested() const { return bCancel_.load(); }
    JointRange VariedJoints() const { return iaSpk_; }
    const std::vector<AngleRange>& Bounds() const { return iaBounds_; }
    int64_t NumConfigs() const { return lNumConfigs_; }
    const std::vector<float>& Target() const { return faTarget_; }
    float Step() const { return fStep_; }
    const AudienceArea& Area() const { return faArea_; }
    const AudienceArea& WholeArea() const { return faWholeArea_; }
    const FitLineRec& FitLine() const { return faFitLine_; }
    int16_t BandStart() const { return iStart_; }
    int16_t BandEnd() const { return iEnd_; }
    int16_t BaseSPL() const { return iBaseSPL_; }
    bool AWeight() const { return bAWeight_; }
    int16_t AreaNumber() const { return iArea_; }
    const SystemData& System() const { return sys_; }
    // The working copy as handed over (the search never changes it).
    const LineArray& OptLineArr() const { return optLineArr_; }
    // The starting configuration.
    const AngleList& StartAngles() const { return iaStartAngles_; }
    // The expected level change from one point to the next under "Smooth Area".
    float SlopeStep() const;

    // Fit-line read-outs (start, end, level difference), rounded to 2 decimals.
    FitLineReadouts FitReadouts(bool bUnitsMeters_, NumberFormat fmt_) const;

    // A thread-safe snapshot of the progress.
    SearchProgress Progress() const;

    // The entries of the configuration list as filled when the search last paused or
    // finished: the three best (only places taken by a tested configuration), best first.
    std::vector<ConfigRec> ListedConfigs() const;

    // ---- Steering ------------------------------------------------------------------------
    // Begin or continue. Refused searches rate nothing. onStopped (may be empty) is called
    // on the search's thread once the search has stopped for any reason; it must not call
    // back into the search (Cancel, Accept and the destructor wait for that thread).
    // Continuing right after RequestPause never fails because the search thread has not yet
    // stopped: that thread then goes on with the next configuration instead of stopping
    // (keeping its raters; factory_ and options_ are not used then), and Progress() stays
    // Running. Once Progress() reports Paused, a Start runs a new search thread at once.
    StartResult Start(RaterFactory factory_, SearchOptions options_ = {},
                      std::function<void()> onStopped_ = {});
    // Asks a running search to pause without waiting (safe from any thread); also takes back
    // a continuation that Start asked of a search still stopping.
    void RequestPause();
    // Pauses a running search and waits until every worker has stopped.
    void Pause();
    // Waits until a running search has stopped (finished or paused).
    void Wait();
    // Ends the search for good (window cancelled or closed) and waits for the workers.
    void Cancel();
    // Ends the search for good and returns the working copy with the angles of listed entry
    // s (0 to 2, as ListedConfigs gives them); nothing for any other entry (the starting
    // configuration, index 3, leaves the project as it is). Its centre of mass is computed.
    std::optional<LineArray> Accept(int s);

    // The working copy with the given angles and their centre of mass (for drawing a
    // configuration).
    LineArray ArrayWithAngles(const AngleList& angles) const;

  private:
    void SetAngleBounds();
    void ResetAnglesToMin();
    void SetFitLinePoints();
    void Recount();
    void StopAndJoin(bool bCancel);
    void Run(RaterFactory factory, SearchOptions options);
    // Rates from the next untested configuration until the end, a pause or a cancel; returns
    // the text of a failure of the rating, else empty.
    std::string RunRound(const RaterFactory& factory, const SearchOptions& options,
                         std::vector<ConfigRater>& raters);
    void Rank(int64_t lConfig, float fRMS);
    void Publish(int64_t lConfig, float fRMS);
    bool Editable() const;

    // Inputs.
    LineArray optLineArr_;
    SystemData sys_;
    JointRange iaSpkAll_{-1, -1};
    JointRange iaIsectSpk_{-1, -1};
    float fAreaZero_ = 0;
    AudienceArea faArea_{};
    AudienceArea faWholeArea_{};
    FitLineRec faFitLine_{};
    int16_t iStart_ = 0, iEnd_ = 0, iBaseSPL_ = 0, iArea_ = 0;
    bool bAWeight_ = false;

    // Settings.
    bool bAreaOnly_ = false;
    bool bNeighbour_ = true;  // ticked when the window opens
    FitMeasure measure_ = FitMeasure::SmoothArea;
    int32_t lNumPoints_ = 200;

    // Derived.
    bool bLoaded_ = false;
    bool bStarted_ = false;
    JointRange iaSpk_{-1, -1};
    std::vector<AngleRange> iaBounds_;
    int64_t lNumConfigs_ = 1;
    AngleList iaStartAngles_{};
    AngleList iaBase_{};  // the starting angles with the varied joints at their lowest
    std::vector<float> faTarget_;
    float fStep_ = 0;
    double fSecondsPerConfig_ = 0;  // measured on the first rating, for the block size

    // Ranking, touched only by the search's thread while it runs.
    std::array<ConfigRec, 3> configs_{};
    int iTaken_ = 0;  // places of configs_ holding a tested configuration
    int64_t lNumTested_ = 0;

    // Published state.
    mutable std::mutex mutex_;
    SearchProgress progress_;
    std::vector<ConfigRec> listed_;

    std::thread thread_;
    // Serialises the decisions between the owner and the search thread: whether a stopping
    // search goes on (bResume_) or publishes its stop (bRunning_ false). Taken before mutex_.
    std::mutex ctl_;
    bool bResume_ = false;  // guarded by ctl_
    std::atomic<bool> bInterrupt_{false};
    std::atomic<bool> bCancel_{false};
    std::atomic<bool> bRunning_{false};
    std::function<void()> onStopped_;
};

// ---- Texts ---------------------------------------------------------------------------------

// The number of evaluation points typed into the window: the integer part of the absolute
// value of the number (the program's number rule), or nothing when it lies outside
// kMinNumPoints..kMaxNumPoints (text that is no number reads 0).
std::optional<int32_t> ParseNumPoints(const std::string& sText_);

// Message for a refused number of points, in the given language (9 English, 1031 German).
std::string NumPointsRangeText(int langId);

// Message for a search refused for its size, giving its count, in the given language.
std::string TooManyConfigsText(int64_t lNumConfigs_, int langId);

// The count as the window shows it: decimal digits, with "> " before the largest count when
// the count saturated.
std::string ConfigCountText(int64_t lNumConfigs_);

// Progress read-outs of the window.
struct ProgressTexts {
    std::string sTested;      // configurations tested, decimal digits
    std::string sComplete;    // share tested in percent, 1 decimal, followed by "%"
    std::string sBestRMS;     // error of the best configuration, 2 decimals, "dB"; "_" before any
    std::string sCurrentRMS;  // error of the configuration rated last, 2 decimals, "dB"
};
ProgressTexts MakeProgressTexts(const SearchProgress& p, NumberFormat fmt_);

// Entry m (0 to 2) of the configuration list: "1: RMS: 2.35dB", "dB(A)" with A-weighting.
std::string ConfigEntryText(int m, float fRMS, bool bAWeight_, NumberFormat fmt_);

}  // namespace orpa
