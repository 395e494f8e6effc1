/*
 * Sorts each contact into one of three cases, tested in order: the player's body, the front volume
 * of the suspect, or a car touching the suspect's own back. The first two move this car by
 * position, the third changes the other car's speed.
 */
#include "traffic/back_trigger.h"

#include <algorithm>

#include "car/car_mover.h"
#include "platform/engine/collider.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "traffic/traffic_mover.h"

namespace cc {

namespace {
void pushForward(Transform* car, float distance) {
    if (!car) return;
    Vec3 p = car->position();
    p.z += distance;
    car->setPosition(p);
}
}  // namespace

void BackTrigger::awake() {
    if (GameObject* o = world().findWithTag("body")) carMover_ = o->getComponent<CarMover>();
}

void BackTrigger::onTriggerEnter(Collider& other) {
    const float step = float(Time::kFixedDeltaTime);
    Transform* ownCar = transform().parent();
    Transform* otherCar = other.parentTransform();
    if (other.gameObject().compareTag("body")) {
        // The push is the distance the player covers in one fixed step, so a faster hit moves the
        // car further.
        if (carMover_) pushForward(ownCar, carMover_->getSpeed() * step);
        return;
    }
    if (other.gameObject().compareTag("front_trigger") && otherCar && otherCar->gameObject().compareTag("body_ai")) {
        if (const CarMover* suspect = otherCar->gameObject().getComponent<CarMover>())
            pushForward(ownCar, suspect->getSpeed() * step);
        return;
    }
    if (ownCar && ownCar->gameObject().compareTag("body_ai") && otherCar) {
        const CarMover* suspect = ownCar->gameObject().getComponent<CarMover>();
        TrafficMover* tm = otherCar->gameObject().getComponent<TrafficMover>();
        if (!suspect || !tm) return;
        // The traffic car ends at least 5 slower than the suspect and is never sped up: with the
        // suspect at 60, 80 becomes 55 and 40 stays 40.
        tm->setSpeed(std::min(tm->getSpeed(), suspect->getSpeed() - 5));
        tm->tinyHitFront();
    }
}

}  // namespace cc
