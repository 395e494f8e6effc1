#pragma once
// Decides, from the frames themselves, whether handing the software rasteriser each frame in
// pieces (RasteriserFeed) pays. On a quiet machine it does, by about a seventh of a frame; on one
// whose cores are all taken, every piece waits for the rasteriser's threads to be scheduled, and
// a frame fed in pieces costs more than one drawn whole. So the tuner tries both: a probe of
// frames taken in turn each way, the faster way (by the median of its frames) kept for a while,
// and the probe again, less often while the answer stays the same.

#include <array>
#include <cstdint>

namespace cc {

class FeedTuner {
public:
    static constexpr int kProbeFrames = 24;     // taken in turn: half fed, half whole
    static constexpr int kFirstHold = 480;      // frames kept after a probe (8 s at 60 fps)
    static constexpr int kLongestHold = 3840;   // after the same answer again and again
    static constexpr double kMargin = 0.97;     // feeding is chosen only when this much faster

    // Whether the next frame should be fed.
    bool feedNext() const { return feeding_; }
    // The cost of the frame just drawn (seconds of work, without the pacer's wait) as fed or not
    // (what feedNext() said before it).
    void finished(double seconds);
    // True while a probe runs (its frames alternate).
    bool probing() const { return probeLeft_ > 0; }
    int hold() const { return hold_; }

private:
    double median(std::array<double, kProbeFrames / 2>& v, int n) const;

    bool feeding_ = true;       // what the next frame does
    bool chosen_ = true;        // the answer of the last probe
    bool decided_ = false;      // a probe has answered
    int probeLeft_ = kProbeFrames;
    int holdLeft_ = 0;
    int hold_ = kFirstHold;
    std::array<double, kProbeFrames / 2> fed_{}, whole_{};
    int fedCount_ = 0, wholeCount_ = 0;
};

}  // namespace cc
