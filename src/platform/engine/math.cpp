/*
 * Converts between Euler degrees and quaternions and supplies small interpolation and range
 * helpers. The formulas in quatToEuler depend on the multiplication order in eulerToQuat, so the
 * two must change together.
 */
#include "platform/engine/math.h"

#include <algorithm>
#include <cmath>

namespace cc {

Quat eulerToQuat(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 quatToEuler(const Quat& qin) {
    // The formulas below hold only for a unit quaternion.
    const Quat q = glm::normalize(qin);
    // Inverse of qy * qx * qz: the rotation matrix's third row/column give pitch, then yaw and roll.
    const float sinPitch = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Near 90 degrees up or down, yaw and roll turn about the same axis, so roll is set to 0 and
    // yaw carries both.
    if (std::fabs(sinPitch) > 0.99999f) {
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        roll = 0;
    } else {
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    auto wrap = [](float rad) {
        float deg = glm::degrees(rad);
        // fmod keeps the sign: -30 stays -30 and becomes 330 below.
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360.
        if (deg >= 360.0f) deg -= 360.0f;
        return deg;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Color lerp(const Color& a, const Color& b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float moveTowards(float current, float target, float maxDelta) {
    // Landing on the target prevents overshoot: from 9 towards 10 by 3 gives 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float lerpClamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// floor makes negative input wrap upwards: repeat(-1, 5) is 4. length must not be 0.
float repeat(float t, float length) { return t - std::floor(t / length) * length; }

}  // namespace cc
