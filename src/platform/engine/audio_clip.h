#pragma once
// Decoded sound: 16-bit PCM, interleaved when stereo, with an optional loop region.
//
// The samples are needed only by whatever turns them into sound. A sound device with buffers of its
// own copies them once (or reads them from the clip's source file as it plays) and the clip lets
// its copy go (releaseSamples); so does a game that plays nothing. The clip keeps its length and
// loop points, so everything timed by it is unchanged.

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;                // 1 or 2
    std::vector<int16_t> samples;    // frames * channels; empty once released
    uint32_t loopStart = 0;          // frame where a looping play wraps back to
    uint32_t loopEnd = 0;            // frame where it wraps; 0 = the end
    // Where the samples can be read again once released: a file holding them as they are here,
    // from byte sourceOffset on (a track in the sound cache). A device may play the clip from there
    // a little at a time instead of holding it whole. Empty: nowhere.
    std::string sourceFile;
    uint64_t sourceOffset = 0;

    size_t frames() const {
        if (samples.empty()) return releasedFrames_;
        return channels ? samples.size() / size_t(channels) : 0;
    }
    double length() const { return sampleRate ? double(frames()) / sampleRate : 0; }  // seconds
    bool hasSamples() const { return !samples.empty(); }
    // Frees the samples and keeps the length; a mixer plays a released clip as silence.
    void releaseSamples() {
        releasedFrames_ = frames();
        std::vector<int16_t>().swap(samples);
    }

private:
    size_t releasedFrames_ = 0;  // frames() once the samples are gone
};

}  // namespace cc
