/*
 * Renders one drum hit, bass, chord or lead note at a time into a fresh mono buffer. The three
 * pitched functions follow the same path: an envelope is chosen for the sound and sizes the
 * buffer, then each sample mixes oscillators, passes a low-pass whose cutoff depends on the sound,
 * and is scaled by envelope and velocity. Drums have no held length, so each has a fixed buffer
 * and its own decay. Oscillators, filters and noise are local to a call, so no state carries from
 * one note to the next and the seed alone decides the noise.
 */
#include "content/audio/music_instruments.h"

#include <algorithm>
#include <cmath>

#include "content/audio/biquad.h"
#include "content/audio/envelope.h"
#include "content/audio/oscillator.h"
#include "content/audio/synth_buffer.h"

namespace cc::synth {

namespace {

// The extra frame means the buffer holds at least one sample even for zero or negative seconds;
// 0.5 s gives 22050 + 1 = 22051 frames.
std::vector<float> frames(float seconds) { return std::vector<float>(size_t(std::max(0.0f, seconds) * kRate) + 1, 0.0f); }

// Filter sweeps recompute coefficients every 16 samples: cheap and smooth enough.
constexpr size_t kSweepStep = 16;

}  // namespace

// The drum's index is mixed into the seed, so a snare and a clap given the same seed still draw
// different noise. In the kicks the seed alters the click alone; their body is the same each time.
std::vector<float> drumHit(Drum d, uint32_t seed) {
    Noise rnd(seed * 7919u + uint32_t(d) + 1);
    switch (d) {
        case Drum::KICK:
        case Drum::KICK_808: {
            const bool long808 = d == Drum::KICK_808;
            auto out = frames(long808 ? 0.9f : 0.35f);
            OnePole clickTone(2500);  // a soft beater click, not a broadband tick
            // The kick's pitch changes at every sample, so its phase is summed step by step;
            // computing it as hz times t would bend the pitch wrongly.
            double phase = 0;
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = float(i) / kRate;
                // The short kick starts at 50 + 120 = 170 Hz, is near 94 Hz after 35 ms and
                // settles at 50 Hz. The long one falls from 138 to 48 Hz.
                const float hz = (long808 ? 48 : 50) + (long808 ? 90 : 120) * std::exp(-t / 0.035f);
                phase += hz / kRate;
                const float body = std::sin(float(kTwoPi * phase)) * expDecay(t, long808 ? 0.35f : 0.12f);
                const float click = clickTone.lowpass(rnd.white()) * expDecay(t, 0.003f) * 0.8f;
                // The click is added after the clipper, so the loud body cannot squash it.
                out[i] = softClip(1.6f * body) + click;
            }
            return out;
        }
        case Drum::SNARE: {
            auto out = frames(0.3f);
            Biquad hp(Biquad::Kind::HIGHPASS, 1400, 0.7f), lp(Biquad::Kind::LOWPASS, 7000, 0.7f);
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = float(i) / kRate;
                const float tone = std::sin(kTwoPi * 185 * t) * expDecay(t, 0.05f) * 0.7f;
                // The two filters in series leave the noise between about 1400 and 7000 Hz. It
                // decays more slowly than the 185 Hz tone, so the end of the hit is mostly noise.
                const float snap = lp.process(hp.process(rnd.white())) * expDecay(t, 0.11f);
                out[i] = tone + snap * 1.1f;
            }
            return out;
        }
        case Drum::CLAP: {
            auto out = frames(0.35f);
            Biquad band(Biquad::Kind::BANDPASS, 1300, 1.1f);
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = float(i) / kRate;
                float env = expDecay(t - 0.024f, 0.12f);
                // Three 8 ms bursts, starting at 0, 9 and 17 ms, imitate several hands. Taking the
                // larger value instead of the sum keeps a burst from stacking on the tail.
                for (float b : {0.0f, 0.009f, 0.017f})
                    if (t >= b && t < b + 0.008f) env = std::max(env, expDecay(t - b, 0.004f));
                out[i] = band.process(rnd.white()) * env * 3;
            }
            return out;
        }
        case Drum::HAT:
        case Drum::OPEN_HAT: {
            auto out = frames(d == Drum::HAT ? 0.08f : 0.4f);
            Biquad hp(Biquad::Kind::HIGHPASS, 7000, 0.8f);
            // Metallic: square partials at inharmonic ratios under the noise.
            Oscillator sq[3] = {Oscillator(Wave::SQUARE), Oscillator(Wave::SQUARE, 0.3), Oscillator(Wave::SQUARE, 0.7)};
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = float(i) / kRate;
                const float metal = (sq[0].next(3100) + sq[1].next(4700) + sq[2].next(5900)) * 0.15f;
                // The squares' fundamentals lie below the 7000 Hz high-pass, so mainly their upper
                // harmonics are heard. The closed and open hats differ just in buffer length and
                // decay.
                out[i] = hp.process(rnd.white() + metal) * expDecay(t, d == Drum::HAT ? 0.018f : 0.13f);
            }
            return out;
        }
        case Drum::RIM: {
            auto out = frames(0.08f);
            Biquad band(Biquad::Kind::BANDPASS, 1900, 3);
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = float(i) / kRate;
                out[i] = (band.process(rnd.white()) * 2 + std::sin(kTwoPi * 820 * t)) * expDecay(t, 0.012f);
            }
            return out;
        }
        case Drum::SHAKER: {
            auto out = frames(0.09f);
            Biquad hp(Biquad::Kind::HIGHPASS, 5000, 0.7f);
            for (size_t i = 0; i < out.size(); ++i) {
                const float t = float(i) / kRate;
                // A linear fade-in over 15 ms, at half level after 7.5 ms, gives a soft swish
                // instead of a sharp tick.
                out[i] = hp.process(rnd.white()) * std::min(1.0f, t / 0.015f) * expDecay(t, 0.03f);
            }
            return out;
        }
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum and
    // yields an empty buffer.
    return {};
}

// The buffer outlasts the held seconds by what the envelope needs, so a caller placing notes must
// expect them to overlap.
std::vector<float> bassNote(BassSound s, float hz, float seconds, float velocity, float glideFromHz) {
    // SUB, SAW, REESE and DIRTY share the last envelope, and a newly added sound would land there
    // too.
    const Envelope env = s == BassSound::GLIDE_808 ? Envelope{0.003f, 0.6f, 0.6f, 0.12f}
                         : s == BassSound::PLUCK || s == BassSound::SLAP ? Envelope{0.002f, 0.15f, 0.35f, 0.05f}
                                                                         : Envelope{0.004f, 0.2f, 0.75f, 0.06f};
    auto out = frames(env.length(seconds));
    Oscillator a(s == BassSound::PLUCK ? Wave::SQUARE : Wave::SAW), b(Wave::SAW, 0.5), sub(Wave::SINE);
    Biquad lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        float f = hz;
        // The distance to the target shrinks exponentially: from 110 to 55 Hz the pitch is about
        // 75 Hz after 40 ms and 58 Hz after 120 ms. Zero, the default, means no glide.
        if (glideFromHz > 0) f = hz + (glideFromHz - hz) * std::exp(-t / 0.04f);
        float x = 0, cutoff = 800;
        switch (s) {
            case BassSound::SUB: x = sub.next(f) + 0.15f * a.next(f), cutoff = 600; break;
            case BassSound::SAW: x = a.next(f) * 0.7f + sub.next(f) * 0.5f, cutoff = 300 + 1800 * expDecay(t, 0.09f); break;
            // The two saws sit 0.6% below and above the note, so at 55 Hz they beat about 0.66
            // times a second, while the sine holds the true pitch.
            case BassSound::REESE: x = 0.5f * (a.next(f * 0.994f) + b.next(f * 1.006f)) + sub.next(f) * 0.6f, cutoff = 420; break;
            case BassSound::PLUCK: x = a.next(f) * 0.6f + sub.next(f) * 0.6f, cutoff = 250 + 2600 * expDecay(t, 0.05f); break;
            case BassSound::SLAP:
                x = a.next(f) * 0.6f + sub.next(f) * 0.7f + (t < 0.01f ? 0.6f * sub.next(f * 4) : 0.0f);
                cutoff = 350 + 3200 * expDecay(t, 0.04f);
                break;
            case BassSound::DIRTY: x = softClip(3 * a.next(f)) + 0.4f * sub.next(f), cutoff = 900; break;
            case BassSound::GLIDE_808: x = softClip(1.8f * sub.next(f)), cutoff = 2000; break;
        }
        // Index 0 passes this test, so the filter has its coefficients before its first sample.
        // The cutoff computed in between is not used.
        if (i % kSweepStep == 0) lp.set(Biquad::Kind::LOWPASS, cutoff, 1.1f);
        out[i] = lp.process(x) * env.at(t, seconds) * velocity;
    }
    return out;
}

// Renders a single note of a chord. The seed sets the starting phases of the osc voices, so it
// makes no difference to EPIANO and ORGAN, which do not play them.
std::vector<float> chordNote(ChordSound s, float hz, float seconds, float velocity, uint32_t seed) {
    const Envelope env = s == ChordSound::PAD || s == ChordSound::SUPERSAW ? Envelope{0.08f, 0.4f, 0.8f, 0.5f}
                         : s == ChordSound::EPIANO ? Envelope{0.003f, 1.2f, 0.25f, 0.35f}
                         : s == ChordSound::ORGAN ? Envelope{0.01f, 0.1f, 0.9f, 0.08f}
                                                  : Envelope{0.003f, 0.18f, 0.3f, 0.12f};
    auto out = frames(env.length(seconds));
    Noise rnd(seed + 17);
    const int voices = s == ChordSound::SUPERSAW ? 5 : s == ChordSound::PAD ? 3 : 1;
    std::vector<Oscillator> osc;
    // Random starting phases keep the detuned voices from beginning in step. There is at least one
    // voice, so osc[0] below exists for every sound.
    for (int v = 0; v < voices; ++v) osc.emplace_back(s == ChordSound::CLAV ? Wave::SQUARE : Wave::SAW, rnd.uniform());
    Oscillator mod(Wave::SINE), carrier(Wave::SINE), sub(Wave::SINE);
    Biquad lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        float x = 0, cutoff = 2000;
        switch (s) {
            case ChordSound::PAD:
            case ChordSound::SUPERSAW:
                // Integer division centres the detuning for an odd voice count: five voices run
                // from -2 to 2, or 0.988 to 1.012 times hz, and three from 0.994 to 1.006.
                for (int v = 0; v < voices; ++v) x += osc[size_t(v)].next(hz * (1 + 0.006f * float(v - voices / 2)));
                // Dividing by 0.7 of the count, 3.5 for five voices, leaves the sum louder than a
                // plain average, as detuned voices seldom peak together.
                x /= float(voices) * 0.7f;
                cutoff = s == ChordSound::PAD ? 1500 + 500 * std::sin(kTwoPi * 0.25f * t) : 4200;
                break;
            case ChordSound::STAB: x = osc[0].next(hz), cutoff = 700 + 3500 * expDecay(t, 0.07f); break;
            case ChordSound::EPIANO: {
                // FM tine: the modulation index dies away faster than the tone.
                const float m = mod.next(hz) * 1.8f * expDecay(t, 0.25f);
                x = std::sin(kTwoPi * hz * t + m) * (1 + 0.12f * std::sin(kTwoPi * 4.5f * t));
                cutoff = 6000;
                break;
            }
            case ChordSound::POWER: x = softClip(5 * osc[0].next(hz)) * 0.8f, cutoff = 1800 + 1400 * expDecay(t, 0.1f); break;
            // The pulse width is not a constructor argument, so it is set here; the comma operator
            // makes sure that happens before next() reads it.
            case ChordSound::CLAV: osc[0].pulseWidth = 0.25f, x = osc[0].next(hz), cutoff = 900 + 4000 * expDecay(t, 0.03f); break;
            // Here the three sines are harmonics, whatever their variable names: a 220 Hz note
            // sounds 220, 440 and 660 Hz at levels 1, 0.5 and 0.3.
            case ChordSound::ORGAN: x = carrier.next(hz) + 0.5f * sub.next(hz * 2) + 0.3f * mod.next(hz * 3), cutoff = 5000; break;
        }
        if (i % kSweepStep == 0) lp.set(Biquad::Kind::LOWPASS, cutoff, 0.8f);
        out[i] = lp.process(x) * env.at(t, seconds) * velocity;
    }
    return out;
}

// The seed affects the FLUTE sound alone, through its breath noise; the other leads come out the
// same for any seed.
std::vector<float> leadNote(LeadSound s, float hz, float seconds, float velocity, uint32_t seed) {
    const Envelope env = s == LeadSound::BELL || s == LeadSound::PLUCK ? Envelope{0.002f, 0.3f, 0.2f, 0.25f}
                         : s == LeadSound::BRASS ? Envelope{0.04f, 0.15f, 0.75f, 0.1f}
                         : s == LeadSound::FLUTE ? Envelope{0.05f, 0.1f, 0.85f, 0.12f}
                                                 : Envelope{0.01f, 0.15f, 0.8f, 0.1f};
    auto out = frames(env.length(seconds));
    Noise rnd(seed + 31);
    Oscillator a(s == LeadSound::SQUARE ? Wave::SQUARE : s == LeadSound::FLUTE ? Wave::TRIANGLE : Wave::SAW),
        b(Wave::SAW, 0.33), vib(Wave::SINE), mod(Wave::SINE);
    a.pulseWidth = 0.35f;
    Biquad lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        // Vibrato comes in after the note has begun, as a player would.
        const float depth = std::min(1.0f, std::max(0.0f, t - 0.15f) / 0.3f) * 0.006f;
        // Vibrato starts at 0.15 s and is full at 0.45 s, where a 440 Hz note sways by about 2.6
        // Hz either way. Shorter notes than 0.15 s stay steady unless their release runs past it.
        const float f = hz * (1 + depth * vib.next(5.5f));
        float x = 0, cutoff = 3500;
        switch (s) {
            case LeadSound::SAW: x = 0.6f * (a.next(f * 0.997f) + b.next(f * 1.003f)), cutoff = 3200; break;
            case LeadSound::SQUARE: x = a.next(f) * 0.8f, cutoff = 2800; break;
            case LeadSound::BELL: {
                // The modulator runs at 3.5 times the note, not a whole multiple, so sidebands
                // such as 2.5f and 4.5f fall between the harmonics and sound like struck metal.
                const float m = mod.next(f * 3.5f) * 2.5f * expDecay(t, 0.15f);
                x = std::sin(kTwoPi * f * t + m);
                cutoff = 8000;
                break;
            }
            // The filter opens from 600 Hz over the first 80 ms, so the note brightens as it
            // swells, then eases back towards 600 + 2600 * 0.7 = 2420 Hz.
            case LeadSound::BRASS: x = a.next(f), cutoff = 600 + 2600 * std::min(1.0f, t / 0.08f) * (0.7f + 0.3f * expDecay(t, 0.3f)); break;
            case LeadSound::PLUCK: x = a.next(f) * 0.8f, cutoff = 500 + 5000 * expDecay(t, 0.06f); break;
            // The slightly sharp octave is added before the clipper, so both saws distort together
            // as through one amplifier.
            case LeadSound::GUITAR: x = softClip(6 * (a.next(f) + 0.5f * b.next(f * 2.002f))) * 0.7f, cutoff = 2600; break;
            case LeadSound::FLUTE: x = a.next(f) * 1.5f + 0.08f * rnd.white(), cutoff = 2500; break;
        }
        if (i % kSweepStep == 0) lp.set(Biquad::Kind::LOWPASS, cutoff, 0.9f);
        out[i] = lp.process(x) * env.at(t, seconds) * velocity;
    }
    return out;
}

}  // namespace cc::synth
