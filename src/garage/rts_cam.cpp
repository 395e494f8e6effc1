/*
 * Each update first turns input into orbit speeds or a zoom, then applies the speeds to the
 * parent's angles and lets them decay. Zoom changes only the camera's own distance from the
 * parent, so turning and zooming do not disturb each other.
 */
#include "garage/rts_cam.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/host.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"

namespace cc {

bool RTSCam::inDragArea(float x, float y, int screenW, int screenH) {
    const float w = float(screenW), h = float(screenH);
    return x >= 0.15f * w && x <= 0.85f * w && y >= 0.20f * h && y <= 0.75f * h;
}

// Speeds are replaced, not added up: 10 pixels to the right in a frame gives 54 degrees a second
// of yaw.
void RTSCam::drag(float dx, float dy) {
    dragged = true;
    if (dfDragFlag) return;
    orbitSpeedX = -dy * rotXSpeedModifier;
    orbitSpeedY = dx * rotYSpeedModifier;
}

// Keeps the direction and changes only the length: at distance 40, two steps give 32. A camera
// almost on the pivot has no direction to normalise, so it stays put.
void RTSCam::zoom(float steps) {
    Vec3 p = transform().localPosition();
    const float d = std::clamp(glm::length(p) - steps * zoomPerStep, minDistance, maxDistance);
    if (glm::length(p) > 1e-4f) transform().setLocalPosition(glm::normalize(p) * d);
}

void RTSCam::readInput() {
    const InputState& in = world().input();
    const ScreenInfo screen = world().host().screen();
    if (in.scrollSteps != 0) zoom(in.scrollSteps);
    if (in.touchCount() >= 2) {
        const Touch& a = in.touches()[0];
        const Touch& b = in.touches()[1];
        const float d = glm::length(a.position - b.position);
        // The first pinch frame only records the distance. After that, spreading from 200 to 280
        // pixels zooms two steps nearer.
        if (pinchDistance_ > 0) zoom((d - pinchDistance_) / 40.0f);
        pinchDistance_ = d;
        // Ends the drag, so a finger left down after a pinch must be pressed anew to turn the
        // camera.
        dragFinger_ = -1;
        return;
    }
    pinchDistance_ = 0;
    for (const Touch& t : in.touches()) {
        if (t.phase == TouchPhase::Began && inDragArea(t.position.x, t.position.y, screen.width, screen.height))
            dragFinger_ = t.fingerId;
        if (t.fingerId != dragFinger_) continue;
        if (t.phase == TouchPhase::Moved && (t.deltaPosition.x != 0 || t.deltaPosition.y != 0))
            drag(t.deltaPosition.x, t.deltaPosition.y);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) dragFinger_ = -1;
    }
}

void RTSCam::update() {
    readInput();
    Transform* pivot = transform().parent();
    if (!pivot) return;
    const float dt = time().deltaTime;
    const Vec3 e = pivot->localEulerAngles();
    // Brings angles above 180 to negative ones before the clamp: 350 becomes -10, where unchanged
    // it would be clamped to maxRotX.
    const float pitch = e.x > 180 ? e.x - 360 : e.x;
    const float newPitch = std::clamp(pitch + orbitSpeedX * dt, minRotX, maxRotX);
    pivot->setLocalEulerAngles({newPitch, e.y + orbitSpeedY * dt, 0});
    if (dragged) {
        // At 60 frames a second about 97 % of the speed survives each frame. The floor of 0 stops
        // a very long frame from reversing the swing.
        const float decay = std::max(0.0f, 1 - 1.8f * dt);
        orbitSpeedX *= decay;
        orbitSpeedY *= decay;
    }
}

}  // namespace cc
