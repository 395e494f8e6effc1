#pragma once
// A turn-signal lamp: blinks every 0.3 s while on; its child "signal_mirror" flare follows it in
// the dark races.

#include "platform/engine/component.h"

namespace cc {

class MeshRenderer;

class SignalBlinker : public Component {
public:
    bool signalOn = false;

    void awake() override;
    void start() override;
    void setSignalOn(bool on);

private:
    Routine blink();
    void setMirrorVisible(bool on);
    float signalLength = 0.3f;   // seconds between toggles
    float curSignalTimer = 0;
    GameObject* signalMirror = nullptr;
    MeshRenderer* lamp = nullptr;
    RoutineId blinkRoutine_ = 0;
};

}  // namespace cc
