// CarSelectOSDManager: buying and its confirmation, the free car by video, the modal blocker, the
// free-cash notice and the showroom buttons.

#include "audio/sound_manager.h"
#include "menus/global_menu_manager.h"
#include "economy/dialog_slide.h"
#include "economy/shop_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "garage/car_select_showroom.h"
#include "garage/rts_cam.h"
#include "localisation/localize_atlas.h"
#include "core/globals.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"

namespace cc {

// The stored total is reloaded before it is compared, and a total equal to the price is enough.
// With a price of 5000, a total of 5000 opens the confirmation, while 4200 opens the need-cash
// panel with the missing 800. The cast drops any fraction of the cost.
void CarSelectOSDManager::buyPressed() {
    CarProperties* car = current();
    if (!car || car->isAvailable() || !shopManager) return;
    const int cost = int(car->getCost());
    shopManager->refreshTotal();  // a race or another screen may have changed the stored total
    if (shopManager->getTotalMoney() >= cost) prepareAreYouSureToBuyPanel(cost);
    else shopManager->prepareNeedCashPanel(cost - shopManager->getTotalMoney());
}

// The amount is kept in confirmedPrice_ because the OK handler charges this figure and does not
// ask the car again. A value of -1 means no price is waiting for an answer.
void CarSelectOSDManager::prepareAreYouSureToBuyPanel(int amount) {
    confirmedPrice_ = amount;
    if (UiLabel* l = label(GarageObj::label_are_you_sure_to_buy)) l->setText(LocalizeAtlas::getAreYouSureBuyCarLabel(amount));
    showAreYouSureToBuyPanel();
    turnModalOn();
    setModalLevel(ShopManager::MODAL_LEVEL_1);
}

void CarSelectOSDManager::showAreYouSureToBuyPanel() {
    GameObject* panel = object(GarageObj::panel_are_you_sure_to_buy);
    if (!panel) return;
    panel->setActive(true);
    slideVertical(*panel, kDialogSlide);
    activeAreYouSureDialog = panel;
    // Besides naming the handler the back key runs, a non-empty callback blocks car changes,
    // swipes, the confirm key and the showroom.
    closeDialogCallback = "hideActiveAreYouSureDialog";
}

// The panel stays active until its slide ends, when disableAreYouSureToBuyPanel is called by name.
// The callback and price are reset at once, so a second OK during the slide finds -1 and buys
// nothing.
void CarSelectOSDManager::hideAreYouSureToBuyPanel() {
    if (GameObject* panel = object(GarageObj::panel_are_you_sure_to_buy))
        slideVertical(*panel, -kDialogSlide, &gameObject(), "disableAreYouSureToBuyPanel");
    closeDialogCallback.clear();
    confirmedPrice_ = -1;
}

void CarSelectOSDManager::disableAreYouSureToBuyPanel() {
    show(GarageObj::panel_are_you_sure_to_buy, false);
    if (closeDialogCallback.empty()) turnModalOff();  // unless another dialog took over meanwhile
}

void CarSelectOSDManager::popupAreYouSureToBuyOkPressed() {
    if (!GlobalMenuManager::tryPress(time().realtimeSinceStartup)) return;
    CarProperties* car = current();
    // Copied before the panel is hidden, because hiding resets confirmedPrice_ to -1.
    const int price = confirmedPrice_;
    hideAreYouSureToBuyPanel();
    if (!car || car->isAvailable() || price < 0 || !shopManager) return;
    // The price the dialog showed: an offer that ran out meanwhile does not raise it. The cash and
    // the ownership are saved together.
    if (!shopManager->purchaseCar(car->getCarID(), price)) {
        shopManager->prepareNeedCashPanel(price - shopManager->getTotalMoney());
        return;
    }
    // The car object changes only after the purchase went through, so a refused one leaves it
    // locked on screen too.
    car->setAvailable(true);
    if (soundManager) soundManager->playGUIPurchaseSuccess();
    updateGUI();
}

void CarSelectOSDManager::popupAreYouSureToBuyNoPressed() {
    if (!GlobalMenuManager::tryPress(time().realtimeSinceStartup)) return;
    hideAreYouSureToBuyPanel();
}

// The back key comes here through closeDialogCallback. It closes whichever panel
// activeAreYouSureDialog holds without buying.
void CarSelectOSDManager::hideActiveAreYouSureDialog() {
    if (activeAreYouSureDialog) slideVertical(*activeAreYouSureDialog, -kDialogSlide, &gameObject(), "disableActiveAreYouSurePanel");
    closeDialogCallback.clear();
    confirmedPrice_ = -1;
}

void CarSelectOSDManager::disableActiveAreYouSurePanel() {
    if (activeAreYouSureDialog) activeAreYouSureDialog->setActive(false);
    // Cleared only now: the slide's end still needs the pointer to know which panel to switch off.
    activeAreYouSureDialog = nullptr;
    if (closeDialogCallback.empty()) turnModalOff();
}

void CarSelectOSDManager::freePressed() {
    CarProperties* car = current();
    if (!car || car->isAvailable() || !car->getHasFreeOffer()) return;
    auto* video = world().service<RewardedVideoService>();
    if (!video || !video->isVideoReady(false, false)) {
        // No video to watch: say so instead of leaving a button that does nothing.
        if (shopManager) shopManager->showMessage(LocalizeAtlas::text("label_video_not_ready"), true);
        return;
    }
    // Set before the video starts, so the reward goes to this position and does not depend on
    // curCar when it arrives.
    Globals::shouldUnlockFreeCarPos = curCar;
    if (UiButton* b = button(GarageObj::freeButton)) b->setIsEnabled(false);
    video->showVideo(false, freeStuffManager ? freeStuffManager : &gameObject());
    if (soundManager) soundManager->fadeOutMenuMusic();
}

// Gives the car remembered by freePressed. Setting the position back to -1 makes a repeated call
// stop at the range check.
void CarSelectOSDManager::afterUnlockFreeCarSuccess() {
    const int pos = Globals::shouldUnlockFreeCarPos;
    if (pos < 0 || pos >= NUMBER_OF_CARS || !carProperties[size_t(pos)]) return;
    CarProperties* car = carProperties[size_t(pos)];
    SaveGameManager::saveAvailableForCar(car->getCarID(), true, true);
    car->setAvailable(true);
    Globals::shouldUnlockFreeCarPos = -1;
    updateGUI();
}

void CarSelectOSDManager::turnModalOn() {
    show(GarageObj::sprite_modal_background, true);
    if (rtsCam) rtsCam->setEnabled(false);
}

// The modal state is not counted: one call undoes any number of turnModalOn calls. That is why the
// slide-end handlers check closeDialogCallback first.
void CarSelectOSDManager::turnModalOff() {
    show(GarageObj::sprite_modal_background, false);
    if (rtsCam) rtsCam->setEnabled(true);
}

void CarSelectOSDManager::setModalLevel(float to) {
    if (GameObject* o = object(GarageObj::sprite_modal_background))
        if (auto* blocker = o->getComponent<UiModalBlocker>()) blocker->setDepth(int(to));
}

void CarSelectOSDManager::slideVertical(GameObject& panel, float amount) { slideDialog(panel, amount); }
void CarSelectOSDManager::slideVertical(GameObject& panel, float amount, GameObject* oncompletetarget,
                                        const std::string& oncomplete) {
    slideDialog(panel, amount, oncompletetarget, oncomplete);
}

void CarSelectOSDManager::showFree100KCashPanel() {
    turnModalOn();
    setModalLevel(ShopManager::MODAL_LEVEL_1);
    if (GameObject* panel = object(GarageObj::panel_free_100k_cash_panel)) {
        panel->setActive(true);
        slideVertical(*panel, kDialogSlide);
    }
    closeDialogCallback = "popupFree100KCashBackPressed";
}

// This panel closes without a slide, so it is parked and switched off here and needs no completion
// handler.
void CarSelectOSDManager::popupFree100KCashBackPressed() {
    turnModalOff();
    if (GameObject* panel = object(GarageObj::panel_free_100k_cash_panel)) {
        parkDialog(*panel);
        panel->setActive(false);
    }
    closeDialogCallback.clear();
}

void CarSelectOSDManager::popupNoPressed() {
    if (shopManager) shopManager->popupNoPressed();
}
void CarSelectOSDManager::popupSuccessOkPressed() {
    if (shopManager) shopManager->popupSuccessOkPressed();
}
void CarSelectOSDManager::freeStuffBackPressed() {
    if (freeStuffManager) freeStuffManager->sendMessage("freeStuffBackPressed");
    closeDialogCallback.clear();
}

// Refused while a dialog is up, since the showroom uses the same closeDialogCallback slot and
// would overwrite the dialog's handler.
void CarSelectOSDManager::openShowroomPressed() {
    if (!closeDialogCallback.empty()) return;
    showroom_->open_();
}
void CarSelectOSDManager::closeShowroomPressed() { showroom_->close(); }

}  // namespace cc
