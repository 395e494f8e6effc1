#pragma once
// Vector, quaternion and colour types of the engine. Axes: x right, y up, z forward (left-handed).
// Euler angles are in degrees and apply roll (z), then pitch (x), then yaw (y).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // w, x, y, z; identity is (1, 0, 0, 0)
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    friend constexpr bool operator==(const Color&, const Color&) = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Rotation from Euler angles in degrees: z first, then x, then y.
Quat eulerToQuat(const Vec3& degrees);
// Euler angles in degrees in [0, 360) that eulerToQuat turns back into q.
Vec3 quatToEuler(const Quat& q);

Color lerp(const Color& a, const Color& b, float t);
float moveTowards(float current, float target, float maxDelta);
float lerpClamped(float a, float b, float t);
float clamp01(float v);
float repeat(float t, float length);

}  // namespace cc
