#pragma once
// Effects of the synthesis kit: a small stereo reverb (parallel combs into allpasses) and a
// feedback delay. Both work sample by sample at 44.1 kHz.

#include <cstddef>
#include <vector>

namespace cc::synth {

class Reverb {
public:
    // size [0..1] sets the decay, damping [0..1] darkens the tail.
    explicit Reverb(float size = 0.7f, float damping = 0.4f);
    // Adds the wet signal of input x into l and r.
    void process(float x, float& l, float& r);
    float wet = 0.25f;

private:
    struct Comb {
        std::vector<float> buf;
        std::size_t i = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        std::size_t i = 0;
    };
    float comb(Comb& c, float x);
    static float allpass(Allpass& a, float x);
    Comb combs_[2][4];
    Allpass allpasses_[2][2];
    float feedback_, damp_;
};

class Delay {
public:
    Delay(float seconds, float feedback) : buf_(std::size_t(seconds * 44100) + 1, 0.0f), feedback_(feedback) {}
    // Returns the echo (without the dry signal) and feeds x in.
    float process(float x) {
        const float y = buf_[i_];
        buf_[i_] = x + y * feedback_;
        if (++i_ == buf_.size()) i_ = 0;
        return y;
    }

private:
    std::vector<float> buf_;
    std::size_t i_ = 0;
    float feedback_;
};

}  // namespace cc::synth
