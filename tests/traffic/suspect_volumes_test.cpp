// The police suspect's front and back volumes, and its wheels following their dummies.

#include <gtest/gtest.h>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "support/case_names.h"
#include "traffic/back_trigger.h"
#include "traffic/front_trigger.h"
#include "traffic/traffic_mover.h"
#include "traffic/traffic_scene.h"
#include "traffic/wheel_mover_opponent.h"

namespace cc {
namespace {

using test::TrafficScene;

// A stand-alone suspect: a root, a body with a CarMover, and a trigger volume at each end. The
// mover is disabled, so it does not drive the car, and a speed set by a test changes only when a
// volume reacts.
struct Suspect {
    explicit Suspect(TrafficScene& s, float x, float z) {
        World::ConstructionScope scope(s.world);
        GameObject* root = s.world.createObject("aiCar0");
        GameObject* body = s.world.createObject("aiCarBody0", &root->transform());
        body->setTag("body_ai");
        mover = body->addComponent<CarMover>();
        mover->isAI = true;
        mover->setEnabled(false);
        GameObject* front = s.world.createObject("front", &body->transform());
        front->setTag("front_trigger");
        // The box is 2 deep and centred on 16, so it covers 15 to 17 ahead of the body; the back
        // one mirrors it at -17 to -15.
        front->transform().setLocalPosition(Vec3(0, 3, 16));
        front->addComponent<Collider>(Vec3(0, 0, 0), Vec3(10, 6, 2));
        front->addComponent<FrontTrigger>()->isAI = true;
        GameObject* back = s.world.createObject("back", &body->transform());
        back->setTag("back_trigger");
        back->transform().setLocalPosition(Vec3(0, 3, -16));
        back->addComponent<Collider>(Vec3(0, 0, 0), Vec3(10, 6, 2));
        back->addComponent<BackTrigger>();
        // The volumes hang from the body by local offsets, so moving the root last carries them
        // along.
        root->transform().setPosition(Vec3(x, 0, z));
    }
    CarMover* mover = nullptr;
};

TEST(SuspectVolumes, RunningIntoThePlayerSlowsTheSuspectUnlessItIsNeutralised) {
    struct Case {
        PoliceState state;
        float after;  // suspect speed after entering and staying
    };
    for (const Case& c : {Case{PoliceState::ACTIVE, 95}, Case{PoliceState::DEAD, 130}}) {
        // Each state gets its own scene, whose destructor restores the statics before the next
        // round.
        TrafficScene s;
        GameStateManager::policeState = c.state;
        Suspect suspect(s, 30, 0);
        suspect.mover->setSpeed(130);
        // The player's box is centred 3 ahead of its body, so from z 30 it spans 15 to 51 and
        // overlaps the nose volume at 15 to 17.
        s.placePlayer(30, 16 + 14, 100);  // the player's box (36 long) reaches back over the suspect's nose
        s.frames(4);
        EXPECT_FLOAT_EQ(suspect.mover->getSpeed(), c.after);  // enter: 100 - 2, then each stay: 100 - 5
    }
}

TEST(SuspectVolumes, TrafficAheadSlowsTheSuspectAndItsBackSlowsTrafficBehind) {
    TrafficScene s;
    GameStateManager::policeState = PoliceState::ACTIVE;
    // The player is parked far away in another lane so that only traffic can touch the volumes.
    s.placePlayer(-30, -500, 100);
    Suspect suspect(s, 10, 500);
    suspect.mover->setSpeed(120);
    // With a back length of 11, the rear of this car lies at 516.5, inside the nose volume at 515
    // to 517.
    TrafficMover* ahead = s.spawn(2, 2, 60, 500 + 16 + 11 + 0.5f);  // its rear volume on the suspect's nose
    ahead->setCanSwitchLane(5);
    s.frames(1);
    EXPECT_LE(suspect.mover->getSpeed(), 60 - 4);
    // Its front length of 11.5 puts the nose at 484.5, inside the back volume at 483 to 485.
    TrafficMover* behind = s.spawn(3, 2, 90, 500 - 16 - 11);  // its front volume against the suspect's back
    behind->setCanSwitchLane(5);
    // The first half has slowed the suspect, so its speed is set afresh; the limit of 65 below is
    // this 70 less 5.
    suspect.mover->setSpeed(70);
    const float z = behind->getPosZ();
    s.frames(1);
    EXPECT_LE(behind->getSpeed(), 65);
    // A frame at 90 covers 4.845 units. Less the knock of 1 that is 3.845, just under the limit of
    // 3.865.
    EXPECT_LT(behind->getPosZ(), z + 90 * 3.23f / 60 + 0.01f - 0.99f);  // knocked back 1 unit
}

// flX and frX are real factors on q.z for the sideways shift. Of the four Qz fields only the sign
// is used, so their size does not matter.
struct WheelCase {
    float dummyQz, dummyQy;
    float flX, frX, flQz, frQz, rlQz, rrQz;
};
void PrintTo(const WheelCase& c, std::ostream* os) { test::printCase(os, "dummyQz", c.dummyQz, "dummyQy", c.dummyQy); }

class SuspectWheels : public testing::TestWithParam<WheelCase> {};

TEST_P(SuspectWheels, FollowTheirDummiesByTheRawQuaternion) {
    const WheelCase& c = GetParam();
    test::TestWorld tw;
    World& w = tw.world;
    Transform* dummies[5];
    Transform* wheels[5];
    {
        World::ConstructionScope scope(w);
        GameObject* car = w.createObject("aiCar0");
        GameObject* body = w.createObject("aiCarBody0", &car->transform());
        // The component is handed no references, so these names and the hierarchy are all that tie
        // a wheel to its dummy.
        const char* dn[5] = {"front_left_dummy_opponent", "front_right_dummy_opponent", "rear_left_dummy_opponent",
                             "rear_right_dummy_opponent", "shadow_dummy_opponent"};
        const char* wn[5] = {"front_left_opponent", "front_right_opponent", "rear_left_opponent",
                             "rear_right_opponent", "shadow_car_opponent"};
        for (int i = 0; i < 5; ++i) {
            dummies[i] = &w.createObject(dn[i], &body->transform())->transform();
            // Odd indices are on the right and the first two in front. The shadow, index 4,
            // therefore lands at x -4, z -10, which the last check relies on.
            dummies[i]->setPosition(Vec3(i % 2 ? 4 : -4, 1, i < 2 ? 10 : -10));
            wheels[i] = &w.createObject(wn[i], &car->transform())->transform();
        }
        car->addComponent<WheelMoverOpponent>();
    }
    // Normalising shrinks z slightly, so the expected shifts use q.z and not the case's value. For
    // 0.05 the left front wheel goes from x -4 to about -3.90.
    const Quat q = glm::normalize(Quat(1, 0, c.dummyQy, c.dummyQz));
    for (int i = 0; i < 4; ++i) dummies[i]->setRotation(q);
    tw.frames(1);
    EXPECT_NEAR(wheels[0]->position().x, -4 + c.flX * q.z, 1e-4);
    EXPECT_NEAR(wheels[1]->position().x, 4 + c.frX * q.z, 1e-4);
    EXPECT_FLOAT_EQ(wheels[0]->position().z, 10);
    const auto rawZ = [](Transform* t) {
        const Quat r = t->rotation();
        return r.z / glm::length(Quat(r.w, r.x, r.y, r.z));
    };
    // The followers' rotations are renormalised, so compare the direction of the z component.
    EXPECT_EQ(rawZ(wheels[0]) > 1e-6f, c.flQz > 0);
    // Comparing two truth values also covers the wheels that should stay level: an expected 0
    // demands that no tilt beyond 1e-6 shows in the tested direction.
    EXPECT_EQ(rawZ(wheels[0]) < -1e-6f, c.flQz < 0);
    EXPECT_EQ(rawZ(wheels[1]) < -1e-6f, c.frQz < 0);
    EXPECT_EQ(rawZ(wheels[1]) > 1e-6f, c.frQz > 0);
    EXPECT_EQ(rawZ(wheels[2]) < -1e-6f, c.rlQz < 0);
    EXPECT_EQ(rawZ(wheels[3]) > 1e-6f, c.rrQz > 0);
    EXPECT_FLOAT_EQ(wheels[4]->position().z, -10);
}

// Leaning right (q.z > 0): the left front wheel moves out by 2 q.z and tilts by -0.75 q.z, the left
// rear by -q.z / 3; the right ones stay. Leaning left mirrors it.
INSTANTIATE_TEST_SUITE_P(Traffic, SuspectWheels,
                         testing::Values(WheelCase{0, 0, 0, 0, 0, 0, 0, 0},
                                         WheelCase{0.05f, 0.02f, 2, 0, -1, 0, -1, 0},
                                         WheelCase{-0.05f, 0.02f, 0, 2, 0, 1, 0, 1}), test::PrintedCaseName());

}  // namespace
}  // namespace cc
