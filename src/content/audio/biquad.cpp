/*
 * Turns a frequency in Hz into the coefficients that the header's inline filter steps apply to
 * each sample. The filters' running state is left alone here, so retuning in mid-sound does not
 * restart them.
 */
#include "content/audio/biquad.h"

#include <algorithm>
#include <cmath>

#include "content/audio/oscillator.h"

namespace cc::synth {

void Biquad::set(Kind k, float hz, float q, float gainDb) {
    hz = std::clamp(hz, 10.0f, kRate * 0.45f);
    q = std::max(q, 0.05f);
    const float w = kTwoPi * hz / kRate;
    const float cw = std::cos(w), sw = std::sin(w);
    const float alpha = sw / (2 * q);
    float b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (k) {
        case Kind::LOWPASS:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::HIGHPASS:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::BANDPASS:  // 0 dB peak gain
            b0 = alpha, b1 = 0, b2 = -alpha;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::PEAK: {
            // Divided by 40 rather than 20 because A counts twice, in b and in a: at 12 dB, A is
            // about 2 and the gain at the centre about 4.
            const float A = std::pow(10.0f, gainDb / 40);
            b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A;
            a0 = 1 + alpha / A, a1 = -2 * cw, a2 = 1 - alpha / A;
            break;
        }
    }
    // process() has no a0 term, so it is divided out here.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

// At 1000 Hz a_ comes to about 0.13: each sample closes 13% of the remaining gap.
void OnePole::set(float hz) { a_ = 1.0f - std::exp(-kTwoPi * std::clamp(hz, 1.0f, kRate * 0.45f) / kRate); }

}  // namespace cc::synth
