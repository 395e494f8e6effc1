#pragma once
// The on-screen buttons of the race controls. The interface toolkit's button on the same object
// calls each one's press handler (also bound as "OnPress") with true when a touch goes down on it
// and false when it is released, and the steering buttons' drag handler with the object under the
// moving touch (or nothing). Add the UiButton before these components.
// Each finds the HUDManager (object "HUDManager") when the scene starts.

#include "platform/engine/component.h"

namespace cc {

class HUDManager;

// Shared by the one-call buttons: the HUD look-up and the handler binding.
class ControlButton : public Component {
public:
    void awake() override;
    void start() override;
    virtual void OnPress(bool isPressed) = 0;

protected:
    HUDManager* hudManager = nullptr;
};

class GasButton : public ControlButton {
public:
    void OnPress(bool isPressed) override;
};

class BrakeButton : public ControlButton {
public:
    void OnPress(bool isPressed) override;
};

class SelektorButton : public ControlButton {
public:
    void OnPress(bool isPressed) override;
};

class RightButton;

// Steering left; a touch that slides onto the right button steers right instead.
class LeftButton : public ControlButton {
public:
    GameObject* rightButton = nullptr;
    bool overRight = false;
    bool overThis = false;

    void awake() override;
    void OnPress(bool isPressed) override;
    void OnDrag(GameObject* hovered);
};

class RightButton : public ControlButton {
public:
    GameObject* leftButton = nullptr;
    bool overLeft = false;
    bool overThis = false;

    void awake() override;
    void OnPress(bool isPressed) override;
    void OnDrag(GameObject* hovered);
};

}  // namespace cc
