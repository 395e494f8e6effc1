#pragma once
// The device of headless runs and tests: no sound card. It records what plays (which clip started,
// at what volume and pitch, when) and, while capturing, mixes everything into a stereo buffer that
// can be written as a WAV file, so a headless race gives the same audio on every run.

#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/wav_file.h"

namespace cc {

struct AudioEvent {
    enum Kind { PLAY, STOP, PAUSE, UNPAUSE };
    Kind kind = PLAY;
    double time = 0;       // seconds of device time (real time since the device was made)
    VoiceId voice = 0;
    std::string clip;      // clip name (PLAY only)
    float volume = 0;      // at the start (PLAY only)
    float pitch = 1;
    bool loop = false;
};

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 44100) : mixer_(sampleRate) {}

    VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) override;
    void setVolume(VoiceId voice, float volume) override { mixer_.setVolume(voice, volume); }
    void setPitch(VoiceId voice, float pitch) override { mixer_.setPitch(voice, pitch); }
    void setPaused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;
    bool active(VoiceId voice) const override { return mixer_.active(voice); }
    void update(double realSeconds) override;
    const char* name() const override { return "null"; }

    // Events are kept while recording (on by default; long runs that need none switch it off).
    void setRecording(bool on) { recording_ = on; }
    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // Names of the clips started, in order.
    std::vector<std::string> playedClips() const;

    // From now on every update mixes into the capture buffer.
    void startCapture(double reserveSeconds = 0);
    bool capturing() const { return capturing_; }
    const WavData& capture() const { return capture_; }
    bool writeCapture(const std::string& path) const { return writeWav(path, capture_); }

    AudioMixer& mixer() { return mixer_; }
    double time() const { return time_; }

private:
    void record(AudioEvent e);

    AudioMixer mixer_;
    std::vector<AudioEvent> events_;
    WavData capture_;
    double time_ = 0;
    double pendingFrames_ = 0;  // fraction of an output frame carried to the next update
    bool recording_ = true;
    bool capturing_ = false;
};

}  // namespace cc
