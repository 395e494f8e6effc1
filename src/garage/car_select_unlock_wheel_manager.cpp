/*
 * Fills in the shared purchase course for wheels: a pressed button becomes a number, and the
 * number is applied or remembered in curWheelNoToBuy for the apply button.
 */
#include "garage/car_select_unlock_wheel_manager.h"

#include "garage/car_select_customisation.h"

namespace cc {

// The entries follow the field order of Calls. The last one hides the button pair even when
// applyWheel returns early for lack of a car.
CarSelectUnlockWheelManager::CarSelectUnlockWheelManager()
    : CarSelectUnlockManager(wheelUnlocks, {&CarSelectCustomisation::applyWheel, &CarSelectCustomisation::tryNewWheel,
                                            &CarSelectCustomisation::getCurWheelCost, &CarSelectCustomisation::buyWheel,
                                            &CarSelectCustomisation::cancelNewWheel,
                                            &CarSelectCustomisation::closeWheelApplyPanel}) {}

void CarSelectUnlockWheelManager::awake() {
    bindListHandlers("unlockWheel", [this](GameObject& o) { unlockWheel(o); }, "applyWheelPressed",
                     [this] { applyWheelPressed(); }, "cancelWheelPressed", [this] { cancelWheelPressed(); });
}

void CarSelectUnlockWheelManager::unlockWheel(GameObject& wheelObj) {
    if (const int n = numberOf(wheelObj); n >= 0) choose(n, curWheelNoToBuy);
}

}  // namespace cc
