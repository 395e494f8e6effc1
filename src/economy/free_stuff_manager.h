#pragma once
// The free-stuff panel ("FreeStuffManager", in the garage and in mode select): one-time cash for
// visiting the game's social pages, cash for a rewarded video watched to the end, the badge on the
// button that opens the panel, the reward dialogs, and the end of every rewarded video shown from
// these screens (the free car's too).
//
// A social page is offered only when the game's link configuration has its address. Its reward is
// paid once the page opened, and the stored flag and the cash are saved together; the flag is
// checked on every press, so neither a double press nor one during the dialog's wait pays twice.
// Without a rewarded-video service that has a video ready, the watch button is greyed under its
// try-again label and the panel keeps asking every 3 s.

#include <array>
#include <string>

#include "economy/free_stuff_object_names.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace cc {

class CarSelectOSDManager;
class RTSCam;
class ShopManager;
class SoundManager;
class UiButton;
class UiLabel;
class UiModalBlocker;
class Widget;

class FreeStuffManager : public Component {
public:
    static constexpr int REWARD_WATCH_VIDEO = 500;
    static constexpr int REWARD_FACEBOOK_LIKE = 1000;
    static constexpr int REWARD_INSTAGRAM_FOLLOW = 1000;
    static constexpr int REWARD_YOUTUBE_SUBSCRIBE = 1000;
    static constexpr int REWARD_TWITTER_FOLLOW = 1000;  // no Twitter reward is offered: its button stays hidden
    static constexpr float kPanelSlide = 850;          // interface units
    static constexpr double kRewardDialogDelay = 0.8;  // seconds after a social page opened
    static constexpr double kPollSeconds = 3, kPollAfterVideoSeconds = 1.5;

    static inline float MODAL_LEVEL_1 = 185;  // the blocker under the panel
    static inline float MODAL_LEVEL_2 = 255;  // the blocker under a reward dialog over the panel

    bool justWatched = false;  // a video was just watched in full; passed to the offer question

    CarSelectOSDManager* carSelectOSDManager = nullptr;  // in the garage only
    SoundManager* soundManager = nullptr;
    ShopManager* shopManager = nullptr;  // the cash account, its blocker and its message dialog
    RTSCam* rtsCam = nullptr;
    GameObject* uiRoot = nullptr;            // the panel: every FreeStuffObj but the badge is in it
    GameObject* button_free_stuff = nullptr;  // the screen's button that opens the panel (and holds the badge)
    Color sprite_watch_background_color_orj;

    void awake() override;
    void start() override;

    void freeStuffPressed();
    void showFreeStuffPanel();
    void hideFreeStuffPanel();
    void showFreeStuffBackButton();
    void disableFreeStuffPanel();
    void freeStuffBackPressed();
    void fbLikeButtonPressed();
    void instagramFollowButtonPressed();
    void youtubeSubscribeButtonPressed();
    void twitterFollowButtonPressed() {}
    void watchVideoButtonPressed();
    void checkVideoAvailable();
    bool updateAll(bool checkVideo);
    void updateNotificationNumber(bool videoAvailable);
    void updateButtonsAndChecks(bool videoAvailable);
    // The rewarded-video service's report; ignored unless a video of these screens is showing.
    void adEnded(bool isWatchedFull);
    void displayCongratsDialog();
    void displayRewardDialog(int reward);
    void displayNoRewardDialog();
    void slideVertical(GameObject& panel, float amount, const std::string& oncomplete);
    void turnModalOn();
    void turnModalOff();
    void setModalLevel(float to);

    // The panel is open (or opening): a dialog closed over it goes back to it.
    bool isPanelOpen() const { return panelOpen_; }
    // Rewards still to take: the social pages offered and not taken, and a video when ready.
    int notificationCount(bool videoAvailable) const;

    GameObject* object(FreeStuffObj o) const { return objects_[size_t(o)]; }

private:
    void findObjects();
    // The social pages by number (0 Facebook, 1 Instagram, 2 YouTube).
    void socialPressed(int page);
    Routine takeSocialReward(int page);
    void poll(double delay, double interval);
    void stopPolling();
    void greyOut(FreeStuffObj background, bool grey);
    void showDialog(const std::string& text, bool closeModal);
    UiButton* button(FreeStuffObj o) const;

    std::array<GameObject*, size_t(FreeStuffObj::Count)> objects_{};
    std::array<Color, size_t(FreeStuffObj::Count)> ownColour_{};  // the backgrounds' colours when the scene started
    bool panelOpen_ = false;
    bool cashVideoShowing_ = false;  // a video for cash was asked for and has not ended
    RoutineId poll_ = 0;
};

}  // namespace cc
