#pragma once
// A one-call button of the race interface: a touch that goes down and comes up inside its box calls
// its handler by name on the target object ("HUDManager" unless told otherwise). A disabled button
// (its widget's buttonEnabled false) or a hidden one ignores touches.

#include <string>

#include "platform/engine/component.h"

namespace cc {

class HudWidget;

class HudButton : public Component {
public:
    std::string handler;                 // e.g. "pausePressed"
    std::string targetName = "HUDManager";
    float halfWidth = 90, halfHeight = 32;  // interface units around the object's position

    void start() override;
    void update() override;
    // The click, as a touch or a test delivers it; false when disabled or without a target.
    bool press();
    // Interface units (768 tall, origin at the centre, y up) of a touch pixel on a screen.
    static void pixelToInterface(float px, float py, int screenW, int screenH, float& ux, float& uy);

private:
    bool contains(float ux, float uy) const;
    GameObject* target_ = nullptr;
    HudWidget* widget_ = nullptr;
    int downFinger_ = -1;
};

}  // namespace cc
