#include "content/audio/track_master.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/audio/biquad.h"
#include "content/audio/synth_buffer.h"

namespace cc::synth {

namespace {
constexpr float kRumbleHz = 30;

// The filtered mix of one channel pair, and the highpass filters that made it.
struct Filtered {
    OnePole dcL{kRumbleHz}, dcR{kRumbleHz};
    std::vector<float> left = std::vector<float>(TrackMixer::kBlock), right = std::vector<float>(TrackMixer::kBlock);
    void filter(size_t n) {
        for (size_t k = 0; k < n; ++k) {
            left[k] = dcL.highpass(left[k]);
            right[k] = dcR.highpass(right[k]);
        }
    }
};
}  // namespace

TrackMaster::TrackMaster(const TrackMixer::Parts& parts, const TrackMixer::Sound& sound, size_t loopFrames,
                         size_t tailFrames, float drive)
    : parts_(parts), sound_(sound), loopFrames_(loopFrames), tailFrames_(tailFrames), drive_(std::max(1.0f, drive)) {}

float TrackMaster::master(float filtered, float norm) const { return softClip(filtered * norm * drive_ * 1.2f); }

bool TrackMaster::render(ClipSink& sink, float peakTarget) const {
    const size_t loop = loopFrames_, total = loopFrames_ + tailFrames_;
    if (loop == 0) return false;
    const size_t head = std::min(tailFrames_, loop);  // the loop's start, where the tail folds in

    // Pass 1: the peaks, and the filtered start and tail.
    float mixPeak = 0, loopPeak = 0;  // of the mix; of the filtered loop past its start
    std::vector<float> headL(head), headR(head), tailL(tailFrames_), tailR(tailFrames_);
    {
        TrackMixer mixer(parts_, sound_, total);
        Filtered f;
        for (size_t n; (n = mixer.next(f.left.data(), f.right.data())) > 0;) {
            for (size_t k = 0; k < n; ++k) mixPeak = std::max({mixPeak, std::fabs(f.left[k]), std::fabs(f.right[k])});
            const size_t b0 = mixer.at() - n;
            f.filter(n);
            for (size_t k = 0; k < n; ++k) {
                const size_t i = b0 + k;
                if (i < head) headL[i] = f.left[k], headR[i] = f.right[k];
                else if (i < loop) loopPeak = std::max({loopPeak, std::fabs(f.left[k]), std::fabs(f.right[k])});
                else tailL[i - loop] = f.left[k], tailR[i - loop] = f.right[k];
            }
        }
    }
    const float norm = mixPeak > 0 ? 1.0f / mixPeak : 1.0f;
    // The start with the tail folded onto it, as the loop sounds when it repeats.
    for (size_t j = 0; j < head; ++j) headL[j] = master(headL[j], norm), headR[j] = master(headR[j], norm);
    for (size_t t = 0; t < tailFrames_; ++t) {
        headL[t % loop] += master(tailL[t], norm);
        headR[t % loop] += master(tailR[t], norm);
    }
    std::vector<float>().swap(tailL);
    std::vector<float>().swap(tailR);
    float peak = std::fabs(master(loopPeak, norm));  // the master rises with the magnitude
    for (size_t j = 0; j < head; ++j) peak = std::max({peak, std::fabs(headL[j]), std::fabs(headR[j])});
    const float g = peak > 1e-9f ? std::clamp(peakTarget, 0.0f, 1.0f) * 32767.0f / peak : 0.0f;
    auto sample = [g](float x) { return int16_t(std::clamp(std::lrint(x * g), -32767L, 32767L)); };

    if (!sink.begin({44100, 2, loop, 0, 0})) return false;
    std::vector<int16_t> out(2 * TrackMixer::kBlock);
    for (size_t j0 = 0; j0 < head; j0 += TrackMixer::kBlock) {
        const size_t n = std::min(TrackMixer::kBlock, head - j0);
        for (size_t k = 0; k < n; ++k) out[2 * k] = sample(headL[j0 + k]), out[2 * k + 1] = sample(headR[j0 + k]);
        if (!sink.write(out.data(), 2 * n)) return false;
    }
    std::vector<float>().swap(headL);
    std::vector<float>().swap(headR);

    // Pass 2: the rest of the loop, mixed and filtered again to the same samples.
    TrackMixer mixer(parts_, sound_, loop);
    Filtered f;
    for (size_t n; (n = mixer.next(f.left.data(), f.right.data())) > 0;) {
        const size_t b0 = mixer.at() - n;
        f.filter(n);
        size_t m = 0;
        for (size_t k = b0 < head ? head - b0 : 0; k < n; ++k, ++m) {
            out[2 * m] = sample(master(f.left[k], norm));
            out[2 * m + 1] = sample(master(f.right[k], norm));
        }
        if (m && !sink.write(out.data(), 2 * m)) return false;
    }
    return sink.finish();
}

}  // namespace cc::synth
