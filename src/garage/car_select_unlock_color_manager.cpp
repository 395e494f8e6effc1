/*
 * Sends a pressed colour button to the picker, to immediate application or to the shared
 * try-and-pay flow, using the customisation's paint operations handed over in the constructor.
 */
#include "garage/car_select_unlock_color_manager.h"

#include "garage/car_palette.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"

namespace cc {

// The order matters: apply, try, price, buy, cancel.
CarSelectUnlockColorManager::CarSelectUnlockColorManager()
    : CarSelectUnlockManager(colorUnlocks, {&CarSelectCustomisation::applyColor, &CarSelectCustomisation::tryNewColor,
                                            &CarSelectCustomisation::getCurPaintCost, &CarSelectCustomisation::buyColor,
                                            &CarSelectCustomisation::cancelNewColor}) {}

void CarSelectUnlockColorManager::awake() {
    bindListHandlers("unlockColor", [this](GameObject& o) { unlockColor(o); }, "applyColorPressed",
                     [this] { applyColorPressed(); }, "cancelColorPressed", [this] { cancelColorPressed(); });
}

void CarSelectUnlockColorManager::unlockColor(GameObject& colorObj) {
    const int n = numberOf(colorObj);
    if (n < 0) return;
    // Stored before the branches, so the apply button pays for this colour even when the picker
    // opens.
    curColorNoToBuy = n;
    if (n == CarPalette::CUSTOM_COLOR) {
        customisation().multiColorPressed();
        return;
    }
    if (carSelectOSDManager->isPoliceCar()) {
        customisation().applyColor(n);
        return;
    }
    choose(n, curColorNoToBuy);
}

// Hides two padlocks without storing a purchase, so a later updateLocks can show them again.
void CarSelectUnlockColorManager::disableAllLocks() {
    list_.unlock(3);
    list_.unlock(5);
}

}  // namespace cc
