#pragma once
// Moves the wheels and the shadow after the body's lean: each follower takes its dummy's position
// and a share of its rotation; the player's car also lifts the wheels for a touch of suspension.

#include "platform/engine/component.h"

namespace cc {

class WheelMover : public Component {
public:
    bool isAI = false;

    void start() override;
    void update() override;
    // A suspect's dummies and followers, under the active suspect car (named with "_opponent").
    void initWheelsForAI();

private:
    void followWheels();
    Transform* dummyToFollowFL = nullptr;
    Transform* dummyToFollowFR = nullptr;
    Transform* dummyToFollowRL = nullptr;
    Transform* dummyToFollowRR = nullptr;
    Transform* wheelTransformFL = nullptr;
    Transform* wheelTransformFR = nullptr;
    Transform* wheelTransformRL = nullptr;
    Transform* wheelTransformRR = nullptr;
    Transform* wheelFL = nullptr;  // suspension objects, player's car only
    Transform* wheelFR = nullptr;
    Transform* wheelRL = nullptr;
    Transform* wheelRR = nullptr;
    float wheelFirstPosY_FL = 0, wheelFirstPosY_FR = 0, wheelFirstPosY_RL = 0, wheelFirstPosY_RR = 0;
    Transform* dummyToFollowShadow = nullptr;
    Transform* shadowTransform = nullptr;
    float shadowFirstRotX = 0;     // degrees
};

}  // namespace cc
