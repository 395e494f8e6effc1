#pragma once
// Filters of the synthesis kit: the RBJ biquads and one-pole smoothing. Frequencies in Hz at 44.1 kHz.

namespace cc::synth {

class Biquad {
public:
    enum class Kind { LOWPASS, HIGHPASS, BANDPASS, PEAK };
    Biquad() = default;
    Biquad(Kind k, float hz, float q = 0.707f, float gainDb = 0) { set(k, hz, q, gainDb); }
    // Recomputes the coefficients; the state is kept, so a sweep can call this as it goes.
    void set(Kind k, float hz, float q = 0.707f, float gainDb = 0);
    float process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    void reset() { z1_ = z2_ = 0; }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// One-pole lowpass (and its complement, a highpass).
class OnePole {
public:
    explicit OnePole(float hz = 1000) { set(hz); }
    void set(float hz);
    float lowpass(float x) { return y_ += a_ * (x - y_); }
    float highpass(float x) { return x - lowpass(x); }

private:
    float a_ = 1, y_ = 0;
};

}  // namespace cc::synth
