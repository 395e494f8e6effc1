// The padlocks of the garage lists: which numbers are sold, that they follow what each car has
// bought, the price tables and the number read back from a button's name.

#include "garage/car_select_unlock_list.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "support/test_world.h"

namespace cc::test {
namespace {

// Builds bare button lists in a test world, without the garage scene, so that CarSelectUnlockList
// can be checked against purchases written straight to SaveGameManager.
struct UnlockListTest : testing::Test {
    void SetUp() override { SaveGameManager::unbind(); }  // in memory
    // A list of buttons prefix + 0..count-1, every one with a padlock, under a closed panel.
    GameObject* buttons(const char* prefix, int count) {
        GameObject* panel = tw.world.createObject("panel");
        for (int n = 0; n < count; ++n) {
            GameObject* b = tw.world.createObject(prefix + std::to_string(n), &panel->transform());
            // The padlock starts switched off and its panel is closed, so a lock seen later was
            // set by updateLocks(), and isLocked() has to work for a list that is not on screen.
            tw.world.createObject("Button_Lock", &b->transform())->setActive(false);
        }
        panel->setActive(false);
        return panel;
    }
    TestWorld tw;
};

TEST_F(UnlockListTest, ANewCarHasTheSoldNumbersLockedAndTheFreeOnesOpen) {
    // The sold numbers form one unbroken range per list. Of the 8 colours, 3 to 6 are sold, while
    // 0 to 2 and 7 are free.
    const struct { UnlockKind kind; int size, firstSold, lastSold; } kinds[] = {
        {colorUnlocks(), 8, 3, 6}, {wheelUnlocks(), 30, 4, 29}, {vinylUnlocks(), 31, 1, 30}};
    for (const auto& k : kinds) {
        CarSelectUnlockList list;
        list.bind(*buttons(k.kind.prefix, k.size), k.kind);
        list.updateLocks(12);
        for (int n = 0; n < k.size; ++n) {
            const bool sold = n >= k.firstSold && n <= k.lastSold;
            EXPECT_EQ(list.isLocked(n), sold) << k.kind.prefix << n;
            EXPECT_EQ(list.needsPurchase(n, 12), sold) << k.kind.prefix << n;
        }
    }
}

TEST_F(UnlockListTest, BoughtNumbersStayOpenForThatCarOnly) {
    CarSelectUnlockList wheels;
    wheels.bind(*buttons("wheel", 30), wheelUnlocks());
    // The arguments are the number first and the car second: wheel 10 for car 5.
    SaveGameManager::saveWheelAvailableForCar(10, 5, true);
    SaveGameManager::saveWheelAvailableForCar(29, 5, true);
    wheels.updateLocks(5);
    EXPECT_FALSE(wheels.isLocked(10));
    EXPECT_FALSE(wheels.isLocked(29));
    EXPECT_TRUE(wheels.isLocked(11));
    EXPECT_FALSE(wheels.needsPurchase(10, 5));
    // The same list is refreshed for car 6, so padlocks opened for car 5 have to close again.
    wheels.updateLocks(6);  // another car: its own purchases
    EXPECT_TRUE(wheels.isLocked(10));
    EXPECT_TRUE(wheels.needsPurchase(10, 6));
}

TEST_F(UnlockListTest, PriceTables) {
    CarSelectUnlockList wheels, vinyls, colours;
    wheels.bind(*buttons("wheel", 30), wheelUnlocks());
    vinyls.bind(*buttons("decal", 31), vinylUnlocks());
    colours.bind(*buttons("color", 8), colorUnlocks());
    EXPECT_EQ(wheels.cost(0), 0);
    EXPECT_EQ(wheels.cost(4), 1500);
    EXPECT_EQ(wheels.cost(10), 5000);
    EXPECT_EQ(wheels.cost(25), 7000);
    // The 30 wheels are numbered 0 to 29. A number outside gets 0, the same as a free item, so a
    // cost of 0 does not show that the item exists.
    EXPECT_EQ(wheels.cost(30), 0) << "outside the table";
    EXPECT_EQ(vinyls.cost(1), 1500);
    EXPECT_EQ(vinyls.cost(30), 7000);
    EXPECT_EQ(colours.cost(3), 500);
    EXPECT_EQ(colours.cost(6), 2000);
    EXPECT_EQ(colours.cost(-1), 0);
}

// All that follows the letters must be digits. No digits, a minus sign or a trailing letter give
// -1, so "decal3b" is not read as 3.
TEST_F(UnlockListTest, TheNumberComesFromTheButtonName) {
    const struct { const char* name; int n; } cases[] = {{"wheel12", 12}, {"decal0", 0}, {"color7", 7}, {"wheel", -1},
                                                         {"wheelx", -1},  {"wheel-3", -1}, {"decal3b", -1}};
    for (auto c : cases) EXPECT_EQ(CarSelectUnlockList::numberOf(c.name), c.n) << c.name;
}

TEST_F(UnlockListTest, ButtonsWithoutAPadlockAreSkipped) {
    GameObject* panel = tw.world.createObject("panel");
    tw.world.createObject("color3", &panel->transform());  // no padlock
    CarSelectUnlockList colours;
    colours.bind(*panel, colorUnlocks());
    colours.updateLocks(1);
    // isLocked() reports the padlock object, while needsPurchase() goes by the sold range and the
    // car's purchases, so the two may differ here.
    EXPECT_FALSE(colours.isLocked(3));
    EXPECT_TRUE(colours.needsPurchase(3, 1)) << "still sold, only nothing to show";
    EXPECT_NE(colours.button(3), nullptr);
    EXPECT_EQ(colours.button(4), nullptr);
}

}  // namespace
}  // namespace cc::test
