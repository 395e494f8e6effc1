#include "garage/car_select_unlock_color_manager.h"

#include "economy/shop_manager.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/handler.h"
#include "platform/engine/world.h"

namespace cc {

void CarSelectUnlockColorManager::awake() {
    bindHandler("unlockColor", HandlerFn([this](const HandlerArg& a) {
        if (GameObject* const* o = argAs<GameObject*>(a); o && *o) unlockColor(**o);
    }));
    bindHandler("applyColorPressed", [this] { applyColorPressed(); });
    bindHandler("cancelColorPressed", [this] { cancelColorPressed(); });
}

void CarSelectUnlockColorManager::start() {
    if (carSelectOSDManager) return;
    if (GameObject* o = world().find("CarSelectOSDManager"))
        if (auto* osd = o->getComponent<CarSelectOSDManager>()) attach(*osd);
}

void CarSelectUnlockColorManager::attach(CarSelectOSDManager& osd) {
    carSelectOSDManager = &osd;
    shopManager = osd.shopManager;
    if (!shopManager)
        if (GameObject* o = world().find("ShopManager")) shopManager = o->getComponent<ShopManager>();
    if (osd.uiRoot) list_.bind(*osd.uiRoot, colorUnlocks());
}

void CarSelectUnlockColorManager::updateLocks(int carID) { list_.updateLocks(carID); }

void CarSelectUnlockColorManager::unlockColor(GameObject& colorObj) {
    if (!carSelectOSDManager) return;
    const int n = CarSelectUnlockList::numberOf(colorObj.name());
    if (n < 0 || n >= int(COLOR_COSTS.size())) return;
    CarSelectCustomisation& c = carSelectOSDManager->customisation();
    curColorNoToBuy = n;
    if (n == 7) {
        c.multiColorPressed();
        return;
    }
    if (carSelectOSDManager->isPoliceCar() || !list_.needsPurchase(n, carSelectOSDManager->getCurCarID())) {
        c.applyColor(n);
        return;
    }
    c.tryNewColor(n);
}

void CarSelectUnlockColorManager::applyColorPressed() {
    if (!carSelectOSDManager) return;
    CarSelectCustomisation& c = carSelectOSDManager->customisation();
    const int n = curColorNoToBuy;
    list_.purchase(n, carSelectOSDManager->getCurCarID(), c.getCurPaintCost(n), shopManager, [&c, n] {
        c.applyColor(n);
        c.buyColor(n);
    });
}

void CarSelectUnlockColorManager::cancelColorPressed() {
    if (carSelectOSDManager) carSelectOSDManager->customisation().cancelNewColor();
}

void CarSelectUnlockColorManager::disableAllLocks() {
    list_.unlock(3);
    list_.unlock(5);
}

}  // namespace cc
