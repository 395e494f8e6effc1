#pragma once
// What the audio controller reads from the rest of the game: the stored volume settings (through
// SaveGameManager) and the race state it depends on, in one place.

namespace cc {

class World;

struct SoundLinks {
    // Stored settings (the "persistent" unit's "playedOnce", "musicVolume", "soundVolume").
    static bool getPlayedOnce();
    static void savePlayedOnce(bool played);
    static float getMusicVolume();
    static void saveMusicVolume(float volume);
    static float getSoundVolume();
    static void saveSoundVolume(float volume);

    // Index of the last race track played in this process, 0 before the first race.
    static int& lastPlayedMusicNo();
    // The race runs in the rain location / is a police chase.
    static bool rainyLevel(const World& world);
    static bool policeChase(const World& world);

    // Forget the stored settings (tests of the first launch): unbinds the save layer.
    static void resetStoredSettings();
};

}  // namespace cc
