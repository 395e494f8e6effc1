#pragma once
// Builds a scene's "SoundManager": the object, one child per audio source (named after the
// SoundManager field it fills) and the clip lists. Scene builders call it once per scene.

namespace cc {

class AudioSource;
class GameObject;
class SoundManager;
class World;

struct SoundSceneOptions {
    bool race = false;  // engines, horns, sirens, effects and the race music
    bool rain = false;  // the rain loop and the thunder (the rain location)
    bool policeRadio = false;  // the radio calls of the police chase
    // The player's siren: the police car's, or the ambulance's of the daily run.
    const char* playerSiren = "sfx/siren/police";
};

SoundManager* buildSoundManager(World& world, const SoundSceneOptions& options = {});

// A car's own source on a child object: the suspect's "aiEngineAudioSource" (clip set later by the
// driving model) or a traffic ambulance's "siren" ("sfx/siren/ambulance", looping).
AudioSource* addCarAudioSource(World& world, GameObject& car, const char* childName, const char* clipPath = nullptr,
                               bool loop = true);

}  // namespace cc
