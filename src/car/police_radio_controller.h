#pragma once
// Police radio chatter during the chase: a random call every 14-21 s, the first just after 11 s.

#include "platform/engine/component.h"

namespace cc {

class SoundManager;

class PoliceRadioController : public Component {
public:
    void start() override;
    void fixedUpdate() override;

    float getRadioInterval() const { return radioInterval; }
    int getCallCount() const { return calls_; }

private:
    float radioInterval = 11;  // seconds
    float radioTimer = 0;
    SoundManager* soundManager = nullptr;
    int calls_ = 0;
};

}  // namespace cc
