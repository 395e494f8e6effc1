#pragma once
// The main menu "menu": the title page with the player's car, and the settings page 910 units
// above it on one sliding strip; the exit confirmation, the rating prompt, the information page,
// the sign-in panels and the graphics dialogs slide over a dimmed modal background.
//
// The back key runs the operation named by closeDialogCallback (shared convention of the menu
// scenes); every way of closing a dialog sets it to what the back key should do next, so it never
// names a hidden panel. Nothing takes input while a panel moves or the modal background fades.

#include <functional>
#include <memory>
#include <string>

#include "menus/main_menu_object_names.h"
#include "menus/menu_fades.h"
#include "menus/menu_motion.h"
#include "platform/engine/component.h"

namespace cc {

class ExtraButtonColumn;
class LanguageSwitch;
class LeaderboardService;
class MenuSettingsPage;
class SoundManager;
class UiLabel;

class MainMenuOSDManager : public Component {
public:
    static inline std::string closeDialogCallback;  // operation the back key runs; empty = none

    static constexpr float kDialogDrop = 740;       // a dialog is parked this far above its place
    static constexpr float kExitDrop = 584;         // the exit dialog's slide
    static constexpr float kCrossAdsRise = 633;     // its companion's slide
    static constexpr int kRatePromptRaces = 25;     // races between two rating prompts

    float menuVerticalDiff = 910;  // units between the title page and the settings page
    int curMenuNo = 0;             // 0 title page, -100 sliding to the settings page, -1 settings page
    bool exitButtonReady = true;   // false while the exit dialog moves
    bool confirmExitDialogOpen = false;
    std::string buttonSwitchState = "OFF";  // the extra-button column: "OFF", "ANIM" or "ON"
    bool menuInitialized = false;  // 1 s of real time after the scene starts
    int loadedTimesPlayed = 0;
    bool justTriedToLogInGGS = false;

    MainMenuOSDManager();
    ~MainMenuOSDManager() override;

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    // ---- title page ----
    void playPressed();
    void settingsPressed();
    void backPressed();
    void bringBack();
    void buttonSwitchPressed();
    void infoPressed();
    void backInfoPressed();
    void rateMePressed();
    void sendMailPressed();
    void facebookPressed();
    void twitterPressed();
    void instagramPressed();
    void otherGamePressed(int which);
    // ---- rating prompt ----
    void rateAppPressed();
    void rateAppLaterPressed();
    void rateAppNeverPressed();
    // ---- exit ----
    void openExitDialog();
    void confirmExitDialogYesPressed();
    void confirmExitDialogNoPressed();
    // ---- leaderboard and achievement service ----
    void googleSignInPressed();
    void googleSignOutPressed();
    void hiddenGGSPressed();
    void googleSignInReminderPressed();
    void backFromGGSReminder();
    void backFromGGSError();
    void goToGGSPage();
    void playerAuthenticated();
    void playerFailedToAuthenticate();
    void playerSignedOut();
    void updateGUIWithGGS(bool isEnabled);

    // ---- shared helpers ----
    void showModal() { fades_.showModal(); }
    void hideModal() { fades_.hideModal(); }
    void showModalSimple() { fades_.showModalSimple(); }
    void hideModalSimple() { fades_.hideModalSimple(); }
    void showDialog(GameObject* panel);
    void hideDialog(GameObject* panel);
    // After a dialog closes: the settings page's back action while it is shown, else none.
    void decideCloseDialogCallback();
    bool escButtonReady() const { return fades_.escButtonReady(); }
    // True while a panel moves or the modal background fades: presses and the back key wait.
    bool inputWaits() const { return motion_.busy() || !fades_.escButtonReady(); }

    // Binds a button handler that does nothing while input waits.
    void bindPress(const char* name, std::function<void()> fn);

    GameObject* object(MenuObj o) const { return objects_[size_t(o)]; }
    MenuMotion& motion() { return motion_; }
    MenuSettingsPage& settings() { return *settings_; }
    LanguageSwitch& languages() { return *languages_; }
    ExtraButtonColumn& column() { return *column_; }
    SoundManager* soundManager() const { return soundManager_; }

private:
    void bindHandlers();
    void closeDialog(GameObject* panel, bool withFade = true);
    void showRatePromptIfDue();

    GameObject* objects_[size_t(MenuObj::Count)] = {};
    MenuMotion motion_;
    MenuFades fades_;
    std::unique_ptr<MenuSettingsPage> settings_;
    std::unique_ptr<LanguageSwitch> languages_;
    std::unique_ptr<ExtraButtonColumn> column_;
    SoundManager* soundManager_ = nullptr;
    LeaderboardService* leaderboard_ = nullptr;
};

}  // namespace cc
