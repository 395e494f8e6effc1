/*
 * Looks its references up once on waking; position is a snapshot that does not follow the car, and
 * soundManager stays null without a "SoundManager" object.
 */
#include "traffic/car_collision_detector_ai.h"

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "platform/engine/world.h"

namespace cc {

void CarCollisionDetectorAI::awake() {
    carMover = getComponentInParent<CarMover>();
    position = transform().position();
    if (GameObject* o = world().find("SoundManager")) soundManager = o->getComponent<SoundManager>();
}

}  // namespace cc
