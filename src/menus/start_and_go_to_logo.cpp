/*
 * Lowers the quality level on awake, then a routine reads the played-once state before it waits
 * and changes scene.
 */
#include "menus/start_and_go_to_logo.h"

#include "menus/game_startup.h"
#include "platform/engine/world.h"

namespace cc {

void StartAndGoToLogo::awake() { world().host().setQualityLevel(0); }

void StartAndGoToLogo::start() { startRoutine(goToLogo()); }

Routine StartAndGoToLogo::goToLogo() {
    GameStartup::readPlayedOnce();
    co_await waitSeconds(kWaitSeconds);
    world().scenes().loadScene("primes");
}

}  // namespace cc
