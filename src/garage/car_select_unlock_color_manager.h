#pragma once
// The colour manager of the garage ("CarSelectUnlockColorManager"): the padlocks of the colour list
// for the shown car, and buying a colour. A colour button passes itself to unlockColor: the custom
// colour opens its picker; colours 0-2, bought ones and every police livery apply at once; any
// other is tried on the car, and the apply button pays for it through the ShopManager. Unlike the
// padlocks of a closed tab, which stay as the previous car left them, these follow the shown car
// whichever tab is open.

#include <array>

#include "garage/car_select_unlock_manager.h"

namespace cc {

class CarSelectUnlockColorManager : public CarSelectUnlockManager {
public:
    static constexpr const std::array<int, 8>& COLOR_COSTS = cc::COLOR_COSTS;

    CarSelectUnlockColorManager();

    int curColorNoToBuy = 0;

    void awake() override;
    void unlockColor(GameObject& colorObj);
    void applyColorPressed() { pay(curColorNoToBuy); }
    void cancelColorPressed() { cancel(); }
    int getColorCost(int colorNo) const { return list_.cost(colorNo); }
    void lockAll() {}  // a car not owned keeps the padlocks as they are
    void disableAllLocks();  // the police car: its liveries 3 and 5 are free
    void setCurColorNoToBuy(int colorNo) { curColorNoToBuy = colorNo; }
};

}  // namespace cc
