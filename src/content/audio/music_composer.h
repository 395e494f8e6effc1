#pragma once
// Turns a MusicStyle into a looping stereo track: an arrangement of sections (groove, melody A,
// melody B, breakdown, build with a drum fill), a generated melody that follows the chords, and a
// mix with reverb, echo and a little saturation. The sound past the loop's end is folded back onto
// its start, so the track repeats without a seam.

#include <memory>
#include <vector>

#include "content/audio/clip_sink.h"
#include "content/audio/music_style.h"
#include "content/audio/track_mixer.h"
#include "platform/engine/audio_clip.h"

namespace cc::synth {

class MusicComposer {
public:
    explicit MusicComposer(const MusicStyle& style);

    // Writes the track, 16-bit stereo with its peak at peakTarget of full scale, to sink a block at
    // a time (see TrackMaster); false when the sink fails.
    bool render(ClipSink& sink, float peakTarget) const;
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
    using Voice = TrackMixer::Voice;
    // The drum hits, in the order they are mixed; their sounds go into `sounds`.
    std::vector<TrackMixer::Hit> drumHits(std::vector<std::vector<float>>& sounds) const;
    std::vector<Voice> bassVoices() const;
    std::vector<Voice> chordVoices() const;
    std::vector<Voice> leadVoices() const;

    const MusicStyle& style_;
    double stepFrames_;
    size_t loopFrames_;
    size_t tailFrames_;
    std::vector<Note> melody_;
};

// Track 0 is the menu's ("music/menu1"), 1..7 the races' ("music/1" .. "music/7").
std::shared_ptr<AudioClip> musicTrack(int track);
// The same track written to sink as it is made (never held whole); false when the sink fails.
bool writeMusicTrack(int track, ClipSink& sink);

}  // namespace cc::synth
