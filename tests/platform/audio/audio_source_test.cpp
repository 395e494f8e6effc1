/*
 * Follows AudioSource components in a test world through play, pause, stop, one-shots, disabling
 * and destruction. Calls on a source reach the installed NullAudioDevice, which records them as
 * events and owns a mixer, while the world's frames, 60 to a second, move playback on. The tests
 * therefore compare the source's own state with the recorded events or the active voices. The
 * device has to be installed before sources are made, and the last test shows that a source keeps
 * its timing with none installed.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/null_audio_device.h"
#include "platform/audio/audio_test_clips.h"
#include "support/test_world.h"

namespace cc {
namespace {

// Members are destroyed in reverse order, so the world and its sources go first and can still
// reach the device while they shut down.
struct AudioSourceTest : testing::Test {
    NullAudioDevice device;  // outlives the world
    test::TestWorld tw;
    AudioSourceTest() { installAudioDevice(tw.world, device); }

    AudioSource* makeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* s = tw.world.createObject("src")->addComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
    std::vector<AudioEvent::Kind> kinds() const {
        std::vector<AudioEvent::Kind> k;
        for (auto& e : device.events()) k.push_back(e.kind);
        return k;
    }
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnRealTimeAndLoopsGoOn) {
    AudioSource* once = makeSource(test::sineClip("once", 0.5));
    AudioSource* looped = makeSource(test::sineClip("loop", 0.5), true);
    once->play();
    looped->play();
    tw.world.time().timeScale = Time::kPausedTimeScale;  // a paused game does not hold sound back
    // 27 frames are 0.45 s, just short of the 0.5 s clip; 5 more make 0.533 s, which ends one
    // source and puts the looped one 0.033 s into its second round.
    tw.frames(27);
    EXPECT_TRUE(once->isPlaying());
    tw.frames(5);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 32.0 / 60 - 0.5, 1e-6);  // wrapped back into the loop
}

TEST_F(AudioSourceTest, PitchSpeedsPlaybackUp) {
    AudioSource* s = makeSource(test::sineClip("c", 1.0));
    s->setPitch(2);
    s->play();
    // At double pitch the 1 s clip lasts 0.5 s, or 30 frames, so the checks sit at 29 and 31.
    tw.frames(29);
    EXPECT_TRUE(s->isPlaying());
    tw.frames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsPositionAndStopEndsEverything) {
    AudioSource* s = makeSource(test::sineClip("c", 1.0));
    s->play();
    tw.frames(30);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    tw.frames(60);
    // Only the 30 frames before the pause count; the 60 paused ones leave the position at 0.5 s.
    EXPECT_NEAR(s->time(), 0.5, 1e-6);
    s->unpause();
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(kinds(), (std::vector<AudioEvent::Kind>{AudioEvent::PLAY, AudioEvent::PAUSE, AudioEvent::UNPAUSE,
                                                      AudioEvent::STOP}));
}

TEST_F(AudioSourceTest, OneShotsOverlapCountAsPlayingAndFollowTheSourceVolume) {
    AudioSource* s = makeSource(nullptr);
    s->setVolume(0.5f);
    s->playOneShot(test::sineClip("a", 0.3), 0.5f);
    s->playOneShot(test::sineClip("b", 0.6));
    ASSERT_EQ(device.events().size(), 2u);
    // A one-shot's own volume is multiplied by the source's: 0.5 times 0.5 gives 0.25, and the
    // second, with no volume given, gets the source's 0.5.
    EXPECT_FLOAT_EQ(device.events()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(device.events()[1].volume, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    // The shots last 18 and 36 frames. After 30 only the longer one keeps the source playing, and
    // after 38 neither does.
    tw.frames(30);
    EXPECT_TRUE(s->isPlaying());  // b still sounds
    tw.frames(8);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectMidPlayStopsItsVoicesAndClearsReferences) {
    AudioSource* s = makeSource(test::sineClip("c", 2.0), true);
    s->play();
    s->playOneShot(test::sineClip("shot", 1.0));
    AudioSourceRef ref = s;
    tw.frames(2);
    tw.world.destroy(&s->gameObject());
    tw.frames(1);
    // The reference does not keep the source alive; it turns empty once the object is gone.
    EXPECT_FALSE(ref);
    EXPECT_EQ(device.mixer().activeCount(), 0);
}

TEST_F(AudioSourceTest, APlayBeforeTheSourceWakesStartsWhenItWakes) {
    AudioSource* s = nullptr;
    {
        // Inside the scope the new source is not yet awake, so play() is only remembered and the
        // device hears of it when the scope ends.
        World::ConstructionScope scope(tw.world);
        s = makeSource(test::sineClip("early", 1.0), true);
        s->play();
        EXPECT_EQ(device.events().size(), 0u);
    }
    ASSERT_EQ(device.playedClips(), std::vector<std::string>{"early"});
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndBadValuesAreHeld) {
    AudioSource* s = makeSource(test::sineClip("c", 1.0), true);
    s->setVolume(7);
    EXPECT_EQ(s->volume(), 1);
    // NaN fails every comparison and can slip through a plain clamp, so it needs its own case;
    // here it ends as silence.
    s->setVolume(std::nanf(""));
    EXPECT_EQ(s->volume(), 0);
    s->setPitch(-3);
    EXPECT_GT(s->pitch(), 0);
    s->play();
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->play();  // a disabled source stays silent
    EXPECT_FALSE(s->isPlaying());
    s->playOneShot(nullptr);
}

TEST(AudioSourceWithoutDevice, BehavesTheSame) {
    test::TestWorld tw;
    auto* s = tw.world.createObject("src")->addComponent<AudioSource>();
    s->clip = test::sineClip("c", 0.25);
    s->play();
    EXPECT_TRUE(s->isPlaying());
    // The clip lasts 0.25 s, which is 15 frames, so it is over after 16.
    tw.frames(16);
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace cc
