#pragma once
// The six planes of a camera's view volume, for culling boxes against it.

#include "platform/engine/math.h"

namespace cc {

class Frustum {
public:
    Frustum() = default;
    // Planes of clip = viewProj * world, with OpenGL's -w..w depth range.
    static Frustum fromViewProjection(const Mat4& viewProj);

    // True when the world-space box may be seen (conservative: a box near a corner can pass).
    bool intersectsBox(const Vec3& min, const Vec3& max) const;
    bool containsPoint(const Vec3& p) const;
    bool intersectsSphere(const Vec3& centre, float radius) const;

private:
    Vec4 planes_[6]{};  // xyz = inward normal, w = offset; inside when dot(n, p) + w >= 0
};

// The world-space box around a local box moved by a matrix (keeps the box axis-aligned).
void transformBounds(const Mat4& m, const Vec3& localMin, const Vec3& localMax, Vec3& worldMin, Vec3& worldMax);

}  // namespace cc
