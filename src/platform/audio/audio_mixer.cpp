/*
 * Mixes a fixed array of voices into stereo output. play claims a free slot and returns its id;
 * the setters look that id up and do nothing when it is gone. mix runs render on each unpaused
 * voice, frees those that ended, then applies the master gain and limiter to the sum. mixAppend
 * goes through mix and converts the result to 16 bits. An id of 0 marks a free slot, so resetting
 * a Voice both frees it and drops its hold on the clip.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace cc {

// Refuses anything render could not step through: no frames, no rate, or a channel count other
// than one or two. When all slots are taken the new voice is refused; no playing voice is cut off.
VoiceId AudioMixer::play(std::shared_ptr<const AudioClip> clip, const VoiceParams& p) {
    if (!clip || clip->frames() == 0 || clip->sampleRate <= 0 || (clip->channels != 1 && clip->channels != 2))
        return 0;
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.id) {
            slot = &v;
            break;
        }
    if (!slot) return 0;
    slot->id = nextId_++;
    slot->clip = std::move(clip);
    // Reads slot->clip because clip was moved from just above. Seconds become clip frames: 0.5 s
    // at 22050 Hz is position 11025.
    slot->position = std::clamp(p.startSeconds, 0.0, slot->clip->length()) * slot->clip->sampleRate;
    slot->volume = std::clamp(p.volume, 0.0f, 1.0f);
    // The lower bound keeps the position moving forward, so a one-shot voice that is not paused
    // reaches its end.
    slot->pitch = std::clamp(p.pitch, 0.05f, 4.0f);
    slot->loop = p.loop;
    slot->paused = false;
    return slot->id;
}

AudioMixer::Voice* AudioMixer::find(VoiceId id) {
    if (!id) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId id) const { return const_cast<AudioMixer*>(this)->find(id); }

void AudioMixer::setVolume(VoiceId id, float volume) {
    if (Voice* v = find(id)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}
void AudioMixer::setPitch(VoiceId id, float pitch) {
    if (Voice* v = find(id)) v->pitch = std::clamp(pitch, 0.05f, 4.0f);
}
void AudioMixer::setPaused(VoiceId id, bool paused) {
    if (Voice* v = find(id)) v->paused = paused;
}
void AudioMixer::stop(VoiceId id) {
    if (Voice* v = find(id)) *v = {};
}
void AudioMixer::stopAll() {
    for (Voice& v : voices_) v = {};
}
// A paused voice keeps its id, so it still counts as active here and in activeCount.
bool AudioMixer::active(VoiceId id) const { return find(id) != nullptr; }

int AudioMixer::activeCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.id != 0;
    return n;
}

bool AudioMixer::render(Voice& v, float* acc, size_t frames) {
    const AudioClip& c = *v.clip;
    const size_t n = c.frames();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz output moves 0.5 each
    // time.
    const double step = double(v.pitch) * c.sampleRate / rate_;
    // A loop end of 0 or beyond the clip means the clip's end, and a loop start not before that
    // end falls back to 0, so the loop is never empty.
    const double loopEnd = v.loop ? double(c.loopEnd && c.loopEnd <= n ? c.loopEnd : n) : double(n);
    const double loopStart = v.loop && c.loopStart < loopEnd ? double(c.loopStart) : 0.0;
    const float g = v.volume * (1.0f / 32768.0f);
    const int16_t* s = c.hasSamples() ? c.samples.data() : nullptr;
    const bool stereo = c.channels == 2;
    if (!acc || !s) {
        // Silent, or a clip whose samples went to another device: only the position moves, in one
        // step (headless runs advance every voice so).
        v.position += step * double(frames);
        if (v.position < loopEnd) return true;
        if (!v.loop || loopEnd <= loopStart) return false;
        v.position = loopStart + std::fmod(v.position - loopStart, loopEnd - loopStart);
        return true;
    }
    for (size_t i = 0; i < frames; ++i) {
        if (v.position >= loopEnd) {
            if (!v.loop) return false;
            // fmod keeps the overshoot, which holds the loop in time: with a loop from 100 to 200,
            // position 250 goes to 150.
            v.position = loopStart + std::fmod(v.position - loopStart, loopEnd - loopStart);
        }
        {
            const size_t i0 = size_t(v.position);
            // The sample after the last of a loop is its first, so the seam interpolates cleanly.
            size_t i1 = i0 + 1;
            if (v.loop && double(i1) >= loopEnd) i1 = size_t(loopStart);
            else if (i1 >= n) i1 = i0;
            // Fraction between the two neighbouring frames: position 10.25 takes three quarters of
            // frame 10 and one quarter of frame 11.
            const float t = float(v.position - double(i0));
            if (stereo) {
                const float l = s[2 * i0] + (s[2 * i1] - s[2 * i0]) * t;
                const float r = s[2 * i0 + 1] + (s[2 * i1 + 1] - s[2 * i0 + 1]) * t;
                acc[2 * i] += l * g;
                acc[2 * i + 1] += r * g;
            } else {
                const float m = (s[i0] + (s[i1] - s[i0]) * t) * g;
                acc[2 * i] += m;
                acc[2 * i + 1] += m;
            }
        }
        v.position += step;
    }
    // Reports the end in the same call that reaches it, so the slot is free before the next mix.
    if (!v.loop && v.position >= loopEnd) return false;
    return true;
}

void AudioMixer::mix(float* out, size_t frames) {
    if (out) std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& v : voices_) {
        if (!v.id || v.paused) continue;
        if (!render(v, out, frames)) v = {};
    }
    // An advance without a buffer leaves the limiter's gain untouched.
    if (!out) return;
    // Limiter: the gain drops at once to hold a peak under the ceiling and recovers over ~100 ms.
    const float release = 1.0f - std::exp(-1.0f / (0.1f * float(rate_)));
    for (size_t i = 0; i < frames; ++i) {
        float& l = out[2 * i];
        float& r = out[2 * i + 1];
        l *= masterGain;
        r *= masterGain;
        if (!limiterOn) continue;
        // One gain from the louder side serves both, which preserves the stereo balance. A peak of
        // 1.94 gives 0.97 / 1.94 = 0.5.
        const float peak = std::max(std::fabs(l), std::fabs(r));
        const float target = peak > kLimiterCeiling ? kLimiterCeiling / peak : 1.0f;
        if (target < limiterGain_) limiterGain_ = target;
        else limiterGain_ += (target - limiterGain_) * release;
        limiterMinGain_ = std::min(limiterMinGain_, limiterGain_);
        l *= limiterGain_;
        r *= limiterGain_;
    }
}

void AudioMixer::mixAppend(std::vector<int16_t>& out, size_t frames) {
    scratch_.resize(2 * frames);
    mix(scratch_.data(), frames);
    const size_t base = out.size();
    out.resize(base + 2 * frames);
    for (size_t i = 0; i < 2 * frames; ++i) {
        // The upper bound is one step below 1 because 1.0 would scale to 32768, which does not fit
        // int16_t. The clamp matters when the limiter is off and the sum can exceed full scale.
        const float x = std::clamp(scratch_[i], -1.0f, 32767.0f / 32768.0f);
        out[base + i] = int16_t(std::lrint(x * 32768.0f));
    }
}

}  // namespace cc
