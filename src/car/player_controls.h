#pragma once
// The player's controls, turned into the car's three inputs (gasPressed, brakePressed, horizontal):
// auto-acceleration, the arrow keys and a controller's stick and triggers, and steering by tilt, by
// the ramped touch buttons or by the on-screen wheel; and, with tilt and manual gas, the touch zones
// read every physics step.

namespace cc {

class CarMover;
class InputState;

struct PlayerControls {
    static constexpr float kButtonSteerRate = 6;  // horizontal units per second of a held button
    static constexpr float kTriggerPressed = 0.5f;  // a trigger past this gives gas or brakes

    // Once per frame, before the driving model.
    static void readFrame(CarMover& car, const InputState& input, float dt);
    // Once per physics step: the lower-left 35 % of the screen brakes, the lower-right 40 % gives gas.
    static void readTouchZones(CarMover& car, const InputState& input);

    // The ramp of the touch buttons for one frame.
    static float buttonSteer(float horizontal, bool left, bool right, float dt);
    // Tilt steering: (accelerometer x - calibration) × sensitivity, clamped to -1..1.
    static float tiltSteer(float accelerometerX, float calibOffset);
};

}  // namespace cc
