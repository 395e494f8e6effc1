/*
 * Works out world-space poses from local values by walking the parent chain, and edits that chain.
 * World setters convert their argument into the parent's space and go through the local setters,
 * which stamp the transform. position() and rotation() cache their results under poseStamp(), so
 * every change to a local value or a parent must be followed by moved().
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/game_object.h"

namespace cc {

Vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& d) { setLocalRotation(eulerToQuat(d)); }

// Takes the largest stamp up the chain: own 5, parent 9, grandparent 2 gives 9. Any later change
// above or here draws a number greater than all of these.
uint64_t Transform::poseStamp() const {
    uint64_t m = moved_;
    for (const Transform* p = parent_; p; p = p->parent_) m = std::max(m, p->moved_);
    return m;
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    const uint64_t stamp = poseStamp();
    if (stamp == rotationStamp_) return worldRotation_;
    Quat q = localRotation_;
    // Ancestors multiply from the left, so the local rotation applies first and the root's last.
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    rotationStamp_ = stamp;
    worldRotation_ = q;
    return q;
}

void Transform::setRotation(const Quat& world) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
void Transform::setEulerAngles(const Vec3& d) { setRotation(eulerToQuat(d)); }

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

Mat4 Transform::localToWorld() const {
    // translate × rotate × scale built directly (the same floats the three 4 × 4 products give),
    // and the parent's matrix applied as the affine product it is: no multiplications by the
    // zeros and ones of the bottom row.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    Mat4 m(Vec4(r[0] * localScale_.x, 0), Vec4(r[1] * localScale_.y, 0), Vec4(r[2] * localScale_.z, 0),
           Vec4(localPosition_, 1));
    if (!parent_) return m;
    const Mat4 p = parent_->localToWorld();
    // The first three columns are directions, so the parent's translation p[3] is added only to
    // the fourth.
    for (int i = 0; i < 3; ++i) m[i] = p[0] * m[i].x + p[1] * m[i].y + p[2] * m[i].z;
    m[3] = p[0] * m[3].x + p[1] * m[3].y + p[2] * m[3].z + p[3];
    return m;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    const uint64_t stamp = poseStamp();
    if (stamp == positionStamp_) return worldPosition_;
    positionStamp_ = stamp;
    worldPosition_ = parent_->transformPoint(localPosition_);
    return worldPosition_;
}

void Transform::setPosition(const Vec3& world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

Vec3 Transform::transformPoint(const Vec3& p) const {
    // Scale, then rotation, then translation; inverseTransformPoint() undoes them in reverse.
    Vec3 v = localRotation_ * (p * localScale_) + localPosition_;
    return parent_ ? parent_->transformPoint(v) : v;
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    // Recurses first, so the point is brought down from the root's space to the parent's before
    // this transform is undone.
    Vec3 v = parent_ ? parent_->inverseTransformPoint(world) : world;
    v = glm::inverse(localRotation_) * (v - localPosition_);
    // An axis scaled to zero has no inverse; its coordinate becomes 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }

void Transform::translate(const Vec3& d, bool inWorldSpace) {
    if (inWorldSpace) setPosition(position() + d);
    else setPosition(position() + rotation() * d);
}

void Transform::rotate(const Vec3& eulerDegrees) { setLocalRotation(localRotation_ * eulerToQuat(eulerDegrees)); }

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::detachChild(Transform* c) {
    auto it = std::find(children_.begin(), children_.end(), c);
    if (it != children_.end()) children_.erase(it);
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before the links change, as it depends on the old parent.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    if (parent_) parent_->detachChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setRotation(wr);
        setPosition(wp);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0
        // the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    // Needed even if the local values stay the same, since the pose now depends on another chain;
    // it also covers the direct write to localScale_.
    moved();
    owner_->hierarchyChanged();
}

Transform* Transform::find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->owner_->name() == name) return c;
    return nullptr;
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// beats a direct second child of that name.
Transform* Transform::findDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->name() == name) return c;
        if (Transform* d = c->findDeep(name)) return d;
    }
    return nullptr;
}

}  // namespace cc
