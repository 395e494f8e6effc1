#include "platform/sdl/tilt_emulator.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_state.h"

namespace cc {

namespace {
constexpr float kStandardGravity = 9.80665f;  // m/s² per g
}

void TiltEmulator::update(float dt, bool left, bool right) {
    const float target = left == right ? 0.0f : (right ? kMaxKeyTiltDegrees : -kMaxKeyTiltDegrees);
    const float step = kDegreesPerSecond * std::max(dt, 0.0f);
    if (keyAngle_ < target) keyAngle_ = std::min(target, keyAngle_ + step);
    else keyAngle_ = std::max(target, keyAngle_ - step);
}

void TiltEmulator::beginDrag(float x) {
    dragging_ = true;
    dragStartX_ = x;
    dragAngle_ = 0;
}

void TiltEmulator::drag(float x, float screenWidth) {
    if (!dragging_ || screenWidth <= 0) return;
    const float quarter = screenWidth * 0.25f;
    dragAngle_ = std::clamp((x - dragStartX_) / quarter, -1.0f, 1.0f) * kMaxDragTiltDegrees;
}

void TiltEmulator::endDrag() {
    dragging_ = false;
    dragAngle_ = 0;
}

float TiltEmulator::angle() const {
    return std::clamp(keyAngle_ + dragAngle_, -kMaxDragTiltDegrees, kMaxDragTiltDegrees);
}

glm::vec3 TiltEmulator::acceleration() const { return accelerationForTilt(angle()); }

glm::vec3 accelerationFromSensor(const float s[3], int orientation) {
    // Natural axes: x to the right edge, y to the top edge, z out of the screen.
    const glm::vec3 g(-s[0] / kStandardGravity, -s[1] / kStandardGravity, -s[2] / kStandardGravity);
    switch (orientation) {
        case 1: return {-g.y, g.x, g.z};   // the device's right edge is up: screen right is its bottom
        case 2: return {g.y, -g.x, g.z};
        case 3: return {-g.x, -g.y, g.z};
        default: return g;
    }
}

}  // namespace cc
