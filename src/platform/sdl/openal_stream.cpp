/*
 * Plays a clip by cycling a fixed set of OpenAL buffers through one source. Opening checks the
 * file, fixes the loop bounds and fills the queue through refill(), which is also what pump()
 * calls for each buffer the source has finished. The read position and drained_ carry over between
 * refills: once drained_ is set nothing more is read, and finished() waits for the queue to play
 * out.
 */
#include "platform/sdl/openal_stream.h"

#include <AL/al.h>

#include <algorithm>

namespace cc {

std::unique_ptr<OpenAlStream> OpenAlStream::open(const AudioClip& clip, unsigned source, bool loop, size_t startFrame) {
    if (clip.sourceFile.empty() || (clip.channels != 1 && clip.channels != 2) || clip.sampleRate <= 0 ||
        clip.frames() == 0)
        return nullptr;
    std::unique_ptr<OpenAlStream> s(new OpenAlStream());
    s->file_ = std::fopen(clip.sourceFile.c_str(), "rb");
    if (!s->file_) return nullptr;
    // The file must still hold this clip: as many samples after the offset as the clip has.
    const uint64_t bytes = uint64_t(clip.frames()) * uint64_t(clip.channels) * sizeof(int16_t);
    if (std::fseek(s->file_, 0, SEEK_END) != 0 || uint64_t(std::ftell(s->file_)) != clip.sourceOffset + bytes) return nullptr;
    s->dataOffset_ = clip.sourceOffset;
    s->source_ = source;
    s->channels_ = clip.channels;
    s->sampleRate_ = clip.sampleRate;
    s->frames_ = clip.frames();
    s->loopEnd_ = clip.loopEnd && clip.loopEnd <= s->frames_ ? clip.loopEnd : s->frames_;
    // The loop keeps at least one frame, so refill() moves forward after each wrap: a start of 500
    // with an end of 400 becomes 399.
    s->loopStart_ = std::min<size_t>(clip.loopStart, s->loopEnd_ - 1);
    s->loop_ = loop;
    s->at_ = std::min(startFrame, s->frames_ - 1);
    s->chunk_ = std::make_unique<int16_t[]>(kChunkFrames * size_t(clip.channels));
    // Clears any older error, so the check below sees only what alGenBuffers did.
    alGetError();
    alGenBuffers(kBuffers, s->buffers_);
    if (alGetError() != AL_NO_ERROR) {
        // Zero names tell the destructor there are no buffers to delete.
        std::fill(std::begin(s->buffers_), std::end(s->buffers_), 0u);
        return nullptr;
    }
    for (unsigned b : s->buffers_)
        if (!s->refill(b)) break;
    return s;
}

OpenAlStream::~OpenAlStream() {
    if (source_) {
        // OpenAL refuses to delete a buffer that is still queued, so the source is stopped and
        // emptied first.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);  // a stopped source lets its whole queue go
    }
    if (buffers_[0]) alDeleteBuffers(kBuffers, buffers_);
    alGetError();
    if (file_) std::fclose(file_);
}

bool OpenAlStream::refill(unsigned buffer) {
    const size_t channels = size_t(channels_);
    size_t n = 0;
    // One chunk may span several wraps. Looping frames 1000 to 5000 from 0, it takes 5000 frames,
    // goes back to 1000, takes 3192 more and leaves at_ at 4192.
    while (n < kChunkFrames && !drained_) {
        const size_t end = loop_ ? loopEnd_ : frames_;
        if (at_ >= end) {
            if (!loop_) {
                drained_ = true;
                break;
            }
            at_ = loopStart_;
        }
        const size_t take = std::min(kChunkFrames - n, end - at_);
        const bool read = std::fseek(file_, long(dataOffset_ + at_ * channels * sizeof(int16_t)), SEEK_SET) == 0 &&
                          std::fread(chunk_.get() + n * channels, sizeof(int16_t) * channels, take, file_) == take;
        if (!read) {
            drained_ = true;  // a file cut short ends the sound rather than play what is not there
            break;
        }
        n += take;
        at_ += take;
    }
    if (n == 0) return false;
    alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, chunk_.get(),
                 ALsizei(n * channels * sizeof(int16_t)), sampleRate_);
    alSourceQueueBuffers(source_, 1, &buffer);
    return alGetError() == AL_NO_ERROR;
}

void OpenAlStream::pump() {
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        // A buffer that gets no data stays off the queue.
        if (!refill(b)) break;
    }
}

bool OpenAlStream::finished() const {
    // A source that ran out of queued buffers also stops, so the state alone does not prove the
    // end.
    if (!drained_) return false;
    ALint queued = 0, played = 0, state = AL_STOPPED;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || played >= queued;
}

}  // namespace cc
