/*
 * Copies the followed transform's ground position, yaw and roll each frame, while the height and
 * the pitch recorded in start() stay its own.
 */
#include "car/shadow_mover.h"

#include "platform/engine/transform.h"

namespace cc {

void ShadowMover::start() { firstRotX = transform().eulerAngles().x; }

void ShadowMover::update() {
    if (!dummyToFollow) return;
    const Vec3 d = dummyToFollow->position();
    Vec3 p = transform().position();
    p.z = d.z;
    p.x = d.x;
    transform().setPosition(p);
    const Vec3 e = dummyToFollow->eulerAngles();
    transform().setEulerAngles({firstRotX, e.y, e.z});
}

}  // namespace cc
