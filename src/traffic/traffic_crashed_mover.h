#pragma once
// The companion of every traffic car: holds its brake lights and turn signals and, while enabled,
// moves the car as a wreck — it loses speed, spins and drifts sideways until its TrafficMover
// blinks it out. A traffic car counts as crashed exactly while this component is enabled.

#include "platform/engine/component.h"

namespace cc {

class CarMover;
class SignalBlinker;
class SoundManager;
class TrafficMover;

class TrafficCrashedMover : public Component {
public:
    TrafficMover* trafficMover = nullptr;
    SignalBlinker* leftSignal = nullptr;   // "signal_left"
    SignalBlinker* rightSignal = nullptr;  // "signal_right"
    GameObject* leftStop = nullptr;        // "stop_left"
    GameObject* rightStop = nullptr;       // "stop_right"
    GameObject* leftStopMirror = nullptr;  // "left_flare_mirror" under the left brake light
    GameObject* rightStopMirror = nullptr; // "right_flare_mirror" under the right brake light
    int rotateRight = 1;                   // +1 spins and drifts towards +x, -1 towards -x
    bool stopsOn = false;

    void turnSignalsOn(bool so);           // hazard lights: both signals, only when both exist
    void turnStopsOn(bool so);
    void turnFlareMirrorsOff();
    void setRotateRight(int right) { rotateRight = right; }
    bool isStopsOn() const { return stopsOn; }

    // The player's car ran into this car: it becomes a wreck spinning away from the player's side,
    // slightly behind and slower than the player, with a horn and a hit.
    void knockOut(const CarMover& player, SoundManager* sound);

    void awake() override;
    void update() override;
};

}  // namespace cc
