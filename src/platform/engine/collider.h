#pragma once
// A box trigger volume. Its tag is its object's tag; each physics step every overlapping pair of
// volumes that belong to different cars (different root objects) reports enter, stay and exit to
// the components of both objects.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class Collider : public Component {
public:
    Vec3 center{0, 0, 0};  // local offset of the box centre
    Vec3 size{1, 1, 1};    // local size of the box
    bool isTrigger = true;

    Collider() = default;
    Collider(Vec3 c, Vec3 s) : center(c), size(s) {}

    const std::string& tag() const;
    Transform* parentTransform() const;   // the other collider's parent, as contact handlers ask
    // World-space box, from the object's position and lossy scale (rotation is ignored: volumes
    // are boxes aligned with the road). Kept until the object (or one above it), center or size moves.
    void worldBounds(Vec3& min, Vec3& max) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    uint32_t colliderId() const { return id_; }

private:
    friend class Physics;
    uint32_t id_ = 0;
    struct Bounds {
        uint64_t pose = ~uint64_t(0);  // Transform::poseStamp they were worked out at
        Vec3 center, size, min, max;
    };
    mutable Bounds bounds_;
};

}  // namespace cc
