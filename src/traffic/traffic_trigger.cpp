/*
 * Finds the player's mover, the sound manager and the traffic car once in awake, then on contact
 * knocks the car out and moves it along z by the player's speed.
 */
#include "traffic/traffic_trigger.h"

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "traffic/traffic_crashed_mover.h"
#include "traffic/traffic_mover.h"

namespace cc {

void TrafficTrigger::awake() {
    if (GameObject* o = world().findWithTag("body")) carMover_ = o->getComponent<CarMover>();
    if (GameObject* o = world().find("SoundManager")) soundManager_ = o->getComponent<SoundManager>();
    crashedMover_ = getComponentInParent<TrafficCrashedMover>();
    TrafficMover* tm = getComponentInParent<TrafficMover>();
    // Without a TrafficMover above it the trigger moves its own object, so car_ is set either way.
    car_ = tm ? &tm->transform() : &transform();
}

void TrafficTrigger::onTriggerEnter(Collider& other) {
    if (!carMover_ || !other.gameObject().compareTag("body")) return;
    if (crashedMover_ && GameStateManager::carState != CarState::CRASHED) crashedMover_->knockOut(*carMover_, soundManager_);
    Vec3 p = car_->position();
    // At speed 50 and a 0.02 s step the push is 1 unit.
    p.z += carMover_->getSpeed() * float(Time::kFixedDeltaTime);
    car_->setPosition(p);
}

}  // namespace cc
