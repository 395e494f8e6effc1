// CarSelectOSDManager's upgrade tab through CarSelectCustomisation: speed, handling and braking
// bought a level at a time, the rating bars scaled for 131 with the fully upgraded marks.

#include <string>

#include "audio/sound_manager.h"
#include "economy/shop_manager.h"
#include "economy/upgrade_cost.h"
#include "garage/car_properties.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "persistence/save_batch.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

namespace cc {

namespace {

// The scene objects that show one rating, grouped so that one routine can serve all three.
struct RatingObjects {
    CustomObj slider, value, marker, buyPanel, maxedPanel, cost;
};

// Rows are picked by int(r), so their order must match the values of Rating: speed at 0, handling
// at 1, braking at 2.
constexpr RatingObjects kRatings[3] = {
    {CustomObj::speedSlider, CustomObj::value_curSpeed, CustomObj::sprite_max_speed_indicator, CustomObj::panel_upgrade_speed,
     CustomObj::panel_speed_maxed_out, CustomObj::value_speed_upgrade_cost},
    {CustomObj::handlingSlider, CustomObj::value_curHandling, CustomObj::sprite_max_handling_indicator,
     CustomObj::panel_upgrade_handling, CustomObj::panel_handling_maxed_out, CustomObj::value_handling_upgrade_cost},
    {CustomObj::brakingSlider, CustomObj::value_curBraking, CustomObj::sprite_max_braking_indicator,
     CustomObj::panel_upgrade_braking, CustomObj::panel_braking_maxed_out, CustomObj::value_braking_upgrade_cost},
};

}  // namespace

// Refreshes everything the tab shows for one rating from the car's record. The panels and the
// price change only for an available car; the bar, the number and the marker change for any car.
// The price is also left in a member for buyUpgrade, so this has to run for the shown car before a
// purchase.
void CarSelectCustomisation::updateUpgrade(Rating r) {
    CarProperties* p = car();
    if (!p) return;
    const RatingObjects& o = kRatings[int(r)];
    const int level = r == Rating::Speed ? p->getSpeedLevel() : r == Rating::Handling ? p->getHandlingLevel() : p->getBrakingLevel();
    const float maxLevel = r == Rating::Speed      ? p->getMaxSpeedUpgradeLevel()
                           : r == Rating::Handling ? p->getMaxHandlingUpgradeLevel()
                                                   : p->getMaxBrakingUpgradeLevel();
    // Taken by reference, so the assignment below lands in the member that buyUpgrade charges.
    int& cost = r == Rating::Speed ? curSpeedUpgradeCost_ : r == Rating::Handling ? curHandlingUpgradeCost_ : curBrakingUpgradeCost_;
    if (p->isAvailable()) {
        // With a maximum of 4, a car at level 3 still gets the buy panel and one at level 4 gets
        // the maxed-out panel; the two are never both switched on here.
        const bool more = float(level) < maxLevel;
        if (GameObject* b = object(o.buyPanel)) b->setActive(more);
        if (GameObject* m = object(o.maxedPanel)) m->setActive(!more);
        // Priced from the level the car has now, so the label shows what the next step costs.
        cost = upgradeCost(p->getBaseUpgradeCost(), level);
        if (GameObject* l = object(o.cost))
            if (auto* label = l->getComponent<UiLabel>()) label->setText(std::to_string(cost));
    }
    const float value = r == Rating::Speed ? p->getCurSpeed() : r == Rating::Handling ? p->getCurHandling() : p->getCurBraking();
    const float full = r == Rating::Speed      ? p->getMaxSpeedUpgradeValue()
                       : r == Rating::Handling ? p->getMaxHandlingUpgradeValue()
                                               : p->getMaxBrakingUpgradeValue();
    // The slider takes a fraction of the scale: a rating of 65.5 sets it to 0.5, and 131 to 1.
    if (GameObject* s = object(o.slider))
        if (auto* slider = s->getComponent<UiSlider>()) slider->setValue(value / CustomLayout::RATING_SCALE);
    // The conversion to int cuts the fraction off, so 62.9 is shown as 62.
    if (GameObject* l = object(o.value))
        if (auto* label = l->getComponent<UiLabel>()) label->setText(std::to_string(int(value)));
    if (GameObject* m = object(o.marker)) {
        const Vec3 at = m->transform().localPosition();
        // The marker sits where the bar would end when fully upgraded. 262 / 131 gives 2 units per
        // point, so a full value of 45 puts it at local x = 90; y and z keep their places.
        m->transform().setLocalPosition({CustomLayout::RATING_BAR_WIDTH / CustomLayout::RATING_SCALE * full, at.y, at.z});
    }
}

// Charges the price that updateUpgrade last stored, so the amount taken is the one on the label.
// Without a car or a shop nothing happens.
void CarSelectCustomisation::buyUpgrade(Rating r) {
    CarProperties* p = car();
    if (!p || !osd_.shopManager) return;
    const int cost = r == Rating::Speed ? curSpeedUpgradeCost_ : r == Rating::Handling ? curHandlingUpgradeCost_ : curBrakingUpgradeCost_;
    const int cash = osd_.shopManager->getTotalMoney();
    if (cash < cost) {
        // The panel is given only the shortfall: 300 in cash against a price of 500 asks for 200.
        // Neither the level nor the cash has changed at this point.
        osd_.shopManager->prepareNeedCashPanel(cost - cash);
        return;
    }
    {
        SaveBatch together;  // the level and the cash that paid for it, in one write
        if (r == Rating::Speed) p->upSpeedLevel();
        else if (r == Rating::Handling) p->upHandlingLevel();
        else p->upBrakingLevel();
        osd_.shopManager->addMoney(-cost);
    }
    // Must follow the level change: it stores the price of the next level, and without it a second
    // press would pay the old price again.
    updateUpgrade(r);
    osd_.updateRatings();
    if (osd_.soundManager) osd_.soundManager->playGUIPurchaseSuccess();
}

void CarSelectCustomisation::upgradeSpeedPressed() { buyUpgrade(Rating::Speed); }
void CarSelectCustomisation::upgradeHandlingPressed() { buyUpgrade(Rating::Handling); }
void CarSelectCustomisation::upgradeBrakingPressed() { buyUpgrade(Rating::Braking); }
void CarSelectCustomisation::updateSpeedUpCostAndGUI() { updateUpgrade(Rating::Speed); }
void CarSelectCustomisation::updateHandlingUpCostAndGUI() { updateUpgrade(Rating::Handling); }
void CarSelectCustomisation::updateBrakingUpCostAndGUI() { updateUpgrade(Rating::Braking); }

}  // namespace cc
