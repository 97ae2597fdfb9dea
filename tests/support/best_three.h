#pragma once
// The three best configurations by the search's ranking rule, worked out one configuration
// after the other: a strictly smaller error moves in ahead of a place, an equal one goes
// behind it, places not yet taken accept any; what falls behind the third place drops out.
// Toolkit-free.

#include <vector>

#include "optimizer/optimizer_search.h"

namespace orpa::test {

class BestThree {
  public:
    void Offer(const AngleList& angles, float rms) {
        size_t m = 0;
        while (m < best_.size() && !(rms < best_[m].fRMS)) ++m;
        if (m >= 3) return;
        best_.insert(best_.begin() + static_cast<long>(m), ConfigRec{angles, rms});
        if (best_.size() > 3) best_.pop_back();
    }
    const std::vector<ConfigRec>& List() const { return best_; }

  private:
    std::vector<ConfigRec> best_;
};

}  // namespace orpa::test
