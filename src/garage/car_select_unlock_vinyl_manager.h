#pragma once
// The vinyl manager of the garage ("CarSelectUnlockVinylManager"): the padlocks of the vinyl list for the shown
// car, and buying a vinyl: a vinyl button passes itself to unlockVinyl (no vinyl and bought ones apply at once, any
// other is tried on the car), the apply button pays for the trial through the ShopManager, cancel
// puts the car's own vinyl back.

#include <array>

#include "garage/car_select_unlock_list.h"
#include "platform/engine/component.h"

namespace cc {

class CarSelectOSDManager;
class ShopManager;

class CarSelectUnlockVinylManager : public Component {
public:
    static constexpr const std::array<int, 31>& VINYL_COSTS = cc::VINYL_COSTS;

    CarSelectOSDManager* carSelectOSDManager = nullptr;  // found by name when the scene starts
    ShopManager* shopManager = nullptr;
    int curVinylNoToBuy = 0;

    void awake() override;
    void start() override;
    // Takes the garage and its lists now (the garage calls this before it first shows a car).
    void attach(CarSelectOSDManager& osd);

    void updateLocks(int carID);
    void unlock(int n) { list_.unlock(n); }
    void lockk(int n) { list_.lockk(n); }
    void unlockVinyl(GameObject& vinylObj);
    void applyVinylPressed();
    void cancelVinylPressed();
    int getVinylCost(int vinylNo) const { return list_.cost(vinylNo); }

    CarSelectUnlockList& list() { return list_; }

private:
    CarSelectUnlockList list_;
};

}  // namespace cc
