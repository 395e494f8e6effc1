#pragma once
// The wheel manager of the garage ("CarSelectUnlockWheelManager"): the padlocks of the wheel list for the shown
// car, and buying a wheel: a wheel button passes itself to unlockWheel (wheels 0-3 and bought ones apply at once, any
// other is tried on the car), the apply button pays for the trial through the ShopManager, cancel
// puts the car's own wheel back.

#include <array>

#include "garage/car_select_unlock_list.h"
#include "platform/engine/component.h"

namespace cc {

class CarSelectOSDManager;
class ShopManager;

class CarSelectUnlockWheelManager : public Component {
public:
    static constexpr const std::array<int, 30>& WHEEL_COSTS = cc::WHEEL_COSTS;

    CarSelectOSDManager* carSelectOSDManager = nullptr;  // found by name when the scene starts
    ShopManager* shopManager = nullptr;
    int curWheelNoToBuy = 0;

    void awake() override;
    void start() override;
    // Takes the garage and its lists now (the garage calls this before it first shows a car).
    void attach(CarSelectOSDManager& osd);

    void updateLocks(int carID);
    void unlock(int n) { list_.unlock(n); }
    void lockk(int n) { list_.lockk(n); }
    void unlockWheel(GameObject& wheelObj);
    void applyWheelPressed();
    void cancelWheelPressed();
    int getWheelCost(int wheelNo) const { return list_.cost(wheelNo); }

    CarSelectUnlockList& list() { return list_; }

private:
    CarSelectUnlockList list_;
};

}  // namespace cc
