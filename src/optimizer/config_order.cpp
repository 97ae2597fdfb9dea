/*
 * Numbers the splay configurations and steps through them, treating the varied joints as digits of
 * a mixed-radix number whose lowest digit is the first varied joint. Each function first clips the
 * joint range, so a range reaching past the existing joints is shortened in the same way for
 * counting, direct access and stepping. Nothing is kept between calls: the current configuration
 * lives wholly in the caller's angle list, which must reach one element past the last varied
 * joint.
 */
#include "optimizer/config_order.h"

namespace orpa {

JointRange ClipJointRange(JointRange spk, size_t numJoints) {
    if (spk[0] < 0 || numJoints == 0) return {-1, -1};
    // The smaller value is picked as int before narrowing, so it fits 16 bits. With 10 joints, {3,
    // 20} becomes {3, 9}.
    const int16_t last = static_cast<int16_t>(
        spk[1] < static_cast<int>(numJoints) ? spk[1] : static_cast<int>(numJoints) - 1);
    if (spk[0] > last) return {-1, -1};
    return {spk[0], last};
}

int64_t CountConfigs(std::span<const AngleRange> bounds, JointRange spk) {
    spk = ClipJointRange(spk, bounds.size());
    int64_t count = 1;
    if (spk[0] < 0) return count;
    for (int j = spk[0]; j <= spk[1]; ++j) {
        const AngleRange& r = bounds[static_cast<size_t>(j)];
        const int64_t size = static_cast<int64_t>(r[1]) - r[0] + 1;
        // Tested before the saturation check, so an empty range gives 0 even when the count has
        // already saturated.
        if (size <= 0) return 0;
        // Dividing the limit avoids forming a product that would overflow.
        if (count > kCountSaturated / size) {
            count = kCountSaturated;
        } else if (count != kCountSaturated) {
            count *= size;
        }
    }
    return count;
}

void SetConfigAngles(std::span<const AngleRange> bounds, JointRange spk, int64_t lConfig_,
                     AngleList& angles) {
    spk = ClipJointRange(spk, bounds.size());
    if (spk[0] < 0) return;
    // Numbers below 1 count as configuration 1.
    int64_t rest = lConfig_ > 0 ? lConfig_ - 1 : 0;
    for (int j = spk[0]; j <= spk[1]; ++j) {
        const AngleRange& r = bounds[static_cast<size_t>(j)];
        const int64_t size = static_cast<int64_t>(r[1]) - r[0] + 1;
        int64_t digit = 0;
        if (size > 1) {
            // With ranges 0..3 and 2..4, configuration 6 leaves rest 5: the first joint gets 5 % 4
            // = 1, the second 2 + 1 = 3. Whatever remains after the last joint is dropped, so
            // numbers above the count wrap round.
            digit = rest % size;
            rest /= size;
        }
        angles[static_cast<size_t>(j + 1)] = static_cast<int16_t>(r[0] + digit);
    }
}

void SetVariedToLowest(std::span<const AngleRange> bounds, JointRange spk, AngleList& angles) {
    spk = ClipJointRange(spk, bounds.size());
    if (spk[0] < 0) return;
    for (int j = spk[0]; j <= spk[1]; ++j) {
        angles[static_cast<size_t>(j + 1)] = bounds[static_cast<size_t>(j)][0];
    }
}

bool OdometerStep(std::span<const AngleRange> bounds, JointRange spk, AngleList& angles) {
    spk = ClipJointRange(spk, bounds.size());
    if (spk[0] < 0) return false;
    // The first wheel that is not at its highest index moves on; every wheel before it goes
    // back to its lowest. When every wheel is at its highest, all go back and the sequence
    // is over.
    for (int j = spk[0]; j <= spk[1]; ++j) {
        const AngleRange& r = bounds[static_cast<size_t>(j)];
        int16_t& a = angles[static_cast<size_t>(j + 1)];
        // With the same ranges, (3, 2) steps to (0, 3).
        if (a < r[1]) {
            ++a;
            for (int k = spk[0]; k < j; ++k) {
                angles[static_cast<size_t>(k + 1)] = bounds[static_cast<size_t>(k)][0];
            }
            return true;
        }
    }
    SetVariedToLowest(bounds, spk, angles);
    return false;
}

}  // namespace orpa
