// CarMover: the responses to contact, the headlight flash and horn, the muzzle flashes and the
// suspect's responses to the police car's rams.

#include <algorithm>

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "car/sprite_manager.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "race/hud_manager.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"

namespace cc {

namespace {
void setRendererEnabled(GameObject* o, bool on) {
    if (o)
        if (auto* r = o->getComponent<MeshRenderer>()) r->setEnabled(on);
}
void playEffect(ParticleSystem* p) {
    if (p) p->play();
}
}  // namespace

// In a dark race the car already has its lights, so the flash shows the extra high-beam copies and
// boosts the spot light; otherwise it switches the normal set on and off. The horn and the
// give-way request sit outside the selektorEnabled test, so they still work when the lights may
// not flash.
void CarMover::turnSelektorOn(bool isOn) {
    if (GameStateManager::selektorEnabled) {
        if (GameStateManager::darkRace()) {
            setRendererEnabled(farLightsCopy, isOn);
            setRendererEnabled(lightGroundCopy, isOn);
            if (spotLight) {
                // Both values are computed from the authored ones, not from the light's present
                // ones, so repeated calls with true stay at 2.6 times and a call with false
                // restores the light exactly.
                spotLight->intensity = isOn ? spotLightIntensity * 2.6f : spotLightIntensity;
                spotLight->range = isOn ? spotLightRange * 1.75f : spotLightRange;
            }
        } else {
            setRendererEnabled(farLights, isOn);
            if (lightGround) lightGround->setActive(isOn);
            if (spotLight) spotLight->setEnabled(isOn);
        }
    }
    if (GameStateManager::hornEnabled && soundManager) {
        if (isOn) soundManager->playCarHorn();
        else soundManager->stopCarHorn();
    }
    // Only the press asks for room, not the release, and a car that has already switched lanes is
    // left alone.
    if (isOn && randomCarSpawner) {
        TrafficMover* ahead = randomCarSpawner->getTrafficAhead(getCurLaneNo(), getPosZ(), frontLength, 10, 1, 180);
        if (ahead && !ahead->getLaneSwitched()) startRoutine(giveWayAfterFlash(ahead));
    }
}

Routine CarMover::giveWayAfterFlash(TrafficMover* ahead) {
    co_await waitSeconds(random().range(0.3f, 0.5f));
    ahead->increaseSwitchLaneSpeed();
    ahead->setCanSwitchLane(0);
}

void CarMover::playMuzzle() {
    if (muzzleFlash) {
        muzzleFlash->Play();
        // The backfire sound goes with the first flash alone, so a car with two flashes plays it
        // once, and a suspect stays silent.
        if (!isAI && soundManager) soundManager->playBackFire();
    }
    if (muzzleFlashSecond) muzzleFlashSecond->Play();
}

// ---- contact responses ----

void CarMover::tinyHitFront() {
    // Contact that goes on while the state is TINY_HIT starts nothing new, so it does not prolong
    // the half second.
    if (ownHitState() != CarHitState::TINY_HIT) startRoutine(tinyHitFrontRoutine());
}

Routine CarMover::tinyHitFrontRoutine() {
    setOwnHitState(CarHitState::TINY_HIT);
    co_await waitSeconds(0.5);
    setOwnHitState(CarHitState::NONE);
}

// Scaling by the step time makes the loss independent of the step rate: a full second of contact
// costs 5 speed units.
void CarMover::tinyHitLeft() { curSpeed -= 5 * time().deltaTime; }
void CarMover::tinyHitRight() { curSpeed -= 5 * time().deltaTime; }

void CarMover::tinyHitLeftAI() {
    Vec3 p = transform().position();
    p.x -= 0.2f;
    transform().setPosition(p);
    // Steering right, into the suspect, sets the strafe speed to 110; any other steering puts the
    // base value back. The 0.2 push is per call, not scaled by time.
    curStrafeSpeed = horizontal > 0 ? 110 : baseStrafeSpeed;
}

void CarMover::tinyHitRightAI() {
    Vec3 p = transform().position();
    p.x += 0.2f;
    transform().setPosition(p);
    curStrafeSpeed = horizontal < 0 ? 110 : baseStrafeSpeed;
}

// ---- the suspect ----

void CarMover::hitToAIFromRight() {
    // Nothing moves here: the flag and the phase are left for the suspect's per-frame driver, and
    // the hit replaces whatever weaving phase was under way. A hit from the right sends it left.
    aiShouldReactToHit = true;
    aiRandomState = AIRandomState::START_LEFT;
}

void CarMover::hitToAIFromLeft() {
    aiShouldReactToHit = true;
    aiRandomState = AIRandomState::START_RIGHT;
}

void CarMover::hitToAIFromBack() { startRoutine(hitToAIFromBackRoutine()); }

// The two states follow each other: the suspect's lasts 0.2 s, then the player's car's 0.1 s. If
// the suspect's is already set, its wait is skipped and the player's begins at once.
Routine CarMover::hitToAIFromBackRoutine() {
    if (GameStateManager::aiCarHitState != CarHitState::TINY_HIT_FROM_BACK) {
        GameStateManager::aiCarHitState = CarHitState::TINY_HIT_FROM_BACK;
        co_await waitSeconds(0.2);
        GameStateManager::aiCarHitState = CarHitState::NONE;
    }
    if (GameStateManager::carHitState != CarHitState::TINY_HIT_TO_BACK) {
        GameStateManager::carHitState = CarHitState::TINY_HIT_TO_BACK;
        co_await waitSeconds(0.1);
        GameStateManager::carHitState = CarHitState::NONE;
    }
}

void CarMover::reduceHealth(float amount) {
    // Ignoring hits during the window keeps one long contact from draining health on every step,
    // and the DEAD test lets a suspect be counted as neutralised only once.
    if (isWowing || GameStateManager::policeState == PoliceState::DEAD) return;
    // The factor shrinks by 0.1 per suspect; from the 14th it would reach 0 and then heal the suspect
    // on every ram, so it stays at 0.1 or more.
    const float loss = amount * std::max(0.1f, 1.4f - float(GameStateManager::curAINo) / 10.0f);
    aiHealth -= loss;
    // The health text rises over the suspect itself (this car is the active suspect).
    if (hudManager) hudManager->reduceHealth(getPosX(), loss, aiHealth);
    startRoutine(wowingWindow());
    // The limit is 1, not 0, so a remainder such as 0.6 also ends the suspect. A baseSpeed of 0
    // removes the cruising floor, so the car can come to a stop.
    if (aiHealth < 1) {
        GameStateManager::policeState = PoliceState::DEAD;
        baseSpeed = 0;
        if (hudManager) hudManager->increaseNeutralizedSuspects();
    }
}

Routine CarMover::wowingWindow() {
    isWowing = true;
    co_await waitSeconds(0.25);
    isWowing = false;
}

void CarMover::playImpactEffectBack() { playEffect(impactEffectBack); }
void CarMover::playImpactEffectLeft() { playEffect(impactEffectLeft); }
void CarMover::playImpactEffectRight() { playEffect(impactEffectRight); }
void CarMover::playChaseEffect() { playEffect(chaseEffect); }
void CarMover::stopChaseEffect() {
    if (chaseEffect) chaseEffect->stop();
}

bool CarMover::isVisible() const {
    // A renderer on the car object itself decides alone; the body parts are asked only without
    // one, and an empty list counts as not visible.
    if (auto* r = getComponent<MeshRenderer>()) return r->visible();
    return std::any_of(fullBodyComponents.begin(), fullBodyComponents.end(),
                       [](const MeshRenderer* r) { return r && r->visible(); });
}

}  // namespace cc
