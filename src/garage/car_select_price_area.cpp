/*
 * Chooses which buying controls the shown car gets and redraws them from the car's current state.
 * updateCarMoneyPanel is the way in: an owned car gets play and returns early, while another car
 * has its buying controls cleared before the free button or the price is shown. An active offer
 * then starts a routine that rewrites the timer each second and calls updateCarMoneyPanel again
 * when time runs out. The handle of that routine is the only state kept between calls.
 */
#include "garage/car_select_price_area.h"

#include <cmath>
#include <cstdio>

#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/world.h"
#include "platform/services/rewarded_video_service.h"
#include "menus/general_utils.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace cc {

using G = GarageObj;

std::string CarSelectPriceArea::offerTimeText(double secondsLeft) {
    const int64_t s = std::max<int64_t>(0, int64_t(std::floor(secondsLeft)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>((s / 60) % 60), static_cast<long long>(s % 60));
    return text;
}

// Run before each choice of controls, so nothing from the previous car or the previous video state
// stays visible.
void CarSelectPriceArea::disableAllBuyRelated() {
    o_.show(G::buyButton, false);
    o_.show(G::freeButton, false);
    o_.show(G::panel_normal_money, false);
    o_.show(G::sprite_free_car_video, false);
}

// The callers have already checked that there is a current car; this method does not. The cost
// loses its fraction in the label.
void CarSelectPriceArea::showPrice() {
    const CarProperties* car = o_.current();
    o_.show(G::buyButton, true);
    o_.show(G::panel_normal_money, true);
    if (UiLabel* l = o_.label(G::carMoneyLabel)) l->setText(GeneralUtils::IntToStr(int(car->getCost())));
}

void CarSelectPriceArea::updateCarMoneyPanel() {
    CarProperties* car = o_.current();
    if (!car) return;
    UiButton* play = o_.button(G::playButton);
    if (car->isAvailable()) {
        o_.show(G::showRoomOpenButton, true);
        o_.show(G::panel_top, true);
        o_.show(G::top_white_serit, true);
        o_.show(G::carMoneyPanel, false);
        o_.show(G::playButton, true);
        if (play) play->setIsEnabled(true);
        return;
    }
    o_.show(G::showRoomOpenButton, false);
    o_.show(G::panel_top, false);
    o_.show(G::top_white_serit, false);
    o_.show(G::carMoneyPanel, true);
    // Play is disabled rather than hidden, and the owned branch above enables it again.
    if (play) play->setIsEnabled(false);
    disableAllBuyRelated();
    if (car->getHasFreeOffer()) {
        // A missing video service counts as no video, which leads to the normal price.
        auto* video = o_.world().service<RewardedVideoService>();
        updateFreeOfferButton(video && video->isVideoReady(false, false));
    } else {
        showPrice();
    }
    if (car->hasActiveOffer()) {
        o_.show(G::panel_old_money, true);
        if (UiLabel* l = o_.label(G::label_old_money)) {
            char text[32];
            std::snprintf(text, sizeof text, "%.0f", double(car->getOldCost()));
            l->setText(text);
        }
        if (UiLabel* l = o_.label(G::label_offer_timer)) l->setText(offerTimeText(car->offerSecondsLeft()));
        // Stops the earlier countdown first, so two routines never write the same timer label.
        if (countdown_) o_.stopRoutine(countdown_);
        countdown_ = o_.startRoutine(updateOfferTimeLeft(o_.curCar));
    } else {
        o_.show(G::panel_old_money, false);
    }
}

// May be called for any shown car when video availability changes: an owned car, or one without a
// free offer, is left untouched.
void CarSelectPriceArea::updateFreeOfferButton(bool isVideoAvailable) {
    const CarProperties* car = o_.current();
    if (!car || car->isAvailable() || !car->getHasFreeOffer()) return;
    disableAllBuyRelated();
    if (isVideoAvailable) {
        o_.show(G::freeButton, true);
        if (UiButton* b = o_.button(G::freeButton)) b->setIsEnabled(true);
        o_.show(G::sprite_free_car_video, true);
        return;
    }
    // No video now: the price and buy button, and the free button greyed beside them, which
    // explains itself when pressed.
    showPrice();
    o_.show(G::freeButton, true);
    if (UiButton* b = o_.button(G::freeButton)) b->setIsEnabled(true);
}

// Bound to one garage position. It ends when another car is shown, when the offer runs out or when
// the old-price panel is no longer visible, so browsing away needs no explicit stop.
Routine CarSelectPriceArea::updateOfferTimeLeft(int carNo) {
    while (true) {
        const CarProperties* car = o_.current();
        if (!car || o_.curCar != carNo) co_return;
        const double remaining = car->offerSecondsLeft();
        if (remaining <= 0) {
            // Cleared before the refresh, because updateCarMoneyPanel stops a nonzero handle if it
            // finds an active offer, and that handle would be this running routine.
            countdown_ = 0;
            updateCarMoneyPanel();  // the normal price returns
            co_return;
        }
        GameObject* old = o_.object(G::panel_old_money);
        if (!old || !old->activeInHierarchy()) co_return;
        if (UiLabel* l = o_.label(G::label_offer_timer)) l->setText(offerTimeText(remaining));
        co_await waitSeconds(1);
    }
}

}  // namespace cc
