// The garage scene as the player meets it: where it opens, browsing, the price area and the price
// drop, buying with enough cash and without, the back key on every dialog, the showroom and the
// free-cash notice.

#include <gtest/gtest.h>

#include "content/cars/car_catalogue.h"
#include "core/game_state_manager.h"
#include "economy/shop_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "garage/car_select_price_area.h"
#include "garage/garage_scene.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/engine/world.h"
#include "platform/ui/widget.h"

namespace cc {
namespace {

using G = GarageObj;

// A car's slot in the browsing order, which is not its id: the garage puts id 26 at position 32.
// The lookup result is dereferenced directly, so the id has to be one the catalogue holds.
int positionOf(int carId) { return catalogueCar(carId)->traits.garagePosition; }
// The normal catalogue price without an offer, cut to an int so that it compares directly with the
// stored cash.
int priceOf(int carId) { return int(catalogueCar(carId)->traits.cost); }

// Every case builds its own scene and sets its start condition before open(), because opening is
// the step that picks the car: a requested position, the last saved car, or car 1 when neither is
// set.
TEST(CarSelect, OpensAtTheLastCarOrCarOneOrTheRequestedPosition) {
    {
        test::GarageScene g;
        g.open();
        EXPECT_EQ(g.garage().curCar, positionOf(1));
        EXPECT_EQ(g.garage().getCarPositionByID(26), 32);
        // An id that the garage cannot find gives position 0, the same answer as for the first
        // car, so 0 does not prove that the id exists.
        EXPECT_EQ(g.garage().getCarPositionByID(99), 0);
    }
    {
        test::GarageScene g;
        SaveGameManager::saveLastSelectedCarID(14);
        g.open();
        EXPECT_EQ(g.garage().getCurCarID(), 14);
    }
    {
        test::GarageScene g;
        // The request holds a position and not a car id, which is why curCar becomes 32 while the
        // id read back is POLICE_ID.
        GameStateManager::openGarageWithCarOrder = GameStateManager::POLICE_GARAGE_LOCATION;
        g.open();
        EXPECT_EQ(g.garage().curCar, 32);
        EXPECT_EQ(g.garage().getCurCarID(), GameStateManager::POLICE_ID);
        // Opening uses the request up. If the value stayed set, the next visit would open at the
        // police car again instead of the last selected one.
        EXPECT_EQ(GameStateManager::openGarageWithCarOrder, -1);
    }
}

TEST(CarSelect, BrowsingByButtonsKeysAndSwipeStopsAtTheEnds) {
    test::GarageScene g;
    g.open();
    EXPECT_FALSE(g.enabled(G::prevCarButton));
    // The first car offers no paint; the button appears one step further on, at position 1.
    EXPECT_FALSE(g.shown(G::paintButton));
    EXPECT_FALSE(g.shown(G::panel_paint));
    g.tap(G::nextCarButton);
    EXPECT_EQ(g.garage().curCar, 1);
    EXPECT_TRUE(g.shown(G::paintButton));
    // The platform follows the shown car: the new one is switched on and the one just left is
    // switched off.
    EXPECT_TRUE(g.garage().platforms[1]->activeSelf());
    EXPECT_FALSE(g.garage().platforms[0]->activeSelf());
    g.pressKey(int(Key::Right));
    EXPECT_EQ(g.garage().curCar, 2);
    g.pressKey(int(Key::Left));
    EXPECT_EQ(g.garage().curCar, 1);
    // a swipe to the left across the floor strip brings the next car
    const ScreenInfo s = g.tw.host.screen();
    // The touch is scheduled from the next frame on, one event per frame, so that the garage sees
    // a press, a drag and a release as separate steps. On a screen 1000 wide the finger goes from
    // 700 over 500 to 350.
    const int64_t f = g.w.time().frameCount + 1;
    const float y = s.height * 0.1f;
    g.tw.host.scheduleInput(f, [&](InputState& in) { in.touchDown(1, {s.width * 0.7f, y}); });
    g.tw.host.scheduleInput(f + 1, [&](InputState& in) { in.touchMove(1, {s.width * 0.5f, y}); });
    g.tw.host.scheduleInput(f + 2, [&](InputState& in) { in.touchUp(1, {s.width * 0.35f, y}); });
    // The release falls on the third frame from here; the fourth leaves room for the garage to
    // react to it.
    g.tw.frames(4);
    EXPECT_EQ(g.garage().curCar, 2);
    // Called directly, so the presses go on after the next button is disabled. From position 2,
    // fifty steps would reach 52 if the index were not held at the last car.
    for (int i = 0; i < 50; ++i) g.garage().rightPressed();
    EXPECT_EQ(g.garage().curCar, g.garage().NUMBER_OF_CARS - 1);
    EXPECT_FALSE(g.enabled(G::nextCarButton));
}

TEST(CarSelect, TheShownCarsPriceAreaShowsThePriceForOthersAndPlayForOwnedCars) {
    test::GarageScene g;
    g.open(1);
    EXPECT_TRUE(g.shown(G::playButton));
    EXPECT_TRUE(g.enabled(G::playButton));
    EXPECT_FALSE(g.shown(G::carMoneyPanel));
    EXPECT_TRUE(g.shown(G::showRoomOpenButton));
    // Two steps from position 0 lead past position 1 to position 2.
    g.garage().rightPressed();
    g.garage().rightPressed();  // the first car on sale
    // Taken after the browsing, since car() has to refer to the car that is shown now.
    const CarProperties& car = g.car();
    EXPECT_FALSE(car.isAvailable());
    EXPECT_TRUE(g.shown(G::carMoneyPanel));
    EXPECT_FALSE(g.enabled(G::playButton));
    EXPECT_FALSE(g.shown(G::showRoomOpenButton));
    EXPECT_EQ(g.text(G::carMoneyLabel), "7,000");
    EXPECT_EQ(g.text(G::label_car_name), std::string(car.traits.name));
}

TEST(CarSelect, BuyingWithExactlyThePriceConfirmsAndOneLessAsksForTheShortfall) {
    const int id = 3;  // Wren, 7,000
    {
        test::GarageScene g;
        // 6,999 against a price of 7,000 leaves a shortfall of exactly 1.
        SaveGameManager::saveTotalMoney(priceOf(id) - 1, true);
        g.open(id);
        g.tap(G::buyButton);
        EXPECT_TRUE(g.shown(G::panel_popup));
        // The spaces around the digit matter: a bare "1" would also match inside a larger number.
        EXPECT_NE(g.text(G::label_need_cash).find(" 1 "), std::string::npos) << g.text(G::label_need_cash);
        // The open dialog registers the name of its own closing handler here, and the back key
        // goes through the same name.
        EXPECT_EQ(CarSelectOSDManager::closeDialogCallback, "popupNoPressed");
        EXPECT_FALSE(g.shown(G::panel_are_you_sure_to_buy));
        // Dialog buttons are locked for a short time after a dialog changes. settle() waits that
        // out, as a tap made too early would be ignored.
        g.settle();
        g.tap(G::PopupNoButton);
        g.settle();
        EXPECT_FALSE(g.shown(G::panel_popup));
        EXPECT_FALSE(g.shown(G::sprite_modal_background));
        EXPECT_EQ(SaveGameManager::getTotalMoney(), priceOf(id) - 1);
    }
    test::GarageScene g;
    // The boundary case: cash equal to the price has to be enough, so the comparison must accept
    // equality.
    SaveGameManager::saveTotalMoney(priceOf(id), true);
    g.open(id);
    g.tap(G::buyButton);
    EXPECT_TRUE(g.shown(G::panel_are_you_sure_to_buy));
    EXPECT_TRUE(g.shown(G::sprite_modal_background));
    EXPECT_NE(g.text(G::label_are_you_sure_to_buy).find("7,000"), std::string::npos);
    g.settle();
    g.tap(G::PopupAreYouSureToBuyOkButton);
    // Checked before settle(): the charge and the ownership belong to the tap itself and do not
    // wait for the dialog to finish closing.
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    EXPECT_EQ(g.text(G::label_total_money), "0");
    EXPECT_TRUE(g.car().isAvailable());
    EXPECT_TRUE(g.enabled(G::playButton));
    EXPECT_FALSE(g.shown(G::carMoneyPanel));
    g.settle();
    EXPECT_FALSE(g.shown(G::sprite_modal_background));
    g.reopenStores();  // the next launch
    EXPECT_TRUE(SaveGameManager::getAvailableForCar(id));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
}

// Cancelling must leave both the cash and the ownership alone, and must not block a second attempt
// at the same car.
TEST(CarSelect, TheConfirmButtonActsOnceWithinTheLockAndCancelLeavesEverything) {
    test::GarageScene g;
    SaveGameManager::saveTotalMoney(50000, true);
    g.open(4);
    g.tap(G::buyButton);
    g.settle();
    g.tap(G::PopupAreYouSureToBuyNoButton);
    g.settle();
    EXPECT_FALSE(g.shown(G::panel_are_you_sure_to_buy));
    EXPECT_FALSE(g.car().isAvailable());
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 50000);
    g.tap(G::buyButton);  // the lock of the cancel is over
    g.settle();
    // Both calls come back to back with no frame between them, so the lock set by the first is
    // still on. Car 4 costs 7,500: one charge leaves 42,500, a second would leave 35,000.
    g.garage().popupAreYouSureToBuyOkPressed();
    g.garage().popupAreYouSureToBuyOkPressed();  // a double tap
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 50000 - priceOf(4));
}

TEST(CarSelect, AnOfferThatEndsWhileTheDialogIsOpenChargesTheShownPrice) {
    test::GarageScene g;
    // The offer runs for 24 hours from this date, so it has to be stored before the clock is
    // moved.
    SecureSaveGameManager::saveV20FirstPlayedDate();
    const CatalogueCar* dropped = nullptr;
    // The loop has no break, so with several matching cars the last one in the catalogue is used.
    for (const CatalogueCar& c : carCatalogue())
        if (c.traits.hasPriceDrop) dropped = &c;
    ASSERT_NE(dropped, nullptr);
    const int offer = int(dropped->traits.offerCost);
    // Cash for the offer price and nothing more: charging the normal price after the offer ends
    // would push the total below zero.
    SaveGameManager::saveTotalMoney(offer, true);
    g.time.advance(24 * 3600 - 30);  // half a minute of the offer left
    g.open(dropped->traits.carID);
    EXPECT_TRUE(g.shown(G::panel_old_money));
    EXPECT_EQ(g.text(G::label_old_money), std::to_string(int(dropped->traits.cost)));  // no separators
    EXPECT_EQ(g.text(G::label_offer_timer), "0:00:30");
    g.tap(G::buyButton);
    EXPECT_TRUE(g.shown(G::panel_are_you_sure_to_buy));
    // 60 seconds pass with 30 left, so the offer is 30 seconds over when the purchase is
    // confirmed. The dialog has to keep the price it was opened with.
    g.time.advance(60);  // the offer ends with the dialog open
    g.tw.frames(90);
    EXPECT_FALSE(g.shown(G::panel_old_money));  // the normal price is back on the screen
    g.tap(G::PopupAreYouSureToBuyOkButton);
    EXPECT_TRUE(g.car().isAvailable());
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);  // the shown price, never below zero
}

TEST(CarSelect, TheOfferCountdownReadsHoursMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Hours are not padded, minutes and seconds take two digits. Fractions are dropped, not
    // rounded: 23:59:59.9 stays 23:59:59, where rounding would give 24:00:00.
    for (Case c : {Case{7 * 3600 + 5 * 60 + 9, "7:05:09"}, Case{23 * 3600 + 59 * 60 + 59.9, "23:59:59"}, Case{59, "0:00:59"},
                   Case{0, "0:00:00"}})
        EXPECT_EQ(CarSelectPriceArea::offerTimeText(c.seconds), c.text);
}

TEST(CarSelect, TheBackKeyClosesEachDialogAndOnlyThenLeavesTheGarage) {
    test::GarageScene g;
    SaveGameManager::saveTotalMoney(100, true);
    // Leaving the garage loads this scene by name, so a minimal one has to be registered before
    // the last back key.
    g.w.scenes().registerScene("menu_loader", 2, [](World& w) { w.createObject("MenuLoaderStandIn"); });
    g.open(3);
    g.tap(G::buyButton);  // need cash
    EXPECT_TRUE(g.shown(G::panel_popup));
    g.settle();
    g.back();
    g.settle();
    EXPECT_FALSE(g.shown(G::panel_popup));
    // The cash is raised while the garage stays open, so the next tap on buy takes the
    // confirmation path instead of the need cash path.
    SaveGameManager::saveTotalMoney(100000, true);
    g.tap(G::buyButton);  // confirmation
    EXPECT_TRUE(g.shown(G::panel_are_you_sure_to_buy));
    g.back();
    g.settle();
    EXPECT_FALSE(g.shown(G::panel_are_you_sure_to_buy));
    EXPECT_FALSE(g.shown(G::sprite_modal_background));
    EXPECT_FALSE(g.car().isAvailable());
    // A shop message uses the success dialog, so the back key has to close it through that
    // dialog's OK handler.
    g.shop().showMessage("message", true);
    EXPECT_EQ(CarSelectOSDManager::closeDialogCallback, "popupSuccessOkPressed");
    g.back();
    g.settle();
    // An empty callback means that nothing is open, and this is the state in which the next back
    // key leaves the garage.
    EXPECT_TRUE(CarSelectOSDManager::closeDialogCallback.empty());
    g.back();  // nothing open: back to the main menu
    g.tw.frames(2);
    EXPECT_EQ(GameStateManager::menuToLoad, "menu");
    EXPECT_TRUE(GameStateManager::isBackFromCarSelect);
    EXPECT_EQ(g.w.scenes().currentSceneName(), "menu_loader");
}

TEST(CarSelect, TheFreeCarByVideoSaysSoWhenNoVideoIsReady) {
    test::GarageScene g;
    const CatalogueCar* freeCar = nullptr;
    for (const CatalogueCar& c : carCatalogue())
        if (c.traits.hasFreeOffer) freeCar = &c;
    ASSERT_NE(freeCar, nullptr);
    g.open(freeCar->traits.carID);
    EXPECT_TRUE(g.shown(G::buyButton));  // the price and the buy button, as no video is ready
    EXPECT_TRUE(g.shown(G::freeButton));
    g.tap(G::freeButton);
    EXPECT_TRUE(g.shown(G::panel_purchase_success));
    EXPECT_FALSE(g.text(G::label_purchase_success).empty());
    // Without a video the tap ends in a message alone; the car must not be handed out.
    EXPECT_FALSE(g.car().isAvailable());
    g.settle();
    g.tap(G::PopupSuccessOkButton);
    g.settle();
    EXPECT_FALSE(g.shown(G::panel_purchase_success));
    EXPECT_FALSE(g.shown(G::sprite_modal_background));
}

TEST(CarSelect, TheShowroomFadesTheInterfaceZoomsInAndTheBackKeyBringsItBack) {
    test::GarageScene g;
    g.open(1);
    Camera* cam = g.w.findWithTag("MainCamera")->getComponent<Camera>();
    g.tap(G::showRoomOpenButton);
    // Enough frames for the fade and the zoom to finish. The alpha values are compared exactly, so
    // the fade has to land on 0 and 1 and not just come close.
    g.tw.frames(150);
    EXPECT_EQ(g.garage().widget(G::panel_genel)->alpha(), 0);
    EXPECT_EQ(g.garage().widget(G::sprite_showroom_logo)->alpha(), 1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 30);
    EXPECT_FALSE(g.shown(G::nextCarButton));
    // The showroom uses the same callback as the dialogs, which is how one back key serves both.
    EXPECT_EQ(CarSelectOSDManager::closeDialogCallback, "closeShowroomPressed");
    g.back();
    g.tw.frames(150);
    EXPECT_EQ(g.garage().widget(G::panel_genel)->alpha(), 1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 45);
    EXPECT_TRUE(g.shown(G::nextCarButton));
    EXPECT_TRUE(CarSelectOSDManager::closeDialogCallback.empty());
}

TEST(CarSelect, TheFreeCashNoticeShowsOnceAndItsBackButtonClosesIt) {
    test::GarageScene g;
    // Set before open(), which reads the flag and clears it; that clearing is what keeps the
    // notice from showing on the next visit.
    GameStateManager::showFree100K = true;
    g.open();
    EXPECT_FALSE(GameStateManager::showFree100K);
    EXPECT_TRUE(g.shown(G::panel_free_100k_cash_panel));
    EXPECT_TRUE(g.shown(G::sprite_modal_background));
    g.settle();
    g.back();
    EXPECT_FALSE(g.shown(G::panel_free_100k_cash_panel));
    EXPECT_FALSE(g.shown(G::sprite_modal_background));
}

TEST(CarSelect, PlayHandsTheOwnedCarToTheRaceAndOpensTheModes) {
    test::GarageScene g;
    SaveGameManager::saveAvailableForCar(26, true, true);
    g.open(26);
    g.tap(G::playButton);
    // The race counts cars from 0, so id 26 is handed over as 25.
    EXPECT_EQ(GameStateManager::selectedCarNo, 25);
    EXPECT_EQ(GameStateManager::carSpeed, catalogueCar(26)->traits.baseSpeed + 30);
    EXPECT_EQ(GameStateManager::carMaterialNo, 5);
    EXPECT_EQ(SaveGameManager::getLastSelectedCarID(), 26);
    EXPECT_EQ(g.w.scenes().currentSceneName(), "gamemode") << "the mode and location come next";
}

}  // namespace
}  // namespace cc
