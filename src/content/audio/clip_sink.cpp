/*
 * Collects a clip's samples in memory against the size announced in begin(). Each begin() starts a
 * new clip object, so one handed out earlier is not written to again.
 */
#include "content/audio/clip_sink.h"

namespace cc {

bool ClipMemorySink::begin(const Layout& layout) {
    if (layout.channels != 1 && layout.channels != 2) return false;
    clip_ = std::make_shared<AudioClip>();
    clip_->sampleRate = layout.sampleRate;
    clip_->channels = layout.channels;
    clip_->loopStart = layout.loopStart;
    clip_->loopEnd = layout.loopEnd;
    expected_ = layout.frames * size_t(layout.channels);
    clip_->samples.reserve(expected_);
    done_ = false;
    return true;
}

bool ClipMemorySink::write(const int16_t* samples, size_t count) {
    // Staying within expected_ also means the reserved buffer never has to grow.
    if (!clip_ || clip_->samples.size() + count > expected_) return false;
    clip_->samples.insert(clip_->samples.end(), samples, samples + count);
    return true;
}

bool ClipMemorySink::finish() {
    // Too few samples leave done_ false, which keeps a partial clip from being handed out by
    // clip().
    done_ = clip_ && clip_->samples.size() == expected_;
    return done_;
}

}  // namespace cc
