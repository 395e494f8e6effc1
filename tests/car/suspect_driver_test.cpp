#include <gtest/gtest.h>

#include "car/car_mover.h"
#include "car/wheel_mover.h"
#include "car_scene.h"
#include "traffic/random_car_spawner.h"

namespace cc::test {
namespace {

// The player's scene plus one suspect in the pool; no spawner, so the road ahead is always free.
struct ChaseScene : CarScene {
    CarMover* ai = nullptr;
    ChaseScene() {
        GameStateManager::gameMode = GameMode::POLICE;
        {
            World::ConstructionScope scope(w);
            GameObject* root = w.createObject("aiCar0");
            root->transform().setPosition({0, 0, 400});
            GameObject* body = w.createObject("aiCarBody0", &root->transform());
            body->setTag("body_ai");
            body->addComponent<MeshRenderer>();
            w.createObject("stop_left_opponent", &body->transform())->addComponent<MeshRenderer>();
            ai = body->addComponent<CarMover>();
            ai->isAI = true;
            ai->setEnabled(false);
            body->addComponent<WheelMover>()->isAI = true;
            GameStateManager::aiCars[0] = root;
        }
        tw.frames(1);
        GameStateManager::curAINo = 0;
        GameStateManager::summonAI(600, PoliceState::ACTIVE);
        running();
    }
};

// With a free road the suspect weaves only after 5 s; each weave lasts 23 + 26 frames and ends
// with the steering snapped to 0.
TEST(SuspectDriver, WeavesAfterFiveSecondsForFortyNineFrames) {
    ChaseScene s;
    s.tw.seconds(4.9);
    EXPECT_EQ(s.ai->aiRandomState, AIRandomState::NONE);
    int frames = 0;
    while (s.ai->aiRandomState == AIRandomState::NONE && frames < 30) {
        s.tw.frames(1);
        ++frames;
    }
    ASSERT_NE(s.ai->aiRandomState, AIRandomState::NONE);
    int weave = 1;
    while (s.ai->aiRandomState != AIRandomState::NONE && weave < 200) {
        s.tw.frames(1);
        ++weave;
    }
    EXPECT_EQ(weave, 49);
    EXPECT_FLOAT_EQ(s.ai->horizontal, 0);
    EXPECT_NEAR(s.ai->aiRandomnessTimer, 0, 0.02);
}

TEST(SuspectDriver, RecoilsFromASideRam) {
    ChaseScene s;
    s.ai->hitToAIFromRight();  // pushed from its right: swerves left, then back
    std::vector<AIRandomState> phases{s.ai->aiRandomState};
    for (int f = 0; f < 30; ++f) {
        s.tw.frames(1);
        if (s.ai->aiRandomState != phases.back()) phases.push_back(s.ai->aiRandomState);
    }
    EXPECT_EQ(phases, (std::vector<AIRandomState>{AIRandomState::START_LEFT, AIRandomState::GOING_RIGHT,
                                                   AIRandomState::NONE}));
    EXPECT_FALSE(s.ai->aiShouldReactToHit);
}

// The first suspect loses 1.3 × the ram; rams within 0.25 s of a loss cost nothing; below 1 health
// it is neutralised, spins, blinks out and the next suspect comes 1100 ahead of the player 3 s later.
TEST(SuspectDriver, NeutralisedAfterItsHealthIsGone) {
    ChaseScene s;
    GameStateManager::curAINo = 1;
    s.ai->reduceHealth(30);
    EXPECT_NEAR(s.ai->aiHealth, 61, 1e-4);
    s.ai->reduceHealth(30);
    EXPECT_NEAR(s.ai->aiHealth, 61, 1e-4);
    s.tw.seconds(0.3);
    s.ai->reduceHealth(47);
    EXPECT_LT(s.ai->aiHealth, 1);
    EXPECT_EQ(GameStateManager::policeState, PoliceState::DEAD);
    EXPECT_FLOAT_EQ(s.ai->baseSpeed, 0);
    s.tw.seconds(1.5);
    EXPECT_FALSE(s.ai->enabled());
    EXPECT_GT(s.ai->aiSpinAngle, 10);
    EXPECT_TRUE(s.ai->getComponent<MeshRenderer>()->enabled());  // sixteen toggles leave it shown
    GameStateManager::curAINo = 5;  // the next summon comes back to pool slot 0, the only one filled
    s.tw.seconds(3.1);
    EXPECT_EQ(GameStateManager::policeState, PoliceState::ACTIVE);
    EXPECT_EQ(GameStateManager::curAINo, 6);
    ASSERT_EQ(GameStateManager::activeAICar, GameStateManager::aiCars[0]);
    EXPECT_TRUE(s.ai->enabled());
    EXPECT_NEAR(GameStateManager::activeAICar->transform().position().z, s.car->getPosZ() + 1100, 60);
}

}  // namespace
}  // namespace cc::test
