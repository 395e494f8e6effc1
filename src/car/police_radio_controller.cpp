/*
 * Adds up physics time until it passes an interval, plays a random call, then draws the next
 * interval; outside POLICE mode start() switches the component off.
 */
#include "car/police_radio_controller.h"

#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"

namespace cc {

void PoliceRadioController::start() {
    if (GameStateManager::gameMode != GameMode::POLICE) {
        setEnabled(false);
        return;
    }
    if (GameObject* s = world().find("SoundManager")) soundManager = s->getComponent<SoundManager>();
}

void PoliceRadioController::fixedUpdate() {
    radioTimer += time().deltaTime;
    if (radioTimer > radioInterval) {
        if (soundManager) soundManager->playRandomPoliceRadio();
        // Counted even when there is no sound manager to play it.
        ++calls_;
        radioTimer = 0;
        radioInterval = float(random().range(14, 21));
    }
}

}  // namespace cc
