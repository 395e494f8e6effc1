// MainMenuOSDManager: the handlers bound by name, the dialogs over the title page (exit, rating,
// information, sign-in) and the outside links.

#include "core/globals.h"
#include "localisation/localize_atlas.h"
#include "menus/extra_button_column.h"
#include "menus/general_utils.h"
#include "menus/language_switch.h"
#include "menus/main_menu_osd_manager.h"
#include "menus/menu_settings_page.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/services/leaderboard_service.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace cc {

// Registers each handler under the name by which it is called, including the names put into
// closeDialogCallback, so a renamed handler must be renamed there too. Presses go through
// bindPress, which drops them while inputWaits() is true. The captured this means that members
// such as leaderboard_ are read when the handler runs, not when it is bound.
void MainMenuOSDManager::bindHandlers() {
    bindPress("playPressed", [this] { playPressed(); });
    bindPress("settingsPressed", [this] { settingsPressed(); });
    bindPress("backPressed", [this] { backPressed(); });
    bindPress("buttonSwitchPressed", [this] { buttonSwitchPressed(); });
    bindPress("infoPressed", [this] { infoPressed(); });
    bindPress("backInfoPressed", [this] { backInfoPressed(); });
    bindPress("rateMePressed", [this] { rateMePressed(); });
    bindPress("sendMailPressed", [this] { sendMailPressed(); });
    bindPress("facebookPressed", [this] { facebookPressed(); });
    bindPress("twitterPressed", [this] { twitterPressed(); });
    bindPress("instagramPressed", [this] { instagramPressed(); });
    bindPress("otherGame1Pressed", [this] { otherGamePressed(1); });
    bindPress("otherGame2Pressed", [this] { otherGamePressed(2); });
    bindPress("rateAppPressed", [this] { rateAppPressed(); });
    bindPress("rateAppLaterPressed", [this] { rateAppLaterPressed(); });
    bindPress("rateAppNeverPressed", [this] { rateAppNeverPressed(); });
    bindPress("confirmExitDialogYesPressed", [this] { confirmExitDialogYesPressed(); });
    bindPress("confirmExitDialogNoPressed", [this] { confirmExitDialogNoPressed(); });
    bindPress("googleSignInPressed", [this] { googleSignInPressed(); });
    bindPress("googleSignOutPressed", [this] { googleSignOutPressed(); });
    bindPress("hiddenGGSPressed", [this] { hiddenGGSPressed(); });
    bindPress("googleSignInReminderPressed", [this] { googleSignInReminderPressed(); });
    bindPress("backFromGGSReminder", [this] { backFromGGSReminder(); });
    bindPress("backFromGGSError", [this] { backFromGGSError(); });
    bindPress("goToGGSPage", [this] { goToGGSPage(); });
    bindPress("leaderboardPressed", [this] {
        if (leaderboard_) leaderboard_->showLeaderboard("best_scores");
    });
    bindPress("achievementsPressed", [this] {
        if (leaderboard_) leaderboard_->showAchievements();
    });
    // These three report sign-in results rather than presses, so they use bindHandler directly: an
    // answer arriving while input waits must still be processed.
    bindHandler("playerAuthenticated", [this] { playerAuthenticated(); });
    bindHandler("playerFailedToAuthenticate", [this] { playerFailedToAuthenticate(); });
    bindHandler("playerSignedOut", [this] { playerSignedOut(); });
    // settings_ is dereferenced here, so awake creates the page before it calls bindHandlers.
    settings_->bindHandlers();
    bindPress("switchLanguagePressed", [this] { languages_->switchLanguagePressed(); });
}

// ---- extra-button column and links ----

void MainMenuOSDManager::buttonSwitchPressed() { column_->toggle(); }

void MainMenuOSDManager::facebookPressed() { GeneralUtils::OpenFacebookPage(world()); }
void MainMenuOSDManager::twitterPressed() { GeneralUtils::OpenTwitterPage(world()); }
void MainMenuOSDManager::instagramPressed() { GeneralUtils::OpenInstagramPage(world()); }
void MainMenuOSDManager::otherGamePressed(int which) { GeneralUtils::OpenOtherGame(world(), which); }
void MainMenuOSDManager::rateMePressed() { GeneralUtils::goToAppPage(world()); }
void MainMenuOSDManager::sendMailPressed() { GeneralUtils::SendEmail(world(), LocalizeAtlas::getTypeMessageLabel()); }

// ---- information page ----

void MainMenuOSDManager::infoPressed() {
    // Chosen anew at each opening, so the three texts follow the current value of isArabic.
    const TextAlign align = Globals::isArabic ? TextAlign::Right : TextAlign::Left;
    for (MenuObj o : {MenuObj::label_gameModes_details, MenuObj::label_moreCash_details, MenuObj::label_moreScores_details})
        if (GameObject* g = object(o))
            if (auto* l = g->getComponent<UiLabel>()) l->setAlignment(align);
    showDialog(object(MenuObj::panel_info_all));
    // showDialog does not set the Back action, so each opener names its own close handler
    // afterwards.
    closeDialogCallback = "backInfoPressed";
}

void MainMenuOSDManager::backInfoPressed() { closeDialog(object(MenuObj::panel_info_all)); }

// ---- rating prompt ----

void MainMenuOSDManager::rateAppPressed() {
    // Any stored value other than 0 stops showRatePromptIfDue from asking again; this handler
    // stores 1 and the "never" button stores 2.
    SecureSaveGameManager::saveRatedApp(1);
    closeDialog(object(MenuObj::panel_rate_me));
    GeneralUtils::goToAppPage(world());
}

// Stores no answer, so the prompt can return once enough further races have been played.
void MainMenuOSDManager::rateAppLaterPressed() { closeDialog(object(MenuObj::panel_rate_me)); }

void MainMenuOSDManager::rateAppNeverPressed() {
    SecureSaveGameManager::saveRatedApp(2);
    closeDialog(object(MenuObj::panel_rate_me));
}

// ---- exit confirmation ----

void MainMenuOSDManager::openExitDialog() {
    confirmExitDialogOpen = true;
    // While this is false, update ignores the Back key and the "No" handler returns at once, so
    // the dialog cannot be closed while it is still opening.
    exitButtonReady = false;
    showModal();
    if (GameObject* d = object(MenuObj::panel_confirm_exit)) {
        // Activated before the slide so that the movement is visible.
        d->setActive(true);
        motion_.slideTo(d, -kExitDrop, 0.45f);
    }
    // The release of the Back key hangs on the slide of the cross-ads panel, not on that of the
    // dialog.
    motion_.slideTo(object(MenuObj::panel_cross_ads), kCrossAdsRise, 0.6f, 0.2f, [this] { exitButtonReady = true; });
    // Without a cross-ads panel the flag is set at once; otherwise a missing object could leave
    // Back and "No" locked.
    if (!object(MenuObj::panel_cross_ads)) exitButtonReady = true;
}

void MainMenuOSDManager::confirmExitDialogYesPressed() { world().requestQuit(); }

void MainMenuOSDManager::confirmExitDialogNoPressed() {
    // Refuses a call during the opening slide, a second one during the closing slide, and one with
    // no dialog open. Back reaches this method too, from update.
    if (!exitButtonReady || !confirmExitDialogOpen) return;
    exitButtonReady = false;
    // The dialog counts as open until its slide home has ended. Then the modal background goes,
    // both flags are reset and the panel is switched off, in one callback, so no press sees a
    // half-closed state.
    motion_.slideTo(object(MenuObj::panel_confirm_exit), 0, 0.4f, 0, [this] {
        hideModal();
        confirmExitDialogOpen = false;
        exitButtonReady = true;
        if (GameObject* d = object(MenuObj::panel_confirm_exit)) d->setActive(false);
    });
    motion_.slideTo(object(MenuObj::panel_cross_ads), 0);
}

// ---- leaderboard and achievement service ----

void MainMenuOSDManager::updateGUIWithGGS(bool isEnabled) {
    auto show = [this](MenuObj o, bool on) {
        if (GameObject* g = object(o)) g->setActive(on);
    };
    // Signed out shows both sign-in objects and hides sign-out; signed in does the reverse.
    show(MenuObj::button_google_signIn, !isEnabled);
    show(MenuObj::button_google_signIn_hidden, !isEnabled);
    show(MenuObj::button_google_signOut, isEnabled);
    // These keep their active state and merely accept or refuse presses, so a button hidden
    // elsewhere is not brought back by signing in.
    for (MenuObj o : {MenuObj::leaderBoardButton, MenuObj::achievementsButton, MenuObj::button_quests_gb})
        if (GameObject* g = object(o))
            if (auto* b = g->getComponent<UiButton>()) b->setIsEnabled(isEnabled);
}

void MainMenuOSDManager::googleSignInPressed() {
    // Marks the attempt as the player's own, which decides whether a failure opens the error
    // dialog. It is set before signIn, so it already holds if the answer comes during that call.
    justTriedToLogInGGS = true;
    // Stored ahead of the result; playerFailedToAuthenticate sets it back to false.
    SecureSaveGameManager::saveAuthenticatedToGoogleOnce(true);
    if (leaderboard_) leaderboard_->signIn();
}

void MainMenuOSDManager::googleSignOutPressed() {
    if (leaderboard_) leaderboard_->signOut();
    // Updates the buttons and the stored flag without waiting for the service. If the service
    // reports the sign-out as well, the second run writes the same values.
    playerSignedOut();
    justTriedToLogInGGS = false;
}

void MainMenuOSDManager::hiddenGGSPressed() {
    showDialog(object(MenuObj::panel_ggs_reminder));
    closeDialogCallback = "backFromGGSReminder";
}

void MainMenuOSDManager::googleSignInReminderPressed() {
    SecureSaveGameManager::saveAuthenticatedToGoogleOnce(true);
    justTriedToLogInGGS = true;
    // Passing false takes the hideModalSimple path instead of hideModal when the reminder closes.
    closeDialog(object(MenuObj::panel_ggs_reminder), false);
    if (leaderboard_) leaderboard_->signIn();
}

void MainMenuOSDManager::backFromGGSReminder() { closeDialog(object(MenuObj::panel_ggs_reminder)); }

void MainMenuOSDManager::backFromGGSError() { closeDialog(object(MenuObj::panel_ggs_error)); }

void MainMenuOSDManager::goToGGSPage() { GeneralUtils::goToGGSPage(world()); }

void MainMenuOSDManager::playerAuthenticated() {
    updateGUIWithGGS(true);
    // Writes just when the stored flag is not yet set, sparing a save on each repeated sign-in.
    if (!SecureSaveGameManager::getAuthenticatedToGoogleOnce()) SecureSaveGameManager::saveAuthenticatedToGoogleOnce(true);
    justTriedToLogInGGS = false;
}

void MainMenuOSDManager::playerFailedToAuthenticate() {
    // A failure the player did not ask for stays silent; one that follows a press on a sign-in
    // button shows the error panel, with Back set to close it.
    if (justTriedToLogInGGS) {
        showDialog(object(MenuObj::panel_ggs_error));
        closeDialogCallback = "backFromGGSError";
    }
    // Cleared in either case, so one press accounts for at most one error dialog.
    justTriedToLogInGGS = false;
    SecureSaveGameManager::saveAuthenticatedToGoogleOnce(false);
}

void MainMenuOSDManager::playerSignedOut() {
    updateGUIWithGGS(false);
    SecureSaveGameManager::saveAuthenticatedToGoogleOnce(false);
}

}  // namespace cc
