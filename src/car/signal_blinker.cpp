/*
 * Lights a lamp at once when the signal goes on, then a routine toggles it each time the frame
 * timer passes signalLength. The mirror flare is given the same state as the lamp, but only where
 * flares may be shown.
 */
#include "car/signal_blinker.h"

#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

void SignalBlinker::awake() {
    lamp = getComponent<MeshRenderer>();
    if (Transform* m = transform().find("signal_mirror")) signalMirror = &m->gameObject();
    if (!GameStateManager::canShowFlares()) setMirrorVisible(false);
}

void SignalBlinker::start() { setMirrorVisible(false); }

void SignalBlinker::setMirrorVisible(bool on) {
    if (signalMirror) signalMirror->setActive(on);
}

void SignalBlinker::setSignalOn(bool on) {
    curSignalTimer = 0;
    signalOn = on;
    if (lamp) lamp->setEnabled(on);
    if (GameStateManager::canShowFlares()) setMirrorVisible(on);
    // Stopping the old loop first keeps a repeated switch-on from leaving two loops toggling one
    // lamp.
    stopRoutine(blinkRoutine_);
    blinkRoutine_ = on ? startRoutine(blink()) : 0;
}

Routine SignalBlinker::blink() {
    while (signalOn) {
        if (curSignalTimer > signalLength) {
            const bool lit = lamp ? !lamp->enabled() : false;
            if (lamp) lamp->setEnabled(lit);
            if (GameStateManager::canShowFlares()) setMirrorVisible(lit);
            curSignalTimer = 0;
        }
        curSignalTimer += time().deltaTime;
        co_await nextFrame();
    }
}

}  // namespace cc
