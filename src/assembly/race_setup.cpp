/*
 * Fills the GameStateManager statics for one race from a mode name, a level name and a car number.
 * Both names are resolved before the first write, so an unknown one leaves the race state as it
 * was. Later steps overwrite earlier ones for the police and daily modes, so the order of the
 * assignments matters.
 */
#include "assembly/race_setup.h"

#include "core/game_state_manager.h"
#include "modeselect/location_offers.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"

namespace cc {

namespace {
// An index into these tables is cast to GameMode, so both must follow that enum's order and each
// other's.
constexpr const char* kModes[5] = {"SPRINT", "TIME_ATTACK", "RELAX", "DAILY", "POLICE"};
constexpr const char* kModeTexts[5] = {"Endless (One-Way)", "Time Trial", "Relax", "Daily Bonus", "Police Chase"};

int indexOf(const std::string& name, const char* const* names, int n) {
    for (int i = 0; i < n; ++i)
        if (name == names[i]) return i;
    return -1;
}
}  // namespace

std::string setUpRaceFromCommandLine(const std::string& mode, const std::string& level, int car, bool twoWay,
                                     std::string& error) {
    const int m = mode.empty() ? 0 : indexOf(mode, kModes, 5);
    const LocationOffer* l = level.empty() ? nullptr : offerForId(level);
    // When both names are unknown, only the mode is reported.
    if (m < 0 || (!level.empty() && !l)) {
        error = m < 0 ? "unknown mode " + mode : "unknown level " + level;
        return {};
    }
    using G = GameStateManager;
    G::gameMode = GameMode(m);
    G::selectedLevel = l ? l->level : Level::SUBURB;
    // The two-way flag counts only together with SPRINT; with another mode it is dropped without
    // an error.
    G::difficultyMode = twoWay && G::gameMode == GameMode::SPRINT ? DifficultyMode::CIFT_YON : DifficultyMode::TEK_YON;
    G::gameModeStr = G::difficultyMode == DifficultyMode::CIFT_YON ? "Endless (Two-Way)" : kModeTexts[m];
    // Car IDs count from 1 and selectedCarNo from 0: car 5 gives 4, while 0 or an ID above
    // MAX_CAR_ID gives 0.
    G::selectedCarNo = (car >= 1 && car <= G::MAX_CAR_ID ? car : 1) - 1;
    if (G::gameMode == GameMode::POLICE) G::selectedCarNo = G::POLICE_ID - 1;
    G::carColor = {0.85f, 0.1f, 0.1f, 1};  // the first palette colour
    G::carMaterialNo = 1;
    if (G::gameMode == GameMode::DAILY) {
        G::carSpeed = 74;
        G::carHandling = 70;
        G::carBraking = 45;
        // Replaces the index worked out above, so the car argument has no effect in this mode.
        G::selectedCarNo = -1;
    }
    if (G::gameMode == GameMode::RELAX) G::trafficDensity = 12;
    // The settings the main menu would load from storage.
    G::gfxQuality = SecureSaveGameManager::getGoogleGFXQuality();
    G::leftHandTrafficEnabled = SecureSaveGameManager::getLeftHandTrafficEnabled();
    G::accOffset = SaveGameManager::getCalibrationOffset();
    // Arrow keys on a desktop; tilt would need a device.
    G::controllerMode = ControllerMode::DIGITAL;
    G::accelerationMode = AccelerationMode::MANUAL;
    G::menuToLoad = "game";
    return G::getSelectedLevelName();
}

}  // namespace cc
