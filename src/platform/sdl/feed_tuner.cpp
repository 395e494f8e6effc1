/*
 * Each finished() call advances either a probe or a hold. In a probe the timings fill two arrays
 * in turn, and the last frame compares their medians to set feeding_ for the hold. When the hold
 * runs out, the counts restart and another probe begins.
 */
#include "platform/sdl/feed_tuner.h"

#include <algorithm>

namespace cc {

double FeedTuner::median(std::array<double, kProbeFrames / 2>& v, int n) const {
    std::sort(v.begin(), v.begin() + n);
    return n % 2 ? v[size_t(n / 2)] : (v[size_t(n / 2 - 1)] + v[size_t(n / 2)]) / 2;
}

void FeedTuner::finished(double seconds) {
    if (probeLeft_ == 0) {
        if (--holdLeft_ <= 0) {
            probeLeft_ = kProbeFrames;
            fedCount_ = wholeCount_ = 0;
            feeding_ = true;
        }
        return;
    }
    // A frame that took no time or a broken clock's says nothing.
    if (seconds > 0 && seconds < 10) {
        if (feeding_ && fedCount_ < int(fed_.size())) fed_[size_t(fedCount_++)] = seconds;
        else if (!feeding_ && wholeCount_ < int(whole_.size())) whole_[size_t(wholeCount_++)] = seconds;
    }
    --probeLeft_;
    if (probeLeft_ > 0) {
        feeding_ = !feeding_;
        return;
    }
    const bool answer = fedCount_ > 0 && wholeCount_ > 0 ? median(fed_, fedCount_) < median(whole_, wholeCount_) * kMargin : chosen_;
    // Repeated answers hold for 480, 960, 1920, then 3840 frames; a changed one drops back to 480.
    hold_ = decided_ && answer == chosen_ ? std::min(hold_ * 2, kLongestHold) : kFirstHold;
    decided_ = true;
    chosen_ = answer;
    feeding_ = answer;
    holdLeft_ = hold_;
}

}  // namespace cc
