#pragma once
// Turns a MusicStyle into a looping stereo track: an arrangement of sections (groove, melody A,
// melody B, breakdown, build with a drum fill), a generated melody that follows the chords, and a
// mix with reverb, echo and a little saturation. The sound past the loop's end is folded back onto
// its start, so the track repeats without a seam.

#include <functional>
#include <memory>
#include <vector>

#include "content/audio/music_style.h"
#include "content/audio/synth_buffer.h"
#include "platform/engine/audio_clip.h"

namespace cc::synth {

class MusicComposer {
public:
    explicit MusicComposer(const MusicStyle& style);

    SynthBuffer render();
    size_t loopFrames() const { return loopFrames_; }
    double stepSeconds() const { return stepFrames_ / kRateD; }

    struct Note {
        int step;      // sixteenth from the loop's start
        int length;    // sixteenths held
        int midi;
        float velocity;
    };
    // The melody, in loop order (exposed for tests: it follows the chords and the arrangement).
    const std::vector<Note>& melody() const { return melody_; }

private:
    static constexpr double kRateD = 44100.0;
    enum class Section { GROOVE, A, B, BREAK, BUILD };
    Section section(int bar) const;
    int chordDegree(int bar) const;
    int degreeMidi(int degree, int baseMidi) const;  // scale degree (any integer) above baseMidi
    size_t stepFrame(int step) const;
    void composeMelody();
    void renderDrums(SynthBuffer& mix, std::vector<float>& send);
    // A note of the bass, the chords or the lead, made only while it sounds (see renderVoices).
    struct Voice {
        size_t start;                               // frame
        std::function<std::vector<float>()> make;   // its samples, mono
        float gainLeft = 1, gainRight = 1;          // into the bus (bass, chords)
        float sendGain = 0;                         // into the reverb (chords)
    };
    std::vector<Voice> bassVoices() const;
    std::vector<Voice> chordVoices() const;
    std::vector<Voice> leadVoices() const;
    void renderVoices(SynthBuffer& mix, std::vector<float>& send);

    const MusicStyle& style_;
    double stepFrames_;
    size_t loopFrames_;
    size_t totalFrames_;
    std::vector<Note> melody_;
};

// Track 0 is the menu's ("music/menu1"), 1..7 the races' ("music/1" .. "music/7").
std::shared_ptr<AudioClip> musicTrack(int track);

}  // namespace cc::synth
