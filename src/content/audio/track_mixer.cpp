/*
 * Renders a track in one forward pass, with next() producing a block per call. Drums go straight
 * to the output, while bass, chords and lead are gathered in work buffers that next() then ducks,
 * echoes and adds on top. The read positions, sounding notes, echoes and reverb carry over between
 * calls, so blocks join without a seam and a second pass needs a new mixer.
 */
#include "content/audio/track_mixer.h"

#include <algorithm>
#include <cmath>

namespace cc::synth {

namespace {
constexpr double kMixRate = 44100.0;
enum { kBass, kChords, kLead };
}  // namespace

TrackMixer::TrackMixer(const Parts& parts, const Sound& sound, size_t frames)
    : parts_(parts),
      sound_(sound),
      frames_(frames),
      voiceParts_{{&parts.bass, 0, {}}, {&parts.chords, 0, {}}, {&parts.lead, 0, {}}},
      busL_(kBlock),
      busR_(kBlock),
      lead_(kBlock),
      send_(kBlock),
      echoL_(float(sound.stepSeconds * 3), 0.35f),
      echoR_(float(sound.stepSeconds * 4), 0.3f),
      reverb_(0.75f, 0.45f) {
    reverb_.wet = sound.reverb;
}

void TrackMixer::mixDrums(size_t b0, size_t b1, float* left, float* right) {
    // Hits are taken up in list order, so they must be sorted by start: one listed behind a later
    // hit would wait for it and lose the samples of the blocks already mixed.
    while (nextHit_ < parts_.drums.size() && parts_.drums[nextHit_].start < b1)
        hitsSounding_.push_back(&parts_.drums[nextHit_++]);
    for (const Hit* h : hitsSounding_) {
        const std::vector<float>& x = *h->samples;
        const size_t to = std::min({b1, h->start + x.size(), frames_});
        // A hit of 1000 samples at frame 4000 gives its first 96 to the block at 0, then resumes
        // at x[96] in the block at 4096.
        for (size_t k = std::max(b0, h->start); k < to; ++k) {
            const float s = x[k - h->start];
            left[k - b0] += s * h->gainLeft;
            right[k - b0] += s * h->gainRight;
            if (h->sendVelocity != 0) send_[k - b0] += s * h->send * h->sendVelocity;
        }
    }
    std::erase_if(hitsSounding_, [b1](const Hit* h) { return h->start + h->samples->size() <= b1; });
}

void TrackMixer::mixVoices(size_t b0, size_t b1) {
    for (int p = kBass; p <= kLead; ++p) {
        Part& part = voiceParts_[p];
        const std::vector<Voice>& voices = *part.voices;
        while (part.next < voices.size() && voices[part.next].start < b1) {
            const Voice& v = voices[part.next++];
            // The samples are made once per note and kept here until the note ends, since it may
            // span several blocks.
            part.sounding.push_back({&v, v.make()});
        }
        for (const Sounding& s : part.sounding) {
            const Voice& v = *s.voice;
            const size_t to = std::min(b1, v.start + s.samples.size());
            for (size_t k = std::max(b0, v.start); k < to; ++k) {
                const float x = s.samples[k - v.start];
                // The lead is kept apart and mono because next() sets its level, echoes and reverb
                // send; its notes' own gains are not read.
                if (p == kLead) {
                    lead_[k - b0] += x;
                    continue;
                }
                busL_[k - b0] += x * v.gainLeft;
                busR_[k - b0] += x * v.gainRight;
                if (p == kChords) send_[k - b0] += x * v.sendGain * 0.5f;
            }
        }
        std::erase_if(part.sounding, [b1](const Sounding& s) { return s.voice->start + s.samples.size() <= b1; });
    }
}

size_t TrackMixer::next(float* left, float* right) {
    const size_t b0 = at_, b1 = std::min(frames_, b0 + kBlock);
    if (b0 >= b1) return 0;
    const size_t n = b1 - b0;
    std::fill(left, left + n, 0.0f);
    std::fill(right, right + n, 0.0f);
    for (std::vector<float>* v : {&busL_, &busR_, &lead_, &send_}) std::fill(v->begin(), v->end(), 0.0f);
    mixDrums(b0, b1, left, right);
    mixVoices(b0, b1);
    const float leadGain = 0.3f, echo = sound_.echoMix;
    for (size_t i = b0; i < b1; ++i) {
        const size_t k = i - b0;
        float l = busL_[k], r = busR_[k];
        if (sound_.pump > 0) {
            // Timed from the track's absolute frame, so the ducking ignores block edges. With pump
            // 0.5 the bus is at 0.5 on the beat and back to about 0.82 after 0.09 s.
            const double since = std::fmod(double(i), sound_.beatFrames) / kMixRate;
            const float g = 1.0f - sound_.pump * float(std::exp(-since / 0.09));
            l *= g;
            r *= g;
        }
        left[k] += l;
        right[k] += r;
        const float x = lead_[k] * leadGain;
        left[k] += x + echo * echoL_.process(x);
        right[k] += x + echo * echoR_.process(x);
        send_[k] += x * 0.6f;
    }
    // Runs last because the lead's share of send_ is only added in the loop above.
    for (size_t k = 0; k < n; ++k) reverb_.process(send_[k], left[k], right[k]);
    // From here at() is the end of the block just mixed, so callers find its first frame as at() -
    // n.
    at_ = b1;
    return n;
}

}  // namespace cc::synth
