#include "tools/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace cc {

void FrameStats::add(double ms) {
    const double at = ms * 100.0;
    const int b = at >= 0 ? int(std::min(at, double(kBuckets - 1))) : 0;
    ++buckets_[size_t(b)];
    ++count_;
    max_ = std::max(max_, ms);
}

double FrameStats::percentile(double q) const {
    if (count_ == 0) return 0;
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
