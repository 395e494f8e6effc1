#pragma once
// Where a clip's 16-bit samples go as they are made, in order from the first frame: a clip in
// memory (ClipMemorySink), or straight into a file of the sound cache (ClipFileWriter), so a long
// clip can be made without ever being held whole.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/audio_clip.h"

namespace cc {

class ClipSink {
public:
    struct Layout {
        int sampleRate = 44100;
        int channels = 1;
        size_t frames = 0;
        uint32_t loopStart = 0, loopEnd = 0;  // loopEnd 0 = the end
    };
    virtual ~ClipSink() = default;
    // Once, before any samples; false when the clip cannot be taken.
    virtual bool begin(const Layout& layout) = 0;
    // The next samples, interleaved (frames × channels values); false on failure.
    virtual bool write(const int16_t* samples, size_t count) = 0;
    // After the last samples: true when the whole clip, as laid out, was taken.
    virtual bool finish() = 0;
};

class ClipMemorySink : public ClipSink {
public:
    bool begin(const Layout& layout) override;
    bool write(const int16_t* samples, size_t count) override;
    bool finish() override;
    // The clip made, once finish() returned true (null before, or after a failure).
    std::shared_ptr<AudioClip> clip() const { return done_ ? clip_ : nullptr; }

private:
    std::shared_ptr<AudioClip> clip_;
    size_t expected_ = 0;
    bool done_ = false;
};

}  // namespace cc
