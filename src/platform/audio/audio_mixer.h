#pragma once
// The software mixer: plays voices (clips at a volume and pitch, once or looping between loop points)
// into a stereo float or 16-bit buffer at a fixed output rate. Mono clips sound equally on both
// sides. A limiter with instant attack keeps the sum below full scale, so the output never clips.
// No allocation while mixing; at most kMaxVoices sound at once.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"

namespace cc {

class AudioMixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr float kLimiterCeiling = 0.97f;  // peak level the limiter holds the mix under

    explicit AudioMixer(int sampleRate = 44100) : rate_(sampleRate) {}

    int sampleRate() const { return rate_; }
    VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);
    void setVolume(VoiceId id, float volume);
    void setPitch(VoiceId id, float pitch);
    void setPaused(VoiceId id, bool paused);
    void stop(VoiceId id);
    void stopAll();
    bool active(VoiceId id) const;
    int activeCount() const;

    // Mixes `frames` stereo frames into out (interleaved L R, overwritten), or only advances the
    // voices when out is null.
    void mix(float* out, size_t frames);
    // Mixes and appends `frames` stereo frames as 16-bit PCM.
    void mixAppend(std::vector<int16_t>& out, size_t frames);

    float masterGain = 1;      // applied before the limiter
    bool limiterOn = true;
    // Largest gain reduction the limiter applied so far (1 = never engaged).
    float limiterMinGain() const { return limiterMinGain_; }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;   // frames into the clip
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    // Adds one voice into acc (stereo), returns false when it ended.
    bool render(Voice& v, float* acc, size_t frames);

    int rate_;
    std::array<Voice, kMaxVoices> voices_{};
    VoiceId nextId_ = 1;
    std::vector<float> scratch_;
    float limiterGain_ = 1;
    float limiterMinGain_ = 1;
};

}  // namespace cc
