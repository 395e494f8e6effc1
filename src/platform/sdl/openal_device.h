#pragma once
// The window host's sound: audio voices on OpenAL Soft sources, one shared buffer per clip, loop
// points through AL_SOFT_loop_points. A clip adopted ahead of play has its buffer made at once (on
// whatever thread loads it) and its own samples freed: OpenAL's copy is then the only one. A clip
// whose samples can be read again from a file (a music track in the sound cache) is instead played
// from the file a little at a time (OpenAlStream), topped up every few hundredths of a second by a
// thread of the device's own, so a load that holds up the game's frames never starves it. With a
// capture file, OpenAL Soft's "wave" backend writes the mix to that WAV file (in real time) instead
// of playing it, through a generated configuration file named by ALSOFT_CONF. OpenAL Soft reads
// that configuration once per process, so a process has one capture file.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/sdl/openal_stream.h"

namespace cc {

class OpenAlDevice : public AudioDevice {
public:
    // nullptr, with error set, when no sound device opens. captureWav empty = the default output.
    static std::unique_ptr<OpenAlDevice> open(const std::string& captureWav, std::string& error);
    ~OpenAlDevice() override;

    VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;
    bool active(VoiceId voice) const override;
    void update(double realSeconds) override;
    const char* name() const override { return capturing_ ? "openal-wave" : "openal"; }

    int sourceCount() const { return int(voices_.size()); }
    // Makes the clip's buffer now and releases the clip's samples; a clip adopted already, or one
    // without samples, is left as it is. False when OpenAL took no buffer (the clip keeps its
    // samples, and play() tries again). A clip with a source file takes no buffer: its samples are
    // released and it is streamed from the file when played. Safe from any thread.
    bool adopt(const std::shared_ptr<AudioClip>& clip);
    int bufferCount() const;
    int streamCount() const;  // voices playing from a file now

private:
    OpenAlDevice() = default;
    struct Voice {
        VoiceId id = 0;
        unsigned source = 0;
        bool paused = false;
        std::shared_ptr<const AudioClip> clip;  // keeps the buffer's clip alive while it plays
        std::unique_ptr<OpenAlStream> stream;   // when it plays from the clip's file
    };
    struct Buffer {
        unsigned buffer = 0;
        std::weak_ptr<const AudioClip> clip;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    unsigned bufferFor(const std::shared_ptr<const AudioClip>& clip);  // with al_ held
    void release(Voice& v);
    void topUpStreams();  // the stream thread's loop
    void stopStreamThread();

    // OpenAL's error state is the context's, not the thread's: every call into it holds this, so
    // a loading thread's buffer and the main thread's voices never read each other's errors.
    mutable std::mutex al_;

    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    bool capturing_ = false;
    bool loopPoints_ = false;
    std::string configPath_;
    std::vector<Voice> voices_;  // one per OpenAL source made at start
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    int64_t updates_ = 0;
    VoiceId nextId_ = 1;
    std::thread streamThread_;  // started with the first stream
    std::condition_variable streamWake_;
    bool stopping_ = false;  // with al_ held
};

// Writes an OpenAL Soft configuration that sends all output to wavPath; returns its path or "".
std::string writeOpenAlCaptureConfig(const std::string& wavPath);

}  // namespace cc
