// One reset for everything the game keeps for the whole process.
#include "assembly/process_state.h"

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "persistence/save_game_manager.h"
#include "platform/store/device_stores.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_system.h"
#include "race/hud_manager.h"
#include "support/test_world.h"

namespace cc::test {
namespace {

// Each value set here differs from the one checked after the reset, so a value that the reset
// skipped would fail its own check.
TEST(ProcessState, ResetBringsBackEveryProcessWideValue) {
    TestWorld tw;
    DeviceStores stores{""};
    UiSystem::ensure(tw.world);
    GameStateManager::gameMode = GameMode::DAILY;
    GameStateManager::timesCrashed = 3;
    Globals::cityHas2X = true;
    HUDManager::curScore = 4321;
    HUDManager::closeDialogCallback = "videoRewardBackPressed";
    SoundManager::soundVolume = 0.2f;
    SoundManager::musicVolume = 0.3f;
    LocalizeAtlas::bind(tw.world.service<Localization>());
    SaveGameManager::bind({&stores.preferences, &stores.settings, &stores.clock, &tw.host});

    // The world and the stores are still alive here, so the null facility and the null preferences
    // below can only come from the reset, not from their owners being destroyed.
    ProcessState::reset();
    EXPECT_EQ(GameStateManager::gameMode, GameMode::SPRINT);
    EXPECT_EQ(GameStateManager::timesCrashed, 0);
    EXPECT_FALSE(Globals::cityHas2X);
    EXPECT_EQ(HUDManager::curScore, 0);
    EXPECT_TRUE(HUDManager::closeDialogCallback.empty());
    EXPECT_EQ(SoundManager::soundVolume, 1);
    EXPECT_EQ(SoundManager::musicVolume, 1);
    EXPECT_EQ(LocalizeAtlas::facility(), nullptr);
    EXPECT_EQ(SaveGameManager::binding().preferences, nullptr);
}

// The labels never read a facility whose world has gone.
TEST(ProcessState, TheLabelsForgetAFacilityWhenItIsDestroyed) {
    ProcessState::reset();
    {
        TestWorld tw;
        UiSystem::ensure(tw.world);
        LocalizeAtlas::bind(tw.world.service<Localization>());
        // Without this guard the null check after the block would also pass if the bind had done
        // nothing.
        ASSERT_NE(LocalizeAtlas::facility(), nullptr);
    }
    // The closing brace has destroyed the world, and no reset has run since the bind, so the
    // destruction itself must have cleared the pointer. The label call must then still return text
    // with nothing bound.
    EXPECT_EQ(LocalizeAtlas::facility(), nullptr);
    EXPECT_EQ(LocalizeAtlas::getGoLabel(), "label_go");
}

}  // namespace
}  // namespace cc::test
