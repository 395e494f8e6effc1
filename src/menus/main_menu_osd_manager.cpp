/*
 * Controls the title page: it finds the scene objects, owns the helpers for settings, languages
 * and extra buttons, and moves between the title, the settings and the dialogs. awake must finish
 * before start, which uses the helpers and objects it sets up. Two fields steer navigation:
 * curMenuNo is 0 on the title, -100 on the way to the settings and -1 there, and
 * closeDialogCallback names the handler that Back calls. Opening a dialog sets that name, and
 * closing one works it out again from curMenuNo.
 */
#include "menus/main_menu_osd_manager.h"

#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "menus/extra_button_column.h"
#include "menus/general_utils.h"
#include "menus/global_menu_manager.h"
#include "menus/language_switch.h"
#include "menus/menu_settings_page.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/services/leaderboard_service.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widget.h"

namespace cc {

// Defaulted here, where the helper classes are complete types, as a unique_ptr needs in order to
// delete what it owns.
MainMenuOSDManager::MainMenuOSDManager() = default;
MainMenuOSDManager::~MainMenuOSDManager() = default;

namespace {
// Passes null through, so a missing scene object needs no test at the call.
Widget* widgetOf(GameObject* o) { return o ? o->getComponent<Widget>() : nullptr; }
}  // namespace

void MainMenuOSDManager::bindPress(const char* name, std::function<void()> fn) {
    // inputWaits() is asked at each press, not once at binding.
    bindHandler(name, [this, f = std::move(fn)] {
        if (!inputWaits()) f();
    });
}

void MainMenuOSDManager::awake() {
    // Index i of objects_ matches MenuObj value i. Later code tests each object before using it,
    // so an absent one costs its feature and not the whole menu.
    for (int i = 0; i < int(MenuObj::Count); ++i) objects_[i] = world().find(kMenuObjectNames[i]);
    if (GameObject* s = world().find("SoundManager")) soundManager_ = s->getComponent<SoundManager>();
    motion_.bind(world());
    fades_.bind(object(MenuObj::sprite_modal_background), widgetOf(object(MenuObj::sprite_modal_background_texture)),
                widgetOf(object(MenuObj::backgroundTexture)), widgetOf(object(MenuObj::sprite_white_background)));
    // Every panel's built place is its home; slides go to home + offset.
    for (MenuObj o : {MenuObj::panelMainMenu, MenuObj::panel_confirm_exit, MenuObj::panel_cross_ads,
                      MenuObj::panel_rate_me, MenuObj::panel_info_all, MenuObj::panel_ggs_reminder,
                      MenuObj::panel_ggs_error, MenuObj::panel_gfx_to_low, MenuObj::panel_performance})
        motion_.setHome(object(o));
    // Built shown, so that they could be found; hidden until they are asked for.
    for (MenuObj o : {MenuObj::sprite_modal_background, MenuObj::sprite_white_background, MenuObj::panel_confirm_exit,
                      MenuObj::panel_rate_me, MenuObj::panel_info_all, MenuObj::panel_ggs_reminder,
                      MenuObj::panel_ggs_error, MenuObj::panel_gfx_to_low, MenuObj::panel_performance})
        if (GameObject* g = object(o)) g->setActive(false);
    // The helpers come before updateGUIWithGGS and bindHandlers, the latter of which calls into
    // settings_.
    settings_ = std::make_unique<MenuSettingsPage>(*this);
    languages_ = std::make_unique<LanguageSwitch>(*this);
    column_ = std::make_unique<ExtraButtonColumn>(*this);
    exitButtonReady = true;
    buttonSwitchState = "OFF";
    closeDialogCallback.clear();
    // A snapshot for the rating prompt, which compares it with the count stored when it last
    // appeared.
    loadedTimesPlayed = SaveGameManager::getTimesPlayed();
    GameStateManager::accOffset = SaveGameManager::getCalibrationOffset();
    for (MenuObj o : {MenuObj::sprite_quest_notification, MenuObj::button_quests_gb})
        if (GameObject* g = object(o)) g->setActive(false);
    leaderboard_ = world().service<LeaderboardService>();
    if (leaderboard_) leaderboard_->setListener(&gameObject());
    // Without a service this evaluates to false, and the menu takes its signed-out look.
    updateGUIWithGGS(leaderboard_ && leaderboard_->isSignedIn());
    bindHandlers();
    languages_->switchLanguageTo("Chinese");
}

void MainMenuOSDManager::start() {
    languages_->switchFlagTo(SaveGameManager::getLanguage());
    for (MenuObj o : {MenuObj::button_watch_replays, MenuObj::panel_replay_settings, MenuObj::backPanel})
        if (GameObject* g = object(o)) g->setActive(false);
    // Each return flag is consumed here, so that it affects one start of the menu and not the
    // next.
    if (GameStateManager::isBackFromCarSelect) {
        curMenuNo = 0;
        GameStateManager::isBackFromCarSelect = false;
    } else if (GameStateManager::isBackFromGame) {
        GameStateManager::isBackFromGame = false;
    }
    settings_->load();
    GameStateManager::replaysEnabled = false;
    if (GameObject* cash = object(MenuObj::label_cash))
        if (auto* l = cash->getComponent<UiLabel>()) l->setText(GeneralUtils::IntToStr(SaveGameManager::getTotalMoney()));
    column_->layOut();
    showRatePromptIfDue();
    // Real time: a paused clock never keeps the settings inert.
    invoke([this] { menuInitialized = true; }, 1.0, true);
}

void MainMenuOSDManager::showRatePromptIfDue() {
    if (SecureSaveGameManager::getRatedApp() != 0) return;
    // With a stored mark of 12, the prompt waits until more than 12 + kRatePromptRaces races have
    // been played; exactly that many is still too few.
    if (SaveGameManager::getTimesPlayedAtRateMe() + kRatePromptRaces >= loadedTimesPlayed) return;
    if (GeneralUtils::links().appPage.empty()) return;  // nowhere to rate this build
    showDialog(object(MenuObj::panel_rate_me));
    // Saved when the prompt appears rather than when it is answered, so leaving it unanswered also
    // starts the wait again.
    SaveGameManager::saveTimesPlayedAtRateMe();
    closeDialogCallback = "rateAppLaterPressed";
}

void MainMenuOSDManager::update() {
    // Comes before the early returns so that fades advance on every frame, and uses unscaled time
    // so that a paused clock does not stop them.
    fades_.update(time().unscaledDeltaTime);
    settings_->update();
    if (!world().input().getKeyDown(Key::Back)) return;
    // Back is dropped, not queued, while a slide or the exit dialog is in motion.
    if (!escButtonReady() || !exitButtonReady || motion_.busy()) return;
    // A named dialog or the settings page takes Back first, then an open exit dialog; with
    // neither, Back asks whether to quit.
    if (!closeDialogCallback.empty()) {
        // Copied because the handler it names usually clears or replaces closeDialogCallback while
        // it runs.
        const std::string op = closeDialogCallback;
        callHandler(op);
        return;
    }
    if (confirmExitDialogOpen) {
        confirmExitDialogNoPressed();
        return;
    }
    openExitDialog();
}

void MainMenuOSDManager::onApplicationPause(bool paused) {
    // The sign-in state may have changed while the app was in the background, so the buttons are
    // set again on return.
    if (!paused) updateGUIWithGGS(leaderboard_ && leaderboard_->isSignedIn());
}

void MainMenuOSDManager::playPressed() {
    if (!GlobalMenuManager::tryPress(time().realtimeSinceStartup)) return;  // a double tap loads once
    // Set before the loader scene is requested, so that the target is in place when that scene
    // runs.
    GameStateManager::menuToLoad = "carselect_new";
    world().scenes().loadScene("menu_loader");
}

void MainMenuOSDManager::settingsPressed() {
    if (curMenuNo != 0) return;
    fades_.fadeBackdropOut(0.36f);
    // The anchors stay off while the main panel is away from its home; backPressed turns them on
    // again once the panel has slid back.
    for (MenuObj o : {MenuObj::rightButtonsPanelAnchor, MenuObj::leftButtonsPanelAnchor})
        if (GameObject* g = object(o))
            if (auto* a = g->getComponent<UiAnchor>()) a->setEnabled(false);
    if (GameObject* back = object(MenuObj::backPanel)) back->setActive(false);
    // Neither 0 nor -1, so both settingsPressed and backPressed refuse to act until the slide ends
    // in bringBack.
    curMenuNo = -100;
    // An expanded column is folded before the page leaves. The test for "ON" matters, since toggle
    // would expand a collapsed one.
    if (buttonSwitchState == "ON") column_->toggle();
    motion_.slideTo(object(MenuObj::panelMainMenu), -menuVerticalDiff, MenuMotion::kTime, 0, [this] { bringBack(); });
}

void MainMenuOSDManager::bringBack() {
    curMenuNo = -1;
    if (GameObject* back = object(MenuObj::backPanel)) back->setActive(true);
    // Set at the end of the slide, when curMenuNo is -1 and backPressed will accept the call.
    closeDialogCallback = "backPressed";
}

void MainMenuOSDManager::backPressed() {
    if (curMenuNo != -1) return;
    fades_.fadeBackdropIn(0.4f);
    motion_.slideTo(object(MenuObj::panelMainMenu), 0, MenuMotion::kTime, 0, [this] {
        curMenuNo = 0;
        for (MenuObj o : {MenuObj::rightButtonsPanelAnchor, MenuObj::leftButtonsPanelAnchor})
            if (GameObject* g = object(o))
                if (auto* a = g->getComponent<UiAnchor>()) a->setEnabled(true);
    });
    if (GameObject* back = object(MenuObj::backPanel)) back->setActive(false);
    curMenuNo = 0;
    // Leaving the page is the point at which its settings are stored.
    settings_->store();
    // With the name empty, the next Back on the title leads to the exit dialog.
    closeDialogCallback.clear();
}

void MainMenuOSDManager::showDialog(GameObject* panel) {
    // Returns before showModal, so a missing panel cannot leave the modal background up with
    // nothing to close it.
    if (!panel) return;
    panel->setActive(true);
    motion_.slideTo(panel, -kDialogDrop);
    showModal();
}

void MainMenuOSDManager::hideDialog(GameObject* panel) { closeDialog(panel); }

void MainMenuOSDManager::closeDialog(GameObject* panel, bool withFade) {
    // The panel is switched off when the slide ends, so it stays visible on its way home. The
    // callback keeps the raw pointer, so the panel must outlive the slide.
    if (panel) motion_.slideTo(panel, 0, MenuMotion::kTime, 0, [panel] { panel->setActive(false); });
    if (withFade) hideModal();
    else hideModalSimple();
    decideCloseDialogCallback();
}

void MainMenuOSDManager::decideCloseDialogCallback() {
    // A dialog closed over the settings page gives Back its "backPressed" action again; anywhere
    // else the name is cleared.
    if (curMenuNo == -1) closeDialogCallback = "backPressed";
    else closeDialogCallback.clear();
}

}  // namespace cc
