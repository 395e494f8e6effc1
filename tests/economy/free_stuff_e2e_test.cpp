// Free cash end to end. In process: the real game on a fresh data folder (stores, services,
// content and start-up as the app sets them up) with a Facebook address configured, from the title
// page into the garage by taps, the free-stuff panel opened and the reward taken; the data folder
// read back by fresh stores. Through the executable:
// this build's own configuration (no social addresses, no video network) with scripted calls and
// taps on the panel, which must leave the cash as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "economy/free_stuff_manager.h"
#include "menus/game_launch.h"
#include "menus/general_utils.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"
#include "support/process.h"

namespace cc {
namespace {

constexpr const char* kFacebook = "https://example.com/closecall/facebook";

struct Stored {
    int cash;
    bool liked;
};

Stored readBack(const std::string& dir) {
    PreferenceStore prefs(dir);
    SettingsStore settings(prefs);
    SaveGameManager::bind({&prefs, &settings, nullptr, nullptr});
    const Stored s{SaveGameManager::getTotalMoney(), SaveGameManager::getFacebookLiked()};
    SaveGameManager::unbind();
    return s;
}

void openGarageFromTheTitle(test::GameLaunch& game) {
    LinkAddresses links;
    links.facebookPage = kFacebook;
    GeneralUtils::setLinks(links);  // a deployment with its Facebook page
    game.frames(70);                // the title's controls wake after a second
    ASSERT_TRUE(game.tap("button_play"));
    ASSERT_TRUE(game.runUntilScene("carselect_new", 5));
    game.frames(5);
}

TEST(FreeStuffEndToEnd, FromTheTitleToTheGarageAFacebookRewardIsTakenAndSaved) {
    test::TempDir dir;
    {
        test::GameLaunch game(dir.path, "menu");
        openGarageFromTheTitle(game);
        ASSERT_TRUE(game.shown("freeStuffButton"));
        ASSERT_TRUE(game.tap("freeStuffButton"));
        game.frames(30);
        ASSERT_TRUE(game.tap("facebookLikeButton"));
        ASSERT_EQ(game.host.openedUrls.size(), 1u);
        EXPECT_EQ(game.host.openedUrls[0], kFacebook);
        game.seconds(1);
        ASSERT_TRUE(game.shown("panel_purchase_success"));
        game.frames(20);
        ASSERT_TRUE(game.tap("PopupSuccessOkButton"));
        game.frames(30);
        game.press(Key::Back);  // the panel closes
        game.frames(30);
        EXPECT_FALSE(game.shown("panel_free_stuff"));
    }
    const Stored s = readBack(dir.path);
    EXPECT_EQ(s.cash, FreeStuffManager::REWARD_FACEBOOK_LIKE);
    EXPECT_TRUE(s.liked);
}

double number(const std::string& json, const std::string& key) {
    std::smatch m;
    return std::regex_search(json, m, std::regex("\"" + key + "\":\\s*(-?[0-9.]+)")) ? std::stod(m[1]) : -1;
}

TEST(FreeStuffEndToEnd, ThisBuildsPanelOffersNoRewardAndStrayReportsPayNothing) {
    test::TempDir dir;
    {
        std::ofstream prefs(dir.path + "/preferences.txt");
        prefs << "closecall-preferences 1\n_hostSetting_totalMoney=4000\nend\n";
    }
    const test::ProcessResult run = test::runProcess(
        test::gameBinary(),
        {"--headless", "--scene", "carselect_new", "--data-dir", dir.path, "--frames", "150", "--summary", "-",
         "--call", "FreeStuffManager:freeStuffPressed@10", "--call", "FreeStuffManager:fbLikeButtonPressed@40",
         "--call", "FreeStuffManager:watchVideoButtonPressed@50", "--call", "FreeStuffManager:adEnded=1@60",
         "--call", "ShopManager:VideoGetCoin@70", "--call", "FreeStuffManager:freeStuffBackPressed@80",
         "--call", "ShopManager:shopPressed@110", "--tap", "0,-80@140"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("--call"), std::string::npos) << run.err;
    EXPECT_EQ(number(run.out, "totalMoney"), 4000) << run.out;
    EXPECT_EQ(readBack(dir.path).cash, 4000);
    EXPECT_FALSE(readBack(dir.path).liked);
}

}  // namespace
}  // namespace cc
