#pragma once
// The race camera: follows the player's car along the road at a speed-dependent distance, tilts
// down less as the speed grows, shakes on impacts and jitters above 160 at high quality. It never
// follows sideways: it stays over the road's centre and the car crosses the view.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class CarMover;
class ParticleSystem;

class CameraShakerMover : public Component {
public:
    ParticleSystem* speedEffect = nullptr;  // speed streaks, high quality only

    void awake() override;
    void start() override;
    void lateUpdate() override;   // after the car has moved this frame

    void shakeWithSpeed(float v);             // amount 3.5, v / 1000 + 0.2 s
    void shakeWithDuration(float d);          // seconds; the amount stays
    void shakeWithDurationAndAmount(float s); // s / 120 + 0.2 s, merged with a running shake
    float getPosZ() const;

    // Tests and the scene builder set the car directly; otherwise found by the tag "body".
    void setCar(CarMover* car) { carMover_ = car; }
    float getShakeAmount() const { return shakeAmount; }
    float getShakeDuration() const { return shakeDuration; }
    bool getIsShaking() const { return isShaking; }
    float getTargetAngle() const { return targetAngle; }
    float getCarCameraDistanceToBe() const { return carCameraDistanceToBe; }
    Vec3 getInitCameraPos() const { return initCameraPos; }

    // Following distance for a speed, world units, clamped to [min, max].
    static float targetDistance(float v, float minDistance, float maxDistance);
    // Pitch for a speed, degrees, 25.5..28.8.
    static float targetPitch(float v);

private:
    void shakeStep(float dt, float v, float factor, float boundX, float boundY);

    static constexpr float speed = 3.23f;     // world units per second per speed unit
    static constexpr float angleSmooth = 1;
    static constexpr float distanceSmooth = 10;
    float shakeAmount = 3.5f;
    float shakeDuration = -1;                 // seconds left; shaking while >= 0
    bool isShaking = false;
    float minCameraDistance = 78, maxCameraDistance = 85;
    Vec3 initCameraPos{0, 0, 0};
    float curCarSpeed = 0;
    float carCameraDistance = 0;
    float carCameraDistanceToBe = 0;
    float targetAngle = 28.8f;
    float randNrX = 0, randNrY = 0;
    bool speedEffectActive = false;
    CarMover* carMover_ = nullptr;
};

}  // namespace cc
