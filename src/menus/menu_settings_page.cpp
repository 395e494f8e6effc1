/*
 * Lets the player change steering, acceleration, graphics quality, traffic side and the frame rate
 * display, and calibrate the tilt. The values live in static fields of GameStateManager and
 * FrameRate: load() fills most of them from the saved data, the handlers change them and redraw
 * the labels, and store() writes them back. Graphics quality and the calibration offset are saved
 * by their own handlers as soon as they change. The calibration countdown advances only through
 * update(), which has to be called regularly.
 */
#include "menus/menu_settings_page.h"

#include <cstdio>

#include "audio/sound_manager.h"
#include "core/frame_rate.h"
#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "menus/main_menu_osd_manager.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_toggle.h"

namespace cc {

namespace {

using G = GameStateManager;

// The default case covers ANALOG, which is the tilt steering.
std::string steeringLabel(ControllerMode m) {
    switch (m) {
        case ControllerMode::DIGITAL: return LocalizeAtlas::getTouchLabel();
        case ControllerMode::WHEEL: return LocalizeAtlas::getWheelLabel();
        default: return LocalizeAtlas::getTiltLabel();
    }
}

std::string accelerationLabel(AccelerationMode m) {
    return m == AccelerationMode::AUTO ? LocalizeAtlas::getAutoLabel() : LocalizeAtlas::getManualLabel();
}

}  // namespace

// Buttons go through bindPress() and so do nothing while a panel moves or the modal background
// fades; the two toggles use bindHandler() directly and lack that wait. The names of the two Hayir
// handlers are also the texts gfxQualityPressed() puts in closeDialogCallback, so rename them in
// both places.
void MenuSettingsPage::bindHandlers() {
    MainMenuOSDManager& m = menu_;
    auto press = [&m](const char* name, std::function<void()> fn) { m.bindPress(name, std::move(fn)); };
    press("steeringTypePressed", [this] { steeringTypePressed(); });
    press("accelerationTypePressed", [this] { accelerationTypePressed(); });
    press("gfxQualityPressed", [this] { gfxQualityPressed(); });
    press("androidPerformanceEvetPressed", [this] { androidPerformanceEvetPressed(); });
    press("androidPerformanceHayirPressed", [this] { androidPerformanceHayirPressed(); });
    press("androidGfxToLowEvetPressed", [this] { androidGfxToLowEvetPressed(); });
    press("androidGfxToLowHayirPressed", [this] { androidGfxToLowHayirPressed(); });
    press("calibratePressed", [this] { calibratePressed(); });
    press("calibrationResetPressed", [this] { calibrationResetPressed(); });
    // A call without a bool flips the current value. Before menuInitialized the call is ignored,
    // so setting the checkbox in load() cannot change the setting.
    m.bindHandler("frameRateActivated", [this](const HandlerArg& arg) {
        const bool* on = std::get_if<bool>(&arg);
        if (menu_.menuInitialized) FrameRate::shown = on ? *on : !FrameRate::shown;
    });
    m.bindHandler("LeftHandTrafficActivated", [this](const HandlerArg& arg) {
        const bool* on = std::get_if<bool>(&arg);
        LeftHandTrafficActivated(on ? *on : !G::leftHandTrafficEnabled);
    });
}

// Does nothing when the object or its label component is absent.
void MenuSettingsPage::setLabel(int obj, const std::string& text) {
    if (GameObject* o = menu_.object(MenuObj(obj)))
        if (auto* l = o->getComponent<UiLabel>()) l->setText(text);
}

void MenuSettingsPage::refreshLabels() {
    setLabel(int(MenuObj::label_steering_type), steeringLabel(G::controllerMode));
    setLabel(int(MenuObj::label_acceleration_type), accelerationLabel(G::accelerationMode));
    setLabel(int(MenuObj::label_gfx_quality), LocalizeAtlas::getQualityLabel(int(G::gfxQuality)));
}

// The modes are read before refreshLabels(), which shows what the static fields hold. The
// calibration offset is not read here: showCalibration() displays the value G::accOffset already
// has.
void MenuSettingsPage::load() {
    const std::string steering = SaveGameManager::getSteeringMode();
    // An unknown stored text keeps the current mode.
    if (steering.empty() || steering == "TILT" || steering == "TOUCH" || steering == "WHEEL")
        G::controllerMode = SaveGameManager::controllerModeFromText(steering);
    G::accelerationMode = SaveGameManager::accelerationModeFromText(SaveGameManager::getAccelerationMode());
    G::leftHandTrafficEnabled = SecureSaveGameManager::getLeftHandTrafficEnabled();
    if (GameObject* o = menu_.object(MenuObj::checkbox_left_hand_traffic))
        if (auto* t = o->getComponent<UiToggle>()) t->setValue(G::leftHandTrafficEnabled);  // inert until initialised
    G::gfxQuality = SecureSaveGameManager::getGoogleGFXQuality();
    if (GameObject* o = menu_.object(MenuObj::checkbox_frame_rate))
        if (auto* t = o->getComponent<UiToggle>()) t->setValue(FrameRate::shown);
    refreshLabels();
    showCalibration();
}

// Steering, acceleration, traffic side and frame rate choices made on this page stay in memory
// until this runs. Graphics quality and the calibration offset are left out because their handlers
// have saved them already.
void MenuSettingsPage::store() {
    SaveGameManager::saveSoundVolume(SoundManager::soundVolume);
    SaveGameManager::saveMusicVolume(SoundManager::musicVolume);
    SaveGameManager::saveSteeringMode(G::controllerMode);
    SaveGameManager::saveAccelerationMode(G::accelerationMode);
    SecureSaveGameManager::saveLeftHandTrafficEnabled(G::leftHandTrafficEnabled);
    SaveGameManager::saveShowFrameRate(FrameRate::shown);
}

// Tilt, touch buttons and the on-screen wheel in turn, so every steering can be chosen here.
void MenuSettingsPage::steeringTypePressed() {
    // A mode other than the two named cases also goes to ANALOG, so the cycle cannot get stuck.
    switch (G::controllerMode) {
        case ControllerMode::ANALOG: G::controllerMode = ControllerMode::DIGITAL; break;
        case ControllerMode::DIGITAL: G::controllerMode = ControllerMode::WHEEL; break;
        default: G::controllerMode = ControllerMode::ANALOG; break;
    }
    refreshLabels();
}

void MenuSettingsPage::accelerationTypePressed() {
    G::accelerationMode = G::accelerationMode == AccelerationMode::MANUAL ? AccelerationMode::AUTO : AccelerationMode::MANUAL;
    refreshLabels();
}

// Only asks: at HIGH it offers the change to LOW, otherwise the change to HIGH, and the quality
// stays as it is until an Evet handler runs. The back key is set to the matching Hayir handler, so
// going back counts as declining.
void MenuSettingsPage::gfxQualityPressed() {
    if (G::gfxQuality == GfxQuality::HIGH) {
        menu_.showDialog(menu_.object(MenuObj::panel_gfx_to_low));
        MainMenuOSDManager::closeDialogCallback = "androidGfxToLowHayirPressed";
    } else {
        menu_.showDialog(menu_.object(MenuObj::panel_performance));
        MainMenuOSDManager::closeDialogCallback = "androidPerformanceHayirPressed";
    }
}

// The saved value is written here and not left to store(), which does not cover the quality.
void MenuSettingsPage::androidPerformanceEvetPressed() {
    G::gfxQuality = GfxQuality::HIGH;
    refreshLabels();
    menu_.hideDialog(menu_.object(MenuObj::panel_performance));
    SecureSaveGameManager::saveGoogleGFXQuality(GfxQuality::HIGH);
}

void MenuSettingsPage::androidGfxToLowEvetPressed() {
    G::gfxQuality = GfxQuality::LOW;
    refreshLabels();
    menu_.hideDialog(menu_.object(MenuObj::panel_gfx_to_low));
    SecureSaveGameManager::saveGoogleGFXQuality(GfxQuality::LOW);
}

// Declining closes the panel and leaves the quality, its label and the saved value alone.
void MenuSettingsPage::androidPerformanceHayirPressed() { menu_.hideDialog(menu_.object(MenuObj::panel_performance)); }

void MenuSettingsPage::androidGfxToLowHayirPressed() { menu_.hideDialog(menu_.object(MenuObj::panel_gfx_to_low)); }

// load() sets the checkbox before the menu is initialised; the guard keeps a call from that time
// from counting as the player's choice.
void MenuSettingsPage::LeftHandTrafficActivated(bool on) {
    if (!menu_.menuInitialized) return;
    G::leftHandTrafficEnabled = on;
}

// A press during a countdown is ignored, so it cannot restart the count. With a count of 3, the
// label shows 3 at once, 2 after one second and 1 after two, and the tilt is read after three.
void MenuSettingsPage::calibratePressed() {
    if (calibrating()) return;
    countdown_ = kCountdownSeconds;
    nextTick_ = menu_.world().time().realtimeSinceStartup + 1;
    setLabel(int(MenuObj::label_calibration), std::to_string(countdown_));
}

// The count is cleared as well, so that a countdown under way does not replace the zero offset a
// moment later.
void MenuSettingsPage::calibrationResetPressed() {
    countdown_ = 0;
    G::accOffset = 0;
    SaveGameManager::saveCalibrationOffset(0);
    showCalibration();
}

// The countdown runs on real time; after "1" the tilt the device is held at becomes level.
void MenuSettingsPage::update() {
    if (!calibrating()) return;
    World& w = menu_.world();
    if (w.time().realtimeSinceStartup < nextTick_) return;
    // Stepping from the previous tick and not from the present time keeps late frames from adding
    // up. After a long stall the overdue ticks run one per update().
    nextTick_ += 1;
    if (--countdown_ > 0) {
        setLabel(int(MenuObj::label_calibration), std::to_string(countdown_));
        return;
    }
    // The sideways reading itself becomes the offset and is saved at once, replacing the earlier
    // one.
    G::accOffset = w.input().acceleration.x;
    SaveGameManager::saveCalibrationOffset(G::accOffset);
    showCalibration();
}

// An offset of exactly 0 stands for "not calibrated", so a reading of exactly 0 shows that text
// too. Others are shown with their sign and two decimals: 0.137 gives +0.14 and 0.004 gives +0.00.
// snprintf cuts a translation that is too long for the buffer instead of writing past it.
void MenuSettingsPage::showCalibration() {
    char text[64];
    if (G::accOffset == 0) std::snprintf(text, sizeof text, "%s", LocalizeAtlas::text("label_not_calibrated").c_str());
    else std::snprintf(text, sizeof text, "%s %+.2f", LocalizeAtlas::text("label_calibrated").c_str(), double(G::accOffset));
    setLabel(int(MenuObj::label_calibration), text);
}

}  // namespace cc
