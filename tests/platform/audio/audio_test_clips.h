#pragma once
// Small clips for the audio tests.

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/audio_clip.h"

namespace cc::test {

// A mono sine of `seconds` at `hz`, peak `amp` of full scale.
inline std::shared_ptr<AudioClip> sineClip(std::string name, double seconds, float hz = 440, float amp = 0.5f) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    const size_t n = size_t(seconds * c->sampleRate);
    c->samples.resize(n);
    for (size_t i = 0; i < n; ++i)
        c->samples[i] = int16_t(std::lrint(amp * 32767 * std::sin(6.283185307 * hz * double(i) / c->sampleRate)));
    return c;
}

// A constant level (DC) clip: easy to read back from a mix.
inline std::shared_ptr<AudioClip> levelClip(std::string name, double seconds, float level) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->samples.assign(size_t(seconds * c->sampleRate), int16_t(std::lrint(level * 32767)));
    return c;
}

}  // namespace cc::test
