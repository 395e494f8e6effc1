#include "content/game_content.h"

#include "content/scenes/sandbox_scene.h"
#include "platform/engine/world.h"

namespace cc {

void registerGameContent(World& world) {
    registerSandboxScene(world);
}

}  // namespace cc
