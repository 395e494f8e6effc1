#pragma once
// The on-screen wheel (object "SteeringController"): a touch in the lower-left zone steers by its x
// offset from the wheel's centre; released, the wheel returns to centre exponentially.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class SteeringController : public Component {
public:
    void start() override;
    void update() override;

    float getHorizontal() const { return horizontalAxis; }  // -1..1

    // Wheel size factor for a screen: from the dpi when known, else by height in pixels.
    static float magicScalerFor(int screenHeight, float dpi);
    float getMyMagicScaler() const { return myMagicScaler; }
    float getMyMagicScalerTimesUiCoeffLimited() const { return myMagicScalerTimesUiCoeffLimited; }
    Vec2 getScreenJoystickStartPoint() const { return screenJoystickStartPoint; }

    // Steps the wheel for one frame from the current touches (update() calls it in WHEEL mode).
    void steer(float dt);

private:
    float horizontalAxis = 0;
    float returnDamping = 7;                 // per second
    Vec2 screenJoystickStartPoint{50, 0};    // left edge of the wheel, screen pixels
    float myMagicScaler = 1;                 // the wheel's radius is 110 × this, pixels
    float uiCoeff = 1;                       // interface units per screen pixel
    float screenWidthDiff = 0;               // half the interface width, interface units
    float screenHeightDiff = 384;
    float halfScreenWidth = 0, halfScreenHeight = 0;  // the wheel's touch zone, pixels
    float myMagicScalerTimesUiCoeff = 1;
    float myMagicScalerTimesUiCoeffLimited = 1;      // 0.75..1.3
};

}  // namespace cc
