#include "audio/sound_links.h"

#include "platform/engine/world.h"

namespace cc {

namespace {
// Until the save layer lands, settings live for the process only.
struct StoredSettings {
    bool playedOnce = false;
    float musicVolume = 0;  // the stored items' defaults
    float soundVolume = 0;
};
StoredSettings& stored() {
    static StoredSettings s;
    return s;
}
int lastMusic = 0;
}  // namespace

bool SoundLinks::getPlayedOnce() { return stored().playedOnce; }
void SoundLinks::savePlayedOnce(bool played) { stored().playedOnce = played; }
float SoundLinks::getMusicVolume() { return stored().musicVolume; }
void SoundLinks::saveMusicVolume(float volume) { stored().musicVolume = volume; }
float SoundLinks::getSoundVolume() { return stored().soundVolume; }
void SoundLinks::saveSoundVolume(float volume) { stored().soundVolume = volume; }
void SoundLinks::resetStoredSettings() { stored() = {}; }

int& SoundLinks::lastPlayedMusicNo() { return lastMusic; }

// The rain location's race scene is "lvl5_yeni".
bool SoundLinks::rainyLevel(const World& world) { return world.scenes().currentSceneName() == "lvl5_yeni"; }
// Only the police chase hands over a suspect engine, so the engine's presence decides meanwhile.
bool SoundLinks::policeChase(const World&) { return true; }

}  // namespace cc
