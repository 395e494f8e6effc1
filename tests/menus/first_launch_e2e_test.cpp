// End to end on the real scenes with scripted touches and keys: a first launch on a fresh data
// folder through consent, the title page and the settings page to quitting; the next launch.

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "menus/game_launch.h"
#include "menus/main_menu_osd_manager.h"
#include "menus/start_ui_manage.h"
#include "persistence/save_game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/world.h"

namespace cc {
namespace {

using test::GameLaunch;

float menuMusicVolume(World& w) {
    GameObject* music = w.find("MenuMusic");
    const AudioSource* source = music ? music->getComponent<AudioSource>() : nullptr;
    return source ? source->volume() : -1;
}

TEST(FirstLaunch, ConsentTitleSettingsAndQuitThenTheNextLaunchSkipsConsentWithTheSettings) {
    test::TempDir dir;
    {
        GameLaunch game(dir.path);
        game.frames(1);
        ASSERT_EQ(game.scene(), "consent");
        ASSERT_TRUE(game.shown(consent_names::kPanelAgreement));
        ASSERT_TRUE(game.tap(consent_names::kButtonAgree));
        const double agreedAt = game.world.time().time;
        ASSERT_TRUE(game.runUntilScene("menu", 6.2));
        // The chain's own waits are 3 + 0.5 + 2.5 s; each of the three scene changes takes a frame.
        EXPECT_LE(game.world.time().time - agreedAt, 6.0 + 4 * HeadlessHost::kFrameSeconds);
        game.frames(70);  // the page's controls wake after a second
        ASSERT_TRUE(game.tap("button_settings"));
        game.frames(45);
        auto* menu = game.world.findComponent<MainMenuOSDManager>();
        ASSERT_EQ(menu->curMenuNo, -1);
        ASSERT_TRUE(game.tap("Slider_Music", {0.25f, 0.5f}));
        EXPECT_NEAR(SoundManager::musicVolume, 0.25f, 0.02f);
        EXPECT_NEAR(menuMusicVolume(game.world), SoundManager::musicVolume * 0.75f, 0.01f);
        ASSERT_TRUE(game.tap("button_steering_type"));  // tilt -> touch buttons
        EXPECT_EQ(GameStateManager::controllerMode, ControllerMode::DIGITAL);
        ASSERT_TRUE(game.tap("button_settings_back"));
        game.frames(45);
        ASSERT_EQ(menu->curMenuNo, 0);
        game.press(Key::Back);
        game.frames(60);
        ASSERT_TRUE(menu->confirmExitDialogOpen);
        ASSERT_TRUE(game.tap("button_exit_yes"));
        ASSERT_TRUE(game.world.quitRequested());
    }
    GameLaunch next(dir.path);
    next.frames(1);
    EXPECT_EQ(next.scene(), "consent");
    EXPECT_FALSE(next.shown(consent_names::kPanelAgreement));  // agreed before: straight to the splash
    ASSERT_TRUE(next.runUntilScene("menu", 6.2));
    next.frames(2);
    EXPECT_NEAR(SoundManager::musicVolume, 0.25f, 0.02f);
    EXPECT_EQ(GameStateManager::controllerMode, ControllerMode::DIGITAL);
    EXPECT_EQ(SaveGameManager::getSteeringMode(), "TOUCH");
    EXPECT_NEAR(menuMusicVolume(next.world), SoundManager::musicVolume * 0.75f, 0.01f);
}

}  // namespace
}  // namespace cc
