/*
 * Turns a press in a garage list into either an immediate apply or a trial, and carries a trial
 * through to a paid apply. A subclass hands over its garage calls as member pointers and names its
 * events through bindListHandlers; numberOf then reads the pressed button, choose picks the path,
 * and pay or cancel ends a trial. The garage must be known first, through start or attach:
 * numberOf, pay and cancel check for it, while needsPurchase, customisation and choose use the
 * pointer unchecked.
 */
#include "garage/car_select_unlock_manager.h"

#include "economy/shop_manager.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/handler.h"
#include "platform/engine/world.h"

namespace cc {

void CarSelectUnlockManager::start() {
    // An earlier attach wins, so the list is not bound a second time.
    if (carSelectOSDManager) return;
    if (GameObject* o = world().find("CarSelectOSDManager"))
        if (auto* osd = o->getComponent<CarSelectOSDManager>()) attach(*osd);
}

void CarSelectUnlockManager::attach(CarSelectOSDManager& osd) {
    carSelectOSDManager = &osd;
    shopManager = osd.shopManager;
    // The garage's own shop pointer comes first; the lookup by name is used only when that one is
    // null.
    if (!shopManager)
        if (GameObject* o = world().find("ShopManager")) shopManager = o->getComponent<ShopManager>();
    if (osd.uiRoot) list_.bind(*osd.uiRoot, kind_());
}

void CarSelectUnlockManager::bindListHandlers(const char* pressed, std::function<void(GameObject&)> onPressed,
                                              const char* apply, std::function<void()> onApply, const char* cancel,
                                              std::function<void()> onCancel) {
    bindHandler(pressed, HandlerFn([onPressed = std::move(onPressed)](const HandlerArg& a) {
        // A payload of another type or a null pointer is dropped here, which lets onPressed take a
        // reference.
        if (GameObject* const* o = argAs<GameObject*>(a); o && *o) onPressed(**o);
    }));
    bindHandler(apply, std::move(onApply));
    bindHandler(cancel, std::move(onCancel));
}

int CarSelectUnlockManager::numberOf(const GameObject& button) const {
    if (!carSelectOSDManager) return -1;
    const int n = CarSelectUnlockList::numberOf(button.name());
    // A negative result from the name passes this test unchanged, so callers check for n >= 0.
    // With 31 costs, 30 is the last number accepted and 31 gives -1.
    return n < int(list_.kind().costs.size()) ? n : -1;
}

bool CarSelectUnlockManager::needsPurchase(int n) const {
    return list_.needsPurchase(n, carSelectOSDManager->getCurCarID());
}

CarSelectCustomisation& CarSelectUnlockManager::customisation() const { return carSelectOSDManager->customisation(); }

bool CarSelectUnlockManager::choose(int n, int& noToBuy) {
    CarSelectCustomisation& c = customisation();
    if (!needsPurchase(n)) {
        (c.*calls_.apply)(n);
        return true;
    }
    noToBuy = n;
    (c.*calls_.tryOn)(n);
    return false;
}

void CarSelectUnlockManager::pay(int n) {
    if (!carSelectOSDManager) return;
    CarSelectCustomisation* c = &customisation();
    const auto apply = calls_.apply;
    const auto closeApply = calls_.closeApply;
    const auto charge = calls_.charge;
    // The callback holds copies of the number and the member pointers, not this manager, so it
    // touches only the customisation object.
    list_.purchase(n, carSelectOSDManager->getCurCarID(), (c->*calls_.price)(n), shopManager, [c, n, apply, closeApply, charge] {
        (c->*apply)(n);
        if (closeApply) (c->*closeApply)();
        (c->*charge)(n);
    });
}

void CarSelectUnlockManager::cancel() {
    if (carSelectOSDManager) (customisation().*calls_.cancel)();
}

}  // namespace cc
