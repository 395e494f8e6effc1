// GameModeOSDManager: the traffic density dialog before a free ride and the dialog that explains
// that the police chase needs the police car.

#include <cstdio>

#include "core/game_state_manager.h"
#include "economy/dialog_slide.h"
#include "economy/shop_manager.h"
#include "modeselect/game_mode_osd_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

namespace cc {

// Clamps the slider to 0..1 and scales it to a whole density, rounding down: half way gives half
// of TRAFFIC_DENSITY_MAX, without any fraction.
int GameModeOSDManager::densityFor(float slider) {
    const float v = slider >= 0 && slider <= 1 ? slider : (slider > 1 ? 1.0f : 0.0f);  // NaN reads 0
    return int(v * float(TRAFFIC_DENSITY_MAX));
}

// Clamps like densityFor and cuts off the fraction, so 0.756 reads "75 %".
std::string GameModeOSDManager::densityLabel(float slider) {
    const float v = slider >= 0 && slider <= 1 ? slider : (slider > 1 ? 1.0f : 0.0f);
    return std::to_string(int(v * 100)) + " %";
}

void GameModeOSDManager::openDialog(ModeObj panel, const char* closeHandler) {
    if (GameObject* p = object(panel)) {
        p->setActive(true);
        slideDialog(*p, kDialogSlide);
    }
    // Set at once, not when the slide ends: a back key during the slide closes the dialog instead
    // of leaving the screen under it.
    closeDialogCallback = closeHandler;
    if (shopManager) {
        shopManager->turnModalOn();
        shopManager->setModalLevel(ShopManager::MODAL_LEVEL_1);
    }
}

void GameModeOSDManager::closeDialog(ModeObj panel, const char* disableHandler) {
    // The panel stays active while it slides out; disableHandler hides it when the slide ends.
    if (GameObject* p = object(panel)) slideDialog(*p, -kDialogSlide, &gameObject(), disableHandler);
    // Cleared at the start of the slide, so a second press of Ok or cancel no longer matches and
    // is ignored.
    closeDialogCallback.clear();
}

void GameModeOSDManager::relaxPressed() {
    // The same conditions as chooseMode: nothing sliding or loading, the mode page in front and no
    // dialog open.
    if (openingNextMenu || leaving_ || curMenuNo != 0 || !closeDialogCallback.empty()) return;
    GameStateManager::gameMode = GameMode::RELAX;
    GameStateManager::difficultyMode = DifficultyMode::TEK_YON;
    GameStateManager::gameModeStr = "Relax";
    // The page does not move yet; trafficDensityOkPressed calls nextMenu once the density is
    // chosen.
    openDialog(ModeObj::trafficDensityPanel, "trafficDensityCancelPressed");
}

void GameModeOSDManager::trafficDensityDialogOpened() { closeDialogCallback = "trafficDensityCancelPressed"; }

void GameModeOSDManager::trafficDensitySliderChanged() {
    // Ignores changes raised before awake has given the slider its stored value.
    if (!sliderLive_) return;
    const float v = slider() ? slider()->value() : 0;
    GameStateManager::trafficDensity = densityFor(v);
    if (UiLabel* l = label(ModeObj::trafficDensityValue)) l->setText(densityLabel(v));
}

void GameModeOSDManager::trafficDensityOkPressed() {
    // Only the open density dialog may be confirmed; otherwise a second tap would move on by
    // another page.
    if (openingNextMenu || leaving_ || closeDialogCallback != "trafficDensityCancelPressed") return;
    // Without a slider the stored value is used, so the ride still gets a density.
    const float v = slider() ? slider()->value() : SecureSaveGameManager::getTrafficDensity();
    // The density shown is the density driven, whether or not the slider was moved.
    GameStateManager::trafficDensity = densityFor(v);
    nextMenu();
    closeDialog(ModeObj::trafficDensityPanel, "disable_trafficDensityPanel");
    if (shopManager) shopManager->turnModalOff();
    // Stores the slider position, not the scaled density, because awake puts this value straight
    // back into the slider.
    SecureSaveGameManager::saveTrafficDensity(v);
}

void GameModeOSDManager::trafficDensityCancelPressed() {
    // The dialog's own button and the back key both arrive here; the name check lets only the
    // first through.
    if (closeDialogCallback != "trafficDensityCancelPressed") return;
    closeDialog(ModeObj::trafficDensityPanel, "disable_trafficDensityPanel");
    if (shopManager) shopManager->turnModalOff();
}

void GameModeOSDManager::policeChaseHiddenPressed() {
    if (openingNextMenu || leaving_ || curMenuNo != 0 || !closeDialogCallback.empty()) return;
    openDialog(ModeObj::needPoliceCarPopupPanel, "needPoliceCarCancelPressed");
}

void GameModeOSDManager::needPoliceCarDialogOpened() { closeDialogCallback = "needPoliceCarCancelPressed"; }

void GameModeOSDManager::needPoliceCarCancelPressed() {
    if (closeDialogCallback != "needPoliceCarCancelPressed") return;
    closeDialog(ModeObj::needPoliceCarPopupPanel, "disable_needPoliceCarPopupPanel");
    if (shopManager) shopManager->turnModalOff();
}

void GameModeOSDManager::needPoliceCarGaragePressed() {
    if (leaving_) return;
    // Set before the scene change, so the garage request is in place when the next scene starts.
    GameStateManager::openGarageWithCarOrder = GameStateManager::POLICE_GARAGE_LOCATION;
    loadMenuLoader("carselect_new");
}

}  // namespace cc
