/*
 * Keeps the camera behind the car by advancing it at the car's speed and then correcting the
 * remaining gap, after which it eases the pitch and adds any shake. The shake methods store just
 * an amount and a duration, which lateUpdate uses up frame by frame. start has to run first,
 * because it records the resting position that bounds the sideways and vertical shake and sets the
 * distance range. Without a car the speed counts as 0 and the gap correction is skipped.
 */
#include "car/camera_shaker_mover.h"

#include <algorithm>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "platform/render/particle_system.h"

namespace cc {

// With a range of 78 to 85, speed 50 gives 78, speed 140 gives 78 + 5 = 83, and from speed 176 on
// the result stays at 85.
float CameraShakerMover::targetDistance(float v, float minDistance, float maxDistance) {
    return std::clamp(minDistance + (v - 50) / 18, minDistance, maxDistance);
}

// Speed 177 gives 29 - 2 = 27 degrees. The upper limit holds up to about speed 62.7 and the lower
// one from about 272.
float CameraShakerMover::targetPitch(float v) { return std::clamp(29 - (v - 50) / 63.5f, 25.5f, 28.8f); }

void CameraShakerMover::awake() {
    // The race camera sends no pointer events into the scene: the interface layer takes them all.
    if (GameStateManager::gfxQuality == GfxQuality::HIGH && speedEffect) speedEffect->gameObject().setActive(true);
}

void CameraShakerMover::start() {
    // A car already supplied through setCar is kept; the tag search is the fallback.
    if (!carMover_)
        if (GameObject* body = world().findWithTag("body")) carMover_ = body->getComponent<CarMover>();
    const float extra = carMover_ ? carMover_->getExtraCameraDistance() : 0;
    minCameraDistance = extra + 78;
    maxCameraDistance = extra + 85;
    initCameraPos = transform().position();
    if (speedEffect) {
        speedEffect->emissionEnabled = false;
        speedEffectActive = false;
    }
}

void CameraShakerMover::lateUpdate() {
    const float dt = time().deltaTime;
    const float v = carMover_ ? carMover_->getSpeed() : 0;
    curCarSpeed = v;
    const bool crashed = GameStateManager::carState == CarState::CRASHED;
    Transform& t = transform();
    Vec3 p = t.position();
    p.z += v * dt * speed;
    if (!crashed && carMover_) {
        carCameraDistance = carMover_->getPosZ() - p.z;
        carCameraDistanceToBe = targetDistance(v, minCameraDistance, maxCameraDistance);
        // A gap that is too long moves the camera forward, one that is too short moves it back.
        // With a gap of 90, a target of 85 and a frame of 0.02 s, the camera gains 5 * 0.02 * 10 =
        // 1 unit.
        p.z += (carCameraDistance - carCameraDistanceToBe) * dt * distanceSmooth;
    }
    // Has to be stored before the shake, because shakeStep reads the position from the transform
    // again and would otherwise work on last frame's value.
    t.setPosition(p);

    targetAngle = targetPitch(v);
    // The cap at 1 keeps a very long frame from turning past the target pitch.
    t.setRotation(glm::slerp(t.rotation(), eulerToQuat({targetAngle, 0, 0}), std::min(1.0f, dt * angleSmooth)));

    // Zero still counts as shaking, so idle is a negative value. The step that takes the time
    // below zero is the last one.
    if (shakeDuration >= 0) {
        shakeStep(dt, v, 0.12f, 0.25f, 0.5f);
        shakeDuration -= dt;
        if (shakeDuration < 0) isShaking = false;
    }
    if (GameStateManager::gfxQuality == GfxQuality::HIGH) {
        const bool fast = v > 160 && !crashed;
        if (fast) shakeStep(dt, v, 0.012f, 0.15f, 0.15f);
        // The emitter is written only when the state changes, not on each frame.
        if (speedEffect && fast != speedEffectActive) {
            speedEffect->emissionEnabled = fast;
            speedEffectActive = fast;
        }
    }
}

// Each call adds a random step to the current offset, and the clamp holds it within the bounds
// around the starting position. The step grows with speed, so at speed 0 there is no shake. At
// speed 100, amount 3.5, factor 0.12 and 0.02 s a step can reach 0.84, which the sideways bound of
// 0.25 cuts short.
void CameraShakerMover::shakeStep(float dt, float v, float factor, float boundX, float boundY) {
    randNrX = random().range(-shakeAmount, shakeAmount);
    randNrY = random().range(-shakeAmount, shakeAmount);
    Transform& t = transform();
    Vec3 p = t.position();
    p.x = std::clamp(p.x + dt * randNrX * v * factor, initCameraPos.x - boundX, initCameraPos.x + boundX);
    p.y = std::clamp(p.y + dt * randNrY * v * factor, initCameraPos.y - boundY, initCameraPos.y + boundY);
    t.setPosition(p);
}

void CameraShakerMover::shakeWithSpeed(float v) {
    shakeAmount = 3.5f;
    shakeDuration = v / 1000 + 0.2f;
}

void CameraShakerMover::shakeWithDuration(float d) { shakeDuration = d; }

void CameraShakerMover::shakeWithDurationAndAmount(float s) {
    const float d = s / 120 + 0.2f;
    // Overlapping hits keep the longer time and the larger amount, so a light touch cannot weaken
    // a strong shake in progress.
    if (isShaking) {
        shakeDuration = std::max(shakeDuration, d);
        shakeAmount = std::max(shakeAmount, s);
    } else {
        shakeAmount = s;
        shakeDuration = d;
    }
    // Strength 30 lasts 0.45 s; from strength 84 on the time stays at 0.9 s.
    shakeDuration = std::min(shakeDuration, 0.9f);
    shakeAmount = std::min(shakeAmount, 100.0f);
    isShaking = true;
}

float CameraShakerMover::getPosZ() const { return transform().position().z; }

}  // namespace cc
