/*
 * Hands stored preferences and the results of the start-up checks to the running game by writing
 * static fields of Globals and GameStateManager, then starts the advertising and rewarded-video
 * services if the world has them. runAll is the whole sequence, while the logo scene calls two of
 * its parts directly. The parts share no object, just that static state and the save data behind
 * it.
 */
#include "menus/game_startup.h"

#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "persistence/save_data_startup.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/services/advertising_service.h"
#include "platform/services/replay_service.h"
#include "platform/services/rewarded_video_service.h"

namespace cc {

void GameStartup::readPlayedOnce() {
    Globals::playedOnce = SaveGameManager::getPlayedOnce();
    SaveDataStartup::storeInstallMarkers();
}

void GameStartup::settleStoredValues(World& world) {
    using G = GameStateManager;
    const StartupSettlement s = SaveDataStartup::settleStoredValues();
    Globals::cityHas2X = s.cityHas2X;
    // A false result writes nothing, so a notice still pending from an earlier call survives.
    if (s.showFree100K) G::showFree100K = true;  // kept until the garage has shown its notice
    if (SaveGameManager::getPlayedSpeedTutorial()) G::timesGamePlayedAfterVideoOffer = 10;
    G::gfxQuality = SecureSaveGameManager::getGoogleGFXQuality();
    world.host().setTargetFrameRate(60);
    const ReplayService* replay = world.service<ReplayService>();
    // Needs gfxQuality to be set already. The service is tested for null before isSupported, so a
    // world without one yields false.
    G::canRecordVideo = G::gfxQuality == GfxQuality::HIGH && replay && replay->isSupported();
    // Both services are optional; a null lookup skips the start.
    if (auto* ads = world.service<AdvertisingService>()) ads->start();
    if (auto* videos = world.service<RewardedVideoService>()) videos->start();
}

void GameStartup::loadStoredControls() {
    using G = GameStateManager;
    // An unknown stored text keeps the current mode; "", "TILT", "TOUCH" and "WHEEL" set it.
    const std::string steering = SaveGameManager::getSteeringMode();
    if (steering.empty() || steering == "TILT" || steering == "TOUCH" || steering == "WHEEL")
        G::controllerMode = SaveGameManager::controllerModeFromText(steering);
    G::accelerationMode = SaveGameManager::accelerationModeFromText(SaveGameManager::getAccelerationMode());
    G::leftHandTrafficEnabled = SecureSaveGameManager::getLeftHandTrafficEnabled();
    G::gfxQuality = SecureSaveGameManager::getGoogleGFXQuality();
    G::accOffset = SaveGameManager::getCalibrationOffset();
}

void GameStartup::runAll(World& world) {
    LocalizeAtlas::settle(world);
    readPlayedOnce();
    settleStoredValues(world);
    loadStoredControls();
}

}  // namespace cc
