// Engine loops. Each is a whole number of four-stroke cycles of one engine: every cylinder's firing
// is a short resonant exhaust pulse, the pulses pass through the exhaust body (lowpass and a
// resonance) and a little saturation, with intake noise breathing in time with the firing. The
// sound is periodic, so the filters run twice round the loop and the seam vanishes. Pitch 1 stands
// for the revolutions below; the driving model raises the pitch to about 2 at the red line.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/audio/biquad.h"
#include "content/audio/oscillator.h"
#include "content/audio/sound_effects.h"
#include "content/audio/synth_buffer.h"

namespace cc::synth {

namespace {

struct EngineVoice {
    const char* name;
    int cylinders;
    float rpm;                        // at pitch 1
    std::array<float, 12> strength;   // per cylinder, in firing order: an uneven pattern burbles
    std::array<float, 12> lateness;   // per cylinder, fraction of the firing interval
    float resonance;                  // Hz, the exhaust pulse's ring
    float ringMs;
    float thump;                      // weight of the low part of each pulse
    float body;                       // Hz, exhaust lowpass
    float noise;                      // intake and exhaust hiss
    float whine;                      // Hz of the turbo's whistle, 0 = none
    float grit;                       // saturation drive
    uint32_t seed;
};

const EngineVoice kVoices[kEngineClassCount] = {
    {"hatch", 4, 2100, {1, .86f, .95f, .8f}, {0, .03f, -.02f, .04f}, 430, 5, .6f, 1900, .28f, 0, 1.6f, 11},
    {"turbo four", 4, 2400, {1, .9f, .97f, .88f}, {0, .02f, 0, .03f}, 520, 4.5f, .5f, 2300, .4f, 2350, 1.8f, 12},
    {"v6", 6, 2000, {1, .8f, .92f, .85f, .97f, .78f}, {0, .04f, -.03f, .02f, .05f, -.02f}, 380, 6, .8f, 1600, .22f,
     0, 1.7f, 13},
    // Cross-plane V8: the two banks fire unevenly, which gives the half-order burble.
    {"v8", 8, 1700, {1, .62f, .9f, .55f, .97f, .7f, .82f, .6f}, {0, .12f, -.06f, .14f, .02f, .1f, -.08f, .12f}, 260,
     8, 1.2f, 1200, .18f, 0, 2.6f, 14},
    {"v12", 12, 2200, {1, .93f, .96f, .9f, .98f, .94f, 1, .92f, .95f, .9f, .97f, .93f}, {}, 720, 3.5f, .4f, 3200,
     .2f, 0, 1.3f, 15},
    {"flat six", 6, 2300, {1, .7f, .95f, .72f, .9f, .68f}, {0, .07f, 0, .08f, .01f, .07f}, 480, 5, .7f, 2500, .3f,
     0, 2.1f, 16},
};

}  // namespace

std::shared_ptr<AudioClip> engineLoop(EngineClass kind) {
    const int k = std::clamp(int(kind), 1, kEngineClassCount) - 1;
    const EngineVoice& e = kVoices[k];
    const float cycleHz = e.rpm / 120.0f;  // one cycle is two revolutions
    const int period = int(std::lround(kRate / cycleHz));
    const int cycles = std::max(8, int(std::lround(1.1f * cycleHz)));
    const size_t n = size_t(period) * size_t(cycles);
    const float fireHz = cycleHz * float(e.cylinders);
    Noise rnd(e.seed);

    std::vector<float> buf(n, 0.0f);
    const int burst = int(kRate * e.ringMs * 6 / 1000) + 64;
    const float thumpHz = std::min(fireHz * 1.5f, 160.0f);
    for (int c = 0; c < cycles; ++c)
        for (int cyl = 0; cyl < e.cylinders; ++cyl) {
            const float amp = e.strength[size_t(cyl)] * (1 + 0.1f * rnd.white());
            // Half an interval in, so the loop's start falls between two firings.
            const double start = c * double(period) + period * (cyl + 0.5 + e.lateness[size_t(cyl)]) / e.cylinders;
            const size_t s0 = size_t(std::llround(start));
            for (int i = 0; i < burst; ++i) {
                const float t = float(i) / kRate;
                const float ring = std::exp(-t * 1000 / e.ringMs) * std::sin(kTwoPi * e.resonance * t);
                const float low = e.thump * std::exp(-t * 1000 / (e.ringMs * 2.2f)) * std::sin(kTwoPi * thumpHz * t);
                buf[(s0 + size_t(i)) % n] += amp * (ring + low);
            }
        }

    // Whistle frequency rounded to whole cycles per loop, so it too repeats seamlessly.
    const double loopSeconds = double(n) / kRate;
    const double whineHz = e.whine > 0 ? std::round(e.whine * loopSeconds) / loopSeconds : 0;
    Biquad hissBand(Biquad::Kind::BANDPASS, e.resonance * 2.5f, 0.8f);
    Biquad bodyLp(Biquad::Kind::LOWPASS, e.body, 0.9f);
    Biquad bodyPeak(Biquad::Kind::PEAK, e.resonance * 0.8f, 1.6f, 5);
    OnePole dc(25);
    // The noise repeats with the loop too, so both passes see the same signal.
    std::vector<float> hiss(n);
    for (float& h : hiss) h = rnd.white();
    std::vector<float> out(n);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            const float cyclePhase = float(i % size_t(period)) / float(period) * float(e.cylinders);
            const float breath = 0.5f + 0.5f * std::sin(kTwoPi * cyclePhase);
            float x = buf[i] + e.noise * hissBand.process(hiss[i]) * (0.3f + 0.7f * breath * breath) * 2.0f;
            x = bodyPeak.process(bodyLp.process(x));
            x = softClip(x * e.grit) / e.grit * 1.6f;
            if (whineHz > 0) x += 0.05f * std::sin(float(kTwoPi * whineHz * double(i) / kRate));
            out[i] = dc.highpass(x);
        }
    SynthBuffer b;
    b.left = std::move(out);
    return b.toClip(std::string("engine ") + e.name, level::ENGINE);
}

}  // namespace cc::synth
