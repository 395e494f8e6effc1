// The catalogue table: the IDs, positions and anchors the game relies on, the rating ceiling of the
// garage's bars, a price curve that makes a progression, and the opaque palette.

#include <gtest/gtest.h>

#include <set>

#include "content/cars/car_catalogue.h"
#include "core/game_state_manager.h"
#include "garage/car_palette.h"

namespace cc {
namespace {

TEST(CarCatalogue, OneRowPerCarIdInGarageOrderWithThePoliceCarAtItsPlace) {
    const auto cars = carCatalogue();
    ASSERT_EQ(cars.size(), size_t(GameStateManager::MAX_CAR_ID));
    std::set<int> ids;
    for (size_t i = 0; i < cars.size(); ++i) {
        // The row index doubles as the garage position, so moving or inserting a row means
        // renumbering the rows after it.
        EXPECT_EQ(cars[i].traits.garagePosition, int(i));
        ids.insert(cars[i].traits.carID);
        EXPECT_FALSE(cars[i].traits.name.empty());
    }
    // As many distinct IDs as rows means none is used twice; the next two checks pin the ends of
    // the range.
    EXPECT_EQ(ids.size(), cars.size());
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 39);
    const CatalogueCar* police = catalogueCar(GameStateManager::POLICE_ID);
    ASSERT_NE(police, nullptr);
    EXPECT_EQ(police->traits.garagePosition, GameStateManager::POLICE_GARAGE_LOCATION);
    EXPECT_EQ(police->model.style, BodyStyle::POLICE);
    // One past the highest ID gives null, not a neighbouring row.
    EXPECT_EQ(catalogueCar(40), nullptr);
}

TEST(CarCatalogue, FullyUpgradedRatingsStayWithinTheBarsAndEveryCarDrivesDifferently) {
    std::set<std::tuple<float, float, float>> ratings;
    for (const CatalogueCar& c : carCatalogue()) {
        const CarTraits& s = c.traits;
        // A level is worth 5 points, so a car with base 100 and 4 levels needs a ceiling of at
        // least 120.
        EXPECT_LE(s.baseSpeed + s.maxSpeedUpgradeLevel * 5, CarTraits::kMaxRating) << s.name;
        EXPECT_LE(s.baseHandling + s.maxHandlingUpgradeLevel * 5, CarTraits::kMaxRating) << s.name;
        EXPECT_LE(s.baseBraking + s.maxBrakingUpgradeLevel * 5, CarTraits::kMaxRating) << s.name;
        // The base ratings go in as a triple, so two cars may share one or two of them; only a
        // full match collapses in the set and fails the count below.
        ratings.insert({s.baseSpeed, s.baseHandling, s.baseBraking});
    }
    EXPECT_EQ(ratings.size(), carCatalogue().size());
}

TEST(CarCatalogue, PricesRiseAlongTheGarageFromAFreeFirstCarToALongCareer) {
    const auto cars = carCatalogue();
    EXPECT_TRUE(cars[0].traits.available);
    float last = 0;
    int owned = 0;
    for (const CatalogueCar& c : cars) {
        // Counted before the police car is skipped, so that car would count here too if it were
        // available or premium.
        if (c.traits.available || c.traits.isPremium) ++owned;
        // Skipping ahead of the update of `last` keeps the police price from being checked and
        // from raising the floor for the next car.
        if (c.traits.carID == GameStateManager::POLICE_ID) continue;  // priced for the police chase
        EXPECT_GE(c.traits.cost, last) << c.traits.name;
        EXPECT_LE(c.traits.offerCost, c.traits.cost) << c.traits.name;
        // Holds both ways: a flagged car needs an offer strictly below its cost, and an unflagged
        // one needs the two equal.
        EXPECT_EQ(c.traits.offerCost < c.traits.cost, c.traits.hasPriceDrop) << c.traits.name;
        last = c.traits.cost;
    }
    EXPECT_LE(owned, 2);
    EXPECT_LE(cars[2].traits.cost, 10000);  // the first purchase within a few good runs
    EXPECT_GE(cars.back().traits.cost, 500000);
    // the police car outruns the first suspects (their top speeds start at 118)
    const CarTraits& police = catalogueCar(GameStateManager::POLICE_ID)->traits;
    // The right side is 168, so the base speed must be above about 63.5: 64 gives 94 * 1.7 + 9 =
    // 168.8.
    EXPECT_GT((police.baseSpeed + 30) * 1.7f + 9, 118 + 10 * 5);
}

TEST(CarCatalogue, AtLeastTenBodyStylesAndPopUpLampsOnlyWhereTheyOpen) {
    std::set<BodyStyle> styles;
    for (const CatalogueCar& c : carCatalogue()) {
        styles.insert(c.model.style);
        // An opening angle without pop-up lamps fails just as pop-up lamps without an angle do.
        EXPECT_EQ(c.model.lamps == LampStyle::POPUP, c.traits.openableFarAngle > 0) << c.traits.name;
    }
    EXPECT_GE(styles.size(), 10u);
}

TEST(CarPalette, EveryColourIsOpaqueAndOutOfRangeNumbersReadAsOrange) {
    for (int n = 0; n < CarPalette::SIZE; ++n) EXPECT_EQ(CarPalette::color(n).a, 1.0f) << n;
    EXPECT_EQ(CarPalette::color(0), Color(0.91f, 0.533f, 0.039f, 1));
    EXPECT_EQ(CarPalette::color(5), Color(0.059f, 0.059f, 0.059f, 1));
    // Numbers outside the range fall back to entry 0 and do not wrap round; wrapping would turn -1
    // into the last entry.
    EXPECT_EQ(CarPalette::color(-1), CarPalette::color(0));
    EXPECT_EQ(CarPalette::color(7), CarPalette::color(0));
}

}  // namespace
}  // namespace cc
