#pragma once
// One clip played from its file a little at a time: a few short OpenAL buffers queued on a
// source, each refilled from the file once played, wrapping at the clip's loop points exactly as a
// whole buffer would loop. A music track (several megabytes) then takes about 130 KB while it
// plays. Every call needs the OpenAL context current and its caller's lock held.

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/engine/audio_clip.h"

namespace cc {

class OpenAlStream {
public:
    static constexpr int kBuffers = 4;
    static constexpr size_t kChunkFrames = 8192;  // 0.19 s at 44.1 kHz: 0.74 s queued in all

    // Queues the clip's first chunks from startFrame on `source` (not yet playing); null when the
    // clip has no source file, the file does not hold the clip, or OpenAL gives no buffers.
    static std::unique_ptr<OpenAlStream> open(const AudioClip& clip, unsigned source, bool loop, size_t startFrame);
    ~OpenAlStream();  // the source's queue emptied, the buffers and the file let go
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;

    // Refills and queues again the buffers the source has played.
    void pump();
    // Every sample has been queued (a clip that does not loop) and the source has played them.
    bool finished() const;

private:
    OpenAlStream() = default;
    // Reads the next chunk into buffer and queues it; false when nothing is left to read.
    bool refill(unsigned buffer);

    std::FILE* file_ = nullptr;
    uint64_t dataOffset_ = 0;
    unsigned source_ = 0;
    unsigned buffers_[kBuffers] = {};
    int channels_ = 1, sampleRate_ = 44100;
    size_t frames_ = 0, loopStart_ = 0, loopEnd_ = 0;  // loopEnd_: where a loop wraps (the end if none)
    size_t at_ = 0;                                    // the next frame to read
    bool loop_ = false, drained_ = false;
    std::unique_ptr<int16_t[]> chunk_;
};

}  // namespace cc
