/*
 * Each frame places the wheels and the shadow from their dummies, taking only parts of the
 * dummies' pose. start looks the objects up for the player's car; with isAI set it does nothing,
 * and initWheelsForAI has to fill the same pointers. followWheels works from those pointers alone
 * and skips a pair with either end missing, so an update before the lookup moves nothing.
 */
#include "car/wheel_mover.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "platform/engine/world.h"

namespace cc {

namespace {
// The car's own object of that name first, else the scene's.
Transform* sceneTransform(GameObject& self, const char* name) {
    GameObject* g = findInHierarchyOrScene(self, name);
    return g ? &g->transform() : nullptr;
}
Transform* childTransform(GameObject* root, const std::string& name) {
    GameObject* g = root ? findNamed(*root, name) : nullptr;
    return g ? &g->transform() : nullptr;
}
float localY(Transform* t) { return t ? t->localPosition().y : 0; }
void setLocalY(Transform* t, float y) {
    if (!t) return;
    Vec3 p = t->localPosition();
    p.y = y;
    t->setLocalPosition(p);
}
// Replaces one component of the follower's rotation quaternion; renormalised so it stays a rotation.
void setQ(Transform* t, float Quat::*component, float value) {
    Quat q = t->localRotation();
    // The value is set before rescaling, so it can end up smaller: y = 0.75 on the identity has
    // length 1.25 and becomes 0.6, with w at 0.8. A later setQ on another component rescales this
    // one again.
    q.*component = value;
    const float len = glm::length(q);
    t->setLocalRotation(len > 1e-6f ? q / len : Quat(1, 0, 0, 0));
}
// Works in world space and keeps the follower's own height, so a dummy's rise or dip doesn't reach
// it.
void setXZ(Transform* t, float x, float z) {
    Vec3 p = t->position();
    t->setPosition({x, p.y, z});
}
}  // namespace

void WheelMover::start() {
    if (isAI) return;
    GameObject& w = gameObject();
    dummyToFollowFL = sceneTransform(w, "front_left_dummy");
    dummyToFollowFR = sceneTransform(w, "front_right_dummy");
    dummyToFollowRL = sceneTransform(w, "rear_left_dummy");
    dummyToFollowRR = sceneTransform(w, "rear_right_dummy");
    dummyToFollowShadow = sceneTransform(w, "shadow_dummy");
    wheelTransformFL = sceneTransform(w, "front_left");
    wheelTransformFR = sceneTransform(w, "front_right");
    wheelTransformRL = sceneTransform(w, "rear_left");
    wheelTransformRR = sceneTransform(w, "rear_right");
    shadowTransform = sceneTransform(w, "shadow_car");
    wheelFL = sceneTransform(w, "wheel_FL");
    wheelFR = sceneTransform(w, "wheel_FR");
    wheelRL = sceneTransform(w, "wheel_RL");
    wheelRR = sceneTransform(w, "wheel_RR");
    // Rest heights are read once, before followWheels moves anything; its suspension offsets start
    // from them and so don't add up over frames.
    wheelFirstPosY_FL = localY(wheelFL);
    wheelFirstPosY_FR = localY(wheelFR);
    wheelFirstPosY_RL = localY(wheelRL);
    wheelFirstPosY_RR = localY(wheelRR);
    if (shadowTransform) shadowFirstRotX = shadowTransform->eulerAngles().x;
}

void WheelMover::initWheelsForAI() {
    // The dummies are searched under this object but the followers under the active car, so
    // activeAICar must be set before the call. With no active car the followers stay null.
    GameObject* car = GameStateManager::activeAICar;
    GameObject* body = &gameObject();
    dummyToFollowFL = childTransform(body, "front_left_dummy_opponent");
    dummyToFollowFR = childTransform(body, "front_right_dummy_opponent");
    dummyToFollowRL = childTransform(body, "rear_left_dummy_opponent");
    dummyToFollowRR = childTransform(body, "rear_right_dummy_opponent");
    dummyToFollowShadow = childTransform(body, "shadow_dummy_opponent");
    wheelTransformFL = childTransform(car, "front_left_opponent");
    wheelTransformFR = childTransform(car, "front_right_opponent");
    wheelTransformRL = childTransform(car, "rear_left_opponent");
    wheelTransformRR = childTransform(car, "rear_right_opponent");
    shadowTransform = childTransform(car, "shadow_car_opponent");
    // Suspects get no suspension objects.
    wheelFL = wheelFR = wheelRL = wheelRR = nullptr;
    if (shadowTransform) shadowFirstRotX = shadowTransform->eulerAngles().x;
}

void WheelMover::update() { followWheels(); }

void WheelMover::followWheels() {
    if (dummyToFollowFL && wheelTransformFL) {
        const Quat d = dummyToFollowFL->rotation();
        const Vec3 p = dummyToFollowFL->position();
        // Only a positive z tilts this wheel: 0.04 shifts it by 0.08 along world x and sets its z
        // to -0.03. Otherwise it sits at the dummy's x, upright.
        if (d.z <= 0) {
            setXZ(wheelTransformFL, p.x, p.z);
            setQ(wheelTransformFL, &Quat::z, 0);
        } else {
            setXZ(wheelTransformFL, p.x + 2 * d.z, p.z);
            setQ(wheelTransformFL, &Quat::z, -0.75f * d.z);
        }
        // Front wheels turn further than their dummies: a y of 0.1 is set as 0.21, while the rear
        // wheels take y as it is.
        setQ(wheelTransformFL, &Quat::y, 2.1f * d.y);
    }
    if (dummyToFollowFR && wheelTransformFR) {
        const Quat d = dummyToFollowFR->rotation();
        const Vec3 p = dummyToFollowFR->position();
        // Mirror of the left wheel: here a negative z tilts, so -0.04 shifts x by -0.08 and sets z
        // to 0.03.
        if (d.z <= 0) {
            setXZ(wheelTransformFR, p.x + 2 * d.z, p.z);
            setQ(wheelTransformFR, &Quat::z, -0.75f * d.z);
        } else {
            setXZ(wheelTransformFR, p.x, p.z);
            setQ(wheelTransformFR, &Quat::z, 0);
        }
        setQ(wheelTransformFR, &Quat::y, 2.1f * d.y);
    }
    if (dummyToFollowRL && wheelTransformRL) {
        const Quat d = dummyToFollowRL->rotation();
        const Vec3 p = dummyToFollowRL->position();
        setXZ(wheelTransformRL, p.x, p.z);
        setQ(wheelTransformRL, &Quat::y, d.y);
        // The left wheel answers to positive z only, at a third and reversed: 0.06 gives -0.02,
        // and a negative z gives 0. The right one below does the same for negative z.
        setQ(wheelTransformRL, &Quat::z, std::max(0.0f, d.z) / -3);
    }
    if (dummyToFollowRR && wheelTransformRR) {
        const Quat d = dummyToFollowRR->rotation();
        const Vec3 p = dummyToFollowRR->position();
        setXZ(wheelTransformRR, p.x, p.z);
        setQ(wheelTransformRR, &Quat::y, d.y);
        setQ(wheelTransformRR, &Quat::z, std::min(0.0f, d.z) / -3);
    }
    if (!isAI && dummyToFollowFL && dummyToFollowFR && dummyToFollowRL && dummyToFollowRR) {
        const float fl = dummyToFollowFL->rotation().z, fr = dummyToFollowFR->rotation().z;
        const float rl = dummyToFollowRL->rotation().z, rr = dummyToFollowRR->rotation().z;
        // The front left dummy's sign picks which side's wheels move this frame; the other side
        // keeps the height it last had.
        if (fl >= 0) {
            setLocalY(wheelFL, wheelFirstPosY_FR - 5 * fr);
            setLocalY(wheelRL, wheelFirstPosY_RR - 5 * rr);
        } else {
            setLocalY(wheelFR, wheelFirstPosY_FL + 5 * fl);
            setLocalY(wheelRR, wheelFirstPosY_RL + 5 * rl);
        }
    }
    if (dummyToFollowShadow && shadowTransform) {
        const Vec3 p = dummyToFollowShadow->position();
        setXZ(shadowTransform, p.x, p.z);
        const Vec3 e = dummyToFollowShadow->eulerAngles();
        // The x angle stays at its starting value, so the dummy's pitch never tips the shadow;
        // only y and z follow.
        shadowTransform->setEulerAngles({shadowFirstRotX, e.y, e.z});
    }
}

}  // namespace cc
