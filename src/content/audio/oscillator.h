#pragma once
// Band-limited oscillators and noise for the sound synthesis kit. Frequencies in Hz, output [-1..1].

#include <cstdint>

namespace cc::synth {

constexpr int kRate = 44100;  // every synthesised clip is 44.1 kHz
constexpr float kTwoPi = 6.28318530718f;

enum class Wave { SINE, TRIANGLE, SAW, SQUARE };

class Oscillator {
public:
    explicit Oscillator(Wave w = Wave::SINE, double phase = 0) : wave(w), phase_(phase) {}
    // One sample at frequency hz; saw and square are band-limited (polyBLEP), triangle integrates
    // the square.
    float next(float hz);
    Wave wave;
    float pulseWidth = 0.5f;  // square only, (0..1)

private:
    double phase_;  // [0..1)
    float tri_ = 0;
};

// Deterministic noise (xorshift): the same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed = 1) : state_(seed ? seed : 1) {}
    float white();      // uniform [-1..1]
    float pink();       // -3 dB/octave, about [-1..1]
    float brown();      // -6 dB/octave, about [-1..1]
    float uniform();    // [0..1]
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int rangeInt(int lo, int hi);  // lo..hi inclusive

private:
    uint32_t state_;
    float b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0, brown_ = 0;
};

// Frequency of a MIDI note (69 = A4 = 440 Hz).
float midiHz(float note);

}  // namespace cc::synth
