#include "content/game_content.h"

#include "content/audio/audio_content.h"
#include "content/audio/audio_sandbox_scene.h"
#include "content/scenes/sandbox_scene.h"
#include "platform/engine/world.h"

namespace cc {

void registerGameContent(World& world) {
    registerSandboxScene(world);
    registerAudioContent(world);
    registerAudioSandboxScene(world);
}

}  // namespace cc
