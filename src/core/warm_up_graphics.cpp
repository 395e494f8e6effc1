#include "core/warm_up_graphics.h"

#include "core/game_state_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace cc {

void WarmUpGraphics::start() { startRoutine(warmUp()); }

Routine WarmUpGraphics::warmUp() {
    GameObject* body = world().findWithTag("body");
    const float playerZ = body ? body->transform().position().z : 0;
    for (GameObject* o : objects) {
        if (!o) continue;
        Transform& t = o->transform();
        const Vec3 was = t.position();
        t.setPosition({10, was.y, playerZ});
        co_await waitSeconds(0.001);  // drawn once in the next frame
        t.setPosition(was);
    }
    GameStateManager::graphicsWarmedUp = true;
}

}  // namespace cc
