#pragma once
// Builds a scene's "SoundManager": the object, one child per audio source (named after the
// SoundManager field it fills) and the clip lists. Scene builders call it once per scene.

namespace cc {

class SoundManager;
class World;

struct SoundSceneOptions {
    bool race = false;  // engines, horns, sirens, effects and the race music
    bool rain = false;  // the rain loop (the rain location)
    // The player's siren: the police car's, or the ambulance's of the daily run.
    const char* playerSiren = "sfx/siren/police";
};

SoundManager* buildSoundManager(World& world, const SoundSceneOptions& options = {});

}  // namespace cc
