#include "core/game_state_manager.h"

#include "core/location_entry.h"

namespace cc {

float GameStateManager::getMaxSpeed() { return carSpeed * 1.7f + 9; }
float GameStateManager::getBaseStrafeSpeed() { return carHandling * 2.95f + 710; }
float GameStateManager::getBraking() { return carBraking * 1.35f + 40; }

std::string GameStateManager::getSelectedLevelName() { return levelSceneName(selectedLevel); }

bool GameStateManager::canShowFlares() { return selectedLevel == Level::RAINY && gfxQuality == GfxQuality::HIGH; }
bool GameStateManager::darkRace() { return selectedLevel == Level::CITY_NIGHT || canShowFlares(); }
bool GameStateManager::nightMaterials() { return selectedLevel == Level::CITY_NIGHT || selectedLevel == Level::RAINY; }

std::string GameStateManager::carKey() {
    return gameMode == GameMode::DAILY ? std::string("_daily1") : std::to_string(selectedCarNo);
}

void GameStateManager::restoreInitialValues() { values_ = GameStateValues{}; }

}  // namespace cc
