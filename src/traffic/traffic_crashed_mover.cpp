/*
 * Finds a traffic car's lights by node name and, while enabled, spins the car and pushes it
 * sideways as a wreck. Forward motion stays with the car's TrafficMover, which keeps reading the
 * speed that update() runs down here; once that speed is 5 or less it starts to blink the car out,
 * and its reset() disables this component again. knockOut() begins the wreck by enabling the
 * component, then choosing the side and the starting speed.
 */
#include "traffic/traffic_crashed_mover.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "car/signal_blinker.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "traffic/traffic_mover.h"

namespace cc {

namespace {
constexpr float kSlowDown = 20;   // speed units per second
constexpr float kSpin = 5;        // degrees per second
constexpr float kDrift = 6;       // world units per second across the road

GameObject* childObject(const Transform& root, const char* name) {
    Transform* t = root.findDeep(name);
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

void TrafficCrashedMover::awake() {
    trafficMover = getComponent<TrafficMover>();
    const Transform& car = transform();
    if (GameObject* o = childObject(car, "signal_left")) leftSignal = o->getComponent<SignalBlinker>();
    if (GameObject* o = childObject(car, "signal_right")) rightSignal = o->getComponent<SignalBlinker>();
    leftStop = childObject(car, "stop_left");
    rightStop = childObject(car, "stop_right");
    if (leftStop) leftStopMirror = childObject(leftStop->transform(), "left_flare_mirror");
    if (rightStop) rightStopMirror = childObject(rightStop->transform(), "right_flare_mirror");
    if (!GameStateManager::canShowFlares()) turnFlareMirrorsOff();
    stopsOn = false;
}

void TrafficCrashedMover::update() {
    // Starting at 98, a wreck is down to 5 after about 4.7 seconds if nothing else changes its
    // speed, and has drifted some 28 units sideways by then.
    if (!trafficMover || trafficMover->getSpeed() <= 0) return;
    const float dt = time().deltaTime;
    trafficMover->setSpeed(std::max(0.0f, trafficMover->getSpeed() - kSlowDown * dt));
    const float r = float(rotateRight);
    transform().setRotation(glm::angleAxis(glm::radians(r * kSpin * dt), Vec3(0, 1, 0)) * transform().rotation());
    Vec3 p = transform().position();
    p.x += r * kDrift * dt;
    transform().setPosition(p);
}

void TrafficCrashedMover::turnSignalsOn(bool so) {
    if (!leftSignal || !rightSignal) return;
    leftSignal->setSignalOn(so);
    rightSignal->setSignalOn(so);
}

void TrafficCrashedMover::turnStopsOn(bool so) {
    if (leftStop && rightStop) {
        leftStop->setActive(so);
        rightStop->setActive(so);
        // Where flares are not shown, the mirrors stay off as awake() left them.
        if (GameStateManager::canShowFlares()) {
            if (leftStopMirror) leftStopMirror->setActive(so);
            if (rightStopMirror) rightStopMirror->setActive(so);
        }
    }
    stopsOn = so;
}

void TrafficCrashedMover::turnFlareMirrorsOff() {
    if (leftStopMirror) leftStopMirror->setActive(false);
    if (rightStopMirror) rightStopMirror->setActive(false);
}

void TrafficCrashedMover::knockOut(const CarMover& player, SoundManager* sound) {
    setEnabled(true);
    if (!trafficMover) return;
    // With the player at x -3 and this car at 2 the difference is -5, so the car goes towards +x,
    // away from the player. Equal x also gives +1.
    setRotateRight(player.getPosX() - trafficMover->getCurPosX() <= 0 ? 1 : -1);
    trafficMover->tinyHitFront();
    trafficMover->setSpeed(std::max(0.0f, player.getSpeed() - 2));
    if (sound) {
        sound->playRandomHornType(trafficMover->getHornType());
        sound->playRandomHit();
    }
}

}  // namespace cc
