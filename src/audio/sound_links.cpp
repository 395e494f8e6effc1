/*
 * Passes each call straight on to SaveGameManager or GameStateManager and keeps no state of its
 * own.
 */
#include "audio/sound_links.h"

#include "core/game_state_manager.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"

namespace cc {

bool SoundLinks::getPlayedOnce() { return SaveGameManager::getPlayedOnce(); }
void SoundLinks::savePlayedOnce(bool played) { SaveGameManager::savePlayedOnce(played); }
float SoundLinks::getMusicVolume() { return SaveGameManager::getMusicVolume(); }
void SoundLinks::saveMusicVolume(float volume) { SaveGameManager::saveMusicVolume(volume); }
float SoundLinks::getSoundVolume() { return SaveGameManager::getSoundVolume(); }
void SoundLinks::saveSoundVolume(float volume) { SaveGameManager::saveSoundVolume(volume); }
// Unbound, the storage units start again empty in memory.
void SoundLinks::resetStoredSettings() { SaveGameManager::unbind(); }

// Hands out the static itself, so a track number assigned through the reference is still there in
// the next race.
int& SoundLinks::lastPlayedMusicNo() { return GameStateManager::lastPlayedMusicNo; }
// The world argument is not used here or below: the answer comes from process-wide state.
bool SoundLinks::rainyLevel(const World&) { return GameStateManager::rainyLevel(); }
bool SoundLinks::policeChase(const World&) { return GameStateManager::gameMode == GameMode::POLICE; }

}  // namespace cc
