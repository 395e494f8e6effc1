#pragma once
// Amplitude envelopes, evaluated by time so a sequencer can render notes in any order.

#include <cmath>

namespace cc::synth {

struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.1f;     // seconds from full level to the sustain level
    float sustain = 0.7f;   // [0..1]
    float release = 0.1f;   // seconds from the note's end to silence

    // Level at t seconds after the note began, for a note held gate seconds.
    float at(float t, float gate) const {
        if (t < 0) return 0;
        const float held = levelHeld(std::min(t, gate));
        if (t <= gate) return held;
        const float r = (t - gate) / std::max(release, 1e-4f);
        return r >= 1 ? 0 : held * (1 - r) * (1 - r);
    }
    // Seconds after which a note held gate seconds is silent.
    float length(float gate) const { return gate + release; }

private:
    float levelHeld(float t) const {
        if (t < attack) return t / std::max(attack, 1e-5f);
        const float d = (t - attack) / std::max(decay, 1e-5f);
        return d >= 1 ? sustain : 1 + (sustain - 1) * d;
    }
};

// e^(-t / tau): the ring-out of struck and plucked sounds.
inline float expDecay(float t, float tau) { return t < 0 ? 0 : std::exp(-t / tau); }

}  // namespace cc::synth
