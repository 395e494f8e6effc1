#include "core/game_state_manager.h"

namespace cc {

float GameStateManager::getMaxSpeed() { return carSpeed * 1.7f + 9; }
float GameStateManager::getBaseStrafeSpeed() { return carHandling * 2.95f + 710; }
float GameStateManager::getBraking() { return carBraking * 1.35f + 40; }

std::string GameStateManager::getSelectedLevelName() {
    switch (selectedLevel) {
        case Level::SUBURB: return "lvl1_yeni";
        case Level::DESERT: return "lvl2_yeni";
        case Level::SNOW: return "lvl3_yeni";
        case Level::CITY_NIGHT: return "lvl4_yeni";
        case Level::RAINY: return "lvl5_yeni";
        case Level::AUTUMN: return "lvl6_yeni";
    }
    return "lvl1_yeni";
}

bool GameStateManager::canShowFlares() { return selectedLevel == Level::RAINY && gfxQuality == GfxQuality::HIGH; }
bool GameStateManager::darkRace() { return selectedLevel == Level::CITY_NIGHT || canShowFlares(); }
bool GameStateManager::nightMaterials() { return selectedLevel == Level::CITY_NIGHT || selectedLevel == Level::RAINY; }

std::string GameStateManager::carKey() {
    return gameMode == GameMode::DAILY ? std::string("_daily1") : std::to_string(selectedCarNo);
}

void GameStateManager::restoreInitialValues() { values_ = GameStateValues{}; }

}  // namespace cc
