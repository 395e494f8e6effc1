// The front, back and traffic volumes of traffic cars and what the player's body does to them.

#include <gtest/gtest.h>

#include "car/car_mover.h"
#include "car/signal_blinker.h"
#include "core/game_state_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "support/case_names.h"
#include "traffic/traffic_crashed_mover.h"
#include "traffic/traffic_mover.h"
#include "traffic/traffic_scene.h"

namespace cc {
namespace {

using test::TrafficScene;

struct KnockCase {
    const char* name;
    float playerDx;      // player x - car x
    float playerDz;      // player z - car z; the player's box runs from z+3-18 to z+3+18
    bool knockedOut;
    int rotateRight;
};
void PrintTo(const KnockCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class Knock : public testing::TestWithParam<KnockCase> {};

TEST_P(Knock, ThePlayersNoseKnocksOutTheCarItRunsInto) {
    const KnockCase& c = GetParam();
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    car->setCanSwitchLane(5);
    s.placePlayer(car->getCurPosX() + c.playerDx, car->getPosZ() + c.playerDz, 120);
    const float zBefore = car->getPosZ();
    s.frames(2);
    EXPECT_EQ(car->isCrashed(), c.knockedOut) << c.name;
    if (c.knockedOut) {
        EXPECT_EQ(car->getCrashedMover()->rotateRight, c.rotateRight) << c.name;
        EXPECT_LE(car->getSpeed(), 118) << c.name;  // the player's speed - 2, then losing 20 a second
        EXPECT_GT(car->getSpeed(), 115) << c.name;
    }
    EXPECT_GT(car->getPosZ(), zBefore) << c.name;  // pushed forward or driving on
}

// Car 2: 11.2 wide, 23 long (box from z-11 to z+11.5, +-5.6); its back volume at z-10.5.
INSTANTIATE_TEST_SUITE_P(
    Traffic, Knock,
    testing::Values(KnockCase{"from behind, player left of it", -2, -30, true, 1},
                    KnockCase{"from behind, level", 0, -30, true, 1},
                    KnockCase{"from behind, player right of it", 2, -30, true, -1},
                    KnockCase{"well clear to the side", 14, 0, false, 1}),
    test::PrintedCaseName());

TEST(Knock, ACrashedPlayerKnocksNothingOut) {
    TrafficScene s;
    GameStateManager::carState = CarState::CRASHED;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    s.placePlayer(car->getCurPosX(), car->getPosZ() - 30, 120);
    s.frames(2);
    EXPECT_FALSE(car->isCrashed());
}

TEST(Knock, AWreckSpinsAndDriftsAwayFromThePlayersSide) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    TrafficCrashedMover* wreck = car->getCrashedMover();
    wreck->setRotateRight(-1);
    wreck->setEnabled(true);
    const float x = car->getCurPosX();
    s.seconds(1);
    EXPECT_NEAR(car->getCurPosX(), x - 6, 0.2f);
    EXPECT_NEAR(car->getSpeed(), 20, 0.5f);
    EXPECT_LT(car->transform().rotation().y, 0);  // turned towards -x
}

TEST(Knock, StopsAndHazardsShowOnTheWreck) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    TrafficCrashedMover* wreck = car->getCrashedMover();
    wreck->turnStopsOn(true);
    wreck->turnSignalsOn(true);
    EXPECT_TRUE(wreck->isStopsOn());
    EXPECT_TRUE(wreck->leftStop->activeSelf());
    EXPECT_TRUE(wreck->leftSignal->signalOn);
    EXPECT_TRUE(wreck->rightSignal->signalOn);
    car->reset();
    EXPECT_FALSE(wreck->isStopsOn());
    EXPECT_FALSE(wreck->leftStop->activeSelf());
    EXPECT_FALSE(wreck->leftSignal->signalOn);
}

}  // namespace
}  // namespace cc
