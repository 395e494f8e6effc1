#pragma once
// Frame-time statistics without allocation per frame: a histogram of 0.01 ms buckets up to 250 ms.

#include <array>
#include <cstdint>

namespace cc {

class FrameStats {
public:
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

}  // namespace cc
