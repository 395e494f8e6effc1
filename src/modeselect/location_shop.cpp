/*
 * Sells locations in two steps. buyPressed() compares the total with the price and opens either
 * the need-cash panel or the confirmation, whose tag and price are remembered; okPressed() looks
 * the offer up again, checks the total again, charges and unlocks. closeDialogCallback, shared
 * with the screen's other dialogs, tells whether one is open. readUnlocks() must run first,
 * because available() answers from its copy of the unlocks.
 */
#include "modeselect/location_shop.h"

#include "audio/sound_manager.h"
#include "economy/dialog_slide.h"
#include "economy/shop_manager.h"
#include "localisation/localize_atlas.h"
#include "menus/global_menu_manager.h"
#include "modeselect/game_mode_osd_manager.h"
#include "persistence/save_batch.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_label.h"

namespace cc {

void LocationShop::readUnlocks() {
    const auto& offers = locationOffers();
    const auto& cards = owner_.locationCards();
    available_.assign(offers.size(), false);
    for (size_t i = 0; i < offers.size(); ++i) {
        available_[i] = offers[i].available();
        // Cards and offers share their index; a card may be absent or have no lock object, as free
        // locations do.
        if (i < cards.size() && cards[i].lock) cards[i].lock->setActive(!available_[i]);
    }
}

bool LocationShop::available(Level level) const {
    const auto& offers = locationOffers();
    // A level without an offer, or a call before readUnlocks(), answers false.
    for (size_t i = 0; i < offers.size() && i < available_.size(); ++i)
        if (offers[i].level == level) return available_[i];
    return false;
}

void LocationShop::buyPressed(const LocationOffer& offer) {
    ShopManager* shop = owner_.shopManager;
    if (!shop || !offer.bought() || available(offer.level) || !GameModeOSDManager::closeDialogCallback.empty()) return;
    shop->refreshTotal();  // a race or another screen may have changed the stored total
    // A total equal to the price is enough. With 12000 in hand and a price of 15000, the panel is
    // asked for 3000.
    if (shop->getTotalMoney() < offer.price) {
        shop->prepareNeedCashPanel(offer.price - shop->getTotalMoney());
        return;
    }
    // Kept as a tag, not a pointer, so okPressed() can still find the offer if the list is remade
    // while the dialog is open.
    curBuyingLocation_ = offer.tag;
    prepareAreYouSureToBuyPanel(offer.price);
}

void LocationShop::prepareAreYouSureToBuyPanel(int amount) {
    confirmedPrice_ = amount;
    if (UiLabel* l = owner_.label(ModeObj::label_are_you_sure_to_buy))
        l->setText(LocalizeAtlas::getAreYouSureBuyLocationLabel(amount));
    if (GameObject* panel = owner_.object(ModeObj::panel_are_you_sure_to_buy)) {
        panel->setActive(true);
        slideDialog(*panel, kDialogSlide);
    }
    GameModeOSDManager::closeDialogCallback = "popupAreYouSureToBuyNoPressed";
    if (ShopManager* shop = owner_.shopManager) {
        shop->turnModalOn();
        shop->setModalLevel(ShopManager::MODAL_LEVEL_1);
    }
}

void LocationShop::hideConfirmation() {
    if (GameObject* panel = owner_.object(ModeObj::panel_are_you_sure_to_buy))
        slideDialog(*panel, -kDialogSlide, &owner_.gameObject(), "disableAreYouSureToBuyPanel");
    // Cleared at once, not when the slide ends, so a need-cash dialog opened next can register its
    // own and confirmationHidden() leaves the modal on for it.
    GameModeOSDManager::closeDialogCallback.clear();
    confirmedPrice_ = -1;
}

void LocationShop::confirmationHidden() {
    owner_.show(ModeObj::panel_are_you_sure_to_buy, false);
    // Unless another dialog (the need-cash one) took over meanwhile.
    if (GameModeOSDManager::closeDialogCallback.empty())
        if (ShopManager* shop = owner_.shopManager) shop->turnModalOff();
}

void LocationShop::okPressed() {
    if (confirmedPrice_ < 0) return;  // no confirmation open (a second press after it closed)
    if (!GlobalMenuManager::tryPress(owner_.time().realtimeSinceStartup)) return;
    // Copied before hideConfirmation() sets it back to -1; the tag is likewise looked up before it
    // is cleared.
    const int price = confirmedPrice_;
    const LocationOffer* offer = offerForTag(curBuyingLocation_);
    hideConfirmation();
    curBuyingLocation_.clear();
    ShopManager* shop = owner_.shopManager;
    if (!offer || !shop || available(offer->level)) return;
    shop->refreshTotal();
    if (shop->getTotalMoney() < price) {
        // The stored total fell short meanwhile: nothing is bought, nothing goes negative.
        shop->prepareNeedCashPanel(price - shop->getTotalMoney());
        return;
    }
    {
        SaveBatch batch;  // the unlock and the cash that paid for it reach the disk as one
        shop->addMoney(-price);
        unlock(*offer);
    }
    if (owner_.soundManager) owner_.soundManager->playGUIPurchaseSuccess();
}

void LocationShop::noPressed() {
    if (!GlobalMenuManager::tryPress(owner_.time().realtimeSinceStartup)) return;
    hideConfirmation();
    curBuyingLocation_.clear();
}

void LocationShop::unlock(const LocationOffer& offer) {
    const auto& offers = locationOffers();
    const auto& cards = owner_.locationCards();
    for (size_t i = 0; i < offers.size() && i < available_.size(); ++i) {
        // Compared by address, so the offer must be an element of locationOffers(). A copy would
        // be saved below, but its lock overlay and available_ would stay as they were.
        if (&offers[i] != &offer) continue;
        available_[i] = true;
        if (i < cards.size() && cards[i].lock) cards[i].lock->setActive(false);
    }
    offer.saveAvailable(true, true);
}

}  // namespace cc
