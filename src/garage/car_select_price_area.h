#pragma once
// The garage's price area: for an owned car the showroom button, the customisation tabs and play;
// for another the price (or the free-by-video button), the struck-through old price and the
// countdown of the first-day price drop, which puts the normal price back when it runs out.

#include <string>

#include "platform/engine/routine.h"

namespace cc {

class CarSelectOSDManager;

class CarSelectPriceArea {
public:
    explicit CarSelectPriceArea(CarSelectOSDManager& owner) : o_(owner) {}

    void updateCarMoneyPanel();
    void disableAllBuyRelated();
    void updateFreeOfferButton(bool isVideoAvailable);
    // "H:mm:ss": whole hours, then minutes and seconds (7 h 5 min 9 s reads 7:05:09).
    static std::string offerTimeText(double secondsLeft);

private:
    void showPrice();
    Routine updateOfferTimeLeft(int carNo);
    CarSelectOSDManager& o_;
    uint64_t countdown_ = 0;  // the running countdown routine; 0 = none
};

}  // namespace cc
