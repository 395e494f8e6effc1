// Tweens: timing, eases, delays, the time scale, completion by name and objects destroyed midway.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/time.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_sprite.h"
#include "support/case_names.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

// Steps a TweenSystem through a headless world frame by frame and checks where objects are, when
// tweens end and who is told. A test fills TweenOptions, starts a tween and advances the frames;
// at 1/60 s each, durations turn into frame counts. Panel is the receiving end of completions by
// name: it logs the frame number or the argument it was given, which lets a test pin down the
// exact moment. The ease curves are also checked as plain functions, without a world.
struct Panel : Component {
    std::vector<std::string> log;
    void awake() override {
        bindHandler("bringBack", [this] { log.push_back("bringBack at " + std::to_string(time().frameCount)); });
        bindHandler("afterDailyContinueAnim",
                    [this](const HandlerArg& a) { log.push_back("after " + std::to_string(*argAs<int>(a))); });
    }
};

class TweenTest : public UiFixture {
protected:
    TweenSystem& tweens = TweenSystem::ensure(world);
    GameObject* obj = world.createObject("panel");
    // Members are initialised in the order they are declared, so obj has to stay above this one.
    Panel* panel = obj->addComponent<Panel>();
};

TEST_F(TweenTest, MovesLocallyAndCompletesOnTheFrameItsTimeIsUp) {
    TweenOptions o;
    o.duration = 0.5f;  // 30 frames of 1/60 s
    o.completeTarget = obj;
    o.onComplete = "bringBack";
    tweens.moveLocal(*obj, {100, 0, 0}, o);
    tw.frames(15);
    EXPECT_NEAR(obj->transform().localPosition().x, 50, 0.01);
    // Frame 29 of 30: one frame early, nothing may have been reported.
    tw.frames(14);
    EXPECT_TRUE(panel->log.empty());
    tw.frames(1);
    // Compared exactly, because the last step must land on the target and not on a nearly finished
    // interpolation.
    EXPECT_EQ(obj->transform().localPosition().x, 100);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"bringBack at 30"}));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, RelativeMoveStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    TweenOptions o;
    o.duration = 0.2f;
    o.delay = 0.1f;
    tweens.moveBy(*obj, {0, 775, 0}, o);
    // The delay lasts six frames, so the change below falls in the middle of it.
    tw.frames(3);
    obj->transform().setLocalPosition({0, -775, 0});  // moved during the delay
    tw.frames(30);
    // -775 + 775 = 0. A start position taken when moveBy was called would end at 775 instead.
    EXPECT_NEAR(obj->transform().localPosition().y, 0, 1e-3);
}

TEST_F(TweenTest, AbsoluteMoveScaleAndRotate) {
    GameObject* parent = world.createObject("strip");
    parent->transform().setLocalPosition({500, 0, 0});
    obj->transform().setParent(&parent->transform(), false);
    TweenOptions o;
    o.duration = 0.1f;
    // move aims at a world position. Under a parent at x 500, world x 0 is local x -500. The three
    // tweens run side by side on one object because each drives a different property.
    tweens.move(*obj, {0, 100, 0}, o);
    tweens.scaleTo(*obj, {2.8f, 1, 1}, o);
    tweens.rotateTo(*obj, {0, 0, 180}, o);
    tw.frames(10);
    EXPECT_NEAR(obj->transform().position().x, 0, 1e-3);
    EXPECT_NEAR(obj->transform().localPosition().x, -500, 1e-3);
    EXPECT_NEAR(obj->transform().localScale().x, 2.8f, 1e-5);
    EXPECT_NEAR(obj->transform().localEulerAngles().z, 180, 1e-3);
}

// The expected height of a curve at a quarter and at half of its time.
struct EaseCase {
    Ease ease;
    float at25, at50;
};
void PrintTo(const EaseCase& c, std::ostream* os) { test::printCase(os, "ease", int(c.ease)); }
class EaseCurve : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, HasItsShapeAndHitsItsEnds) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(ease(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(ease(c.ease, 1), 1, 1e-6);
    EXPECT_NEAR(ease(c.ease, 0.25f), c.at25, 1e-4);
    EXPECT_NEAR(ease(c.ease, 0.5f), c.at50, 1e-4);
    EXPECT_NEAR(ease(c.ease, -3), 0, 1e-6);  // clamped
    EXPECT_NEAR(ease(c.ease, 9), 1, 1e-6);
}

// The values follow from the formulas: EaseInQuad at a quarter is 0.25² = 0.0625, EaseOutQuad is 1
// - 0.75² = 0.4375. EaseInOutExpo and EaseInCubic agree at a quarter, so the value at half tells
// them apart.
INSTANTIATE_TEST_SUITE_P(Tweens, EaseCurve,
                         testing::Values(EaseCase{Ease::Linear, 0.25f, 0.5f}, EaseCase{Ease::EaseInQuad, 0.0625f, 0.25f},
                                         EaseCase{Ease::EaseOutQuad, 0.4375f, 0.75f},
                                         EaseCase{Ease::EaseInOutQuad, 0.125f, 0.5f},
                                         EaseCase{Ease::EaseInOutExpo, 0.015625f, 0.5f},
                                         EaseCase{Ease::EaseInCubic, 0.015625f, 0.125f},
                                         EaseCase{Ease::EaseOutCubic, 0.578125f, 0.875f},
                                         EaseCase{Ease::EaseInOutSine, 0.1464466f, 0.5f},
                                         EaseCase{Ease::EaseOutBounce, 0.4726563f, 0.765625f}), test::PrintedCaseName());

TEST(EaseCurves, EveryKindStartsAtZeroAndEndsAtOne) {
    // Walks the enum up to Count, so a new kind is covered as long as it is placed before Count
    // and the values stay consecutive.
    for (int k = 0; k < int(Ease::Count); ++k) {
        EXPECT_NEAR(ease(Ease(k), 0), 0, 1e-5) << k;
        EXPECT_NEAR(ease(Ease(k), 1), 1, 1e-5) << k;
        for (float t = 0; t <= 1; t += 0.05f) EXPECT_TRUE(std::isfinite(ease(Ease(k), t))) << k;
    }
}

TEST_F(TweenTest, EaseShapesTheMotion) {
    TweenOptions o;
    o.duration = 1;
    o.ease = Ease::EaseInQuad;
    tweens.moveLocal(*obj, {0, 15, 0}, o);
    tw.frames(30);
    // Half the time gives 0.5² = 0.25 of the way.
    EXPECT_NEAR(obj->transform().localPosition().y, 15 * 0.25f, 1e-3);
}

// Paused (time scale 1e-8): a game-time tween stands still, a real-time one runs and completes.
TEST_F(TweenTest, PausedTimeScaleStopsOnlyGameTimeTweens) {
    world.time().timeScale = Time::kPausedTimeScale;
    TweenOptions game;
    game.duration = 0.35f;
    // Copied before the real-time settings are added, so the two tweens differ in clock and delay
    // but share the duration.
    TweenOptions real = game;
    real.ignoreTimeScale = true;
    real.delay = 0.2f;
    real.completeTarget = obj;
    real.onComplete = "afterDailyContinueAnim";
    real.completeArg = 7;
    GameObject* fader = world.createObject("Sprite_Black_Fader");
    UiSprite* black = fader->addComponent<UiSprite>();
    black->setColor({0, 0, 0, 0});
    tweens.alphaTo(*black, 0.75f, game);
    tweens.moveLocal(*obj, {1152, 0, 0}, real);
    // The delay of 0.2 s is 12 frames, so frame 11 is still inside it.
    tw.frames(11);
    EXPECT_EQ(obj->transform().localPosition().x, 0);  // still in its delay
    // Frame 32; the move needs 12 + 21 = 33 frames and is one short of its end.
    tw.frames(21);
    EXPECT_GT(obj->transform().localPosition().x, 0);
    EXPECT_LT(obj->transform().localPosition().x, 1152);
    tw.frames(60);
    EXPECT_EQ(obj->transform().localPosition().x, 1152);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"after 7"}));
    EXPECT_LT(black->alpha(), 1e-5f);
    // The fade is still alive, held up by the time scale and not dropped.
    EXPECT_EQ(tweens.count(), 1u);
    world.time().timeScale = 1;
    // 0.35 s is 21 frames at normal speed, with one to spare.
    tw.frames(22);
    EXPECT_FLOAT_EQ(black->alpha(), 0.75f);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, RealTimeTweenCompletesOnScheduleWhilePaused) {
    world.time().timeScale = Time::kPausedTimeScale;
    TweenOptions o;
    o.duration = 0.5f;
    o.delay = 0.25f;
    o.ignoreTimeScale = true;
    o.completeTarget = obj;
    o.onComplete = "bringBack";
    tweens.moveLocal(*obj, {0, 100, 0}, o);
    tw.frames(45);  // 0.25 + 0.5 s
    // The exact frame shows that none is lost where the delay passes into the motion.
    EXPECT_EQ(panel->log, (std::vector<std::string>{"bringBack at 45"}));
}

TEST_F(TweenTest, ATweenDiesWithItsObject) {
    TweenOptions o;
    o.duration = 1;
    // The receiver is a separate object that outlives the moving one, so an empty log means the
    // tween itself was dropped, not that nobody was left to hear it.
    o.completeTarget = panel->gameObject().world().createObject("HUDManager");
    auto* hud = o.completeTarget->addComponent<Panel>();
    o.onComplete = "bringBack";
    bool completed = false;
    o.onCompleteFn = [&] { completed = true; };
    GameObject* moving = world.createObject("WowText_1");
    tweens.moveLocal(*moving, {0, 80, 0}, o);
    float volume = 1;
    // Passing the object ties this tween to its life as well, although the setter never touches
    // it.
    tweens.value(moving, 1, 0, [&](float v) { volume = v; }, o);
    tw.frames(30);
    EXPECT_EQ(tweens.count(), 2u);
    world.destroy(moving);
    tw.frames(60);
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(hud->log.empty());
    // Halfway from 1 to 0 when the object went; the tolerance is a little over one step of 1/60.
    EXPECT_NEAR(volume, 0.5f, 0.02f);
}

TEST_F(TweenTest, ValueTweenReportsEveryStepAndEndsExactly) {
    std::vector<float> seen;
    TweenOptions o;
    o.duration = 0.05f;  // three frames
    // A value tween may run without an owner.
    tweens.value(nullptr, 0, 0.75f, [&](float v) { seen.push_back(v); }, o);
    tw.frames(5);
    // One report per frame of its duration: the start value is not reported, and the two spare
    // frames add nothing.
    ASSERT_EQ(seen.size(), 3u);
    // A third of the time gives a third of 0.75, so the default ease is linear.
    EXPECT_NEAR(seen[0], 0.25f, 1e-3);
    EXPECT_NEAR(seen[1], 0.5f, 1e-3);
    EXPECT_EQ(seen[2], 0.75f);
}

// A counter whose every step pops its label with a new tween, as the earnings table does.
TEST_F(TweenTest, StepSetterMayStartTweens) {
    struct Counter {
        TweenSystem* tweens;
        GameObject* label;
        TweenOptions pop;
        std::vector<float> seen;
    } counter{&tweens, obj, {}, {}};
    counter.pop.duration = 0.1f;
    TweenOptions o;
    o.duration = 0.5f;
    // One pointer of capture: the setter sits inside the tween's own record.
    tweens.value(obj, 0, 30, [c = &counter](float v) {
        // Starts eight tweens from inside a running step, 240 over the whole count. The system has
        // to take them in without moving or freeing the record whose setter is executing.
        for (int i = 0; i < 8; ++i) c->tweens->scaleTo(*c->label, {1.2f, 1.2f, 1}, c->pop);
        // Reads the capture again after the new tweens are in, so a record moved during the loop
        // would show up here.
        c->seen.push_back(v);
    }, o);
    // The count takes 30 frames and the last pops six more.
    tw.frames(40);
    ASSERT_EQ(counter.seen.size(), 30u);
    EXPECT_EQ(counter.seen.back(), 30.0f);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    TweenOptions first;
    first.duration = 0.1f;
    first.onCompleteFn = [&] {
        // These options are gone when the callback returns, so the system must keep its own copy
        // for bringBack to be called later.
        TweenOptions second;
        second.duration = 0.1f;
        second.completeTarget = obj;
        second.onComplete = "bringBack";
        tweens.moveBy(*obj, {0, 75, 0}, second);
    };
    tweens.moveBy(*obj, {0, 10, 0}, first);
    tw.frames(20);
    // 10 + 75: the second move starts where the first one ended.
    EXPECT_NEAR(obj->transform().localPosition().y, 85, 1e-3);
    ASSERT_EQ(panel->log.size(), 1u);
}

TEST_F(TweenTest, CancelledTweensStopWithoutCompleting) {
    TweenOptions o;
    o.duration = 1;
    o.completeTarget = obj;
    o.onComplete = "bringBack";
    const TweenId id = tweens.moveLocal(*obj, {100, 0, 0}, o);
    tw.frames(30);
    tweens.cancel(id);
    // Cancelling takes effect at once, without waiting for the next frame.
    EXPECT_FALSE(tweens.running(id));
    tw.frames(60);
    // The object stays halfway; it neither jumps to the target nor returns to its start.
    EXPECT_NEAR(obj->transform().localPosition().x, 50, 0.1);
    EXPECT_TRUE(panel->log.empty());
}

TEST_F(TweenTest, ColourTweenFromAndTo) {
    UiSprite* s = obj->addComponent<UiSprite>();
    TweenOptions o;
    o.duration = 0.5f;
    tweens.colorFromTo(*s, {0, 0, 0, 0}, {0, 0, 0, 0.75f}, o);
    tw.frames(15);
    // Half of 0.75 at half the time.
    EXPECT_NEAR(s->alpha(), 0.375f, 1e-3);
    tw.frames(15);
    EXPECT_EQ(s->color(), Color(0, 0, 0, 0.75f));
}

}  // namespace
}  // namespace cc::test
