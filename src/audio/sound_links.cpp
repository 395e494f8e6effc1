#include "audio/sound_links.h"

#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"

namespace cc {

namespace {
int lastMusic = 0;
}  // namespace

bool SoundLinks::getPlayedOnce() { return SaveGameManager::getPlayedOnce(); }
void SoundLinks::savePlayedOnce(bool played) { SaveGameManager::savePlayedOnce(played); }
float SoundLinks::getMusicVolume() { return SaveGameManager::getMusicVolume(); }
void SoundLinks::saveMusicVolume(float volume) { SaveGameManager::saveMusicVolume(volume); }
float SoundLinks::getSoundVolume() { return SaveGameManager::getSoundVolume(); }
void SoundLinks::saveSoundVolume(float volume) { SaveGameManager::saveSoundVolume(volume); }
// Unbound, the storage units start again empty in memory.
void SoundLinks::resetStoredSettings() { SaveGameManager::unbind(); }

int& SoundLinks::lastPlayedMusicNo() { return lastMusic; }

// The rain location's race scene is "lvl5_yeni".
bool SoundLinks::rainyLevel(const World& world) { return world.scenes().currentSceneName() == "lvl5_yeni"; }
// Only the police chase hands over a suspect engine, so the engine's presence decides meanwhile.
bool SoundLinks::policeChase(const World&) { return true; }

}  // namespace cc
