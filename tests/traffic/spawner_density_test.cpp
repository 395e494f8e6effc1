// Traffic density by mode and over a run, and where the spawner puts new cars.

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/globals.h"
#include "support/case_names.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"
#include "traffic/traffic_scene.h"

namespace cc {
namespace {

using test::TrafficScene;

// A row fixes the statics and the pool size, then lists what getMaxActiveTrafficNo should give at
// certain times. The times must rise along the list, because one scene runs through all of them
// and its clock only moves forward.
struct RampCase {
    GameMode mode;
    int models;
    int relaxDensity;
    std::vector<std::pair<double, int>> expected;  // (game seconds, density)
};
void PrintTo(const RampCase& c, std::ostream* os) { test::printCase(os, "mode", c.mode, "models", c.models, "relaxDensity", c.relaxDensity); }

class DensityRamp : public testing::TestWithParam<RampCase> {};

TEST_P(DensityRamp, FollowsTheModeAndTheClock) {
    const RampCase& c = GetParam();
    test::resetRaceStatics();
    GameStateManager::gameMode = c.mode;
    GameStateManager::trafficDensity = c.relaxDensity;
    // The mode and density have to be set before this: the scene does not reset them, and its
    // constructor already runs a frame with the spawner in it.
    TrafficScene s({.models = c.models});
    std::vector<std::pair<double, int>> seen;
    for (const auto& [t, d] : c.expected) {
        // Long waits in frames of 0.05 s: the ramp runs on game time; the samples sit 0.1 s from a change.
        while (s.world.time().time < t - 1e-6) s.world.frame(0.05);
        // The nominal time is stored, not the clock's, so the pairs can match exactly and only the
        // density can differ.
        seen.emplace_back(t, s.spawner->getMaxActiveTrafficNo());
    }
    EXPECT_EQ(seen, c.expected);
}

// The ninth step falls at 9 × 27 = 243 s and gives 5 + 9 = 14. With 7 models the seventh step, at
// 189 s, would give 12, yet the sample at 200 s is still 7. POLICE holds 4 and RELAX returns the
// density it was given.
INSTANTIATE_TEST_SUITE_P(
    Spawner, DensityRamp,
    testing::Values(
        // 5 at the start, +1 every 27 s, 14 after 243 s, back to 6 at 270 s, climbing again.
        RampCase{GameMode::SPRINT, 17, 0, {{1, 5}, {26.9, 5}, {27.1, 6}, {243.1, 14}, {269.9, 14}, {270.1, 6}, {297.1, 7}}},
        RampCase{GameMode::TIME_ATTACK, 7, 0, {{27.1, 6}, {54.1, 7}, {200, 7}}},  // ends at the pool size
        RampCase{GameMode::POLICE, 17, 0, {{1, 4}, {60, 4}}},
        RampCase{GameMode::RELAX, 17, 11, {{1, 11}, {60, 11}}}), test::PrintedCaseName());

TEST(SpawnAttempts, RelaxWithDensityZeroNeverSpawns) {
    test::resetRaceStatics();
    GameStateManager::gameMode = GameMode::RELAX;
    GameStateManager::trafficDensity = 0;
    TrafficScene s({.running = true});
    s.seconds(5);
    EXPECT_EQ(s.spawner->getSpawnedCount(), 0);
}

// The opposite end from density zero: 17 cars are wanted, but a pool of 3 can supply no more than
// 3.
TEST(SpawnAttempts, ADensityAboveThePoolSpawnsAtMostThePool) {
    test::resetRaceStatics();
    GameStateManager::gameMode = GameMode::RELAX;
    GameStateManager::trafficDensity = 17;
    TrafficScene s({.models = 3, .running = true});
    int most = 0;
    // Stepping one frame at a time catches a car that is in both lists, or in neither, even for a
    // single frame.
    for (int i = 0; i < 600; ++i) {
        s.frames(1);
        most = std::max(most, s.spawner->getActiveTrListSize());
        ASSERT_EQ(s.spawner->getActiveTrListSize() + s.spawner->getPassiveTrListSize(), 3);
    }
    // Equality also proves that the pool is used up, not merely that it is never exceeded.
    EXPECT_EQ(most, 3);
}

TEST(SpawnAttempts, NewCarsAppear775To999AheadInALaneAtADrawnSpeed) {
    TrafficScene s({.running = true});
    s.placePlayer(0, 500, 80);
    s.seconds(3);
    ASSERT_EQ(s.spawner->getActiveTrListSize(), 5);
    for (const TrafficMover* tm : s.spawner->activeTrafficList) {
        // They have driven up to 3 s since; at most 51.5 + 196 / 5.5 speed units.
        EXPECT_GE(tm->getPosZ(), 500 + 775);
        // The limit is 1499 plus three seconds at speed 105, the pace of a speedy car, at 3.23
        // units per speed unit: about 2516.
        EXPECT_LE(tm->getPosZ(), 500 + 999 + 3 * 3.23f * 105);
        EXPECT_FLOAT_EQ(tm->getCurPosX(), test::kTestLanes[tm->getLaneNo()]);
        // Speedy cars are left out because their 105 lies above the upper limit for drawn speeds,
        // 196 / 5.5 + 51.5 = 87.1.
        if (!tm->isSpeedy) {
            EXPECT_GE(tm->initSpeed, s.spawner->trafficMinSpeed);
            EXPECT_LE(tm->initSpeed, s.spawner->trafficMaxSpeed);
        }
    }
    // The car's rating of 110 gives a top speed of 196.
    EXPECT_FLOAT_EQ(s.spawner->trafficMinSpeed, 196 / 5.7f + 9);
    EXPECT_FLOAT_EQ(s.spawner->trafficMaxSpeed, 196 / 5.5f + 51.5f);
}

// On TEK_YON both sampled lanes run towards +z. On CIFT_YON the oncoming lanes are 0 and 1 with
// right-hand traffic, and 2 and 3 with left-hand traffic.
struct DirectionCase {
    DifficultyMode road;
    bool leftHand;
    int lane;
    int direction;
};
void PrintTo(const DirectionCase& c, std::ostream* os) { test::printCase(os, "road", c.road, "leftHand", c.leftHand, "lane", c.lane); }

class SpawnDirection : public testing::TestWithParam<DirectionCase> {};

TEST_P(SpawnDirection, OncomingLanesDependOnTheRoadAndTheTrafficSide) {
    const DirectionCase& c = GetParam();
    TrafficScene s;
    GameStateManager::difficultyMode = c.road;
    GameStateManager::leftHandTrafficEnabled = c.leftHand;
    // Index 8 relies on the order of the model list, so the assertion stops the test if another
    // kind of car sits there.
    TrafficMover* speedy = s.spawner->getPool()[8];
    ASSERT_TRUE(speedy->isSpeedy);
    // The 60 asked for is not what a speedy car gets: it comes out as 105 along the road, or as
    // 35, the top of the oncoming range.
    s.spawner->SpawnCar(speedy, c.lane, 60, 800);
    EXPECT_EQ(speedy->getDirection(), c.direction);
    if (c.direction == -1) {
        // an oncoming speedy car drives at 25..35, not 105, and never changes lanes
        EXPECT_FLOAT_EQ(speedy->getSpeed(), 35);
        EXPECT_FALSE(speedy->canSwitchLane);
    } else {
        EXPECT_FLOAT_EQ(speedy->getSpeed(), 105);
    }
}

INSTANTIATE_TEST_SUITE_P(Spawner, SpawnDirection,
                         testing::Values(DirectionCase{DifficultyMode::TEK_YON, false, 0, 1},
                                         DirectionCase{DifficultyMode::TEK_YON, true, 3, 1},
                                         DirectionCase{DifficultyMode::CIFT_YON, false, 0, -1},
                                         DirectionCase{DifficultyMode::CIFT_YON, false, 1, -1},
                                         DirectionCase{DifficultyMode::CIFT_YON, false, 2, 1},
                                         DirectionCase{DifficultyMode::CIFT_YON, true, 1, 1},
                                         DirectionCase{DifficultyMode::CIFT_YON, true, 2, -1},
                                         DirectionCase{DifficultyMode::CIFT_YON, true, 3, -1}), test::PrintedCaseName());

TEST(SpawnAttempts, WideCarsNeverChangeLanesOthersSometimesMay) {
    TrafficScene s;
    TrafficMover* truck = s.spawner->getPool()[13];
    TrafficMover* car = s.spawner->getPool()[0];
    ASSERT_GT(truck->getHalfWidth(), 8);
    int carPermitted = 0;
    // At one in seven, 70 draws give 10 permissions on average, so the accepted 3 to 24 leaves
    // wide room for chance.
    for (int i = 0; i < 70; ++i) {
        s.spawner->SpawnCar(truck, 1, 50, 800);
        s.spawner->SpawnCar(car, 2, 50, 800);
        EXPECT_FALSE(truck->canSwitchLane);
        carPermitted += car->canSwitchLane;
        // Both cars go back to the pool in each round, which is why the lists end at 0 active and
        // 17 passive.
        truck->reset();
        car->reset();
    }
    EXPECT_GT(carPermitted, 2);   // one in seven
    EXPECT_LT(carPermitted, 25);
    EXPECT_EQ(s.spawner->getActiveTrListSize(), 0);
    EXPECT_EQ(s.spawner->getPassiveTrListSize(), 17);
}

TEST(SpawnAttempts, WarmUpShowsEveryModelOnceThenParksIt) {
    TrafficScene s({.models = 4, .warmedUp = false});
    s.placePlayer(0, 300, 25);
    EXPECT_FALSE(Globals::trafficWarmedUp);
    // The flag is still false after the frame run by the scene's constructor; eight more frames
    // must be enough for all four models.
    s.frames(8);
    EXPECT_TRUE(Globals::trafficWarmedUp);
    for (const TrafficMover* tm : s.spawner->getPool()) EXPECT_FLOAT_EQ(tm->getPosZ(), -2000);
}

}  // namespace
}  // namespace cc
