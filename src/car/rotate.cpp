/*
 * Left-multiplies the rotation by a small yaw turn on each update, which keeps the axis fixed in
 * the world.
 */
#include "car/rotate.h"

#include "platform/engine/transform.h"

namespace cc {

void Rotate::update() {
    Transform& t = transform();
    t.setRotation(glm::angleAxis(glm::radians(speed), Vec3(0, 1, 0)) * t.rotation());
}

}  // namespace cc
