/*
 * Copies the pose of the suspect's dummies onto its wheels and shadow on each update. awake finds
 * both halves of each pair by name under the root, and update skips a pair with a half missing.
 * Only x and z of a position are copied, so the followers keep their own height.
 */
#include "traffic/wheel_mover_opponent.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace cc {

namespace {
void setXZ(Transform* t, float x, float z) {
    Vec3 p = t->position();
    p.x = x;
    p.z = z;
    t->setPosition(p);
}
// Replaces the y and z components of the follower's rotation quaternion.
void setRotYZ(Transform* t, float qy, float qz) {
    Quat q = t->rotation();
    q.y = qy;
    q.z = qz;
    // The overwritten y and z break the unit length, so all four components are rescaled together.
    t->setRotation(glm::normalize(q));
}
}  // namespace

void WheelMoverOpponent::awake() {
    const Transform& car = transform().root();
    dummyFL_ = car.findDeep("front_left_dummy_opponent");
    dummyFR_ = car.findDeep("front_right_dummy_opponent");
    dummyRL_ = car.findDeep("rear_left_dummy_opponent");
    dummyRR_ = car.findDeep("rear_right_dummy_opponent");
    dummyShadow_ = car.findDeep("shadow_dummy_opponent");
    wheelFL_ = car.findDeep("front_left_opponent");
    wheelFR_ = car.findDeep("front_right_opponent");
    wheelRL_ = car.findDeep("rear_left_opponent");
    wheelRR_ = car.findDeep("rear_right_opponent");
    shadow_ = car.findDeep("shadow_car_opponent");
    if (shadow_) shadowFirstRotX_ = shadow_->eulerAngles().x;
}

void WheelMoverOpponent::update() {
    if (dummyFL_ && wheelFL_) {
        const Vec3 d = dummyFL_->position();
        const Quat q = dummyFL_->rotation();
        const bool tucked = q.z > 0;
        // A q.z of 0.1 shifts the wheel by 0.2 in x and passes -0.075 as its z component; at zero
        // or below it stays upright under its dummy.
        setXZ(wheelFL_, tucked ? d.x + 2 * q.z : d.x, d.z);
        setRotYZ(wheelFL_, 2.1f * q.y, tucked ? -0.75f * q.z : 0);
    }
    if (dummyFR_ && wheelFR_) {
        const Vec3 d = dummyFR_->position();
        const Quat q = dummyFR_->rotation();
        // Mirror of the left wheel: -0.1 shifts it by -0.2 and passes 0.075.
        const bool tucked = q.z <= 0;
        setXZ(wheelFR_, tucked ? d.x + 2 * q.z : d.x, d.z);
        setRotYZ(wheelFR_, 2.1f * q.y, tucked ? -0.75f * q.z : 0);
    }
    if (dummyRL_ && wheelRL_) {
        const Quat q = dummyRL_->rotation();
        setXZ(wheelRL_, dummyRL_->position().x, dummyRL_->position().z);
        // The left wheel tilts for positive q.z, the right one for negative: 0.3 here gives -0.1.
        setRotYZ(wheelRL_, q.y, std::max(0.0f, q.z) / -3);
    }
    if (dummyRR_ && wheelRR_) {
        const Quat q = dummyRR_->rotation();
        setXZ(wheelRR_, dummyRR_->position().x, dummyRR_->position().z);
        setRotYZ(wheelRR_, q.y, std::min(0.0f, q.z) / -3);
    }
    if (dummyShadow_ && shadow_) {
        setXZ(shadow_, dummyShadow_->position().x, dummyShadow_->position().z);
        const Vec3 e = dummyShadow_->eulerAngles();
        // The shadow keeps the x angle saved in awake, so the dummy's pitch never reaches it.
        shadow_->setEulerAngles(Vec3(shadowFirstRotX_, e.y, e.z));
    }
}

}  // namespace cc
