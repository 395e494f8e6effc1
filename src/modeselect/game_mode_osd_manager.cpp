/*
 * Controls a screen of two pages on one sliding strip: page 0 holds the modes, page 1 the
 * locations. A mode button writes its choice into GameStateManager and calls nextMenu; a location
 * press then sets the level and leaves through loadMenuLoader. Three pieces of state decide
 * whether input counts: openingNextMenu during a slide, leaving_ once a scene load is requested,
 * and closeDialogCallback, which names the handler that closes the open dialog and is empty
 * without one. awake must find the objects and bind the handlers before start uses them; the daily
 * countdown and location purchases are delegated to daily_ and shop_.
 */
#include "modeselect/game_mode_osd_manager.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "core/globals.h"
#include "core/object_lookup.h"
#include "economy/dialog_slide.h"
#include "economy/shop_manager.h"
#include "localisation/localize_atlas.h"
#include "modeselect/daily_countdown.h"
#include "modeselect/location_shop.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

namespace cc {

GameModeOSDManager::GameModeOSDManager()
    : daily_(std::make_unique<DailyCountdown>(*this)), shop_(std::make_unique<LocationShop>(*this)) {}

// Defined here, where DailyCountdown and LocationShop are complete types, as unique_ptr needs in
// order to delete them.
GameModeOSDManager::~GameModeOSDManager() = default;

UiButton* GameModeOSDManager::button(ModeObj o) const {
    GameObject* g = object(o);
    return g ? g->getComponent<UiButton>() : nullptr;
}
UiLabel* GameModeOSDManager::label(ModeObj o) const {
    GameObject* g = object(o);
    return g ? g->getComponent<UiLabel>() : nullptr;
}
UiSlider* GameModeOSDManager::slider() const {
    GameObject* g = object(ModeObj::trafficDensitySlider);
    return g ? g->getComponent<UiSlider>() : nullptr;
}
void GameModeOSDManager::show(ModeObj o, bool on) const {
    if (GameObject* g = object(o)) g->setActive(on);
}
// True only if the object and its parents are active; one switched on under a hidden panel does
// not count.
bool GameModeOSDManager::shown(ModeObj o) const {
    GameObject* g = object(o);
    return g && g->activeInHierarchy();
}

// An offer may leave a name empty; that gives null instead of a search.
GameObject* GameModeOSDManager::named(const std::string& name) const {
    return uiRoot && !name.empty() ? findNamed(*uiRoot, name) : nullptr;
}

void GameModeOSDManager::findObjects() {
    if (!uiRoot) return;
    // An object that is not found stays null in its slot, and the accessors above turn that into a
    // null component or no action.
    for (int i = 0; i < int(ModeObj::Count); ++i) objects_[size_t(i)] = findNamed(*uiRoot, kModeObjectNames[i]);
    // Emptied first, so a repeated call does not add the cards twice.
    cards_.clear();
    for (const LocationOffer& o : locationOffers()) {
        // A badge is looked for on its own card: two locations may pay the same bonus.
        GameObject* card = named(o.button);
        auto badge = [card](const std::string& name) { return card && !name.empty() ? findNamed(*card, name) : nullptr; };
        cards_.push_back({named(o.lock), badge(o.badge), badge(o.offerBadge)});
    }
}

void GameModeOSDManager::awake() {
    Globals::shouldUnlockFreeCarPos = -1;  // a video watched here is never for a garage car
    // The garage's car is remembered here, before dailyBonusPressed can replace it, and prevMenu
    // puts it back.
    oldCarSpeed = GameStateManager::carSpeed;
    oldcarHandling = GameStateManager::carHandling;
    oldCarBraking = GameStateManager::carBraking;
    oldSelectedCarNo = GameStateManager::selectedCarNo;
    closeDialogCallback.clear();
    findObjects();
    bindHandlers();
    if (UiSlider* s = slider()) {
        s->setValue(SecureSaveGameManager::getTrafficDensity());
        s->onChange = [this](float) { trafficDensitySliderChanged(); };
    }
    // Without a slider the label falls back to 0.3 and reads "30 %".
    if (UiLabel* l = label(ModeObj::trafficDensityValue)) l->setText(densityLabel(slider() ? slider()->value() : 0.3f));
    // Switched on after the slider has its stored value, so filling it in does not count as the
    // player choosing a density.
    sliderLive_ = true;
    if (GameObject* o = world().find("ShopManager")) shopManager = o->getComponent<ShopManager>();
    freeStuffManager = world().find("FreeStuffManager");
    shop_->readUnlocks();
}

void GameModeOSDManager::bindHandlers() {
    const std::pair<const char*, void (GameModeOSDManager::*)()> handlers[] = {
        {"sprintPressed", &GameModeOSDManager::sprintPressed},
        {"twoWayPressed", &GameModeOSDManager::twoWayPressed},
        {"timeAttackPressed", &GameModeOSDManager::timeAttackPressed},
        {"relaxPressed", &GameModeOSDManager::relaxPressed},
        {"dailyBonusPressed", &GameModeOSDManager::dailyBonusPressed},
        {"policeChasePressed", &GameModeOSDManager::policeChasePressed},
        {"policeChaseHiddenPressed", &GameModeOSDManager::policeChaseHiddenPressed},
        {"trafficDensityOkPressed", &GameModeOSDManager::trafficDensityOkPressed},
        {"trafficDensityCancelPressed", &GameModeOSDManager::trafficDensityCancelPressed},
        {"trafficDensitySliderChanged", &GameModeOSDManager::trafficDensitySliderChanged},
        {"trafficDensityDialogOpened", &GameModeOSDManager::trafficDensityDialogOpened},
        {"needPoliceCarCancelPressed", &GameModeOSDManager::needPoliceCarCancelPressed},
        {"needPoliceCarGaragePressed", &GameModeOSDManager::needPoliceCarGaragePressed},
        {"needPoliceCarDialogOpened", &GameModeOSDManager::needPoliceCarDialogOpened},
        {"popupAreYouSureToBuyOkPressed", &GameModeOSDManager::popupAreYouSureToBuyOkPressed},
        {"popupAreYouSureToBuyNoPressed", &GameModeOSDManager::popupAreYouSureToBuyNoPressed},
        {"disableAreYouSureToBuyPanel", &GameModeOSDManager::disableAreYouSureToBuyPanel},
        {"backPressed", &GameModeOSDManager::backPressed},
        {"bringBack", &GameModeOSDManager::bringBack},
        {"notEnoughCashOkButtonPressed", &GameModeOSDManager::notEnoughCashOkButtonPressed},
        {"popupNoPressed", &GameModeOSDManager::popupNoPressed},
        {"popupSuccessOkPressed", &GameModeOSDManager::popupSuccessOkPressed},
        {"freeStuffBackPressed", &GameModeOSDManager::freeStuffBackPressed},
    };
    // Each handler captures its own copy of the member pointer, because the table is gone when
    // this method returns.
    for (const auto& [name, fn] : handlers) bindHandler(name, [this, fn] { (this->*fn)(); });
    for (const LocationOffer& offer : locationOffers()) {
        // The level is copied into the handlers, so they do not depend on the loop's offer.
        const Level level = offer.level;
        bindHandler(offer.pressHandler, [this, level] { locationPressed(level); });
        // Only a location that has to be bought gets a buy handler.
        if (offer.bought()) bindHandler(offer.buyHandler, [this, level] { buyLocationPressed(level); });
    }
    // A dialog that slid down leaves the screen.
    for (ModeObj panel : {ModeObj::trafficDensityPanel, ModeObj::needPoliceCarPopupPanel})
        bindHandler(std::string("disable_") + modeObjectName(panel), [this, panel] {
            show(panel, false);
            // If another dialog opened while this one slid out, closeDialogCallback is no longer
            // empty and the modal state must stay on for it.
            if (closeDialogCallback.empty() && shopManager) shopManager->turnModalOff();
        });
}

void GameModeOSDManager::start() {
    if (GameObject* o = world().find("SoundManager")) soundManager = o->getComponent<SoundManager>();
    retrieveScoresFailed();
    show(ModeObj::backPanel, true);
    for (ModeObj d : {ModeObj::panel_are_you_sure_to_buy, ModeObj::trafficDensityPanel, ModeObj::needPoliceCarPopupPanel,
                      ModeObj::panel_popup, ModeObj::panel_purchase_success}) {
        // Each dialog is parked before it is hidden, so its first opening slides in from the
        // parked place.
        if (GameObject* o = object(d)) {
            parkDialog(*o);
            o->setActive(false);
        }
    }
    show(ModeObj::sprite_modal_background, false);
    daily_->start();
    setupPoliceButton();
    showBadges();
}

void GameModeOSDManager::onDestroy() { closeDialogCallback.clear(); }

void GameModeOSDManager::setupPoliceButton() {
    const bool police = GameStateManager::drivesPoliceCar();
    // One of the two buttons is shown: the real one starts the chase, the other opens the dialog
    // about the police car.
    show(ModeObj::policeChaseButton, police);
    show(ModeObj::policeChaseHiddenButton, !police);
    if (!police)
        if (UiLabel* l = label(ModeObj::label_policeChase)) l->setColor({0.5f, 0.5f, 0.5f, 1});
}

void GameModeOSDManager::retrieveScoresFailed() {
    const std::pair<ModeObj, float (*)()> bests[] = {
        {ModeObj::bestSprintScoreNormal, SaveGameManager::getBestSprintScoreNormal},
        {ModeObj::bestExtremeScoreNormal, SaveGameManager::getBestExtremeScoreNormal},
        {ModeObj::bestTimeAttackScoreNormal, SaveGameManager::getBestTimeAttackScoreNormal},
        {ModeObj::bestPoliceChaseScore, SaveGameManager::getBestPoliceChaseScore},
    };
    // A best of 1234.6 shows as 1235; zero, negative and non-finite values show as 0, and values
    // above two billion are capped before rounding.
    for (const auto& [id, best] : bests) {
        const float score = best();
        // A damaged entry must not print "nan" or a huge negative number.
        const long long shown = std::isfinite(score) && score > 0 ? std::llround(std::min(score, 2.0e9f)) : 0;
        if (UiLabel* l = label(id)) l->setText(std::to_string(shown));
    }
    setScoreTypeLabelLocal();
}

void GameModeOSDManager::setScoreTypeLabelLocal() {
    if (UiLabel* l = label(ModeObj::label_score_type)) l->setText(LocalizeAtlas::getBestLocalLabel());
}

// ---- mode buttons ----

bool GameModeOSDManager::chooseMode(GameMode mode, DifficultyMode road, const char* name) {
    // During the slide the choice would land on the page being left: a daily run chosen while
    // sliding back would keep its fixed car after the garage's car was restored.
    if (openingNextMenu || leaving_ || curMenuNo != 0 || !closeDialogCallback.empty()) return false;
    // Written only after the checks, so a refused press leaves the earlier choice untouched.
    GameStateManager::gameMode = mode;
    GameStateManager::difficultyMode = road;
    GameStateManager::gameModeStr = name;
    return true;
}

void GameModeOSDManager::sprintPressed() {
    if (chooseMode(GameMode::SPRINT, DifficultyMode::TEK_YON, "Endless (One-Way)")) nextMenu();
}
void GameModeOSDManager::twoWayPressed() {
    if (chooseMode(GameMode::SPRINT, DifficultyMode::CIFT_YON, "Endless (Two-Way)")) nextMenu();
}
void GameModeOSDManager::timeAttackPressed() {
    if (chooseMode(GameMode::TIME_ATTACK, DifficultyMode::TEK_YON, "Time Trial")) nextMenu();
}
void GameModeOSDManager::policeChasePressed() {
    // Checked again here, so the handler does not rely on the button being hidden.
    if (!GameStateManager::drivesPoliceCar()) return;
    if (chooseMode(GameMode::POLICE, DifficultyMode::TEK_YON, "Police Chase")) nextMenu();
}
void GameModeOSDManager::dailyBonusPressed() {
    if (daily_->counting()) return;  // not open yet
    // Must succeed before the car is replaced; a refused press would otherwise leave the daily
    // car's values in place on the mode page.
    if (!chooseMode(GameMode::DAILY, DifficultyMode::TEK_YON, "Daily Bonus")) return;
    // The daily run's own car; going back to the modes gives the garage's car back.
    GameStateManager::carSpeed = 74;
    GameStateManager::carHandling = 70;
    GameStateManager::carBraking = 45;
    GameStateManager::selectedCarNo = -1;
    nextMenu();
}

// ---- paging ----

void GameModeOSDManager::nextMenu() {
    if (GameObject* cash = object(ModeObj::panel_top_right)) {
        const Vec3 p = cash->transform().localPosition();
        GameStateManager::money_top_right_panel_x = p.x;
        GameStateManager::money_top_right_panel_y = p.y;
    }
    // Runs after the mode is set, since the badges depend on it, and before the location page
    // slides in.
    showBadges();
    slide(-menuDiff);
    // The page number changes as the slide starts, not when it ends; openingNextMenu keeps both
    // pages' buttons quiet in between.
    curMenuNo += 1;
}

void GameModeOSDManager::showBadges() {
    // Relax and daily runs show no bonus badges on the locations.
    const bool none = GameStateManager::gameMode == GameMode::RELAX || GameStateManager::gameMode == GameMode::DAILY;
    // While the income offer runs, a location it covers shows the offer's badge instead of its own.
    for (const LocationCard& c : cards_) {
        // A card without an offer badge keeps its own badge even while the offer runs, so it is
        // not left bare.
        const bool offer = Globals::cityHas2X && c.offerBadge;
        if (c.badge) c.badge->setActive(!none && !offer);
        if (c.offerBadge) c.offerBadge->setActive(!none && offer);
    }
}

void GameModeOSDManager::slide(float amount) {
    GameObject* strip = object(ModeObj::panel);
    // Returns before openingNextMenu is set: without a strip no tween would call bringBack to
    // clear it, and the screen would stay locked.
    if (!strip) return;
    openingNextMenu = true;
    show(ModeObj::backPanel, false);
    Vec3 to = strip->transform().localPosition();
    // The target is relative to the current position: with a menuDiff of 800, a strip at 0 goes to
    // -800 and back to 0. A slide started during another would begin at a midway x and miss the
    // page, which is why callers check openingNextMenu.
    to = {to.x + amount, 0, 0};
    TweenOptions o;
    o.duration = kSlideSeconds;
    o.ease = Ease::EaseInOutExpo;
    // The slide finishes, and so unlocks the buttons, even when game time is paused or slowed.
    o.ignoreTimeScale = true;
    o.completeTarget = &gameObject();
    o.onComplete = "bringBack";
    TweenSystem::ensure(world()).moveLocal(*strip, to, o);
}

// Called by name when the strip's tween completes; only now do the buttons that check
// openingNextMenu react again.
void GameModeOSDManager::bringBack() {
    show(ModeObj::backPanel, true);
    openingNextMenu = false;
}

void GameModeOSDManager::backPressed() { prevMenu(); }

void GameModeOSDManager::prevMenu() {
    // Also stops the back key, which arrives here through backPressed, from reversing a slide half
    // way.
    if (leaving_ || openingNextMenu) return;
    if (curMenuNo == 0) {
        loadMenuLoader("carselect_new");
        return;
    }
    slide(menuDiff);
    curMenuNo -= 1;
    // Restored on the way back from any mode, so the daily run's values cannot reach the mode
    // chosen next.
    GameStateManager::carSpeed = oldCarSpeed;
    GameStateManager::carHandling = oldcarHandling;
    GameStateManager::carBraking = oldCarBraking;
    GameStateManager::selectedCarNo = oldSelectedCarNo;
}

void GameModeOSDManager::loadMenuLoader(const char* menuToLoad) {
    // Nothing here clears this again: once a load is requested, later presses must not change the
    // destination or the chosen mode.
    leaving_ = true;
    GameStateManager::menuToLoad = menuToLoad;
    world().scenes().loadScene("menu_loader");
}

void GameModeOSDManager::backKeyPressed() {
    if (closeDialogCallback.empty()) {
        backPressed();
        return;
    }
    // Copied because the handler it names clears closeDialogCallback while it runs.
    const std::string handler = closeDialogCallback;
    callHandler(handler);
}

void GameModeOSDManager::update() {
    if (world().input().getKeyDown(Key::Back)) backKeyPressed();
}

// ---- locations ----

void GameModeOSDManager::locationPressed(Level level) {
    // Accepted only on a resting location page with no dialog open, so a tap during the slide
    // cannot start a race.
    if (leaving_ || openingNextMenu || curMenuNo != 1 || !closeDialogCallback.empty()) return;
    if (!shop_->available(level)) return;  // its lock overlay's buy button is the way in
    GameStateManager::selectedLevel = level;
    loadMenuLoader("game");
}

void GameModeOSDManager::buyLocationPressed(Level level) {
    if (leaving_ || openingNextMenu || curMenuNo != 1) return;
    // A level without an offer is ignored.
    if (const LocationOffer* offer = offerForLevel(level)) shop_->buyPressed(*offer);
}

// The confirmation's buttons and the end of its slide go to LocationShop, which handles the
// purchase.
void GameModeOSDManager::popupAreYouSureToBuyOkPressed() { shop_->okPressed(); }
void GameModeOSDManager::popupAreYouSureToBuyNoPressed() { shop_->noPressed(); }
void GameModeOSDManager::disableAreYouSureToBuyPanel() { shop_->confirmationHidden(); }

// ---- forwarders ----

void GameModeOSDManager::notEnoughCashOkButtonPressed() {
    if (shopManager) shopManager->popupNoPressed();
    // Cleared even without a ShopManager, so the back key goes back to paging.
    closeDialogCallback.clear();
}
void GameModeOSDManager::popupNoPressed() {
    if (shopManager) shopManager->popupNoPressed();
}
void GameModeOSDManager::popupSuccessOkPressed() {
    if (shopManager) shopManager->popupSuccessOkPressed();
}
void GameModeOSDManager::freeStuffBackPressed() {
    // Sent by name, so this class needs only the object and not the type of its component.
    if (freeStuffManager) freeStuffManager->sendMessage("freeStuffBackPressed");
    closeDialogCallback.clear();
}

}  // namespace cc
