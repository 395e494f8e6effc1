/*
 * Checks how the chase camera picks its distance and pitch from the car's speed, follows the car
 * down the road, and shakes. The distance and pitch curves are static functions tested on their
 * own; the other tests run a whole CarScene and read positions after some frames. Shake state
 * builds up on a camera, so a test that needs a clean start makes a new scene.
 */
#include "car/camera_shaker_mover.h"

#include <gtest/gtest.h>

#include "car_scene.h"

namespace cc::test {
namespace {

// At 50 or below the distance is the minimum (78 + extra); from 176 on the maximum (85 + extra).
TEST(CameraShaker, DistanceGrowsWithSpeed) {
    // One unit is added for each 18 of speed above 50: 68 gives 78 + 1, and 176 gives 78 + 7 = 85.
    const struct { float v, extra, distance; } cases[] = {
        {0, 0, 78}, {50, 0, 78}, {68, 0, 79}, {176, 0, 85}, {250, 0, 85}, {50, 4, 82}, {200, 4, 89}};
    for (auto c : cases)
        EXPECT_FLOAT_EQ(CameraShakerMover::targetDistance(c.v, 78 + c.extra, 85 + c.extra), c.distance) << c.v;
}

// 28.8° up to 62.7, 25.5° from 272.25 on.
TEST(CameraShaker, PitchFlattensWithSpeed) {
    // One degree is lost per 63.5 of speed: 113.5 is 50.8 past 62.7, so 28.8 - 0.8 = 28.
    const struct { float v, pitch; } cases[] = {{0, 28.8f}, {62.7f, 28.8f}, {113.5f, 28}, {272.25f, 25.5f}, {400, 25.5f}};
    for (auto c : cases) EXPECT_NEAR(CameraShakerMover::targetPitch(c.v), c.pitch, 1e-3) << c.v;
}

TEST(CameraShaker, FollowsTheCarAlongTheRoadButNotSideways) {
    CarScene s;
    s.running();
    s.car->curSpeed = 120;
    s.car->curGear = 4;
    s.car->rightPressed = true;
    s.tw.seconds(3);
    const float d = s.car->getPosZ() - s.camera->getPosZ();
    EXPECT_NEAR(d, CameraShakerMover::targetDistance(s.car->curSpeed, 78, 85), 0.5f);
    EXPECT_GT(s.car->getPosX(), 5);
    EXPECT_LE(std::fabs(s.cameraObj->transform().position().x), 0.25f);  // at most the edge hit's shake
}

TEST(CameraShaker, KeepsAdvancingButStopsClosingInOnAWreck) {
    CarScene s;
    s.car->curSpeed = 100;
    s.tw.seconds(2);
    GameStateManager::carState = CarState::CRASHED;
    s.car->setEnabled(false);
    const float z0 = s.camera->getPosZ(), v = s.car->curSpeed;
    s.tw.frames(60);
    // Sixty frames are one second, and a speed unit is 3.23 units of road per second, so a speed
    // of 100 would carry the camera 323 units on.
    EXPECT_NEAR(s.camera->getPosZ() - z0, v * 3.23f, 0.5f);
}

TEST(CameraShaker, ShakeDurationsAndAmounts) {
    CarScene s;
    CameraShakerMover& c = *s.camera;
    c.shakeWithSpeed(300);  // a crash at 100
    EXPECT_FLOAT_EQ(c.getShakeDuration(), 0.5f);
    EXPECT_FLOAT_EQ(c.getShakeAmount(), 3.5f);
    // A duration alone replaces the running one, even with a shorter time, and keeps the amount.
    c.shakeWithDuration(0.25f);
    EXPECT_FLOAT_EQ(c.getShakeDuration(), 0.25f);
    EXPECT_FLOAT_EQ(c.getShakeAmount(), 3.5f);

    CarScene t;
    CameraShakerMover& r = *t.camera;
    r.shakeWithDurationAndAmount(120);  // capped at 0.9 s
    EXPECT_FLOAT_EQ(r.getShakeDuration(), 0.9f);
    EXPECT_FLOAT_EQ(r.getShakeAmount(), 120 > 100 ? 100 : 120);
    r.shakeWithDurationAndAmount(12);   // merged: the larger of each
    EXPECT_FLOAT_EQ(r.getShakeDuration(), 0.9f);
    EXPECT_FLOAT_EQ(r.getShakeAmount(), 100);
    EXPECT_TRUE(r.getIsShaking());
}

TEST(CameraShaker, ShakeStaysWithinItsBoundsAndEnds) {
    CarScene s;
    s.car->curSpeed = 200;
    s.camera->shakeWithDurationAndAmount(100);
    const Vec3 init = s.camera->getInitCameraPos();
    // Seventy frames outlast the longest shake, 0.9 s or 54 frames.
    for (int f = 0; f < 70; ++f) {
        s.tw.frames(1);
        const Vec3 p = s.cameraObj->transform().position();
        ASSERT_LE(std::fabs(p.x - init.x), 0.25f + 1e-4f);
        ASSERT_LE(std::fabs(p.y - init.y), 0.5f + 1e-4f);
    }
    EXPECT_FALSE(s.camera->getIsShaking());
    EXPECT_LT(s.camera->getShakeDuration(), 0);
}

}  // namespace
}  // namespace cc::test
