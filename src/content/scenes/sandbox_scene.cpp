#include "content/scenes/sandbox_scene.h"

#include "platform/engine/world.h"

namespace cc {

void registerSandboxScene(World& world) {
    world.scenes().registerScene("sandbox", 0, [](World& w) {
        GameObject* root = w.createObject("Sandbox");
        (void)root;
    });
}

}  // namespace cc
