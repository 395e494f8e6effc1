// CarSelectCustomisation, the wheel and vinyl tabs: designs tried on the car and its reflection,
// bought or put back.

#include <algorithm>

#include "audio/sound_manager.h"
#include "economy/shop_manager.h"
#include "economy/upgrade_cost.h"
#include "garage/car_properties.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "garage/car_select_unlock_list.h"

namespace cc {

// A number outside the table costs 0 instead of reading past its end, and so does any number
// without a car. A table price of 1000 with a multiplier of 1.5 gives 1500.
float CarSelectCustomisation::getCurWheelCost(int wheelNo) const {
    const CarProperties* p = car();
    const int table = wheelNo >= 0 && wheelNo < int(WHEEL_COSTS.size()) ? WHEEL_COSTS[size_t(wheelNo)] : 0;
    return p ? float(table) * p->getGeneralCostMultiplier() : 0;
}

void CarSelectCustomisation::buyWheel(int wheelNo) {
    // The price is worked out again here for the car shown at this moment; the minus sign makes
    // addMoney take it.
    if (osd_.shopManager) osd_.shopManager->addMoney(-chargedPrice(getCurWheelCost(wheelNo)));
    if (osd_.soundManager) osd_.soundManager->playGUIPurchaseSuccess();
}

// Makes a wheel the car's own: besides the look, it updates both the garage's curWheel entry,
// which cancelNewWheel reads, and the car's record. The range check comes first, so a bad number
// changes neither.
void CarSelectCustomisation::applyWheel(int wheelNo) {
    CarProperties* p = car();
    if (!p || wheelNo < 0 || wheelNo >= int(WHEEL_COSTS.size())) return;
    closeWheelApplyPanel();
    moveWheelSelectorTo(wheelNo);
    changeAllTekers(wheelNo);
    osd_.curWheel[size_t(osd_.curCar)] = wheelNo;
    p->setCurWheelNo(wheelNo);
}

// Changes only the look. curWheel and the car's record keep the old number, which is what lets
// cancelNewWheel undo the trial.
void CarSelectCustomisation::tryNewWheel(int wheelNo) {
    moveWheelSelectorTo(wheelNo);
    changeAllTekers(wheelNo);
    openWheelApplyPanel();
    setCostLabel(CustomObj::applyWheelCostLabel, getCurWheelCost(wheelNo));
}

void CarSelectCustomisation::cancelNewWheel() {
    // Going back is a normal apply of the recorded number, which also hides the buttons. If the
    // car has wheel 2 and 9 was tried, curWheel still holds 2, so applyWheel(2) runs. The bounds
    // check protects the index when no car is selected.
    if (osd_.curCar >= 0 && size_t(osd_.curCar) < osd_.curWheel.size()) applyWheel(osd_.curWheel[size_t(osd_.curCar)]);
}

void CarSelectCustomisation::openWheelApplyPanel() { showPair(CustomObj::wheelApplyCancelButtons, true); }
void CarSelectCustomisation::closeWheelApplyPanel() { showPair(CustomObj::wheelApplyCancelButtons, false); }

float CarSelectCustomisation::getCurVinylCost(int vinylNo) const {
    const CarProperties* p = car();
    // Unlike the wheels, number 0 skips the table: it stands for no vinyl and is free whatever the
    // entry holds.
    const int table = vinylNo > 0 && vinylNo < int(VINYL_COSTS.size()) ? VINYL_COSTS[size_t(vinylNo)] : 0;
    return p ? float(table) * p->getGeneralCostMultiplier() : 0;
}

void CarSelectCustomisation::buyVinyl(int vinylNo) {
    if (osd_.shopManager) osd_.shopManager->addMoney(-chargedPrice(getCurVinylCost(vinylNo)));
    if (osd_.soundManager) osd_.soundManager->playGUIPurchaseSuccess();
}

// Number 0 is accepted here, so taking the vinyl off is recorded like any other choice.
void CarSelectCustomisation::vinylPressed(int vinylNo) {
    CarProperties* p = car();
    if (!p || vinylNo < 0 || vinylNo >= int(VINYL_COSTS.size())) return;
    closeVinylApplyPanel();
    moveVinylSelectorTo(vinylNo);
    osd_.curVinyl[size_t(osd_.curCar)] = vinylNo;
    p->setCurVinylNo(vinylNo);
    showDecals(vinylNo, true);
}

// Shows the decals as vinylPressed does but records nothing, so curVinyl still names the vinyl to
// return to.
void CarSelectCustomisation::tryNewVinyl(int vinylNo) {
    moveVinylSelectorTo(vinylNo);
    showDecals(vinylNo, true);
    openVinylApplyPanel();
    setCostLabel(CustomObj::applyVinylCostLabel, getCurVinylCost(vinylNo));
}

void CarSelectCustomisation::cancelNewVinyl() {
    if (osd_.curCar >= 0 && size_t(osd_.curCar) < osd_.curVinyl.size()) vinylPressed(osd_.curVinyl[size_t(osd_.curCar)]);
}

void CarSelectCustomisation::openVinylApplyPanel() { showPair(CustomObj::vinylApplyCancelButtons, true); }
void CarSelectCustomisation::closeVinylApplyPanel() { showPair(CustomObj::vinylApplyCancelButtons, false); }

}  // namespace cc
