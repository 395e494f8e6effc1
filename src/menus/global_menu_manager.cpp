/*
 * Runs the button lock as a countdown in static fields, which both the per-frame update and each
 * guarded press bring up to date through tick.
 */
#include "menus/global_menu_manager.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace cc {

void GlobalMenuManager::tick(double now) {
    menuTimer = std::max(menuTimer - float(now - lastRealTime), -1.0f);  // held at -1 when free
    // A timer at exactly 0 still counts as locked.
    menuButtonMode = menuTimer >= 0 ? MenuButtonMode::Animating : MenuButtonMode::Ready;
    lastRealTime = now;
}

bool GlobalMenuManager::tryPress(double now) {
    // Settles the time elapsed since the last tick first, so an expired lock cannot refuse this
    // press.
    tick(now);
    if (menuButtonMode == MenuButtonMode::Animating) return false;
    menuButtonMode = MenuButtonMode::Animating;
    menuTimer = delay;
    return true;
}

void GlobalMenuManager::restoreInitialValues() {
    delay = 0.75f;
    menuTimer = -1;
    lastRealTime = 0;
    menuButtonMode = MenuButtonMode::Ready;
}

void GlobalMenuManager::update() { tick(time().realtimeSinceStartup); }

}  // namespace cc
