/*
 * These tests start fades on a SoundManager, step the test world frame by frame, and read back
 * volumes, playing states and the shared fade flags. Each test calls build() first, directly or
 * through a scene's builder, because the fixture has no manager until then. Timing is checked by
 * counting frames of 1/60 s, with a few spare frames for rounding. Pausing the game separates two
 * clocks: the race music goes on fading in real time, while the engine's fade waits for game time.
 */
#include <gtest/gtest.h>

#include "sound_manager_fixture.h"
#include "support/case_names.h"

namespace cc {
namespace {

using test::SoundManagerTest;

// Frames of 1/60 s until pred holds (at most limit).
template <class P>
int framesUntil(test::TestWorld& tw, P pred, int limit = 2000) {
    // The condition is tested before the first frame, so one that already holds gives 0. One that
    // never holds gives the limit, over 33 s by default, which fails the callers' timing checks.
    int n = 0;
    while (!pred() && n < limit) {
        tw.frames(1);
        ++n;
    }
    return n;
}

struct FrameFadeCase {
    float toVolume, fadeTime;
};
// GoogleTest finds this printer through the argument's namespace, so it has to stay in the same
// namespace as FrameFadeCase.
void PrintTo(const FrameFadeCase& c, std::ostream* os) { test::printCase(os, "toVolume", c.toVolume, "fadeTime", c.fadeTime); }
class FrameStepFadeIn : public SoundManagerTest, public testing::WithParamInterface<FrameFadeCase> {};

// One volume unit per fadeTime: a fade to 0.26 ends after 0.26 × fadeTime, not after fadeTime.
TEST_P(FrameStepFadeIn, EndsAfterTargetTimesFadeTime) {
    const auto [to, fadeTime] = GetParam();
    build();
    tw.frames(120);  // the race music's own fade-in (which shares the flag) is over
    AudioSource* s = addSource("music");
    sm->fadein(to, fadeTime, s);
    EXPECT_TRUE(sm->fadingIn);
    EXPECT_TRUE(s->isPlaying());
    const int frames = framesUntil(tw, [&] { return !sm->fadingIn; });
    EXPECT_NEAR(frames / 60.0, to * fadeTime, 2.0 / 60) << to << " " << fadeTime;
    EXPECT_FLOAT_EQ(s->volume(), to);
}
// The first two cases should last 0.26 s and 0.78 s, the others 1.5 s and 1 s. A fade that took
// plain fadeTime would pass only the third.
INSTANTIATE_TEST_SUITE_P(Fades, FrameStepFadeIn,
                         testing::Values(FrameFadeCase{0.26f, 1}, FrameFadeCase{0.26f, 3}, FrameFadeCase{1, 1.5f},
                                         FrameFadeCase{0.5f, 2}), test::PrintedCaseName());

TEST_F(SoundManagerTest, FrameStepFadeOutStopsAndRestoresTheVolume) {
    build();
    AudioSource* s = addSource("loop");
    s->setVolume(0.8f);
    s->play();
    sm->fadeout(1, s);
    EXPECT_TRUE(sm->fadingOut);
    const int frames = framesUntil(tw, [&] { return !sm->fadingOut; });
    EXPECT_NEAR(frames / 60.0, 0.8, 2.0 / 60);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.8f);
}

TEST_F(SoundManagerTest, FadeOutAndDestroyRemovesTheObject) {
    build();
    AudioSource* s = addSource("MenuMusicLike");
    s->play();
    // The reference turns false once the source is destroyed, whereas the plain pointer would
    // dangle. It is checked at 30 frames, midway through the fade, and again at 70, past its end.
    AudioSourceRef ref = s;
    sm->fadeoutAndDestroy(1, s);
    tw.frames(30);
    EXPECT_TRUE(ref);
    tw.frames(40);
    EXPECT_FALSE(ref);
    EXPECT_EQ(tw.world.find("MenuMusicLike"), nullptr);
}

TEST_F(SoundManagerTest, RaceMusicFadesOnRealTimeWhileTheGameIsPaused) {
    build();
    tw.frames(120);
    AudioSource* music = sm->audioSourceInGameMusic.get();
    ASSERT_TRUE(music->isPlaying());
    tw.world.time().timeScale = Time::kPausedTimeScale;
    sm->fadeOutMusic(0.5f);
    // Half a second is 30 frames, and two more allow for rounding. The music ends paused, not
    // stopped, so the later fade in can resume it.
    tw.frames(32);
    EXPECT_TRUE(music->isPaused());
    EXPECT_FLOAT_EQ(music->volume(), 0);
    sm->fadeInMusic(0.5f);
    EXPECT_TRUE(music->isPlaying());  // resumed as the fade begins
    tw.frames(32);
    EXPECT_NEAR(music->volume(), SoundManager::musicVolume * 0.35f, 1e-6);
}

TEST_F(SoundManagerTest, GameTimeFadesWaitWhileThePauseHoldsTime) {
    build();
    sm->setCarEngineSound(test::toneClip("engine", 1), false);
    sm->playCarEngine(false);
    tw.world.time().timeScale = Time::kPausedTimeScale;
    sm->fadeOutCarEngine(0.35f, false);
    // A full second of frames is well over the 0.35 s fade, so an engine still playing shows that
    // the fade hasn't moved on. Once time runs again, 25 frames are enough for its 21.
    tw.frames(60);
    EXPECT_TRUE(sm->audioCarEngine->isPlaying());
    tw.world.time().timeScale = 1;
    tw.frames(25);
    EXPECT_TRUE(sm->audioCarEngine->isPaused());
    sm->fadeInCarEngine(0.35f, false);
    tw.frames(25);
    EXPECT_TRUE(sm->audioCarEngine->isPlaying());
    EXPECT_NEAR(sm->audioCarEngine->volume(), SoundManager::carEngineVolume(sm->baseEngineVolume), 1e-6);
}

TEST_F(SoundManagerTest, MenuMusicFadesToAFloorAndKeepsPlaying) {
    // The builder runs during the load and sets sm, so sm can't be used until a frame has carried
    // the load out.
    tw.world.scenes().registerScene("menu", 3, [this](World&) { build(); });
    tw.world.scenes().loadScene("menu");
    tw.frames(1);
    AudioSource* menu = sm->audioSourceMainMenuMusic.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_FLOAT_EQ(menu->volume(), SoundManager::musicVolume * 0.75f);
    sm->fadeOutMenuMusic();
    tw.frames(32);
    // The floor is above zero and the source keeps playing, unlike the race music, which pauses at
    // 0.
    EXPECT_FLOAT_EQ(menu->volume(), 0.005f);
    EXPECT_TRUE(menu->isPlaying());
    sm->fadeInMenuMusic();
    tw.frames(32);
    EXPECT_FLOAT_EQ(menu->volume(), SoundManager::musicVolume * 0.75f);
}

TEST_F(SoundManagerTest, MenuMusicSurvivesMenuScenesAndIsAdoptedNotRestarted) {
    // Each load builds a new manager and points sm at it, while the MenuMusic object must outlive
    // the scene it began in. Its source has to turn up in every new manager's field.
    for (const char* name : {"menu", "carselect_new", "gamemode"})
        tw.world.scenes().registerScene(name, 0, [this](World&) { build(); });
    tw.world.scenes().loadScene("menu");
    tw.frames(10);
    GameObject* first = tw.world.find("MenuMusic");
    ASSERT_NE(first, nullptr);
    for (const char* name : {"carselect_new", "gamemode", "menu"}) {
        tw.world.scenes().loadScene(name);
        tw.frames(10);
        EXPECT_EQ(tw.world.find("MenuMusic"), first) << name;
        EXPECT_EQ(sm->audioSourceMainMenuMusic.get(), first->getComponent<AudioSource>());
    }
    EXPECT_EQ(device.playedClips(), std::vector<std::string>{"music/menu1"});  // one start, never again
    EXPECT_TRUE(first->getComponent<AudioSource>()->isPlaying());
}

TEST_F(SoundManagerTest, ASecondSkidStopDoesNotRestartTheFade) {
    build();
    // A 10 s clip far outlasts the fade, so the skid falls silent because of the fade and not
    // because the clip ran out.
    sm->skidSounds = {test::toneClip("longskid", 10)};
    sm->playSkidAudio();
    sm->stopSkidAudio();
    tw.frames(45);  // 0.75 s into a 1.5 s fade
    const float halfway = sm->audioSkid->volume();
    sm->stopSkidAudio();
    tw.frames(1);
    EXPECT_LT(sm->audioSkid->volume(), halfway);
    const int more = framesUntil(tw, [&] { return !sm->audioSkid->isPlaying(); });
    // The time is counted from the first stop. At a sound volume of 1 the skid starts at 0.9, so
    // the whole fade takes 1.35 s, or 81 frames.
    EXPECT_NEAR((45 + 1 + more) / 60.0, 1.5 * SoundManager::soundVolume * 0.9f, 3.0 / 60);
    EXPECT_FALSE(sm->fadingOut);
    EXPECT_NEAR(sm->audioSkid->volume(), SoundManager::soundVolume * 0.9f, 1e-6);  // restored for the next skid
}

TEST_F(SoundManagerTest, CarSoundsFadeOutAtACrashAndComeBackAtReset) {
    build();
    sm->setCarEngineSound(test::toneClip("engine", 1), false);
    sm->setCarHornSound(test::toneClip("horn", 1));
    sm->playCarEngine(false);
    sm->playCarHorn();
    sm->fadeOutCarSounds(0.8f);
    tw.frames(50);
    EXPECT_TRUE(sm->audioCarEngine->isPaused());
    EXPECT_TRUE(sm->audioCarHorn->isPaused());
    // No frame runs between the resets and the checks, so the engine must be playing at its full
    // level at once, without a fade in.
    sm->resetCarEngineSound(false);
    sm->resetCarHornSound();
    EXPECT_TRUE(sm->audioCarEngine->isPlaying());
    EXPECT_NEAR(sm->audioCarEngine->volume(), SoundManager::carEngineVolume(sm->baseEngineVolume), 1e-6);
}

TEST_F(SoundManagerTest, StopAllThenFadeInAllRestartsEnginesRainAndASwitchedOnSiren) {
    // Rain has to be asked for here, since the fixture otherwise leaves the rain source unset and
    // the checks below read it.
    build(true);
    sm->startRain();
    tw.frames(100);
    sm->setCarEngineSound(test::toneClip("engine", 1), false);
    sm->playCarEngine(false);
    sm->setSirenOn(true);
    sm->playOurAmbulanceSiren();
    ASSERT_TRUE(sm->audioRain->isPlaying());
    sm->stopAllSounds();
    for (AudioSource* s : {sm->audioCarEngine.get(), sm->audioOurAmbulanceSiren.get(), sm->audioRain.get()})
        EXPECT_FALSE(s->isPlaying()) << s->gameObject().name();
    sm->fadeInAll(0.35f);
    tw.frames(25);
    for (AudioSource* s : {sm->audioCarEngine.get(), sm->audioOurAmbulanceSiren.get(), sm->audioRain.get(),
                           sm->audioSourceInGameMusic.get()})
        EXPECT_TRUE(s->isPlaying()) << s->gameObject().name();
    EXPECT_FALSE(sm->audioCarHorn->isPlaying());  // a horn nobody pressed stays silent
    EXPECT_NEAR(sm->audioRain->volume(), SoundManager::soundVolume, 1e-6);
}

}  // namespace
}  // namespace cc
