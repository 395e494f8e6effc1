/*
 * Counts frames in fixed buckets, so adding one costs the same however long the run is and a
 * percentile is a walk over the counts. The present rate is worked out from time stamps in the
 * same incremental way.
 */
#include "tools/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace cc {

void FrameStats::add(double ms) {
    const double at = ms * 100.0;
    // Clamped while still a double, since casting an out-of-range double to int is undefined. 2.5
    // ms goes to bucket 250, which reports its middle, 2.505.
    const int b = at >= 0 ? int(std::min(at, double(kBuckets - 1))) : 0;
    ++buckets_[size_t(b)];
    ++count_;
    max_ = std::max(max_, ms);
}

double FrameStats::percentile(double q) const {
    if (count_ == 0) return 0;
    // The rank is at least 1, so q = 0 finds the fastest filled bucket; the median of 5 samples is
    // rank 3.
    const int64_t rank = std::max<int64_t>(1, int64_t(std::ceil(q * double(count_))));
    int64_t seen = 0;
    for (int b = 0; b < kBuckets; ++b) {
        seen += buckets_[size_t(b)];
        // The last bucket holds every slower frame: the slowest one is the honest answer there.
        if (seen >= rank) return b == kBuckets - 1 ? max_ : (b + 0.5) / 100.0;
    }
    return max_;
}

}  // namespace cc

namespace cc {

void PresentRate::presented(double t) {
    if (first_ < 0) first_ = t;
    last_ = t;
    ++all_;
    if (t - first_ < settle_) return;
    // This present only opens the measured span: the rate counts the intervals after it, not the
    // pictures.
    if (settledFrom_ < 0) settledFrom_ = t;
    else ++settled_;
}

double PresentRate::fps() const {
    if (settledFrom_ >= 0 && last_ - settledFrom_ >= 1.0) return double(settled_) / (last_ - settledFrom_);
    if (all_ < 2 || last_ <= first_) return 0;
    return double(all_ - 1) / (last_ - first_);
}

}  // namespace cc
