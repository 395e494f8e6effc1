// The race car dressed with the real wheel and vinyl content: the chosen design's low-detail wheel
// on all four wheels and the chosen vinyl's race texture on both flanks.

#include <gtest/gtest.h>

#include "content/cars/player_cars.h"
#include "content/vinyls/vinyl_content.h"
#include "content/wheels/wheel_content.h"
#include "core/game_state_manager.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

namespace cc::test {
namespace {

struct RaceCarDress : testing::Test {
    void SetUp() override { GameStateManager::restoreInitialValues(); }
    void TearDown() override { GameStateManager::restoreInitialValues(); }
    static GameStateManager* race(TestWorld& tw) {
        registerWheels(tw.world);
        registerVinyls(tw.world);
        registerPlayerCars(tw.world);
        auto* g = tw.world.createObject("GameStateManager")->addComponent<GameStateManager>();
        tw.frames(1);
        return g;
    }
};

TEST_F(RaceCarDress, TheChosenWheelAndVinylAreOnTheCar) {
    const struct { int car, wheel, vinyl; } cases[] = {{1, 12, 9}, {5, 29, 30}, {10, 0, 1}};
    for (auto c : cases) {
        GameStateManager::selectedCarNo = c.car - 1;
        GameStateManager::carWheelNo = c.wheel;
        GameStateManager::carVinylNo = c.vinyl;
        TestWorld tw;
        GameStateManager* g = race(tw);
        ASSERT_NE(g->ourCar, nullptr);
        const auto wheel = tw.world.resources().mesh("wheels/low/wheel" + std::to_string(c.wheel) + "_low");
        for (const char* tag : {"FL", "FR", "RL", "RR"}) {
            auto* r = tw.world.findWithTag(tag)->getComponent<MeshRenderer>();
            EXPECT_EQ(r->mesh, wheel) << tag;
            EXPECT_EQ(r->materials[0]->name, "wheel" + std::to_string(c.wheel) + "_low");
        }
        GameObject& decal = g->ourCar->transform().findDeep("decalSide")->gameObject();
        EXPECT_TRUE(decal.activeInHierarchy());
        EXPECT_EQ(decal.getComponent<MeshRenderer>()->material()->mainTexture,
                  tw.world.resources().texture("decals/low/decal" + std::to_string(c.vinyl)));
    }
}

TEST_F(RaceCarDress, NoVinylHidesTheDecalAndABareCarShowsNothing) {
    GameStateManager::selectedCarNo = 3;
    GameStateManager::carVinylNo = 0;
    TestWorld tw;
    GameStateManager* g = race(tw);
    EXPECT_FALSE(g->ourCar->transform().findDeep("decalSide")->gameObject().activeSelf());
    // the model's own decal material is clear until a vinyl is set (menus that skip the vinyl)
    GameObject* bare = tw.world.instantiate("cars/car3");
    const auto* tex = bare->transform().findDeep("decalSide")->gameObject().getComponent<MeshRenderer>()->material()->mainTexture.get();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->pixels[3], 0);
}

}  // namespace
}  // namespace cc::test
