// A music track made a block at a time, in two passes, against the same track mixed whole and
// mastered in one go: the same 16-bit samples within rounding, for loops that do and do not end on
// a block, and for a tail longer than the loop. And a track goes into a cache file as it is made
// exactly as it goes into memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/audio/biquad.h"
#include "content/audio/clip_file.h"
#include "content/audio/music_composer.h"
#include "content/audio/synth_buffer.h"
#include "content/audio/track_master.h"
#include "support/test_world.h"

namespace cc::synth {
namespace {

std::vector<float> tone(float hz, size_t frames, float decay) {
    std::vector<float> v(frames);
    for (size_t i = 0; i < frames; ++i) v[i] = std::sin(float(i) * hz * 6.2831853f / 44100.0f) * std::exp(-decay * float(i) / 44100.0f);
    return v;
}

struct Shape {
    const char* name;
    size_t loop, tail;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class StreamedTrack : public testing::TestWithParam<Shape> {
protected:
    // A few drums, a sent snare, bass and chord notes through the pumped bus, and a lead, spread
    // over the loop and ringing past its end.
    void SetUp() override {
        kick = tone(60, 9000, 8);
        snare = tone(900, 5000, 20);
        const size_t loop = GetParam().loop;
        for (size_t f = 0; f < loop; f += loop / 7 + 1) {
            TrackMixer::Hit k{f, &kick, 0.8f, 0.7f};
            TrackMixer::Hit s{f + loop / 14, &snare, 0.4f, 0.5f, 0.3f, 0.8f};
            parts.drums.push_back(k);
            parts.drums.push_back(s);
        }
        for (size_t n = 0; n < 5; ++n) {
            const size_t at = n * loop / 5;
            const float hz = 110.0f * float(n + 1);
            parts.bass.push_back({at, [hz] { return tone(hz, 12000, 3); }, 0.6f, 0.5f, 0});
            parts.chords.push_back({at + 300, [hz] { return tone(hz * 1.5f, 20000, 1); }, 0.3f, 0.35f, 0.2f});
            parts.lead.push_back({at + 700, [hz] { return tone(hz * 2, 7000, 5); }});
        }
    }
    TrackMixer::Sound sound{44100.0 * 0.5, 0.4f, 0.3f, 0.125, 0.35f};
    std::vector<float> kick, snare;
    TrackMixer::Parts parts;
};

// The whole track in floats, mastered as one buffer.
std::shared_ptr<AudioClip> masteredWhole(const TrackMixer::Parts& parts, const TrackMixer::Sound& sound, size_t loop,
                                         size_t tail, float drive, float peakTarget) {
    SynthBuffer mix(loop + tail, true);
    TrackMixer mixer(parts, sound, loop + tail);
    std::vector<float> l(TrackMixer::kBlock), r(TrackMixer::kBlock);
    for (size_t n; (n = mixer.next(l.data(), r.data())) > 0;) {
        std::copy_n(l.begin(), n, mix.left.begin() + std::ptrdiff_t(mixer.at() - n));
        std::copy_n(r.begin(), n, mix.right.begin() + std::ptrdiff_t(mixer.at() - n));
    }
    const float norm = 1.0f / mix.peak();
    OnePole dcL(30), dcR(30);
    for (size_t i = 0; i < mix.frames(); ++i) {
        mix.left[i] = softClip(dcL.highpass(mix.left[i] * norm) * drive * 1.2f);
        mix.right[i] = softClip(dcR.highpass(mix.right[i] * norm) * drive * 1.2f);
    }
    mix.wrapTail(loop);
    return mix.toClip("whole", peakTarget);
}

TEST_P(StreamedTrack, IsTheWholeMixMasteredWithinRounding) {
    const Shape shape = GetParam();
    ClipMemorySink sink;
    ASSERT_TRUE(TrackMaster(parts, sound, shape.loop, shape.tail, 1.4f).render(sink, 0.8f));
    auto streamed = sink.clip();
    auto whole = masteredWhole(parts, sound, shape.loop, shape.tail, 1.4f, 0.8f);
    ASSERT_TRUE(streamed);
    EXPECT_EQ(streamed->channels, 2);
    EXPECT_EQ(streamed->frames(), shape.loop);
    ASSERT_EQ(streamed->samples.size(), whole->samples.size());
    int most = 0;
    size_t differ = 0, peak = 0;
    for (size_t i = 0; i < whole->samples.size(); ++i) {
        const int d = std::abs(int(streamed->samples[i]) - int(whole->samples[i]));
        most = std::max(most, d);
        differ += d != 0;
        peak = std::max<size_t>(peak, size_t(std::abs(int(streamed->samples[i]))));
    }
    EXPECT_LE(most, 1) << "rounding only";
    EXPECT_LT(double(differ), 0.01 * double(whole->samples.size()));
    EXPECT_NEAR(double(peak), 0.8 * 32767, 1.0) << "the loop's peak is the target";
}

INSTANTIATE_TEST_SUITE_P(Track, StreamedTrack,
                         testing::Values(Shape{"LoopEndingOnABlock", 4 * TrackMixer::kBlock, 5000},
                                         Shape{"LoopEndingMidBlock", 3 * TrackMixer::kBlock + 123, 7000},
                                         Shape{"TailLongerThanTheLoop", 3000, 8000}),
                         [](const testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

// A short track of the game's own style (two bars, so its reverb tail outlasts the loop): made
// into a cache file and into memory, the same clip.
TEST(MusicComposer, ATrackStreamedIntoItsFileIsTheTrackMadeInMemory) {
    MusicStyle style = musicStyle(3);
    style.bars = 2;
    style.bpm = 240;
    const MusicComposer composer(style);
    ClipMemorySink memory;
    ASSERT_TRUE(composer.render(memory, 0.7f));
    test::TempDir dir;
    const std::string file = dir.path + "/music_3.clip";
    ClipFileWriter writer(file);
    ASSERT_TRUE(composer.render(writer, 0.7f));
    auto back = readClipFile(file, "music/3");
    ASSERT_TRUE(back) << "whole, with a checksum that holds";
    EXPECT_EQ(back->samples, memory.clip()->samples);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->frames(), composer.loopFrames());
}

}  // namespace
}  // namespace cc::synth
