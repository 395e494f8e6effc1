// The real race scene, headless: the car is loaded and dressed, the countdown lets it run at the go
// text, traffic drives at speeds that follow the car, and the arrow keys drive it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "assembly/process_state.h"
#include "car/camera_shaker_mover.h"
#include "car/car_mover.h"
#include "car/wheel_lod.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_registry.h"
#include "platform/sdl/gl_shaders.h"
#include "platform/render/mesh_renderer.h"
#include "content/wheels/wheel_designs.h"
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
    // speedRating: GameStateManager::carSpeed as the garage would hand it over (0: as set up);
    // wheelNo: the wheel design the garage would hand over.
    explicit RaceRun(const char* mode = "SPRINT", const char* level = "SUBURB", int carId = 1, float speedRating = 0,
                     int wheelNo = 0) {
        ProcessState::reset();
        registerGameContent(tw.world);
        std::string error;
        const std::string scene = setUpRaceFromCommandLine(mode, level, carId, false, error);
        if (speedRating > 0) GameStateManager::carSpeed = speedRating;
        GameStateManager::carWheelNo = wheelNo;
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

// A car's wheels by their size on screen, on a bare scene: the detailed model near the camera,
// the race models (each side its own) at the chase camera's distance, the far one far off; a wheel
// refitted with the detailed model goes back to the level's; without race or far models (the
// garage's car) the wheels are left as they are fitted.
TEST(WheelLod, WheelsWearTheModelOfTheirSizeOnScreen) {
    TestWorld tw;
    GameObject* cam = tw.world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->fieldOfView = 52;
    GameObject* car = tw.world.createObject("car");
    auto mesh = [](float radius) {
        auto m = std::make_shared<Mesh>();
        m->boundsMax = {0.75f, radius, radius};
        return m;
    };
    WheelLod::Models models{mesh(1.85f), mesh(1.85f), mesh(1.85f), mesh(1.85f)};
    std::array<MeshRenderer*, 4> wheels{};
    for (MeshRenderer*& w : wheels) w = tw.world.createObject("wheel", &car->transform())->addComponent<MeshRenderer>(mesh(1), nullptr);
    auto* lod = car->addComponent<WheelLod>();
    lod->setWheels(wheels, models);
    for (MeshRenderer* w : wheels) EXPECT_EQ(w->mesh, models.detailed);
    using L = WheelLod::Level;
    // the race camera is about 85 units behind the player's car
    const struct { float ahead; L level; } cases[] = {
        {20, L::Detailed}, {85, L::Race}, {180, L::Race}, {300, L::Far}, {900, L::Far}, {-300, L::Far}, {60, L::Race}, {15, L::Detailed}};
    cam->transform().setPosition({0, 10, 1000});
    for (const auto& c : cases) {
        car->transform().setPosition({3, 0, 1000 + c.ahead});
        tw.frames(1);
        EXPECT_EQ(lod->level(), c.level) << c.ahead;
        for (int i = 0; i < 4; ++i) {
            const auto& want = c.level == L::Detailed ? models.detailed
                               : c.level == L::Far    ? models.far
                               : i % 2                ? models.raceRight
                                                      : models.raceLeft;
            EXPECT_EQ(wheels[size_t(i)]->mesh, want) << c.ahead << " wheel " << i;
        }
    }
    car->transform().setPosition({3, 0, 1000 + 85});
    tw.frames(1);
    wheels[2]->mesh = models.detailed;  // refitted, as the dresser does
    tw.frames(1);
    EXPECT_EQ(wheels[2]->mesh, models.raceLeft);

    // a wheel twice the size is as big on screen twice as far off
    car->transform().setPosition({3, 0, 1000 + 60});
    for (MeshRenderer* w : wheels) w->transform().setLocalScale({2, 2, 2});
    tw.frames(1);
    EXPECT_EQ(lod->level(), L::Detailed);
    car->transform().setPosition({3, 0, 1000 + 120});
    tw.frames(1);
    EXPECT_EQ(lod->level(), L::Race);

    auto other = mesh(1.85f);
    lod->setModels({models.detailed, nullptr, nullptr, nullptr});
    wheels[0]->mesh = other;
    car->transform().setPosition({3, 0, 1000 + 300});
    tw.frames(2);
    EXPECT_EQ(wheels[0]->mesh, other);
    EXPECT_EQ(wheels[1]->mesh, models.detailed);
}

// The suspect in the real chase: plain wheels far ahead, the race models nearer.
TEST(RaceScene, TheSuspectWearsPlainWheelsOnlyFarAhead) {
    RaceRun r("POLICE");
    r.tw.seconds(3.5);
    CarMover* ai = GameStateManager::activeAIMover;
    ASSERT_NE(ai, nullptr);
    auto* lod = ai->gameObject().getComponent<WheelLod>();
    ASSERT_NE(lod, nullptr);
    GameObject* cam = r.tw.world.findWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    const float fov = cam->getComponent<Camera>()->fieldOfView;
    for (int f = 0; f < 120; f += 10) {
        r.tw.frames(10);
        const float share = WheelLod::screenShare(kWheelRadius, glm::length(ai->transform().position() - cam->transform().position()), fov);
        if (std::fabs(share / WheelLod::kFarBelow - 1) < 0.05f) continue;  // the camera may move after the check
        EXPECT_EQ(lod->wearsFar(), share < WheelLod::kFarBelow) << share;
        for (Transform* w : {ai->wheelFL, ai->wheelFR, ai->wheelRL, ai->wheelRR}) {
            ASSERT_NE(w, nullptr);
            const auto* r = w->gameObject().getComponent<MeshRenderer>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->mesh->triangleCount() < 200, lod->wearsFar()) << share;
        }
    }
}

// The player's car in a real race wears its design's race models, the right ones on the right.
TEST(RaceScene, ThePlayersWheelsAreTheRaceModelsOfTheirDesign) {
    RaceRun r("SPRINT", "SUBURB", 4, 0, 7);
    ASSERT_NE(r.car, nullptr);
    r.tw.seconds(2);
    auto* lod = r.car->gameObject().getComponent<WheelLod>();
    ASSERT_NE(lod, nullptr);
    EXPECT_EQ(lod->level(), WheelLod::Level::Race);
    Resources& res = r.tw.world.resources();
    const struct { const char* tag; const char* path; } wheels[] = {
        {"FL", "wheels/race/wheel7_left"}, {"FR", "wheels/race/wheel7_right"}, {"RL", "wheels/race/wheel7_left"}, {"RR", "wheels/race/wheel7_right"}};
    for (const auto& w : wheels) {
        const auto* renderer = r.tw.world.findWithTag(w.tag)->getComponent<MeshRenderer>();
        EXPECT_EQ(renderer->mesh, res.mesh(w.path)) << w.tag;
        EXPECT_EQ(renderer->materials[0]->name, "wheel7_low") << w.tag;
    }
}

// Every lamp of a chase fits the frame's lamp budget, so none drops out as the cars move: at night
// the police car's siren lights with both cars' headlamps; elsewhere its siren lights stay dark.
TEST(RaceScene, TheChasesLampsFitTheFramesLampBudget) {
    for (const char* level : {"CITY_NIGHT", "RAINY"}) {
        RaceRun r("POLICE", level);
        r.tw.seconds(3.5);
        ASSERT_NE(GameStateManager::activeAIMover, nullptr) << level;
        const RenderRegistry* reg = RenderRegistry::find(r.tw.world);
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(r.car, nullptr);
        const Vec3 at = r.car->transform().position();
        int lamps = 0, sirens = 0;
        for (const Light* l : reg->lights) {
            if (l->type == LightType::Directional || l->intensity <= 0) continue;
            if (glm::length(l->transform().position() - at) > 3000) continue;  // the next suspects, parked far behind
            ++lamps;
            if (l->gameObject().name().find("siren") != std::string::npos) ++sirens;
        }
        EXPECT_LE(lamps, kMaxDynamicLights) << level;
        if (std::string_view(level) == "CITY_NIGHT") {
            EXPECT_EQ(sirens, 2) << "the left lamp's red and blue from one light, the right lamp's blue";
            EXPECT_EQ(lamps, 4) << "the sirens and both cars' headlamps";
        } else {
            EXPECT_EQ(sirens, 0) << level;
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
