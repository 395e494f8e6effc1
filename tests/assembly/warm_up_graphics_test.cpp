// The race's graphics warm-up: each rarely seen object drawn once beside the player's car during
// the countdown and put back, the car's effects among them, the race's random draws untouched.

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "core/warm_up_graphics.h"
#include "persistence/save_data_fixture.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/render/particle_system.h"

namespace cc {
namespace {

// One object is shown per frame: the prop in frame 1, the smoke in frame 2 as the prop goes back,
// and in frame 3 the smoke goes back and the flag is set. The null entry in the list costs no
// frame, and the smoke is found although only the prop is listed.
TEST(WarmUpGraphics, ShowsEachObjectOnceBesideTheCarThenPutsItBackAsItWas) {
    GameStateManager::restoreInitialValues();
    test::TestWorld tw;
    GameObject* prop = nullptr;
    ParticleSystem* smoke = nullptr;
    WarmUpGraphics* warm = nullptr;
    {
        // The scope holds back waking until it closes, so the warm-up starts with its object list
        // already filled.
        World::ConstructionScope scope(tw.world);
        GameObject* body = tw.world.createObject("car");
        body->setTag("body");
        body->transform().setPosition({0, 0, 340});
        GameObject* puff = tw.world.createObject("crash_smoke", &body->transform());
        // Under a body at z 340 this local offset gives world z 351, the place the smoke must
        // return to.
        puff->transform().setLocalPosition({0, 3, 11});
        smoke = puff->addComponent<ParticleSystem>();
        // With no particles of its own, the single one counted later must come from the warm-up.
        smoke->playOnAwake = false;
        prop = tw.world.createObject("parked");
        prop->transform().setPosition({-30, 1, -2000});
        warm = tw.world.createObject("WarmUpGraphics")->addComponent<WarmUpGraphics>();
        warm->objects = {prop, nullptr};
    }
    // This is a copy of the generator, so drawing from both at the end shows whether the warm-up
    // used up any draws.
    Random untouched = tw.world.random();
    tw.frames(1);  // start: the first object moves beside the car
    // The prop takes the car's z but keeps its own height of 1.
    EXPECT_EQ(prop->transform().position(), Vec3(WarmUpGraphics::kBesideX, 1, 340));
    tw.frames(1);
    EXPECT_EQ(prop->transform().position(), Vec3(-30, 1, -2000));
    EXPECT_EQ(smoke->transform().position(), Vec3(WarmUpGraphics::kBesideX, 3, 340));
    EXPECT_EQ(smoke->particles().size(), 1u) << "an effect gives off one particle to be drawn";
    EXPECT_FALSE(GameStateManager::graphicsWarmedUp);
    tw.frames(1);
    EXPECT_EQ(smoke->transform().position(), Vec3(0, 3, 351));
    EXPECT_TRUE(smoke->particles().empty());
    EXPECT_TRUE(GameStateManager::graphicsWarmedUp);
    EXPECT_EQ(tw.world.random().next(), untouched.next()) << "the race's random draws are as they were";
    GameStateManager::restoreInitialValues();
}

class WarmUpInTheRace : public test::SaveDataTest {};

TEST_F(WarmUpInTheRace, TheRealSceneWarmsTheCarsEffectsDuringTheCountdown) {
    GameStateManager::restoreInitialValues();
    test::TestWorld tw;
    registerGameContent(tw.world);
    tw.world.scenes().loadScene("lvl1_yeni");
    // Applying the pending load builds the scene at once, so the next frame already runs in it.
    tw.world.scenes().applyPendingLoad(tw.world);
    tw.frames(1);
    auto* warm = tw.world.findComponent<WarmUpGraphics>();
    ASSERT_NE(warm, nullptr);
    int effects = 0;
    // Empty entries count as 0, since the null test comes before the component lookup.
    for (GameObject* o : warm->objects) effects += o && o->getComponent<ParticleSystem>() ? 1 : 0;
    EXPECT_GE(effects, 3) << "both skid smokes and the crash smoke";
    // The limit of 30 frames, half a second, keeps a warm-up that never finishes from hanging the
    // test.
    for (int i = 0; i < 30 && !GameStateManager::graphicsWarmedUp; ++i) tw.frames(1);
    EXPECT_TRUE(GameStateManager::graphicsWarmedUp);
    EXPECT_NE(GameStateManager::gameState, GameState::RUNNING) << "done within the countdown";
    GameStateManager::restoreInitialValues();
}

}  // namespace
}  // namespace cc
