#include "core/global_menu_manager.h"

#include "platform/engine/time.h"

namespace cc {

bool GlobalMenuManager::tryPress() {
    if (menuButtonMode == MenuButtonMode::Animating) return false;
    menuButtonMode = MenuButtonMode::Animating;
    menuTimer = delay;
    return true;
}

void GlobalMenuManager::tick(double now) {
    menuTimer -= float(now - lastRealTime);
    menuButtonMode = menuTimer >= 0 ? MenuButtonMode::Animating : MenuButtonMode::Ready;
    lastRealTime = now;
}

void GlobalMenuManager::restoreInitialValues() {
    menuTimer = 0;
    lastRealTime = 0;
    menuButtonMode = MenuButtonMode::Ready;
}

// A new scene starts counting from now, so the time spent loading does not end a lock early.
void GlobalMenuManager::awake() { lastRealTime = time().realtimeSinceStartup; }
void GlobalMenuManager::update() { tick(time().realtimeSinceStartup); }

}  // namespace cc
