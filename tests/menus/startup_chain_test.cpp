// The start of the game on the real scenes: consent, start scene, logo, menu; the settlement of the
// stored values and what it hands to the running game.

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "menus/game_launch.h"
#include "menus/init_and_go_to_menu.h"
#include "menus/start_ui_manage.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"
#include "platform/store/device_stores.h"
#include "platform/ui/ui_sprite.h"
#include "support/case_names.h"

namespace cc {
namespace {

using test::GameLaunch;

// A refusal comes before the agreement to show that it is not final: the form stays open with a
// notice, and the later agreement still stores the key, swaps the form for the splash and starts
// the chain.
TEST(StartupChain, FreshDataFolderWaitsAtConsentUntilAgreedThenReachesTheMenu) {
    test::TempDir dir;
    GameLaunch game(dir.path);
    EXPECT_EQ(game.scene(), "consent");
    game.seconds(5);
    EXPECT_EQ(game.scene(), "consent");  // nothing happens without an answer
    ASSERT_TRUE(game.tap(consent_names::kButtonRefuse));
    game.seconds(4);
    EXPECT_EQ(game.scene(), "consent");
    EXPECT_TRUE(game.world.find(consent_names::kLabelRefused));
    ASSERT_TRUE(game.tap(consent_names::kButtonAgree));
    EXPECT_EQ(game.stores.preferences.getString(StartUiManage::kAgreeKey), "1");
    EXPECT_TRUE(game.world.find(consent_names::kPanelSplash));
    EXPECT_FALSE(game.world.find(consent_names::kPanelAgreement));
    // Read right after the tap, so the 3 s below measure the splash alone and leave out the nine
    // seconds already spent waiting and refusing.
    const double agreedAt = game.world.time().time;
    // The 4 s are only a ceiling that ends a stuck launch; the next line checks the real length of
    // the splash.
    ASSERT_TRUE(game.runUntilScene("start", 4));
    EXPECT_NEAR(game.world.time().time - agreedAt, 3, 0.1);
    ASSERT_TRUE(game.runUntilScene("primes", 1));
    ASSERT_TRUE(game.runUntilScene("menu", 3));
}

TEST(StartupChain, AnEarlierAgreementSkipsTheFormAndReachesTheMenuInAboutSixSeconds) {
    test::TempDir dir;
    { GameLaunch first(dir.path); ASSERT_TRUE(first.tap(consent_names::kButtonAgree)); }
    // The first launch has ended with its scope, so the agreement reaches this one through the
    // shared data folder.
    GameLaunch game(dir.path);
    game.frames(1);
    EXPECT_FALSE(game.world.find(consent_names::kPanelAgreement));
    EXPECT_TRUE(game.world.find(consent_names::kPanelSplash));
    ASSERT_TRUE(game.runUntilScene("menu", 6.5));
    // 3 s splash + 0.5 s start + 2.5 s logo, and the frame each of the three scene changes takes.
    EXPECT_GE(game.world.time().time, 6.0);
    // Three of the four frames are for the scene changes and the fourth is slack; any further wait
    // added to the chain breaks this bound.
    EXPECT_LE(game.world.time().time, 6.0 + 4 * HeadlessHost::kFrameSeconds);
    // The title page takes a press from its first frame.
    ASSERT_TRUE(game.tap("button_play"));
    game.frames(1);
    EXPECT_EQ(game.scene(), "menu_loader");
}

TEST(StartupChain, TheLogoFadesInAndOutWithTheCosineOfTheTweenedAngle) {
    EXPECT_NEAR(InitAndGoToMenu::logoAlpha(-90), 0, 1e-6);
    EXPECT_NEAR(InitAndGoToMenu::logoAlpha(0), 1, 1e-6);
    // The angle is in degrees: cos 60° is 0.5, while 60 taken as radians would give about -0.95.
    EXPECT_NEAR(InitAndGoToMenu::logoAlpha(60), 0.5, 1e-6);
    test::TempDir dir;
    GameLaunch game(dir.path, "primes");
    game.frames(1);
    // The pointer is kept over the following frames, which holds only while the logo scene is
    // loaded. That is why the menu is waited for last, after the final read of the alpha.
    const UiSprite* logo = game.world.find(logo_names::kSpriteLogo)->getComponent<UiSprite>();
    ASSERT_TRUE(logo);
    EXPECT_LT(logo->alpha(), 0.05f);
    game.seconds(0.2 + 1.15);  // the middle of the fade
    EXPECT_GT(logo->alpha(), 0.95f);
    game.seconds(1.0);
    // About 2.35 s of the logo's 2.5 s have passed here (0.2 + 1.15 + 1.0), so the fade is near
    // its end and the menu is well within the 0.5 s allowed next.
    EXPECT_LT(logo->alpha(), 0.5f);
    EXPECT_TRUE(game.runUntilScene("menu", 0.5));
}

// Writes stored items on a data folder between launches.
struct Storage {
    // The binding points the static save managers at this folder's stores for as long as the
    // object lives, so plain save calls inside the scope write where the next launch reads.
    explicit Storage(const std::string& dir)
        : stores(dir), binding({&stores.preferences, &stores.settings, &stores.clock, &host}) {}
    // A destructor's body runs before its members are destroyed, so the preferences are flushed
    // while the stores still exist. A launch must start after this scope closes to see what was
    // written.
    ~Storage() { stores.preferences.flush(); }
    // The order of these three members matters: the binding holds pointers to the host and the
    // stores, so it has to be built last and destroyed first.
    HeadlessHost host;
    DeviceStores stores;
    ScopedSaveGameBinding binding;
};

// What the logo scene settles, seen through the running game's statics.
struct Stored {
    bool firstPlayedStored;
    bool cityBonusStored;
    bool cityAvailable;
    bool cityHas2X;  // expected, and stored afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the three inputs of a failing
// case. The expected value is left out because the failed assertion already shows it.
void PrintTo(const Stored& s, std::ostream* os) {
    *os << "firstPlayedStored " << s.firstPlayedStored << ", bonus " << s.cityBonusStored << ", city "
        << s.cityAvailable;
}

class CityBonus : public ::testing::TestWithParam<Stored> {};

// The bonus survives only in the case where all three inputs are true. A missing first-played
// date, a missing stored bonus or a locked city each leaves it off.
TEST_P(CityBonus, FollowsTheFirstPlayedDateTheStoredBonusAndTheCityLocation) {
    const Stored c = GetParam();
    test::TempDir dir;
    {
        Storage s(dir.path);
        if (c.firstPlayedStored) SecureSaveGameManager::saveFirstPlayedDate();
        SecureSaveGameManager::saveCityHas2X(c.cityBonusStored);
        SaveGameManager::saveLocation4Available(c.cityAvailable, true);
    }
    GameLaunch game(dir.path, "primes");
    game.frames(2);
    EXPECT_EQ(Globals::cityHas2X, c.cityHas2X);
    // The store is read back as well as the static, because the launch has to correct it: with a
    // locked city, true is written above and false must be found here.
    EXPECT_EQ(SecureSaveGameManager::getCityHas2X(), c.cityHas2X);
}

INSTANTIATE_TEST_SUITE_P(StartupChain, CityBonus,
                         ::testing::Values(Stored{false, true, true, false}, Stored{true, true, true, true},
                                           Stored{true, true, false, false}, Stored{true, false, true, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only unique names made of letters, digits and
                             // underscores. Stored{false, true, true, false} becomes
                             // FirstStartBonusCityOpen; a new row with the same three inputs would
                             // clash.
                             const Stored& s = info.param;
                             return std::string(s.firstPlayedStored ? "" : "FirstStart") +
                                    (s.cityBonusStored ? "Bonus" : "NoBonus") +
                                    (s.cityAvailable ? "CityOpen" : "CityLocked");
                         });

// The first launch replaces -50 and raises the flag; the second finds 100000, which is not
// negative, and leaves it alone. The flag is a static that outlives a launch, so its false at the
// end also shows that it does not carry over.
TEST(StartupChain, NegativeCashBecomes100000AndTheGarageNoticeIsRaisedOnce) {
    test::TempDir dir;
    {
        Storage s(dir.path);
        SaveGameManager::saveTotalMoney(-50, true);
    }
    {
        GameLaunch game(dir.path, "primes");
        game.frames(2);
        EXPECT_EQ(SaveGameManager::getTotalMoney(), 100000);
        EXPECT_TRUE(GameStateManager::showFree100K);
    }
    GameLaunch next(dir.path, "primes");
    next.frames(2);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 100000);
    EXPECT_FALSE(GameStateManager::showFree100K);
}

TEST(StartupChain, ANormalLaunchHandsTheStoredSettingsToTheGame) {
    test::TempDir dir;
    {
        Storage s(dir.path);
        SaveGameManager::saveSteeringMode("WHEEL");
        SaveGameManager::saveAccelerationMode("AUTO");
        SecureSaveGameManager::saveLeftHandTrafficEnabled(true);
        SecureSaveGameManager::saveGoogleGFXQuality(GfxQuality::LOW);
        SaveGameManager::saveCalibrationOffset(0.25f);
        SaveGameManager::savePlayedOnce(true);
        SaveGameManager::savePlayedSpeedTutorial(true);
        // With the key already stored, the launch passes the consent scene without a tap and runs
        // the whole chain, as it does for a returning player.
        s.stores.preferences.setString(StartUiManage::kAgreeKey, "1");
    }
    GameLaunch game(dir.path);
    ASSERT_TRUE(game.runUntilScene("menu", 7));
    using G = GameStateManager;
    EXPECT_EQ(G::controllerMode, ControllerMode::WHEEL);
    EXPECT_EQ(G::accelerationMode, AccelerationMode::AUTO);
    EXPECT_TRUE(G::leftHandTrafficEnabled);
    EXPECT_EQ(G::gfxQuality, GfxQuality::LOW);
    EXPECT_FLOAT_EQ(G::accOffset, 0.25f);
    EXPECT_TRUE(Globals::playedOnce);
    // Nothing above stores this count, so the 10 has to come from the game's own start values.
    EXPECT_EQ(G::timesGamePlayedAfterVideoOffer, 10);
    EXPECT_FALSE(G::canRecordVideo);  // the offline replay service records nothing
    EXPECT_EQ(game.host.targetFrameRate, 60);
}

}  // namespace
}  // namespace cc
