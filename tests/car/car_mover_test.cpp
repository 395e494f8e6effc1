/*
 * Checks the player's and the suspect's car physics: start values, gears, revolutions, braking,
 * drag, road edges, steering, contacts and lights. Most tests build a CarScene, set speed, gear
 * and pedals by hand, then run frames at 60 per second and read the mover's fields. Rules that
 * need no time are tested by calling updateGears, updateRpm or checkBoundary directly.
 * CarScene(false) leaves the first frame to the test, so ratings and objects can be changed before
 * the car derives its values from them.
 */
#include "car/car_mover.h"

#include <gtest/gtest.h>

#include <vector>

#include "car_scene.h"
#include "platform/render/light.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

TEST(CarMoverStart, DerivesSpeedsFromTheCarStats) {
    CarScene s;
    EXPECT_FLOAT_EQ(s.car->maxSpeed, 102.5f);
    EXPECT_FLOAT_EQ(s.car->baseStrafeSpeed, 1005);
    EXPECT_FLOAT_EQ(s.car->braking, 107.5f);
    EXPECT_NEAR(s.car->maxAcceleration, 15.009f, 1e-3);
    // The gear-change rate is 175 times the acceleration, about 2627, so a stronger car also
    // shifts faster.
    EXPECT_NEAR(s.car->changeGearSpeed, 15.009f * 175, 0.1);
    EXPECT_FLOAT_EQ(s.car->curSpeed, 25);
    // The limit for the car's centre is 50 less 6.2, so 43.8 to either side of the middle.
    EXPECT_FLOAT_EQ(s.car->YOL_KENARINA_MESAFE, 50 - 6.2f);
    EXPECT_EQ(s.car->curGear, 1);
    EXPECT_FALSE(s.car->canBurnOut);
    EXPECT_FALSE(s.stopLeft->activeSelf());
}

// The launch skid needs a speed rating above 84.
TEST(CarMoverStart, LaunchSkidNeedsASpeedRatingAbove84) {
    const struct { float carSpeed; bool canBurnOut; } cases[] = {{84, false}, {84.01f, true}, {55, false}, {120, true}};
    for (auto c : cases) {
        CarScene s(false);
        // Must come before the first frame, because canBurnOut is worked out from the rating when
        // the car starts.
        GameStateManager::carSpeed = c.carSpeed;
        s.tw.frames(1);
        EXPECT_EQ(s.car->canBurnOut, c.canBurnOut) << c.carSpeed;
    }
}

TEST(CarMoverStart, SuspectSpeedsGrowWithEachSummon) {
    // Each summon adds 6 to the starting speed and 10 to the top speed: the fourth gives 52 + 18 =
    // 70 and 118 + 30 = 148.
    const struct { int n; float speed, maxSpeed; } cases[] = {{1, 52, 118}, {4, 70, 148}, {10, 106, 208}};
    for (auto c : cases) {
        CarScene s(false);
        s.car->isAI = true;
        GameStateManager::curAINo = c.n;
        // Called directly, so the start values are read before any frame of driving can change
        // them.
        s.car->myStart();
        EXPECT_FLOAT_EQ(s.car->curSpeed, c.speed);
        EXPECT_FLOAT_EQ(s.car->maxSpeed, c.maxSpeed);
        EXPECT_FLOAT_EQ(s.car->braking, 120);
        EXPECT_FLOAT_EQ(s.car->baseStrafeSpeed, 880);
        EXPECT_TRUE(s.car->canBurnOut);
    }
}

// Holding gas from 25: 15 per second in first gear less the 1.5 of rolling resistance, so second
// gear comes after about 1.85 s; then every gear in turn, never two at once.
TEST(CarMoverDriving, AcceleratesThroughTheGears) {
    {
        CarScene s;
        s.running();
        s.car->gasPressed = true;
        // Stays negative until second gear is seen, which also ends the loop; if that never
        // happens, the check below fails on -1.
        double reached = -1;
        for (int f = 0; f < 600 && reached < 0; ++f) {
            s.tw.frames(1);
            if (s.car->curGear == 2) reached = s.w.time().time;
        }
        // The limit for second gear is 50, so (50 - 25) / 13.5 gives about 1.85 s.
        EXPECT_NEAR(reached, 1.85, 0.05);
    }
    CarScene s(false);
    GameStateManager::carSpeed = 110;  // top speed 196
    s.tw.frames(1);
    s.running();
    s.car->gasPressed = true;
    std::vector<int> gears{1};
    for (int f = 0; f < 60 * 120; ++f) {
        s.tw.frames(1);
        // Only changes are recorded, so a skipped gear or a drop back to a lower one would show up
        // in the list.
        if (s.car->curGear != gears.back()) gears.push_back(s.car->curGear);
    }
    EXPECT_EQ(gears, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_LE(s.car->curSpeed, 196.0f);
    EXPECT_GT(s.car->curSpeed, 185.0f);
}

// The cap is applied before the rolling resistance: a car held at its top speed shows a little less.
TEST(CarMoverDriving, HeldAtTheCapShowsSlightlyLessThanTopSpeed) {
    CarScene s;
    s.running();
    s.car->curSpeed = 102.5f;
    // Fourth gear belongs to this speed. A wrong gear would start a shift, and the gas does
    // nothing during one.
    s.car->curGear = 4;
    s.car->gasPressed = true;
    s.tw.frames(30);
    // One frame of drag is 1.5 / 60 = 0.025, so the speed reads 102.475 at the end of each frame.
    EXPECT_NEAR(s.car->curSpeed, 102.5f - 1.5f / 60, 1e-3);
}

TEST(CarMoverDriving, BrakingNeverGoesBelowBaseSpeed) {
    CarScene s;
    s.running();
    s.car->curSpeed = 100;
    s.car->curGear = 3;
    s.car->brakePressed = true;
    s.tw.frames(2);
    EXPECT_TRUE(s.car->brakeToSkid);
    EXPECT_TRUE(s.car->stopsOn);
    EXPECT_TRUE(s.stopLeft->activeSelf());
    EXPECT_FLOAT_EQ(s.car->vertical, -1);
    // Braking at 107.5 per second takes the 75 above the floor off in about 0.7 s, so two seconds
    // are plenty.
    s.tw.seconds(2);
    EXPECT_FLOAT_EQ(s.car->curSpeed, 25);
    EXPECT_FALSE(s.car->stopsOn);  // released at the floor
    EXPECT_FLOAT_EQ(s.car->vertical, 0);
}

// Coasting loses 1.5 per second above 25 and nothing at 25.
TEST(CarMoverDriving, RollingResistanceOnlyAboveBaseSpeed) {
    // Each gear suits its speed both before and after the second of coasting, so no shift
    // interrupts the drag: 90 and 88.5 both lie between the limits 82 and 105 of third.
    const struct { float from; int gear; float after1s; } cases[] = {{90, 3, 88.5f}, {25, 1, 25}, {60, 2, 58.5f}};
    for (auto c : cases) {
        CarScene s;
        s.running();
        s.car->curSpeed = c.from;
        s.car->curGear = c.gear;
        s.tw.frames(60);
        EXPECT_NEAR(s.car->curSpeed, c.after1s, 1e-3) << c.from;
    }
}

// A gear and speed before updateGears, and the gear expected after a single call.
struct ShiftCase {
    int gear;
    float speed;
    int newGear;
};
void PrintTo(const ShiftCase& c, std::ostream* os) { test::printCase(os, "gear", c.gear, "speed", c.speed); }
class CarMoverShift : public testing::TestWithParam<ShiftCase> {};

// A speed exactly at a limit shifts neither way.
TEST_P(CarMoverShift, ShiftsAtTheLimits) {
    CarScene s;
    const ShiftCase c = GetParam();
    s.car->curGear = c.gear;
    s.car->curSpeed = c.speed;
    s.car->curRpm = 3000;  // an up-shift then has revolutions to shed
    s.car->updateGears();
    EXPECT_EQ(s.car->curGear, c.newGear);
    // Only an up-shift opens the changing phase; a down-shift takes effect at once.
    EXPECT_EQ(s.car->changingGear, c.newGear > c.gear);
}
// Neighbouring gears share one limit for both directions: 50, 82, 105, 150 and 175. The last case
// shows that one call moves one gear at most: 25 in third goes to second, although first is the
// gear for that speed.
INSTANTIATE_TEST_SUITE_P(Limits, CarMoverShift,
                         testing::Values(ShiftCase{1, 50, 1}, ShiftCase{1, 50.01f, 2}, ShiftCase{2, 50, 2},
                                         ShiftCase{2, 49.99f, 1}, ShiftCase{2, 82.01f, 3}, ShiftCase{3, 105.01f, 4},
                                         ShiftCase{4, 104.9f, 3}, ShiftCase{5, 150.1f, 6}, ShiftCase{6, 175, 6},
                                         ShiftCase{6, 175.1f, 7}, ShiftCase{7, 175, 7}, ShiftCase{7, 174.9f, 6},
                                         ShiftCase{7, 250, 7}, ShiftCase{3, 25, 2}), test::PrintedCaseName());

TEST(CarMoverDriving, GearChangeDropsTheRevolutionsBeforeAcceleratingAgain) {
    CarScene s;
    s.running();
    s.car->curSpeed = 50.5f;
    // What first gear gives at 50.5: 85 for each unit above 25. The shift needs these revolutions,
    // since it lasts until enough of them are shed.
    s.car->curRpm = 85 * 25.5f;
    s.car->gasPressed = true;
    s.tw.frames(1);
    EXPECT_EQ(s.car->curGear, 2);
    EXPECT_TRUE(s.car->changingGear);
    const float held = s.car->curSpeed;
    s.tw.frames(5);
    // The gas is still held, so an unchanged speed shows that the pedal is ignored until the shift
    // is over.
    EXPECT_FLOAT_EQ(s.car->curSpeed, held);  // no gas and no drag while shifting
    s.tw.seconds(1);
    EXPECT_FALSE(s.car->changingGear);
    EXPECT_GT(s.car->curSpeed, held);
}

TEST(CarMoverDriving, RevolutionsFollowTheGearTable) {
    CarScene s;
    // In first gear the revolutions are 85 per unit above 25, so 45 gives 20 * 85 = 1700; the
    // other gears have their own slope and start.
    const struct { int gear; float speed, rpm; } cases[] = {{1, 45, 1700}, {2, 60, 1100}, {3, 100, 2360}, {7, 180, 3500}};
    for (auto c : cases) {
        s.car->curGear = c.gear;
        s.car->curSpeed = c.speed;
        s.car->updateRpm();
        EXPECT_FLOAT_EQ(s.car->curRpm, c.rpm) << c.gear;
    }
}

// Touching the edge costs 13 once; scraping along it costs nothing until the car has been more
// than 1.5 back inside.
TEST(CarMoverDriving, RoadEdgeHitsOnceUntilRearmed) {
    CarScene s;
    const float m = s.car->YOL_KENARINA_MESAFE;
    struct Step { float x, speed, expectX, expectSpeed; };
    // The steps share one car and must run in this order, because each depends on whether the
    // previous one left the edge armed. A hit takes 13, so 100 becomes 87, and in the last step 30
    // - 13 = 17 is raised to 25.
    const Step steps[] = {
        {0, 100, 0, 100},           // arms
        {m + 2, 100, m, 87},        // hit
        {m + 1, 87, m, 87},         // scraping
        {m - 1, 87, m - 1, 87},     // inside, but not far enough to re-arm
        {-m - 1, 87, -m, 87},       // other edge, still disarmed
        {0, 87, 0, 87},             // re-armed
        {-m - 3, 30, -m, 25},       // never below 25
    };
    for (const Step& st : steps) {
        // Position and speed are set afresh for each step; only the armed state carries over.
        s.place(st.x, 0);
        s.car->curSpeed = st.speed;
        s.car->checkBoundary();
        EXPECT_FLOAT_EQ(s.car->getPosX(), st.expectX) << st.x;
        EXPECT_FLOAT_EQ(s.car->curSpeed, st.expectSpeed) << st.x;
    }
}

TEST(CarMoverDriving, SteeringLeansTheCarAndMovesItSideways) {
    CarScene s;
    s.running();
    s.car->curSpeed = 100;
    s.car->curGear = 3;
    s.car->leftPressed = false;
    s.car->rightPressed = true;
    s.tw.seconds(0.5);
    EXPECT_GT(s.car->horizontal, 0.95f);
    EXPECT_GT(s.car->getPosX(), 1.0f);
    EXPECT_GT(s.car->getStrafeSpeed(), 0);
    EXPECT_TRUE(s.car->leftToSkid);  // full right lock marks the left tyres
    EXPECT_FALSE(s.car->rightToSkid);
    // Half a second at 100 is 100 * 3.23 * 0.5 = 161.5 units of road; the margin covers drag and
    // the turn.
    EXPECT_NEAR(s.car->getPosZ(), 100 * 3.23f * 0.5f, 3);
}

TEST(CarMoverDriving, ResetCarPutsItAheadOfTheCamera) {
    CarScene s;
    s.car->curSpeed = 140;
    s.car->curGear = 5;
    s.car->curRpm = 2000;
    // Lights, gear, revolutions and hit state are first moved off their start values, so the
    // checks below show that the reset clears them.
    s.car->turnStopsOn(true);
    GameStateManager::carHitState = CarHitState::TINY_HIT_SIDE;
    s.place(20, 500);
    s.car->resetCar();
    EXPECT_FLOAT_EQ(s.car->getPosX(), 0);
    // 78 is the camera's shortest distance, the one it keeps at the restart speed of 25, so it has
    // no gap to make up.
    EXPECT_FLOAT_EQ(s.car->getPosZ(), s.camera->getPosZ() + 78);
    EXPECT_FLOAT_EQ(s.car->curSpeed, 25);
    EXPECT_EQ(s.car->curGear, 1);
    EXPECT_FLOAT_EQ(s.car->curRpm, 0);
    EXPECT_FALSE(s.car->stopsOn);
    EXPECT_EQ(GameStateManager::carHitState, CarHitState::NONE);
}

TEST(CarMoverContact, TinyHitFrontLastsHalfASecond) {
    CarScene s;
    s.car->tinyHitFront();
    EXPECT_EQ(GameStateManager::carHitState, CarHitState::TINY_HIT);
    // The two waits bracket the end of the state: still set at 0.4 s, gone by 0.55 s.
    s.tw.seconds(0.4);
    EXPECT_EQ(GameStateManager::carHitState, CarHitState::TINY_HIT);
    s.tw.seconds(0.15);
    EXPECT_EQ(GameStateManager::carHitState, CarHitState::NONE);
}

TEST(CarMoverContact, SuspectSideContactPushesAndSlowsSteeringIntoIt) {
    CarScene s;
    // Contact on the left pushes the car 0.2 towards negative x, and on the right the other way.
    // Steering against the push cuts the strafe speed from 1005 to 110; steering with it gives
    // 1005.
    const struct { bool left; float horizontal, dx, strafe; } cases[] = {
        {true, 0.5f, -0.2f, 110}, {true, -0.5f, -0.2f, 1005}, {false, -0.5f, 0.2f, 110}, {false, 0.5f, 0.2f, 1005}};
    for (auto c : cases) {
        // The cases share one car, so it goes back to the middle each time to keep dx measured
        // from 0. The second and fourth cases also show the call restoring full strafe speed after
        // a slowed one.
        s.place(0, 0);
        s.car->horizontal = c.horizontal;
        if (c.left) s.car->tinyHitLeftAI();
        else s.car->tinyHitRightAI();
        EXPECT_NEAR(s.car->getPosX(), c.dx, 1e-5);
        EXPECT_FLOAT_EQ(s.car->curStrafeSpeed, c.strafe);
    }
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

// The flash button by day: far lights, light pool and spotlight on while held (when enabled).
TEST(CarMoverLights, HeadlightFlashByDay) {
    const struct { bool enabled; bool on; bool shown; } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (auto c : cases) {
        CarScene s(false);
        GameObject* far = s.w.createObject("far_lights", &s.body->transform());
        auto* farRenderer = far->addComponent<MeshRenderer>();
        // The lights start switched off, so one found on afterwards was turned on by the call.
        farRenderer->setEnabled(false);
        GameObject* pool = s.w.createObject("light_ground", &s.carRoot->transform());
        pool->setActive(false);
        auto* spot = s.w.createObject("Spotlight", &s.body->transform())->addComponent<Light>();
        spot->setEnabled(false);
        s.car->lightGround = pool;
        // Set before the first frame, like the lights themselves, so the car starts with the
        // setting in place.
        GameStateManager::selektorEnabled = c.enabled;
        s.tw.frames(1);
        s.car->turnSelektorOn(c.on);
        EXPECT_EQ(farRenderer->enabled(), c.shown);
        EXPECT_EQ(pool->activeSelf(), c.shown);
        EXPECT_EQ(spot->enabled(), c.shown);
    }
}

TEST(CarMoverLights, BrakeLightsFollowTheBrakeButNotWhileBlinking) {
    CarScene s;
    s.running();
    s.car->curSpeed = 90;
    s.car->curGear = 3;
    // The brake is really pressed here, so dark lights come from the blinking state and not from a
    // missing input.
    GameStateManager::carState = CarState::BLINKING;
    s.car->brakePressed = true;
    s.tw.frames(2);
    EXPECT_FALSE(s.stopLeft->activeSelf());
    GameStateManager::carState = CarState::GOING;
    // One frame is enough: the lights are worked out again while the brake is held, so they come
    // on without a new press.
    s.tw.frames(1);
    EXPECT_TRUE(s.stopLeft->activeSelf());
    EXPECT_TRUE(s.stopRight->activeSelf());
    s.car->brakePressed = false;
    s.tw.frames(1);
    EXPECT_FALSE(s.stopLeft->activeSelf());
}

}  // namespace
}  // namespace cc::test
