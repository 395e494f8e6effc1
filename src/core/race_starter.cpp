/*
 * After `delay`, moves the game from STARTING to RUNNING; another state is left alone.
 */
#include "core/race_starter.h"

#include "core/game_state_manager.h"

namespace cc {

void RaceStarter::start() {
    invoke(
        [] {
            if (GameStateManager::gameState == GameState::STARTING) GameStateManager::gameState = GameState::RUNNING;
        },
        delay);
}

}  // namespace cc
