/*
 * Turns touches in a corner of the screen into a steering value from -1 to 1. start() measures the
 * screen once, sizes the wheel and button panels from it and fixes the touch zone; steer() maps
 * touches with those figures, so it needs start() to have run. PlayerControls reads the result
 * through getHorizontal().
 */
#include "car/steering_controller.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "platform/engine/world.h"

namespace cc {

float SteeringController::magicScalerFor(int screenHeight, float dpi) {
    // At 320 dpi this gives 5 × 320 × 0.6 / 768 = 1.25.
    if (dpi > 0) return 5 * dpi * 0.6f / 768;
    if (screenHeight < 500) return 0.85f;
    if (screenHeight < 800) return 1.3f;
    return 1.7f;
}

void SteeringController::start() {
    const ScreenInfo s = world().host().screen();
    const float w = float(std::max(s.width, 1)), h = float(std::max(s.height, 1));
    myMagicScaler = magicScalerFor(s.height, s.dpi);
    uiCoeff = 768 / h;
    screenWidthDiff = w * 768 / h * 0.5f;
    screenHeightDiff = 384;
    halfScreenWidth = w * 0.5f;
    halfScreenHeight = h * 0.4f;
    myMagicScalerTimesUiCoeff = myMagicScaler * uiCoeff;
    myMagicScalerTimesUiCoeffLimited = std::clamp(myMagicScalerTimesUiCoeff, 0.75f, 1.3f);

    World& world = this->world();
    if (GameObject* wheel = world.find("Sprite_Wheel")) {
        Transform& t = wheel->transform();
        const Vec3 p = t.localPosition();
        screenJoystickStartPoint = {50, p.y};
        // Interface x is counted from the middle: on a 1920 × 1080 screen, 50 × 0.711 - 682.7 is
        // about -647.
        t.setLocalPosition({50 * uiCoeff - screenWidthDiff, p.y, p.z});
        t.setLocalScale(Vec3(myMagicScalerTimesUiCoeff, myMagicScalerTimesUiCoeff, 1));
    }
    // On top of the scale the layout gave them (smaller on a narrow screen).
    for (const char* name : {"Panel_Right_Digital_Buttons", "Panel_Left_Digital_Buttons"})
        if (GameObject* panel = world.find(name)) {
            Transform& t = panel->transform();
            t.setLocalScale(t.localScale() * Vec3(myMagicScalerTimesUiCoeffLimited, myMagicScalerTimesUiCoeffLimited, 1));
        }
}

void SteeringController::update() {
    if (GameStateManager::controllerMode == ControllerMode::WHEEL) steer(time().deltaTime);
}

void SteeringController::steer(float dt) {
    const float radius = 110 * myMagicScaler;
    const float centre = screenJoystickStartPoint.x + radius;
    bool touched = false;
    for (const Touch& t : world().input().touches()) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        if (t.position.x < halfScreenWidth && t.position.y < halfScreenHeight) {
            const float xDiff = t.position.x - centre;
            // With a scaler of 1.25 the radius is 137.5 and the centre 187.5, so a touch at 256.25
            // gives 0.5. With several touches in the zone the last one counts.
            horizontalAxis = std::clamp(xDiff / radius, -1.0f, 1.0f);
            touched = true;
        }
    }
    // The clamp stops a long frame from carrying the wheel past centre; a 0.02 s frame takes off
    // 14 % of the offset.
    if (!touched) horizontalAxis = horizontalAxis + (0 - horizontalAxis) * std::clamp(dt * returnDamping, 0.0f, 1.0f);
}

}  // namespace cc
