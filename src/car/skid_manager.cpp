/*
 * Each physics step reads the skid requests from CarMover, decides whether both sides, the left or
 * the right skid, and drives marks, smoke, sound and speed from that. A skid has a start, where
 * the marks return to the car, a middle, where they stretch, and an end, where they are detached
 * and the smoke stops. Two routines pace it: smokePause() shuts off side skids for a while and
 * soundPause() spaces out the effects. Opponents have no marks or sounds, only smoke and the speed
 * loss.
 */
#include "car/skid_manager.h"

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "platform/engine/world.h"
#include "platform/render/particle_system.h"

namespace cc {

void SkidManager::start() {
    if (!carMover_) carMover_ = getComponent<CarMover>();
    GameObject& self = gameObject();
    if (!isAI) {
        if (GameObject* l = findInHierarchyOrScene(self, "skid_left")) skidLeft = &l->transform();
        if (GameObject* r = findInHierarchyOrScene(self, "skid_right")) skidRight = &r->transform();
        // The rest pose and parent are kept because a finished skid detaches the mark; resetMark()
        // needs them to put it back.
        if (skidLeft) {
            skidLeftPos = skidLeft->localPosition();
            skidLeftRot = skidLeft->localRotation();
            skidLeftParent = skidLeft->parent();
            skidLeft->gameObject().setActive(false);
        }
        if (skidRight) {
            skidRightPos = skidRight->localPosition();
            skidRightRot = skidRight->localRotation();
            skidRightParent = skidRight->parent();
            skidRight->gameObject().setActive(false);
        }
    }
    const char* left = isAI ? "particle_skid_smoke_left_opponent" : "particle_skid_smoke_left";
    const char* right = isAI ? "particle_skid_smoke_right_opponent" : "particle_skid_smoke_right";
    if (GameObject* l = findInHierarchyOrScene(self, left)) particleSmokeLeft = l->getComponent<ParticleSystem>();
    if (GameObject* r = findInHierarchyOrScene(self, right)) particleSmokeRight = r->getComponent<ParticleSystem>();
    if (GameObject* s = world().find("SoundManager")) soundManager = s->getComponent<SoundManager>();
}

void SkidManager::resetMark(Transform* mark, const Vec3& pos, const Quat& rot, Transform* parent) {
    if (!mark) return;
    Vec3 scale = mark->localScale();
    scale.x = 1;
    mark->setLocalScale(scale);
    // The parent comes first, since the local position and rotation set next are relative to it.
    mark->setParent(parent, false);
    mark->setLocalPosition(pos);
    mark->setLocalRotation(rot);
    mark->gameObject().setActive(false);
}

void SkidManager::resetMarks() {
    resetMark(skidLeft, skidLeftPos, skidLeftRot, skidLeftParent);
    resetMark(skidRight, skidRightPos, skidRightRot, skidRightParent);
}

void SkidManager::stretch(Transform* mark, float s, float dt) {
    if (!mark) return;
    mark->gameObject().setActive(true);
    Vec3 scale = mark->localScale();
    // The mark grows with the distance covered: at speed 100 and a 0.02 s step it gains 100 × 0.02
    // × 8.1 = 16.2.
    scale.x += s * dt * 8.1f;
    mark->setLocalScale(scale);
}

void SkidManager::fixedUpdate() {
    if (GameStateManager::gameState != GameState::RUNNING || !carMover_) return;
    const float dt = time().deltaTime;
    const float s = carMover_->getSpeed();
    brakeToSkid = carMover_->getBrakeToSkid();
    leftToSkid = carMover_->getLeftToSkid();
    rightToSkid = carMover_->getRightToSkid();
    atLaunchToSkid = carMover_->getAtLaunchToSkid();
    // Launch skids need no minimum speed and brake skids need more than 80; neither waits on
    // canSkidSmoke, unlike the side skids, which end while smoke is paused.
    bothShouldSkid = atLaunchToSkid || (brakeToSkid && s > 80);
    leftShouldSkid = canSkidSmoke && leftToSkid && s > 100;
    rightShouldSkid = canSkidSmoke && rightToSkid && s > 100;

    if (bothShouldSkid || leftShouldSkid || rightShouldSkid) {
        // Only the first step of a skid resets the marks; later steps must let them grow.
        if (!isAI && canReset) {
            resetMarks();
            canReset = false;
        }
        skidding = true;
        const bool left = bothShouldSkid || leftShouldSkid, right = bothShouldSkid || rightShouldSkid;
        if (!isAI) {
            if (left) stretch(skidLeft, s, dt);
            if (right) stretch(skidRight, s, dt);
        }
        // Loses 12 units a second up to 200 and 20 above: at 150 with a 0.02 s step, 0.24 is taken
        // off.
        if (s > 120) carMover_->setSpeed(s - dt * (s <= 200 ? 12.0f : 20.0f));
        if (canSkidSmoke) {
            // One pause at a time: a new one each step would only repeat the same toggles.
            if (!isRoutineRunning(smokePauseRoutine_)) smokePauseRoutine_ = startRoutine(smokePause());
            if (canSkidSound) {
                if (left && particleSmokeLeft) particleSmokeLeft->play();
                if (right && particleSmokeRight) particleSmokeRight->play();
                if (!isAI && soundManager) {
                    if (atLaunchToSkid) soundManager->playLaunchSkidAudio();
                    else soundManager->playSkidAudio();
                }
                startRoutine(soundPause());
            }
        }
    } else if (skidding) {
        if (particleSmokeLeft) particleSmokeLeft->stop();
        if (particleSmokeRight) particleSmokeRight->stop();
        skidding = false;
        if (!isAI) {
            // The marks stay on the road where they are.
            if (skidLeft) skidLeft->setParent(nullptr, true);
            if (skidRight) skidRight->setParent(nullptr, true);
        }
        canReset = true;
    }
}

Routine SkidManager::smokePause() {
    // Smoke stays allowed for half a second after the start, then is barred for half a second, so
    // a long side skid breaks into bursts.
    co_await waitSeconds(0.5);
    canSkidSmoke = false;
    co_await waitSeconds(0.5);
    canSkidSmoke = true;
}

Routine SkidManager::soundPause() {
    canSkidSound = false;
    co_await waitSeconds(0.5);
    canSkidSound = true;
}

}  // namespace cc
