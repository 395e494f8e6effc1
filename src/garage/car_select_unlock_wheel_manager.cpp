#include "garage/car_select_unlock_wheel_manager.h"

#include "economy/shop_manager.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/handler.h"
#include "platform/engine/world.h"

namespace cc {

void CarSelectUnlockWheelManager::awake() {
    bindHandler("unlockWheel", HandlerFn([this](const HandlerArg& a) {
        if (GameObject* const* o = argAs<GameObject*>(a); o && *o) unlockWheel(**o);
    }));
    bindHandler("applyWheelPressed", [this] { applyWheelPressed(); });
    bindHandler("cancelWheelPressed", [this] { cancelWheelPressed(); });
}

void CarSelectUnlockWheelManager::start() {
    if (carSelectOSDManager) return;
    if (GameObject* o = world().find("CarSelectOSDManager"))
        if (auto* osd = o->getComponent<CarSelectOSDManager>()) attach(*osd);
}

void CarSelectUnlockWheelManager::attach(CarSelectOSDManager& osd) {
    carSelectOSDManager = &osd;
    shopManager = osd.shopManager;
    if (!shopManager)
        if (GameObject* o = world().find("ShopManager")) shopManager = o->getComponent<ShopManager>();
    if (osd.uiRoot) list_.bind(*osd.uiRoot, wheelUnlocks());
}

void CarSelectUnlockWheelManager::updateLocks(int carID) { list_.updateLocks(carID); }

void CarSelectUnlockWheelManager::unlockWheel(GameObject& wheelObj) {
    if (!carSelectOSDManager) return;
    const int n = CarSelectUnlockList::numberOf(wheelObj.name());
    if (n < 0 || n >= int(WHEEL_COSTS.size())) return;
    CarSelectCustomisation& c = carSelectOSDManager->customisation();
    if (!list_.needsPurchase(n, carSelectOSDManager->getCurCarID())) {
        c.applyWheel(n);
        return;
    }
    curWheelNoToBuy = n;
    c.tryNewWheel(n);
}

void CarSelectUnlockWheelManager::applyWheelPressed() {
    if (!carSelectOSDManager) return;
    CarSelectCustomisation& c = carSelectOSDManager->customisation();
    const int n = curWheelNoToBuy;
    list_.purchase(n, carSelectOSDManager->getCurCarID(), c.getCurWheelCost(n), shopManager, [&c, n] {
        c.applyWheel(n);
        c.closeWheelApplyPanel();
        c.buyWheel(n);
    });
}

void CarSelectUnlockWheelManager::cancelWheelPressed() {
    if (carSelectOSDManager) carSelectOSDManager->customisation().cancelNewWheel();
}

}  // namespace cc
