#pragma once
// Decoded sound: 16-bit PCM, interleaved when stereo, with an optional loop region.

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;                // 1 or 2
    std::vector<int16_t> samples;    // frames * channels
    uint32_t loopStart = 0;          // frame where a looping play wraps back to
    uint32_t loopEnd = 0;            // frame where it wraps; 0 = the end

    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
    double length() const { return sampleRate ? double(frames()) / sampleRate : 0; }  // seconds
};

}  // namespace cc
