#pragma once
// The view the renderer draws from. The object tagged "MainCamera" (or the first camera) is the
// main one.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_registry.h"

namespace cc {

class Camera : public Component {
public:
    float fieldOfView = 60;          // vertical, degrees
    float nearClip = 0.3f;           // world units
    float farClip = 1000;            // world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool clearToBackground = true;   // false: keep what the previous camera drew
    int depth = 0;                   // cameras draw in increasing depth

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    // Screen pixel (y from the bottom) of a world point; z is the distance in front of the camera.
    Vec3 worldToScreenPoint(const Vec3& world, int screenW, int screenH) const;

    void onEnable() override;
    void onDisable() override;

private:
    RenderRegistration<Camera> registration_;
};

}  // namespace cc
