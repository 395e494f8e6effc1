#pragma once
// The master of a music track, made without holding the track in floats. The master removes the
// rumble below 30 Hz and saturates the mix scaled to its peak; the sound past the loop's end is
// folded back onto its start, and the 16-bit samples are scaled to the loop's peak. Both peaks are
// of the whole track, so the mix is made twice, a block at a time:
//   1. for the mix's peak, the filtered loop's largest sample, and the filtered start and tail
//      (only those two stretches are kept: a few seconds, where the fold adds them up);
//   2. for the loop's samples, written to the sink as they come (the start, known already, first).
// The filter is linear, so filtering the mix before scaling it is the same up to float rounding.

#include <cstddef>

#include "content/audio/clip_sink.h"
#include "content/audio/track_mixer.h"

namespace cc::synth {

class TrackMaster {
public:
    // loopFrames of track, and tailFrames of release and reverb past it to fold back.
    TrackMaster(const TrackMixer::Parts& parts, const TrackMixer::Sound& sound, size_t loopFrames, size_t tailFrames,
                float drive);
    // Writes the stereo loop to sink, its peak at peakTarget of full scale; false when the sink fails.
    bool render(ClipSink& sink, float peakTarget) const;

private:
    float master(float filtered, float norm) const;

    const TrackMixer::Parts& parts_;
    TrackMixer::Sound sound_;
    size_t loopFrames_, tailFrames_;
    float drive_;
};

}  // namespace cc::synth
