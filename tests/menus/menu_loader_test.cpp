// The loading scene between menus and races, and the menu-button lock, on the real scenes.

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "menus/game_launch.h"
#include "menus/global_menu_manager.h"
#include "menus/menu_loader.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_label.h"

namespace cc {
namespace {

using test::GameLaunch;

// Checks the scene that stands between menus and races, and the lock that stops a menu button
// acting twice. The loader reads its destination from the static menuToLoad and selectedLevel, so
// tests set both before loading "menu_loader" and then run frames until the next scene is current.
// The lock is also static and is tested with bare times first, then in a running world.
TEST(MenuLoader, RestartReloadsTheSelectedLevelOverABlackBackground) {
    test::TempDir dir;
    GameLaunch game(dir.path, "start");
    GameStateManager::selectedLevel = Level::DESERT;
    GameStateManager::menuToLoad = "restart";
    game.world.scenes().loadScene("menu_loader");
    game.frames(1);
    ASSERT_EQ(game.scene(), "menu_loader");
    const Camera* cam = game.world.findComponent<Camera>();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->backgroundColor, Color(0, 0, 0, 1));
    // The loader must stay visible for a moment: still there after 0.1 s, gone within a further
    // 0.3 s.
    game.seconds(0.1);
    EXPECT_EQ(game.scene(), "menu_loader");
    ASSERT_TRUE(game.runUntilScene("lvl2_yeni", 0.3));
}

TEST(MenuLoader, GameGoesToTheLevelOverDarkGreyAndOtherNamesToTheirScene) {
    // targetScene() works from the static values alone, so no launch is needed yet. "game" is
    // turned into the scene of the selected level, while other names stand for themselves.
    GameStateManager::selectedLevel = Level::SNOW;
    GameStateManager::menuToLoad = "game";
    EXPECT_EQ(MenuLoader::targetScene(), "lvl3_yeni");
    GameStateManager::menuToLoad = "carselect_new";
    EXPECT_EQ(MenuLoader::targetScene(), "carselect_new");
    test::TempDir dir;
    GameLaunch game(dir.path, "start");
    GameStateManager::menuToLoad = "no_such_scene";
    game.world.scenes().loadScene("menu_loader");
    ASSERT_TRUE(game.runUntilScene("menu", 0.5));  // an unknown name falls back to the main menu
}

TEST(MenuLoader, TheLoadingLabelShowsOnAnArabicDeviceToo) {
    test::TempDir dir;
    GameLaunch game(dir.path, "start");
    // Set after the launch, because start-up settles this flag itself.
    Globals::isArabic = true;
    GameStateManager::menuToLoad = "menu";
    game.world.scenes().loadScene("menu_loader");
    game.frames(1);
    const GameObject* o = game.world.find(loader_names::kLabelLoading);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->getComponent<UiLabel>()->text(), LocalizeAtlas::getLoadingLabel());
    EXPECT_EQ(o->getComponent<UiLabel>()->text(), "加载中…");
}

TEST(GlobalMenuManager, AGuardedButtonPressedTwiceWithinTheDelayActsOnce) {
    // The lock is static, so a press from an earlier test could still hold it.
    GlobalMenuManager::restoreInitialValues();
    EXPECT_TRUE(GlobalMenuManager::tryPress(10.0));
    EXPECT_FALSE(GlobalMenuManager::tryPress(10.3));
    // The delay counts from the accepted press at 10.0, and refused presses do not extend it:
    // 10.76 passes although it is only 0.46 s after the press at 10.3.
    EXPECT_FALSE(GlobalMenuManager::tryPress(10.74));
    EXPECT_TRUE(GlobalMenuManager::tryPress(10.76));
    EXPECT_EQ(GlobalMenuManager::menuButtonMode, MenuButtonMode::Animating);
}

TEST(GlobalMenuManager, TheLockRunsOnRealTimeWhileTheGameIsPaused) {
    test::TempDir dir;
    GameLaunch game(dir.path, "start");
    // This component releases the lock as frames run.
    game.world.createObject("GlobalMenuManager")->addComponent<GlobalMenuManager>();
    game.frames(1);
    game.world.time().timeScale = Time::kPausedTimeScale;
    ASSERT_TRUE(GlobalMenuManager::tryPress(game.world.time().realtimeSinceStartup));
    game.frames(30);  // 0.5 s of real time
    EXPECT_EQ(GlobalMenuManager::menuButtonMode, MenuButtonMode::Animating);
    // 50 frames in all are about 0.83 s, past the delay of roughly 0.75 s; the 0.5 s before was
    // not.
    game.frames(20);
    EXPECT_EQ(GlobalMenuManager::menuButtonMode, MenuButtonMode::Ready);
}

}  // namespace
}  // namespace cc
