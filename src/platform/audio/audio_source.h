#pragma once
// A sound emitter on an object: one clip (looping or not) at a volume and pitch, plus one-shots
// that overlap it. Playback runs on real time, so a paused game (time scale 1e-8) does not slow it.
// The game-side state (isPlaying, time) is kept here and is the same with or without a device.
// Disabling the source or destroying its object stops everything it plays.

#include <array>
#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/engine/component.h"

namespace cc {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;  // the clip play() starts
    bool loop = false;
    bool playOnAwake = false;               // play() as soon as the source wakes

    AudioSource() = default;
    ~AudioSource() override;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

    float volume() const { return volume_; }
    void setVolume(float v);                // clamped to [0..1]; applies to one-shots playing now
    float pitch() const { return pitch_; }
    void setPitch(float p);                 // playback rate, clamped to [0.05..4]

    void play();                            // restarts the clip from its beginning
    void pause();                           // the clip and the one-shots hold where they are
    void unpause();
    void stop();                            // the clip and every one-shot
    // True while the clip or a one-shot sounds; false when paused or stopped.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Plays clip once over whatever plays, at volume() × volumeScale. Up to kMaxOneShots overlap;
    // a further one replaces the oldest.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    // Position of the clip in seconds of clip time (wrapping inside the loop region when looping);
    // setting it restarts the clip's voice from there.
    double time() const;
    void setTime(double seconds);

    // A handle that turns null when this source is destroyed: keep it instead of a raw pointer when
    // the source belongs to another object's lifetime.
    std::shared_ptr<AudioSource* const> lifeline() const { return life_; }

    static constexpr int kMaxOneShots = 8;

private:
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1;
        double endClock = -1;  // clip-time clock value at which it has played through
    };
    double now() const;
    double clock() const;      // seconds of clip time played since the source woke (pitch-weighted)
    void rebase();
    bool clipSounding() const;
    AudioDevice* device() const { return device_; }

    AudioDevice* device_ = nullptr;
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
    double clockBase_ = 0;     // clock() at realBase_
    double realBase_ = 0;      // real seconds at the last change of pitch or pause
    double clipStartClock_ = 0;
    double clipLength_ = 0;    // seconds of the clip playing now
    std::array<OneShot, kMaxOneShots> oneShots_{};
    std::shared_ptr<AudioSource*> life_ = std::make_shared<AudioSource*>(this);
};

// A reference to a source that may be destroyed by its owner at any time (a traffic ambulance's
// siren, the suspect's engine, the menu music). get() is null once the source is gone.
class AudioSourceRef {
public:
    AudioSourceRef() = default;
    AudioSourceRef(AudioSource* s) : life_(s ? s->lifeline() : nullptr) {}  // NOLINT: implicit by design
    AudioSource* get() const { return life_ ? *life_ : nullptr; }
    AudioSource* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const AudioSourceRef& o) const { return get() == o.get(); }
    bool operator==(const AudioSource* s) const { return get() == s; }

private:
    std::shared_ptr<AudioSource* const> life_;
};

}  // namespace cc
