// One traffic car's life: following, lane changes, blinking out and parking.

#include <gtest/gtest.h>

#include <algorithm>

#include "car/signal_blinker.h"
#include "core/game_state_manager.h"
#include "support/case_names.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_crashed_mover.h"
#include "traffic/traffic_mover.h"
#include "traffic/traffic_scene.h"

namespace cc {
namespace {

using test::TrafficScene;

// Takes away the permission to change lanes, which SpawnCar may have drawn for the car; a chance
// change would upset tests about a single lane. It returns its argument so that it can wrap a
// spawn.
TrafficMover* still(TrafficMover* tm) {
    tm->setCanSwitchLane(5);
    return tm;
}

TEST(Following, AFasterCarBrakesToThreeBelowTheCarAheadWithBrakeLights) {
    TrafficScene s;
    TrafficMover* ahead = still(s.spawn(2, 1, 40, 400));
    TrafficMover* behind = still(s.spawn(3, 1, 60, 350));
    // The gap is 389 - 361.5 = 27.5 units, so after two frames the car behind must be braking,
    // though not yet at its final speed.
    s.frames(2);
    EXPECT_TRUE(behind->isStopsOn);
    EXPECT_LT(behind->getSpeed(), 60);
    for (int i = 0; i < 120; ++i) {
        ahead->setSpeed(40);  // it would be hurried along now and then, 5 at a time
        s.frames(1);
    }
    // It settles at 40 - 3 = 37, and the brake lights go out once it no longer has to slow down.
    EXPECT_FLOAT_EQ(behind->getSpeed(), 37);
    EXPECT_FALSE(behind->isStopsOn);
    EXPECT_FALSE(ahead->isStopsOn);
}

TEST(Following, ACarAlreadyInsideTheCarAheadDropsToSixBelowAtOnce) {
    TrafficScene s;
    TrafficMover* ahead = still(s.spawn(2, 1, 40, 400));  // rear at 389
    TrafficMover* behind = still(s.spawn(3, 1, 60, 378));  // front at 389.5
    ASSERT_TRUE(behind->onundekininIcindeMi(*ahead));
    s.frames(2);
    // Measured against the leader's present speed, since the leader is not held at 40 here.
    EXPECT_FLOAT_EQ(behind->getSpeed(), ahead->getSpeed() - 6);
}

TEST(Following, OncomingCarsFollowTowardsMinusZ) {
    TrafficScene s;
    // The road type has to be set before the spawns, because it decides whether lane 0 is
    // oncoming.
    GameStateManager::difficultyMode = DifficultyMode::CIFT_YON;
    TrafficMover* ahead = s.spawn(2, 0, 25, 400);
    TrafficMover* behind = s.spawn(3, 0, 35, 450);
    ASSERT_EQ(behind->getDirection(), -1);
    for (int i = 0; i < 120; ++i) {
        ahead->setSpeed(25);
        s.frames(1);
    }
    EXPECT_FLOAT_EQ(behind->getSpeed(), 22);
    // Speeds stay positive for oncoming cars; the direction of -1 is what makes z fall.
    EXPECT_LT(behind->getPosZ(), 450);
}

struct LaneChangeCase {
    float frontBehindOwnRear;  // how far the target lane's car's front is behind our rear
    bool changes;
};
void PrintTo(const LaneChangeCase& c, std::ostream* os) { test::printCase(os, "frontBehindOwnRear", c.frontBehindOwnRear); }

class LaneChange : public testing::TestWithParam<LaneChangeCase> {};

TEST_P(LaneChange, WaitsForRoomInTheTargetLane) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 0, 40, 300);  // rear at 289; lane 0 always moves to lane 1
    car->setCanSwitchLane(0);
    TrafficMover* other = still(s.spawn(3, 1, 40, 0));
    // Places the other car by its front. For 50 that is 289 - 50 - 11.5 = 227.5, with its front at
    // 239. Both cars do 40, so the gap hardly changes in the two frames.
    other->setPosZ(289 - GetParam().frontBehindOwnRear - other->getFrontLength());
    s.frames(2);
    EXPECT_EQ(car->getLaneSwitched(), GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Traffic, LaneChange,
                         testing::Values(LaneChangeCase{50, false}, LaneChangeCase{54.9f, false},
                                         LaneChangeCase{60, true}, LaneChangeCase{200, true}), test::PrintedCaseName());

TEST(LaneChange, MovesAcrossWithTheSignalAndHoldsTheOldLaneAsAGhost) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 0, 60, 300);
    car->setCanSwitchLane(0);
    std::vector<int> lanes, ghosts;
    bool signalSeen = false;
    while (s.world.time().time < 10) {
        s.frames(1);
        // Records a pair only when the lane or the ghost lane changes. The empty test must come
        // first, as back() on an empty vector is undefined; both vectors grow together, so the
        // test on one serves for both.
        if (lanes.empty() || lanes.back() != car->getLaneNo() || ghosts.back() != car->getGhostLaneNo()) {
            lanes.push_back(car->getLaneNo());
            ghosts.push_back(car->getGhostLaneNo());
        }
        // Collected over the whole change, because a blinking signal may be off in the frame being
        // looked at.
        if (car->getLaneSwitched()) signalSeen |= s.spawner->getPool()[2]->getCrashedMover()->rightSignal->signalOn;
    }
    // lane 0 while under way, lane 1 after 4.5 units, ghost until 17 units
    EXPECT_EQ(lanes, (std::vector<int>{0, 1, 1}));
    // Read with the lanes, the pairs are (0, 0), (1, 0) and (1, 1): in the middle stage the car
    // counts in lane 1 while its ghost still holds lane 0.
    EXPECT_EQ(ghosts, (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(signalSeen);
    EXPECT_FALSE(car->getLaneSwitched());
    EXPECT_FALSE(car->canSwitchLane);  // once per permission
    EXPECT_GE(car->getCurPosX(), test::kTestLanes[1]);
    EXPECT_LT(car->getCurPosX(), test::kTestLanes[1] + 1);
    EXPECT_TRUE(s.spawner->ghostSwitchingTrafficList.empty());
    EXPECT_FALSE(car->getCrashedMover()->rightSignal->signalOn);
}

TEST(LaneChange, OneWayMiddleLanesDrawDownSameOrUpOneThirdEach) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 1, 40, 300);
    int counts[3] = {};
    // The array has slots for lanes 0 to 2 only, so the car must remain in lane 1 while the draws
    // are made.
    for (int i = 0; i < 3000; ++i) ++counts[car->findLaneToSwitch()];
    // The spread of each count is about 26, so 90 allows some 3.5 times that.
    for (int c : counts) EXPECT_NEAR(c, 1000, 90);
    GameStateManager::difficultyMode = DifficultyMode::CIFT_YON;
    car->setLaneNo(2);
    // On CIFT_YON a car keeps to the lanes of its own direction, which leaves one choice: from 2
    // to 3 here, and from 1 to 0 with left-hand traffic.
    EXPECT_EQ(car->findLaneToSwitch(), 3);
    GameStateManager::leftHandTrafficEnabled = true;
    car->setLaneNo(1);
    EXPECT_EQ(car->findLaneToSwitch(), 0);
}

TEST(LaneChange, ACarParkedMidChangeEndsItInItsNextFrame) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 0, 60, 300);
    car->setCanSwitchLane(0);
    s.frames(10);
    ASSERT_TRUE(car->getLaneSwitched());
    const float x = car->getCurPosX();
    // Parking alone does not finish the change. The next frame clears the flag, the signal and the
    // ghost entry, without shifting x.
    car->reset();
    s.frames(1);
    EXPECT_FALSE(car->getLaneSwitched());
    EXPECT_FALSE(car->getCrashedMover()->rightSignal->signalOn);
    EXPECT_TRUE(s.spawner->ghostSwitchingTrafficList.empty());
    s.frames(5);
    EXPECT_FLOAT_EQ(car->getCurPosX(), x);  // no longer moved
}

// The two times bracket the removal: the car must still be enabled at notParkedBy and be parked by
// parkedBy. A notParkedBy of 0 checks it straight after it is placed.
struct RemovalCase {
    const char* name;
    float z;       // relative to the player
    float speed;
    float x;
    double parkedBy, notParkedBy;  // seconds
};
void PrintTo(const RemovalCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class Removal : public testing::TestWithParam<RemovalCase> {};

TEST_P(Removal, ParksTheCarAndReturnsItToThePool) {
    const RemovalCase& c = GetParam();
    TrafficScene s;
    // With the player standing at 1000, only the traffic car's own motion changes the distance
    // between them.
    s.placePlayer(0, 1000, 0);
    TrafficMover* car = still(s.spawn(2, 1, c.speed, 1000 + c.z));
    car->setPosX(c.x);
    s.seconds(c.notParkedBy);
    EXPECT_TRUE(car->enabled()) << c.name;
    s.seconds(c.parkedBy - c.notParkedBy);
    EXPECT_FALSE(car->enabled()) << c.name;
    EXPECT_FLOAT_EQ(car->getPosZ(), -2000) << c.name;
    EXPECT_EQ(s.spawner->getActiveTrListSize(), 0) << c.name;
    EXPECT_EQ(s.spawner->getPassiveTrListSize(), 17) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Traffic, Removal,
    testing::Values(
        // behind by 140: gone at the next step; a stopped car blinks 10 times (about 1.2 s)
        RemovalCase{"behind", -139.9f - 30 * 3.23f * 0.02f, 0, 10, 0.1, 0.0},
        RemovalCase{"far ahead", 1399, 40, 10, 0.1, 0.0},
        RemovalCase{"stopped", 200, 5, 10, 1.3, 1.0},
        RemovalCase{"pushed off the road", 200, 40, 40.5f, 1.3, 1.0},
        RemovalCase{"pushed off to the left", 200, 40, -41, 1.3, 1.0}),
    test::PrintedCaseName());

TEST(Parking, ResetClearsTheLifeAndTheSpeedChangesDoNotCarryIntoTheNext) {
    TrafficScene s;
    TrafficMover* car = still(s.spawn(2, 1, 110, 300));
    // Above 105 a draw slows the car down one time in two; try until the slow-down runs.
    for (int i = 0; i < 40 && !car->slowingDown; ++i) {
        // Setting the timer makes a draw due in the next frame instead of waiting for it; with
        // even odds, 40 tries all but rule out a miss.
        car->timerForChangeSpeed = 7;
        s.frames(1);
    }
    ASSERT_TRUE(car->slowingDown);
    ASSERT_TRUE(car->isStopsOn);
    car->reset();
    EXPECT_FALSE(car->slowingDown);
    EXPECT_FALSE(car->isStopsOn);
    // Index 2 is the same pooled object, so car stays valid and would show anything left over from
    // its first life.
    still(s.spawn(2, 2, 60, 300));
    s.seconds(2);
    EXPECT_FLOAT_EQ(car->getSpeed(), 60);  // nothing of the last life's slow-down
    EXPECT_FALSE(car->isStopsOn);
    EXPECT_FALSE(car->slowingDown);
}

TEST(Parking, AStoppedCrashedCarBlinksOutAndIsWholeAgainWhenSpawned) {
    TrafficScene s;
    TrafficMover* car = still(s.spawn(2, 1, 30, 300));
    car->getCrashedMover()->setEnabled(true);  // a wreck loses 20 a second
    s.seconds(1.4);  // 30 - 20 × 1.25 = 5
    EXPECT_TRUE(car->blinkCarOn);
    // The ten blinks take about 1.2 s from the moment the speed reaches 5, at 1.25 s, so by 2.9 s
    // the car is parked.
    s.seconds(1.5);
    EXPECT_FALSE(car->enabled());
    EXPECT_FALSE(car->isCrashed());
    EXPECT_FALSE(car->blinkCarOn);
    EXPECT_EQ(car->curBlinkNo, 0);
}

}  // namespace
}  // namespace cc
