#pragma once
// Drives the menu car slowly along the menu road: the wheels spin with the speed, the car keeps
// nearGap..farGap units ahead of the camera (665..750 unless the scene frames it closer; speeding
// up when it falls back, braking with lit brake lights when it runs ahead) and the speed drifts up
// and down, re-drawn every five seconds, within [6, 11].

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace cc {

class Transform;

class MenuWheelMover : public Component {
public:
    Transform* wheelFL = nullptr;
    Transform* wheelFR = nullptr;
    Transform* wheelRL = nullptr;
    Transform* wheelRR = nullptr;
    bool stopsOn = false;
    GameObject* leftStop = nullptr;
    GameObject* rightStop = nullptr;
    GameObject* middleStop = nullptr;
    Transform* carTransform = nullptr;  // the car that moves (its root)
    Transform* carBody = nullptr;       // the object tagged "body", whose distance is kept
    float carSpeed = 9;
    float speedTimer = 0;
    float speedChanger = -0.8f;
    int speedUpDown = -1;
    float cameraTimer = 0;
    float cameraChanger = 0.7f;
    int cameraUpDown = 1;

    float nearGap = 665, farGap = 750;  // world units of the body ahead of the camera

    static constexpr float MIN_SPEED = 6, MAX_SPEED = 11;
    static constexpr float DRIFT_SECONDS = 5;

    void start() override;
    void update() override;
    void turnStopsOn(bool so);

private:
    Routine changeCarSpeed();
    Transform* camera_ = nullptr;
};

}  // namespace cc
