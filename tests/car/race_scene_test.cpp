// The real race scene, headless: the car is loaded and dressed, the start component lets it run,
// and the arrow keys drive it.

#include <gtest/gtest.h>

#include "car/camera_shaker_mover.h"
#include "car/car_mover.h"
#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "support/test_world.h"
#include "core/race_setup.h"

namespace cc::test {
namespace {

struct RaceRun {
    TestWorld tw;
    CarMover* car = nullptr;
    explicit RaceRun(const char* mode = "SPRINT", const char* level = "SUBURB", int carId = 1) {
        GameStateManager::restoreInitialValues();
        Globals::restoreInitialValues();
        registerGameContent(tw.world);
        std::string error;
        const std::string scene = setUpRaceFromCommandLine(mode, level, carId, false, error);
        EXPECT_TRUE(tw.world.scenes().loadScene(scene)) << error;
        tw.world.scenes().applyPendingLoad(tw.world);
        tw.frames(1);
        if (GameObject* body = tw.world.findWithTag("body")) car = body->getComponent<CarMover>();
    }
};

TEST(RaceScene, StartsAndDrivesWithTheArrowKeys) {
    RaceRun r;
    ASSERT_NE(r.car, nullptr);
    EXPECT_TRUE(r.car->enabled());
    EXPECT_EQ(GameStateManager::gameState, GameState::STARTING);
    r.tw.seconds(1.1);
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
    r.tw.host.scheduleInput(r.tw.world.time().frameCount + 1, [](InputState& in) { in.setKey(Key::Up, true); });
    r.tw.seconds(8);
    EXPECT_GT(r.car->getSpeed(), 60);
    EXPECT_GT(r.car->getPosZ(), 500);
    auto* cam = r.tw.world.findComponent<CameraShakerMover>();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(r.car->getPosZ() - cam->getPosZ(), 80, 8);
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
