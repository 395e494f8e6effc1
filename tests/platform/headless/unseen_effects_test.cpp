// A headless run of the game draws no picture, so its particles keep only their number and ages;
// the game must run exactly as it does with a picture: the same particle counts frame by frame and
// the same random draws for everything after them.

#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "support/test_world.h"

namespace cc {
namespace {

struct EffectsRun {
    test::TestWorld tw{7};
    std::vector<ParticleSystem*> systems;
    explicit EffectsRun(bool pictures) {
        tw.host.pictures = pictures;
        // A steady emitter, one that fills up to its cap, and a prewarmed weather volume.
        systems.push_back(add(40, 0.7f, 256));
        systems.push_back(add(300, 2.0f, 64));
        ParticleSystem* rain = add(120, 1.1f, 200);
        rain->prewarm();
        systems.push_back(rain);
        // One whose particles' lifetime the game changes while some are alive.
        ParticleSystem* changing = add(60, 1.0f, 128);
        changing->prewarm();
        systems.push_back(changing);
    }
    ParticleSystem* add(float rate, float life, int cap) {
        GameObject* o = tw.world.createObject("fx");
        o->transform().setPosition({1, 2, 3});
        auto* p = o->addComponent<ParticleSystem>();
        p->emissionRate = rate;
        p->lifetime = life;
        p->maxParticles = cap;
        p->gravity = {0, -9, 0};
        return p;
    }
};

TEST(UnseenEffects, ParticlesCountAndDrawAsWithAPicture) {
    EffectsRun seen(true), unseen(false);
    for (int frame = 0; frame < 240; ++frame) {
        seen.tw.frames(1);
        unseen.tw.frames(1);
        for (size_t i = 0; i < seen.systems.size(); ++i)
            ASSERT_EQ(seen.systems[i]->count(), unseen.systems[i]->count())
                << "system " << i << ", frame " << frame;
        if (frame == 120)
            for (EffectsRun* r : {&seen, &unseen}) r->systems[1]->emit(50);  // a burst, as a crash makes
        if (frame == 40 || frame == 90)
            for (EffectsRun* r : {&seen, &unseen}) r->systems[3]->lifetime = frame == 40 ? 0.3f : 1.6f;
    }
    EXPECT_GT(seen.systems[0]->count(), 0u);
    EXPECT_EQ(seen.systems[1]->count(), 64u);  // held at its cap
    EXPECT_EQ(seen.systems[0]->particles().size(), seen.systems[0]->count());
    EXPECT_EQ(seen.tw.world.random().next(), unseen.tw.world.random().next());
    // The picture's particles move; the unseen ones are never worked out.
    EXPECT_NE(seen.systems[0]->particles().front().position, Vec3(0));
    EXPECT_TRUE(unseen.systems[0]->particles().empty());
}

// A stopped effect whose particles are gone rests (the world stops visiting it); a burst or play
// wakes it, and a stopped one with particles still alive ages them out first.
TEST(UnseenEffects, AStoppedEffectRestsUntilABurstOrPlayWakesIt) {
    for (bool pictures : {true, false}) {
        SCOPED_TRACE(pictures ? "with a picture" : "unseen");
        EffectsRun run(pictures);
        ParticleSystem* p = run.systems[0];  // 40 a second, 0.7 s each
        run.tw.frames(30);
        ASSERT_GT(p->count(), 0u);
        p->stop();
        run.tw.frames(1);
        EXPECT_GT(p->count(), 0u);
        run.tw.frames(60);
        EXPECT_EQ(p->count(), 0u);
        run.tw.frames(30);
        p->emit(10);
        EXPECT_EQ(p->count(), 10u);
        run.tw.frames(30);
        EXPECT_EQ(p->count(), 10u);  // half their life
        run.tw.frames(30);
        EXPECT_EQ(p->count(), 0u);
        p->play();
        run.tw.frames(30);
        EXPECT_GT(p->count(), 15u);
    }
}

}  // namespace
}  // namespace cc
