#pragma once
// The colour manager of the garage ("CarSelectUnlockColorManager"): the padlocks of the colour list for the shown
// car, and buying a colour: a colour button passes itself to unlockColor (colours 0-2, bought ones and every police livery apply at once, any
// other is tried on the car), the apply button pays for the trial through the ShopManager, cancel
// puts the car's own colour back.

#include <array>

#include "garage/car_select_unlock_list.h"
#include "platform/engine/component.h"

namespace cc {

class CarSelectOSDManager;
class ShopManager;

class CarSelectUnlockColorManager : public Component {
public:
    static constexpr const std::array<int, 8>& COLOR_COSTS = cc::COLOR_COSTS;

    CarSelectOSDManager* carSelectOSDManager = nullptr;  // found by name when the scene starts
    ShopManager* shopManager = nullptr;
    int curColorNoToBuy = 0;

    void awake() override;
    void start() override;
    // Takes the garage and its lists now (the garage calls this before it first shows a car).
    void attach(CarSelectOSDManager& osd);

    void updateLocks(int carID);
    void unlock(int n) { list_.unlock(n); }
    // Unlike the padlocks of a closed tab that stayed as the previous car left them, these follow
    // the shown car whichever tab is open.
    void lockk(int n) { list_.lockk(n); }
    void unlockColor(GameObject& colorObj);
    void applyColorPressed();
    void cancelColorPressed();
    int getColorCost(int colorNo) const { return list_.cost(colorNo); }
    void lockAll() {}  // a car not owned keeps the padlocks as they are
    void disableAllLocks();  // the police car: its liveries 3 and 5 are free
    void setCurColorNoToBuy(int colorNo) { curColorNoToBuy = colorNo; }

    CarSelectUnlockList& list() { return list_; }

private:
    CarSelectUnlockList list_;
};

}  // namespace cc
