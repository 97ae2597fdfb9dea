/*
 * Rates splay configurations by the RMS error of their SPL curve and connects that rating to the
 * search. The settings are copied out of the search once and shared read-only, while each rater
 * owns a worker holding an array and a scene that it rewrites for every configuration.
 * CalcConfigCurve computes a single curve outside the search, building its scene anew.
 */
#include "optimizer/config_rating.h"

#include "acoustics/error_measures.h"

namespace orpa {

RatingInputs MakeRatingInputs(const OptimizerSearch& search) {
    RatingInputs in;
    in.sys = search.System();
    in.area = search.Area();
    in.iStart = search.BandStart();
    in.iEnd = search.BandEnd();
    in.iBaseSPL = search.BaseSPL();
    in.bAWeight = search.AWeight();
    in.lPoints = search.NumPoints();
    in.measure = search.Measure();
    in.target = search.Target();
    in.fSlopeStep = search.SlopeStep();
    return in;
}

RatingWorker::RatingWorker(const LineArray& array_, const SystemData& sys, const BandTables& bands)
    : array(array_), scene(MakeSplScene(array_, sys, bands)) {}

// Changes the worker on each call, so one worker must not serve two threads at once. The angles
// have to be set before the origins are fetched, or the curve would belong to the previous
// configuration.
float EvalConfigRMS(const RatingInputs& in, RatingWorker& worker, const AngleList& angles) {
    worker.array.GBSetAllAngle(angles);
    worker.array.GFACalcCOM(in.sys);
    // Only the cabinets' positions and axes change from one configuration to the next.
    worker.scene.origins = worker.array.GFAGetOriginPTSandAng(in.sys, true);
    const SPLCurve curve = CalcLineSPL(worker.scene, in.iStart, in.iEnd, in.area, in.iBaseSPL,
                                       in.lPoints, in.bAWeight);
    // Any measure other than FitToLine is rated by slope, and only then does fSlopeStep matter.
    const double rms = in.measure == FitMeasure::FitToLine ? CalcRmsDiff(curve, in.target)
                                                           : CalcSlopeRms(curve, in.fSlopeStep);
    return ToSingle(rms);
}

RaterFactory MakeRmsRaterFactory(const OptimizerSearch& search, const BandTables& bands) {
    auto in = std::make_shared<const RatingInputs>(MakeRatingInputs(search));
    auto base = std::make_shared<const RatingWorker>(search.OptLineArr(), in->sys, bands);
    return [in, base]() -> ConfigRater {
        // Copying the prepared worker spares building the scene again for each rater. Copies of
        // one returned rater still share its worker through the pointer.
        auto worker = std::make_shared<RatingWorker>(*base);
        return
            [in, worker](const AngleList& angles) { return EvalConfigRMS(*in, *worker, angles); };
    };
}

StartResult StartRmsSearch(OptimizerSearch& search, const BandTables& bands, SearchOptions options,
                           std::function<void()> onStopped) {
    // The factory is an argument, so the settings are captured before Start runs.
    return search.Start(MakeRmsRaterFactory(search, bands), options, std::move(onStopped));
}

// Takes its own line and point count, with bands, base level and weighting from the search; it
// works on a local array.
SPLCurve CalcConfigCurve(const OptimizerSearch& search, const BandTables& bands,
                         const AngleList& angles, const AudienceArea& line, int32_t lPoints) {
    LineArray array = search.ArrayWithAngles(angles);
    array.GFACalcCOM(search.System());
    const SplScene scene = MakeSplScene(array, search.System(), bands);
    return CalcLineSPL(scene, search.BandStart(), search.BandEnd(), line, search.BaseSPL(), lPoints,
                       search.AWeight());
}

}  // namespace orpa
