#pragma once
// The rating of one splay configuration: the level curve of the array along the evaluation
// stretch and its RMS error against the fit line ("Fit to line") or against the fit line's
// slope ("Smooth Area").
//
// The inputs are copied once when a search starts and shared read-only by the workers; each
// worker rates on its own copy of the line array and its own SPL scene.

#include <memory>
#include <vector>

#include "acoustics/band_tables.h"
#include "acoustics/spl_engine.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"
#include "optimizer/optimizer_search.h"

namespace orpa {

// What every rating reads.
struct RatingInputs {
    SystemData sys;
    AudienceArea area{};  // the evaluation stretch
    int16_t iStart = 0, iEnd = 0, iBaseSPL = 0;
    bool bAWeight = false;
    int32_t lPoints = 200;
    FitMeasure measure = FitMeasure::SmoothArea;
    std::vector<float> target;  // "Fit to line": the level of the fit line at each point
    float fSlopeStep = 0;       // "Smooth Area": the expected level change per point
};

// The inputs of the search as it stands (evaluation stretch, band range, level mode,
// weighting, points, measure and targets).
RatingInputs MakeRatingInputs(const OptimizerSearch& search);

// One worker's own state: its copy of the array and its scene (directivity, sensitivity,
// band tables and the cabinets' origins).
struct RatingWorker {
    LineArray array;
    SplScene scene;
    RatingWorker(const LineArray& array_, const SystemData& sys, const BandTables& bands);
};

// Rates the configuration `angles` on the worker's own array: centre of mass (the acoustic
// origins depend on it), the level curve of the evaluation stretch, then the measure. The
// error comes back as a 32-bit float.
float EvalConfigRMS(const RatingInputs& in, RatingWorker& worker, const AngleList& angles);

// A rater factory for the search: every worker gets its own RatingWorker made from the
// search's working copy of the array.
RaterFactory MakeRmsRaterFactory(const OptimizerSearch& search, const BandTables& bands);

// Starts (or continues) the search with the RMS rating.
StartResult StartRmsSearch(OptimizerSearch& search, const BandTables& bands,
                           SearchOptions options = {}, std::function<void()> onStopped = {});

// The level curve of a configuration along a line (for the plotted curves of the listed
// configurations over the whole area, with the graph's number of points), computed on a
// copy of the search's working array.
SPLCurve CalcConfigCurve(const OptimizerSearch& search, const BandTables& bands,
                         const AngleList& angles, const AudienceArea& line, int32_t lPoints);

}  // namespace orpa
