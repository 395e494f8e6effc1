// The race scene's assembly: the player's car loaded and dressed, the race armed, the suspect pool.
#include "core/game_state_manager.h"

#include <gtest/gtest.h>

#include "assembly/process_state.h"
#include "car/ambulance_controller.h"
#include "car/car_collision_detector.h"
#include "car/car_mover.h"
#include "car/wheel_mover.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

namespace cc::test {
namespace {

// The race choices and states are static members of GameStateManager and would carry over from one
// test to the next, so they are reset on both sides of each test.
struct Statics : testing::Test {
    void SetUp() override { ProcessState::reset(); }
    void TearDown() override { ProcessState::reset(); }
};

// A car model with the pieces race set-up dresses: body materials by name, four tagged wheels,
// the side decal and the lights.
void registerCarModel(World& w, const std::string& key) {
    // The tests recognise materials by name, so a name is all these carry.
    auto mat = [](const std::string& name) {
        auto m = std::make_shared<Material>();
        m->name = name;
        return m;
    };
    // The builder runs later, when the car is loaded, so it captures by value: key and mat would
    // be gone by then if held by reference.
    w.resources().registerPrefab("cars/car" + key, [=](World& world, GameObject& root) {
        GameObject* body = world.createObject("body", &root.transform());
        body->setTag("body");
        auto* r = body->addComponent<MeshRenderer>();
        // The order matters, as the tests index this list: 0 is the body, 1 is mat and 2 is cam.
        // The tyre comes last and has no counterpart among the materials registered below.
        r->materials = {mat("car" + key + "_body"), mat("car" + key + "_mat"), mat("car" + key + "_cam"),
                        mat("car" + key + "_krom"), mat("tyre")};
        auto* mover = body->addComponent<CarMover>();
        // The mover and the collision detector start disabled, so a test that finds them enabled
        // knows that race set-up did it.
        mover->setEnabled(false);
        body->addComponent<CarCollisionDetector>()->setEnabled(false);
        if (key == "25") body->addComponent<AmbulanceController>();
        for (const char* tag : {"FL", "FR", "RL", "RR"}) {
            GameObject* wheel = world.createObject(std::string("wheel_") + tag, &root.transform());
            wheel->setTag(tag);
            wheel->addComponent<MeshRenderer>()->materials = {mat("stock_wheel")};
        }
        world.createObject("decalSide", &body->transform())->addComponent<MeshRenderer>()->materials = {mat("decal")};
        world.createObject("light_ground", &root.transform())->addComponent<MeshRenderer>();
        world.createObject("far_lights", &root.transform())->addComponent<MeshRenderer>();
        world.createObject("Spotlight", &root.transform())->addComponent<Light>();
    });
    // Night materials without a livery number, as an ordinary car uses them.
    for (const char* part : {"_body_n", "_mat_n", "_cam_n", "_krom_n"}) {
        const std::string path = "carMat/car" + key + "/car" + key + part;
        w.resources().materials().put(path, mat(path));
    }
    // Numbered liveries for day and night: key 25, part "_body_d_" and number 3 give
    // "carMat/car25/car25_body_d_3". They are registered for every key, though just the police
    // test asks for them.
    for (const char* part : {"_body_d_", "_mat_d_", "_cam_d_", "_krom_d_", "_body_n_", "_mat_n_", "_cam_n_", "_krom_n_"})
        for (int n = 1; n <= 3; ++n) {
            const std::string path = "carMat/car" + key + "/car" + key + part + std::to_string(n);
            w.resources().materials().put(path, mat(path));
        }
    // The wheel and decal numbers match the choices in the dressing test, wheel 3 and vinyl 7;
    // changing one side means changing the other.
    w.resources().meshes().put("wheels/low/wheel3_low", std::make_shared<Mesh>());
    w.resources().materials().put("wheels/low/mat/wheel3_low", mat("wheel3_low"));
    w.resources().textures().put("decals/low/decal7", std::make_shared<Texture>("decal7", 2, 2));
}

// googletest constructs tw before SetUp resets the statics and destroys it after TearDown has
// reset them again.
struct RaceSetUp : Statics {
    TestWorld tw;
    GameStateManager* gsm = nullptr;
    // Call this after setting the static choices, since set-up reads them by the end of the single
    // frame run here.
    void build(const std::string& key) {
        registerCarModel(tw.world, key);
        gsm = tw.world.createObject("GameStateManager")->addComponent<GameStateManager>();
        tw.frames(1);
    }
    std::vector<std::string> bodyMaterialNames() {
        std::vector<std::string> names;
        // A null material gives an empty name, so the list keeps its length and order and a gap
        // shows up in the comparison.
        for (auto& m : gsm->carBody->getComponent<MeshRenderer>()->materials) names.push_back(m ? m->name : "");
        return names;
    }
};

TEST_F(RaceSetUp, DressesTheChosenCarAndArmsTheRace) {
    GameStateManager::selectedCarNo = 4;
    GameStateManager::carColor = {1, 0, 0, 1};
    GameStateManager::carWheelNo = 3;
    GameStateManager::carVinylNo = 7;
    GameStateManager::carHasExtraLife = true;
    build("4");
    ASSERT_NE(gsm->carBody, nullptr);
    auto* r = gsm->carBody->getComponent<MeshRenderer>();
    EXPECT_EQ(r->materials[0]->color, (Color{1, 0, 0, 1}));
    // The car's colour goes on the body material alone; its neighbours stay white.
    EXPECT_EQ(r->materials[1]->color, Color::white());
    // The tint must stay on this car: the shared night material in the resource table keeps its
    // own colour.
    EXPECT_EQ(tw.world.resources().materials().get("carMat/car4/car4_body_n")->color, Color::white());
    GameObject* fl = tw.world.findWithTag("FL");
    EXPECT_EQ(fl->getComponent<MeshRenderer>()->materials[0]->name, "wheel3_low");
    // The model's decal starts without a texture, so a texture here has come from the chosen
    // vinyl.
    EXPECT_NE(gsm->ourCar->transform().findDeep("decalSide")->gameObject().getComponent<MeshRenderer>()->material()->mainTexture,
              nullptr);
    EXPECT_TRUE(gsm->carMover->enabled());
    EXPECT_TRUE(gsm->carBody->getComponent<CarCollisionDetector>()->enabled());
    EXPECT_EQ(GameStateManager::gameState, GameState::STARTING);
    EXPECT_EQ(GameStateManager::carState, CarState::GOING);
    // Follows from carHasExtraLife set above: the race starts with the extra life still to be
    // used.
    EXPECT_TRUE(GameStateManager::leftExtraLife);
    // a day race: lights off, far lights' object kept with its renderer off
    EXPECT_FALSE(gsm->lightGroundObj->activeSelf());
    EXPECT_TRUE(gsm->farLightsObj->activeSelf());
    EXPECT_FALSE(gsm->farLightsObj->getComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(gsm->spotLight->enabled());
}

TEST_F(RaceSetUp, NightMaterialsByNameWithEmission) {
    GameStateManager::selectedCarNo = 4;
    GameStateManager::selectedLevel = Level::RAINY;
    GameStateManager::carColor = {0, 0, 1, 1};
    build("4");
    // Each material is swapped for the one with its name plus "_n", so car4_body becomes
    // car4_body_n. The tyre has no night version and keeps its own material.
    EXPECT_EQ(bodyMaterialNames(), (std::vector<std::string>{"carMat/car4/car4_body_n", "carMat/car4/car4_mat_n",
                                                             "carMat/car4/car4_cam_n", "carMat/car4/car4_krom_n", "tyre"}));
    auto* r = gsm->carBody->getComponent<MeshRenderer>();
    EXPECT_FLOAT_EQ(r->materials[0]->getFloat("_EmissionFactor"), 0.11f);
    // The colour has to survive the swap, so it is checked on the night material.
    EXPECT_EQ(r->materials[0]->color, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(gsm->lightGroundObj->activeSelf());  // rain at low quality: no lights
}

// The police car ignores carColor: its livery comes from carMaterialNo.
TEST_F(RaceSetUp, PoliceLiveries) {
    // An emission of -1 marks the day case, where none is checked. Body and cam have separate
    // columns because rain gives them different values, 0.22 and 0.3.
    const struct { Level level; const char* body; float emission0, emission2; } cases[] = {
        {Level::SUBURB, "carMat/car25/car25_body_d_3", -1, -1},
        {Level::CITY_NIGHT, "carMat/car25/car25_body_n_3", 0.06f, 0.06f},
        {Level::RAINY, "carMat/car25/car25_body_n_3", 0.22f, 0.3f}};
    for (auto c : cases) {
        // All cases run inside one test, so the reset between them is called by hand; otherwise
        // the states of one race would reach the next. It comes before the choices below because
        // it would wipe them.
        SetUp();
        TestWorld local;
        registerCarModel(local.world, "25");
        GameStateManager::selectedCarNo = 25;
        GameStateManager::carMaterialNo = 3;
        GameStateManager::carColor = {1, 0, 0, 1};
        GameStateManager::selectedLevel = c.level;
        auto* g = local.world.createObject("GameStateManager")->addComponent<GameStateManager>();
        local.frames(1);
        auto* r = g->carBody->getComponent<MeshRenderer>();
        EXPECT_EQ(r->materials[0]->name, c.body);
        EXPECT_EQ(r->materials[0]->color, Color::white());
        if (c.emission0 >= 0) {
            EXPECT_FLOAT_EQ(r->materials[0]->getFloat("_EmissionFactor"), c.emission0);
            EXPECT_FLOAT_EQ(r->materials[2]->getFloat("_EmissionFactor"), c.emission2);
        }
        // Of the three levels, just the city night shows the ground light.
        EXPECT_EQ(g->lightGroundObj->activeSelf(), c.level == Level::CITY_NIGHT);
    }
}

TEST_F(RaceSetUp, DailyRacesTheAmbulanceUntinted) {
    GameStateManager::gameMode = GameMode::DAILY;
    // The daily car has no number of its own: with -1 selected, set-up must load the model by the
    // name car_daily1.
    GameStateManager::selectedCarNo = -1;
    GameStateManager::carColor = {1, 0, 0, 1};
    GameStateManager::carVinylNo = 0;
    build("_daily1");
    ASSERT_NE(gsm->ourCar, nullptr);
    EXPECT_EQ(gsm->ourCar->name(), "car_daily1");
    EXPECT_EQ(gsm->carBody->getComponent<MeshRenderer>()->materials[0]->color, Color::white());
    // Vinyl 0 means no decal, and set-up then hides the whole decal object.
    EXPECT_FALSE(gsm->ourCar->transform().findDeep("decalSide")->gameObject().activeSelf());
}

// No model is registered for car 30, so ourCar stays null. Three frames are run so that the
// updates after set-up also meet the missing car.
TEST_F(RaceSetUp, AMissingCarModelLeavesAnEmptyButSafeScene) {
    GameStateManager::selectedCarNo = 30;
    TestWorld local;
    auto* g = local.world.createObject("GameStateManager")->addComponent<GameStateManager>();
    local.frames(3);
    EXPECT_EQ(g->ourCar, nullptr);
    EXPECT_EQ(GameStateManager::gameState, GameState::STARTING);
}

using SuspectPool = Statics;
// Summons reuse the five pool slots in turn; an empty slot changes only the states.
TEST_F(SuspectPool, SummonsCycleThroughTheFiveSlots) {
    TestWorld tw;
    World& w = tw.world;
    for (int n = 0; n < 5; ++n)
        w.resources().registerPrefab("aiCars/aiCar" + std::to_string(n), [n](World& world, GameObject& root) {
            GameObject* body = world.createObject("aiCarBody" + std::to_string(n), &root.transform());
            // Suspects carry a tag different from the player's "body", so a search for the
            // player's car does not find them.
            body->setTag("body_ai");
            auto* r = body->addComponent<MeshRenderer>();
            auto m = std::make_shared<Material>();
            m->name = "aiCar_body";
            r->materials = {m};
            auto* mover = body->addComponent<CarMover>();
            mover->isAI = true;
            // The red part tells the slots apart: slot 2 gets 0.4, the value checked on its
            // material further down.
            mover->aiColor = {0.2f * float(n), 1, 0, 1};
            mover->setEnabled(false);
            body->addComponent<WheelMover>()->isAI = true;
        });
    GameStateManager::gameMode = GameMode::POLICE;
    w.createObject("GameStateManager")->addComponent<GameStateManager>();
    tw.frames(1);
    // Set-up has already summoned the first suspect from slot 0 and moved the counter on to 1.
    EXPECT_EQ(GameStateManager::curAINo, 1);
    ASSERT_NE(GameStateManager::activeAIMover, nullptr);
    EXPECT_TRUE(GameStateManager::activeAIMover->enabled());
    EXPECT_FLOAT_EQ(GameStateManager::activeAICar->transform().position().z, 750);
    EXPECT_NEAR(GameStateManager::activeAIMover->curSpeed, 52, 0.05);  // one frame of rolling resistance
    EXPECT_EQ(GameStateManager::aiCars[2]->getComponentInChildren<MeshRenderer>()->material()->color,
              (Color{0.4f, 1, 0, 1}));
    std::vector<GameObject*> order;
    for (int i = 0; i < 5; ++i) {
        // The counter goes from 1 to 6 over these calls and the slot is its remainder by 5, so the
        // last call, made at 5, comes back to slot 0.
        GameStateManager::summonAI(2000, PoliceState::ACTIVE);
        order.push_back(GameStateManager::activeAICar);
    }
    EXPECT_EQ(order, (std::vector<GameObject*>{GameStateManager::aiCars[1], GameStateManager::aiCars[2],
                                                GameStateManager::aiCars[3], GameStateManager::aiCars[4],
                                                GameStateManager::aiCars[0]}));  // the sixth reuses slot 0
    EXPECT_EQ(GameStateManager::policeState, PoliceState::ACTIVE);

    // The counter now stands at 6, so the next summon takes slot 6 % 5 = 1, the one emptied here.
    GameStateManager::aiCars[1] = nullptr;  // a model that failed to load
    GameStateManager::aiCarState = CarState::CRASHED;
    GameStateManager::summonAI(100, PoliceState::IDLE);
    // The summon must clear the active car and not leave the previous suspect in place. The
    // crashed state still returns to GOING and the counter still moves to 7, so the following
    // summon tries another slot.
    EXPECT_EQ(GameStateManager::activeAICar, nullptr);
    EXPECT_EQ(GameStateManager::aiCarState, CarState::GOING);
    EXPECT_EQ(GameStateManager::curAINo, 7);
}

}  // namespace
}  // namespace cc::test
