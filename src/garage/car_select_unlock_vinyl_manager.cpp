/*
 * Fills in the shared purchase course for vinyls: a pressed button becomes a number, and the
 * number is applied or remembered in curVinylNoToBuy for the apply button.
 */
#include "garage/car_select_unlock_vinyl_manager.h"

#include "garage/car_select_customisation.h"

namespace cc {

// The entries follow the field order of Calls. closeApply stays null because vinylPressed hides
// the button pair itself.
CarSelectUnlockVinylManager::CarSelectUnlockVinylManager()
    : CarSelectUnlockManager(vinylUnlocks, {&CarSelectCustomisation::vinylPressed, &CarSelectCustomisation::tryNewVinyl,
                                            &CarSelectCustomisation::getCurVinylCost, &CarSelectCustomisation::buyVinyl,
                                            &CarSelectCustomisation::cancelNewVinyl}) {}

void CarSelectUnlockVinylManager::awake() {
    bindListHandlers("unlockVinyl", [this](GameObject& o) { unlockVinyl(o); }, "applyVinylPressed",
                     [this] { applyVinylPressed(); }, "cancelVinylPressed", [this] { cancelVinylPressed(); });
}

void CarSelectUnlockVinylManager::unlockVinyl(GameObject& vinylObj) {
    if (const int n = numberOf(vinylObj); n >= 0) choose(n, curVinylNoToBuy);
}

}  // namespace cc
