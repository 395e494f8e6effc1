/*
 * Turns a MusicStyle into a looping track and writes it to a ClipSink. The constructor fixes the
 * grid of sixteenth steps in frames and composes the melody. render() then gathers drum hits and
 * bass, chord and lead voices by walking patterns or notes on that grid, with section() thinning
 * or filling the parts by bar. Nothing tonal is synthesised while gathering: each voice is a start
 * frame, gains and a closure that makes the note when called. TrackMaster takes the parts,
 * together with the loop and tail lengths, and feeds the sink.
 */
#include "content/audio/music_composer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "content/audio/biquad.h"
#include "content/audio/music_instruments.h"
#include "content/audio/oscillator.h"
#include "content/audio/reverb.h"
#include "content/audio/sound_effects.h"
#include "content/audio/synth_buffer.h"
#include "content/audio/track_master.h"

namespace cc::synth {

namespace {
constexpr double kTailSeconds = 3.0;  // release and reverb rendered past the loop, then folded back

// The pattern repeats by modulo, so 16 characters cover one bar and 32 cover two. A null or empty
// pattern reads as rests. step must not be negative, since it is cast to size_t.
char at(const char* pattern, int step) {
    if (!pattern || !*pattern) return '.';
    return pattern[size_t(step) % std::strlen(pattern)];
}
// Sixteenths a note starting at `step` is held: itself plus the '-' that follow.
int heldSteps(const char* pattern, int step, int limit) {
    // limit counts the starting step too. It is needed because at() wraps: a note near the loop's
    // end would otherwise go on into the '-' at the pattern's start.
    int n = 1;
    while (n < limit && at(pattern, step + n) == '-') ++n;
    return n;
}
// Rounds down, not towards zero, to agree with mod7 below the tonic: degree -1 gives octave -1 and
// scale step 6, the seventh just under the root.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int mod7(int d) { return ((d % 7) + 7) % 7; }
}  // namespace

MusicComposer::MusicComposer(const MusicStyle& style) : style_(style) {
    // Kept fractional; at 120 bpm a step lasts 0.125 s. The loop length is rounded once from the
    // whole product, so rounding errors don't add up over the steps.
    stepFrames_ = 60.0 / style.bpm / 4.0 * kRateD;
    loopFrames_ = size_t(std::llround(stepFrames_ * 16 * style.bars));
    tailFrames_ = size_t(kTailSeconds * kRateD);
    composeMelody();
}

// Integer shares of the bar count: 16 bars give GROOVE 0-3, A 4-7, B 8-11, BREAK 12-13 and BUILD
// 14-15. Below 8 bars b / 8 is 0, so there is no BUILD.
MusicComposer::Section MusicComposer::section(int bar) const {
    const int b = style_.bars;
    if (bar < b / 4) return Section::GROOVE;
    if (bar < b / 2) return Section::A;
    if (bar < 3 * b / 4) return Section::B;
    if (bar < b - b / 8) return Section::BREAK;
    return Section::BUILD;
}

// Wraps round the progression, so a bar past the end of the loop may be asked for. An empty
// progression stays on the tonic.
int MusicComposer::chordDegree(int bar) const {
    const auto& p = style_.progression;
    return p.empty() ? 0 : p[size_t(bar) % p.size()];
}

// Degrees count from 0 and may leave the octave: degree 9 is baseMidi + 12 + mode[2], degree -1 is
// baseMidi - 12 + mode[6].
int MusicComposer::degreeMidi(int degree, int baseMidi) const {
    return baseMidi + 12 * floorDiv(degree, 7) + style_.mode[size_t(mod7(degree))];
}

// Swing delays only the odd sixteenths, by a fraction of a step, so the beats stay on the grid.
// Rounding comes last, from the absolute position, so no drift builds up.
size_t MusicComposer::stepFrame(int step) const {
    const double swing = (step % 2) ? style_.swing * stepFrames_ : 0.0;
    return size_t(std::llround(step * stepFrames_ + swing));
}

// The melody: two-bar phrases over the chords. Strong beats land on chord tones near the previous
// note, the notes between move by step; a phrase ends on the chord's root or third. Within a section
// the phrases pair up as call and answer, and the answer repeats in the breakdown.
void MusicComposer::composeMelody() {
    melody_.clear();
    const int leadBase = style_.root + 12 * style_.leadOctave;
    for (int bar = 0; bar < style_.bars; bar += 2) {
        const Section s = section(bar);
        if (s == Section::GROOVE || s == Section::BUILD) continue;
        const bool answer = (bar / 2) % 2 == 1;
        // Laid over 32 steps, the two bars of a phrase. Section B takes the second rhythm only
        // when the style has one.
        const char* rhythm = style_.melodyRhythms.empty() ? "x---x---x---x---x---x---x-------"
                             : s == Section::B && style_.melodyRhythms.size() > 1 ? style_.melodyRhythms[1]
                                                                                  : style_.melodyRhythms[0];
        // Phrases with the same role share a seed, so they repeat as a tune does.
        Noise rnd(style_.seed * 131u + uint32_t(s == Section::B) * 17u + uint32_t(answer) * 7u + 1u);
        const int lift = s == Section::B ? 2 : 0;  // the B melody sits a third higher
        // Each phrase starts its walk from the fifth degree (4, counted from 0), not from where
        // the last phrase ended.
        int prev = 4 + lift;
        std::vector<int> onsets;
        for (int k = 0; k < 32; ++k)
            if (at(rhythm, k) == 'x') onsets.push_back(k);
        for (size_t i = 0; i < onsets.size(); ++i) {
            const int k = onsets[i];
            const int chord = chordDegree(bar + k / 16);
            int deg = prev;
            const bool last = i + 1 == onsets.size();
            // The last note is treated as a strong one even off the beat, so the phrase comes to
            // rest on the chord.
            if (last || k % 4 == 0) {
                // Nearest chord tone (root, third, fifth; only root or third at the phrase end) to a
                // target a small random move away.
                const int target = prev + (last ? 0 : rnd.rangeInt(-2, 2));
                // Chord tones lie close enough that the window of four degrees either way holds at
                // least one, so the starting value of best is always replaced. Ties go to the
                // lower note: over chord 0, target 3 is as near to 2 as to 4 and becomes 2.
                int best = target, bestDist = 99;
                for (int d = target - 4; d <= target + 4; ++d) {
                    const int rel = mod7(d - chord);
                    const bool tone = last ? (rel == 0 || rel == 2) : (rel == 0 || rel == 2 || rel == 4);
                    if (tone && std::abs(d - target) < bestDist) best = d, bestDist = std::abs(d - target);
                }
                deg = best;
            } else {
                // Four in ten go up a step, four in ten down, and one in ten leaps two degrees
                // each way.
                const float r = rnd.uniform();
                deg = prev + (r < 0.4f ? 1 : r < 0.8f ? -1 : r < 0.9f ? 2 : -2);
            }
            // The range has the last word, even over the chord tone. prev takes the clamped value,
            // so the walk cannot wander off.
            deg = std::clamp(deg, -1 + lift, 10 + lift);
            prev = deg;
            const int len = heldSteps(rhythm, k, 32 - k);
            const float vel = (k % 4 == 0 ? 0.95f : 0.78f) * (0.92f + 0.08f * rnd.uniform());
            melody_.push_back({bar * 16 + k, len, degreeMidi(deg, leadBase), vel});
        }
    }
}

namespace {
// A drum hit's gain and pan into the mix, as left and right gains.
TrackMixer::Hit drumAt(size_t frame, const std::vector<float>& sound, float gain, float pan) {
    // The hit points at the sound and does not copy it, so the samples must outlive the hit and
    // stay where they are.
    TrackMixer::Hit h{frame, &sound, 0, 0};
    SynthBuffer::panGains(gain, pan, h.gainLeft, h.gainRight);
    return h;
}
}  // namespace

// The caller owns sounds, because the returned hits point into it. It is filled before the first
// hit is made and must not be resized while they are in use.
std::vector<TrackMixer::Hit> MusicComposer::drumHits(std::vector<std::vector<float>>& sounds) const {
    const uint32_t seed = style_.seed;
    enum { kKick, kSnare, kClap, kHat, kOpen, kPerc };
    // The order must match the enum above, which indexes this vector.
    sounds = {drumHit(style_.kick808 ? Drum::KICK_808 : Drum::KICK, seed), drumHit(Drum::SNARE, seed),
              drumHit(Drum::CLAP, seed), drumHit(Drum::HAT, seed), drumHit(Drum::OPEN_HAT, seed),
              drumHit(style_.shaker ? Drum::SHAKER : Drum::RIM, seed)};
    // Other characters give 0, which the tests below take as no hit.
    auto vel = [](char c) { return c == 'X' ? 1.0f : c == 'x' ? 0.8f : c == 'g' ? 0.35f : 0.0f; };
    std::vector<TrackMixer::Hit> out;
    const int steps = style_.bars * 16;
    for (int step = 0; step < steps; ++step) {
        const int bar = step / 16, k = step % 16;
        const Section s = section(bar);
        const size_t f = stepFrame(step);
        const bool fill = bar == style_.bars - 1 && k >= 8;
        if (s != Section::BREAK)
            if (float v = vel(at(style_.kick, step))) out.push_back(drumAt(f, sounds[kKick], 0.9f * v, 0));
        // The roll hits on each of the last eight steps in place of the snare and clap patterns,
        // its gain rising from 0.35 to 0.77.
        if (fill) {
            // A snare roll into the top of the loop, growing louder.
            out.push_back(drumAt(f, sounds[kSnare], 0.35f + 0.06f * float(k - 8), 0.05f));
        } else if (s != Section::BREAK || bar % 2) {
            // In the breakdown the snare and clap play in odd bars only.
            if (float v = vel(at(style_.snare, step))) {
                TrackMixer::Hit h = drumAt(f, sounds[kSnare], 0.6f * v, 0.05f);
                h.send = 0.3f;
                h.sendVelocity = v;
                out.push_back(h);
            }
            if (float v = vel(at(style_.clap, step))) out.push_back(drumAt(f, sounds[kClap], 0.45f * v, -0.05f));
        }
        const float hatGain = s == Section::BREAK ? 0.5f : 1.0f;
        if (float v = vel(at(style_.hats, step))) out.push_back(drumAt(f, sounds[kHat], 0.28f * v * hatGain, 0.3f));
        if (float v = vel(at(style_.openHat, step))) out.push_back(drumAt(f, sounds[kOpen], 0.22f * v * hatGain, -0.25f));
        if (s != Section::GROOVE || bar % 2)
            if (float v = vel(at(style_.perc, step))) out.push_back(drumAt(f, sounds[kPerc], 0.25f * v, 0.45f));
    }
    return out;
}

std::vector<MusicComposer::Voice> MusicComposer::bassVoices() const {
    std::vector<Voice> out;
    const int steps = style_.bars * 16;
    float lastHz = 0;
    for (int step = 0; step < steps; ++step) {
        const int bar = step / 16;
        if (section(bar) == Section::BREAK) continue;
        const char c = at(style_.bass, step);
        // Any other character starts a note; the letters below shift its pitch, and the rest play
        // the chord's root.
        if (c == '.' || c == '-') continue;
        const int chord = chordDegree(bar);
        int midi = degreeMidi(chord, style_.root);
        if (midi > style_.root + 7) midi -= 12;  // keep the bass low and close to the tonic
        // The shifts come after the fold, so they may leave its range: 'o' on root + 7 gives root
        // + 19.
        if (c == 'f') midi += 7;
        if (c == 'o') midi += 12;
        if (c == 'l') midi -= 12;
        // Leads into the next bar by playing that bar's chord root early, folded by the same rule.
        if (c == 'n') {
            midi = degreeMidi(chordDegree(bar + 1), style_.root);
            if (midi > style_.root + 7) midi -= 12;
        }
        const int held = heldSteps(style_.bass, step, steps - step);
        const float hz = midiHz(float(midi));
        const float seconds = float(held * stepSeconds() * 0.92);
        // Only the gliding 808 slides, and not between equal pitches. lastHz survives the
        // breakdown, so the first note after it slides from the last one before.
        const bool slide = style_.bassSound == BassSound::GLIDE_808 && lastHz > 0 && std::fabs(lastHz - hz) > 1;
        const float velocity = step % 4 == 0 ? 0.9f : 0.75f, glide = slide ? lastHz : 0;
        // The closure holds copies of its values and not the composer, so it can be called at any
        // later time.
        Voice v{stepFrame(step), [s = style_.bassSound, hz, seconds, velocity, glide] {
                    return bassNote(s, hz, seconds, velocity, glide);
                }};
        SynthBuffer::panGains(0.55f, 0, v.gainLeft, v.gainRight);
        out.push_back(std::move(v));
        lastHz = hz;
    }
    return out;
}

std::vector<MusicComposer::Voice> MusicComposer::chordVoices() const {
    std::vector<Voice> out;
    const int steps = style_.bars * 16;
    const int window = style_.root + 15;  // chord tones kept in one octave from here: smooth voice leading
    for (int step = 0; step < steps; ++step) {
        if (at(style_.chordRhythm, step) != 'x') continue;
        const int bar = step / 16, chord = chordDegree(bar);
        const int held = heldSteps(style_.chordRhythm, step, steps - step);
        const float seconds = float(held * stepSeconds() * 0.95);
        std::vector<int> notes;
        if (style_.chordSound == ChordSound::POWER) {
            const int r = degreeMidi(chord, style_.root + 12);
            notes = {r, r + 7, r + 12};
        } else {
            for (int t = 0; t < (style_.sevenths ? 4 : 3); ++t) {
                // Stacks thirds on the chord's degree, then moves each note by octaves into the
                // window: with root 45 the window starts at 60, and 45 becomes 69.
                int m = degreeMidi(chord + 2 * t, style_.root);
                while (m < window) m += 12;
                while (m >= window + 12) m -= 12;
                notes.push_back(m);
            }
        }
        const float gain = (style_.chordSound == ChordSound::PAD || style_.chordSound == ChordSound::SUPERSAW ? 0.22f : 0.26f) *
                           (section(bar) == Section::GROOVE ? 0.8f : 1.0f);
        for (size_t i = 0; i < notes.size(); ++i) {
            const float hz = midiHz(float(notes[i]));
            // At most four notes share a step, so a stride of 5 gives each note of the track its
            // own seed.
            const uint32_t seed = uint32_t(step * 5 + int(i));
            // Spreads the notes from left to right in order: three sit at -0.45, 0 and 0.45.
            const float pan = notes.size() > 1 ? -0.45f + 0.9f * float(i) / float(notes.size() - 1) : 0.0f;
            Voice v{stepFrame(step), [s = style_.chordSound, hz, seconds, seed] { return chordNote(s, hz, seconds, 0.9f, seed); }};
            SynthBuffer::panGains(gain, pan, v.gainLeft, v.gainRight);
            v.sendGain = gain;
            out.push_back(std::move(v));
        }
    }
    return out;
}

std::vector<MusicComposer::Voice> MusicComposer::leadVoices() const {
    std::vector<Voice> out;
    for (const Note& n : melody_) {
        const float hz = midiHz(float(n.midi)), seconds = float(n.length * stepSeconds() * 0.9);
        // The gains are left at the defaults of Voice, unlike those of the bass and chords.
        out.push_back({stepFrame(n.step), [s = style_.leadSound, hz, seconds, v = n.velocity, seed = uint32_t(n.step)] {
                           return leadNote(s, hz, seconds, v, seed);
                       }});
    }
    return out;
}

bool MusicComposer::render(ClipSink& sink, float peakTarget) const {
    // Must outlive the rendering below, since the drum hits in parts point into it.
    std::vector<std::vector<float>> drumSounds;
    TrackMixer::Parts parts{drumHits(drumSounds), bassVoices(), chordVoices(), leadVoices()};
    // Four steps make the beat length in frames.
    const TrackMixer::Sound sound{stepFrames_ * 4, style_.pump, style_.delayMix, stepSeconds(), style_.reverb};
    return TrackMaster(parts, sound, loopFrames_, tailFrames_, style_.drive).render(sink, peakTarget);
}

// A track number out of range plays the nearest valid one instead of failing.
bool writeMusicTrack(int track, ClipSink& sink) {
    return MusicComposer(musicStyle(std::clamp(track, 0, kMusicTrackCount - 1))).render(sink, level::MUSIC);
}

std::shared_ptr<AudioClip> musicTrack(int track) {
    ClipMemorySink sink;
    if (!writeMusicTrack(track, sink)) return nullptr;
    std::shared_ptr<AudioClip> clip = sink.clip();
    // Clamped just as in writeMusicTrack, so the name belongs to the style that was rendered.
    clip->name = std::string("music ") + musicStyle(std::clamp(track, 0, kMusicTrackCount - 1)).name;
    return clip;
}

}  // namespace cc::synth
