/*
 * Turns a mono input into a stereo tail: for each channel four parallel combs are summed and then
 * pass through two allpasses in series. The buffers persist between calls, so samples must be fed
 * in order, with zeros after the input ends to let the tail ring out.
 */
#include "content/audio/reverb.h"

namespace cc::synth {

namespace {
// Mutually prime lengths (frames at 44.1 kHz); the right channel is spread a little wider.
constexpr std::size_t kCombs[4] = {1116, 1277, 1422, 1557};
constexpr std::size_t kAllpasses[2] = {556, 441};
constexpr std::size_t kSpread = 23;
}  // namespace

// Size 0.7 gives feedback 0.896 and size 1 gives 0.98; staying below 1 is what makes the tail die
// away.
Reverb::Reverb(float size, float damping) : feedback_(0.7f + 0.28f * size), damp_(damping) {
    for (int ch = 0; ch < 2; ++ch) {
        for (int k = 0; k < 4; ++k) combs_[ch][k].buf.assign(kCombs[k] + ch * kSpread, 0.0f);
        for (int k = 0; k < 2; ++k) allpasses_[ch][k].buf.assign(kAllpasses[k] + ch * kSpread, 0.0f);
    }
}

float Reverb::comb(Comb& c, float x) {
    const float y = c.buf[c.i];
    // A one-pole low-pass inside the loop, so highs fade faster on every pass.
    c.store = y * (1 - damp_) + c.store * damp_;
    c.buf[c.i] = x + c.store * feedback_;
    if (++c.i == c.buf.size()) c.i = 0;
    return y;
}

float Reverb::allpass(Allpass& a, float x) {
    const float b = a.buf[a.i];
    a.buf[a.i] = x + b * 0.5f;
    if (++a.i == a.buf.size()) a.i = 0;
    return b - x;
}

void Reverb::process(float x, float& l, float& r) {
    const float in = x * 0.015f;
    float out[2];
    for (int ch = 0; ch < 2; ++ch) {
        float s = 0;
        for (Comb& c : combs_[ch]) s += comb(c, in);
        for (Allpass& a : allpasses_[ch]) s = allpass(a, s);
        out[ch] = s;
    }
    l += out[0] * wet * 3;
    r += out[1] * wet * 3;
}

}  // namespace cc::synth
