#pragma once
// The vinyl manager of the garage ("CarSelectUnlockVinylManager"): the padlocks of the vinyl list
// for the shown car, and buying a vinyl. A vinyl button passes itself to unlockVinyl: no vinyl and
// bought ones apply at once; any other is tried on the car, and the apply button pays for it
// through the ShopManager.

#include <array>

#include "garage/car_select_unlock_manager.h"

namespace cc {

class CarSelectUnlockVinylManager : public CarSelectUnlockManager {
public:
    static constexpr const std::array<int, 31>& VINYL_COSTS = cc::VINYL_COSTS;

    CarSelectUnlockVinylManager();

    int curVinylNoToBuy = 0;

    void awake() override;
    void unlockVinyl(GameObject& vinylObj);
    void applyVinylPressed() { pay(curVinylNoToBuy); }
    void cancelVinylPressed() { cancel(); }
    int getVinylCost(int vinylNo) const { return list_.cost(vinylNo); }
};

}  // namespace cc
