/*
 * Keeps a source's play state by arithmetic on a clock of clip time, and passes each change on to
 * the device when there is one. The clock runs at the current pitch from a pair of bases and
 * stands still during a pause. The clip's start and each one-shot's end are stored as readings of
 * that clock, so position and finish are plain differences. Whatever changes the clock's speed
 * must first fix its reading with rebase() or move realBase_ itself.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"

namespace cc {

// Handles from lifeline() share the cell life_ points to and may outlive the source, so the cell's
// content is nulled. onDestroy() does it earlier; this covers a source deleted without that call.
AudioSource::~AudioSource() { *life_ = nullptr; }

void AudioSource::awake() {
    device_ = world().service<AudioDevice>();
    if (playing_) {
        // Played before it woke (a collaborator woke first): the sound starts now on the device.
        if (device_ && clip && !voice_) {
            // time() is the start offset, so the voice joins where the clock already is.
            voice_ = device_->play(clip, {volume_, pitch_, loop, time()});
            if (paused_ && voice_) device_->setPaused(voice_, true);
        }
    } else if (playOnAwake) {
        play();
    }
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    stop();
    *life_ = nullptr;
}

double AudioSource::now() const { return world().time().realtimeSinceStartup; }

// With clockBase_ 3, pitch 2 and 0.5 real seconds since realBase_, this gives 4.
double AudioSource::clock() const { return paused_ ? clockBase_ : clockBase_ + (now() - realBase_) * pitch_; }

void AudioSource::rebase() {
    // Must come before realBase_ moves: clock() still needs the old one to count the time since
    // then.
    clockBase_ = clock();
    realBase_ = now();
}

void AudioSource::setVolume(float v) {
    // clamp would let NaN through, hence the test first. Infinity also gives 0, not 1.
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    volume_ = v;
    if (!device_) return;
    if (voice_) device_->setVolume(voice_, v);
    for (OneShot& s : oneShots_)
        if (s.voice) device_->setVolume(s.voice, v * s.volumeScale);
}

void AudioSource::setPitch(float p) {
    p = std::isfinite(p) ? std::clamp(p, 0.05f, 4.0f) : 1.0f;
    if (p == pitch_) return;
    // Done while pitch_ still holds the old rate. After 2 s at pitch 1, a change to 2 carries on
    // from 2; without this those seconds would count again as 4.
    rebase();
    pitch_ = p;
    if (!device_) return;
    if (voice_) device_->setPitch(voice_, p);
    for (OneShot& s : oneShots_)
        if (s.voice) device_->setPitch(s.voice, p);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    if (device_ && voice_) device_->stop(voice_);
    voice_ = 0;
    if (paused_) {
        // Play after a pause starts afresh; the one-shots held by the pause go on with it.
        paused_ = false;
        // The clock stood at clockBase_ during the pause; moving realBase_ keeps the paused time
        // out of it. It must precede the clock() reading below.
        realBase_ = now();
        if (device_)
            for (OneShot& s : oneShots_)
                if (s.voice) device_->setPaused(s.voice, false);
    }
    // A missing or empty clip leaves the source silent, as the former voice is already stopped.
    playing_ = clip && clip->frames() > 0;
    if (!playing_) return;
    clipStartClock_ = clock();
    clipLength_ = clip->length();
    if (device_) voice_ = device_->play(clip, {volume_, pitch_, loop, 0});
}

void AudioSource::pause() {
    if (paused_) return;
    // Before paused_ is set, since from then on clock() returns clockBase_ alone and the time
    // since the last base would be lost.
    rebase();
    paused_ = true;
    if (!device_) return;
    if (voice_) device_->setPaused(voice_, true);
    for (OneShot& s : oneShots_)
        if (s.voice) device_->setPaused(s.voice, true);
}

void AudioSource::unpause() {
    if (!paused_) return;
    realBase_ = now();
    paused_ = false;
    if (!device_) return;
    if (voice_) device_->setPaused(voice_, false);
    for (OneShot& s : oneShots_)
        if (s.voice) device_->setPaused(s.voice, false);
}

void AudioSource::stop() {
    if (device_) {
        if (voice_) device_->stop(voice_);
        for (OneShot& s : oneShots_)
            if (s.voice) device_->stop(s.voice);
    }
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    // The clock falls back to clockBase_ here. That works because nothing is measured from it any
    // more: playing_ is off and the slots are reset below.
    realBase_ = now();
    for (OneShot& s : oneShots_) s = {};
}

// playing_ stays set when a clip runs out; its end shows only in the clock. A looping clip sounds
// until stopped.
bool AudioSource::clipSounding() const {
    return playing_ && (loop || clock() - clipStartClock_ < clipLength_);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (clipSounding()) return true;
    const double c = clock();
    for (const OneShot& s : oneShots_)
        if (c < s.endClock) return true;
    return false;
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot || oneShot->frames() == 0) return;
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    const double c = clock();
    // Reuse a finished slot, else replace the one that ends first.
    OneShot* slot = &oneShots_[0];
    for (OneShot& s : oneShots_) {
        // An unused slot has endClock -1, which counts as finished.
        if (s.endClock <= c) {
            slot = &s;
            break;
        }
        if (s.endClock < slot->endClock) slot = &s;
    }
    if (device_ && slot->voice) device_->stop(slot->voice);
    slot->volumeScale = volumeScale;
    // Clip time already includes pitch, so later pitch changes need no update here: a 3 s clip at
    // pitch 2 ends after 1.5 real seconds.
    slot->endClock = c + oneShot->length();
    slot->voice = device_ ? device_->play(oneShot, {volume_ * volumeScale, pitch_, false, 0}) : 0;
    if (device_ && paused_ && slot->voice) device_->setPaused(slot->voice, true);
}

double AudioSource::time() const {
    if (!playing_ || !clip) return 0;
    double t = clock() - clipStartClock_;
    if (!loop) return std::min(t, clipLength_);
    const double rate = clip->sampleRate;
    const double loopStart = clip->loopStart / rate;
    const double loopEnd = (clip->loopEnd ? clip->loopEnd : clip->frames()) / rate;
    if (loopEnd <= loopStart) return std::fmod(t, clipLength_);
    if (t < loopEnd) return t;
    // The part before loopStart plays once. With a loop from 1 to 4 s, t = 9 gives 1 + fmod(8, 3)
    // = 3.
    return loopStart + std::fmod(t - loopStart, loopEnd - loopStart);
}

void AudioSource::setTime(double seconds) {
    if (!clip || !std::isfinite(seconds)) return;
    seconds = std::clamp(seconds, 0.0, clipLength_ > 0 ? clipLength_ : clip->length());
    if (!playing_) return;
    // Moves the start back so that time() yields the new position: at clock 10, a seek to 4 s puts
    // the start at 6.
    clipStartClock_ = clock() - seconds;
    if (!device_) return;
    if (voice_) device_->stop(voice_);
    voice_ = device_->play(clip, {volume_, pitch_, loop, seconds});
    if (paused_ && voice_) device_->setPaused(voice_, true);
}

}  // namespace cc
