#pragma once
// Measurements of captured mixes for the audio tests.

#include <cmath>
#include <vector>

#include "platform/audio/wav_file.h"

namespace cc::test {

// The strongest frequency from 50 to 700 Hz in each half second of the mix (mono, decimated by 8).
inline std::vector<float> dominantTrack(const WavData& w) {
    std::vector<float> mono;
    const size_t frames = w.samples.size() / 2;
    for (size_t i = 0; i + 8 <= frames; i += 8) {
        float s = 0;
        for (size_t k = 0; k < 8; ++k) s += float(w.samples[2 * (i + k)]) + float(w.samples[2 * (i + k) + 1]);
        mono.push_back(s / 16 / 32768);
    }
    const float rate = 44100.0f / 8;
    const size_t window = size_t(rate / 2);
    std::vector<float> track;
    for (size_t w0 = 0; w0 + window <= mono.size(); w0 += window) {
        float best = 0, bestHz = 0;
        for (float hz = 50; hz <= 700; hz += 5) {
            const float coeff = 2 * std::cos(6.2831853f * hz / rate);
            float s1 = 0, s2 = 0;
            for (size_t i = w0; i < w0 + window; ++i) {
                const float s0 = mono[i] + coeff * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            const float p = s1 * s1 + s2 * s2 - coeff * s1 * s2;
            if (p > best) best = p, bestHz = hz;
        }
        track.push_back(bestHz);
    }
    return track;
}

}  // namespace cc::test
