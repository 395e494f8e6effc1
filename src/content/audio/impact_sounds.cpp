// Sounds of contact and motion: crashes, hits, tyre skids and traffic rushing past.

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

namespace {

std::shared_ptr<AudioClip> clipOf(std::vector<float> mono, std::string name, float peak) {
    SynthBuffer b;
    b.left = std::move(mono);
    b.fadeEdges(0.001, 0.02);
    return b.toClip(std::move(name), peak);
}

// Metal: noise grains ringing a few resonant modes of a panel.
struct MetalBank {
    explicit MetalBank(Noise& rnd, int modes, float lo, float hi, float q) {
        for (int i = 0; i < modes; ++i) bands.emplace_back(Biquad::Kind::BANDPASS, rnd.range(lo, hi), q);
    }
    float process(float x) {
        float y = 0;
        for (Biquad& b : bands) y += b.process(x);
        return y;
    }
    std::vector<Biquad> bands;
};

}  // namespace

// A crash: a heavy thud, crumpling metal in dense then thinning bursts, breaking glass, debris.
std::shared_ptr<AudioClip> crash(int variant) {
    const int v = std::clamp(variant, 1, 4);
    const double len = 2.2 + 0.2 * v;
    const size_t n = size_t(len * kRate);
    Noise rnd(uint32_t(100 + v));
    MetalBank metal(rnd, 7, 280, 3200, 9);
    Biquad glassHp(Biquad::Kind::HIGHPASS, 3500, 0.7f), lp(Biquad::Kind::LOWPASS, 9000, 0.7f);
    std::vector<float> crumple(n, 0.0f), glass(n, 0.0f), out(n);
    // Crumple bursts: many at the impact, fewer as the wreck settles.
    for (int g = 0; g < 90; ++g) {
        const float at = float(std::pow(rnd.uniform(), 2.2f) * len * 0.7);
        const float amp = std::exp(-at * 2.2f) * rnd.range(0.4f, 1.0f);
        const size_t s0 = size_t(at * kRate), glen = size_t(rnd.range(0.004f, 0.03f) * kRate);
        for (size_t i = 0; i < glen && s0 + i < n; ++i)
            crumple[s0 + i] += rnd.white() * amp * std::sin(3.14159f * float(i) / float(glen));
    }
    // Glass: bright pings scattered over the first second.
    for (int g = 0; g < 60; ++g) {
        const float at = 0.02f + float(std::pow(rnd.uniform(), 1.5f)) * 1.1f;
        const float hz = rnd.range(2800, 8500), tau = rnd.range(0.008f, 0.05f), amp = rnd.range(0.1f, 0.35f);
        const size_t s0 = size_t(at * kRate);
        for (size_t i = 0; i < size_t(tau * 5 * kRate) && s0 + i < n; ++i) {
            const float t = float(i) / kRate;
            glass[s0 + i] += amp * std::sin(kTwoPi * hz * t) * expDecay(t, tau);
        }
    }
    const float thudHz = 48.0f + 6.0f * float(v);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        const float thud = std::sin(kTwoPi * thudHz * t) * expDecay(t, 0.12f) * 1.4f;
        const float impact = rnd.white() * expDecay(t, 0.03f) * 1.5f;
        const float x = metal.process(crumple[i] + impact) * 2.2f + glassHp.process(glass[i] + 0.3f * crumple[i]) + thud;
        out[i] = lp.process(softClip(x * 1.5f));
    }
    return clipOf(std::move(out), "crash " + std::to_string(v), level::CRASH);
}

// A glancing hit: a bump, a metal bonk and a short scrape.
std::shared_ptr<AudioClip> hit(int variant) {
    const int v = std::clamp(variant, 1, 4);
    const size_t n = size_t(0.55 * kRate);
    Noise rnd(uint32_t(120 + v));
    MetalBank metal(rnd, 4, 350, 2200, 14);
    Biquad scrapeBand(Biquad::Kind::BANDPASS, 1800 + 300.0f * float(v), 0.9f);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        const float bump = std::sin(kTwoPi * (70 + 8 * v) * t) * expDecay(t, 0.05f);
        const float strike = rnd.white() * expDecay(t, 0.008f);
        const float scrape = scrapeBand.process(rnd.white()) * std::min(1.0f, t / 0.02f) * expDecay(t, 0.09f) * 0.8f;
        out[i] = softClip(1.6f * (bump + metal.process(strike) * 3 + scrape));
    }
    return clipOf(std::move(out), "hit " + std::to_string(v), level::HIT);
}

// Tyres: a squeal (a wobbling, harmonic whine) over a rough scrub. Launch skids (1, 2) are short
// wheelspin chirps that rise; the others are longer slides that sag in pitch.
std::shared_ptr<AudioClip> skid(int variant) {
    const int v = std::clamp(variant, 1, 4);
    const bool launch = v <= 2;
    const double len = launch ? 0.8 + 0.15 * v : 1.4 + 0.2 * (v - 3);
    const size_t n = size_t(len * kRate);
    Noise rnd(uint32_t(140 + v));
    Oscillator squeal(Wave::SAW), wobble(Wave::SINE);
    Biquad squealBand(Biquad::Kind::BANDPASS, 1200, 2.5f), scrubBand(Biquad::Kind::BANDPASS, 600, 0.7f);
    Biquad hp(Biquad::Kind::HIGHPASS, 250, 0.7f);
    OnePole jitter(30);
    std::vector<float> out(n);
    const float base = launch ? 640 + 60.0f * float(v) : 820 + 50.0f * float(v);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate, u = t / float(len);
        const float glide = launch ? 0.85f + 0.3f * u : 1.05f - 0.2f * u;
        const float hz = base * glide * (1 + 0.025f * wobble.next(7.5f) + 0.06f * jitter.lowpass(rnd.white()));
        const float env = std::min(1.0f, t / 0.04f) * (u > 0.75f ? (1 - u) / 0.25f : 1.0f);
        const float tone = squealBand.process(squeal.next(hz)) * 1.4f;
        const float scrub = scrubBand.process(rnd.white()) * 0.35f;
        out[i] = hp.process(softClip(2 * (tone + scrub))) * env;
    }
    return clipOf(std::move(out), "skid " + std::to_string(v), level::SKID);
}

// A car rushing past: the air and tyre roar swells and fades with a falling Doppler tone.
std::shared_ptr<AudioClip> trafficPass(int variant) {
    const int v = std::clamp(variant, 1, 4);
    const double len = 1.0 + 0.1 * v;
    const size_t n = size_t(len * kRate);
    Noise rnd(uint32_t(160 + v));
    Biquad air, roar(Biquad::Kind::LOWPASS, 350, 0.7f);
    Oscillator hum(Wave::SAW);
    Biquad humLp(Biquad::Kind::LOWPASS, 900, 0.7f);
    const float closest = 0.42f * float(len);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        const float d = (t - closest) / 0.16f;  // distance in time from the closest point
        const float env = 1.0f / (1.0f + d * d);
        if (i % 32 == 0) air.set(Biquad::Kind::BANDPASS, 500 + 1500 * env, 0.8f);
        const float doppler = 1.0f - 0.12f * std::tanh(d * 1.5f);
        const float x = air.process(rnd.white()) * 1.2f + roar.process(rnd.white()) * 0.9f +
                        humLp.process(hum.next((95 + 12 * v) * doppler)) * 0.25f;
        out[i] = x * env;
    }
    return clipOf(std::move(out), "pass " + std::to_string(v), level::PASS);
}

}  // namespace cc::synth
