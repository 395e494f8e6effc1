#pragma once
// Position, rotation and scale of an object relative to its parent, and the object hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace cc {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) { moved(); }
    Transform(const Transform&) = delete;  // lives inside its object; never copied
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    // Setting a value a transform already has is no move (its pose stamp stays).
    void setLocalPosition(const Vec3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        moved();
    }
    void setLocalRotation(const Quat& q) {
        if (q == localRotation_) return;
        localRotation_ = q;
        moved();
    }
    void setLocalScale(const Vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        moved();
    }
    Vec3 localEulerAngles() const;                // degrees, each in [0, 360)
    void setLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;                        // world position
    void setPosition(const Vec3& world);
    Quat rotation() const;                        // world rotation
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const;                     // world rotation in degrees
    void setEulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;                      // world scale, ignoring skew

    Vec3 forward() const;                         // world +z of this object
    Vec3 right() const;                           // world +x
    Vec3 up() const;                              // world +y
    void translate(const Vec3& delta, bool inWorldSpace = false);
    void rotate(const Vec3& eulerDegrees);        // about the local axes

    Mat4 localToWorld() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;

    // Changes whenever this transform or one above it is set (moved, turned, scaled) or changes
    // parent, and never comes back to an old value: a world-space result kept with the stamp it
    // was worked out at is still right while the stamp is the same.
    uint64_t poseStamp() const;

    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world position,
    // rotation and scale are kept; otherwise the local values are kept and the world ones change.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    bool isChildOf(const Transform& other) const;  // true also for other == this

    size_t childCount() const { return children_.size(); }
    Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* find(std::string_view name) const;      // direct children only
    Transform* findDeep(std::string_view name) const;  // any descendant, depth first

private:
    friend class GameObject;
    friend class World;
    void detachChild(Transform* c);
    // Every setter stamps its transform with the next number of one count for all transforms (the
    // game edits its objects on one thread), so the largest stamp up the chain names its pose.
    void moved() { moved_ = ++lastStamp_; }
    inline static uint64_t lastStamp_ = 0;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    uint64_t moved_ = 0;
    // The world position and rotation as last worked out, with the pose stamp they are right for
    // (game logic asks for them many times a frame, mostly of objects that did not move).
    mutable uint64_t positionStamp_ = 0, rotationStamp_ = 0;
    mutable Vec3 worldPosition_{0, 0, 0};
    mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace cc
