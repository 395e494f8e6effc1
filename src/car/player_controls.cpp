#include "car/player_controls.h"

#include <algorithm>

#include "car/car_mover.h"
#include "car/steering_controller.h"
#include "core/game_state_manager.h"
#include "platform/input/input_state.h"

namespace cc {

float PlayerControls::buttonSteer(float h, bool left, bool right, float dt) {
    const float step = kButtonSteerRate * dt;
    if (left && !right) return h > -1 ? h - step : h;
    if (right && !left) return h < 1 ? h + step : h;
    if (h > 0) return std::max(0.0f, h - step);
    if (h < 0) return std::min(0.0f, h + step);
    return h;
}

float PlayerControls::tiltSteer(float accelerometerX, float calibOffset) {
    return std::clamp((accelerometerX - calibOffset) * CarMover::sensH, -1.0f, 1.0f);
}

void PlayerControls::readFrame(CarMover& car, const InputState& input, float dt) {
    if (GameStateManager::accelerationMode == AccelerationMode::AUTO) car.gasPressed = true;

    struct KeyFlag {
        Key key;
        bool CarMover::*flag;
    };
    static constexpr KeyFlag keys[4] = {{Key::Left, &CarMover::leftPressed},
                                        {Key::Right, &CarMover::rightPressed},
                                        {Key::Up, &CarMover::gasPressed},
                                        {Key::Down, &CarMover::brakePressed}};
    // A controller's triggers act as the up and down keys while pressed past half (without changing
    // the steering scheme, which only the arrow keys switch to the buttons).
    const bool triggers[4] = {false, false, input.axisGas > kTriggerPressed, input.axisBrake > kTriggerPressed};
    // Compared with what this car saw last, not with this frame's edges: a key pressed or released
    // while the car was switched off after a crash counts on its first frame back.
    for (size_t i = 0; i < 4; ++i) {
        const bool key = input.getKey(keys[i].key);
        const bool keyChanged = key != car.arrowKeysHeld[i];
        const bool triggerChanged = i >= 2 && triggers[i] != car.triggersHeld[i - 2];
        if (!keyChanged && !triggerChanged) continue;
        car.arrowKeysHeld[i] = key;
        if (i >= 2) car.triggersHeld[i - 2] = triggers[i];
        car.*keys[i].flag = key || triggers[i];
        if (keyChanged) GameStateManager::controllerMode = ControllerMode::DIGITAL;
    }

    switch (GameStateManager::controllerMode) {
        case ControllerMode::ANALOG: car.horizontal = tiltSteer(input.acceleration.x, car.calibOffset); break;
        case ControllerMode::DIGITAL:
            car.horizontal = buttonSteer(car.horizontal, car.leftPressed, car.rightPressed, dt);
            break;
        case ControllerMode::WHEEL:
            if (car.steeringController) car.horizontal = car.steeringController->getHorizontal();
            break;
    }
    // A controller's stick steers as far as it is pushed, whatever the scheme; let go, the scheme
    // takes over again (the buttons' ramp brings the wheels back to the centre).
    if (input.axisSteer != 0) car.horizontal = std::clamp(input.axisSteer, -1.0f, 1.0f);
}

void PlayerControls::readTouchZones(CarMover& car, const InputState& input) {
    if (GameStateManager::controllerMode != ControllerMode::ANALOG ||
        GameStateManager::accelerationMode != AccelerationMode::MANUAL)
        return;
    car.gasPressed = false;
    car.brakePressed = false;
    const float half = float(car.halfScreenWidth);
    for (const Touch& t : input.touches()) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        const float x = t.position.x, y = t.position.y;
        if (x < half && y < car.halfScreenHeightForBrake) {
            car.brakePressed = true;
            if (GameStateManager::gameState == GameState::RUNNING) GameStateManager::timesBrakePressed += 1;
        } else if (x > half && y < car.halfScreenHeightForGas) {
            car.gasPressed = true;
        }
    }
}

}  // namespace cc
