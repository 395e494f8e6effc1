/*
 * Two forces share carSpeed: update() raises or lowers it by the gap between car and camera, and
 * the routine started in start() adds a slow drift. Both clamp the result to the speed limits.
 * update() also turns the wheels and moves the car along world z. Objects not found in start()
 * stay null and their part of the work is skipped.
 */
#include "garage/menu_wheel_mover.h"

#include <algorithm>

#include "core/object_lookup.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace cc {

namespace {
Transform* named(GameObject& root, const char* name) {
    GameObject* o = findNamed(root, name);
    return o ? &o->transform() : nullptr;
}
}  // namespace

// With no carTransform given, climbs from the object tagged "body" to its topmost parent, so the
// whole car moves. If neither exists, it returns before the drift routine starts.
void MenuWheelMover::start() {
    GameObject* root = carTransform ? &carTransform->gameObject() : nullptr;
    if (!root) {
        if (GameObject* body = world().findWithTag("body")) {
            Transform* t = &body->transform();
            while (t->parent()) t = t->parent();
            root = &t->gameObject();
            carTransform = t;
        }
    }
    if (!root) return;
    leftStop = findNamed(*root, "stop_left");
    rightStop = findNamed(*root, "stop_right");
    middleStop = findNamed(*root, "stop_middle");
    turnStopsOn(false);
    wheelFL = named(*root, "wheel_FL");
    wheelFR = named(*root, "wheel_FR");
    wheelRL = named(*root, "wheel_RL");
    wheelRR = named(*root, "wheel_RR");
    if (GameObject* body = findTagged(*root, "body")) carBody = &body->transform();
    if (GameObject* cam = world().findWithTag("MainCamera")) camera_ = &cam->transform();
    startRoutine(changeCarSpeed());
}

void MenuWheelMover::turnStopsOn(bool so) {
    stopsOn = so;
    if (leftStop) leftStop->setActive(so);
    if (rightStop) rightStop->setActive(so);
    if (middleStop) middleStop->setActive(so);
}

void MenuWheelMover::update() {
    const float dt = time().deltaTime;
    // 27 degrees of turn per unit travelled: at speed 9 a wheel turns 243 degrees a second.
    const float turn = carSpeed * 27 * dt;
    auto spin = [](Transform* w, float degrees) {
        if (w) w->setLocalRotation(w->localRotation() * glm::angleAxis(glm::radians(degrees), Vec3(1, 0, 0)));
    };
    spin(wheelFL, turn);
    spin(wheelRL, turn);
    spin(wheelFR, -turn);
    spin(wheelRR, -turn);
    if (!carTransform) return;
    if (camera_) {
        const float gap = (carBody ? carBody : carTransform)->position().z - camera_->position().z;
        // Between nearGap and farGap neither branch runs, so speed and brake lights stay as the
        // last correction left them.
        if (gap < nearGap) {
            carSpeed += dt;
            if (stopsOn) turnStopsOn(false);
        } else if (gap > farGap) {
            carSpeed -= dt;
            if (!stopsOn) turnStopsOn(true);
        }
    }
    carSpeed = std::clamp(carSpeed, MIN_SPEED, MAX_SPEED);
    Vec3 p = carTransform->position();
    p.z += carSpeed * dt;
    carTransform->setPosition(p);
}

Routine MenuWheelMover::changeCarSpeed() {
    while (true) {
        const float dt = time().deltaTime;
        carSpeed = std::clamp(carSpeed + speedChanger * dt, MIN_SPEED, MAX_SPEED);
        cameraTimer += dt;
        if (cameraTimer > DRIFT_SECONDS) {
            // The sign flips at each draw, so slowing and speeding up alternate: the starting -0.8
            // is followed by a value from 0.1 to 0.8.
            speedUpDown = -speedUpDown;
            speedChanger = random().range(0.1f, 0.8f) * float(speedUpDown);
            speedTimer = 0;
            cameraTimer = 0;
        }
        co_await nextFrame();
    }
}

}  // namespace cc
