// Sounds of the cars themselves: horns, sirens, the turbo's blow-off and exhaust backfires.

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

// Frequency rounded so that it makes a whole number of cycles in `seconds`: loops of steady tones
// then join without a click.
float wholeCycles(float hz, double seconds) { return float(std::round(hz * seconds) / seconds); }

// A horn: a few buzzy tones through the diaphragm's resonance. Beeps are (start, length) in seconds.
struct HornVoice {
    std::vector<float> tones;  // Hz
    float resonance;           // Hz
    float buzz;                // saturation
    Wave wave;
};

// jitter wobbles the pitch of a honk; a loop needs none so its cycles stay whole.
std::vector<float> renderHorn(const HornVoice& h, double seconds, const std::vector<std::pair<float, float>>& beeps,
                              uint32_t seed, float jitter = 0.002f) {
    const size_t n = size_t(seconds * kRate);
    std::vector<Oscillator> osc;
    for (size_t i = 0; i < h.tones.size(); ++i) osc.emplace_back(h.wave, 0.37 * double(i));
    Biquad res(Biquad::Kind::PEAK, h.resonance, 1.2f, 9);
    Biquad lp(Biquad::Kind::LOWPASS, 4500, 0.7f);
    OnePole dc(60);
    Noise rnd(seed);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        float gate = 0;
        for (auto [start, len] : beeps) gate = std::max(gate, Envelope{0.012f, 0.05f, 0.85f, 0.04f}.at(t - start, len));
        float x = 0;
        for (size_t k = 0; k < osc.size(); ++k) x += osc[k].next(h.tones[k] * (1 + jitter * rnd.white()));
        x = softClip(x * h.buzz) * gate;
        out[i] = dc.highpass(lp.process(res.process(x)));
    }
    return out;
}

std::shared_ptr<AudioClip> clipOf(std::vector<float> mono, std::string name, float peak, uint32_t loopStart = 0,
                                  uint32_t loopEnd = 0) {
    SynthBuffer b;
    b.left = std::move(mono);
    return b.toClip(std::move(name), peak, loopStart, loopEnd);
}

}  // namespace

std::shared_ptr<AudioClip> trafficHorn(int kind, int variant) {
    using Beeps = std::vector<std::pair<float, float>>;
    kind = std::clamp(kind, 1, 3);
    const int v = std::clamp(variant, 1, kind == 1 ? 3 : 2);
    HornVoice voice;
    Beeps beeps;
    double len = 0.7;
    if (kind == 1) {  // car: the familiar two-tone pair near a major third
        const float base[3] = {405, 440, 370};
        voice = {{base[v - 1], base[v - 1] * 1.26f}, 2400, 3, Wave::SQUARE};
        beeps = v == 2 ? Beeps{{0, 0.13f}, {0.2f, 0.28f}} : Beeps{{0, v == 1 ? 0.45f : 0.6f}};
    } else if (kind == 2) {  // minibus: lower and longer
        voice = {{v == 1 ? 330.f : 300.f, v == 1 ? 392.f : 378.f}, 1700, 2.5f, Wave::SQUARE};
        beeps = v == 1 ? Beeps{{0, 0.7f}} : Beeps{{0, 0.25f}, {0.33f, 0.5f}};
        len = 1.0;
    } else {  // truck: a three-note air horn
        voice = v == 1 ? HornVoice{{155, 196, 233}, 900, 2, Wave::SAW} : HornVoice{{138, 174, 207}, 800, 2.2f, Wave::SAW};
        beeps = v == 1 ? Beeps{{0, 1.0f}} : Beeps{{0, 0.4f}, {0.5f, 0.8f}};
        len = 1.45;
    }
    return clipOf(renderHorn(voice, len, beeps, uint32_t(kind * 10 + v)),
                  "horn " + std::to_string(kind) + "/" + std::to_string(v), level::HORN);
}

// The player's horns sound as long as the button is held: an attack, then a loop of whole cycles.
std::shared_ptr<AudioClip> playerHorn(int variant) {
    const int v = std::clamp(variant, 1, 4);
    const double loop = 0.5, attack = 0.1;
    const HornVoice specs[4] = {{{wholeCycles(420, loop), wholeCycles(530, loop)}, 2500, 3, Wave::SQUARE},
                               {{wholeCycles(500, loop), wholeCycles(630, loop)}, 3000, 3.5f, Wave::SQUARE},
                               {{wholeCycles(350, loop), wholeCycles(440, loop)}, 1800, 2.5f, Wave::SAW},
                               {{wholeCycles(196, loop), wholeCycles(247, loop), wholeCycles(294, loop)}, 1000, 2,
                                Wave::SAW}};
    auto mono = renderHorn(specs[v - 1], attack + 2 * loop, {{0, float(attack + 3 * loop)}}, uint32_t(40 + v), 0);
    // The loop is the last half second: the attack is over and the filters have settled.
    return clipOf(std::move(mono), "player horn " + std::to_string(v), level::HORN, uint32_t((attack + loop) * kRate));
}

namespace {
// A siren speaker: a tone following freq(t), clipped into a square-ish shape and band-limited.
std::shared_ptr<AudioClip> siren(const char* name, double seconds, float (*freq)(double t)) {
    const size_t n = size_t(seconds * kRate);
    // Total phase over the loop is made whole by scaling the frequency curve a little.
    double cycles = 0;
    for (size_t i = 0; i < n; ++i) cycles += freq(double(i) / kRate) / kRate;
    const double k = std::round(cycles) / cycles;
    Biquad band(Biquad::Kind::BANDPASS, 1400, 0.5f);
    Biquad lp(Biquad::Kind::LOWPASS, 5000, 0.7f);
    std::vector<float> out(n);
    for (int pass = 0; pass < 2; ++pass) {
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            const float s = std::sin(float(kTwoPi * phase));
            const float x = softClip(4 * s) + 0.3f * std::sin(float(kTwoPi * 2 * phase));
            out[i] = lp.process(band.process(x) * 1.5f + x * 0.25f);
            phase += freq(double(i) / kRate) * k / kRate;
            phase -= std::floor(phase);
        }
    }
    return clipOf(std::move(out), name, level::SIREN);
}

float policeFreq(double t) {
    // A rising and falling wail, then four fast yelps.
    if (t < 2.4) {
        const double u = t / 2.4;
        const double shape = u < 0.55 ? std::sin(u / 0.55 * 1.5707963) : std::cos((u - 0.55) / 0.45 * 1.5707963);
        return float(620 + 820 * shape);
    }
    const double u = std::fmod(t - 2.4, 0.3) / 0.3;
    return float(650 + 780 * (u < 0.8 ? u / 0.8 : (1 - u) / 0.2));
}

float ambulanceFreq(double t) { return std::fmod(t, 1.0) < 0.5 ? 960.0f : 770.0f; }  // hi-lo
}  // namespace

std::shared_ptr<AudioClip> policeSiren() { return siren("police siren", 3.6, policeFreq); }
std::shared_ptr<AudioClip> ambulanceSiren() { return siren("ambulance siren", 2.0, ambulanceFreq); }

// The turbo's blow-off valve: a burst of air, falling in pitch; the second flutters.
std::shared_ptr<AudioClip> blowOff(int variant) {
    const int v = std::clamp(variant, 1, 3);
    const double len = v == 3 ? 0.45 : 0.8;
    const size_t n = size_t(len * kRate);
    Noise rnd(uint32_t(70 + v));
    Biquad band, hp(Biquad::Kind::HIGHPASS, 700, 0.7f);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        if (i % 32 == 0) band.set(Biquad::Kind::BANDPASS, 4200 * std::exp(-t * 2.2f) + 1300, 1.1f);
        float env = std::min(1.0f, t / 0.012f) * expDecay(t, v == 3 ? 0.1f : 0.22f);
        if (v == 2) env *= 0.45f + 0.55f * std::pow(0.5f + 0.5f * std::sin(kTwoPi * 24 * t), 2.0f);
        out[i] = hp.process(band.process(rnd.white())) * env;
    }
    return clipOf(std::move(out), "blow-off " + std::to_string(v), level::BLOW_OFF);
}

// Unburnt fuel popping in the exhaust: one to three sharp pops with a low thud.
std::shared_ptr<AudioClip> backfire(int variant) {
    const int v = std::clamp(variant, 1, 3);
    const size_t n = size_t(0.45 * kRate);
    Noise rnd(uint32_t(80 + v));
    const float pops[3][3] = {{0, -1, -1}, {0, 0.09f, -1}, {0, 0.07f, 0.16f}};
    Biquad lp(Biquad::Kind::LOWPASS, 2600, 0.8f);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        float x = 0;
        for (float p : pops[v - 1]) {
            if (p < 0 || t < p) continue;
            const float u = t - p;
            x += rnd.white() * expDecay(u, 0.012f) * 1.2f + std::sin(kTwoPi * 85 * u) * expDecay(u, 0.04f);
        }
        out[i] = softClip(3 * lp.process(x));
    }
    return clipOf(std::move(out), "backfire " + std::to_string(v), level::BACKFIRE);
}

}  // namespace cc::synth
