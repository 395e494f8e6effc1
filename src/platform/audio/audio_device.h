#pragma once
// The seam between audio sources and a sound device. A device plays voices: one clip at a volume and
// pitch, once or looping, until it ends or is stopped. Sources (audio_source.h) own their voices and
// keep the game-side state; the device only makes the sound. Devices: the null device (records what
// plays and can mix to a buffer or a WAV file) and the OpenAL Soft device of the window host.
//
// A device is a world service: installAudioDevice() registers it and steps it once per frame.
// It must outlive the World it is installed in.

#include <cstdint>
#include <memory>

#include "platform/engine/audio_clip.h"

namespace cc {

class World;

// Names one voice; 0 = none. Ids are never reused, so a stale id is simply ignored.
using VoiceId = uint64_t;

struct VoiceParams {
    float volume = 1;          // [0..1], linear gain
    float pitch = 1;           // playback rate, 1 = as recorded; > 0
    bool loop = false;         // wraps between the clip's loop points
    double startSeconds = 0;   // position in the clip to start from, seconds of clip time
};

class System;

class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;  // sources keep pointers to it
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice();

    // Starts a voice; 0 when the clip is empty or the device has no voice left.
    virtual VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void stop(VoiceId voice) = 0;
    // True while the voice sounds (not ended, not stopped; a paused voice counts).
    virtual bool active(VoiceId voice) const = 0;
    // Called once per frame with the real seconds since the last call: the null device mixes that
    // much sound; a real device recycles finished voices.
    virtual void update(double realSeconds) = 0;
    virtual const char* name() const = 0;

private:
    friend void installAudioDevice(World& world, AudioDevice& device);
    std::unique_ptr<System> stepper_;  // the frame hook installAudioDevice adds to the world
};

// Registers the device as the world's audio service and steps it at the end of every frame.
// Sources created afterwards play through it; a world without a device keeps sources silent but
// otherwise behaving the same.
void installAudioDevice(World& world, AudioDevice& device);

}  // namespace cc
