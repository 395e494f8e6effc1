/*
 * Generates the raw material of the synthesis: periodic waves, several colours of noise and note
 * frequencies. An oscillator outputs the value at its stored phase and then advances it, so hz may
 * change on every call without a jump in phase. The noise colours are all filtered from one
 * generator, so the order of calls on a Noise object decides what each returns.
 */
#include "content/audio/oscillator.h"

#include <cmath>

namespace cc::synth {

namespace {
// Residual that removes the aliasing of a unit step at phase 0 (t in [0..1), dt = hz / rate).
float polyBlep(double t, double dt) {
    // Just after the step: with dt 0.01 and t 0.005 the scaled t is 0.5 and the residual -0.25,
    // which lifts a saw from -0.99 to -0.74.
    if (t < dt) {
        t /= dt;
        return float(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return float(t * t + t + t + 1.0);
    }
    return 0;
}
}  // namespace

float Oscillator::next(float hz) {
    const double dt = std::fabs(hz) / kRate;
    float out = 0;
    switch (wave) {
        case Wave::SINE: out = std::sin(float(kTwoPi * phase_)); break;
        case Wave::SAW: out = float(2.0 * phase_ - 1.0) - polyBlep(phase_, dt); break;
        case Wave::SQUARE:
        case Wave::TRIANGLE: {
            // p2 is the phase counted from the falling edge: at phase 0.6 and width 0.5 it wraps
            // to 0.1.
            double p2 = phase_ + 1.0 - pulseWidth;
            p2 -= std::floor(p2);
            out = (phase_ < pulseWidth ? 1.0f : -1.0f) + polyBlep(phase_, dt) - polyBlep(p2, dt);
            if (wave == Wave::TRIANGLE) {
                // Leaky integration of the square gives a band-limited triangle.
                tri_ = float(dt * 4.0) * out + (1.0f - 0.0005f) * tri_;
                out = tri_;
            }
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return out;
}

float Noise::uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
    return float(state_ >> 8) * (1.0f / 16777216.0f);
}

float Noise::white() { return uniform() * 2.0f - 1.0f; }

int Noise::rangeInt(int lo, int hi) {
    // An empty or reversed range gives lo without advancing the generator.
    if (hi <= lo) return lo;
    return lo + int(uniform() * float(hi - lo + 1)) % (hi - lo + 1);
}

float Noise::pink() {
    const float w = white();
    b0_ = 0.99886f * b0_ + w * 0.0555179f;
    b1_ = 0.99332f * b1_ + w * 0.0750759f;
    b2_ = 0.96900f * b2_ + w * 0.1538520f;
    b3_ = 0.86650f * b3_ + w * 0.3104856f;
    b4_ = 0.55000f * b4_ + w * 0.5329522f;
    b5_ = -0.7616f * b5_ - w * 0.0168980f;
    const float p = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + w * 0.5362f;
    // Stored after the sum, so b6_ contributes the previous sample's noise.
    b6_ = w * 0.115926f;
    return p * 0.11f;
}

float Noise::brown() {
    // The division pulls the walk back towards zero and keeps it within [-1..1] before the gain.
    brown_ = (brown_ + 0.02f * white()) / 1.02f;
    return brown_ * 3.5f;
}

// Twelve notes double the frequency: note 45 gives 440 / 4 = 110 Hz.
float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

}  // namespace cc::synth
