#pragma once
// The accelerometer a desktop does not have: Q and E tilt the "device" left and right while held
// (and it swings back when released); dragging with the right mouse button held tilts by how far
// the mouse moved from where the button went down. The result reads like a phone held in landscape,
// leaning back 45 degrees: x is the tilt to the right, in g.

#include <glm/vec3.hpp>

namespace cc {

class TiltEmulator {
public:
    static constexpr float kMaxKeyTiltDegrees = 30;   // reached while Q or E is held
    static constexpr float kMaxDragTiltDegrees = 45;  // at a drag of a quarter screen width
    static constexpr float kDegreesPerSecond = 150;   // how fast the key tilt swings

    // dt seconds of real time; left / right: the tilt keys held.
    void update(float dt, bool left, bool right);
    void beginDrag(float x);                  // pixels
    void drag(float x, float screenWidth);    // pixels
    void endDrag();

    float angle() const;                      // degrees, right positive
    glm::vec3 acceleration() const;           // in g

private:
    float keyAngle_ = 0;
    float dragAngle_ = 0;
    float dragStartX_ = 0;
    bool dragging_ = false;
};

// SDL reports the accelerometer in the device's natural (portrait) axes in m/s², pointing away from
// the ground; the game wants g in screen axes with gravity pointing down (flat, face up: z = -1).
// orientation: 0 portrait, 1 landscape (right side up), 2 landscape flipped, 3 portrait flipped.
glm::vec3 accelerationFromSensor(const float sensor[3], int orientation);

}  // namespace cc
