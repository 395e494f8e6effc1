/*
 * Keeps a scene's cash total in step with the stored one and runs the dialogs that share one modal
 * blocker. Each change to the cash rereads storage first, then updates the copy, the display and
 * the save. A dialog opens by becoming active, sliding in, claiming the back key and raising the
 * blocker. It closes in two stages: the press starts the slide out, and the slide's completion
 * calls a handler by name, bound in awake, which hides the panel and may lift the blocker.
 */
#include "economy/shop_manager.h"

#include "menus/global_menu_manager.h"
#include "economy/back_key_callbacks.h"
#include "economy/dialog_slide.h"
#include "economy/free_stuff_manager.h"
#include "garage/car_select_osd_manager.h"
#include "garage/rts_cam.h"
#include "localisation/localize_atlas.h"
#include "persistence/cash_arithmetic.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/services/advertising_service.h"
#include "menus/general_utils.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"

namespace cc {

// The bound strings are the names passed to the slides, the back key and the video request, so
// renaming one here means renaming it there too.
void ShopManager::awake() {
    bindHandler("popupNoPressed", [this] { popupNoPressed(); });
    bindHandler("popupSuccessOkPressed", [this] { popupSuccessOkPressed(); });
    bindHandler("disableNeedCashPopUp", [this] {
        if (panel_popup) panel_popup->setActive(false);
        // The blocker stays while another dialog of the shop screens is still open; lifting it
        // then would expose the controls beneath that dialog.
        if (!shopScreensDialogOpen()) turnModalOff();
    });
    bindHandler("disableMessagePopUp", [this] {
        if (panel_purchase_success) panel_purchase_success->setActive(false);
        if (liftModalWhenHidden_ && !shopScreensDialogOpen()) turnModalOff();
    });
    bindHandler("shopPressed", [this] { shopPressed(); });
    bindHandler("VideoGetCoin", [this] { VideoGetCoin(); });
    weAreAtShop = false;
    if (GameObject* cam = world().findWithTag("MainCamera")) rtsCam = cam->getComponent<RTSCam>();
    const std::string& scene = world().scenes().currentSceneName();
    if (scene == "carselect_new" || scene == "gamemode") {
        weAreAtShop = true;
        if (scene == "carselect_new") carSelectOSDManager = world().find("CarSelectOSDManager");
    }
    totalMoney = SaveGameManager::getTotalMoney();
    if (weAreAtShop) {
        // MODAL_LEVEL_1 and MODAL_LEVEL_2 are static and outlive the scene, so each of the three
        // branches must set both or the previous scene's depths would remain.
        MODAL_LEVEL_1 = MODAL_LEVEL_s1;
        MODAL_LEVEL_2 = MODAL_LEVEL_s2;
        showTotal();
    } else if (scene == "menu") {
        mainMenuManager = world().find("MainMenuOSDManager");
        MODAL_LEVEL_1 = MODAL_LEVEL_m1;
        MODAL_LEVEL_2 = MODAL_LEVEL_m2;
    } else {
        weAreAtGame = true;
        hudManager = world().find("HUDManager");
        MODAL_LEVEL_1 = MODAL_LEVEL_g1;
        MODAL_LEVEL_2 = MODAL_LEVEL_g2;
    }
}

void ShopManager::start() {
    // Stays null in a scene without the panel, and popupSuccessOkPressed then takes its path that
    // lifts the blocker.
    if (GameObject* o = world().find("FreeStuffManager")) freeStuff_ = o->getComponent<FreeStuffManager>();
}

void ShopManager::showTotal() {
    if (totalMoneyLabel) totalMoneyLabel->setText(GeneralUtils::IntToStr(totalMoney));
}

void ShopManager::refreshTotal() {
    totalMoney = SaveGameManager::getTotalMoney();
    showTotal();
}

// The sum is held at the limits before it is shown or saved, so a large reward on a nearly full
// account cannot wrap to a negative total.
void ShopManager::addMoney(int amount) {
    totalMoney = addCashSaturating(SaveGameManager::getTotalMoney(), amount);
    showTotal();
    SaveGameManager::saveTotalMoney(totalMoney, false);
}

bool ShopManager::purchaseCar(int carId, int price) {
    const int32_t stored = SaveGameManager::getTotalMoney();
    // A negative price is refused too, since subtracting it would add cash. With 1500 stored and a
    // price of 2000, the display is refreshed to 1500 and nothing is saved; with 2000 stored and a
    // price of 1500, 500 is saved with the car.
    if (price < 0 || stored < price) {
        totalMoney = stored;
        showTotal();
        return false;
    }
    totalMoney = stored - price;
    SaveGameManager::saveCarPurchase(carId, totalMoney);
    showTotal();
    return true;
}

void ShopManager::prepareNeedCashPanel(int amount) {
    if (label_need_cash) label_need_cash->setText(LocalizeAtlas::getNeedMoreCashLabel(amount));
    if (panel_popup) {
        panel_popup->setActive(true);
        slideVertical(*panel_popup, kDialogSlide);
    }
    setShopScreensBackKey("popupNoPressed");
    turnModalOn();
    setModalLevel(MODAL_LEVEL_1);
}

void ShopManager::popupNoPressed() {
    // A press that tryPress turns down does nothing, so the dialog stays up and keeps its back
    // key.
    if (!GlobalMenuManager::tryPress(time().realtimeSinceStartup)) return;
    if (panel_popup) slideVertical(*panel_popup, -kDialogSlide, &gameObject(), "disableNeedCashPopUp");
    setShopScreensBackKey({});
}

void ShopManager::showMessage(const std::string& text, bool closeModal) {
    if (label_purchase_success) label_purchase_success->setText(text);
    shouldTurnOffModal = closeModal;
    if (panel_purchase_success) {
        panel_purchase_success->setActive(true);
        slideVertical(*panel_purchase_success, kDialogSlide);
    }
    setShopScreensBackKey("popupSuccessOkPressed");
    turnModalOn();
    setModalLevel(MODAL_LEVEL_1);
}

// Decides at the press what happens to the blocker, but leaves lifting it to disableMessagePopUp,
// once the dialog has slid out.
void ShopManager::popupSuccessOkPressed() {
    if (panel_purchase_success) slideVertical(*panel_purchase_success, -kDialogSlide, &gameObject(), "disableMessagePopUp");
    // Must be worked out before the next line clears shouldTurnOffModal. A message shown with
    // closeModal false returns to the panel only if the panel is still open.
    const bool backToPanel = !shouldTurnOffModal && weAreAtShop && freeStuff_ && freeStuff_->isPanelOpen();
    shouldTurnOffModal = false;
    liftModalWhenHidden_ = !backToPanel;
    if (backToPanel) {
        // Over an open panel the blocker stays on at the panel's depth, and the back key goes to
        // the panel instead of being released.
        setModalLevel(MODAL_LEVEL_1);
        setShopScreensBackKey("freeStuffBackPressed");
    } else {
        setShopScreensBackKey({});
    }
}

void ShopManager::shopPressed() {
    auto* ads = world().service<AdvertisingService>();
    if (!ads || !ads->isRewardedVideoReady(kCoinVideoTag)) {
        showMessage(LocalizeAtlas::text("label_video_not_ready"), true);
        return;
    }
    // Set before the video is requested, because VideoGetCoin ignores a grant that arrives while
    // this is false.
    coinVideoShowing_ = true;
    ads->showRewardedVideo(kCoinVideoTag, &gameObject(), "VideoGetCoin");
}

void ShopManager::VideoGetCoin() {
    // One reward per video asked for: a repeated or stray grant pays nothing.
    if (!coinVideoShowing_) return;
    coinVideoShowing_ = false;
    addMoney(kCoinVideoReward);
}

void ShopManager::turnModalOn() {
    if (sprite_modal_background) sprite_modal_background->gameObject().setActive(true);
    // The camera component is off for as long as the blocker is up, so turnModalOn and
    // turnModalOff must stay paired.
    if (rtsCam) rtsCam->setEnabled(false);
}

void ShopManager::turnModalOff() {
    if (sprite_modal_background) sprite_modal_background->gameObject().setActive(false);
    if (rtsCam) rtsCam->setEnabled(true);
}

void ShopManager::setModalLevel(float to) {
    if (sprite_modal_background) sprite_modal_background->setDepth(int(to));
}

// A positive amount brings a dialog in and a negative one takes it out; without a target nothing
// is called when the slide ends.
void ShopManager::slideVertical(GameObject& panel, float amount) { slideVertical(panel, amount, nullptr, {}); }

void ShopManager::slideVertical(GameObject& panel, float amount, GameObject* oncompletetarget,
                                const std::string& oncomplete) {
    slideDialog(panel, amount, oncompletetarget, oncomplete);
}

}  // namespace cc
