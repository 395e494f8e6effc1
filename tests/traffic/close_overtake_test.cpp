// Close overtakes: detected while the player passes close and fast, reported 35 units later.

#include <gtest/gtest.h>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "race/hud_manager.h"
#include "support/case_names.h"
#include "traffic/traffic_crashed_mover.h"
#include "traffic/traffic_mover.h"
#include "traffic/traffic_scene.h"

namespace cc {
namespace {

using test::TrafficScene;

// Drives the player past a traffic car (pool car 2: half width 5.6, front 11.5) in lane 2 with the
// given gap between the two cars' sides, from 10 units behind it to `until` units ahead; returns the
// distance (car z - player z, at the physics step) at which the HUD was told, or +1 when it never was.
float pass(TrafficScene& s, TrafficMover* car, float playerSpeed, float gap, float until = -80,
           const std::function<void(float)>& during = {}) {
    // Puts the player on the lower-x side, with the two half widths and the gap between the
    // centres. It is worked out once, so the gap holds only while the traffic car keeps its x.
    const float x = car->getCurPosX() - (car->getHalfWidth() + s.player->getHalfWidth() + gap);
    float reportedAt = 1;
    // Steps of 0.5 are exact in a float, so callers can test d with ==. From 10 to -80 this makes
    // 180 frames, the last at -79.5.
    for (float d = 10; d > until; d -= 0.5f) {
        // The player is placed anew from the car's current z each step, so d sets the distance
        // whatever the two speeds are.
        s.placePlayer(x, car->getPosZ() - d, playerSpeed);
        // Runs after the placing and before the frame, so a change made here already counts in
        // this step.
        if (during) during(d);
        const int before = s.reportedOvertakes();
        s.frames(1);
        // The positive start value doubles as "nothing yet": once a report behind the player has
        // stored a negative distance, later ones no longer overwrite it.
        if (s.reportedOvertakes() > before && reportedAt > 0) reportedAt = car->distanceToCar;
    }
    return reportedAt;
}

struct PassCase {
    const char* name;
    GameMode mode;
    float playerSpeed;
    float gap;
    bool reported;
};
void PrintTo(const PassCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class CloseOvertake : public testing::TestWithParam<PassCase> {};

TEST_P(CloseOvertake, CountsOnlyFastCloseSafePasses) {
    const PassCase& c = GetParam();
    // The mode is global, so it is set before the scene is built and the car spawned.
    GameStateManager::gameMode = c.mode;
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    car->setCanSwitchLane(5);
    const float at = pass(s, car, c.playerSpeed, c.gap);
    EXPECT_EQ(s.reportedOvertakes(), c.reported ? 1 : 0) << c.name;
    EXPECT_EQ(car->yakinGecti, c.reported) << c.name;
    if (c.reported) {
        // A pass that was never reported returns +1 and fails this check.
        EXPECT_LT(at, -35) << c.name;  // reported once 35 behind, not while passing
        EXPECT_GT(at, -37) << c.name;
        EXPECT_TRUE(s.passSoundPlaying()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Traffic, CloseOvertake,
    testing::Values(PassCase{"at exactly 100", GameMode::SPRINT, 100, 3, false},
                    PassCase{"at 100.1", GameMode::SPRINT, 100.1f, 3, true},
                    PassCase{"daily at 70", GameMode::DAILY, 70, 3, false},
                    PassCase{"daily at 70.1", GameMode::DAILY, 70.1f, 3, true},
                    PassCase{"a 7-unit gap", GameMode::SPRINT, 150, 7, false},
                    PassCase{"a 6.9-unit gap", GameMode::SPRINT, 150, 6.9f, true},
                    PassCase{"relax never detects", GameMode::RELAX, 150, 1, false},
                    PassCase{"two-way endless", GameMode::SPRINT, 180, 0.5f, true}),
    test::PrintedCaseName());

TEST(CloseOvertake, PoliceChasePlaysThePassSoundButTellsNoHud) {
    GameStateManager::gameMode = GameMode::POLICE;
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    pass(s, car, 150, 2);
    EXPECT_EQ(s.reportedOvertakes(), 0);
    EXPECT_TRUE(car->wowScored);
    EXPECT_TRUE(s.passSoundPlaying());
}

TEST(CloseOvertake, WithoutAHudTrafficStillDrivesAndSoundsThePass) {
    // pass still asks the scene for its report count every step, so that has to work without a
    // HUD.
    TrafficScene s({.withHud = false});
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    pass(s, car, 150, 2);
    EXPECT_TRUE(car->wowScored);
    EXPECT_TRUE(s.passSoundPlaying());
}

TEST(CloseOvertake, HittingTheCarAfterPassingItCancelsTheReport) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    pass(s, car, 150, 2, -80, [&](float d) {
        // At -20 the pass has been noticed but its report is still due, so yakinGecti stays set
        // while the HUD hears nothing.
        if (d == -20) car->getCrashedMover()->setEnabled(true);
    });
    EXPECT_TRUE(car->yakinGecti);
    EXPECT_EQ(s.reportedOvertakes(), 0);
    EXPECT_FALSE(s.passSoundPlaying());
}

TEST(CloseOvertake, APassEndingInTheCrashOfThePlayerIsNotPaidAfterTheRevival) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    pass(s, car, 150, 2, -60, [&](float d) {
        // The crash lasts from -25 to -45 and so covers the point near -35 where the report would
        // come. The frames from -45 to -59.5 would show a report that was merely delayed.
        if (d == -25) GameStateManager::carState = CarState::CRASHED;
        if (d == -45) GameStateManager::carState = CarState::GOING;  // revived, the car still in sight
    });
    EXPECT_EQ(s.reportedOvertakes(), 0);
    EXPECT_TRUE(car->wowScored);
}

TEST(CloseOvertake, ReportsEachLifeOfAPooledCarOnce) {
    TrafficScene s;
    TrafficMover* car = s.spawn(2, 2, 40, 500);
    pass(s, car, 150, 2);
    // The player starts again behind the same car without a reset, and the count must stay at 1.
    pass(s, car, 150, 2);
    EXPECT_EQ(s.reportedOvertakes(), 1);
    car->reset();
    // The result is not kept: the test relies on the pool handing out the same car again, so that
    // car still points to it.
    s.spawn(2, 2, 40, s.player->getPosZ() + 300);
    pass(s, car, 150, 2);
    EXPECT_EQ(s.reportedOvertakes(), 2);
}

}  // namespace
}  // namespace cc
