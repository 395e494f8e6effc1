#include "platform/render/frustum.h"

#include <cmath>

namespace cc {

Frustum Frustum::fromViewProjection(const Mat4& m) {
    // Gribb and Hartmann: each plane is the fourth row of the matrix plus or minus another row.
    const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    Frustum f;
    f.planes_[0] = r3 + r0;
    f.planes_[1] = r3 - r0;
    f.planes_[2] = r3 + r1;
    f.planes_[3] = r3 - r1;
    f.planes_[4] = r3 + r2;
    f.planes_[5] = r3 - r2;
    for (Vec4& p : f.planes_) {
        const float len = glm::length(Vec3(p));
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::intersectsBox(const Vec3& mn, const Vec3& mx) const {
    for (const Vec4& p : planes_) {
        // The box corner furthest along the plane's normal.
        const Vec3 far(p.x >= 0 ? mx.x : mn.x, p.y >= 0 ? mx.y : mn.y, p.z >= 0 ? mx.z : mn.z);
        if (glm::dot(Vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

bool Frustum::containsPoint(const Vec3& q) const { return intersectsSphere(q, 0); }

bool Frustum::intersectsSphere(const Vec3& c, float r) const {
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

void transformBounds(const Mat4& m, const Vec3& mn, const Vec3& mx, Vec3& outMin, Vec3& outMax) {
    // Arvo's method: the centre moves by the matrix, the half-extent by its absolute values.
    const Vec3 c = (mn + mx) * 0.5f;
    const Vec3 e = (mx - mn) * 0.5f;
    const Vec3 wc = Vec3(m * Vec4(c, 1));
    Vec3 we;
    for (int i = 0; i < 3; ++i)
        we[i] = std::abs(m[0][i]) * e.x + std::abs(m[1][i]) * e.y + std::abs(m[2][i]) * e.z;
    outMin = wc - we;
    outMax = wc + we;
}

}  // namespace cc
