/*
 * Keeps buttons and padlocks in arrays indexed by item number, and decides from the stored
 * purchases what is locked and what must be paid for. bind must run first, since it supplies both
 * the scene objects and the kind's rules. A purchase then checks the cash, opens the padlock,
 * stores the item as bought and hands over to the caller's grant.
 */
#include "garage/car_select_unlock_list.h"

#include <charconv>
#include <string>

#include "core/object_lookup.h"
#include "economy/shop_manager.h"
#include "economy/upgrade_cost.h"
#include "persistence/save_batch.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/game_object.h"

namespace cc {

UnlockKind colorUnlocks() {
    // The last sold colour is 8 - 2 = 6, which leaves the final table entry outside the padlock
    // rule.
    return {"color", COLOR_COSTS, 3, int(COLOR_COSTS.size()) - 2, &SaveGameManager::getColorAvailableForCar,
            &SaveGameManager::saveColorAvailableForCar};
}
UnlockKind wheelUnlocks() {
    return {"wheel", WHEEL_COSTS, 4, int(WHEEL_COSTS.size()) - 1, &SaveGameManager::getWheelAvailableForCar,
            &SaveGameManager::saveWheelAvailableForCar};
}
UnlockKind vinylUnlocks() {
    return {"decal", VINYL_COSTS, 1, int(VINYL_COSTS.size()) - 1, &SaveGameManager::getVinylAvailableForCar,
            &SaveGameManager::saveVinylAvailableForCar};
}

// Skips five characters without checking which they are, then needs digits to the very end:
// "decal7x", "color" and "color-1" all give -1.
int CarSelectUnlockList::numberOf(std::string_view name) {
    if (name.size() <= 5) return -1;
    const std::string_view digits = name.substr(5);
    int n = -1;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return err == std::errc() && end == digits.data() + digits.size() && n >= 0 ? n : -1;
}

// A button or padlock that is not found leaves a null entry, so later numbers keep their index.
// The padlock is searched under its own button because they all share one name.
void CarSelectUnlockList::bind(GameObject& root, const UnlockKind& kind) {
    kind_ = kind;
    const size_t n = kind.costs.size();
    buttons_.assign(n, nullptr);
    locks_.assign(n, nullptr);
    for (size_t i = 0; i < n; ++i) {
        buttons_[i] = findNamed(root, std::string(kind.prefix) + std::to_string(i));
        if (buttons_[i]) locks_[i] = findNamed(*buttons_[i], "Button_Lock");
    }
}

// Numbers outside the sold range are not touched.
void CarSelectUnlockList::updateLocks(int carID) {
    for (int n = kind_.firstLocked; n <= kind_.lastLocked; ++n) {
        if (kind_.isAvailable && kind_.isAvailable(n, carID)) unlock(n);
        else lockk(n);
    }
}

void CarSelectUnlockList::unlock(int number) {
    if (number >= 0 && size_t(number) < locks_.size() && locks_[size_t(number)]) locks_[size_t(number)]->setActive(false);
}

void CarSelectUnlockList::lockk(int number) {
    if (number >= 0 && size_t(number) < locks_.size() && locks_[size_t(number)]) locks_[size_t(number)]->setActive(true);
}

bool CarSelectUnlockList::isLocked(int number) const {
    return number >= 0 && size_t(number) < locks_.size() && locks_[size_t(number)] && locks_[size_t(number)]->activeSelf();
}

// Asks the stored purchases, not the padlock, so a padlock left from another car cannot change the
// answer.
bool CarSelectUnlockList::needsPurchase(int number, int carID) const {
    if (number < kind_.firstLocked || number > kind_.lastLocked) return false;
    return !(kind_.isAvailable && kind_.isAvailable(number, carID));
}

int CarSelectUnlockList::cost(int number) const {
    return number >= 0 && size_t(number) < kind_.costs.size() ? kind_.costs[size_t(number)] : 0;
}

bool CarSelectUnlockList::purchase(int n, int carID, float price, ShopManager* shop, const std::function<void()>& grant) {
    if (!shop) return false;
    const int cash = shop->getTotalMoney();
    // Cash equal to the price is enough. With 1200 in cash and a price of 3000, the dialog is
    // asked for the missing 1800 and nothing is unlocked.
    if (price > float(cash)) {
        shop->prepareNeedCashPanel(chargedPrice(price - float(cash)));
        return false;
    }
    {
        // The batch covers the stored purchase and everything grant saves. The inner block ends it
        // before true is returned. The cash is taken by grant, not here.
        SaveBatch together;
        unlock(n);
        if (kind_.saveAvailable) kind_.saveAvailable(n, carID, true);
        if (grant) grant();
    }
    return true;
}

GameObject* CarSelectUnlockList::button(int number) const {
    return number >= 0 && size_t(number) < buttons_.size() ? buttons_[size_t(number)] : nullptr;
}

}  // namespace cc
