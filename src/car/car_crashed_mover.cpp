/*
 * Moves the wreck along the road with CarMover's own speed factor, so equal speeds cover equal
 * distances.
 */
#include "car/car_crashed_mover.h"

#include "car/car_mover.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace cc {

void CarCrashedMover::update() {
    Vec3 p = transform().position();
    p.z += crashedTrafficSpeed * time().deltaTime * CarMover::speedFactor;
    transform().setPosition(p);
}

}  // namespace cc
