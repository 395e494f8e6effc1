#pragma once
// Position, rotation and scale of an object relative to its parent, and the object hierarchy.

#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace cc {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;  // lives inside its object; never copied
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) { localPosition_ = p; }
    void setLocalRotation(const Quat& q) { localRotation_ = q; }
    void setLocalScale(const Vec3& s) { localScale_ = s; }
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

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace cc
