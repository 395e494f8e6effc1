#include "garage/car_select_unlock_vinyl_manager.h"

#include "economy/shop_manager.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/handler.h"
#include "platform/engine/world.h"

namespace cc {

void CarSelectUnlockVinylManager::awake() {
    bindHandler("unlockVinyl", HandlerFn([this](const HandlerArg& a) {
        if (GameObject* const* o = argAs<GameObject*>(a); o && *o) unlockVinyl(**o);
    }));
    bindHandler("applyVinylPressed", [this] { applyVinylPressed(); });
    bindHandler("cancelVinylPressed", [this] { cancelVinylPressed(); });
}

void CarSelectUnlockVinylManager::start() {
    if (carSelectOSDManager) return;
    if (GameObject* o = world().find("CarSelectOSDManager"))
        if (auto* osd = o->getComponent<CarSelectOSDManager>()) attach(*osd);
}

void CarSelectUnlockVinylManager::attach(CarSelectOSDManager& osd) {
    carSelectOSDManager = &osd;
    shopManager = osd.shopManager;
    if (!shopManager)
        if (GameObject* o = world().find("ShopManager")) shopManager = o->getComponent<ShopManager>();
    if (osd.uiRoot) list_.bind(*osd.uiRoot, vinylUnlocks());
}

void CarSelectUnlockVinylManager::updateLocks(int carID) { list_.updateLocks(carID); }

void CarSelectUnlockVinylManager::unlockVinyl(GameObject& vinylObj) {
    if (!carSelectOSDManager) return;
    const int n = CarSelectUnlockList::numberOf(vinylObj.name());
    if (n < 0 || n >= int(VINYL_COSTS.size())) return;
    CarSelectCustomisation& c = carSelectOSDManager->customisation();
    if (!list_.needsPurchase(n, carSelectOSDManager->getCurCarID())) {
        c.vinylPressed(n);
        return;
    }
    curVinylNoToBuy = n;
    c.tryNewVinyl(n);
}

void CarSelectUnlockVinylManager::applyVinylPressed() {
    if (!carSelectOSDManager) return;
    CarSelectCustomisation& c = carSelectOSDManager->customisation();
    const int n = curVinylNoToBuy;
    list_.purchase(n, carSelectOSDManager->getCurCarID(), c.getCurVinylCost(n), shopManager, [&c, n] {
        c.vinylPressed(n);
        c.buyVinyl(n);
    });
}

void CarSelectUnlockVinylManager::cancelVinylPressed() {
    if (carSelectOSDManager) carSelectOSDManager->customisation().cancelNewVinyl();
}

}  // namespace cc
