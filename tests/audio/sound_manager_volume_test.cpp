/*
 * Checks how the sound and music settings become source volumes, and how they are stored and read
 * back. A source's volume is the setting times a weight of its own, so the tests change a setting
 * through the manager and read the sources. The settings are static and outlive a manager, while
 * build() loads them again from the store. That is why calling build() a second time stands for a
 * later launch.
 */
#include <gtest/gtest.h>

#include "persistence/save_game_manager.h"
#include "platform/store/preference_store.h"
#include "sound_manager_fixture.h"
#include "support/case_names.h"

namespace cc {
namespace {

using test::SoundManagerTest;

struct VolumeCase {
    float sound, music;
};
// Prints both settings, so a failing case can be told from its values.
void PrintTo(const VolumeCase& c, std::ostream* os) { test::printCase(os, "sound", c.sound, "music", c.music); }

class VolumeTable : public SoundManagerTest, public testing::WithParamInterface<VolumeCase> {};

// Every source's volume for the two settings; the table's weights, with a source volume capped at 1.
TEST_P(VolumeTable, EverySourceGetsItsWeight) {
    const auto [V, M] = GetParam();
    build();
    AudioSource* ai = addSource("aiEngine");
    AudioSource* ambulance = addSource("ambulance");
    sm->setAudioAICarEngine(ai);
    sm->setAudioAmbulanceSiren(ambulance);
    // The engine level is given before the setting, so setSoundVolume has to combine the new
    // setting with the level it remembers: 1 * 0.6 * 1.1 = 0.66.
    sm->setCarEngineVolume(0.6f, false);
    sm->setSoundVolume(V);
    sm->setMusicVolume(M);
    // At V = 1 a weight of 1.25 or 1.28 would pass 1 and is held there; at V = 0.75 they give
    // 0.9375 and 0.96, below the cap.
    auto capped = [](float v) { return std::min(v, 1.0f); };
    const struct {
        const char* name;
        AudioSource* s;
        float expected;
    } rows[] = {
        {"engine", sm->audioCarEngine.get(), capped(V * 0.6f * 1.1f)},
        {"aiEngine", ai, capped(V * 1.25f)},
        {"horn", sm->audioCarHorn.get(), V * 0.78f},
        {"ourSiren", sm->audioOurAmbulanceSiren.get(), V * 0.7f},
        {"ambulance", ambulance, capped(V * 1.28f)},
        {"thunder", sm->audioThunder.get(), capped(V * 1.25f)},
        {"crash", sm->audioCrash.get(), V},
        {"coin", sm->audioGUICoin.get(), V},
        {"pass", sm->audioTrafficPass.get(), V},
        {"radio", sm->audioPoliceRadio.get(), V},
        {"horns", sm->audioHorns.get(), V * 0.9f},
        {"skid", sm->audioSkid.get(), V * 0.9f},
        {"hits", sm->audioHits.get(), V * 0.7f},
        {"backfire", sm->audioBackFire.get(), V * 0.5f},
        {"purchase", sm->audioPurchaseSuccess.get(), V * 0.35f},
        {"fuuyt", sm->audioGUIFuuyt.get(), V * 0.2f},
        {"blowoff", sm->audioBlowOff.get(), V * (M * 0.16f + 0.12f)},
    };
    // The blow-off row is the one that depends on both settings: at 0.75 each it is 0.75 * (0.12 +
    // 0.12) = 0.18.
    for (auto& r : rows) EXPECT_NEAR(r.s->volume(), r.expected, 1e-6) << r.name << " V=" << V << " M=" << M;
    // The music is checked last because it starts silent and reaches M * 0.35 only when its fade
    // ends; at M = 0.75 that is 0.2625.
    tw.frames(120);  // the race music's fade-in is over
    EXPECT_NEAR(sm->audioSourceInGameMusic->volume(), M * 0.35f, 1e-6);
}

// The zero cases show that one setting does not silence the sources of the other.
INSTANTIATE_TEST_SUITE_P(Settings, VolumeTable,
                         testing::Values(VolumeCase{1, 1}, VolumeCase{0.75f, 0.75f}, VolumeCase{0.4f, 0},
                                         VolumeCase{0, 1}, VolumeCase{1, 0}), test::PrintedCaseName());

TEST_F(SoundManagerTest, BlowOffStillSoundsWithTheMusicOff) {
    build();
    sm->setSoundVolume(1);
    sm->setMusicVolume(0);
    // The music part of the weight drops out and leaves the constant: 1 * (0 * 0.16 + 0.12).
    EXPECT_FLOAT_EQ(sm->audioBlowOff->volume(), 0.12f);
    device.clearEvents();
    sm->playBlowOff();
    ASSERT_EQ(device.events().size(), 1u);
    EXPECT_EQ(device.events()[0].clip.substr(0, 7), "blowoff");
    EXPECT_FLOAT_EQ(device.events()[0].volume, 0.12f);
}

TEST_F(SoundManagerTest, FirstLaunchStoresThreeQuartersAndLaterLaunchesReadTheStore) {
    build();
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 0.75f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 0.75f);
    EXPECT_TRUE(SoundLinks::getPlayedOnce());
    EXPECT_FLOAT_EQ(SoundLinks::getSoundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(SoundLinks::getMusicVolume(), 0.75f);

    SoundLinks::saveSoundVolume(0.3f);
    SoundLinks::saveMusicVolume(0.9f);
    // The new manager must take its values from the store; the statics still hold 0.75 until it
    // does.
    build();
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 0.9f);
    EXPECT_FLOAT_EQ(sm->audioCrash->volume(), 0.3f);
}

TEST_F(SoundManagerTest, TheFirstLaunchVolumesReachThePreferenceFile) {
    test::TempDir dir;
    {
        PreferenceStore store(dir.path);
        // Declared after the store, so it is destroyed first and never refers to a store that is
        // gone.
        ScopedSaveGameBinding binding({&store, nullptr, nullptr, nullptr});
        build();
    }
    PreferenceStore reopened(dir.path);
    ScopedSaveGameBinding binding({&reopened, nullptr, nullptr, nullptr});
    // Asking for the key first shows that a value was written, so the 0.75 below cannot be a mere
    // fallback.
    EXPECT_TRUE(reopened.hasKey("_quennel_persistent_musicVolume"));
    EXPECT_FLOAT_EQ(SaveGameManager::getMusicVolume(), 0.75f);
    EXPECT_FLOAT_EQ(SaveGameManager::getSoundVolume(), 0.75f);
    EXPECT_TRUE(SaveGameManager::getPlayedOnce());
}

TEST_F(SoundManagerTest, SettingsApplyToSourcesAlreadyPlaying) {
    build();
    sm->setCarEngineSound(test::toneClip("engine", 1), false);
    sm->setCarEngineVolume(0.5f, false);
    sm->playCarEngine(false);
    // Music in the mix would add to the peak measured below, which is meant to show the engine
    // alone.
    sm->stopMusic();
    tw.frames(5);
    sm->setSoundVolume(0.2f);
    EXPECT_NEAR(sm->audioCarEngine->volume(), 0.2f * 0.5f * 1.1f, 1e-6);
    EXPECT_TRUE(sm->audioCarEngine->isPlaying());
    // The device hears the new gain of the running voice.
    std::vector<float> out(2 * 64);
    // The buffer has two floats for each of the 64 frames.
    device.mixer().mix(out.data(), 64);
    float peak = 0;
    for (float x : out) peak = std::max(peak, std::fabs(x));
    // The engine's gain is now 0.2 * 0.5 * 1.1 = 0.11, just under the 0.12 allowed; at the earlier
    // setting of 0.75 it would be 0.4125.
    EXPECT_LT(peak, 8000.0f / 32768 * 0.12f);
}

TEST_F(SoundManagerTest, OutOfRangeSettingsAreHeldToTheUnitRange) {
    build();
    sm->setSoundVolume(3);
    EXPECT_EQ(SoundManager::soundVolume, 1);
    sm->setMusicVolume(-1);
    EXPECT_EQ(SoundManager::musicVolume, 0);
    // NaN compares false with everything, so a clamp built on comparisons can let it through; the
    // setting must end at 0.
    sm->setSoundVolume(std::nanf(""));
    EXPECT_EQ(SoundManager::soundVolume, 0);
}

}  // namespace
}  // namespace cc
