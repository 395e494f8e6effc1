/*
 * Derives car figures, scene name and weather from the shared race statics. Nothing is cached, so
 * each call reflects the current selection and quality setting.
 */
#include "core/game_state_manager.h"

#include "core/location_entry.h"

namespace cc {

// The default rating of 55 gives 102.5.
float GameStateManager::getMaxSpeed() { return carSpeed * 1.7f + 9; }
float GameStateManager::getBaseStrafeSpeed() { return carHandling * 2.95f + 710; }
float GameStateManager::getBraking() { return carBraking * 1.35f + 40; }

std::string GameStateManager::getSelectedLevelName() {
    return levelSceneName(locationEntry(selectedLevel) ? selectedLevel : Level::SUBURB);
}

bool GameStateManager::snowingLevel() {
    // The entry is null for a level without a location, so it is tested before use.
    const LocationEntry* e = locationEntry(selectedLevel);
    return e && e->snowOn;
}
bool GameStateManager::rainyLevel() {
    const LocationEntry* e = locationEntry(selectedLevel);
    return e && e->rainOn;
}
bool GameStateManager::nightLevel() {
    const LocationEntry* e = locationEntry(selectedLevel);
    return e && e->isNight;
}
bool GameStateManager::canShowFlares() { return rainyLevel() && gfxQuality == GfxQuality::HIGH; }
bool GameStateManager::darkRace() { return nightLevel() || canShowFlares(); }
bool GameStateManager::nightMaterials() { return nightLevel() || rainyLevel(); }

std::string GameStateManager::carKey() {
    return gameMode == GameMode::DAILY ? std::string("_daily1") : std::to_string(selectedCarNo);
}

// Assigns in place: the public statics are references into values_, so they stay bound and read
// the initial values at once.
void GameStateManager::restoreInitialValues() { values_ = GameStateValues{}; }

}  // namespace cc
