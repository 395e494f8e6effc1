// The free-stuff panel in the real garage: the badge counts what is still to take, a social page
// pays 1000 once (at once, the dialog 0.8 s later) and only when its address is configured and the
// page opened, videos pay only when watched to the end, and the back key walks back through the
// dialogs and the panel.

#include <gtest/gtest.h>

#include <limits>

#include "economy/free_stuff_manager.h"
#include "economy/free_stuff_scene.h"
#include "economy/shop_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "localisation/localize_atlas.h"
#include "persistence/save_game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/world.h"
#include "platform/ui/widget.h"

namespace cc {
namespace {

using F = FreeStuffObj;
using G = GarageObj;

struct BadgeCase {
    const char* pages;  // configured addresses: f, i, y
    const char* taken;  // rewards already taken: f, i, y
    bool video;
    const char* badge;  // empty: hidden
};

TEST(FreeStuff, TheBadgeCountsTheOfferedRewardsNotYetTakenAndHidesAtNone) {
    test::FreeStuffScene g;
    g.open();
    const BadgeCase cases[] = {
        {"fiy", "", true, "4"},  {"fiy", "", false, "3"},   {"fiy", "f", false, "2"}, {"fiy", "fiy", false, ""},
        {"fiy", "fiy", true, "1"}, {"f", "f", false, ""}, {"", "", false, ""},     {"", "", true, "1"},
    };
    auto has = [](const char* set, char c) { return std::string(set).find(c) != std::string::npos; };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pages " << c.pages << ", taken " << c.taken << ", video " << c.video);
        GeneralUtils::setLinks(test::socialLinks(c.pages));
        SaveGameManager::saveFacebookLiked(has(c.taken, 'f'));
        SaveGameManager::saveInstagramFollowed(has(c.taken, 'i'));
        SaveGameManager::saveYoutubeSubscribed(has(c.taken, 'y'));
        g.videos.ready = c.video;
        g.freeStuff().updateAll(true);
        EXPECT_EQ(g.badge(), c.badge);
        // A row only for each configured page; a taken one is disabled and marked.
        EXPECT_EQ(g.object(F::facebookLikeButton)->activeSelf(), has(c.pages, 'f'));
        EXPECT_EQ(g.object(F::youtubeSubscribeButton)->activeSelf(), has(c.pages, 'y'));
        EXPECT_EQ(g.enabled(F::instagramFollowButton), !has(c.taken, 'i'));
        EXPECT_EQ(g.object(F::sprite_instagram_check)->activeSelf(), has(c.taken, 'i'));
    }
}

TEST(FreeStuff, OnlyTheConfiguredPagesGetARowAndTheGarageShowsItsButtons) {
    test::FreeStuffScene g({}, "y");
    g.open();
    EXPECT_TRUE(g.GarageScene::shown(G::freeStuffButton));
    EXPECT_TRUE(g.GarageScene::shown(G::shopButton));
    EXPECT_EQ(g.object(F::facebookLikeButton), nullptr);
    EXPECT_EQ(g.object(F::instagramFollowButton), nullptr);
    EXPECT_NE(g.object(F::youtubeSubscribeButton), nullptr);
    EXPECT_EQ(g.badge(), "1");
    g.freeStuff().fbLikeButtonPressed();  // no address: no reward, nothing opened
    g.tw.frames(60);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    EXPECT_TRUE(g.urls.opened.empty());
    EXPECT_FALSE(SaveGameManager::getFacebookLiked());
}

TEST(FreeStuff, FacebookPaysOnceAtOnceShowsTheDialogAfterEightTenthsAndNeverEnablesAgain) {
    test::TempDir dir;
    {
        test::FreeStuffScene g(dir.path);
        SaveGameManager::saveTotalMoney(2500, true);
        g.open();
        g.openPanel();
        EXPECT_EQ(g.blockerDepth(), 185);
        EXPECT_TRUE(g.shown(F::button_free_stuff_back));
        EXPECT_EQ(CarSelectOSDManager::closeDialogCallback, "freeStuffBackPressed");
        g.tap(F::facebookLikeButton);  // the tap's own frames are a few hundredths of a second
        g.freeStuff().fbLikeButtonPressed();  // a second press at once pays nothing
        EXPECT_EQ(SaveGameManager::getTotalMoney(), 3500);
        EXPECT_EQ(g.text(G::label_total_money), "3,500");
        ASSERT_EQ(g.urls.opened.size(), 1u);
        EXPECT_EQ(g.urls.opened[0], "https://example.com/closecall/facebook");
        EXPECT_FALSE(g.enabled(F::facebookLikeButton));
        EXPECT_EQ(g.message(), "");
        g.tw.frames(40);  // about 0.72 s after the press
        EXPECT_EQ(g.message(), "");
        g.freeStuff().fbLikeButtonPressed();  // nor one during the wait
        EXPECT_EQ(SaveGameManager::getTotalMoney(), 3500);
        EXPECT_EQ(g.urls.opened.size(), 1u);
        g.tw.frames(10);
        EXPECT_NE(g.message().find("1000"), std::string::npos) << g.message();
        EXPECT_EQ(g.blockerDepth(), 255);  // over the panel
        EXPECT_EQ(CarSelectOSDManager::closeDialogCallback, "popupSuccessOkPressed");
        EXPECT_TRUE(g.shown(F::sprite_facebook_check));
        EXPECT_EQ(g.badge(), "2");
    }
    // The next launch: taken for good.
    test::FreeStuffScene next(dir.path);
    next.open();
    EXPECT_TRUE(SaveGameManager::getFacebookLiked());
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 3500);
    EXPECT_EQ(next.badge(), "2");
    next.openPanel();
    EXPECT_FALSE(next.enabled(F::facebookLikeButton));
    next.freeStuff().fbLikeButtonPressed();
    next.tw.frames(60);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 3500);
    EXPECT_TRUE(next.urls.opened.empty());
}

TEST(FreeStuff, APageThatDoesNotOpenPaysNothingAndStaysOnOffer) {
    test::FreeStuffScene g;
    g.urls.opens = false;
    g.open();
    g.openPanel();
    g.tap(F::facebookLikeButton);
    g.tw.frames(60);
    EXPECT_EQ(g.urls.opened.size(), 1u);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    EXPECT_FALSE(SaveGameManager::getFacebookLiked());
    EXPECT_TRUE(g.enabled(F::facebookLikeButton));
    EXPECT_EQ(g.message(), "");
}

TEST(FreeStuff, TheBackKeyWalksFromTheDialogToThePanelAndOut) {
    test::FreeStuffScene g;
    g.open();
    g.openPanel();
    g.tap(F::youtubeSubscribeButton);
    g.tw.frames(60);
    ASSERT_NE(g.message(), "");
    g.back();
    g.settle();
    EXPECT_EQ(g.message(), "");
    EXPECT_TRUE(g.shown(F::panel_free_stuff));
    EXPECT_EQ(g.blockerDepth(), 185);
    EXPECT_EQ(CarSelectOSDManager::closeDialogCallback, "freeStuffBackPressed");
    g.back();
    g.settle();
    EXPECT_FALSE(g.shown(F::panel_free_stuff));
    EXPECT_EQ(g.blockerDepth(), -1);
    EXPECT_TRUE(CarSelectOSDManager::closeDialogCallback.empty());
    // The garage is back: browsing works again.
    const int before = g.garage().curCar;
    g.tap(G::nextCarButton);
    EXPECT_EQ(g.garage().curCar, before + 1);
}

TEST(FreeStuff, ClosingThePanelDuringTheWaitStillShowsTheRewardAndItsOkLiftsTheBlocker) {
    test::FreeStuffScene g;
    g.open();
    g.openPanel();
    g.tap(F::facebookLikeButton);
    g.tap(F::button_free_stuff_back);
    g.tw.frames(50);
    ASSERT_NE(g.message(), "");
    EXPECT_FALSE(g.shown(F::panel_free_stuff));
    g.settle();
    g.tap(G::PopupSuccessOkButton);
    g.settle();
    EXPECT_EQ(g.message(), "");
    EXPECT_EQ(g.blockerDepth(), -1);
    EXPECT_TRUE(CarSelectOSDManager::closeDialogCallback.empty());
}

TEST(FreeStuff, WithNoVideoTheWatchButtonIsGreyUnderItsTryAgainLabelUntilOneIsReady) {
    test::FreeStuffScene g;
    g.open();
    // A report with no video of the panel's showing pays nothing.
    g.freeStuff().adEnded(true);
    g.w.find("FreeStuffManager")->sendMessage("adEnded", 1);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    EXPECT_EQ(g.message(), "");
    g.openPanel();
    EXPECT_FALSE(g.enabled(F::watchButton));
    EXPECT_TRUE(g.shown(F::label_try_again));
    const Widget* bg = g.object(F::sprite_watch_background)->getComponent<Widget>();
    EXPECT_FLOAT_EQ(bg->color().a, 0.5f);
    g.freeStuff().watchVideoButtonPressed();  // a scripted press of the greyed button does nothing
    EXPECT_EQ(g.videos.shows, 0);
    g.videos.ready = true;
    g.tw.seconds(3.2);  // the panel asks every 3 s
    EXPECT_TRUE(g.enabled(F::watchButton));
    EXPECT_FALSE(g.shown(F::label_try_again));
    EXPECT_FLOAT_EQ(bg->color().a, 1.0f);
    EXPECT_EQ(g.badge(), "4");
}

float menuMusicVolume(World& w) {
    GameObject* music = w.find("MenuMusic");
    const AudioSource* source = music ? music->getComponent<AudioSource>() : nullptr;
    return source ? source->volume() : -1;
}

TEST(FreeStuff, AVideoWatchedToTheEndPays500AndOneClosedEarlyPaysNothing) {
    test::FreeStuffScene g;
    g.videos.ready = true;
    g.open();
    g.openPanel();
    const float musicBefore = menuMusicVolume(g.w);
    ASSERT_GT(musicBefore, 0.05f);
    g.tap(F::watchButton);
    ASSERT_EQ(g.videos.shows, 1);
    EXPECT_FALSE(g.enabled(F::watchButton));
    g.tw.frames(40);  // the menu music fades out under the video
    EXPECT_LT(menuMusicVolume(g.w), 0.01f);
    g.videos.finish(true);
    g.tw.frames(40);  // and back in after it
    EXPECT_NEAR(menuMusicVolume(g.w), musicBefore, 0.01f);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 500);
    EXPECT_NE(g.message().find("500"), std::string::npos);
    EXPECT_EQ(g.blockerDepth(), 255);
    g.videos.finish(true);  // a second report of the same video
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 500);
    g.back();
    g.settle();
    g.tw.seconds(3.2);  // polling found the next video
    ASSERT_TRUE(g.enabled(F::watchButton));
    g.tap(F::watchButton);
    g.videos.finish(false);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 500);
    EXPECT_NE(g.message(), "");
    EXPECT_EQ(g.message().find("500"), std::string::npos) << g.message();
}

TEST(FreeStuff, TheFreeCarVideoClosedEarlyGivesNothingAndWatchedToTheEndGivesTheCar) {
    constexpr int kFreeCar = 5;  // offered for one video
    test::TempDir dir;
    {
        test::FreeStuffScene g(dir.path);
        g.videos.ready = true;
        g.open(kFreeCar);
        ASSERT_TRUE(g.car().getHasFreeOffer());
        ASSERT_TRUE(g.GarageScene::shown(G::freeButton));
        g.tap(G::freeButton);
        ASSERT_EQ(g.videos.shows, 1);
        g.videos.finish(false);
        EXPECT_FALSE(g.car().isAvailable());
        EXPECT_FALSE(SaveGameManager::getAvailableForCar(kFreeCar));
        EXPECT_EQ(g.message(), "");
        EXPECT_FALSE(g.enabled(G::freeButton));
        g.tw.seconds(0.3);  // the panel asks again 0.2 s later and gives the button back
        ASSERT_TRUE(g.enabled(G::freeButton));
        g.tap(G::freeButton);
        ASSERT_EQ(g.videos.shows, 2);
        g.videos.finish(true);
        EXPECT_TRUE(g.car().isAvailable());
        EXPECT_NE(g.message().find(LocalizeAtlas::getCongratsLabel()), std::string::npos) << g.message();
        EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);  // a car, not cash
        g.tap(G::PopupSuccessOkButton);
        g.settle();
        EXPECT_EQ(g.blockerDepth(), -1);
        EXPECT_TRUE(CarSelectOSDManager::closeDialogCallback.empty());
        EXPECT_TRUE(g.enabled(G::playButton));
    }
    PreferenceStore prefs(dir.path);
    SettingsStore settings(prefs);
    EXPECT_TRUE(settings.GetBool("car" + std::to_string(kFreeCar) + "_Available", false));
}

TEST(ShopVideo, EachRewardedViewAddsExactly500000AndRewardsHoldAtTheCashLimit) {
    test::FreeStuffScene g;
    g.ads.ready = true;
    SaveGameManager::saveTotalMoney(1234, true);
    g.open();
    g.tap(G::shopButton);
    ASSERT_EQ(g.ads.shows, 1);
    g.ads.grant();
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 501234);
    g.ads.grant();  // granted twice for one view
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 501234);
    // Near the 32-bit limit the total stops there instead of wrapping negative.
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    SaveGameManager::saveTotalMoney(kMax - 100000, true);
    for (int i = 0; i < 2; ++i) {
        g.shop().shopPressed();
        g.ads.grant();
        EXPECT_EQ(SaveGameManager::getTotalMoney(), kMax);
    }
    EXPECT_EQ(g.text(G::label_total_money), "2,147,483,647");
    // A social reward at the limit holds there too.
    g.openPanel();
    g.tap(F::facebookLikeButton);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), kMax);
    EXPECT_TRUE(SaveGameManager::getFacebookLiked());
}

TEST(ShopVideo, WithNoVideoTheShopButtonSaysSoAndPaysNothing) {
    test::FreeStuffScene g;
    g.open();
    g.tap(G::shopButton);
    EXPECT_EQ(g.ads.shows, 0);
    EXPECT_NE(g.message(), "");
    g.shop().VideoGetCoin();  // a grant nobody asked for
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    g.back();
    g.settle();
    EXPECT_EQ(g.message(), "");
    EXPECT_EQ(g.blockerDepth(), -1);
    EXPECT_TRUE(CarSelectOSDManager::closeDialogCallback.empty());
}

}  // namespace
}  // namespace cc
