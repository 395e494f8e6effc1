#pragma once
// 16-bit PCM WAV files: the null device's captures and the tests that read them back.

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

struct WavData {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;  // interleaved
    double seconds() const { return channels && sampleRate ? double(samples.size()) / channels / sampleRate : 0; }
};

// False when the file cannot be written.
bool writeWav(const std::string& path, const WavData& wav);
// False for a missing file or one that is not 16-bit PCM WAV (8-bit, float and 24-bit read as false).
bool readWav(const std::string& path, WavData& out);

}  // namespace cc
