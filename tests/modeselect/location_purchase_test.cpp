// Buying the four locked locations on the real mode-select scene: the prices, the need-cash dialog
// with the exact shortfall, the confirmation, the unlock and the cash saved together, and totals
// that can neither wrap nor go negative.

#include <gtest/gtest.h>

#include <limits>
#include <sys/wait.h>

#include "core/game_state_manager.h"
#include "economy/shop_manager.h"
#include "localisation/localize_atlas.h"
#include "modeselect/game_mode_osd_manager.h"
#include "modeselect/location_offers.h"
#include "modeselect/location_shop.h"
#include "modeselect/mode_select_scene.h"
#include "persistence/save_game_manager.h"
#include "platform/store/settings_store.h"
#include "support/process.h"

namespace cc {
namespace {

using M = ModeObj;
using test::ModeSelectScene;

struct PriceCase {
    const char* name;
    Level level;
    int price;
};

void toLocations(ModeSelectScene& s) {
    s.open();
    s.tap(M::sprintButton);
    s.settle();
}

class LocationPrice : public testing::TestWithParam<PriceCase> {};

TEST_P(LocationPrice, OneShortAsksForTheRestAndTheExactPriceBuysItForGood) {
    const PriceCase& c = GetParam();
    const LocationOffer& offer = *offerForLevel(c.level);
    ASSERT_EQ(offer.price, c.price);
    ModeSelectScene s;
    SaveGameManager::saveTotalMoney(c.price - 1, true);
    toLocations(s);
    EXPECT_TRUE(s.shown(offer.lock));
    s.tap(offer.buyButton);
    EXPECT_TRUE(s.shown(M::panel_popup));
    EXPECT_FALSE(s.shown(M::panel_are_you_sure_to_buy));
    EXPECT_EQ(s.text(M::label_need_cash), LocalizeAtlas::getNeedMoreCashLabel(1));
    s.settle();
    s.back();  // the need-cash dialog's OK
    s.settle();
    EXPECT_FALSE(s.shown(M::panel_popup));
    EXPECT_FALSE(s.shown(M::sprite_modal_background));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), c.price - 1);

    SaveGameManager::saveTotalMoney(c.price, true);
    s.tap(offer.buyButton);
    ASSERT_TRUE(s.shown(M::panel_are_you_sure_to_buy));
    EXPECT_EQ(s.text(M::label_are_you_sure_to_buy), LocalizeAtlas::getAreYouSureBuyLocationLabel(c.price));
    EXPECT_EQ(s.modes().locations().curBuyingLocation(), offer.tag);
    s.settle();
    s.tap(M::PopupAreYouSureToBuyOkButton);
    s.settle();
    EXPECT_EQ(s.shop().getTotalMoney(), 0);
    EXPECT_EQ(s.text(M::label_total_money), "0");
    EXPECT_FALSE(s.shown(offer.lock));
    EXPECT_FALSE(s.shown(M::panel_are_you_sure_to_buy));
    EXPECT_FALSE(s.shown(M::sprite_modal_background));
    // The next launch reads both from the disk.
    s.reopenStores();
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    EXPECT_TRUE(offer.available());
    s.tap(offer.button);
    EXPECT_EQ(GameStateManager::selectedLevel, c.level);
    EXPECT_EQ(s.scene(), "menu_loader");
}

INSTANTIATE_TEST_SUITE_P(Locations, LocationPrice,
                         testing::Values(PriceCase{"Snow", Level::SNOW, 15000}, PriceCase{"CityNight", Level::CITY_NIGHT, 50000},
                                         PriceCase{"Rainy", Level::RAINY, 30000}, PriceCase{"Autumn", Level::AUTUMN, 7500}),
                         [](const testing::TestParamInfo<PriceCase>& i) { return std::string(i.param.name); });

TEST(LocationPurchase, TheFreeLocationsHaveNoLockAndTheBoughtOnesStartLocked) {
    ModeSelectScene s;
    toLocations(s);
    for (const LocationOffer& o : locationOffers()) {
        if (o.price == 0) {
            EXPECT_TRUE(o.available());
            EXPECT_TRUE(s.modes().locations().available(o.level));
        } else {
            EXPECT_TRUE(s.shown(o.lock)) << o.tag;
            EXPECT_FALSE(s.modes().locations().available(o.level)) << o.tag;
        }
    }
}

TEST(LocationPurchase, NoOnTheConfirmationBuysNothing) {
    ModeSelectScene s;
    SaveGameManager::saveTotalMoney(20000, true);
    toLocations(s);
    s.tap("buyLocation3Button");
    s.settle();
    s.back();  // the back key is the No
    s.settle();
    EXPECT_FALSE(s.shown(M::panel_are_you_sure_to_buy));
    EXPECT_TRUE(s.shown("lvl3Lock"));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 20000);
    EXPECT_FALSE(SaveGameManager::getLocation3Available());
    EXPECT_EQ(s.scene(), "gamemode");
}

// The stored total can change under an open confirmation (another screen, a race): the purchase
// checks it again and never takes the total below zero.
TEST(LocationPurchase, ATotalThatFellShortMeanwhileBuysNothingAndGoesNowhereNegative) {
    ModeSelectScene s;
    SaveGameManager::saveTotalMoney(LOCATION_AUTUMN_COST, true);
    toLocations(s);
    s.tap("buyLocationAutumnButton");
    s.settle();
    SaveGameManager::saveTotalMoney(100, true);
    s.tap(M::PopupAreYouSureToBuyOkButton);
    s.settle();
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 100);
    EXPECT_FALSE(SaveGameManager::getLocationAutumnAvailable());
    EXPECT_TRUE(s.shown("lvlAutumnLock"));
    EXPECT_TRUE(s.shown(M::panel_popup));
    EXPECT_EQ(s.text(M::label_need_cash), LocalizeAtlas::getNeedMoreCashLabel(LOCATION_AUTUMN_COST - 100));
}

TEST(LocationPurchase, ARichTotalDropsByThePriceWithoutWrapping) {
    ModeSelectScene s;
    const int32_t most = std::numeric_limits<int32_t>::max();
    SaveGameManager::saveTotalMoney(most, true);
    toLocations(s);
    s.tap("buyLocation4Button");
    s.settle();
    s.tap(M::PopupAreYouSureToBuyOkButton);
    s.settle();
    // A second OK after the dialog closed must not charge again.
    s.modes().popupAreYouSureToBuyOkPressed();
    s.settle();
    EXPECT_EQ(SaveGameManager::getTotalMoney(), most - LOCATION_4_COST);
    EXPECT_TRUE(SaveGameManager::getLocation4Available());
}

// The unlock and the cash that paid for it reach the disk in one replacement of the store's file:
// a process killed right after the purchase, or during it, keeps both or neither.
TEST(LocationPurchase, AKillDuringOrRightAfterThePurchaseKeepsTheUnlockAndTheCashTogether) {
    const int cash = 20000;
    for (int delay : {-1, 0, 150}) {  // microseconds from the OK to the kill; -1: after it returned
        ModeSelectScene s;
        SaveGameManager::saveTotalMoney(cash, true);
        toLocations(s);
        s.tap("buyLocation3Button");
        s.settle();
        ASSERT_TRUE(s.shown(M::panel_are_you_sure_to_buy));
        s.prefs->flush();  // nothing of this session is left to write but the purchase
        const std::optional<int> status = test::runAndKill([&] { s.modes().popupAreYouSureToBuyOkPressed(); }, delay);
        ASSERT_TRUE(status);
        ASSERT_TRUE(WIFSIGNALED(*status)) << "delay " << delay;
        s.reopenStores();
        const int stored = SaveGameManager::getTotalMoney();
        const bool unlocked = SaveGameManager::getLocation3Available();
        if (delay < 0) {
            EXPECT_TRUE(unlocked && stored == cash - LOCATION_3_COST);
        }
        EXPECT_TRUE((unlocked && stored == cash - LOCATION_3_COST) || (!unlocked && stored == cash))
            << "delay " << delay << ": cash " << stored << ", unlocked " << unlocked;
    }
}

}  // namespace
}  // namespace cc
