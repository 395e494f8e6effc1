// The eight tracks of the game. Each has its own tempo, key, mode and instruments; the seed drives
// the melody.

#include <algorithm>

#include "content/audio/music_style.h"

namespace cc::synth {

namespace {

using B = BassSound;
using C = ChordSound;
using L = LeadSound;

// Fields: name, bpm, root, mode, progression, sevenths, bars, kick, snare, hats, openHat, clap, perc,
// bass, chordRhythm, melodyRhythms, bass, chords, lead, leadOctave, swing, reverb, delay, drive, pump,
// kick808, shaker, seed.
// Built on first use: the styles hold vectors, and a track may be asked for during static set-up.
const MusicStyle* styles() {
    static const MusicStyle kStyles[kMusicTrackCount] = {
    // menu1: a relaxed garage lounge in E-flat major, electric piano sevenths, brushed swing.
    {"Garage Lounge", 96, 39, kMajor, {0, 5, 3, 4}, true, 16,
     "x.........x.....", "....x.......x...", "x.x.x.x.x.x.x.xg", "", "", "..x...x...x..xx.",
     "r-..f.r.o-..f.n.", "x-----x---x-----",
     {"x-.xx-x-x---..x-x-.xx-x-x-------", "x---x.x-x-x.x---x---x.x-x-------"},
     B::SUB, C::EPIANO, L::FLUTE, 2, 0.14f, 0.45f, 0.25f, 1, 0, false, true, 1},
    // 1: synthwave night drive in A minor.
    {"Neon Highway", 118, 45, kMinor, {0, 5, 2, 6}, false, 16,
     "x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", "..............x.", "", "",
     "r.r.r.r.o.r.r.n.", "x---------------",
     {"x-x-x---x-x-x---x-x-x---x-------", "x---x---x-x-x---x-----x-x-------"},
     B::SAW, C::PAD, L::SAW, 2, 0, 0.5f, 0.35f, 1, 0.25f, false, false, 2},
    // 2: drum and bass in F minor, rolling two-step beat and a reese bass.
    {"Night Rush", 172, 41, kMinor, {0, 0, 5, 6}, false, 32,
     "x.........x.....", "....x.......x..g", "x.xxx.x.x.xxx.xg", "", "", "......x.......x.",
     "r-----.r--f-----", "x---------------",
     {"x-----x-----x---x-----x---------", "x---x---x-------x---x---x-x-----"},
     B::REESE, C::PAD, L::BELL, 2, 0, 0.4f, 0.3f, 1.1f, 0, false, false, 3},
    // 3: electro house in G minor, four to the floor, pumping stabs.
    {"Bass Drop", 128, 43, kMinor, {0, 6, 5, 4}, false, 16,
     "x...x...x...x...", "", "gxgxgxgxgxgxgxgx", "..x...x...x...x.", "....x.......x...", "",
     "..r...r...r..or.", "..x...x..x..x...",
     {"x.x.x.x.x-x-x---x.x.x.x.x-x-----", "x-x-x-..x-x-x-..x-x-x-x-x-------"},
     B::PLUCK, C::STAB, L::SQUARE, 2, 0, 0.35f, 0.3f, 1.1f, 0.6f, false, false, 4},
    // 4: driving rock in E minor: power chords, eighth-note bass, overdriven lead.
    {"Redline", 140, 40, kMinor, {0, 0, 6, 5}, false, 32,
     "x.x.....x.x.x...", "....X.......X...", "x.x.x.x.x.x.x.x.", "..............x.", "", "",
     "r.r.r.r.r.r.r.rn", "x-x-x-x-x-x-x-x-",
     {"x---x-x-x---x---x-x-x-x-x-------", "x-x-x---x-x-x---x-------x-x-x-x-"},
     B::DIRTY, C::POWER, L::GUITAR, 2, 0, 0.25f, 0.15f, 1.8f, 0, false, false, 5},
    // 5: disco funk in D dorian, slap bass, clav and brass.
    {"Disco Boulevard", 112, 38, kDorian, {0, 3}, true, 16,
     "x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", "", "x..x..x...x..x..",
     "r..ro.r..fr.o.rn", "..x..x.x..x..x.x",
     {"x-x.x-..x-x-x---....x-x-x-x-x---", "x-..x-..x-x-x-x-x---x---x-------"},
     B::SLAP, C::CLAV, L::BRASS, 2, 0.12f, 0.3f, 0.2f, 1.1f, 0.15f, false, true, 6},
    // 6: uplifting trance in C-sharp minor: supersaws, offbeat rolling bass, plucked arpeggios.
    {"Horizon", 138, 37, kMinor, {5, 6, 0, 0}, false, 32,
     "x...x...x...x...", "", "..x...x...x...x.", "..x...x...x...x.", "....x.......x...", "",
     ".rrr.rrr.rrr.rrr", "x---------------",
     {"x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.", "x-x-x-x-x-x-x-x-x-x-x-x-x---x---"},
     B::SAW, C::SUPERSAW, L::PLUCK, 3, 0, 0.55f, 0.4f, 1.05f, 0.7f, false, false, 7},
    // 7: half-time trap in B-flat minor: 808 glides, hi-hat rolls, a bell melody.
    {"Low Rider", 88, 34, kPhrygian, {0, 0, 5, 1}, false, 16,
     "x......x..x.....", "........x.......", "x.x.x.x.xxx.x.x.x.x.x.x.x.xxxxxx", "", "........x.......", "",
     "r------.r-.r----", "x-------x-------",
     {"x--.x--.x-..x---x--.x--.x-x-x---", "x-x-x--.x--.x---x-x-x--.x-------"},
     B::GLIDE_808, C::PAD, L::BELL, 3, 0.08f, 0.35f, 0.3f, 1.2f, 0, true, false, 8},
    };
    return kStyles;
}

}  // namespace

const MusicStyle& musicStyle(int track) { return styles()[std::clamp(track, 0, kMusicTrackCount - 1)]; }

}  // namespace cc::synth
