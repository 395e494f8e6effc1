#pragma once
// Device-neutral input for one frame: touches in pixels (y from the bottom of the screen), keys with
// held / down-this-frame / up-this-frame, the accelerometer and analogue controller axes. Hosts
// write it before each frame; tests and scripts inject into it the same way.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace cc {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0, 0};       // pixels, y from the bottom
    glm::vec2 deltaPosition{0, 0};  // pixels moved since the last frame
};

enum class Key : uint8_t { Left, Right, Up, Down, Back, Confirm, Horn, Pause, FullscreenToggle, TiltLeft, TiltRight, Count };

class InputState {
public:
    // Clears the per-frame flags, drops ended touches and marks the rest stationary.
    void beginFrame();

    // Touches.
    void touchDown(int fingerId, glm::vec2 pixel);
    void touchMove(int fingerId, glm::vec2 pixel);
    void touchUp(int fingerId, glm::vec2 pixel, bool canceled = false);
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    const Touch* touch(int fingerId) const;

    // Keys.
    void setKey(Key k, bool down);
    bool getKey(Key k) const { return held_[size_t(k)]; }
    bool getKeyDown(Key k) const { return pressed_[size_t(k)]; }
    bool getKeyUp(Key k) const { return released_[size_t(k)]; }

    // Mouse wheel steps this frame (positive = away from the user); 0 without a wheel.
    float scrollSteps = 0;

    // Accelerometer in g, device held in landscape: x is the tilt to the right.
    glm::vec3 acceleration{0, 0, -1};
    bool hasAccelerometer = false;

    // Controller: steering -1..1, gas and brake 0..1; all zero without a controller.
    float axisSteer = 0;
    float axisGas = 0;
    float axisBrake = 0;

    // Releases everything (focus lost).
    void releaseAll();

private:
    std::vector<Touch> touches_;
    std::array<bool, size_t(Key::Count)> held_{};
    std::array<bool, size_t(Key::Count)> pressed_{};
    std::array<bool, size_t(Key::Count)> released_{};
};

}  // namespace cc
