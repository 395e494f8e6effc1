/*
 * Settles stored values at start-up, judging a first launch by the played-once flag.
 * storeInstallMarkers() has to run before setUpAudioOnFirstLaunch(), which sets that flag; in the
 * other order the markers would not be stored. settleStoredValues() does not look at the flag.
 */
#include "persistence/save_data_startup.h"

#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"

namespace cc {

namespace {
// Dates before this were never stored (a missing date reads as 1990-01-01).
const DateTime kNeverBefore = DateTime::fromCivil(2000, 1, 1);
}  // namespace

void SaveDataStartup::storeInstallMarkers() {
    if (SaveGameManager::getPlayedOnce()) return;
    SecureSaveGameManager::saveInstalledAfter19(true);
    SecureSaveGameManager::saveInstalledAfter20(true);
    SecureSaveGameManager::saveInstalledAfter222(true);
}

StartupSettlement SaveDataStartup::settleStoredValues() {
    StartupSettlement s;
    if (SecureSaveGameManager::getFirstPlayedDate() < kNeverBefore) {
        SecureSaveGameManager::saveFirstPlayedDate();
        SecureSaveGameManager::saveCityHas2X(false);
        s.cityHas2X = false;
    } else if (!SecureSaveGameManager::getCityHas2X()) {
        s.cityHas2X = false;
    } else if (SaveGameManager::getLocation4Available()) {
        s.cityHas2X = true;
    } else {
        // Without location 4 the stored bonus is cleared too, so buying the location later does
        // not bring it back.
        s.cityHas2X = false;
        SecureSaveGameManager::saveCityHas2X(false);
    }
    if (SecureSaveGameManager::getV20FirstPlayedDate() < kNeverBefore)
        SecureSaveGameManager::saveV20FirstPlayedDate();
    if (SaveGameManager::getTotalMoney() < 0) {
        // The replacement is saved, so the next start finds a positive total and does not ask for
        // the notice again.
        SaveGameManager::saveTotalMoney(100000, true);
        s.showFree100K = true;
    }
    return s;
}

bool SaveDataStartup::setUpAudioOnFirstLaunch() {
    if (SaveGameManager::getPlayedOnce()) return false;
    SaveGameManager::saveMusicVolume(0.75f);
    SaveGameManager::saveSoundVolume(0.75f);
    // Written last: a launch cut short before this line sets the volumes again next time.
    SaveGameManager::savePlayedOnce(true);
    return true;
}

}  // namespace cc
