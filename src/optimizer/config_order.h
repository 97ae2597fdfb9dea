#pragma once
// The order in which the splay search visits its configurations.
//
// Joint j is the splay between positions j and j + 1; its index lives at element j + 1 of an
// angle list (element 0 is the first-box angle or pick hole). The varied joints run like the
// wheels of an odometer, the first varied joint fastest: configuration 1 has every varied
// joint at its lowest index, configuration 2 steps the first varied joint once, and so on.
// Joints outside the varied range keep their indices.
//
// Configuration c (1-based) can also be formed directly from its number, so that a worker
// can start anywhere in the sequence; both ways give the same angles.

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "model/line_array.h"

namespace orpa {

// First and last varied joint, inclusive. A first joint of -1 (or a first after the last)
// means no joint is varied.
using JointRange = std::array<int16_t, 2>;

// The count saturates here: a product that reaches it stands for "this many or more".
inline constexpr int64_t kCountSaturated = std::numeric_limits<int64_t>::max();

// The varied range limited to the joints that exist (bounds.size() of them); an empty range
// comes back as {-1, -1}.
JointRange ClipJointRange(JointRange spk, size_t numJoints);

// Number of configurations: the product of (highest - lowest + 1) over the varied joints,
// formed in 64 bits and saturating at kCountSaturated; 1 with no varied joint. A range whose
// highest lies below its lowest gives 0 (nothing can be tested).
int64_t CountConfigs(std::span<const AngleRange> bounds, JointRange spk);

// Writes the indices of configuration lConfig_ (1 to the count) into the varied joints of
// angles; the other elements are left as they are.
void SetConfigAngles(std::span<const AngleRange> bounds, JointRange spk, int64_t lConfig_,
                     AngleList& angles);

// Every varied joint to its lowest index.
void SetVariedToLowest(std::span<const AngleRange> bounds, JointRange spk, AngleList& angles);

// One odometer step from the configuration in angles to the next one. Returns false (and
// leaves angles at the first configuration again) when angles held the last configuration.
bool OdometerStep(std::span<const AngleRange> bounds, JointRange spk, AngleList& angles);

}  // namespace orpa
