#include "platform/render/camera.h"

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
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, int w, int h) const {
    const Vec4 clip = projectionMatrix(float(w) / float(h)) * viewMatrix() * Vec4(world, 1);
    if (clip.w == 0) return {0, 0, 0};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * float(w), (ndc.y * 0.5f + 0.5f) * float(h), clip.w};
}

}  // namespace cc
