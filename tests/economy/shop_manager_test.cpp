// The cash account of a scene: additions start from the stored total (a race may have credited
// earnings since the scene opened), a purchase is refused when the stored total is short, and the
// need-cash dialog's button acts once within the menu-button lock.

#include <gtest/gtest.h>

#include "menus/global_menu_manager.h"
#include "economy/shop_manager.h"
#include "garage/car_select_osd_manager.h"
#include "garage/garage_scene.h"
#include "persistence/save_game_manager.h"

namespace cc {
namespace {

TEST(ShopManager, AdditionsStartFromTheStoredTotalNotTheScenesCopy) {
    test::GarageScene g;
    SaveGameManager::saveTotalMoney(1000, true);
    g.open();
    ShopManager& shop = g.shop();
    EXPECT_EQ(shop.getTotalMoney(), 1000);
    SaveGameManager::increaseTotalMoney(500);  // earnings credited elsewhere meanwhile
    shop.addMoney(-200);
    EXPECT_EQ(shop.getTotalMoney(), 1300);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 1300);
    EXPECT_EQ(g.text(GarageObj::label_total_money), "1,300");
    shop.addMoney(-1300);
    EXPECT_EQ(g.text(GarageObj::label_total_money), "0");
}

TEST(ShopManager, APurchaseShortOfTheStoredTotalChangesNothing) {
    test::GarageScene g;
    SaveGameManager::saveTotalMoney(5000, true);
    g.open();
    ShopManager& shop = g.shop();
    SaveGameManager::saveTotalMoney(4000, true);  // spent elsewhere after the scene opened
    EXPECT_FALSE(shop.purchaseCar(9, 4500));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 4000);
    EXPECT_FALSE(SaveGameManager::getAvailableForCar(9));
    EXPECT_EQ(shop.getTotalMoney(), 4000);
    EXPECT_TRUE(shop.purchaseCar(9, 4000));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    EXPECT_TRUE(SaveGameManager::getAvailableForCar(9));
}

TEST(ShopManager, TheNeedCashDialogSaysTheShortfallAndItsButtonActsOnceWithinTheLock) {
    test::GarageScene g;
    g.open();
    ShopManager& shop = g.shop();
    shop.prepareNeedCashPanel(14500);
    EXPECT_NE(g.text(GarageObj::label_need_cash).find("14,500"), std::string::npos);
    EXPECT_EQ(CarSelectOSDManager::closeDialogCallback, "popupNoPressed");
    g.settle();
    shop.popupNoPressed();
    EXPECT_TRUE(CarSelectOSDManager::closeDialogCallback.empty());
    shop.prepareNeedCashPanel(10);  // opened again at once
    shop.popupNoPressed();          // within 0.75 s of the last press: ignored
    EXPECT_EQ(CarSelectOSDManager::closeDialogCallback, "popupNoPressed");
    g.settle();
    EXPECT_TRUE(g.shown(GarageObj::panel_popup));
    shop.popupNoPressed();
    g.settle();
    EXPECT_FALSE(g.shown(GarageObj::panel_popup));
    EXPECT_FALSE(g.shown(GarageObj::sprite_modal_background));
}

}  // namespace
}  // namespace cc
