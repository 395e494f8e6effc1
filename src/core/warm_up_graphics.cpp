#include "core/warm_up_graphics.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/render/particle_system.h"

namespace cc {

void WarmUpGraphics::start() {
    // The player's car was loaded when the scene was created: its effects join the list.
    if (GameObject* body = world().findWithTag("body")) {
        std::vector<ParticleSystem*> effects;
        body->getComponentsInChildren(effects, true);
        for (ParticleSystem* p : effects)
            if (std::find(objects.begin(), objects.end(), &p->gameObject()) == objects.end())
                objects.push_back(&p->gameObject());
    }
    startRoutine(warmUp());
}

Routine WarmUpGraphics::warmUp() {
    GameObject* body = world().findWithTag("body");
    const float playerZ = body ? body->transform().position().z : 0;
    for (GameObject* o : objects) {
        if (!o || !o->activeInHierarchy()) continue;  // an inactive object would draw nothing
        Transform& t = o->transform();
        const Vec3 was = t.position();
        t.setPosition({kBesideX, was.y, playerZ});
        ParticleSystem* p = o->getComponent<ParticleSystem>();
        const bool wasEmpty = p && p->count() == 0;
        if (wasEmpty) {
            const Random before = random();  // the race's draws stay as they would have been
            p->emit(1);
            random() = before;
        }
        co_await waitSeconds(0.001);  // drawn once in the next frame
        if (wasEmpty) p->clear();
        t.setPosition(was);
    }
    GameStateManager::graphicsWarmedUp = true;
}

}  // namespace cc
