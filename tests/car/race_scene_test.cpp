// The real race scene, headless: the car is loaded and dressed, the countdown lets it run at the go
// text, traffic drives at speeds that follow the car, and the arrow keys drive it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "assembly/process_state.h"
#include "car/camera_shaker_mover.h"
#include "car/car_mover.h"
#include "car/wheel_lod.h"
#include "platform/render/mesh_renderer.h"
#include "content/game_content.h"
#include "race/hud_panels.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "assembly/race_setup.h"
#include "localisation/localize_atlas.h"
#include "race/hud_manager.h"
#include "support/test_world.h"
#include "traffic/back_trigger.h"
#include "traffic/car_collision_detector_ai.h"
#include "traffic/front_trigger.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"

namespace cc::test {
namespace {

struct RaceRun {
    TestWorld tw;
    CarMover* car = nullptr;
    // speedRating: GameStateManager::carSpeed as the garage would hand it over (0: as set up).
    explicit RaceRun(const char* mode = "SPRINT", const char* level = "SUBURB", int carId = 1, float speedRating = 0) {
        ProcessState::reset();
        registerGameContent(tw.world);
        std::string error;
        const std::string scene = setUpRaceFromCommandLine(mode, level, carId, false, error);
        if (speedRating > 0) GameStateManager::carSpeed = speedRating;
        EXPECT_TRUE(tw.world.scenes().loadScene(scene)) << error;
        tw.world.scenes().applyPendingLoad(tw.world);
        tw.frames(1);
        if (GameObject* body = tw.world.findWithTag("body")) car = body->getComponent<CarMover>();
    }
    RandomCarSpawner* spawner() const { return tw.world.findComponent<RandomCarSpawner>(); }
    HUDManager* hud() const { return tw.world.findComponent<HUDManager>(); }
};

// During "3", "2", "1" the car only rolls at its idle speed (gas does nothing) and no traffic comes;
// the frame that first shows the go text is the frame that first runs the race.
TEST(RaceScene, GoesLiveWithTheGoText) {
    RaceRun r;
    ASSERT_NE(r.car, nullptr);
    ASSERT_NE(r.spawner(), nullptr);
    ASSERT_NE(r.hud(), nullptr);
    const float startZ = r.car->getPosZ();
    r.tw.host.scheduleInput(r.tw.world.time().frameCount + 1, [](InputState& in) { in.setKey(Key::Up, true); });
    const std::string go = LocalizeAtlas::getGoLabel();
    std::vector<std::string> seen;
    while (GameStateManager::gameState != GameState::RUNNING && r.tw.world.time().time < 4) {
        const std::string text(r.hud()->panels().text(HudObj::Countdown));
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        EXPECT_NE(text, go) << "go text while " << int(GameStateManager::gameState);
        if (r.tw.world.time().time < 1.6) {
            EXPECT_EQ(r.car->getSpeed(), r.car->baseSpeed);
            EXPECT_EQ(r.spawner()->getSpawnedCount(), 0);
        }
        r.tw.frames(1);
    }
    ASSERT_EQ(GameStateManager::gameState, GameState::RUNNING);
    EXPECT_GT(r.tw.world.time().time, 1.6);
    EXPECT_EQ(r.hud()->panels().text(HudObj::Countdown), go);
    EXPECT_TRUE(r.hud()->panels().shown(HudObj::Countdown));
    EXPECT_EQ(seen.back(), "1");
    r.tw.seconds(6 - r.tw.world.time().time);
    EXPECT_GT(r.car->getSpeed(), 60);  // the held gas acts from the go text on
    EXPECT_GT(r.car->getPosZ(), startZ + 300);
    EXPECT_GT(r.spawner()->getSpawnedCount(), 0);
}

// Traffic's speed range comes from the player's own top speed (rating × 1.7 + 9), whatever order
// the scene's components start in.
TEST(RaceScene, TrafficSpeedsFollowTheCarsTopSpeed) {
    const struct { const char* mode; float rating; } cases[] = {{"SPRINT", 0}, {"SPRINT", 95}, {"DAILY", 0}};
    for (auto c : cases) {
        RaceRun r(c.mode, "SUBURB", 1, c.rating);
        ASSERT_NE(r.spawner(), nullptr);
        const float top = GameStateManager::carSpeed * 1.7f + 9;
        EXPECT_FLOAT_EQ(r.car->getMaxSpeed(), top) << c.mode << " " << c.rating;
        EXPECT_FLOAT_EQ(r.spawner()->carMaxSpeed, top) << c.mode << " " << c.rating;
        EXPECT_FLOAT_EQ(r.spawner()->trafficMinSpeed, top / 5.7f + 9) << c.mode << " " << c.rating;
        EXPECT_FLOAT_EQ(r.spawner()->trafficMaxSpeed, top / 5.5f + 51.5f) << c.mode << " " << c.rating;
    }
}

TEST(RaceScene, StartsAndDrivesWithTheArrowKeys) {
    RaceRun r;
    ASSERT_NE(r.car, nullptr);
    EXPECT_TRUE(r.car->enabled());
    EXPECT_EQ(GameStateManager::gameState, GameState::STARTING);
    r.tw.seconds(2.5);
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
    r.tw.host.scheduleInput(r.tw.world.time().frameCount + 1, [](InputState& in) { in.setKey(Key::Up, true); });
    r.tw.seconds(8);
    EXPECT_GT(r.car->getSpeed(), 60);
    EXPECT_GT(r.car->getPosZ(), 500);
    auto* cam = r.tw.world.findComponent<CameraShakerMover>();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(r.car->getPosZ() - cam->getPosZ(), 80, 8);
}

// The suspect wears its own front and back volumes: it slows to the speed of the traffic car its
// nose runs into, and a traffic car that runs into its rear is slowed below the suspect's speed.
TEST(RaceScene, TheSuspectsVolumesSlowItForTrafficAheadAndTrafficBehindForIt) {
    RaceRun r("POLICE");
    r.tw.seconds(3.5);
    CarMover* ai = GameStateManager::activeAIMover;
    ASSERT_NE(ai, nullptr);
    GameObject& body = ai->gameObject();
    EXPECT_NE(body.getComponent<CarCollisionDetectorAI>(), nullptr);
    GameObject* front = findTagged(body, "front_trigger");
    GameObject* back = findTagged(body, "back_trigger");
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front->getComponent<FrontTrigger>(), nullptr);
    EXPECT_TRUE(front->getComponent<FrontTrigger>()->isAI);
    ASSERT_NE(back->getComponent<BackTrigger>(), nullptr);

    RandomCarSpawner* sp = r.spawner();
    const std::vector<float>& lanes = sp->getLanes();
    int lane = 0;
    for (int i = 1; i < int(lanes.size()); ++i)
        if (std::fabs(lanes[i] - ai->getPosX()) < std::fabs(lanes[lane] - ai->getPosX())) lane = i;
    auto place = [&](TrafficMover* tm, float z, float speed) {
        sp->SpawnCar(tm, lane, speed, 0);
        tm->setPosX(ai->getPosX());
        tm->setPosZ(z);
    };
    std::vector<TrafficMover*> parked = sp->passiveTrafficList;
    ASSERT_GE(parked.size(), 2u);

    // A slow car whose rear touches the suspect's nose: the suspect drops to its speed - 4 at once.
    ai->setSpeed(120);
    TrafficMover* ahead = parked[0];
    place(ahead, front->transform().position().z + ahead->getBackLength() - 0.5f, 60);  // rear volume on the nose
    float before = ai->getSpeed();
    for (int f = 0; f < 3 && ai->getSpeed() > before - 20; ++f) {
        before = ai->getSpeed();
        r.tw.frames(1);
    }
    EXPECT_LE(ai->getSpeed(), 60 - 4 + 0.5f);
    EXPECT_GE(ai->getSpeed(), 60 - 4 - 10);  // then its own braking and the stay

    // A fast car whose nose reaches the suspect's rear: it drops below the suspect's speed.
    sp->disableTraffic(ahead);
    ahead->gameObject().setActive(false);
    TrafficMover* behind = parked[1];
    place(behind, back->transform().position().z - 15 - behind->getFrontLength(), ai->getSpeed() + 60);
    const float fast = behind->getSpeed();
    for (int f = 0; f < 40 && behind->getSpeed() >= fast; ++f) r.tw.frames(1);
    EXPECT_LE(behind->getSpeed(), ai->getSpeed() - 5 + 3);
}

// The suspect's wheels are the plain far model while it is far ahead of the camera, the detailed
// one up close: a bare scene with the component first, then the real chase.
TEST(WheelLod, PlainWheelsFarFromTheCameraDetailedOnesNear) {
    TestWorld tw;
    GameObject* cam = tw.world.createObject("Main Camera");
    cam->setTag("MainCamera");
    GameObject* car = tw.world.createObject("car");
    auto detailed = std::make_shared<Mesh>(), far = std::make_shared<Mesh>();
    std::array<MeshRenderer*, 4> wheels{};
    for (MeshRenderer*& w : wheels) w = tw.world.createObject("wheel", &car->transform())->addComponent<MeshRenderer>(detailed, nullptr);
    auto* lod = car->addComponent<WheelLod>();
    lod->setWheels(wheels, detailed, far);
    const struct { float ahead; bool far; } cases[] = {
        {50, false}, {WheelLod::kFarFrom + 20, true}, {900, true}, {WheelLod::kFarFrom - 20, false}, {-300, true}};
    for (const auto& c : cases) {
        car->transform().setPosition({3, 0, 1000 + c.ahead});
        cam->transform().setPosition({0, 20, 1000});
        tw.frames(1);
        EXPECT_EQ(lod->wearsFar(), c.far) << c.ahead;
        for (MeshRenderer* w : wheels) EXPECT_EQ(w->mesh, c.far ? far : detailed) << c.ahead;
    }
}

TEST(RaceScene, TheSuspectWearsPlainWheelsOnlyFarAhead) {
    RaceRun r("POLICE");
    r.tw.seconds(3.5);
    CarMover* ai = GameStateManager::activeAIMover;
    ASSERT_NE(ai, nullptr);
    auto* lod = ai->gameObject().getComponent<WheelLod>();
    ASSERT_NE(lod, nullptr);
    GameObject* cam = r.tw.world.findWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    for (int f = 0; f < 120; f += 10) {
        r.tw.frames(10);
        const float ahead = ai->transform().position().z - cam->transform().position().z;
        if (std::fabs(std::fabs(ahead) - WheelLod::kFarFrom) < 10) continue;  // the camera may move after the check
        EXPECT_EQ(lod->wearsFar(), std::fabs(ahead) > WheelLod::kFarFrom) << ahead;
        for (Transform* w : {ai->wheelFL, ai->wheelFR, ai->wheelRL, ai->wheelRR}) {
            ASSERT_NE(w, nullptr);
            const auto* r = w->gameObject().getComponent<MeshRenderer>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->mesh->triangleCount() < 200, lod->wearsFar()) << ahead;
        }
    }
}

TEST(RaceScene, EveryModeAndLevelSetsUp) {
    const struct { const char* mode; const char* level; int car; } cases[] = {
        {"POLICE", "CITY_NIGHT", 1}, {"DAILY", "RAINY", 5}, {"TIME_ATTACK", "SNOW", 26}, {"RELAX", "AUTUMN", 39}};
    for (auto c : cases) {
        RaceRun r(c.mode, c.level, c.car);
        ASSERT_NE(r.car, nullptr) << c.mode;
        r.tw.seconds(3);
        EXPECT_GT(r.car->getPosZ(), 100) << c.mode;
        if (std::string(c.mode) == "POLICE") {
            ASSERT_NE(GameStateManager::activeAIMover, nullptr);
            EXPECT_TRUE(GameStateManager::activeAIMover->enabled());
        }
    }
}

}  // namespace
}  // namespace cc::test
