#pragma once
// What the garage's three unlock managers (colours, wheels, vinyls) share: the garage and the shop
// they work with, found when the scene starts, the padlocks of their list, and the course of a
// purchase: a button of the list names a number, a number the car may have is put on it at once,
// any other is tried on the car and becomes the one the apply button pays for; cancel puts the
// car's own item back. Each manager adds only what differs: its list, its handlers and the garage
// calls that apply, try, price, charge and cancel its kind of item.

#include <functional>

#include "garage/car_select_unlock_list.h"
#include "platform/engine/component.h"

namespace cc {

class CarSelectCustomisation;
class CarSelectOSDManager;
class ShopManager;

class CarSelectUnlockManager : public Component {
public:
    CarSelectOSDManager* carSelectOSDManager = nullptr;  // found by name when the scene starts
    ShopManager* shopManager = nullptr;

    void start() override;
    // Takes the garage and its lists now (the garage calls this before it first shows a car).
    void attach(CarSelectOSDManager& osd);

    void updateLocks(int carID) { list_.updateLocks(carID); }
    void unlock(int n) { list_.unlock(n); }
    void lockk(int n) { list_.lockk(n); }

    CarSelectUnlockList& list() { return list_; }

protected:
    // The garage's calls for one kind of item.
    struct Calls {
        void (CarSelectCustomisation::*apply)(int);       // puts number n on the car (saved)
        void (CarSelectCustomisation::*tryOn)(int);       // shows n on the car with apply and cancel
        float (CarSelectCustomisation::*price)(int) const;  // what n costs on the shown car
        void (CarSelectCustomisation::*charge)(int);      // takes the cash for n, with the sound
        void (CarSelectCustomisation::*cancel)();         // the car's own item back
        void (CarSelectCustomisation::*closeApply)() = nullptr;  // when apply leaves the pair open
    };
    CarSelectUnlockManager(UnlockKind (*kind)(), Calls calls) : kind_(kind), calls_(calls) {}

    // Binds the list's three handlers; the button handler receives the pressed button.
    void bindListHandlers(const char* pressed, std::function<void(GameObject&)> onPressed, const char* apply,
                          std::function<void()> onApply, const char* cancel, std::function<void()> onCancel);

    // The number a pressed button of the list stands for; -1 without a garage or for a button
    // whose name holds no number of the list.
    int numberOf(const GameObject& button) const;
    bool needsPurchase(int n) const;  // for the shown car
    CarSelectCustomisation& customisation() const;  // needs the garage

    // A number of the list was chosen: applied when the car may have it (true), else tried on the
    // car and recorded in noToBuy (false).
    bool choose(int n, int& noToBuy);
    // The apply button: pays for n and, once paid, puts it on the car (CarSelectUnlockList::purchase).
    void pay(int n);
    // The cancel button.
    void cancel();

    CarSelectUnlockList list_;

private:
    UnlockKind (*kind_)();
    Calls calls_;
};

}  // namespace cc
