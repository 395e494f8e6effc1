#pragma once
// Frame-time statistics without allocation per frame: a histogram of 0.01 ms buckets up to 250 ms,
// and the rate at which frames reached the screen.

#include <array>
#include <cstdint>

namespace cc {

class FrameStats {
public:
    // ms: everything the frame cost until its picture was shown, without the wait for the next tick.
    void add(double ms);
    int64_t count() const { return count_; }
    double median() const { return percentile(0.5); }
    double p99() const { return percentile(0.99); }
    double percentile(double q) const;  // ms; 0 without samples
    double max() const { return max_; }

private:
    static constexpr int kBuckets = 25000;  // 0.01 ms each; the last one holds everything slower
    std::array<uint32_t, kBuckets> buckets_{};
    int64_t count_ = 0;
    double max_ = 0;
};

// Frames presented per wall second, leaving out a settling time at the start (scene start-up,
// shader compilation, the first uploads), so a short stall there does not stand for the run.
class PresentRate {
public:
    explicit PresentRate(double settleSeconds = 2.0) : settle_(settleSeconds) {}
    // wallSeconds: when the frame was presented, on any monotonic clock.
    void presented(double wallSeconds);
    // Frames per second after the settling time; over the whole run when it was shorter than the
    // settling time plus one second; 0 with fewer than two frames.
    double fps() const;

private:
    double settle_;
    double first_ = -1, last_ = -1;
    int64_t all_ = 0;
    double settledFrom_ = -1;   // the first present after the settling time
    int64_t settled_ = 0;       // presents after settledFrom_
};

}  // namespace cc
