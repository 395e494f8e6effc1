#pragma once
// The instruments of the music: each renders one note (or one drum hit) as a mono signal at
// 44.1 kHz, peak about 1, including its release.

#include <vector>

#include "content/audio/music_style.h"

namespace cc::synth {

enum class Drum { KICK, KICK_808, SNARE, CLAP, HAT, OPEN_HAT, RIM, SHAKER };

std::vector<float> drumHit(Drum d, uint32_t seed);
// hz, the note's held length in seconds, velocity [0..1]; glideFromHz > 0 slides into the note.
std::vector<float> bassNote(BassSound s, float hz, float seconds, float velocity, float glideFromHz = 0);
std::vector<float> chordNote(ChordSound s, float hz, float seconds, float velocity, uint32_t seed);
std::vector<float> leadNote(LeadSound s, float hz, float seconds, float velocity, uint32_t seed);

}  // namespace cc::synth
