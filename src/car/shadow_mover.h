#pragma once
// Keeps an object on a dummy: its z and x, and the dummy's yaw and roll over its own pitch.
// Used for the copied ground light of the headlight flash.

#include "platform/engine/component.h"

namespace cc {

class ShadowMover : public Component {
public:
    void start() override;
    void update() override;
    void setDummy(Transform* dummy) { dummyToFollow = dummy; }

private:
    Transform* dummyToFollow = nullptr;
    float firstRotX = 0;  // degrees
};

}  // namespace cc
