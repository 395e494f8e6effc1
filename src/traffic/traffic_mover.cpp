/*
 * Moves one pooled traffic car through its lives. update() advances it every frame and draws small
 * speed changes, while fixedUpdate() judges its place relative to the player: close pass, car
 * ahead, lane change, blinking out, and finally reset(), which parks it and hands it back to the
 * spawner. Speed changes and lane changes run as routines across frames and share curSpeed, the
 * brake lights and the lane fields with the physics step. Each such routine remembers life_ from
 * its start and gives up when reset() has raised it.
 */
#include "traffic/traffic_mover.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "car/ambulance_controller.h"
#include "car/car_mover.h"
#include "car/signal_blinker.h"
#include "core/game_state_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "race/hud_manager.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_crashed_mover.h"

namespace cc {

namespace {
constexpr float kSpeedFactor = 3.23f;     // world units per second per unit of speed
constexpr float kParkedBelow = -50;       // a z at or below this means parked
constexpr float kRoadLimit = 40;          // |x| beyond which a car blinks out
constexpr float kStoppedSpeed = 5;        // at or below: blinks out
constexpr int kBlinks = 10;
constexpr float kTooFarAhead = 1400;
constexpr float kLookAhead = 140;         // how far ahead of its front a car looks for traffic
constexpr float kLaneChangeRange = 480;   // lane changes only within this distance ahead of the player
constexpr float kLaneTakenAt = 4.5f;      // lateral travel after which the car counts in the new lane
constexpr float kGhostLeftAt = 17;        // lateral travel after which it no longer holds the old lane
constexpr float kPassGap = 7;             // close overtake: less than this between the two sides
constexpr float kReportBehind = -35;      // a close pass is reported once the car is this far behind

Transform* child(const GameObject& car, const char* name) { return car.transform().findDeep(name); }
// Null when the model has no such node; models may lack lights, so the callers test the result.
GameObject* childObject(const GameObject& car, const char* name) {
    Transform* t = child(car, name);
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

float TrafficMover::getPosZ() const { return transform().position().z; }
float TrafficMover::getCurPosX() const { return transform().position().x; }

void TrafficMover::setPosZ(float z) {
    Vec3 p = transform().position();
    p.z = z;
    transform().setPosition(p);
}

void TrafficMover::setPosX(float x) {
    Vec3 p = transform().position();
    p.x = x;
    transform().setPosition(p);
}

// A car without a TrafficCrashedMover never counts as crashed.
bool TrafficMover::isCrashed() const { return crashedMover_ && crashedMover_->enabled(); }

void TrafficMover::awake() {
    direction = 1;
    initRot = transform().rotation();
    World& w = world();
    if (GameObject* o = w.find("SoundManager")) soundManager_ = o->getComponent<SoundManager>();
    if (GameObject* o = w.find("HUDManager")) hudManager_ = o->getComponent<HUDManager>();
    if (GameObject* o = w.find("RandomCarSpawner")) spawner_ = o->getComponent<RandomCarSpawner>();
    if (GameObject* o = w.findWithTag("body")) carMover_ = o->getComponent<CarMover>();
    crashedMover_ = getComponent<TrafficCrashedMover>();

    const GameObject& car = gameObject();
    if (GameObject* o = childObject(car, "signal_left")) leftSignal_ = o->getComponent<SignalBlinker>();
    if (GameObject* o = childObject(car, "signal_right")) rightSignal_ = o->getComponent<SignalBlinker>();
    if (GameObject* o = childObject(car, "tr_light_ground")) lightGround_ = o->getComponent<MeshRenderer>();
    shadow_ = child(car, "shadow");
    const char* back[4] = {"left_flare", "right_flare", "left_flare_mirror", "right_flare_mirror"};
    const char* front[4] = {"front_left_flare", "front_right_flare", "front_left_flare_mirror",
                            "front_right_flare_mirror"};
    for (int i = 0; i < 4; ++i) {
        backFlares_[i] = childObject(car, back[i]);
        frontFlares_[i] = childObject(car, front[i]);
    }
    car.getComponentsInChildren<MeshRenderer>(renderers_, true);
    car.getComponentsInChildren<Collider>(volumes_, true);
    if (isAmbulance) {
        ambulance_ = car.getComponentInChildren<AmbulanceController>(true);
        if (GameObject* o = childObject(car, "siren")) siren_ = o->getComponent<AudioSource>();
        if (soundManager_ && siren_) soundManager_->setAudioAmbulanceSiren(siren_);
    }
    if (!GameStateManager::canShowFlares()) {
        turnOnBackFlares(false);
        turnOnFrontFlares(false);
    }
    // Taken before setShadowPosTwoWay() can move the shadow, so that setShadowPosOneWay() has the
    // model's own position to return to.
    if (shadow_) orjShadowPos = shadow_->localPosition();
    if (carMover_) carHalfWidth = carMover_->getHalfWidth();
    minOvertakeSpeed = GameStateManager::gameMode == GameMode::DAILY ? 70 : 100;

    // Parked until the spawner brings it to life. Done here rather than at start: a component's
    // start waits for its first enabling, which is the spawn itself.
    setStops(false);
    turnOnBackFlares(false);
    turnOnFrontFlares(false);
    if (crashedMover_) crashedMover_->setEnabled(false);
    setEnabled(false);
    onDisable();  // not delivered from inside awake
}

void TrafficMover::onEnable() {
    for (Collider* c : volumes_) c->setEnabled(true);
}

void TrafficMover::onDisable() {
    for (Collider* c : volumes_) c->setEnabled(false);
}

void TrafficMover::update() {
    const float dt = time().deltaTime;
    Vec3 p = transform().position();
    // At speed 100 a car covers 323 world units per second, towards -z when direction is -1.
    p.z += dt * curSpeed * float(direction) * kSpeedFactor;
    transform().setPosition(p);
    timerForChangeSpeed += dt;
    if (timerForChangeSpeed > intervalForTryChangeSpeed) {
        tryToChangeSpeed();
        timerForChangeSpeed = 0;
    }
}

// Draws at most one change of 5 units, up or down, by speed band. Below 50 a car can only speed up
// and from 105 on only slow down, which keeps speeds from wandering off; in between both are
// possible, as is no change.
void TrafficMover::tryToChangeSpeed() {
    const float v = curSpeed;
    bool up = false, down = false;
    if (v < 50) {
        up = random().range(0, 2) <= 1;
    } else if (v < 80) {
        const int d = random().range(0, 4);
        up = d <= 1;
        down = d == 2;
    } else if (v < 105) {
        const int d = random().range(0, 3);
        up = d == 0;
        down = d == 1;
    } else {
        down = random().range(0, 1) == 0;
    }
    if (up) speedUpRoutine_ = startRoutine(slowlyIncreaseSpeed());
    if (down) slowDownRoutine_ = startRoutine(slowlyDecreaseSpeed());
}

Routine TrafficMover::slowlyIncreaseSpeed() {
    const int life = life_;
    const float target = curSpeed + 5;
    // Gains 1 unit every 0.35 seconds, so 60 becomes 65 in 1.75 seconds. Brake lights coming on
    // end the gain early, so the car does not accelerate against its own braking.
    while (curSpeed < target && !isStopsOn) {
        curSpeed += 1;
        co_await waitSeconds(0.35);
        // A routine from an earlier life leaves at once and does not clear speedUpRoutine_, which
        // may by now hold the new life's routine.
        if (life != life_) co_return;
    }
    speedUpRoutine_ = 0;
}

Routine TrafficMover::slowlyDecreaseSpeed() {
    const int life = life_;
    const float target = curSpeed - 5;
    // While this is set, followAhead() leaves the brake lights on although the road ahead is
    // empty.
    slowingDown = true;
    while (curSpeed > target) {
        // Lit again at each step, because followAhead() may have put the lights out in the
        // meantime when the car ahead is the faster one.
        setStops(true);
        curSpeed -= 1;
        co_await waitSeconds(0.25);
        if (life != life_) co_return;
    }
    setStops(false);
    slowingDown = false;
    slowDownRoutine_ = 0;
}

// The positions read first are used by all the steps below, so they have to be fresh. The car
// ahead is looked up before followAhead() needs it, and blinkOut() comes after the braking so that
// it sees this step's speed.
void TrafficMover::fixedUpdate() {
    if (!carMover_) return;
    const float dt = time().deltaTime;
    carPosZ = carMover_->getPosZ();
    myPosZ = getPosZ();
    distanceToCar = myPosZ - carPosZ;

    checkCloseOvertake();
    if (spawner_) {
        aheadTraffic = direction == 1 ? spawner_->getTrafficAhead(laneNo, myPosZ, frontLength, backLength, 1, kLookAhead)
                                      : spawner_->getTrafficAhead_Karsi_Yon(laneNo, this, 1, kLookAhead);
        followAhead(dt);
        tryLaneChange();
    }
    // True means the car has just been parked; going on would compare the old myPosZ and could
    // reset it a second time.
    if (blinkOut(dt)) return;
    if (myPosZ < carPosZ + finishPos || myPosZ - carPosZ > kTooFarAhead) reset();
}

// Works in two stages: first it notes that the player passed close, later it reports it once. With
// a frontLength of 10 the noting is possible while the car is between 15 and 35 units behind the
// player, and the report follows beyond 35.
void TrafficMover::checkCloseOvertake() {
    const float playerSpeed = carMover_->getSpeed();
    const float d = distanceToCar;
    if (playerSpeed > float(minOvertakeSpeed) && GameStateManager::gameMode != GameMode::RELAX && !gectiGitti &&
        myPosZ > 0 && d < -15) {
        xFark = std::fabs(getCurPosX() - carMover_->getPosX());
        // With half widths of 5 and 6.2 the centres must be less than 18.2 apart. A pass that is
        // too wide sets nothing, so the test repeats in each step of the window until it succeeds
        // or the window closes.
        if (xFark < halfWidth + carHalfWidth + kPassGap && d + frontLength > -25) gectiGitti = yakinGecti = true;
    }
    // The report waits until the player is safely past; a crash in between (this car wrecked, or
    // the player's car not driving) uses up the moment instead of paying it later.
    if (!wowScored && yakinGecti && d < kReportBehind) {
        if (!isCrashed() && GameStateManager::carState == CarState::GOING) {
            if (hudManager_ && GameStateManager::gameMode != GameMode::POLICE)
                hudManager_->playWow(getCurPosX() * 5.7f, playerSpeed);
            if (soundManager_) soundManager_->playTrafficPass();
        }
        wowScored = true;
    }
}

// Only ever lowers this car's speed; getting faster again is left to tryToChangeSpeed().
void TrafficMover::followAhead(float dt) {
    if (!aheadTraffic) {
        if (isStopsOn && !slowingDown) setStops(false);
        return;
    }
    const float va = aheadTraffic->getSpeed();
    if (onundekininIcindeMi(*aheadTraffic)) {
        // Overlapping cars are pulled apart by driving 6 slower than the car ahead, with no
        // gradual braking. If that one does 11 or less, this car lands at 5 or below and
        // blinkOut() starts in the same step.
        curSpeed = va - 6;
        return;
    }
    FREN_GUCU = 0.6f * curSpeed;
    MAX_FREN_GUCU = std::max(MAX_FREN_GUCU, FREN_GUCU);
    // Braking is limited per step and stops 3 below the speed ahead. From 100 behind a car doing
    // 80, with a strength of 60 and a step of 0.02 seconds, the result is max(77, 98.8) = 98.8;
    // later steps settle at 77. The outer min keeps a faster car ahead from pulling this one
    // along.
    curSpeed = std::min(curSpeed, std::max(va - 3, curSpeed - MAX_FREN_GUCU * dt));
    if (va < curSpeed) {
        setStops(true);
        // Now and then the slower car ahead is pushed 5 units faster, which helps to dissolve a
        // queue.
        if (random().range(0, 2) == 0) aheadTraffic->setSpeed(va + 5);
    } else if (isStopsOn) {
        setStops(false);
    }
}

// Compares this car's front with the other's rear. At z 100 with a front of 10 it reaches 110,
// which is inside a car at 118 whose rear is at 108. For oncoming cars front and rear swap sides,
// hence the mirrored test.
bool TrafficMover::onundekininIcindeMi(const TrafficMover& ahead) const {
    const float z = getPosZ(), other = ahead.getPosZ();
    return direction == 1 ? z + frontLength >= other - ahead.getBackLength()
                          : z - frontLength <= other + ahead.getBackLength();
}

void TrafficMover::tryLaneChange() {
    // The distance is signed, so cars behind the player may change lanes too.
    if (laneSwitched || distanceToCar >= kLaneChangeRange || !canSwitchLane) return;
    const int target = findLaneToSwitch();
    if (target == laneNo) return;
    // A negative start counts from the rear bumper: at z 500 with lengths of 10 the target lane
    // must be free from 435 to 620. A negative answer means no car was found. If the lane is
    // taken, the permission stays and the next physics step tries again.
    if (spawner_->getTrafficSpeedAheadV2(target, myPosZ, frontLength, backLength, -55, 110) < 0)
        startRoutine(switchLane(target));
}

// Returns laneNo itself when there is nowhere to go, which tryLaneChange() takes as no change. In
// TEK_YON a middle lane can draw 0 and so stay.
int TrafficMover::findLaneToSwitch() {
    if (laneNo == 0) return 1;
    if (laneNo == 3) return 2;
    if (laneNo != 1 && laneNo != 2) return laneNo;
    if (GameStateManager::difficultyMode == DifficultyMode::TEK_YON) return laneNo - random().range(-1, 1);
    return GameStateManager::leftHandTrafficEnabled ? 0 : 3;
}

// Moves the car sideways frame by frame until it reaches the target lane's x. The car is
// registered as a ghost in the old lane meanwhile, so that followers there still see it while its
// body leaves the lane.
Routine TrafficMover::switchLane(int laneToSwitch) {
    const std::vector<float>& lanes = spawner_->getLanes();
    if (laneNo < 0 || laneToSwitch < 0 || size_t(laneNo) >= lanes.size() || size_t(laneToSwitch) >= lanes.size())
        co_return;
    laneSwitched = true;
    canSwitchLane = false;
    const int life = life_;
    const float c = lanes[size_t(laneNo)];
    const float targetX = lanes[size_t(laneToSwitch)];
    ghostLaneNo = laneNo;
    spawner_->addTrafficToGhost(this);
    const bool right = laneToSwitch > laneNo;
    SignalBlinker* signal = right ? rightSignal_ : leftSignal_;
    setSignal(signal, true);
    const float side = right ? 1.0f : -1.0f;
    bool ghostLeft = false;
    for (;;) {
        const float x = getCurPosX();
        // The life test comes before any movement, so a routine left from an earlier life cannot
        // shift a car that has been spawned again.
        const bool short_ = right ? x < targetX : x > targetX;
        // Parked meanwhile (or already alive again in a later life): the change is over.
        if (!short_ || getPosZ() <= kParkedBelow || life != life_) break;
        // Sideways speed grows with driving speed: at 80 it is 8 units per second, or 14.4 with
        // the factor 0.18.
        const float nx = x + side * curSpeed * SWITCH_LANE_SPEED * time().deltaTime;
        setPosX(nx);
        if (side * (nx - c) > kLaneTakenAt) laneNo = laneToSwitch;
        if (!ghostLeft && side * (nx - c) > kGhostLeftAt) {
            spawner_->removeTrafficFromGhost(this);
            ghostLaneNo = laneNo;
            ghostLeft = true;
        }
        co_await nextFrame();
    }
    // Alive again in a later life: that life has its own lane-change state.
    if (life != life_ && getPosZ() > kParkedBelow) co_return;
    // Also needed when the loop ended before 17 units of travel, because the car was parked or the
    // lanes lie closer together.
    spawner_->removeTrafficFromGhost(this);
    setSignal(signal, false);
    laneSwitched = false;
    // One permission is good for one lane change; the next needs setCanSwitchLane(0).
    canSwitchLane = false;
}

// Once started, blinking runs to its end even if the car speeds up or returns to the road. The
// renderers toggle each time the timer passes singleBlinkLength, and the tenth toggle parks the
// car, a little over a second after the start.
bool TrafficMover::blinkOut(float dt) {
    const float x = getCurPosX();
    if ((!blinkCarOn && curSpeed <= kStoppedSpeed) || x > kRoadLimit || x < -kRoadLimit) {
        if (!blinkCarOn && crashedMover_) crashedMover_->turnSignalsOn(false);
        blinkCarOn = true;
    }
    if (!blinkCarOn) return false;
    if (curBlinkTimer > singleBlinkLength) {
        showRenderers(!rendererShown_);
        ++curBlinkNo;
        curBlinkTimer = 0;
    }
    curBlinkTimer += dt;
    if (curBlinkNo >= kBlinks) {
        reset();
        return true;
    }
    return false;
}

void TrafficMover::showRenderers(bool on) {
    rendererShown_ = on;
    for (MeshRenderer* r : renderers_) r->setEnabled(on);
}

void TrafficMover::reset() {
    // Has to come before the ground light is handled, because it switches on every renderer, the
    // ground light's included if it is among them.
    showRenderers(true);
    if (!GameStateManager::nightLevel() && lightGround_) lightGround_->setEnabled(false);
    isStopsOn = false;
    wowScored = gectiGitti = yakinGecti = blinkCarOn = false;
    curBlinkNo = 0;
    curBlinkTimer = 0;

    // Speed changes belong to one life: a routine left running would change the next life's speed
    // and brake lights. A lane change in progress ends itself in its next frame.
    stopRoutine(speedUpRoutine_);
    stopRoutine(slowDownRoutine_);
    speedUpRoutine_ = slowDownRoutine_ = 0;
    slowingDown = false;
    // Raised before the car can be spawned again, so that waiting routines recognise that their
    // life is over.
    ++life_;
    if (spawner_) spawner_->removeTrafficFromGhost(this);

    transform().setRotation(initRot);
    setPosZ(kParkedZ);
    if (crashedMover_) {
        crashedMover_->turnSignalsOn(false);
        crashedMover_->turnStopsOn(false);
        crashedMover_->setEnabled(false);
    }
    if (carMover_) carMover_->resetStrafeSpeed();
    // A car that is already parked is not handed to the spawner again, so repeated resets do not
    // report it twice.
    if (enabled()) {
        setEnabled(false);
        if (spawner_) spawner_->disableTraffic(this);
    }
    if (isAmbulance) setSiren(false);
    SWITCH_LANE_SPEED = 0.1f;
    turnOnBackFlares(false);
    turnOnFrontFlares(false);
}

void TrafficMover::setStops(bool on) {
    isStopsOn = on;
    if (crashedMover_) crashedMover_->turnStopsOn(on);
}

void TrafficMover::setSignal(SignalBlinker* s, bool on) {
    if (s) s->setSignalOn(on);
}

// The turned rotation becomes initRot, so reset() keeps the car facing the same way in later
// lives. Call it on a car that is not spinning as a wreck, or the spin would be kept as well. The
// early return prevents a second half turn.
void TrafficMover::setDirection(int dir) {
    if (dir == direction) return;
    direction = dir;
    transform().setRotation(glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0)) * transform().rotation());
    initRot = transform().rotation();
}

// Replaces a single coordinate of the shadow's local position, the first non-zero setting in the
// order x, z, y. With all three at 0 the shadow stays where it is.
void TrafficMover::setShadowPosTwoWay() {
    if (!shadow_) return;
    Vec3 p = shadow_->localPosition();
    if (twoWayShadowPosX != 0) p.x = twoWayShadowPosX;
    else if (twoWayShadowPosZ != 0) p.z = twoWayShadowPosZ;
    else if (twoWayShadowPosY != 0) p.y = twoWayShadowPosY;
    else return;
    shadow_->setLocalPosition(p);
}

void TrafficMover::setShadowPosOneWay() {
    if (shadow_) shadow_->setLocalPosition(orjShadowPos);
}

void TrafficMover::setSiren(bool turnOn) {
    if (ambulance_) {
        ambulance_->setSirenOn(turnOn);
        if (turnOn) ambulance_->runSiren();
    }
    if (!siren_) return;
    if (turnOn) {
        siren_->setEnabled(true);
        siren_->play();
    } else {
        siren_->stop();
        siren_->setEnabled(false);
    }
}

// Expects an array of exactly four entries, where null stands for a flare the model does not have.
void TrafficMover::setFlares(GameObject* const* flares, bool on) {
    for (int i = 0; i < 4; ++i)
        if (flares[i]) flares[i]->setActive(on);
}

void TrafficMover::turnOnBackFlares(bool turn) { setFlares(backFlares_, turn); }
void TrafficMover::turnOnFrontFlares(bool turn) { setFlares(frontFlares_, turn); }

// The step goes towards -z whichever way the car is facing.
void TrafficMover::tinyHitFront() {
    Vec3 p = transform().position();
    p.z -= 1;
    transform().setPosition(p);
}

}  // namespace cc
