/*
 * Drives a SoundManager through a fake audio device and checks which clips are started, at what
 * volume and in what state the sources are left. The fixture's build() sets up the manager, device
 * records play events, and tw advances the frames that fades need. Tests clear the event log just
 * before the call under test, because starting a scene may already have logged sounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "sound_manager_fixture.h"

namespace cc {
namespace {

using test::SoundManagerTest;

// The scene is reloaded sixty times, so the last track number has to outlive the manager, which is
// rebuilt by each load.
TEST_F(SoundManagerTest, RaceMusicNeverRepeatsThePreviousRacesTrack) {
    std::vector<int> drawn;
    tw.world.scenes().registerScene("lvl1_yeni", 5, [this](World&) { build(); });
    for (int race = 0; race < 60; ++race) {
        tw.world.scenes().loadScene("lvl1_yeni");
        tw.frames(2);
        drawn.push_back(SoundLinks::lastPlayedMusicNo());
        ASSERT_EQ(sm->audioSourceInGameMusic->clip->name, "music/" + std::to_string(drawn.back()));
    }
    std::set<int> seen(drawn.begin(), drawn.end());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // Only neighbours are compared: 3, 5, 3 is allowed, 3, 3 is not.
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]) << "race " << i;
}

TEST_F(SoundManagerTest, RaceMusicFadesInFromSilence) {
    build();
    AudioSource* music = sm->audioSourceInGameMusic.get();
    EXPECT_TRUE(music->isPlaying());
    // No frame has run since build(), so the fade has hardly begun; the source must already be
    // playing or there would be nothing to fade.
    EXPECT_LT(music->volume(), 0.05f);
    EXPECT_TRUE(sm->fadingIn);
}

TEST_F(SoundManagerTest, HornTypesPickTheirListAndOtherTypesAreSilent) {
    build();
    device.clearEvents();
    for (int type : {0, 4, -1}) sm->playRandomHornType(type);
    EXPECT_TRUE(device.events().empty());
    const struct {
        int type;
        const char* prefix;
    } cases[] = {{1, "car"}, {2, "minibus"}, {3, "truck"}};
    for (auto c : cases)
        for (int i = 0; i < 10; ++i) {
            device.clearEvents();
            sm->playRandomHornType(c.type);
            ASSERT_EQ(device.playedClips().size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(device.playedClips()[0].rfind(c.prefix, 0), 0u) << device.playedClips()[0];
        }
}

TEST_F(SoundManagerTest, LaunchSkidsComeFromTheFirstTwoClips) {
    build();
    std::set<std::string> launch, any;
    for (int i = 0; i < 80; ++i) {
        device.clearEvents();
        sm->playLaunchSkidAudio();
        // With no clip played, at(0) throws and fails the test instead of recording an empty name.
        launch.insert(device.playedClips().at(0));
        device.clearEvents();
        sm->playSkidAudio();
        any.insert(device.playedClips().at(0));
    }
    EXPECT_EQ(launch, (std::set<std::string>{"skid1", "skid2"}));
    EXPECT_EQ(any.size(), 4u);
}

TEST_F(SoundManagerTest, EffectsAreOneShotsAtTheirSourcesVolume) {
    build();
    sm->setSoundVolume(0.5f);
    device.clearEvents();
    sm->playCrashAudio(80);
    sm->playRandomHit();
    ASSERT_EQ(device.events().size(), 2u);
    // The crash source has weight 1 and the hit source 0.7, so a setting of 0.5 gives 0.5 and
    // 0.35.
    EXPECT_FLOAT_EQ(device.events()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(device.events()[1].volume, 0.35f);
    EXPECT_FALSE(device.events()[0].loop);
    // Lists the scene left empty play nothing.
    sm->playRandomThunder();
    sm->playRandomPoliceRadio();
    EXPECT_EQ(device.events().size(), 2u);
}

TEST_F(SoundManagerTest, OurSirenResetsOnlyWhileSwitchedOn) {
    build();
    sm->resetOurAmbulanceSiren();
    EXPECT_FALSE(sm->audioOurAmbulanceSiren->isPlaying());
    sm->setSirenOn(true);
    EXPECT_TRUE(sm->getSirenOn());
    sm->resetOurAmbulanceSiren();
    EXPECT_TRUE(sm->audioOurAmbulanceSiren->isPlaying());
    EXPECT_NEAR(sm->audioOurAmbulanceSiren->volume(), SoundManager::soundVolume * 0.7f, 1e-6);
    sm->setSirenOn(false);
    sm->stopOurAmbulanceSiren();
    // With the siren switched off, a fade-in must not start the source either.
    sm->fadeInOurAmbulanceSiren(0.35f);
    EXPECT_FALSE(sm->audioOurAmbulanceSiren->isPlaying());
}

TEST_F(SoundManagerTest, ASourceDestroyedByItsOwnerIsSkipped) {
    build();
    AudioSource* siren = addSource("ambulanceSiren");
    sm->setAudioAmbulanceSiren(siren);
    siren->play();
    sm->fadeOutAmbulanceSiren(1);
    tw.frames(10);
    // The one-second fade is only 10 frames old here, so its target disappears while the tween is
    // still running.
    tw.world.destroy(&siren->gameObject());
    tw.frames(80);  // the tween finds its source gone
    sm->fadeInAmbulanceSiren(1);
    sm->pauseAmbulanceSiren();
    sm->stopAmbulanceSiren();
    sm->setSoundVolume(0.4f);
    EXPECT_FALSE(sm->audioAmbulanceSiren);
}

TEST_F(SoundManagerTest, EnginePitchAndTheSuspectsEngine) {
    build();
    AudioSource* ai = addSource("aiEngineAudioSource");
    sm->setAudioAICarEngine(ai);
    sm->setCarEngineSound(test::toneClip("suspect", 1), true);
    sm->setCarEngineVolume(0.2f, true);  // the suspect ignores the model's value
    // The suspect's weight is 1.25, capped at 1: the first-launch setting of 0.75 gives 0.9375,
    // and the 0.2 passed above leaves no trace.
    EXPECT_NEAR(ai->volume(), SoundManager::soundVolume * 1.25f > 1 ? 1 : SoundManager::soundVolume * 1.25f, 1e-6);
    sm->setCarEnginePitch(1.7f, true);
    sm->playCarEngine(true);
    EXPECT_FLOAT_EQ(ai->pitch(), 1.7f);
    EXPECT_TRUE(ai->isPlaying());
    sm->stopMotor(true);
    EXPECT_FALSE(ai->isPlaying());
    EXPECT_EQ(ai->volume(), 0);
}

}  // namespace
}  // namespace cc
