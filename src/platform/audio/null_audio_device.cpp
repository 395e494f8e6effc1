/*
 * Drives the mixer from elapsed time instead of a sound card. update() turns real seconds into
 * whole frames and has the mixer run that many, into the capture buffer or with no output. Voice
 * calls go to the mixer, and starts, pauses and stops also leave an event. Device time moves only
 * in update(), so events between two updates carry the same time.
 */
#include "platform/audio/null_audio_device.h"

#include <cmath>

namespace cc {

namespace {
constexpr size_t kMaxEvents = 200000;  // a long soak run keeps its first events only
}

void NullAudioDevice::record(AudioEvent e) {
    if (recording_ && events_.size() < kMaxEvents) events_.push_back(std::move(e));
}

VoiceId NullAudioDevice::play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
    // The move below empties clip, so the name is read through this pointer.
    const AudioClip* c = clip.get();
    const VoiceId id = mixer_.play(std::move(clip), params);
    // The name is copied only while recording: a race plays without allocating.
    if (id && recording_) record({AudioEvent::PLAY, time_, id, c->name, params.volume, params.pitch, params.loop});
    return id;
}

void NullAudioDevice::setPaused(VoiceId voice, bool paused) {
    if (!mixer_.active(voice)) return;
    mixer_.setPaused(voice, paused);
    record({paused ? AudioEvent::PAUSE : AudioEvent::UNPAUSE, time_, voice, {}, 0, 1, false});
}

void NullAudioDevice::stop(VoiceId voice) {
    // A voice that is no longer active leaves no STOP event.
    if (!mixer_.active(voice)) return;
    mixer_.stop(voice);
    record({AudioEvent::STOP, time_, voice, {}, 0, 1, false});
}

void NullAudioDevice::update(double realSeconds) {
    // The negated comparison also turns NaN away.
    if (!(realSeconds > 0) || !std::isfinite(realSeconds)) return;
    time_ += realSeconds;
    // At 44100 Hz, steps of 0.0167 s are 736.47 frames each: the first two mix 736, the third 737
    // as the carried fractions add up.
    pendingFrames_ += realSeconds * mixer_.sampleRate();
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    if (whole <= 0) return;
    if (capturing_) mixer_.mixAppend(capture_.samples, size_t(whole));
    else mixer_.mix(nullptr, size_t(whole));
}

void NullAudioDevice::startCapture(double reserveSeconds) {
    capturing_ = true;
    capture_.sampleRate = mixer_.sampleRate();
    capture_.channels = 2;
    // Times 2 for the two channels: 10 s at 44100 Hz reserves 882000 samples.
    if (reserveSeconds > 0) capture_.samples.reserve(size_t(reserveSeconds * mixer_.sampleRate()) * 2);
}

std::vector<std::string> NullAudioDevice::playedClips() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : events_)
        if (e.kind == AudioEvent::PLAY) out.push_back(e.clip);
    return out;
}

}  // namespace cc
