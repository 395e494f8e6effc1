/*
 * Sorts contacts by the other collider's parent: a "body_ai" object is handled as a suspect, one
 * with a TrafficMover as traffic. A crash hands the car from CarMover to CarCrashedMover and
 * starts a recovery routine, which later hands it back and begins the blink. fixedUpdate steps
 * that blink, and its end returns the shared carState to GOING, the state in which new traffic
 * contacts count again. start has to find the car by its tag first, as the contact handlers do
 * nothing without it.
 */
#include "car/car_collision_detector.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "car/ambulance_controller.h"
#include "car/camera_shaker_mover.h"
#include "car/car_crashed_mover.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "traffic/traffic_crashed_mover.h"
#include "traffic/traffic_mover.h"

namespace cc {

CarCollisionDetector::Side CarCollisionDetector::sideOf(const std::string& tag) {
    if (tag == "left_trigger") return Side::Left;
    if (tag == "right_trigger") return Side::Right;
    if (tag == "back_trigger") return Side::Back;
    return Side::None;
}

// At player speed 100 a car doing 70 is only pushed, while one doing 65 is crashed into. For an
// oncoming car the speeds do not matter.
bool CarCollisionDetector::isCrash(float v, float u, int direction) { return v - u >= 35 || direction == -1; }

// Speeds 100 and 80 with strafe 60 give max(17, 12) = 17. A slower player makes the first term
// negative, but the strafe term keeps the result at zero or above.
float CarCollisionDetector::ramStrength(float v, float w, float strafe) {
    return std::max((v - w) * 0.85f, std::fabs(strafe / 5));
}

void CarCollisionDetector::start() {
    World& w = world();
    // Emptied before filling, because a renderer listed twice would be toggled twice per blink and
    // seem not to blink.
    fullBodyComponents.clear();
    if (GameObject* fullBody = w.findWithTag("full_body")) fullBody->getComponentsInChildren(fullBodyComponents, true);
    blinkRenderers.clear();
    for (MeshRenderer* r : fullBodyComponents) {
        const std::string& n = r->gameObject().name();
        if (n != "light_ground" && n != "far_lights" && n != "stop_left" && n != "stop_right" && n != "stop_middle")
            blinkRenderers.push_back(r);
    }
    carBoxCollider = getComponent<Collider>();
    ownRenderer = getComponent<MeshRenderer>();
    if (GameObject* body = w.findWithTag("body")) {
        carMover = body->getComponent<CarMover>();
        carCrashedMover = body->getComponent<CarCrashedMover>();
        ambulanceController = body->getComponent<AmbulanceController>();
    }
    if (GameObject* s = w.find("SoundManager")) soundManager = s->getComponent<SoundManager>();
    cameraShakerMover = w.findComponent<CameraShakerMover>();
}

// ---- contacts ----

void CarCollisionDetector::onTriggerEnter(Collider& other) {
    const Side side = sideOf(other.tag());
    if (side == Side::None || !carMover) return;
    Transform* parent = other.parentTransform();
    if (!parent) return;
    // Tested before the traffic lookup, so a suspect's car is not run through the traffic rules.
    if (parent->gameObject().compareTag("body_ai")) {
        if (auto* suspect = parent->gameObject().getComponent<CarMover>()) enterSuspect(side, *suspect);
        return;
    }
    if (auto* traffic = parent->gameObject().getComponent<TrafficMover>())
        enterTraffic(side, *traffic, parent->gameObject().getComponent<TrafficCrashedMover>());
}

void CarCollisionDetector::enterTraffic(Side side, TrafficMover& traffic, TrafficCrashedMover* crashed) {
    // A car that is crashed or blinking ignores traffic, so one wreck cannot set off a second
    // crash or recovery.
    if (GameStateManager::carState != CarState::GOING) return;
    const float v = carMover->getSpeed(), u = traffic.getSpeed();
    const int dir = traffic.getDirection();
    if (isCrash(v, u, dir)) {
        crash(side, v, u, dir, crashed);
        return;
    }
    // True on the first knock only: once the crashed mover is enabled, later touches bring no
    // horn, hit sound or shake. It also guards against a null crashed, which knock uses unchecked.
    const bool fresh = crashed && !crashed->enabled();
    auto knock = [&](int rotateRight) {
        crashed->setEnabled(true);
        crashed->setRotateRight(rotateRight);
        crashed->turnSignalsOn(true);
        crashed->turnStopsOn(true);
    };
    auto honkAndShake = [&] {
        if (soundManager) {
            soundManager->playRandomHornType(traffic.getHornType());
            soundManager->playRandomHit();
        }
        if (cameraShakerMover) cameraShakerMover->shakeWithDuration(0.25f);
    };
    if (side == Side::Left || side == Side::Right) {
        // Each new side contact costs 10 speed, even against a car that was knocked before.
        carMover->setSpeed(carMover->getSpeed() - 10);
        if (fresh) {
            // A hit on the traffic car's left side passes 1 and one on its right passes -1, so the
            // turn direction follows the side struck.
            knock(side == Side::Left ? 1 : -1);
            honkAndShake();
        }
        carMover->resetRotation();
        if (side == Side::Left) carMover->tinyHitLeft();
        else carMover->tinyHitRight();
        // While this state holds, CarMover::updateLean leaves the rotation alone, so the
        // straightening above is not steered away. onTriggerExit ends it.
        GameStateManager::carHitState = CarHitState::TINY_HIT_SIDE;
    } else {
        carMover->tinyHitFront();
        if (fresh) {
            honkAndShake();
            // The sideways offset picks the spin: player at 12 and traffic at 4 give 8, so -1; an
            // offset within 5 either way pushes the car straight on with 0.
            const float d = carMover->getPosX() - traffic.getCurPosX();
            knock(d > 5 ? -1 : (d < -5 ? 1 : 0));
        }
    }
}

void CarCollisionDetector::crash(Side side, float v, float u, int dir, TrafficCrashedMover* crashed) {
    // Set before the rest, so that enterTraffic turns away contacts arriving while the wreck is
    // handled.
    GameStateManager::carState = CarState::CRASHED;
    GameStateManager::timesCrashed += 1;
    GameStateManager::crashedOnce = true;
    // The factor 3 lengthens the shake: speed 100 is passed as 300 and gives 0.3 + 0.2 = 0.5 s.
    if (cameraShakerMover) cameraShakerMover->shakeWithSpeed(v * 3);
    if (smokeSprite) {
        Transform& car = carMover->transform();
        // A copy is used, so the template stays available for the next crash. It takes the
        // template's height, sits near the front bumper and moves 5 units towards the struck side;
        // as a child of the car it travels with the wreck.
        GameObject* smoke = copyRenderObject(world(), smokeSprite->gameObject(), nullptr);
        Vec3 p = car.position();
        if (side == Side::Left) p.x += 5;
        else if (side == Side::Right) p.x -= 5;
        p.y = smokeSprite->position().y;
        p.z += carMover->getFrontLength() - 1.5f;
        smoke->transform().setPosition(p);
        smoke->setActive(true);
        smoke->transform().setParent(&car);
        if (auto* puff = smoke->getComponent<ParticleSystem>()) puff->play();
    }
    if (soundManager) soundManager->playCrashAudio(v - u);
    carMover->resetEnginePitch();
    // CarMover is switched off before CarCrashedMover is switched on, since both write the
    // position along the road and would add up if they ran together.
    carMover->setEnabled(false);
    if (carCrashedMover) {
        carCrashedMover->setCrashSpeed(u * float(dir), v);
        carCrashedMover->setEnabled(true);
    }
    if (soundManager) soundManager->fadeOutCarSounds(0.8f);
    startRoutine(recovery());
    if (crashed) {
        crashed->setEnabled(true);
        crashed->turnSignalsOn(true);
        crashed->turnStopsOn(true);
    }
}

void CarCollisionDetector::enterSuspect(Side side, CarMover& suspect) {
    if (GameStateManager::policeState == PoliceState::DEAD) return;
    // Both speeds are taken before any hit is applied, so strength and cost reflect the moment of
    // contact.
    const float v = carMover->getSpeed(), w = suspect.getSpeed();
    const float s = ramStrength(v, w, carMover->getStrafeSpeed());
    // The health cost is limited but the shake gets the raw strength: strength 0.3 costs 1 and
    // strength 40 costs 30.
    const float cost = std::clamp(s, 1.0f, 30.0f);
    if (soundManager) soundManager->playRandomHit();
    if (side == Side::Left || side == Side::Right) {
        if (cameraShakerMover) cameraShakerMover->shakeWithDurationAndAmount(s);
        suspect.reduceHealth(cost);
        if (side == Side::Left) carMover->tinyHitLeftAI();
        else carMover->tinyHitRightAI();
        carMover->setSpeed(carMover->getSpeed() - 10);
        carMover->resetRotation();
        if (side == Side::Left) {
            suspect.playImpactEffectLeft();
            suspect.hitToAIFromLeft();
        } else {
            suspect.playImpactEffectRight();
            suspect.hitToAIFromRight();
        }
        return;
    }
    // Applies to rear rams alone. Side contacts have returned above, and the hit sound has already
    // been played.
    if (GameStateManager::carState == CarState::CRASHED || GameStateManager::carState == CarState::BLINKING) return;
    if (cameraShakerMover) cameraShakerMover->shakeWithDurationAndAmount(s);
    suspect.reduceHealth(cost);
    // The player drops to at least 8 below the suspect but is not sped up: with the suspect at 80,
    // speed 100 becomes 72 and 60 stays 60. A suspect at 5 gives 0, not a negative speed.
    carMover->setSpeed(std::max(0.0f, std::min(v, w - 8)));
    suspect.playImpactEffectBack();
    suspect.hitToAIFromBack();
}

void CarCollisionDetector::onTriggerStay(Collider& other) {
    const Side side = sideOf(other.tag());
    Transform* parent = other.parentTransform();
    if (side == Side::None || !parent || !carMover) return;
    // Limits the speed cap behind another car to normal driving; the side responses below do not
    // depend on it.
    const bool held = GameStateManager::carState != CarState::CRASHED && GameStateManager::carState != CarState::BLINKING;
    const float v = carMover->getSpeed();
    if (parent->gameObject().compareTag("body_ai")) {
        auto* suspect = parent->gameObject().getComponent<CarMover>();
        if (!suspect || GameStateManager::policeState == PoliceState::DEAD) return;
        if (side == Side::Left) {
            carMover->tinyHitLeftAI();
            carMover->resetRotation();
        } else if (side == Side::Right) {
            carMover->tinyHitRightAI();
            carMover->resetRotation();
        } else if (held) {
            // Repeated for as long as the cars overlap, this keeps the player 5 slower than the
            // suspect, so the gap opens again. Behind traffic the margin is 1.
            carMover->setSpeed(std::max(0.0f, std::min(v, suspect->getSpeed() - 5)));
        }
        return;
    }
    auto* traffic = parent->gameObject().getComponent<TrafficMover>();
    if (!traffic) return;
    if (side == Side::Left) {
        carMover->tinyHitLeft();
        carMover->resetRotation();
    } else if (side == Side::Right) {
        carMover->tinyHitRight();
        carMover->resetRotation();
    } else if (held) {
        carMover->setSpeed(std::max(0.0f, std::min(v, traffic->getSpeed() - 1)));
    }
}

void CarCollisionDetector::onTriggerExit(Collider& other) {
    if (!carMover) return;
    // Comes before the checks on tag and parent, so leaving any trigger restores the strafe speed.
    carMover->resetStrafeSpeed();
    const Side side = sideOf(other.tag());
    Transform* parent = other.parentTransform();
    if (!parent || parent->gameObject().compareTag("body_ai")) return;
    // Lets CarMover::updateLean steer the body again after a scrape.
    if (GameStateManager::carHitState == CarHitState::TINY_HIT_SIDE && (side == Side::Left || side == Side::Right))
        GameStateManager::carHitState = CarHitState::NONE;
}

// ---- crash recovery, blinking, the stuck car ----

Routine CarCollisionDetector::recovery() {
    co_await waitSeconds(1.8);
    // Outside the daily mode a finished race keeps the wreck as it is: the car is not given back
    // and carState stays as the crash left it.
    if (GameStateManager::gameMode != GameMode::DAILY && GameStateManager::gameState == GameState::FINISHED) co_return;
    // The reverse of the handover in crash: the wreck mover stops before the normal mover resumes,
    // and resetCar then puts the car back on the road's centre line.
    if (carCrashedMover) carCrashedMover->setEnabled(false);
    if (carMover) {
        carMover->setEnabled(true);
        carMover->resetCar();
    }
    GameStateManager::carHitState = CarHitState::NONE;
    startBlinking();
    // startBlinking leaves carState alone, so it is set here; stepBlink changes it to GOING when
    // the blink ends.
    GameStateManager::carState = CarState::BLINKING;
    GameStateManager::leftExtraLife = false;
    if (ambulanceController) ambulanceController->blinkStarted();
}

// Calling this during a blink starts the count afresh. The collider stays off until stepBlink has
// counted ten toggles.
void CarCollisionDetector::startBlinking() {
    blinkCarOn = true;
    curBlinkNo = 0;
    curBlinkTimer = 0;
    if (carBoxCollider) carBoxCollider->setEnabled(false);
}

void CarCollisionDetector::stepBlink(float dt) {
    if (!blinkCarOn) return;
    // The timer has to pass 0.1 s before a toggle, so the ten toggles together take slightly more
    // than a second.
    if (curBlinkTimer > singleBlinkLength) {
        for (MeshRenderer* r : blinkRenderers) r->setEnabled(!r->enabled());
        curBlinkNo += 1;
        curBlinkTimer = 0;
    }
    curBlinkTimer += dt;
    // Ten is even, so a blink that runs through leaves each renderer in the state it had before.
    // An odd count would leave the car hidden.
    if (curBlinkNo >= 10) {
        blinkCarOn = false;
        if (ownRenderer) ownRenderer->setEnabled(true);
        if (carBoxCollider) carBoxCollider->setEnabled(true);
        curBlinkNo = 0;
        curBlinkTimer = 0;
        GameStateManager::carState = CarState::GOING;
        if (ambulanceController) ambulanceController->blinkFinished();
    }
}

void CarCollisionDetector::fixedUpdate() {
    stepBlink(time().deltaTime);
    // Frees a car stuck behind another: behind traffic at speed 8 the cap in onTriggerStay is 7,
    // so the car is put back on the centre line and blinks with its own collider off.
    if (carMover && carMover->getSpeed() < 10) {
        carMover->resetCar();
        carMover->turnStopsOn(false);
        startBlinking();
        if (ambulanceController) ambulanceController->blinkStarted();
    }
}

}  // namespace cc
