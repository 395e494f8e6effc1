// Sounds around the race: police radio chatter, thunder and the rain loop.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/audio/biquad.h"
#include "content/audio/envelope.h"
#include "content/audio/oscillator.h"
#include "content/audio/sound_effects.h"
#include "content/audio/synth_buffer.h"

namespace cc::synth {

// Radio chatter: a squelch click, then syllables of a voice (a buzzing glottal source through two
// moving formants), squeezed into the radio's narrow band and overdriven, then the squelch tail.
std::shared_ptr<AudioClip> policeRadio(int variant) {
    const int v = std::clamp(variant, 1, 5);
    Noise rnd(uint32_t(200 + v));
    const int syllables = rnd.rangeInt(6, 11);
    struct Syllable {
        float start, len, f0, f1a, f1b, f2a, f2b;
    };
    std::vector<Syllable> syl;
    float t = 0.12f;
    for (int i = 0; i < syllables; ++i) {
        const float len = rnd.range(0.09f, 0.24f);
        syl.push_back({t, len, rnd.range(115, 165), rnd.range(350, 800), rnd.range(350, 800), rnd.range(900, 2300),
                       rnd.range(900, 2300)});
        t += len + (rnd.uniform() < 0.25f ? rnd.range(0.12f, 0.25f) : rnd.range(0.01f, 0.05f));
    }
    const float speechEnd = t;
    const double len = speechEnd + 0.25;
    const size_t n = size_t(len * kRate);
    Oscillator glottis(Wave::SAW);
    Biquad f1, f2, bandLo(Biquad::Kind::HIGHPASS, 450, 0.7f), bandHi(Biquad::Kind::LOWPASS, 2800, 0.7f);
    std::vector<float> out(n);
    size_t cur = 0;
    for (size_t i = 0; i < n; ++i) {
        const float s = float(i) / kRate;
        while (cur + 1 < syl.size() && s > syl[cur].start + syl[cur].len) ++cur;
        const Syllable& y = syl[cur];
        const float u = std::clamp((s - y.start) / y.len, 0.0f, 1.0f);
        if (i % 32 == 0) {
            f1.set(Biquad::Kind::BANDPASS, y.f1a + (y.f1b - y.f1a) * u, 4);
            f2.set(Biquad::Kind::BANDPASS, y.f2a + (y.f2b - y.f2a) * u, 6);
        }
        const bool inSyl = s >= y.start && s <= y.start + y.len;
        const float env = inSyl ? std::sin(3.14159f * u) : 0.0f;
        const float src = glottis.next(y.f0 * (1.1f - 0.2f * u)) + 0.3f * rnd.white();
        float x = (f1.process(src) * 1.2f + f2.process(src)) * env * 2.5f;
        const bool squelch = s < 0.1f || (s > speechEnd && s < speechEnd + 0.2f);
        x += rnd.white() * (squelch ? 0.6f : 0.06f);
        if (i < 60) x += 0.8f;  // key-up click
        out[i] = softClip(4 * bandHi.process(bandLo.process(x)));
    }
    SynthBuffer b;
    b.left = std::move(out);
    b.fadeEdges(0.002, 0.03);
    return b.toClip("radio " + std::to_string(v), level::RADIO);
}

// Thunder: (for the nearer strikes) a sharp crack, then a long rumble rolling in uneven swells.
std::shared_ptr<AudioClip> thunder(int variant) {
    const int v = std::clamp(variant, 1, 3);
    const double len = 4.5 + 0.7 * v;
    const size_t n = size_t(len * kRate);
    Noise rnd(uint32_t(220 + v));
    Biquad low(Biquad::Kind::LOWPASS, 160, 0.8f), mid(Biquad::Kind::BANDPASS, 320, 0.6f);
    Biquad crackHp(Biquad::Kind::HIGHPASS, 1200, 0.7f);
    float swells[7][3];
    for (auto& s : swells) s[0] = rnd.range(0.1f, float(len) * 0.6f), s[1] = rnd.range(0.3f, 1.2f), s[2] = rnd.range(0.4f, 1.0f);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        float roll = 0.25f;
        for (auto& s : swells) {
            const float d = (t - s[0]) / s[1];
            roll += s[2] * std::exp(-d * d);
        }
        const float env = std::min(1.0f, t / 0.08f) * expDecay(t, float(len) * 0.32f) * roll;
        float x = low.process(rnd.brown()) * 2.2f + mid.process(rnd.white()) * 0.5f;
        x *= env;
        if (v != 2) x += crackHp.process(rnd.white()) * expDecay(t, 0.05f) * 1.3f;
        out[i] = softClip(1.5f * x);
    }
    SynthBuffer b;
    b.left = std::move(out);
    b.fadeEdges(0.001, 0.5);
    return b.toClip("thunder " + std::to_string(v), level::THUNDER);
}

// Rain: a hiss that swells and eases in slow gusts, drops ticking on the car and splashes. The loop
// is long (17 s) and its gusts run a whole number of times through it, so the wrap is a crossfade
// between two stretches of the same gust and nothing marks the repeat.
std::shared_ptr<AudioClip> rainLoop() {
    const double loop = 17.0, fade = 1.5;
    const size_t n = size_t((loop + fade) * kRate);
    Noise rnd(240);
    Biquad hp(Biquad::Kind::HIGHPASS, 500, 0.7f), lp(Biquad::Kind::LOWPASS, 7000, 0.7f);
    Biquad rumble(Biquad::Kind::LOWPASS, 300, 0.7f);
    std::vector<float> drops(n, 0.0f), out(n);
    for (int d = 0; d < int((loop + fade) * 170); ++d) {
        const size_t s0 = size_t(rnd.uniform() * float(n));
        const float hz = rnd.range(1800, 6000), tau = rnd.range(0.002f, 0.008f), amp = rnd.range(0.04f, 0.35f);
        for (size_t i = 0; i < size_t(tau * 5 * kRate) && s0 + i < n; ++i) {
            const float t = float(i) / kRate;
            drops[s0 + i] += amp * std::sin(kTwoPi * hz * t) * expDecay(t, tau);
        }
    }
    const float phase[3] = {rnd.range(0, kTwoPi), rnd.range(0, kTwoPi), rnd.range(0, kTwoPi)};
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate, w = kTwoPi * t / float(loop);
        const float gust = 0.82f + 0.1f * std::sin(2 * w + phase[0]) + 0.06f * std::sin(3 * w + phase[1]) +
                           0.04f * std::sin(5 * w + phase[2]);
        out[i] = gust * (lp.process(hp.process(rnd.pink() * 1.6f)) + 0.35f * rumble.process(rnd.brown())) + drops[i];
    }
    SynthBuffer b;
    b.left = std::move(out);
    b.crossfadeLoop(size_t(loop * kRate), size_t(fade * kRate));
    return b.toClip("rain", level::RAIN);
}

}  // namespace cc::synth
