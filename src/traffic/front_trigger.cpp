/*
 * Reacts to contacts in two separate ways chosen by isAI. The suspect's volume sets the suspect's
 * speed on entry and again while contact lasts; a traffic car's volume acts on entry only, handing
 * the player to the crash component. All of it relies on the references awake finds, and a missing
 * one makes the reaction that needs it do nothing.
 */
#include "traffic/front_trigger.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "traffic/traffic_crashed_mover.h"
#include "traffic/traffic_mover.h"

namespace cc {

void FrontTrigger::awake() {
    if (GameObject* o = world().findWithTag("body")) carMover_ = o->getComponent<CarMover>();
    if (GameObject* o = world().find("SoundManager")) soundManager_ = o->getComponent<SoundManager>();
    if (Transform* car = transform().parent()) {
        trafficMover_ = car->gameObject().getComponent<TrafficMover>();
        crashedMover_ = car->gameObject().getComponent<TrafficCrashedMover>();
        // isAI must be set before awake runs; otherwise aiMover_ stays null and the suspect
        // ignores contacts.
        if (isAI) aiMover_ = car->gameObject().getComponentInParent<CarMover>();
    }
}

void FrontTrigger::onTriggerEnter(Collider& other) {
    if (isAI) {
        if (!aiMover_) return;
        if (!other.gameObject().compareTag("body")) {
            Transform* otherCar = other.parentTransform();
            TrafficMover* tm = otherCar ? otherCar->gameObject().getComponent<TrafficMover>() : nullptr;
            // The suspect drops behind the car it touched: traffic at 30 gives 26, and traffic at
            // 3 gives 0, not a negative speed.
            if (tm) aiMover_->setSpeed(std::max(0.0f, tm->getSpeed() - 4));
        } else if (GameStateManager::policeState != PoliceState::DEAD && carMover_) {
            aiMover_->setSpeed(std::max(0.0f, carMover_->getSpeed() - 2));
            if (soundManager_) soundManager_->playRandomHit();
        }
        return;
    }
    if (crashedMover_ && carMover_ && other.gameObject().compareTag("body") &&
        GameStateManager::carState != CarState::CRASHED)
        crashedMover_->knockOut(*carMover_, soundManager_);
}

void FrontTrigger::onTriggerStay(Collider& other) {
    if (!isAI || !aiMover_ || GameStateManager::policeState == PoliceState::DEAD) return;
    if (other.gameObject().compareTag("body")) {
        // Taken from the player's speed, so repeated calls do not add up.
        if (carMover_) aiMover_->setSpeed(std::max(0.0f, carMover_->getSpeed() - 5));
    } else {
        // Taken from the suspect's own speed, so it builds up with each call: 10, 7, 4, 1, 0.
        aiMover_->setSpeed(std::max(0.0f, aiMover_->getSpeed() - 3));
    }
}

}  // namespace cc
