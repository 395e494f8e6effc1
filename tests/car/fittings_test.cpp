/*
 * Steps the car's smaller fittings through simulated frames and checks what they leave behind:
 * enabled renderers, active objects, positions and counters. The simple ones get a bare world
 * holding only the objects they work with, while the skid tests build the whole car, because marks
 * depend on its speed, brake and steering. Objects are wired up first and a frame run after that,
 * so the components have started before a test checks them. The game's settings are static and
 * outlive a world, so a test that leans on them sets or resets them itself.
 */
#include <gtest/gtest.h>

#include "assembly/process_state.h"
#include "car/ambulance_controller.h"
#include "car/police_radio_controller.h"
#include "car/shadow_mover.h"
#include "car/signal_blinker.h"
#include "car/skid_manager.h"
#include "car/sprite_manager.h"
#include "car/wheel_mover.h"
#include "car_scene.h"
#include "platform/render/particle_system.h"

namespace cc::test {
namespace {

// Sixteen cells at 20 a second last 0.8 s. One frame plus 0.78 s is just under that, so the sheet
// still plays; 0.05 s later it has stopped and hidden its renderer. The first y offset is 1 - 1/4
// = 0.75.
TEST(SpriteManager, AFourByFourSheetAtTwentyFpsPlaysForPointEightSeconds) {
    for (bool destroyable : {true, false}) {
        TestWorld tw;
        GameObject* o = tw.world.createObject("muzzle");
        auto* r = o->addComponent<MeshRenderer>(nullptr, std::make_shared<Material>());
        auto* sheet = o->addComponent<SpriteManager>();
        sheet->destroyable = destroyable;
        // A destroyable sheet's object is gone by the end, so it is looked up by id and not
        // through the pointer.
        const uint64_t id = o->id();
        tw.frames(1);
        EXPECT_FLOAT_EQ(sheet->getCurY(), 0.75f);
        tw.seconds(0.78);
        EXPECT_TRUE(sheet->isPlaying());
        tw.seconds(0.05);
        EXPECT_FALSE(sheet->isPlaying());
        EXPECT_FALSE(r->enabled());
        tw.seconds(2.1);
        EXPECT_EQ(tw.world.findById(id) == nullptr, destroyable);
        if (!destroyable) {
            sheet->Play();  // the car's flashes play again and again
            EXPECT_TRUE(r->enabled());
            EXPECT_TRUE(sheet->isPlaying());
            EXPECT_FLOAT_EQ(sheet->getCurX(), 0);
        }
    }
}

TEST(WheelMover, StraightDrivingKeepsEveryFollowerOnItsDummy) {
    TestWorld tw;
    World& w = tw.world;
    ProcessState::reset();
    GameObject* root = w.createObject("car");
    GameObject* body = w.createObject("body", &root->transform());
    const char* dummies[5] = {"front_left_dummy", "front_right_dummy", "rear_left_dummy", "rear_right_dummy", "shadow_dummy"};
    const char* followers[5] = {"front_left", "front_right", "rear_left", "rear_right", "shadow_car"};
    GameObject* f[5];
    for (int i = 0; i < 5; ++i) {
        GameObject* d = w.createObject(dummies[i], &body->transform());
        // Even indices stand on the left at x -6 and odd ones on the right at 6. The shadow dummy,
        // index 4, is on the middle line, at z -10 like the rear wheels.
        d->transform().setLocalPosition({i < 4 ? (i % 2 ? 6.f : -6.f) : 0.f, 1, i < 2 ? 10.f : -10.f});
        f[i] = w.createObject(followers[i], &root->transform());
    }
    GameObject* wheels[4];
    const char* names[4] = {"wheel_FL", "wheel_FR", "wheel_RL", "wheel_RR"};
    for (int i = 0; i < 4; ++i) {
        wheels[i] = w.createObject(names[i], &f[i]->transform());
        wheels[i]->transform().setLocalPosition({0, 1.5f, 0});
    }
    body->addComponent<WheelMover>();
    // The followers hang from the root, not the body, so they come along only if WheelMover
    // carries them. The front left dummy at local x -6, z 10 lands on x -3, z 260, and its
    // follower must match.
    body->transform().setPosition({3, 0, 250});
    tw.frames(2);
    for (int i = 0; i < 5; ++i) {
        const Vec3 d = body->transform().find(dummies[i])->position(), p = f[i]->transform().position();
        EXPECT_FLOAT_EQ(p.x, d.x) << followers[i];
        EXPECT_FLOAT_EQ(p.z, d.z) << followers[i];
    }
    // The wheels are children of the followers and must keep their own height while the followers
    // move.
    for (GameObject* wh : wheels) EXPECT_FLOAT_EQ(wh->transform().localPosition().y, 1.5f);
}

TEST(ShadowMover, FollowsItsDummy) {
    TestWorld tw;
    GameObject* dummy = tw.world.createObject("dummy");
    GameObject* light = tw.world.createObject("light");
    light->transform().setEulerAngles({90, 0, 0});
    auto* m = light->addComponent<ShadowMover>();
    m->setDummy(&dummy->transform());
    tw.frames(1);
    dummy->transform().setPosition({4, 2, 30});
    dummy->transform().setEulerAngles({0, 10, 0});
    tw.frames(1);
    // The light takes x and z from the dummy but keeps its own height, so the dummy's y of 2 must
    // not show. Likewise it takes the yaw of 10 and keeps its pitch of 90.
    EXPECT_FLOAT_EQ(light->transform().position().x, 4);
    EXPECT_FLOAT_EQ(light->transform().position().z, 30);
    EXPECT_FLOAT_EQ(light->transform().position().y, 0);
    EXPECT_NEAR(light->transform().eulerAngles().x, 90, 0.1);
    EXPECT_NEAR(light->transform().eulerAngles().y, 10, 0.1);
}

TEST(SignalBlinker, TogglesEveryThreeTenths) {
    TestWorld tw;
    ProcessState::reset();
    GameObject* lamp = tw.world.createObject("signal_left");
    auto* r = lamp->addComponent<MeshRenderer>();
    auto* s = lamp->addComponent<SignalBlinker>();
    tw.frames(1);
    s->setSignalOn(true);
    std::vector<bool> seen;
    // Only changes are recorded, so the list has one entry per phase. Four phases of 19 frames
    // take 76 frames, and the 80 run here end inside the fifth.
    for (int f = 0; f < 80; ++f) {
        tw.frames(1);
        if (seen.empty() || seen.back() != r->enabled()) seen.push_back(r->enabled());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true}));  // each phase 19 frames
    s->setSignalOn(false);
    // Were the lamp still blinking, the fifth phase would end at frame 95 and the sixth at 114, so
    // it would be lit again when these 40 frames end at 120.
    tw.frames(40);
    EXPECT_FALSE(r->enabled());
}

// A bare car whose siren gets its objects through public fields, before the frame that starts it.
struct SirenScene {
    TestWorld tw;
    AmbulanceController* siren;
    GameObject *left, *right, *leftGround, *rightGround, *bar;
    SirenScene() {
        ProcessState::reset();
        World& w = tw.world;
        GameObject* car = w.createObject("car");
        siren = car->addComponent<AmbulanceController>();
        left = w.createObject("siren_left", &car->transform());
        right = w.createObject("siren_right", &car->transform());
        leftGround = w.createObject("left_siren_ground", &car->transform());
        rightGround = w.createObject("right_siren_ground", &car->transform());
        bar = w.createObject("left_siren_obj", &car->transform());
        siren->leftSiren = left;
        siren->rightSiren = right;
        siren->left_siren_ground = leftGround;
        siren->right_siren_ground = rightGround;
        siren->left_siren_obj = bar;
        tw.frames(1);
    }
};

TEST(AmbulanceController, SirenAlternatesAndStopsWithinHalfASecond) {
    SirenScene s;
    s.siren->setSirenOn(true);
    s.siren->runSiren();
    EXPECT_TRUE(s.siren->getIsRunning());
    s.siren->runSiren();  // a second run does nothing
    std::vector<bool> leftSeen;
    // The samples fall at 0, 0.5, 1.0 and 1.5 s, one for each swap, and exactly one side is lit
    // each time.
    for (int i = 0; i < 4; ++i) {
        leftSeen.push_back(s.left->activeSelf());
        EXPECT_NE(s.left->activeSelf(), s.right->activeSelf());
        s.tw.seconds(0.5);
    }
    EXPECT_EQ(leftSeen, (std::vector<bool>{true, false, true, false}));
    // Both sides go dark at once, without a frame passing, but the running flag may take up to one
    // more half-second beat to clear.
    s.siren->setSirenOn(false);
    EXPECT_FALSE(s.left->activeSelf());
    EXPECT_FALSE(s.right->activeSelf());
    s.tw.seconds(0.55);
    EXPECT_FALSE(s.siren->getIsRunning());
    s.siren->blinkStarted();
    EXPECT_FALSE(s.bar->activeSelf());
    s.siren->blinkFinished();
    EXPECT_TRUE(s.bar->activeSelf());
}

TEST(PoliceRadio, FirstCallJustAfterElevenSecondsThenEvery14To21) {
    ProcessState::reset();
    // Set before the controller exists, so that it finds this mode when it starts.
    GameStateManager::gameMode = GameMode::POLICE;
    TestWorld tw;
    auto* radio = tw.world.createObject("PoliceRadio")->addComponent<PoliceRadioController>();
    tw.seconds(10.95);
    EXPECT_EQ(radio->getCallCount(), 0);
    tw.seconds(0.1);
    EXPECT_EQ(radio->getCallCount(), 1);
    // The interval varies, so only its range and its being a whole number can be checked.
    EXPECT_GE(radio->getRadioInterval(), 14);
    EXPECT_LE(radio->getRadioInterval(), 21);
    EXPECT_EQ(radio->getRadioInterval(), std::floor(radio->getRadioInterval()));

    GameStateManager::gameMode = GameMode::SPRINT;
    TestWorld other;
    auto* off = other.world.createObject("PoliceRadio")->addComponent<PoliceRadioController>();
    // Twelve seconds is past the moment of a first call, so a count of 0 shows that the controller
    // stays silent in this mode.
    other.seconds(12);
    EXPECT_FALSE(off->enabled());
    EXPECT_EQ(off->getCallCount(), 0);
}

// The base constructor has already built and started the car. The marks and smoke are made before
// SkidManager so that they are there when it looks for them, and the game is set running only
// after the frame that starts it.
struct SkidScene : CarScene {
    SkidManager* skids;
    GameObject *markLeft, *markRight;
    SkidScene() {
        markLeft = w.createObject("skid_left", &body->transform());
        markRight = w.createObject("skid_right", &body->transform());
        for (const char* n : {"particle_skid_smoke_left", "particle_skid_smoke_right"}) {
            auto* p = w.createObject(n, &body->transform())->addComponent<ParticleSystem>();
            p->playOnAwake = false;
        }
        skids = body->addComponent<SkidManager>();
        tw.frames(1);
        running();
    }
};

// Hard braking above 80 leaves two marks; at 80 or below none; steering marks only above 100.
TEST(SkidManager, WhichSkidsLeaveMarks) {
    // Braking lowers the speed during the two frames, so 83 leaves some room above the limit of
    // 80. Steering right at 110 marks only the left, the outer side of the turn.
    const struct { float speed; bool brake, rightLock; bool left, right; } cases[] = {
        {120, true, false, true, true}, {83, true, false, true, true}, {79, true, false, false, false},
        {110, false, true, true, false}, {99, false, true, false, false}};
    for (auto c : cases) {
        SkidScene s;
        s.car->curSpeed = c.speed;
        s.car->curGear = 3;
        s.car->brakePressed = c.brake;
        s.car->horizontal = c.rightLock ? 1 : 0;
        s.car->rightPressed = c.rightLock;
        s.tw.frames(2);
        EXPECT_EQ(s.markLeft->activeSelf(), c.left) << c.speed;
        EXPECT_EQ(s.markRight->activeSelf(), c.right) << c.speed;
        if (c.left) {
            // A scale above 1 shows that the mark is being stretched as the skid goes on.
            EXPECT_GT(s.markLeft->transform().localScale().x, 1) << c.speed;
        }
    }
}

TEST(SkidManager, MarksStayOnTheRoadWhenTheSkidEnds) {
    SkidScene s;
    s.car->curSpeed = 150;
    s.car->curGear = 5;
    s.car->brakePressed = true;
    s.tw.frames(10);
    EXPECT_TRUE(s.skids->isSkidding());
    // The bound is 150 - 19.9 + 1, about 131.1. Braking alone would leave about 132.1 and fail, so
    // the check proves that the skid takes its own 12 a second as well.
    EXPECT_LT(s.car->curSpeed, 150 - 10 * (107.5f + 12) / 60 + 1);  // braking plus the skid's own loss
    s.car->brakePressed = false;
    s.tw.frames(3);
    EXPECT_FALSE(s.skids->isSkidding());
    // The mark has been taken off the car, so its z must not change while the car drives on for 30
    // frames.
    EXPECT_EQ(s.markLeft->transform().parent(), nullptr);
    const float z = s.markLeft->transform().position().z;
    s.tw.frames(30);
    EXPECT_FLOAT_EQ(s.markLeft->transform().position().z, z);
}

TEST(SkidManager, SmokeAndSoundRestartAtMostEveryHalfSecond) {
    SkidScene s;
    s.car->curSpeed = 200;
    s.car->curGear = 6;
    s.car->brakePressed = true;
    s.car->braking = 1;  // a long skid
    int soundStarts = 0;
    // A start is a change of getCanSkidSound() from true to false; beginning with true lets one in
    // the very first frame count. Ninety frames are 1.5 s, which holds at most three starts half a
    // second apart.
    bool last = true;
    for (int f = 0; f < 90; ++f) {
        s.tw.frames(1);
        if (!s.skids->getCanSkidSound() && last) ++soundStarts;
        last = s.skids->getCanSkidSound();
    }
    EXPECT_GE(soundStarts, 2);
    EXPECT_LE(soundStarts, 3);
}

}  // namespace
}  // namespace cc::test
