// A catalogue record's rules: upgrade levels and their caps, the new-player prices of cars 7 and
// 11, the first-day price drop to the minute, and the police car's livery by language.

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "garage/car_properties.h"
#include "garage/race_car_handoff.h"
#include "persistence/save_data_fixture.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"

namespace cc {
namespace {

// Builds records over the stored data of the test; the world owns them, so the references stay
// good as long as `w` lives.
class CarPropertiesTest : public test::SaveDataTest {
protected:
    CarProperties& record(const CarTraits& traits) {
        auto* p = w.world.createObject("record")->addComponent<CarProperties>();
        p->traits = traits;
        // Runs after the traits are set, because the stored levels are held to the maxima in the
        // traits.
        p->loadState();
        return *p;
    }
    test::TestWorld w;
};

// A car with a lower offer price but no price drop flagged, so the offer must stay unused until a
// test sets hasPriceDrop.
CarTraits traits(int id) {
    CarTraits s;
    s.carID = id;
    s.cost = 45000;
    s.offerCost = 30000;
    s.baseSpeed = 100;
    s.maxSpeedUpgradeLevel = 4;
    return s;
}

TEST_F(CarPropertiesTest, LevelsAddFivePerLevelAndAStoredLevelAboveTheMaxReadsAsTheMax) {
    SaveGameManager::saveSpeedLevelForCar(3, 3);
    CarProperties& car = record(traits(3));
    // 100 + 3 * 5; the maximum is 100 + 4 * 5 = 120.
    EXPECT_EQ(car.getCurSpeed(), 115);
    EXPECT_EQ(car.getMaxSpeedUpgradeValue(), 120);
    SaveGameManager::saveSpeedLevelForCar(3, 6);
    car.loadState();
    EXPECT_EQ(car.getSpeedLevel(), 4);
    EXPECT_EQ(SaveGameManager::getSpeedLevelForCar(3), 6);  // the stored value is not rewritten
    SaveGameManager::saveSpeedLevelForCar(3, -2);           // an edited save
    car.loadState();
    EXPECT_EQ(car.getSpeedLevel(), 0);
    // The upgrade counts from the level as read, 0, and stores 1; counting from the stored -2
    // would have left -1.
    car.upSpeedLevel();
    EXPECT_EQ(SaveGameManager::getSpeedLevelForCar(3), 1);
}

TEST_F(CarPropertiesTest, NewPlayersPayTheFixedPricesOfCars7And11AndOldPlayersTheTable) {
    struct Case {
        int id;
        float newPlayer;
    };
    // Car 8 is the control: it has the same traits as the other two and keeps the table's 45000.
    for (Case c : {Case{7, 60000}, Case{11, 80000}, Case{8, 45000}}) {
        CarProperties& car = record(traits(c.id));
        EXPECT_EQ(car.getCost(), c.newPlayer) << c.id;
        // The old cost follows the fixed price, so no reduction appears where there is none.
        EXPECT_EQ(car.getOldCost(), c.newPlayer) << c.id;
    }
}

TEST_F(CarPropertiesTest, ThePriceDropLastsTwentyFourHoursToTheMinute) {
    // Stores the start of the 24 hours, so it has to come before any record is asked for its
    // price.
    SecureSaveGameManager::saveV20FirstPlayedDate();
    CarTraits s = traits(4);
    EXPECT_FALSE(record(s).hasActiveOffer());  // a car without the drop never has it
    s.hasPriceDrop = true;
    CarProperties& car = record(s);
    struct Case {
        double minutesAfterFirstStart;
        float cost;
    };
    double at = 0;
    for (Case c : {Case{0, 30000}, Case{23 * 60 + 59, 30000}, Case{24 * 60, 45000}, Case{24 * 60 + 5, 45000}}) {
        // The cases give minutes since the first start while the clock moves by steps, so only the
        // difference is added, in seconds: from 1439 to 1440 minutes is 60, and that one minute
        // ends the offer.
        time.advance((c.minutesAfterFirstStart - at) * 60);
        at = c.minutesAfterFirstStart;
        EXPECT_EQ(car.getCost(), c.cost) << c.minutesAfterFirstStart << " min";
        EXPECT_EQ(car.hasActiveOffer(), c.cost == 30000) << c.minutesAfterFirstStart << " min";
        EXPECT_EQ(car.getOldCost(), 45000);
    }
}

TEST(PoliceLivery, StoredLiveriesStayAndOthersFollowTheLanguage) {
    struct Case {
        int stored;
        const char* language;
        int livery;
    };
    // 1, 3 and 5 are kept whatever the language. 0 and 7 are not liveries, so the language
    // decides: Turkish gives 1, German 3, and both Chinese and English 5.
    for (Case c : {Case{0, "Turkish", 1}, Case{0, "German", 3}, Case{0, "Chinese", 5}, Case{7, "English", 5},
                   Case{3, "Chinese", 3}, Case{1, "German", 1}, Case{5, "Turkish", 5}})
        EXPECT_EQ(CarProperties::policeLivery(c.stored, c.language), c.livery) << c.stored << " " << c.language;
}

TEST_F(CarPropertiesTest, ThePoliceCarReadsItsLiveryAndOwnershipFromStorage) {
    SaveGameManager::saveCurColorNoForCar(26, 0);
    CarTraits s = traits(26);
    CarProperties& police = record(s);
    EXPECT_EQ(police.getCurColorNo(), 5);  // the interface is Chinese
    EXPECT_FALSE(police.isAvailable());
    SaveGameManager::saveAvailableForCar(26, true, true);
    // The record holds what it read last, so a change in storage shows only after another load.
    police.loadState();
    EXPECT_TRUE(police.isAvailable());
    s.isPremium = true;
    CarProperties& premium = record(s);
    // Premium wins over storage: the car stays available although the save now says it is not.
    SaveGameManager::saveAvailableForCar(26, false, true);
    premium.loadState();
    EXPECT_TRUE(premium.isAvailable());
}

TEST_F(CarPropertiesTest, TheRaceGetsTheRatingsThroughTheFormulas) {
    SaveGameManager::saveSpeedLevelForCar(12, 2);
    SaveGameManager::saveCurColorNoForCar(12, 3);
    SaveGameManager::saveCurWheelNoForCar(12, 5);
    CarTraits s = traits(12);
    s.baseHandling = 70;
    s.baseBraking = 45;
    s.extraLife = true;
    GameStateManager::restoreInitialValues();
    // The stored levels and choices are combined with the traits first, then written to the static
    // fields the race reads.
    handCarToRace(storedRaceCar(s));
    EXPECT_EQ(GameStateManager::carSpeed, 140);  // 100 + 2 levels + 30
    // No handling or braking level is stored, so both bases arrive unchanged; only speed gets the
    // extra 30.
    EXPECT_EQ(GameStateManager::carHandling, 70);
    EXPECT_EQ(GameStateManager::carBraking, 45);
    // 140 * 1.7 + 9 = 247.
    EXPECT_FLOAT_EQ(GameStateManager::getMaxSpeed(), 140 * 1.7f + 9);
    EXPECT_EQ(GameStateManager::selectedCarNo, 11);
    EXPECT_TRUE(GameStateManager::carHasExtraLife);
    EXPECT_EQ(GameStateManager::carWheelNo, 5);
    EXPECT_EQ(GameStateManager::carColor, Color(0.448f, 0.709f, 0.233f, 1));
    // Clears the static fields again so that later tests do not start with this car.
    GameStateManager::restoreInitialValues();
}

}  // namespace
}  // namespace cc
