/*
 * Feeds generated clips into an AudioMixer and examines the frames it returns, with no audio
 * hardware involved. Playing a clip gives a voice id, and mixing is what moves each voice forward,
 * so the tests measure time in mixed frames at 44100 per second. Some tests inspect the samples
 * for level or jumps, others ask whether a voice is still active after a given number of frames.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_test_clips.h"

namespace cc {
namespace {

// A frame is a left and a right sample side by side, hence two floats per frame.
std::vector<float> mixFrames(AudioMixer& m, size_t frames) {
    std::vector<float> out(2 * frames);
    m.mix(out.data(), frames);
    return out;
}

float peakOf(const std::vector<float>& v) {
    float p = 0;
    for (float x : v) p = std::max(p, std::fabs(x));
    return p;
}

TEST(AudioMixer, MonoPlaysOnBothSidesAtItsVolume) {
    AudioMixer m;
    m.play(test::levelClip("dc", 0.1, 0.5f), {0.5f, 1, false, 0});
    auto out = mixFrames(m, 100);
    EXPECT_NEAR(out[0], 0.25f, 1e-3);
    EXPECT_NEAR(out[1], 0.25f, 1e-3);
}

TEST(AudioMixer, AVoiceEndsAfterItsClipAndPitchShortensIt) {
    struct Case {
        float pitch;
        size_t framesUntilEnd;
    };
    // A clip of 0.1 s has 4410 frames. The pitch divides that: 2205 frames at 2 and 8820 at 0.5.
    for (Case c : {Case{1, 4410}, Case{2, 2205}, Case{0.5f, 8820}}) {
        AudioMixer m;
        const VoiceId v = m.play(test::sineClip("s", 0.1), {1, c.pitch, false, 0});
        // Mixing stops 2 frames before the expected end and then goes 2 past it, which leaves room
        // for rounding of the play position.
        mixFrames(m, c.framesUntilEnd - 2);
        EXPECT_TRUE(m.active(v)) << c.pitch;
        mixFrames(m, 4);
        EXPECT_FALSE(m.active(v)) << c.pitch;
    }
}

TEST(AudioMixer, LoopPointsWrapWithoutAJump) {
    // A 100 Hz sine over exactly 10 cycles after a 0.05 s lead-in: looping from 0.05 s to the end.
    auto clip = test::sineClip("loop", 0.15, 100, 0.8f);
    // The loop starts at frame 2205 and runs for 0.1 s, which is 10 whole cycles at 100 Hz. Its
    // end meets its start at the same phase, so a jump could only come from the wrapping.
    clip->loopStart = uint32_t(0.05 * 44100);
    AudioMixer m;
    // Gain changes by the limiter would alter the steps between samples that are measured here.
    m.limiterOn = false;
    const VoiceId v = m.play(clip, {1, 1, true, 0});
    auto out = mixFrames(m, 44100);  // many wraps
    EXPECT_TRUE(m.active(v));
    float maxStep = 0;
    for (size_t i = 2; i < out.size(); i += 2) maxStep = std::max(maxStep, std::fabs(out[i] - out[i - 2]));
    // Amplitude times 2 pi times frequency over the sample rate, about 0.0114 per frame; the check
    // allows 5 percent on top.
    const float sineStep = 0.8f * 6.2832f * 100 / 44100;  // largest step of the sine itself
    EXPECT_LT(maxStep, sineStep * 1.05f);
}

TEST(AudioMixer, PausedVoicesAreSilentAndHoldTheirPlace) {
    AudioMixer m;
    const VoiceId v = m.play(test::levelClip("dc", 0.01, 0.5f), {1, 1, false, 0});
    m.setPaused(v, true);
    // The clip is only 441 frames long, so a voice that kept running during these 44100 would be
    // over before it is resumed.
    EXPECT_EQ(peakOf(mixFrames(m, 44100)), 0);
    m.setPaused(v, false);
    EXPECT_GT(peakOf(mixFrames(m, 10)), 0.4f);
}

TEST(AudioMixer, TheLimiterKeepsAFullScaleCrowdUnderTheCeiling) {
    AudioMixer m;
    // The tones run from 200 to 1051 Hz at full amplitude, so the plain sum can go far above full
    // scale.
    for (int i = 0; i < 24; ++i) m.play(test::sineClip("s", 0.5, 200.0f + 37.0f * float(i), 1.0f), {1, 1, false, 0});
    std::vector<int16_t> pcm;
    m.mixAppend(pcm, 22050);
    int16_t peak = 0;
    for (int16_t s : pcm) peak = std::max<int16_t>(peak, int16_t(std::abs(s)));
    // The ceiling is scaled to 16-bit samples, with one step allowed for rounding.
    EXPECT_LE(peak, int16_t(AudioMixer::kLimiterCeiling * 32768) + 1);
    EXPECT_LT(m.limiterMinGain(), 1.0f);
}

TEST(AudioMixer, BadClipsAndIdsAreIgnored) {
    AudioMixer m;
    // An id of 0 means that no voice was started.
    EXPECT_EQ(m.play(nullptr, {}), 0u);
    auto odd = test::sineClip("s", 0.1);
    odd->channels = 3;
    EXPECT_EQ(m.play(odd, {}), 0u);
    m.setVolume(12345, 1);
    m.stop(0);
    EXPECT_EQ(m.activeCount(), 0);
}

// A clip whose samples went to another device keeps its length: a mixer plays it as silence for
// exactly as long as the clip with its samples, looping the same way.
TEST(AudioMixer, AReleasedClipKeepsItsLengthAndPlaysAsSilence) {
    auto kept = test::sineClip("kept", 0.1);
    auto released = test::sineClip("released", 0.1);
    released->loopStart = kept->loopStart = 441;
    released->releaseSamples();
    EXPECT_FALSE(released->hasSamples());
    EXPECT_EQ(released->frames(), kept->frames());
    EXPECT_DOUBLE_EQ(released->length(), kept->length());
    released->releaseSamples();  // twice changes nothing
    EXPECT_EQ(released->frames(), 4410u);

    AudioMixer m;
    const VoiceId a = m.play(kept, {1, 1.5f, false, 0});
    const VoiceId b = m.play(released, {1, 1.5f, false, 0});
    const VoiceId looped = m.play(released, {1, 1, true, 0.05});
    ASSERT_NE(b, 0u);
    ASSERT_NE(looped, 0u);
    AudioMixer silent;
    silent.play(released, {1, 1, false, 0});
    EXPECT_EQ(peakOf(mixFrames(silent, 1000)), 0.0f);
    // At pitch 1.5 both unlooped voices need 4410 / 1.5 = 2940 frames, so 4000 frames in steps of
    // 10 cover the end, and both must end within the same step.
    for (size_t step = 0; step < 4000; step += 10) {
        mixFrames(m, 10);
        EXPECT_EQ(m.active(a), m.active(b)) << "after " << step + 10 << " frames";
    }
    EXPECT_FALSE(m.active(b));
    EXPECT_TRUE(m.active(looped));
}

}  // namespace
}  // namespace cc
