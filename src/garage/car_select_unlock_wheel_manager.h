#pragma once
// The wheel manager of the garage ("CarSelectUnlockWheelManager"): the padlocks of the wheel list
// for the shown car, and buying a wheel. A wheel button passes itself to unlockWheel: wheels 0-3
// and bought ones apply at once; any other is tried on the car, and the apply button pays for it
// through the ShopManager.

#include <array>

#include "garage/car_select_unlock_manager.h"

namespace cc {

class CarSelectUnlockWheelManager : public CarSelectUnlockManager {
public:
    static constexpr const std::array<int, 30>& WHEEL_COSTS = cc::WHEEL_COSTS;

    CarSelectUnlockWheelManager();

    int curWheelNoToBuy = 0;

    void awake() override;
    void unlockWheel(GameObject& wheelObj);
    void applyWheelPressed() { pay(curWheelNoToBuy); }
    void cancelWheelPressed() { cancel(); }
    int getWheelCost(int wheelNo) const { return list_.cost(wheelNo); }
};

}  // namespace cc
