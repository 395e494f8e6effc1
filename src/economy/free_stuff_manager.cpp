/*
 * Runs the free-stuff panel: it opens and closes it, pays once for each social page, and pays for
 * watched videos. The stored flags and the video service decide what is on offer, and updateAll
 * carries that to the badge, buttons and check marks. While no video is ready a repeating poll
 * looks for one, and it stops once one is found. Slides and the back key call this component by
 * handler name, so awake must bind those names before they are used. panelOpen_ settles what a
 * late slide end or dialog may do.
 */
#include "economy/free_stuff_manager.h"

#include "audio/sound_manager.h"
#include "core/globals.h"
#include "core/object_lookup.h"
#include "economy/back_key_callbacks.h"
#include "economy/dialog_slide.h"
#include "economy/shop_manager.h"
#include "garage/car_select_osd_manager.h"
#include "garage/rts_cam.h"
#include "localisation/localize_atlas.h"
#include "menus/general_utils.h"
#include "persistence/save_batch.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widget.h"

namespace cc {

namespace {

using FS = FreeStuffObj;

// One social page: its row, its address, its stored flag and its reward.
struct SocialPage {
    FS button, check, background;
    // Points at the member of GeneralUtils::links() that holds this page's address; pageOffered
    // reads the current text through it.
    std::string LinkAddresses::*address;
    bool (*taken)();
    void (*save)(bool);
    bool (*open)(World&);
    int reward;
};

// The position in this table is the page number that the button handlers pass to socialPressed, so
// reordering the rows means changing those numbers too. The initialisers follow the field order of
// SocialPage.
const SocialPage kSocialPages[] = {
    {FS::facebookLikeButton, FS::sprite_facebook_check, FS::sprite_facebook_background, &LinkAddresses::facebookPage,
     &SaveGameManager::getFacebookLiked, &SaveGameManager::saveFacebookLiked, &GeneralUtils::OpenFacebookPage,
     FreeStuffManager::REWARD_FACEBOOK_LIKE},
    {FS::instagramFollowButton, FS::sprite_instagram_check, FS::sprite_instagram_background, &LinkAddresses::instagramPage,
     &SaveGameManager::getInstagramFollowed, &SaveGameManager::saveInstagramFollowed, &GeneralUtils::OpenInstagramPage,
     FreeStuffManager::REWARD_INSTAGRAM_FOLLOW},
    {FS::youtubeSubscribeButton, FS::sprite_youtube_check, FS::sprite_youtube_background, &LinkAddresses::youtubePage,
     &SaveGameManager::getYoutubeSubscribed, &SaveGameManager::saveYoutubeSubscribed, &GeneralUtils::OpenYoutubePage,
     FreeStuffManager::REWARD_YOUTUBE_SUBSCRIBE},
};

// A page without an address is not offered: its row is hidden, it adds nothing to the badge and a
// press on it does nothing.
bool pageOffered(const SocialPage& p) { return !(GeneralUtils::links().*p.address).empty(); }

constexpr Color kFreeStuffGreyedOut{0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

// Null both when the object was not found and when it carries no button.
UiButton* FreeStuffManager::button(FS o) const {
    GameObject* g = object(o);
    return g ? g->getComponent<UiButton>() : nullptr;
}

void FreeStuffManager::findObjects() {
    for (int i = 0; i < int(FS::Count); ++i) {
        const char* name = kFreeStuffObjectNames[i];
        // findNamed looks below the object it is given, so the root's own name is compared first.
        GameObject* found = !uiRoot ? nullptr : uiRoot->name() == name ? uiRoot : findNamed(*uiRoot, name);
        // The opening button may lie outside uiRoot, so its children are the second place to look.
        // What is found in neither stays null, and the code that uses these objects checks for
        // that.
        if (!found && button_free_stuff) found = findNamed(*button_free_stuff, name);
        objects_[size_t(i)] = found;
    }
}

void FreeStuffManager::awake() {
    // Comes first, because object() reads the table this fills.
    findObjects();
    if (GameObject* o = world().find("SoundManager")) soundManager = o->getComponent<SoundManager>();
    if (GameObject* o = world().find("ShopManager")) shopManager = o->getComponent<ShopManager>();
    if (GameObject* o = world().find("CarSelectOSDManager")) carSelectOSDManager = o->getComponent<CarSelectOSDManager>();
    if (GameObject* cam = world().findWithTag("MainCamera")) rtsCam = cam->getComponent<RTSCam>();
    if (GameObject* back = object(FS::button_free_stuff_back)) back->setActive(false);
    const std::pair<const char*, void (FreeStuffManager::*)()> handlers[] = {
        {"freeStuffPressed", &FreeStuffManager::freeStuffPressed},
        {"freeStuffBackPressed", &FreeStuffManager::freeStuffBackPressed},
        {"showFreeStuffBackButton", &FreeStuffManager::showFreeStuffBackButton},
        {"disableFreeStuffPanel", &FreeStuffManager::disableFreeStuffPanel},
        {"fbLikeButtonPressed", &FreeStuffManager::fbLikeButtonPressed},
        {"instagramFollowButtonPressed", &FreeStuffManager::instagramFollowButtonPressed},
        {"youtubeSubscribeButtonPressed", &FreeStuffManager::youtubeSubscribeButtonPressed},
        {"twitterFollowButtonPressed", &FreeStuffManager::twitterFollowButtonPressed},
        {"watchVideoButtonPressed", &FreeStuffManager::watchVideoButtonPressed},
        {"checkVideoAvailable", &FreeStuffManager::checkVideoAvailable},
    };
    // These strings are also what the slides pass as their completion handler and what the back
    // key is given, so a renamed handler must be renamed there as well.
    for (const auto& [name, fn] : handlers) bindHandler(name, [this, fn] { (this->*fn)(); });
    // The video service's report: a flag (a scripted call may give it as a number).
    bindHandler(std::string(RewardedVideoService::kAdEndedHandler), HandlerFn([this](const HandlerArg& a) {
                    if (const bool* b = argAs<bool>(a)) adEnded(*b);
                    else if (const int* n = argAs<int>(a)) adEnded(*n != 0);
                }));
}

void FreeStuffManager::start() {
    for (FS b : {FS::sprite_facebook_background, FS::sprite_instagram_background, FS::sprite_youtube_background,
                FS::sprite_twitter_background, FS::sprite_watch_background}) {
        GameObject* o = object(b);
        // Read before the updateAll below can grey anything; taken later, the grey itself could be
        // stored as the colour to go back to.
        if (auto* w = o ? o->getComponent<Widget>() : nullptr) ownColour_[size_t(b)] = w->color();
    }
    sprite_watch_background_color_orj = ownColour_[size_t(FS::sprite_watch_background)];
    for (const SocialPage& p : kSocialPages)
        if (GameObject* check = object(p.check)) check->setActive(false);
    if (GameObject* panel = object(FS::panel_free_stuff)) {
        // Parked while hidden, so the first opening slides up from below the screen.
        parkDialog(*panel, kPanelSlide);
        panel->setActive(false);
    }
    // Polling is needed only when no video can be offered yet.
    if (!updateAll(true)) poll(kPollSeconds, kPollSeconds);
}

// ---- the panel ----

void FreeStuffManager::freeStuffPressed() {
    // A second press during the slide would otherwise restart it.
    if (panelOpen_) return;
    turnModalOn();
    setModalLevel(MODAL_LEVEL_1);
    showFreeStuffPanel();
    setShopScreensBackKey("freeStuffBackPressed");
}

void FreeStuffManager::showFreeStuffPanel() {
    panelOpen_ = true;
    if (GameObject* panel = object(FS::panel_free_stuff)) {
        panel->setActive(true);
        slideVertical(*panel, kPanelSlide, "showFreeStuffBackButton");
    }
    // Stored flags and video readiness may have changed since the panel was last shown.
    updateAll(true);
}

void FreeStuffManager::showFreeStuffBackButton() {
    // Runs when the upward slide ends. If the panel was closed in the meantime, panelOpen_ is
    // false and the button stays hidden.
    if (GameObject* back = object(FS::button_free_stuff_back)) back->setActive(panelOpen_);
}

void FreeStuffManager::freeStuffBackPressed() {
    if (!panelOpen_) return;
    hideFreeStuffPanel();
    if (GameObject* back = object(FS::button_free_stuff_back)) back->setActive(false);
    // Cleared before the slide ends, so that disableFreeStuffPanel sees a named back operation
    // only if another dialog has set one, and otherwise lifts the blocker.
    setShopScreensBackKey({});
}

void FreeStuffManager::hideFreeStuffPanel() {
    // Set before the slide starts, since both slide-end handlers go by this flag. The panel stays
    // active until disableFreeStuffPanel runs, or it would vanish instead of sliding.
    panelOpen_ = false;
    if (GameObject* panel = object(FS::panel_free_stuff)) slideVertical(*panel, -kPanelSlide, "disableFreeStuffPanel");
}

void FreeStuffManager::disableFreeStuffPanel() {
    if (panelOpen_) return;  // opened again while it slid away
    if (GameObject* panel = object(FS::panel_free_stuff)) panel->setActive(false);
    if (!shopScreensDialogOpen()) turnModalOff();  // unless a dialog took over meanwhile
}

// ---- what the panel offers ----

int FreeStuffManager::notificationCount(bool videoAvailable) const {
    // With a video ready, three pages offered and one of them taken, the badge reads 1 + 2 = 3.
    int count = videoAvailable ? 1 : 0;
    for (const SocialPage& p : kSocialPages)
        if (pageOffered(p) && !p.taken()) ++count;
    return count;
}

bool FreeStuffManager::updateAll(bool checkVideo) {
    auto* video = world().service<RewardedVideoService>();
    // justWatched is passed on so that the service can take a video that has just ended into
    // account. With no service, or checkVideo false, the video counts as unavailable.
    const bool ready = checkVideo && video && video->mayOffer(justWatched);
    updateNotificationNumber(ready);
    updateButtonsAndChecks(ready);
    return ready;
}

void FreeStuffManager::updateNotificationNumber(bool videoAvailable) {
    const int count = notificationCount(videoAvailable);
    // At zero the badge is hidden, though the label's text is still set.
    if (GameObject* badge = object(FS::panel_notification)) badge->setActive(count > 0);
    if (GameObject* o = object(FS::label_notification))
        if (auto* l = o->getComponent<UiLabel>()) l->setText(std::to_string(count));
}

void FreeStuffManager::greyOut(FS background, bool grey) {
    GameObject* o = object(background);
    Widget* w = o ? o->getComponent<Widget>() : nullptr;
    // Restoring uses the colour recorded in start, so only a background listed there has its own
    // colour to return to.
    if (w) w->setColor(grey ? kFreeStuffGreyedOut : ownColour_[size_t(background)]);
}

void FreeStuffManager::updateButtonsAndChecks(bool videoAvailable) {
    for (const SocialPage& p : kSocialPages) {
        const bool shown = pageOffered(p);
        // The stored flag drives the button, check mark and background together, so a reward taken
        // in an earlier session shows as taken at once.
        const bool taken = p.taken();
        if (GameObject* row = object(p.button)) row->setActive(shown);
        if (UiButton* b = button(p.button)) b->setIsEnabled(!taken);
        if (GameObject* check = object(p.check)) check->setActive(taken);
        greyOut(p.background, taken);
    }
    if (UiButton* b = button(FS::watchButton)) b->setIsEnabled(videoAvailable);
    greyOut(FS::sprite_watch_background, !videoAvailable);
    if (GameObject* l = object(FS::label_try_again)) l->setActive(!videoAvailable);
}

// ---- social pages ----

void FreeStuffManager::fbLikeButtonPressed() { socialPressed(0); }
void FreeStuffManager::instagramFollowButtonPressed() { socialPressed(1); }
void FreeStuffManager::youtubeSubscribeButtonPressed() { socialPressed(2); }

void FreeStuffManager::socialPressed(int page) {
    const SocialPage& p = kSocialPages[page];
    // The stored flag, not the button, decides: a second press in the same frame, a press during
    // the wait below or a scripted call all find the reward taken.
    if (!pageOffered(p) || p.taken() || !shopManager) return;
    if (!p.open(world())) return;  // the page did not open: nothing is paid, the offer stays
    // Disabled now rather than after the wait; updateAll would otherwise be the first to do it.
    if (UiButton* b = button(p.button)) b->setIsEnabled(false);
    {
        SaveBatch batch;  // the flag and the cash reach the disk together
        p.save(true);
        shopManager->addMoney(p.reward);
    }
    startRoutine(takeSocialReward(page));
}

// The flag and the cash are already saved when this starts, so the wait delays only the refreshed
// panel and the dialog, not the payment.
Routine FreeStuffManager::takeSocialReward(int page) {
    co_await waitRealSeconds(kRewardDialogDelay);
    updateAll(true);
    displayRewardDialog(kSocialPages[page].reward);
}

// ---- videos ----

void FreeStuffManager::poll(double delay, double interval) {
    // Replaces a running poll, so at most one repeats at a time whatever delay and interval the
    // last caller asked for.
    stopPolling();
    poll_ = invokeRepeating([this] { checkVideoAvailable(); }, delay, interval);
}

void FreeStuffManager::stopPolling() {
    if (poll_) stopRoutine(poll_);
    // Zero means no poll is running, which makes a second stop harmless.
    poll_ = 0;
}

void FreeStuffManager::checkVideoAvailable() {
    // The first poll after a video ends the just-watched state, before updateAll asks again
    // whether one may be offered.
    justWatched = false;
    auto* video = world().service<RewardedVideoService>();
    if (video && video->isVideoReady(false, false)) {
        updateAll(true);
        if (carSelectOSDManager) carSelectOSDManager->updateFreeOfferButton(true);
        // Nothing more to look for; adEnded starts a new poll once this video, or another, has
        // been shown.
        stopPolling();
    } else if (carSelectOSDManager) {
        carSelectOSDManager->updateFreeOfferButton(false);
    }
}

void FreeStuffManager::watchVideoButtonPressed() {
    auto* video = world().service<RewardedVideoService>();
    UiButton* watch = button(FS::watchButton);
    // The flag blocks a second video until the first one's report arrives. A missing watch button
    // does not block the call, but a disabled one does.
    if (!video || cashVideoShowing_ || (watch && !watch->isEnabled())) return;
    Globals::shouldUnlockFreeCarPos = -1;  // this video is for cash, not for a car
    if (watch) watch->setIsEnabled(false);
    if (soundManager) soundManager->fadeOutMenuMusic();
    // Set before showVideo, because adEnded ignores a cash report that arrives while this is
    // false.
    cashVideoShowing_ = true;
    // The report comes back to this object, through the handler bound in awake.
    video->showVideo(false, &gameObject());
}

void FreeStuffManager::adEnded(bool isWatchedFull) {
    // The garage position tells the two kinds of video apart: -1 means the video was for cash,
    // anything else that it was for unlocking a car.
    if (Globals::shouldUnlockFreeCarPos == -1) {
        if (!cashVideoShowing_) return;  // no video of ours is showing: a stray report pays nothing
        cashVideoShowing_ = false;
        if (isWatchedFull) {
            displayRewardDialog(REWARD_WATCH_VIDEO);
            if (shopManager) shopManager->addMoney(REWARD_WATCH_VIDEO);
            poll(kPollSeconds, kPollAfterVideoSeconds);
            // Holds until the poll started above first fires, kPollSeconds from now, so a refresh
            // before then tells the service that a video was just seen.
            justWatched = true;
        } else {
            // Nothing was earned, so the next offer is looked for after 0.2 seconds instead of
            // kPollSeconds.
            poll(0.2, kPollAfterVideoSeconds);
            displayNoRewardDialog();
        }
        if (carSelectOSDManager) carSelectOSDManager->updateFreeOfferButton(false);
    } else {
        // A car video that was broken off unlocks nothing and shows no dialog.
        if (isWatchedFull && carSelectOSDManager) {
            carSelectOSDManager->afterUnlockFreeCarSuccess();
            displayCongratsDialog();
        }
        Globals::shouldUnlockFreeCarPos = -1;  // one report per video
        poll(0.2, kPollAfterVideoSeconds);
    }
    // The video row is greyed until the poll finds another video; the social rows are refreshed
    // from their flags as usual.
    updateNotificationNumber(false);
    updateButtonsAndChecks(false);
    // Reached after both kinds of video, watched to the end or not, so the music returns in each
    // case; only a stray report leaves earlier.
    if (soundManager) soundManager->fadeInMenuMusic();
}

// ---- dialogs ----

void FreeStuffManager::showDialog(const std::string& text, bool closeModal) {
    if (!shopManager) return;
    // Over the open panel the dialog goes back to it; with the panel closed (it was closed during
    // the wait, or a car video ended) closing the dialog lifts the blocker.
    shopManager->showMessage(text, closeModal || !panelOpen_);
    // Level 2 puts the blocker in place for a dialog above the open panel, level 1 for a dialog on
    // its own.
    setModalLevel(panelOpen_ ? MODAL_LEVEL_2 : MODAL_LEVEL_1);
}

void FreeStuffManager::displayRewardDialog(int reward) { showDialog(LocalizeAtlas::getRewardLabel(reward), false); }
void FreeStuffManager::displayNoRewardDialog() { showDialog(LocalizeAtlas::getVideoNoRewardLabel(), false); }
void FreeStuffManager::displayCongratsDialog() {
    // A car video can end with the panel closed and no blocker up, so it is raised here; passing
    // true below makes closing the dialog lift it again.
    turnModalOn();
    showDialog(LocalizeAtlas::getCongratsLabel(), true);
}

void FreeStuffManager::slideVertical(GameObject& panel, float amount, const std::string& oncomplete) {
    // This object receives the completion call, so `oncomplete` must be one of the names bound in
    // awake.
    slideDialog(panel, amount, &gameObject(), oncomplete);
}

void FreeStuffManager::turnModalOn() {
    // The blocker belongs to the shop manager; in a scene without one, these three calls do
    // nothing.
    if (shopManager) shopManager->turnModalOn();
}
void FreeStuffManager::turnModalOff() {
    if (shopManager) shopManager->turnModalOff();
}
void FreeStuffManager::setModalLevel(float to) {
    if (shopManager) shopManager->setModalLevel(to);
}

}  // namespace cc
