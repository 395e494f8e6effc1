// The spawner's traffic register: which car is ahead in a lane, free areas and free lanes.

#include <gtest/gtest.h>

#include "car/car_mover.h"
#include "support/case_names.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"
#include "traffic/traffic_scene.h"

namespace cc {
namespace {

using test::TrafficScene;

// Pool cars 0..7 are ordinary cars; car 0 and 1 are 9.5 front / 9 back, cars 2..4 11.5 / 11.
struct Placed {
    int index, lane;
    float z, speed;
};

struct AheadCase {
    const char* name;
    std::vector<Placed> cars;
    int lane;
    float ourZ, front, back, from, to;
    int expected;  // index into cars, -1 = none
};
void PrintTo(const AheadCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class TrafficAhead : public testing::TestWithParam<AheadCase> {};

TEST_P(TrafficAhead, FindsTheNearestRearInTheWindow) {
    const AheadCase& c = GetParam();
    TrafficScene s;
    std::vector<TrafficMover*> placed;
    for (const Placed& p : c.cars) placed.push_back(s.spawn(p.index, p.lane, p.speed, p.z));
    TrafficMover* found = s.spawner->getTrafficAhead(c.lane, c.ourZ, c.front, c.back, c.from, c.to);
    EXPECT_EQ(found, c.expected < 0 ? nullptr : placed[size_t(c.expected)]) << c.name;
    const float speed = s.spawner->getTrafficSpeedAheadV2(c.lane, c.ourZ, c.front, c.back, c.from, c.to);
    EXPECT_FLOAT_EQ(speed, c.expected < 0 ? -1.0f : c.cars[size_t(c.expected)].speed) << c.name;
}

// Our car at z 100 with front 10 and back 10: window from 110 + from to 110 + to.
INSTANTIATE_TEST_SUITE_P(
    Spawner, TrafficAhead,
    testing::Values(
        AheadCase{"nearest of two", {{0, 1, 200, 40}, {1, 1, 160, 50}}, 1, 100, 10, 10, 1, 140, 1},
        AheadCase{"other lane ignored", {{0, 2, 160, 40}}, 1, 100, 10, 10, 1, 140, -1},
        AheadCase{"rear just inside the far end", {{0, 1, 259, 40}}, 1, 100, 10, 10, 1, 140, 0},   // rear 250
        AheadCase{"rear just past the far end", {{0, 1, 259.5f, 40}}, 1, 100, 10, 10, 1, 140, -1},
        AheadCase{"front just reaching the near end", {{0, 1, 101.5f, 40}}, 1, 100, 10, 10, 1, 140, 0},  // front 111
        AheadCase{"front short of the near end", {{0, 1, 101.4f, 40}}, 1, 100, 10, 10, 1, 140, -1},
        AheadCase{"negative from starts behind our rear", {{0, 1, 60, 40}}, 1, 100, 10, 10, -55, 110, 0},
        AheadCase{"equal rears: the earlier spawned", {{0, 1, 200, 40}, {1, 1, 200, 50}}, 1, 100, 10, 10, 1, 140, 0},
        AheadCase{"winning rear below zero", {{0, 1, 5, 40}}, 1, -20, 10, 10, 1, 140, -1}),
    test::PrintedCaseName());

struct OncomingCase {
    std::vector<Placed> cars;
    float ourZ;
    int expected;
};
void PrintTo(const OncomingCase& c, std::ostream* os) { test::printCase(os, "lane", c.cars.back().lane, "z", c.cars.back().z, "ourZ", c.ourZ, "expected", c.expected); }

class TrafficAheadOncoming : public testing::TestWithParam<OncomingCase> {};

TEST_P(TrafficAheadOncoming, LooksTowardsMinusZ) {
    const OncomingCase& c = GetParam();
    TrafficScene s;
    // Our car: pool car 2 (front 11.5, back 11) in lane 1, driving towards -z.
    TrafficMover* our = s.spawn(2, 1, 30, c.ourZ);
    std::vector<TrafficMover*> placed;
    for (const Placed& p : c.cars) placed.push_back(s.spawn(p.index, p.lane, p.speed, p.z));
    EXPECT_EQ(s.spawner->getTrafficAhead_Karsi_Yon(1, our, 1, 140), c.expected < 0 ? nullptr : placed[size_t(c.expected)]);
}

// From our z 500 the window runs from 500 - 11.5 - 1 = 487.5 down to 500 - 11.5 - 140 = 348.5.
INSTANTIATE_TEST_SUITE_P(Spawner, TrafficAheadOncoming,
                         testing::Values(OncomingCase{{{0, 1, 400, 30}, {1, 1, 450, 30}}, 500, 1},  // larger z + back wins
                                         OncomingCase{{{0, 1, 339, 30}}, 500, -1},                  // 339 + 9 < 348.5
                                         OncomingCase{{{0, 1, 340, 30}}, 500, 0},                   // 349 reaches in
                                         OncomingCase{{{0, 1, 400, 30}}, 60, -1},                   // behind us
                                         OncomingCase{{{0, 2, 450, 30}}, 500, -1}), test::PrintedCaseName());                // other lane

struct AreaCase {
    float otherZ;
    bool empty;
};
void PrintTo(const AreaCase& c, std::ostream* os) { test::printCase(os, "otherZ", c.otherZ); }

class AreaEmpty : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaEmpty, KeepsFiveUnitsAroundTheNewCar) {
    TrafficScene s;
    s.spawn(2, 0, 40, GetParam().otherZ);  // front 11.5, back 11
    // Candidate pool car 0 (front 9.5, back 9) at z 1000: it spans 991..1009.5.
    EXPECT_EQ(s.spawner->isAreaEmpty(0, 1000, s.spawner->getPool()[0]), GetParam().empty);
    EXPECT_TRUE(s.spawner->isAreaEmpty(1, 1000, s.spawner->getPool()[0]));
}

// Taken when 991 <= z + 16.5 and 1009.5 >= z - 16.
INSTANTIATE_TEST_SUITE_P(Spawner, AreaEmpty,
                         testing::Values(AreaCase{974.5f, false}, AreaCase{974.4f, true}, AreaCase{1025.5f, false},
                                         AreaCase{1025.6f, true}, AreaCase{1000, false}), test::PrintedCaseName());

struct LaneCase {
    const char* name;
    std::vector<Placed> cars;
    float playerX, playerZ, playerSpeed;
    float expected;
};
void PrintTo(const LaneCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class LaneEmpty : public testing::TestWithParam<LaneCase> {};

TEST_P(LaneEmpty, PredictsTheFreeRoadAheadOfTheSuspect) {
    const LaneCase& c = GetParam();
    TrafficScene s;
    for (const Placed& p : c.cars) s.spawn(p.index, p.lane, p.speed, p.z);
    s.placePlayer(c.playerX, c.playerZ, c.playerSpeed);
    // Suspect at z 1000, x 10, front 17.2, speed 100: K = ((200 × -0.0016) + 1) / 2.5 × 3.23 = 0.87856;
    // window 970.8 .. 1027.2.
    EXPECT_NEAR(s.spawner->isLaneEmptyV2(2, 1000, 10, 17.2f, 100), c.expected, 0.01f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Spawner, LaneEmpty,
    testing::Values(
        // player far away in another lane
        LaneCase{"empty lane", {}, -30, 0, 100, 9999},
        LaneCase{"traffic in the window", {{0, 2, 1010, 100}}, -30, 0, 100, -9999.9f},
        // car at 1100, speed 60: rel -40, p = 1100 - 35.14 = 1064.86, rear = -40 + 1064.86 - 9 = 1015.86 <= W1
        LaneCase{"slower car predicted into the window", {{0, 2, 1100, 60}}, -30, 0, 100, -9999.9f},
        // car at 1200, speed 100: rear 1191, gap 1191 - 1027.2
        LaneCase{"gap to the car ahead", {{0, 2, 1200, 100}}, -30, 0, 100, 163.8f},
        LaneCase{"other lane's car does not count", {{0, 1, 1010, 100}}, -30, 0, 100, 9999},
        // player in lane x 10 beside the suspect, same speed: p = z
        LaneCase{"player level with the suspect's front blocks", {}, 10, 1017.2f, 100, -9999},
        LaneCase{"player behind the suspect's front blocks", {}, 10, 1000, 100, -11000},
        // player 200 ahead at the same speed: gap = 1200 - 17.2 - 1027.2
        LaneCase{"gap to the player ahead", {}, 10, 1200, 100, 155.6f}),
    test::PrintedCaseName());

TEST(LaneEmpty, GhostCarsBlockTheLaneTheyAreLeaving) {
    TrafficScene s;
    s.placePlayer(-30, 0, 100);
    TrafficMover* tm = s.spawn(0, 3, 100, 1010);
    tm->ghostLaneNo = 2;
    EXPECT_FLOAT_EQ(s.spawner->isLaneEmptyV2(2, 1000, 10, 17.2f, 100), 9999);
    s.spawner->addTrafficToGhost(tm);
    EXPECT_FLOAT_EQ(s.spawner->isLaneEmptyV2(2, 1000, 10, 17.2f, 100), -9999.9f);
}

}  // namespace
}  // namespace cc
