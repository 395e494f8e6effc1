// Interface sounds: the panel whoosh, the counting coins and the purchase chime.

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/audio/biquad.h"
#include "content/audio/envelope.h"
#include "content/audio/oscillator.h"
#include "content/audio/sound_effects.h"
#include "content/audio/synth_buffer.h"

namespace cc::synth {

namespace {
// A bell: two inharmonic partials with a fast-decaying upper one.
float bell(float t, float hz, float tau) {
    return (std::sin(kTwoPi * hz * t) + 0.45f * std::sin(kTwoPi * hz * 2.76f * t) * expDecay(t, tau * 0.3f)) *
           expDecay(t, tau);
}
}  // namespace

std::shared_ptr<AudioClip> uiSwoosh() {
    const size_t n = size_t(0.32 * kRate);
    Noise rnd(300);
    Biquad band;
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const float u = float(i) / float(n);
        if (i % 32 == 0) band.set(Biquad::Kind::BANDPASS, 400 * std::pow(9.0f, u), 1.2f);
        out[i] = band.process(rnd.white()) * std::sin(3.14159f * u) * std::sin(3.14159f * u);
    }
    SynthBuffer b;
    b.left = std::move(out);
    return b.toClip("swoosh", level::UI);
}

// Coins counting up: a bright tick every 70 ms, looped while a count runs.
std::shared_ptr<AudioClip> uiCoin() {
    const int ticks = 8;
    const double step = 0.07;
    const size_t loop = size_t(ticks * step * kRate);
    SynthBuffer b(loop + size_t(0.1 * kRate), false);
    for (int k = 0; k < ticks; ++k) {
        const float hz = k % 2 ? 2637 : 2093;  // E7 and C7 alternate
        const size_t s0 = size_t(k * step * kRate);
        for (size_t i = 0; i < size_t(0.1 * kRate); ++i) {
            const float t = float(i) / kRate;
            b.left[s0 + i] += bell(t, hz, 0.025f);
        }
    }
    b.wrapTail(loop);
    return b.toClip("coin", level::UI * 0.8f);
}

// Purchase: a register's "cha" and a rising bell arpeggio that rings out.
std::shared_ptr<AudioClip> uiPurchase() {
    const size_t n = size_t(1.1 * kRate);
    Noise rnd(310);
    Biquad hp(Biquad::Kind::HIGHPASS, 3000, 0.7f);
    const float notes[4] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};  // C6 E6 G6 C7
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        float x = hp.process(rnd.white()) * expDecay(t, 0.03f) * 0.8f;
        for (int k = 0; k < 4; ++k) {
            const float at = 0.05f + 0.07f * float(k);
            if (t >= at) x += 0.55f * bell(t - at, notes[k], 0.35f);
        }
        out[i] = x;
    }
    SynthBuffer b;
    b.left = std::move(out);
    b.fadeEdges(0.001, 0.05);
    return b.toClip("purchase", level::UI);
}

}  // namespace cc::synth
