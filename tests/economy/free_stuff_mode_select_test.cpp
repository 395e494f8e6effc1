// The free-stuff panel on the mode-select screen: its own button at the screen's spot, a video
// watched there pays, and the screen's back key walks from the reward dialog to the panel, out of
// it, and only then back to the garage.

#include <gtest/gtest.h>

#include "economy/free_stuff_manager.h"
#include "economy/free_stuff_scene.h"
#include "modeselect/game_mode_osd_manager.h"
#include "modeselect/mode_select_scene.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_button.h"

namespace cc {
namespace {

TEST(FreeStuffOnModeSelect, AVideoPaysAndTheBackKeyWalksOutThroughTheDialogAndThePanel) {
    test::ModeSelectScene g;
    test::ScriptedVideos videos;
    videos.ready = true;
    g.w.setService<RewardedVideoService>(&videos);
    g.open();
    GameObject* button = g.w.find("freeStuffButton");
    ASSERT_NE(button, nullptr);
    auto* fs = g.w.find("FreeStuffManager")->getComponent<FreeStuffManager>();
    EXPECT_TRUE(fs->object(FreeStuffObj::panel_notification)->activeSelf());  // the video: 1
    button->getComponent<UiButton>()->uiClick({});  // the button's click, as a finger's would end
    g.settle();
    EXPECT_TRUE(fs->isPanelOpen());
    EXPECT_TRUE(g.shown(ModeObj::sprite_modal_background));
    EXPECT_EQ(GameModeOSDManager::closeDialogCallback, "freeStuffBackPressed");
    fs->watchVideoButtonPressed();
    ASSERT_EQ(videos.shows, 1);
    videos.finish(true);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), FreeStuffManager::REWARD_WATCH_VIDEO);
    g.settle();
    EXPECT_TRUE(g.shown(ModeObj::panel_purchase_success));
    EXPECT_EQ(GameModeOSDManager::closeDialogCallback, "popupSuccessOkPressed");
    g.back();
    g.settle();
    EXPECT_FALSE(g.shown(ModeObj::panel_purchase_success));
    EXPECT_TRUE(fs->isPanelOpen());
    EXPECT_EQ(GameModeOSDManager::closeDialogCallback, "freeStuffBackPressed");
    g.back();
    g.settle();
    EXPECT_FALSE(fs->isPanelOpen());
    EXPECT_FALSE(g.shown(ModeObj::sprite_modal_background));
    EXPECT_TRUE(GameModeOSDManager::closeDialogCallback.empty());
    EXPECT_EQ(g.scene(), "gamemode");  // still here: the key closed dialogs only
    g.w.setService<RewardedVideoService>(nullptr);
}

}  // namespace
}  // namespace cc
