/*
 * Feeds trigger contacts straight to the player's collision detector and checks whether each
 * becomes a crash, a scrape or a ram. The fixtures build the other car with tagged trigger
 * volumes, and the tests hand one of these to onTriggerEnter, onTriggerStay or onTriggerExit
 * instead of steering the cars together. Results are read from the movers and from the static
 * GameStateManager, which the detector, the car and the camera share. Recovery tests then run
 * frames until the car is revived and has finished blinking.
 */
#include "car/car_collision_detector.h"

#include <gtest/gtest.h>

#include "car_scene.h"
#include "support/case_names.h"
#include "traffic/traffic_crashed_mover.h"
#include "traffic/traffic_mover.h"

namespace cc::test {
namespace {

// A traffic car with its three trigger volumes; its own movement is off so only the contact acts.
struct TrafficFixture {
    // The world creates these objects; the fixture only points at them, so it must not be used
    // after the world is gone.
    GameObject* root;
    TrafficMover* mover;
    TrafficCrashedMover* crashed;
    Collider* left;
    Collider* right;
    Collider* back;

    TrafficFixture(World& w, float speed, int direction, float x = 0) {
        build(w, x);
        drive(speed, direction);
    }
    void build(World& w, float x) {
        // Holds back waking until build() returns, so the components are disabled and the volumes
        // are in place before any of them starts.
        World::ConstructionScope scope(w);
        root = w.createObject("traffic");
        root->transform().setPosition({x, 0, 40});
        mover = root->addComponent<TrafficMover>();
        crashed = root->addComponent<TrafficCrashedMover>();
        crashed->setEnabled(false);
        // Each volume is a child object with its own tag and collider, so one car can report which
        // side was touched.
        auto volume = [&](const char* name, const char* tag) {
            GameObject* o = w.createObject(name, &root->transform());
            o->setTag(tag);
            return o->addComponent<Collider>();
        };
        left = volume("left", "left_trigger");
        right = volume("right", "right_trigger");
        back = volume("back", "back_trigger");
        mover->setEnabled(false);
    }
    // After the scope: waking sets a car's own defaults.
    void drive(float speed, int direction) {
        mover->curSpeed = speed;
        mover->direction = direction;
        mover->hornType = 2;
    }
    Collider& side(CarCollisionDetector::Side s) {
        return s == CarCollisionDetector::Side::Left ? *left : s == CarCollisionDetector::Side::Right ? *right : *back;
    }
};

using Side = CarCollisionDetector::Side;

// One contact: both speeds, the direction of the traffic (1 the player's way, -1 oncoming), the
// side touched and whether it must end in a crash.
struct ContactCase {
    float playerSpeed, trafficSpeed;
    int direction;
    Side side;
    bool crash;
};
void PrintTo(const ContactCase& c, std::ostream* os) { test::printCase(os, "player", c.playerSpeed, "traffic", c.trafficSpeed, "direction", c.direction, "side", c.side); }
class TrafficContact : public testing::TestWithParam<ContactCase> {};

// Rear-ending at exactly 35 over the other car's speed is a crash, 34.9 a scrape; any oncoming
// contact crashes.
TEST_P(TrafficContact, ClassifiesCrashesAndScrapes) {
    const ContactCase c = GetParam();
    CarScene s;
    TrafficFixture t(s.w, c.trafficSpeed, c.direction);
    s.tw.frames(1);
    // Set after the frame, because coasting could take a little off, and 135 against 134.9 is the
    // very difference being tested.
    s.car->curSpeed = c.playerSpeed;
    // The counter is static, so the test compares it with its earlier value instead of expecting
    // an absolute count.
    const int crashesBefore = GameStateManager::timesCrashed;
    s.detector->onTriggerEnter(t.side(c.side));
    EXPECT_EQ(GameStateManager::carState == CarState::CRASHED, c.crash);
    EXPECT_EQ(GameStateManager::timesCrashed - crashesBefore, c.crash ? 1 : 0);
    // A crash hands the player's car over from its normal mover to the crashed one, so exactly one
    // of the two is enabled.
    EXPECT_EQ(s.car->enabled(), !c.crash);
    EXPECT_EQ(s.crashed->enabled(), c.crash);
    EXPECT_TRUE(t.crashed->enabled());  // hit either way
    if (c.crash) {
        EXPECT_TRUE(GameStateManager::crashedOnce);
        // The speed is signed by direction: an oncoming car at 30 is passed on as -30.
        EXPECT_FLOAT_EQ(s.crashed->crashedTrafficSpeed, c.trafficSpeed * float(c.direction));
        // The shake grows with the player's speed: 135 gives 0.405 + 0.2 = 0.605 s.
        EXPECT_NEAR(s.camera->getShakeDuration(), c.playerSpeed * 3 / 1000 + 0.2f, 1e-5);
    }
}
// The rear pairs differ from 100 by 35 and 34.9. The side contacts show that a large difference
// (50) crashes there too, while 20 only scrapes.
INSTANTIATE_TEST_SUITE_P(Contacts, TrafficContact,
                         testing::Values(ContactCase{135, 100, 1, Side::Back, true},
                                         ContactCase{134.9f, 100, 1, Side::Back, false},
                                         ContactCase{30, 30, -1, Side::Left, true},
                                         ContactCase{60, 80, -1, Side::Back, true},
                                         ContactCase{150, 100, 1, Side::Left, true},
                                         ContactCase{120, 100, 1, Side::Right, false}), test::PrintedCaseName());

TEST(TrafficContact, SideScrapeSlowsAndKnocksTheCarOnlyOnce) {
    CarScene s;
    TrafficFixture t(s.w, 90, 1);
    s.tw.frames(1);
    s.car->curSpeed = 110;
    s.detector->onTriggerEnter(*t.left);
    // The scrape takes 10 at once and a further 5/60, one frame's share of 5 per second: 110
    // becomes about 99.917.
    EXPECT_NEAR(s.car->curSpeed, 100 - 5.0f / 60, 1e-3);
    EXPECT_EQ(t.crashed->rotateRight, 1);
    EXPECT_EQ(GameStateManager::carHitState, CarHitState::TINY_HIT_SIDE);
    EXPECT_FLOAT_EQ(s.camera->getShakeDuration(), 0.25f);
    // No contact would set 7, so finding it unchanged proves that the second contact left the spin
    // alone.
    t.crashed->rotateRight = 7;  // a second contact must not touch it again
    s.detector->onTriggerEnter(*t.right);
    EXPECT_EQ(t.crashed->rotateRight, 7);
    s.detector->onTriggerExit(*t.right);
    EXPECT_EQ(GameStateManager::carHitState, CarHitState::NONE);
}

// Running into a car's rear spins it away from the side the player is on.
TEST(TrafficContact, RearContactSpinsAwayFromThePlayer) {
    // The player is at x = 0. The other car must be more than 5 to one side to spin, so exactly 5
    // still counts as straight behind.
    const struct { float trafficX; int rotate; } cases[] = {{-6, -1}, {6, 1}, {0, 0}, {-5, 0}, {5, 0}};
    for (auto c : cases) {
        CarScene s;
        TrafficFixture t(s.w, 90, 1, c.trafficX);
        s.tw.frames(1);
        s.car->curSpeed = 100;
        s.detector->onTriggerEnter(*t.back);
        EXPECT_EQ(t.crashed->rotateRight, c.rotate) << c.trafficX;
        EXPECT_EQ(GameStateManager::carHitState, CarHitState::TINY_HIT);
    }
}

TEST(TrafficContact, HeldJustBehindWhileTouchingItsRear) {
    CarScene s;
    TrafficFixture t(s.w, 60, 1);
    s.tw.frames(1);
    s.car->curSpeed = 80;
    s.detector->onTriggerStay(*t.back);
    // The player is set to one below the speed of the car ahead, 60 - 1, so the two cannot keep
    // pushing into each other.
    EXPECT_FLOAT_EQ(s.car->curSpeed, 59);
}

TEST(TrafficContact, NothingHappensWhileBlinkingOrCrashed) {
    for (CarState st : {CarState::BLINKING, CarState::CRASHED}) {
        CarScene s;
        TrafficFixture t(s.w, 20, -1);
        // An oncoming car is used because this contact would be a crash in the normal state.
        s.tw.frames(1);
        GameStateManager::carState = st;
        s.car->curSpeed = 150;
        s.detector->onTriggerEnter(*t.back);
        EXPECT_EQ(GameStateManager::carState, st);
        EXPECT_FALSE(t.crashed->enabled());
        EXPECT_FLOAT_EQ(s.car->curSpeed, 150);
    }
}

TEST(CrashRecovery, RevivesAheadOfTheCameraAndBlinksForASecond) {
    CarScene s;
    TrafficFixture t(s.w, 60, 1);
    s.tw.frames(1);
    s.running();
    GameStateManager::leftExtraLife = true;
    s.car->curSpeed = 120;
    // The player is 60 faster than the car ahead, well over the 35 needed for a crash.
    s.detector->onTriggerEnter(*t.back);
    ASSERT_EQ(GameStateManager::carState, CarState::CRASHED);
    // Together with the next step this places the revival between 1.75 and 1.85 s after the crash.
    s.tw.seconds(1.75);
    EXPECT_EQ(GameStateManager::carState, CarState::CRASHED);
    s.tw.seconds(0.1);
    EXPECT_EQ(GameStateManager::carState, CarState::BLINKING);
    EXPECT_FALSE(GameStateManager::leftExtraLife);
    EXPECT_TRUE(s.car->enabled());
    EXPECT_FALSE(s.crashed->enabled());
    // The player's box stays off while the car blinks, so it cannot be hit again before it is back
    // under control.
    EXPECT_FALSE(s.box->enabled());
    EXPECT_NEAR(s.car->getPosX(), 0, 1e-4);
    // The car restarts from the base speed of 25; the margin leaves room for what it gains in the
    // frames since.
    EXPECT_LT(s.car->curSpeed, 26);
    s.tw.seconds(1.3);  // ten toggles, each after a little more than 0.1 s
    EXPECT_EQ(GameStateManager::carState, CarState::GOING);
    EXPECT_TRUE(s.box->enabled());
    std::vector<MeshRenderer*> renderers;
    s.carRoot->getComponentsInChildren(renderers, true);
    // Blinking switches the renderers on and off, and an even number of toggles has to leave them
    // visible.
    for (MeshRenderer* r : renderers) EXPECT_TRUE(r->enabled()) << r->gameObject().name();
}

TEST(CrashRecovery, NoRevivalOnceTheRaceHasFinished) {
    for (GameMode mode : {GameMode::SPRINT, GameMode::DAILY}) {
        CarScene s;
        TrafficFixture t(s.w, 60, -1);
        s.tw.frames(1);
        GameStateManager::gameMode = mode;
        s.detector->onTriggerEnter(*t.left);
        // The race ends after the crash but before the recovery delay is over, so the check has to
        // be made when the delay runs out. The daily mode still revives the car; sprint leaves it
        // wrecked.
        GameStateManager::gameState = GameState::FINISHED;
        s.tw.seconds(2);
        EXPECT_EQ(GameStateManager::carState == CarState::CRASHED, mode != GameMode::DAILY)
            << int(GameStateManager::carState) << " " << s.car->curSpeed;
    }
}

TEST(CrashRecovery, AStuckCarIsResetWithoutCountingACrash) {
    CarScene s;
    // Far below the base speed of 25, which normal driving does not go under, so the car counts as
    // stuck.
    s.car->curSpeed = 9;
    const int crashes = GameStateManager::timesCrashed;
    s.tw.frames(1);
    EXPECT_GE(s.car->curSpeed, 25);
    EXPECT_TRUE(s.detector->isBlinking());
    EXPECT_FALSE(s.box->enabled());
    // The detector blinks here without the shared state changing to BLINKING, so code that asks
    // only for carState will not notice this reset.
    EXPECT_EQ(GameStateManager::carState, CarState::GOING);
    EXPECT_EQ(GameStateManager::timesCrashed, crashes);
}

// A suspect: a body tagged "body_ai" with its own CarMover and volumes.
struct SuspectFixture {
    GameObject* root;
    CarMover* mover;
    Collider* left;
    Collider* back;
    SuspectFixture(World& w, float speed) {
        World::ConstructionScope scope(w);
        root = w.createObject("aiCar0");
        root->transform().setPosition({0, 0, 300});  // out of reach: the tests deliver the contacts
        GameObject* body = w.createObject("aiCarBody0", &root->transform());
        body->setTag("body_ai");
        mover = body->addComponent<CarMover>();
        // Set before the scope ends, so the mover already knows it is a suspect when it wakes.
        mover->isAI = true;
        for (const char* tag : {"left_trigger", "back_trigger"}) {
            GameObject* o = w.createObject(tag, &body->transform());
            o->setTag(tag);
            (tag[0] == 'l' ? left : back) = o->addComponent<Collider>();
        }
        mover->curSpeed = speed;
    }
};

TEST(SuspectContact, RamStrengthAndHealthCost) {
    EXPECT_FLOAT_EQ(CarCollisionDetector::ramStrength(100, 100, 0), 0);
    EXPECT_FLOAT_EQ(CarCollisionDetector::ramStrength(100, 100, -40), 8);
    // The results fit 0.8 of the speed difference plus 0.2 of the size of the third argument: 0.8
    // * 40 + 0.2 * 10 = 34. The sign of that argument does not matter, as -40 gives 8.
    EXPECT_FLOAT_EQ(CarCollisionDetector::ramStrength(140, 100, 10), 34);
    // Health falls by 1.3 per point of strength. Equal speeds still cost one point, and a
    // difference of 100 is held to 30 points, or 39 health.
    const struct { float v, w; float healthLost; } cases[] = {{100, 100, 1.3f}, {110, 100, 8.5f * 1.3f}, {200, 100, 30 * 1.3f}};
    for (auto c : cases) {
        CarScene s;
        SuspectFixture ai(s.w, c.w);
        s.tw.frames(1);
        GameStateManager::curAINo = 1;
        // Full health is set after the first frame, so the loss measured below comes from this
        // contact alone.
        ai.mover->aiHealth = 100;
        s.car->curSpeed = c.v;
        s.detector->onTriggerEnter(*ai.left);
        EXPECT_NEAR(100 - ai.mover->aiHealth, c.healthLost, 1e-4) << c.v;
        EXPECT_NEAR(s.car->curSpeed, c.v - 10, 1e-4);
        EXPECT_EQ(GameStateManager::carState, CarState::GOING);  // never a crash
    }
}

TEST(SuspectContact, RearRamHoldsThePlayerBehindAndDipsBothNoses) {
    CarScene s;
    SuspectFixture ai(s.w, 90);
    s.tw.frames(1);
    s.car->curSpeed = 130;
    s.detector->onTriggerEnter(*ai.back);
    // The player drops to 8 below the suspect's speed, 90 - 8, whatever its own speed was.
    EXPECT_FLOAT_EQ(s.car->curSpeed, 82);
    EXPECT_EQ(GameStateManager::aiCarHitState, CarHitState::TINY_HIT_FROM_BACK);
    // The two cars' hit states run on separate timers: the suspect's is over by now, while the
    // player's lasts until some point in the next 0.15 s.
    s.tw.seconds(0.25);
    EXPECT_EQ(GameStateManager::aiCarHitState, CarHitState::NONE);
    EXPECT_EQ(GameStateManager::carHitState, CarHitState::TINY_HIT_TO_BACK);
    s.tw.seconds(0.15);
    EXPECT_EQ(GameStateManager::carHitState, CarHitState::NONE);
    // a ram within the 0.25 s window costs nothing
    const float h = ai.mover->aiHealth;
    s.detector->onTriggerEnter(*ai.left);
    s.detector->onTriggerEnter(*ai.left);
    EXPECT_NEAR(h - ai.mover->aiHealth, 1.3f * 8.5f, 10);
}

}  // namespace
}  // namespace cc::test
