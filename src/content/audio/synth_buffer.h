#pragma once
// A buffer of synthesised sound (float, mono or stereo planar, 44.1 kHz) and its conversion to a
// 16-bit clip. Loops are made seamless by wrapping the sound that runs past the loop end (decays,
// reverb tails) back onto the loop's start, as it would sound when the loop repeats.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio_clip.h"

namespace cc::synth {

class SynthBuffer {
public:
    SynthBuffer() = default;
    SynthBuffer(size_t frames, bool stereo) : left(frames, 0.0f), right(stereo ? frames : 0, 0.0f) {}
    static SynthBuffer seconds(double s, bool stereo = false);

    size_t frames() const { return left.size(); }
    bool stereo() const { return !right.empty(); }
    double length() const;  // seconds

    // Adds a mono signal at frame `at`, with gain and pan (-1 left .. +1 right; ignored when mono).
    void add(const std::vector<float>& mono, size_t at, float gain = 1, float pan = 0);
    // The left and right gains add() gives a mono signal in a stereo buffer (constant-power pan).
    static void panGains(float gain, float pan, float& left, float& right);
    void add(const SynthBuffer& other, size_t at, float gain = 1);
    void addSample(size_t i, float l, float r) {
        if (i >= left.size()) return;
        left[i] += l;
        if (!right.empty()) right[i] += r;
    }
    float peak() const;
    void scale(float g);
    void normalize(float peakTarget);  // scales so the peak is peakTarget (silence stays silent)
    void fadeEdges(double inSeconds, double outSeconds);
    // Folds everything after loopEnd back onto the start and cuts the buffer at loopEnd.
    void wrapTail(size_t loopEnd);
    // For steady sounds (rain, hiss): blends the fadeFrames after loopEnd into the start with an
    // equal-power crossfade and cuts at loopEnd, so the end runs on into the start.
    void crossfadeLoop(size_t loopEnd, size_t fadeFrames);

    // 16-bit clip scaled so its peak is peakTarget ([0..1] of full scale); loop points in frames
    // (loopEnd 0 = the end).
    std::shared_ptr<AudioClip> toClip(std::string name, float peakTarget, uint32_t loopStart = 0,
                                      uint32_t loopEnd = 0) const;

    std::vector<float> left, right;
};

// Soft saturation, unity slope at 0, bounded to (-1..1).
inline float softClip(float x) { return x / (1.0f + (x < 0 ? -x : x)); }

}  // namespace cc::synth
