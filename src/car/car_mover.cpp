/*
 * Drives both the player's car and the suspect's, told apart by isAI. awake sets the gear speeds
 * and the player's limits, while myStart finds the partner objects and resets the driving state;
 * until it has run, update and fixedUpdate do nothing. Each frame takes input first, then works
 * out speed, gear, revolutions, lean, movement and the road edge in that order, each step using
 * what the earlier ones left. Sideways movement has no velocity of its own: it is read from the
 * body's rotation, so straightening the body also stops the strafe.
 */
#include "car/car_mover.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "car/camera_shaker_mover.h"
#include "car/player_controls.h"
#include "car/shadow_mover.h"
#include "car/sprite_manager.h"
#include "car/steering_controller.h"
#include "car/wheel_mover.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "platform/engine/world.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "race/hud_manager.h"
#include "traffic/random_car_spawner.h"

namespace cc {

namespace {
// Acceleration divisor per gear: the higher the gear, the slower the car gains speed.
constexpr float kGearDivisor[8] = {1, 1, 1.9f, 3.6f, 6.5f, 9.5f, 13, 16};
// Revolutions at the bottom of gears 2..7.
constexpr float kGearBaseRpm[8] = {0, 0, 400, 1100, 1600, 2000, 2400, 3150};

const char* suffixed(bool ai, const char* player, const char* suspect) { return ai ? suspect : player; }
}  // namespace

// ---- creation and start ----

void CarMover::awake() {
    const float p = powerConstant;
    // The first gear's speed is fixed, while the others stretch with powerConstant: at 1.2 the
    // third gear begins at 98.4 instead of 82.
    speedAtGear1 = 25;
    speedAtGear2 = 50 * p;
    speedAtGear3 = 82 * p;
    speedAtGear4 = 105 * p;
    speedAtGear5 = 130 * p;
    speedAtGear6 = 150 * p;
    speedAtGear7 = 175 * p;
    const ScreenInfo screen = world().host().screen();
    halfScreenWidth = screen.width / 2;
    halfScreenHeightForBrake = float(screen.height) * 0.35f;
    halfScreenHeightForGas = float(screen.height) * 0.4f;
    calibOffset = GameStateManager::accOffset;
    // The player's top speed exists before any component starts: the traffic spawner derives its
    // speed range from it in its own start, which may run before this car's.
    if (!isAI) deriveCarValues();

    // The search begins at the root, because the lamps may hang anywhere under the car and not
    // just below this body.
    GameObject& car = transform().root().gameObject();
    stopLeft = findNamed(car, suffixed(isAI, "stop_left", "stop_left_opponent"));
    stopRight = findNamed(car, suffixed(isAI, "stop_right", "stop_right_opponent"));
    stopMiddle = findNamed(car, suffixed(isAI, "stop_middle", "stop_middle_opponent"));
    if (!GameStateManager::canShowFlares()) {
        auto hide = [](Transform* t) {
            if (t) t->gameObject().setActive(false);
        };
        if (stopLeft) hide(stopLeft->transform().find("left_flare_mirror"));
        if (stopRight) hide(stopRight->transform().find("right_flare_mirror"));
        hide(car.transform().find("left_flare_mirror"));
        hide(car.transform().find("right_flare_mirror"));
    }
}

void CarMover::deriveCarValues() {
    if (isAI) {
        // The limits rise with the suspect's number: number 2 reaches 108 + 20 = 128.
        const int n = GameStateManager::curAINo;
        maxSpeed = 108.0f + 10.0f * float(n);
        braking = 120;
        baseStrafeSpeed = 880;
        canBurnOut = true;
    } else {
        maxSpeed = GameStateManager::getMaxSpeed();
        baseStrafeSpeed = GameStateManager::getBaseStrafeSpeed();
        braking = GameStateManager::getBraking();
        canBurnOut = GameStateManager::carSpeed > 84;
    }
    // Both values follow from the top speed. For 140 the acceleration is 19600 / 700 = 28 per
    // second before the gear divisor, and revolutions fall by 28 * 175 = 4900 per second in a gear
    // change.
    maxAcceleration = maxSpeed * maxSpeed / 700;
    changeGearSpeed = maxAcceleration * 175;
    curStrafeSpeed = baseStrafeSpeed;
}

void CarMover::start() {
    // A suspect's car is not started here and stays idle until myStart is called on it. The
    // player's car stays idle in the menu for the same reason.
    if (!isAI && world().scenes().currentSceneName() != "menu") myStart();
}

void CarMover::myStart() {
    World& w = world();
    GameObject& car = transform().root().gameObject();
    if (GameObject* o = w.find("SteeringController")) steeringController = o->getComponent<SteeringController>();
    cameraShakerMover = w.findComponent<CameraShakerMover>();
    if (GameObject* o = w.find("SoundManager")) soundManager = o->getComponent<SoundManager>();
    if (GameObject* o = w.find("HUDManager")) hudManager = o->getComponent<HUDManager>();
    if (GameObject* o = w.find("RandomCarSpawner")) randomCarSpawner = o->getComponent<RandomCarSpawner>();

    if (isAI) {
        if (GameObject* body = w.findWithTag("body")) aiToMyCarMover = body->getComponent<CarMover>();
        wheelMover = getComponent<WheelMover>();
        fullBodyComponents.clear();
        car.getComponentsInChildren(fullBodyComponents, true);
        // Emptied and refilled on each start, so the renderers are not listed twice. Lamps and
        // ground light are left out by name.
        aiBlinkRenderers_.clear();
        for (MeshRenderer* r : fullBodyComponents) {
            const std::string& n = r->gameObject().name();
            if (n != "light_ground_opponent" && n != "far_lights_opponent" && n != "stop_left_opponent" &&
                n != "stop_right_opponent" && n != "stop_middle_opponent")
                aiBlinkRenderers_.push_back(r);
        }
        // Everything that changes during a chase is put back, so another call of myStart begins
        // with full health, no pending hit and no spin.
        nextSuspectStarted_ = false;
        aiHealth = 100;
        isWowing = false;
        seritDegistirmeUzakligi = 200;
        aiRandomnessTimer = 0;
        aiRandomState = AIRandomState::NONE;
        aiStateTimer = 0;
        aiShouldReactToHit = false;
        strafing = false;
        aiSpinAngle = 0;
        curBlinkNo = 0;
        curBlinkTimer = 0;
        const Vec3 lp = transform().localPosition();
        transform().setLocalPosition({lp.x, lp.y, 0});
    }

    farLights = findInHierarchyOrScene(gameObject(), suffixed(isAI, "far_lights", "far_lights_opponent"));
    if (GameObject* s = findNamed(car, suffixed(isAI, "Spotlight", "Spotlight_opponent"))) spotLight = s->getComponent<Light>();
    lightGroundDummy =
        findInHierarchyOrScene(gameObject(), suffixed(isAI, "light_ground_dummy", "light_ground_dummy_opponent"));
    setStopsVisible(false);
    stopsOn = false;
    if (spotLight) {
        spotLightIntensity = spotLight->intensity;
        spotLightRange = spotLight->range;
    }
    // The check for an existing copy keeps a repeated start from stacking a second set of beams.
    if (GameStateManager::darkRace() && !farLightsCopy) buildHighBeams();

    if (soundManager) {
        if (isAI) {
            // The suspect's audio source is registered before the engine calls below, which set up
            // and play the sound for the car chosen by isAI.
            if (GameObject* src = findNamed(car, "aiEngineAudioSource"))
                soundManager->setAudioAICarEngine(src->getComponent<AudioSource>());
        } else {
            soundManager->setCarHornSound(hornSound);
            soundManager->setCarHornPitch(hornPitch);
        }
        soundManager->setCarEngineSound(engineSound, isAI);
        soundManager->setCarEngineVolume(engineVolume, isAI);
        soundManager->setCarEnginePitch(extraPitch + 1, isAI);
        soundManager->playCarEngine(isAI);
    }

    changingGear = false;
    brakeToSkid = leftToSkid = rightToSkid = atLaunchToSkid = false;
    curGear = 1;
    initPos = transform().position();
    curRpm = baseRpm;
    // The farthest the car's centre may be from the road's middle: a carWidth of 8 gives 42.
    // checkBoundary enforces it on both sides.
    YOL_KENARINA_MESAFE = 50 - carWidth;
    // For a suspect this is where the limits are first worked out, from the current curAINo; the
    // player's were already set in awake.
    deriveCarValues();
    // A suspect is already moving when it starts: number 2 begins at 46 + 12 = 58.
    curSpeed = isAI ? 46.0f + 6.0f * float(GameStateManager::curAINo) : baseSpeed;

    // Skipped if either flash exists, so a repeated start does not put a second one on the same
    // dummy.
    if (!muzzleFlash && !muzzleFlashSecond) placeMuzzleFlashes();
    myStarted_ = true;
}

// Builds a longer-reaching second set of lights from copies of the normal ones. The copied
// renderers are switched off, so the set stays dark until it is enabled.
void CarMover::buildHighBeams() {
    World& w = world();
    Transform& car = transform();  // the copies ride on the body
    if (lightGround) {
        lightGroundCopy = copyRenderObject(w, *lightGround, lightGround->transform().parent());
        lightGroundCopy->transform().setLocalScale(lightGround->transform().localScale() * 1.35f);
        if (auto* r = lightGroundCopy->getComponent<MeshRenderer>()) r->setEnabled(false);
    }
    if (farLights) {
        farLightsCopy = copyRenderObject(w, *farLights, &car);
        farLightsCopy->transform().setLocalPosition(farLights->transform().localPosition());
        farLightsCopy->transform().setLocalScale(farLights->transform().localScale());
        if (auto* r = farLightsCopy->getComponent<MeshRenderer>()) r->setEnabled(false);
    }
    if (lightGroundDummy) {
        lightGroundDummyCopy = w.createObject(lightGroundDummy->name() + "_high", &car);
        const Vec3 lp = lightGroundDummy->transform().localPosition();
        // Pushes the anchor of the ground light further ahead: a local z of 10 becomes 17.
        lightGroundDummyCopy->transform().setLocalPosition({lp.x, lp.y, lp.z * 1.7f});
        lightGroundDummyCopy->transform().setLocalRotation(lightGroundDummy->transform().localRotation());
    }
    // The copied light has to follow the new anchor. A ShadowMover that came with the copy is
    // reused, since a second one would move the same object too.
    if (lightGroundCopy && lightGroundDummyCopy) {
        auto* follower = lightGroundCopy->getComponent<ShadowMover>();
        if (!follower) follower = lightGroundCopy->addComponent<ShadowMover>();
        follower->setDummy(&lightGroundDummyCopy->transform());
    }
}

void CarMover::placeMuzzleFlashes() {
    World& w = world();
    SpriteManager** slots[2] = {&muzzleFlash, &muzzleFlashSecond};
    const char* names[2] = {"muzzle_flash_dummy", "muzzle_flash_dummy_second"};
    for (int i = 0; i < 2; ++i) {
        GameObject* dummy = findInHierarchyOrScene(gameObject(), names[i]);
        // A missing dummy or flash leaves its slot null, and the other slot is still tried.
        if (!dummy) continue;
        Transform& d = dummy->transform();
        GameObject* flash = w.instantiate("sprites/muzzle_flash", d.position(), d.rotation(), &d);
        if (!flash) continue;
        *slots[i] = flash->getComponentInChildren<SpriteManager>(true);
        // The car plays its flashes again and again; a flash must never remove itself.
        if (*slots[i]) (*slots[i])->destroyable = false;
    }
}

void CarMover::onDestroy() { fullBodyComponents.clear(); }

// ---- per frame and per step ----

void CarMover::update() {
    if (!myStarted_) return;
    const float dt = time().deltaTime;
    if (!isAI) PlayerControls::readFrame(*this, world().input(), dt);
    else if (GameStateManager::policeState != PoliceState::DEAD) aiDrive(dt);
    else aiNeutralised(dt);

    // Pedals change the speed only while the game is running; the drag, gears, lean and movement
    // below go on in other states too.
    if (GameStateManager::gameState == GameState::RUNNING) updateSpeed(dt);
    // Has to follow updateSpeed, which sets vertical from the pedals and would wipe this out. The
    // value tips the body in updateLean as braking does.
    if ((isAI && GameStateManager::aiCarHitState == CarHitState::TINY_HIT_FROM_BACK) ||
        (!isAI && GameStateManager::carHitState == CarHitState::TINY_HIT_TO_BACK))
        vertical = -1;
    // A slow drag of 1.5 per second down towards the base speed, suspended during a gear change.
    if (curSpeed > baseSpeed && !changingGear) curSpeed -= 1.5f * dt;
    updateGears();
    updateRpm();
    updateLean(dt);
    updateMotion(dt);
    checkBoundary();
}

void CarMover::fixedUpdate() {
    if (!myStarted_) return;
    // Turned by the speed once per fixed step without a time factor, so the wheel rate depends on
    // the step length. The right-hand wheels get the opposite sign.
    const Vec3 spin(curSpeed, 0, 0);
    if (wheelFL) wheelFL->rotate(spin);
    if (wheelRL) wheelRL->rotate(spin);
    if (wheelFR) wheelFR->rotate(-spin);
    if (wheelRR) wheelRR->rotate(-spin);
    if (soundManager) soundManager->setCarEnginePitch(extraPitch + curRpm / maxRpm + 1, isAI);
    if (!isAI) PlayerControls::readTouchZones(*this, world().input());
}

// The state with no pedal in effect. Clearing timeGasPressed means a launch skid needs a fresh,
// unbroken press of the gas.
void CarMover::release() {
    vertical = 0;
    atLaunchToSkid = false;
    timeGasPressed = 0;
    brakeToSkid = false;
    if (stopsOn) turnStopsOn(false);
}

void CarMover::updateSpeed(float dt) {
    // The brake wins when both pedals are pressed.
    if (brakePressed) {
        // At base speed the brake has nothing left to take, so the car counts as coasting and the
        // stop lamps go out even with the pedal held.
        if (curSpeed <= baseSpeed) {
            release();
        } else {
            vertical = -1;
            curSpeed = std::max(curSpeed - braking * dt, baseSpeed);
            atLaunchToSkid = false;
            timeGasPressed = 0;
            brakeToSkid = true;
            if (!stopsOn && ownState() != CarState::BLINKING) turnStopsOn(true);
        }
    } else if (!gasPressed || changingGear) {
        // A gear change cuts the drive even with the gas held, so the car does not accelerate
        // until changeGear has finished.
        release();
    } else {
        // With an acceleration of 28 and a powerConstant of 1, first gear gains 28 per second and
        // fourth gear 28 / 6.5, about 4.3.
        curSpeed += dt * maxAcceleration / (powerConstant * kGearDivisor[std::clamp(curGear, 1, 7)]);
        curSpeed = std::min(curSpeed, maxSpeed);
        vertical = 1;
        brakeToSkid = false;
        if (stopsOn) turnStopsOn(false);
        // Needs more than 0.65 s of gas in first gear. The running check prevents a second
        // routine, and launchSkid clears the timer so that the next skid has to build up again.
        if (canBurnOut && curGear == 1 && timeGasPressed > 0.65f && !isRoutineRunning(launchSkidRoutine_))
            launchSkidRoutine_ = startRoutine(launchSkid());
        timeGasPressed += dt;
    }
    // Skids begin near full steering only, and the two flags exclude each other.
    if (horizontal > 0.95f) {
        leftToSkid = true;
        rightToSkid = false;
    } else {
        leftToSkid = false;
        rightToSkid = horizontal < -0.95f;
    }
}

// release may clear the flag sooner if the gas is let go; the routine then just clears it again.
Routine CarMover::launchSkid() {
    atLaunchToSkid = true;
    co_await waitSeconds(random().range(0.22f, 0.45f));
    atLaunchToSkid = false;
    timeGasPressed = 0;
}

void CarMover::updateGears() {
    struct Shift {
        float up;        // up-shift above this speed (0 = none)
        float targetRpm; // revolutions to fall to on the up-shift
        bool flashUp;
        float down;      // down-shift below this speed (0 = none)
        bool flashDown;
    };
    // One row per gear. The up-shift speed of a gear equals the down-shift speed of the next, and
    // both tests are strict, so a car exactly at that speed keeps its gear. With powerConstant 1,
    // speed 83 in second gear shifts to third and the revolutions fall towards 1200; below 82 it
    // drops back to second.
    const Shift table[8] = {
        {},
        {speedAtGear2, 900, false, 0, false},
        {speedAtGear3, 1200, true, speedAtGear2, false},
        {speedAtGear4, 1500, true, speedAtGear3, true},
        {speedAtGear5, 1800, true, speedAtGear4, false},
        {speedAtGear6, 2100, false, speedAtGear5, false},
        {speedAtGear7, 2400, false, speedAtGear6, true},
        {0, 0, false, speedAtGear7, true},
    };
    const int g = std::clamp(curGear, 1, 7);
    const Shift& s = table[g];
    // One call moves a single gear at most, so a large jump in speed is worked off over several
    // frames.
    if (g < 7 && curSpeed > s.up) {
        curGear = g + 1;
        startRoutine(changeGear(s.targetRpm));
        if (s.flashUp) playMuzzle();
        if (!isAI && hasBlowOff && soundManager) soundManager->playBlowOff();
    } else if (g > 1 && curSpeed < s.down) {
        // No changeGear routine runs on the way down, so the drive is not interrupted and
        // updateRpm sets the new revolutions in the same frame.
        curGear = g - 1;
        if (s.flashDown) playMuzzle();
    }
}

Routine CarMover::changeGear(float targetRpm) {
    changingGear = true;
    // Lowers the revolutions a little each frame, while changingGear keeps updateRpm from
    // overwriting them. If they are already at or below the target, the loop ends without waiting
    // a frame.
    while (curRpm > targetRpm) {
        curRpm -= changeGearSpeed * time().deltaTime;
        co_await nextFrame();
    }
    changingGear = false;
}

void CarMover::updateRpm() {
    if (changingGear) return;
    const float p = powerConstant;
    const float gearSpeed[8] = {0, 25, speedAtGear2, speedAtGear3, speedAtGear4, speedAtGear5, speedAtGear6, speedAtGear7};
    const int g = std::clamp(curGear, 1, 7);
    // Revolutions rise in a straight line from the gear's base value: speed 110 in fourth gear
    // with powerConstant 1 gives 70 * (110 - 105) + 1600 = 1950.
    if (g == 1) curRpm = p * 85 * (curSpeed - 25);
    else curRpm = p * 70 * (curSpeed - gearSpeed[g]) + kGearBaseRpm[g];
}

void CarMover::updateLean(float dt) {
    yanaYatmaAcisi = yanaYatmaKatsayisi + curSpeed * 0.05f;
    donmeAcisi = DONME_KATSAYISI + curSpeed * DONME_SABITI;
    oneArkayaTilt = vertical * oneArkayaYatmaAcisi;
    yanaTilt = yanaYatmaAcisi * horizontal;
    const bool sideHit = !isAI && GameStateManager::carHitState == CarHitState::TINY_HIT_SIDE;
    // A neutralised suspect turns by its spin angle instead of its steering.
    if (isAI && GameStateManager::policeState == PoliceState::DEAD) donmeTilt = aiSpinAngle;
    else if (sideHit) donmeTilt = 0;
    else donmeTilt = horizontal * donmeAcisi;
    targetRotation = eulerToQuat({defaultOneEgiklik - oneArkayaTilt, donmeTilt, yanaTilt});
    // During a side scrape the rotation stays untouched, so the straightening done by the
    // collision code lasts. Otherwise the body eases towards the target, and the cap at 1 prevents
    // overshoot on a long frame.
    if (!sideHit) {
        const Quat q = glm::slerp(transform().localRotation(), targetRotation, std::min(1.0f, dt * yanaYatmaSmooth));
        transform().setLocalRotation(q);
    }
}

void CarMover::updateMotion(float dt) {
    Vec3 p = transform().position();
    // The quaternion's z part stands for the roll, so leaning is what moves the car sideways. A
    // pure roll of 10 degrees gives sin(5°), about 0.087, which at a strafe speed of 880 is some
    // 77 units per second.
    p.x += transform().localRotation().z * curStrafeSpeed * dt;
    p.z += curSpeed * dt * speedFactor;
    transform().setPosition(p);
}

void CarMover::checkBoundary() {
    const float m = YOL_KENARINA_MESAFE;
    Vec3 p = transform().position();
    // A new edge hit is armed only once the car is 1.5 inside the limit, for example under 40.5
    // with a limit of 42. Without this margin a car held against the edge would be penalised again
    // and again.
    if (!canPlayHit && std::fabs(p.x) < m - 1.5f) canPlayHit = true;
    if (p.x > m || p.x < -m) {
        p.x = p.x > m ? m : -m;
        // The car is placed exactly on the limit, which the strict test above no longer counts as
        // outside, and loses its rotation so that the roll stops carrying it outwards.
        transform().setPosition(p);
        resetRotation();
        if (canPlayHit) {
            canPlayHit = false;
            hitBoundary();
        }
    }
}

void CarMover::hitBoundary() {
    if (!isAI) {
        if (soundManager) soundManager->playRandomHit();
        if (hudManager) hudManager->breakCombo();
        if (cameraShakerMover) cameraShakerMover->shakeWithSpeed(curSpeed);
    }
    // Costs 13 speed for either car, but not below the base speed.
    curSpeed = std::max(baseSpeed, curSpeed - 13);
}

// ---- getters and resets ----

float CarMover::getPosX() const { return transform().position().x; }
float CarMover::getPosZ() const { return transform().position().z; }
// The same product that updateMotion uses, signed by direction and without the frame time.
float CarMover::getStrafeSpeed() const { return transform().localRotation().z * curStrafeSpeed; }

int CarMover::getCurLaneNo() const {
    if (!randomCarSpawner) return 0;
    const std::vector<float>& lanes = randomCarSpawner->getLanes();
    const float x = getPosX();
    int best = 0;
    // Finds the lane nearest to the car. On a tie the lower index stays, and an empty lane list
    // gives 0, as a missing spawner does.
    for (int i = 1; i < int(lanes.size()); ++i)
        if (std::fabs(lanes[size_t(i)] - x) < std::fabs(lanes[size_t(best)] - x)) best = i;
    return best;
}

// The identity rotation, real part first. Its z is 0, so sideways movement stops at once along
// with the lean.
void CarMover::resetRotation() { transform().setLocalRotation({1, 0, 0, 0}); }

void CarMover::resetEnginePitch() {
    if (soundManager) soundManager->setCarEnginePitch(extraPitch + 1, isAI);
}

void CarMover::resetCar() {
    const Vec3 p = transform().position();
    // Places the car a fixed distance from the camera, wherever the crash left it. Without a
    // camera the two offsets cancel and the car keeps its place along the road.
    const float z = (cameraShakerMover ? cameraShakerMover->getPosZ() : p.z - resetPosition) + resetPosition;
    transform().setPosition({0, p.y, z});
    GameStateManager::carHitState = CarHitState::NONE;
    curGear = 1;
    curSpeed = baseSpeed;
    curStrafeSpeed = baseStrafeSpeed;
    curRpm = baseRpm;
    turnStopsOn(false);
    if (soundManager) {
        if (!isAI) {
            soundManager->resetCarHornSound();
            soundManager->resetOurAmbulanceSiren();
        }
        soundManager->resetCarEngineSound(isAI);
    }
}

// stopsOn mirrors the lamps, which lets updateSpeed and release switch them only when the state
// changes.
void CarMover::turnStopsOn(bool on) {
    stopsOn = on;
    setStopsVisible(on);
}

void CarMover::setStopsVisible(bool on) {
    for (GameObject* s : {stopLeft, stopRight, stopMiddle})
        if (s) s->setActive(on);
}

// The player's car and the suspect's have separate shared states, so code common to both has to go
// through these accessors to reach the right one.
CarState CarMover::ownState() const { return isAI ? GameStateManager::aiCarState : GameStateManager::carState; }
CarHitState CarMover::ownHitState() const {
    return isAI ? GameStateManager::aiCarHitState : GameStateManager::carHitState;
}
void CarMover::setOwnHitState(CarHitState s) {
    (isAI ? GameStateManager::aiCarHitState : GameStateManager::carHitState) = s;
}

}  // namespace cc
