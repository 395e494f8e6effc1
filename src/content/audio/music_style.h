#pragma once
// What makes one music track: tempo, key and mode, chord progression, the drum, bass and chord
// patterns (16 steps per bar) and the sounds of each part. The composer turns a style into a
// looping arrangement with a generated melody.

#include <array>
#include <cstdint>
#include <vector>

namespace cc::synth {

enum class BassSound { SUB, SAW, REESE, PLUCK, SLAP, DIRTY, GLIDE_808 };
enum class ChordSound { PAD, SUPERSAW, STAB, EPIANO, POWER, CLAV, ORGAN };
enum class LeadSound { SAW, SQUARE, BELL, BRASS, PLUCK, GUITAR, FLUTE };

// Patterns are 16 characters per bar (one per sixteenth note); a pattern of 32 covers two bars.
// Drums: 'x' hit, 'X' accented, 'g' ghost, '.' rest.
// Bass: 'r' root, 'f' fifth, 'o' octave up, 'l' octave down, 'n' the next chord's root
//       (approach), '-' hold, '.' rest.
// Chords: 'x' strike, '-' hold, '.' rest.
// Melody rhythms: 'x' note, '-' hold, '.' rest.
struct MusicStyle {
    const char* name;
    float bpm;
    int root;                     // MIDI note of the key's tonic in the bass register (e.g. 45 = A2)
    std::array<int, 7> mode;      // semitones of the seven degrees
    std::vector<int> progression; // scale degree (0-based) of each bar's chord, repeating
    bool sevenths;
    int bars;                     // bars in the loop
    const char* kick;
    const char* snare;
    const char* hats;
    const char* openHat;
    const char* clap;
    const char* perc;
    const char* bass;
    const char* chordRhythm;
    std::vector<const char*> melodyRhythms;  // two-bar rhythms, one per phrase kind
    BassSound bassSound;
    ChordSound chordSound;
    LeadSound leadSound;
    int leadOctave;               // octaves above the root for the melody
    float swing;                  // [0..0.5): delay of the off sixteenths, fraction of a step
    float reverb;                 // send [0..1]
    float delayMix;               // lead echo [0..1]
    float drive;                  // master saturation, 1 = clean
    float pump;                   // [0..1] how far the chords and bass duck under each beat
    bool kick808;                 // the long, tuned kick of hip-hop
    bool shaker;                  // the percussion line is a shaker (else a rim click)
    uint32_t seed;
};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kMixolydian = {0, 2, 4, 5, 7, 9, 10};
constexpr std::array<int, 7> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

// The eight tracks: 0 is the menu's, 1..7 the races'.
const MusicStyle& musicStyle(int track);
constexpr int kMusicTrackCount = 8;

}  // namespace cc::synth
