/*
 * Builds left-handed view and projection matrices from a camera's transform and lens settings,
 * projects world points through both, and keeps the camera in the world's registry while it is
 * enabled.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/transform.h"

namespace cc {

void Camera::onEnable() { registration_.join(world(), &RenderRegistry::cameras, this); }
void Camera::onDisable() { registration_.leave(&RenderRegistry::cameras, this); }

Mat4 Camera::viewMatrix() const {
    // Left-handed: the camera looks along its +z.
    const Vec3 eye = transform().position();
    const Vec3 fwd = transform().forward();
    const Vec3 up = transform().up();
    return glm::lookAtLH(eye, eye + fwd, up);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    // Out-of-range settings give the nearest sound view rather than a matrix of infinities.
    const float fov = std::clamp(std::isfinite(fieldOfView) ? fieldOfView : 60.0f, 1.0f, 179.0f);
    const float nearZ = std::isfinite(nearClip) && nearClip > 1e-4f ? nearClip : 1e-4f;
    // The far plane must lie beyond the near one, or the depth terms divide by zero: near 0.3 with
    // far 0.1 gives 0.3003 + 1 = 1.3003.
    const float farZ = std::isfinite(farClip) && farClip > nearZ * 1.001f ? farClip : nearZ * 1.001f + 1.0f;
    const float a = std::isfinite(aspect) && aspect > 1e-4f ? aspect : 1.0f;
    return glm::perspectiveLH_NO(glm::radians(fov), a, nearZ, farZ);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, int w, int h) const {
    const Vec4 clip = projectionMatrix(float(w) / float(h)) * viewMatrix() * Vec4(world, 1);
    // A point level with the eye has no projection. Points behind give a negative z and mirrored x
    // and y, so callers must check z.
    if (clip.w == 0) return {0, 0, 0};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * float(w), (ndc.y * 0.5f + 0.5f) * float(h), clip.w};
}

}  // namespace cc
