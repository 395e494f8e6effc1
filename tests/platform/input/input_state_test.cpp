/*
 * Drives a bare InputState by hand to check that beginFrame ends key edges and touch phases while
 * held keys and touches carry over.
 */
#include <gtest/gtest.h>

#include "platform/input/input_state.h"

namespace cc {
namespace {

TEST(InputState, KeyEdgesLastOneFrame) {
    InputState in;
    in.beginFrame();
    in.setKey(Key::Left, true);
    EXPECT_TRUE(in.getKeyDown(Key::Left));
    EXPECT_TRUE(in.getKey(Key::Left));
    in.beginFrame();
    EXPECT_FALSE(in.getKeyDown(Key::Left));
    EXPECT_TRUE(in.getKey(Key::Left));
    in.setKey(Key::Left, false);
    EXPECT_TRUE(in.getKeyUp(Key::Left));
    in.beginFrame();
    EXPECT_FALSE(in.getKeyUp(Key::Left));
    EXPECT_FALSE(in.getKey(Key::Left));
}

TEST(InputState, TouchPhasesAndDeltas) {
    InputState in;
    in.beginFrame();
    in.touchDown(3, {100, 50});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(3)->phase, TouchPhase::Began);
    in.beginFrame();
    EXPECT_EQ(in.touch(3)->phase, TouchPhase::Stationary);
    in.touchMove(3, {110, 40});
    in.touchMove(3, {120, 45});
    EXPECT_EQ(in.touch(3)->phase, TouchPhase::Moved);
    // Both moves of the frame add up: {100, 50} to {120, 45} gives (20, -5), where the last move
    // alone would give (10, 5).
    EXPECT_EQ(in.touch(3)->deltaPosition, glm::vec2(20, -5));
    in.beginFrame();
    // A lifted touch stays readable as Ended until the next beginFrame drops it.
    in.touchUp(3, {120, 45});
    EXPECT_EQ(in.touch(3)->phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputState, ReleaseAllCancelsTouchesAndLiftsKeys) {
    InputState in;
    in.beginFrame();
    in.touchDown(0, {1, 1});
    in.setKey(Key::Right, true);
    in.axisSteer = 0.5f;
    // No beginFrame separates press from release, so the up edge must show even in the frame the
    // key went down.
    in.releaseAll();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Canceled);
    EXPECT_FALSE(in.getKey(Key::Right));
    EXPECT_TRUE(in.getKeyUp(Key::Right));
    EXPECT_EQ(in.axisSteer, 0);
}

}  // namespace
}  // namespace cc
