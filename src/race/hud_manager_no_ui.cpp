/*
 * Starts and ends a race with nothing drawn over it. The start step finds the car and the sound
 * manager and turns the saved control settings into the modes kept in GameStateManager. The
 * per-frame step then reads that shared state for the crash that ends a SPRINT run and hands the
 * closing work to a routine.
 */
#include "race/hud_manager_no_ui.h"

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "persistence/save_game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/world.h"

namespace cc {

void HUDManagerNoUI::start() {
    World& w = world();
    if (GameObject* s = w.find("SoundManager")) soundManager = s->getComponent<SoundManager>();
    if (GameObject* body = w.findWithTag("body")) carMover = body->getComponent<CarMover>();
    const std::string acc = SaveGameManager::getAccelerationMode();
    // An empty setting counts as MANUAL; a stored text other than "MANUAL" gives AUTO.
    const AccelerationMode a = (acc.empty() || acc == "MANUAL") ? AccelerationMode::MANUAL : AccelerationMode::AUTO;
    w.host().setScreenSleepAllowed(a != AccelerationMode::AUTO);
    if (GameObject* music = w.find("MenuMusic"))
        if (soundManager)
            if (AudioSource* src = music->getComponent<AudioSource>()) soundManager->fadeoutAndDestroy(2, src);
    GameStateManager::gameState = GameState::STARTING;
    GameStateManager::gameState = GameState::RUNNING;
    const std::string steering = SaveGameManager::getSteeringMode();
    GameStateManager::controllerMode =
        (steering.empty() || steering == "TILT") ? ControllerMode::ANALOG : ControllerMode::DIGITAL;
    GameStateManager::accelerationMode = a;
    // Needs carMover found above, since both calls skip a null car. The state is already RUNNING,
    // but a release is not counted as a brake press.
    if (a == AccelerationMode::MANUAL) gasPressed(false);
    brakePressed(false);
}

void HUDManagerNoUI::update() {
    if (world().input().getKeyDown(Key::Back)) world().requestQuit();
    if (GameStateManager::gameMode == GameMode::SPRINT && GameStateManager::gameState == GameState::RUNNING &&
        GameStateManager::carState == CarState::CRASHED && !GameStateManager::leftExtraLife) {
        // Leaving RUNNING makes the condition false on the next frame, so finish() starts once per
        // crash.
        GameStateManager::gameState = GameState::FINISHED;
        startRoutine(finish());
    }
}

Routine HUDManagerNoUI::finish() {
    co_await waitSeconds(GAME_OVER_DELAY);
    SaveGameManager::incrementTimesPlayed();
    if (soundManager) soundManager->fadeOutAllSounds(0.35f);
}

void HUDManagerNoUI::gasPressed(bool p) {
    if (carMover) carMover->setGasPressed(p);
}

void HUDManagerNoUI::brakePressed(bool p) {
    if (carMover) carMover->setBrakePressed(p);
    // The press is counted even when no car was found.
    if (p && GameStateManager::gameState == GameState::RUNNING) GameStateManager::timesBrakePressed += 1;
}

}  // namespace cc
