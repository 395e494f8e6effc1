// The customisation tabs on the real garage scene, driven by taps: what a newly bought car may
// wear for free and what is sold, trying, buying and cancelling colours, wheels and vinyls, the
// custom colour, the police liveries, upgrades, the padlocks per car and what the race receives.

#include <gtest/gtest.h>

#include <string>

#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "economy/shop_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "garage/car_select_unlock_list.h"
#include "garage/car_select_unlock_wheel_manager.h"
#include "garage/garage_scene.h"
#include "garage/my_color_picker.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_label.h"

namespace cc {
namespace {

using G = GarageObj;

// Drives the customisation tabs the way a player does and looks at the result in three places: the
// widgets, the meshes on the car and its reflection, and the saved values. The helpers that tap
// also settle, so a test can go straight on to its next step.
struct Customise {
    test::GarageScene g;
    // An owned car with cash, the garage open at it.
    explicit Customise(int carId, int cash = 100000, void (*stored)() = nullptr) {
        // Runs after the scene member has been built and before the garage opens, so the values
        // are there when the car is first shown.
        if (stored) stored();  // what earlier visits left in storage
        SaveGameManager::saveAvailableForCar(carId, true, true);
        SaveGameManager::saveTotalMoney(cash, true);
        g.open(carId);
        g.settle();
    }
    // Searches below the garage's UI root and may return null when there is no such object;
    // callers that cannot be sure have to check.
    GameObject* named(const std::string& name) const { return findNamed(*g.garage().uiRoot, name); }
    CarSelectCustomisation& c() const { return g.garage().customisation(); }
    // An object that is missing counts as not shown, and so does one whose parent panel is closed.
    bool shown(CustomObj o) const { return c().object(o) && c().object(o)->activeInHierarchy(); }
    std::string text(CustomObj o) const { return c().object(o)->getComponent<UiLabel>()->text(); }
    // Reads the padlock's own active flag and not its visibility, so it also works for a tab that
    // is closed. A button without a padlock counts as unlocked, but the button itself must exist.
    bool locked(const std::string& button) const {
        GameObject* lock = findNamed(*named(button), "Button_Lock");
        return lock && lock->activeSelf();
    }
    void tap(const std::string& name) {
        g.tap(named(name));
        g.settle();
    }
    // The buttons are named after their group: the group's object name plus "_apply" here and
    // "_cancel" below.
    void tap(CustomObj o) { tap(std::string(customObjectName(o)) + "_apply"); }
    void cancel(CustomObj o) { tap(std::string(customObjectName(o)) + "_cancel"); }
    // Returns the mesh pointer, so tests compare identity: the wheel must use the very mesh that
    // the resources hand out for that number. The tag names the corner, such as "FL".
    const Mesh* wheelOnCar(const char* tag) const {
        GameObject* w = findTagged(*g.garage().cars[size_t(g.garage().curCar)], tag);
        return w ? w->getComponent<MeshRenderer>()->mesh.get() : nullptr;
    }
    // The same lookup on the copy of the car that serves as its reflection, which has to change
    // together with the car.
    const Mesh* wheelOnCopy(const char* tag) const {
        GameObject* w = findTagged(*g.garage().copyCars[size_t(g.garage().curCar)], tag);
        return w ? w->getComponent<MeshRenderer>()->mesh.get() : nullptr;
    }
    const Mesh* hiWheel(int n) const { return g.w.resources().mesh("wheels/hi/wheel" + std::to_string(n)).get(); }
};

TEST(Customisation, ANewlyBoughtCarHasTheSoldItemsLockedAndTheFreeOnesApplyAtOnce) {
    Customise t(3);
    for (int n = 0; n < 8; ++n) {
        // Numbers that have no button in the scene are passed over.
        if (t.named("color" + std::to_string(n))) {
            EXPECT_EQ(t.locked("color" + std::to_string(n)), n >= 3 && n <= 6) << n;
        }
    }
    t.g.tap(G::wheelsButton);
    t.g.settle();
    for (int n = 0; n < 30; ++n) EXPECT_EQ(t.locked("wheel" + std::to_string(n)), n >= 4) << "wheel " << n;
    t.tap("wheel2");
    EXPECT_FALSE(t.shown(CustomObj::wheelApplyCancelButtons)) << "a free wheel needs no purchase";
    EXPECT_EQ(t.g.car().getCurWheelNo(), 2);
    EXPECT_EQ(SaveGameManager::getCurWheelNoForCar(3), 2) << "saved at once";
    // A free item skips the trial: car, current number and storage all change with the one tap.
    EXPECT_EQ(t.wheelOnCar("FL"), t.hiWheel(2));
    t.g.tap(G::vinylButton);
    t.g.settle();
    for (int n = 0; n <= 30; ++n) EXPECT_EQ(t.locked("decal" + std::to_string(n)), n >= 1) << "vinyl " << n;
}

TEST(Customisation, ATriedWheelShowsItsPriceAndCancelPutsTheOldOneBackOnCarAndReflection) {
    Customise t(3, 100000);
    // Set to a known value before the tab opens, so the price can be written out: wheel 10 costs
    // 5,000, times 1.5 makes 7,500.
    t.g.car().traits.generalCostMultiplier = 1.5f;
    t.g.tap(G::wheelsButton);
    t.g.settle();
    t.tap("wheel10");
    EXPECT_TRUE(t.shown(CustomObj::wheelApplyCancelButtons));
    EXPECT_EQ(t.text(CustomObj::applyWheelCostLabel), "7500");
    EXPECT_FALSE(t.g.shown(G::playButton)) << "an unpaid trial never reaches the race";
    EXPECT_EQ(t.wheelOnCar("FR"), t.hiWheel(10));
    t.cancel(CustomObj::wheelApplyCancelButtons);
    // Cancelling has to restore wheel 0 on both the car and its copy, and to bring the play button
    // back without touching the cash.
    EXPECT_EQ(t.wheelOnCar("FR"), t.hiWheel(0));
    EXPECT_EQ(t.wheelOnCopy("RL"), t.hiWheel(0));
    EXPECT_TRUE(t.g.shown(G::playButton));
    EXPECT_EQ(t.g.shop().getTotalMoney(), 100000);

    t.tap("wheel10");
    t.tap(CustomObj::wheelApplyCancelButtons);
    // 100,000 less 7,500. The charge happens on apply; trying the wheel costs nothing.
    EXPECT_EQ(t.g.shop().getTotalMoney(), 92500);
    EXPECT_FALSE(t.locked("wheel10"));
    EXPECT_EQ(t.wheelOnCopy("RR"), t.hiWheel(10));
    // bought for this car only, with the cash, in storage
    t.g.reopenStores();
    EXPECT_TRUE(SaveGameManager::getWheelAvailableForCar(10, 3));
    EXPECT_FALSE(SaveGameManager::getWheelAvailableForCar(10, 4));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 92500);
    EXPECT_EQ(SaveGameManager::getCurWheelNoForCar(3), 10);
}

TEST(Customisation, ColoursAndVinylsAreTriedBoughtOrCancelled) {
    Customise t(3, 100000);
    // Read from the car and not fixed, so the expected prices follow the catalogue: colour 4 has a
    // base price of 1,000.
    const float mult = t.g.car().traits.generalCostMultiplier;
    t.tap("color4");
    EXPECT_TRUE(t.shown(CustomObj::colorApplyCancelButtons));
    EXPECT_EQ(t.text(CustomObj::applyColorCostLabel), std::to_string(int(1000 * mult)));
    t.cancel(CustomObj::colorApplyCancelButtons);
    EXPECT_EQ(t.g.car().getCurColorNo(), 0);
    t.tap("color4");
    t.tap(CustomObj::colorApplyCancelButtons);
    EXPECT_EQ(t.g.car().getCurColorNo(), 4);
    EXPECT_TRUE(SaveGameManager::getColorAvailableForCar(4, 3));
    EXPECT_EQ(t.g.shop().getTotalMoney(), 100000 - int(1000 * mult));

    t.g.tap(G::vinylButton);
    t.g.settle();
    // The pointer belongs to the shown car, so it stays right just as long as the test does not
    // browse.
    GameObject* decal = t.g.garage().decalSides[size_t(t.g.garage().curCar)];
    t.tap("decal7");
    EXPECT_TRUE(decal->activeSelf()) << "the trial shows on the car";
    EXPECT_EQ(decal->getComponent<MeshRenderer>()->material()->mainTexture, t.g.w.resources().texture("decals/decal7"));
    t.cancel(CustomObj::vinylApplyCancelButtons);
    EXPECT_FALSE(decal->activeSelf()) << "back to no vinyl";
    t.tap("decal7");
    t.tap(CustomObj::vinylApplyCancelButtons);
    EXPECT_EQ(SaveGameManager::getCurVinylNoForCar(3), 7);
    EXPECT_TRUE(SaveGameManager::getVinylAvailableForCar(7, 3));
}

// A failed purchase must change nothing: the wheel stays on trial with its buttons, the padlock
// stays shut, and neither cash nor ownership moves.
TEST(Customisation, ShortOfCashTheTrialStaysAndTheNeedCashDialogNamesTheShortfall) {
    Customise t(3, 1000);
    t.g.tap(G::wheelsButton);
    t.g.settle();
    t.tap("wheel4");
    // The base price of wheel 4 times the car's multiplier, cut to an int. With a multiplier of 1
    // that is 1,500, and 1,000 in cash leaves 500 missing.
    const int price = int(1500 * t.g.car().traits.generalCostMultiplier);
    t.tap(CustomObj::wheelApplyCancelButtons);
    EXPECT_TRUE(t.g.shown(G::panel_popup));
    EXPECT_NE(t.g.text(G::label_need_cash).find(std::to_string(price - 1000)), std::string::npos);
    EXPECT_TRUE(t.shown(CustomObj::wheelApplyCancelButtons));
    EXPECT_TRUE(t.locked("wheel4"));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 1000);
    EXPECT_FALSE(SaveGameManager::getWheelAvailableForCar(4, 3));
}

TEST(Customisation, TheCustomColourIsOfferedForThePaintCostAndCarriedToTheRace) {
    Customise t(3, 100000);
    t.tap("color7");
    MyColorPicker* picker = MyColorPicker::GetInstance();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(t.g.car().getCurColorNo(), 7) << "choosing the slot itself is free and saved";
    // Moving the thumb is what starts the paid trial; choosing the slot before it was free.
    picker->SetThumbPosition({40, 20, 0});
    EXPECT_TRUE(t.shown(CustomObj::colorApplyCancelButtons));
    EXPECT_EQ(t.text(CustomObj::applyColorCostLabel), std::to_string(t.g.car().getPaintCost()));
    t.tap(CustomObj::colorApplyCancelButtons);
    EXPECT_EQ(t.g.shop().getTotalMoney(), 100000 - t.g.car().getPaintCost());
    // Storage keeps the thumb position and not the colour, so the x of 40 set above has to come
    // back.
    EXPECT_FLOAT_EQ(SecureSaveGameManager::getCarCustomColor(3).x, 40);
    // Copied by value, because the picker is gone once play has changed the scene.
    const Color picked = picker->GetValue();
    EXPECT_EQ(GameStateManager::carColor, picked);
    t.g.tap(G::playButton);  // the garage and its picker go with the scene
    EXPECT_EQ(GameStateManager::carColor.r, picked.r) << "the race paints the custom colour";
}

TEST(Customisation, ThePoliceCarWearsItsThreeLiveriesForFreeAndNoVinyl) {
    // Opened with no cash at all, so a livery that asked for money could not be applied and saved.
    Customise t(GameStateManager::POLICE_ID, 0);
    for (const char* hidden : {"color0", "color2", "color4", "color6", "multiColorButton"}) EXPECT_FALSE(t.named(hidden)->activeSelf()) << hidden;
    for (const char* offered : {"color1", "color3", "color5"}) EXPECT_TRUE(t.named(offered)->activeInHierarchy()) << offered;
    EXPECT_FALSE(t.g.shown(G::vinylButton));
    t.tap("color3");
    EXPECT_FALSE(t.shown(CustomObj::colorApplyCancelButtons)) << "liveries are free";
    EXPECT_EQ(SaveGameManager::getCurColorNoForCar(GameStateManager::POLICE_ID), 3);
}

TEST(Customisation, UpgradesCostTheBaseDoubledPerLevelUpToTheMaximum) {
    Customise t(3, 1000000);
    t.g.tap(G::upgradeButton);
    t.g.settle();
    const int levels = int(t.g.car().getMaxSpeedUpgradeLevel());
    const float before = t.g.car().getCurSpeed();
    int cash = 1000000;
    for (int level = 0; level < levels; ++level) {
        // The shift doubles the price per level: a base of 100 gives 100, 200 and 400 for levels
        // 0, 1 and 2.
        const int cost = t.g.car().getBaseUpgradeCost() << level;
        EXPECT_EQ(t.text(CustomObj::value_speed_upgrade_cost), std::to_string(cost)) << "level " << level;
        // Searched inside the speed panel, so a button of the same name in another panel cannot be
        // hit by mistake.
        t.g.tap(findNamed(*t.c().object(CustomObj::panel_upgrade_speed), "Upgrade0Button"));
        cash -= cost;
        EXPECT_EQ(SaveGameManager::getTotalMoney(), cash);
    }
    // After the last level the upgrade panel gives way to the maxed out panel, which leaves no
    // button for a further purchase.
    EXPECT_FALSE(t.shown(CustomObj::panel_upgrade_speed));
    EXPECT_TRUE(t.shown(CustomObj::panel_speed_maxed_out));
    EXPECT_GT(t.g.car().getCurSpeed(), before);
    EXPECT_EQ(SaveGameManager::getSpeedLevelForCar(3), levels);
}

TEST(Customisation, PaintPadlocksFollowTheCarWhicheverTabIsOpen) {
    Customise t(4, 100000, [] {
        SaveGameManager::saveAvailableForCar(3, true, true);
        // Colour 3 for car 4, written before the garage opens so that the first padlock update
        // already sees it.
        SaveGameManager::saveColorAvailableForCar(3, 4, true);  // car 4 bought green, car 3 did not
    });
    EXPECT_FALSE(t.locked("color3"));
    t.g.tap(G::wheelsButton);
    t.g.settle();
    // From car 4 one step back leads to car 3, while the wheels tab is the open one.
    t.g.tap(G::prevCarButton);
    t.g.settle();
    ASSERT_EQ(t.g.garage().getCurCarID(), 3);
    EXPECT_TRUE(t.locked("color3")) << "the paint tab's padlocks changed with the car behind a closed tab";
}

TEST(Customisation, TheWheelListScrollsForwardOnlyAndStopsAtItsEnd) {
    // Starts below the smallest offset, so the first comparison passes for an offset of 0.
    float last = -1;
    for (int n = 0; n < 30; ++n) {
        const float offset = CarSelectCustomisation::scrollOffsetFor(n, 30);
        EXPECT_GE(offset, last) << n;
        last = offset;
    }
    EXPECT_EQ(CarSelectCustomisation::scrollOffsetFor(4, 30), 0);
    // The offset stays 0 up to item 4. Item 5 moves the list by 45, half of the 90 an item takes
    // up, and the last item stops at the full length of 2,700 less the visible width.
    EXPECT_EQ(CarSelectCustomisation::scrollOffsetFor(5, 30), 45);
    EXPECT_EQ(CarSelectCustomisation::scrollOffsetFor(29, 30), 90 * 30 - CustomLayout::LIST_CLIP_WIDTH);
}

}  // namespace
}  // namespace cc
