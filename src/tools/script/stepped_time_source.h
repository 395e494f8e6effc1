#pragma once
// The device clock of a headless run or a replay: it starts at a given instant and advances with
// the run's own real time (the sum of its frame times), not with the wall clock, so the dates the
// game reads (first played, the daily run) come out the same every time the run is played.

#include <cstdint>

#include "platform/engine/time.h"
#include "platform/store/date_time.h"
#include "platform/store/time_source.h"

namespace cc {

class SteppedTimeSource : public TimeSource {
public:
    SteppedTimeSource(int64_t startUtcTicks, int64_t utcOffsetTicks) : start_(startUtcTicks), offset_(utcOffsetTicks) {}

    // The run's clocks; until set, no time has passed.
    void follow(const Time* time) { time_ = time; }

    int64_t utcNowTicks() const override { return start_ + int64_t(elapsed() * double(DateTime::kTicksPerSecond)); }
    double monotonicSeconds() const override { return 1000 + elapsed(); }
    int64_t utcOffsetTicks(int64_t) const override { return offset_; }

    int64_t startUtcTicks() const { return start_; }
    int64_t offsetTicks() const { return offset_; }

private:
    double elapsed() const { return time_ ? time_->realtimeSinceStartup : 0; }

    int64_t start_;
    int64_t offset_;
    const Time* time_ = nullptr;
};

}  // namespace cc
