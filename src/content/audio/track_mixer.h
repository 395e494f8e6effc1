#pragma once
// Mixes a composed music track a block at a time, up to its master: the drums, the bass and chords
// through a bus the pump ducks on each beat, the lead with its echoes (a dotted eighth on the left,
// a quarter on the right), and the reverb over everything sent to it.
//
// A note is made when the block it starts in comes and let go once it has sounded, so what is held
// is a few blocks and the notes sounding, whatever the track's length (a minute of stereo floats
// would be tens of megabytes). Each sample sums the same things in the same order as a whole-length
// mix would, and two mixers given the same parts give the same samples, block for block.

#include <cstddef>
#include <functional>
#include <vector>

#include "content/audio/reverb.h"

namespace cc::synth {

class TrackMixer {
public:
    static constexpr size_t kBlock = 4096;

    // A drum hit: one of a few shared sounds, placed at a frame.
    struct Hit {
        size_t start;
        const std::vector<float>* samples;
        float gainLeft, gainRight;
        float send = 0, sendVelocity = 0;  // into the reverb: sample × send × sendVelocity
    };
    // A note of the bass, the chords or the lead, made only while it sounds.
    struct Voice {
        size_t start;                               // frame
        std::function<std::vector<float>()> make;   // its samples, mono
        float gainLeft = 1, gainRight = 1;          // into the bus (bass, chords)
        float sendGain = 0;                         // into the reverb (chords)
    };
    struct Parts {
        std::vector<Hit> drums;  // in the order they are mixed
        std::vector<Voice> bass, chords, lead;
    };
    struct Sound {
        double beatFrames;   // the pump's period
        float pump;          // [0..1] how far the bus ducks
        float echoMix;       // the lead's echoes
        double stepSeconds;  // a sixteenth: the echoes' times
        float reverb;        // the reverb's wet level
    };

    // parts must outlive the mixer (the drums' sounds and the voices are read as the mix goes).
    TrackMixer(const Parts& parts, const Sound& sound, size_t frames);

    // Mixes the next block into left and right (kBlock floats each); returns the frames mixed,
    // 0 once the track is done. Frame `at()` is the block's first.
    size_t next(float* left, float* right);
    size_t at() const { return at_; }

private:
    struct Sounding {
        const Voice* voice;
        std::vector<float> samples;
    };
    struct Part {
        const std::vector<Voice>* voices;
        size_t next = 0;
        std::vector<Sounding> sounding;
    };
    void mixDrums(size_t b0, size_t b1, float* left, float* right);
    void mixVoices(size_t b0, size_t b1);

    const Parts& parts_;
    Sound sound_;
    size_t frames_, at_ = 0;
    size_t nextHit_ = 0;
    std::vector<const Hit*> hitsSounding_;
    Part voiceParts_[3];
    std::vector<float> busL_, busR_, lead_, send_;
    Delay echoL_, echoR_;
    Reverb reverb_;
};

}  // namespace cc::synth
