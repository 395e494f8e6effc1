/*
 * Runs the garage screen: it shows one car at a time by position, moves between cars and passes
 * the chosen one to the race. Waking finds the interface objects and binds handlers by name;
 * starting then picks the first car and dresses it. Each car change leaves the old car, moves
 * curCar and goes through arriveAtCar, which applies the stored look and refreshes the interface.
 * Prices, showroom, lights and customisation are left to helpers that work on this object.
 * closeDialogCallback is shared by them all: while it holds a name, browsing is blocked and the
 * back key runs that handler.
 */
#include "garage/car_select_osd_manager.h"

#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "menus/global_menu_manager.h"
#include "core/object_lookup.h"
#include "economy/dialog_slide.h"
#include "economy/shop_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_car_lights.h"
#include "garage/car_select_price_area.h"
#include "garage/car_select_showroom.h"
#include "garage/race_car_handoff.h"
#include "garage/rts_cam.h"
#include "localisation/localize_atlas.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/services/rewarded_video_service.h"
#include "garage/car_select_customisation.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widget.h"

namespace cc {

CarSelectOSDManager::CarSelectOSDManager()
    : price_(std::make_unique<CarSelectPriceArea>(*this)),
      showroom_(std::make_unique<CarSelectShowroom>(*this)),
      lights_(std::make_unique<CarSelectCarLights>(*this)),
      custom_(std::make_unique<CarSelectCustomisation>(*this)) {}

// Defined here, where the helpers' full types are included, because destroying a unique_ptr needs
// the complete type.
CarSelectOSDManager::~CarSelectOSDManager() = default;

// Null means either that the object was not found or that it has no such component, so callers
// test the result before use.
UiButton* CarSelectOSDManager::button(GarageObj o) const {
    GameObject* g = object(o);
    return g ? g->getComponent<UiButton>() : nullptr;
}
UiLabel* CarSelectOSDManager::label(GarageObj o) const {
    GameObject* g = object(o);
    return g ? g->getComponent<UiLabel>() : nullptr;
}
Widget* CarSelectOSDManager::widget(GarageObj o) const {
    GameObject* g = object(o);
    return g ? g->getComponent<Widget>() : nullptr;
}
void CarSelectOSDManager::show(GarageObj o, bool on) const {
    if (GameObject* g = object(o)) g->setActive(on);
}
// Null for a position outside the list and also for an empty slot in it.
CarProperties* CarSelectOSDManager::current() const {
    return curCar >= 0 && size_t(curCar) < carProperties.size() ? carProperties[size_t(curCar)] : nullptr;
}

void CarSelectOSDManager::awake() {
    closeDialogCallback.clear();
    activeAreYouSureDialog = nullptr;
    // Has to come before the first button() call, which reads the table filled here.
    findObjects();
    if (UiButton* b = button(GarageObj::paintButton)) b->setIsEnabled(false);  // the paint tab is the open one
    if (GameObject* cam = world().findWithTag("MainCamera")) rtsCam = cam->getComponent<RTSCam>();
    // The names are a contract: dialogs store them in closeDialogCallback and slides call them on
    // completion. Renaming one here without its users breaks that call.
    const std::pair<const char*, void (CarSelectOSDManager::*)()> handlers[] = {
        {"leftPressed", &CarSelectOSDManager::leftPressed},
        {"rightPressed", &CarSelectOSDManager::rightPressed},
        {"playPressed", &CarSelectOSDManager::playPressed},
        {"freePressed", &CarSelectOSDManager::freePressed},
        {"buyPressed", &CarSelectOSDManager::buyPressed},
        {"backPressed", &CarSelectOSDManager::backPressed},
        {"popupAreYouSureToBuyOkPressed", &CarSelectOSDManager::popupAreYouSureToBuyOkPressed},
        {"popupAreYouSureToBuyNoPressed", &CarSelectOSDManager::popupAreYouSureToBuyNoPressed},
        {"openShowroomPressed", &CarSelectOSDManager::openShowroomPressed},
        {"closeShowroomPressed", &CarSelectOSDManager::closeShowroomPressed},
        {"popupFree100KCashBackPressed", &CarSelectOSDManager::popupFree100KCashBackPressed},
        {"hideActiveAreYouSureDialog", &CarSelectOSDManager::hideActiveAreYouSureDialog},
        {"disableAreYouSureToBuyPanel", &CarSelectOSDManager::disableAreYouSureToBuyPanel},
        {"disableActiveAreYouSurePanel", &CarSelectOSDManager::disableActiveAreYouSurePanel},
        {"popupNoPressed", &CarSelectOSDManager::popupNoPressed},
        {"popupSuccessOkPressed", &CarSelectOSDManager::popupSuccessOkPressed},
        {"freeStuffBackPressed", &CarSelectOSDManager::freeStuffBackPressed},
        {"afterUnlockFreeCarSuccess", &CarSelectOSDManager::afterUnlockFreeCarSuccess},
    };
    // The method pointer is captured by value because the table is gone once awake returns, while
    // the handlers live on.
    for (const auto& [name, fn] : handlers) bindHandler(name, [this, fn] { (this->*fn)(); });
    bindHandler("upgradeSpeedPressed", [this] { custom_->upgradeSpeedPressed(); });
    bindHandler("upgradeHandlingPressed", [this] { custom_->upgradeHandlingPressed(); });
    bindHandler("upgradeBrakingPressed", [this] { custom_->upgradeBrakingPressed(); });
    // Gives names such as tabPressed_PAINT. Capturing the bare pointer is fine because string
    // literals last for the whole program.
    for (const char* type : {"PAINT", "WHEELS", "VINYL", "UPGRADE"})
        bindHandler(std::string("tabPressed_") + type, [this, type] { tabPressed(type); });
}

void CarSelectOSDManager::tabPressed(const std::string& panelType) {
    if (panelType == "PAINT") custom_->paintPressed();
    else if (panelType == "WHEELS") custom_->wheelsPressed();
    else if (panelType == "VINYL") custom_->vinylPressedd();
    else if (panelType == "UPGRADE") custom_->upgradePressed();
}

// Without uiRoot the table keeps its null entries, and the show, button and label helpers then do
// nothing or return null.
void CarSelectOSDManager::findObjects() {
    if (!uiRoot) return;
    for (int i = 0; i < int(GarageObj::Count); ++i) objects_[size_t(i)] = findNamed(*uiRoot, kGarageObjectNames[i]);
}

void CarSelectOSDManager::start() {
    if (GameObject* o = world().find("SoundManager")) soundManager = o->getComponent<SoundManager>();
    if (GameObject* o = world().find("ShopManager")) shopManager = o->getComponent<ShopManager>();
    freeStuffManager = world().find("FreeStuffManager");
    show(GarageObj::showRoomShareButton, false);
    // The free-cash buttons need the panel and the cash account they open.
    show(GarageObj::freeStuffButton, freeStuffManager != nullptr);
    show(GarageObj::shopButton, shopManager != nullptr);
    // Car count and valid positions come from carProperties, so that list must be filled before
    // start runs.
    NUMBER_OF_CARS = int(carProperties.size());
    curPanel = object(GarageObj::panel_paint);
    curPanelType = "PAINT";
    // The zeros are placeholders; arriveAtCar applies a car's stored choices when it is first
    // shown.
    curColor.assign(size_t(NUMBER_OF_CARS), 0);
    curWheel.assign(size_t(NUMBER_OF_CARS), 0);
    curVinyl.assign(size_t(NUMBER_OF_CARS), 0);
    for (GameObject* p : platforms)
        if (p) p->setActive(false);
    for (GarageObj d : {GarageObj::panel_are_you_sure_to_buy, GarageObj::panel_free_100k_cash_panel, GarageObj::panel_popup,
                        GarageObj::panel_purchase_success}) {
        if (GameObject* o = object(d)) {
            parkDialog(*o);
            o->setActive(false);
        }
    }
    show(GarageObj::sprite_modal_background, false);
    showroom_->hideShowroomWidgets();

    // A request to open on a certain car is a position, not a car ID, and is used once: -1 marks
    // it as spent.
    if (GameStateManager::openGarageWithCarOrder >= 0) {
        curCar = GameStateManager::openGarageWithCarOrder;
        GameStateManager::openGarageWithCarOrder = -1;
    } else {
        const int last = SaveGameManager::getLastSelectedCarID();
        // A stored 0 counts as no earlier choice and falls back to car ID 1.
        curCar = getCarPositionByID(last != 0 ? last : 1);
    }
    // Covers a requested position beyond the list, such as 12 with ten cars, which opens the first
    // car.
    if (curCar < 0 || curCar >= NUMBER_OF_CARS) curCar = 0;
    // Must precede init, which already applies a wheel, colour and vinyl and needs the managers
    // found here.
    custom_->start();
    init();
    if (GameStateManager::showFree100K) {
        GameStateManager::showFree100K = false;
        showFree100KCashPanel();
    }
}

void CarSelectOSDManager::onDestroy() {
    // The dialog dies with this scene; the next garage must not find it, nor a stale callback.
    activeAreYouSureDialog = nullptr;
    closeDialogCallback.clear();
}

// Stands are built on demand, when their car is first reached. A position that already has a car
// is left alone, so calling this again is cheap.
void CarSelectOSDManager::ensureStand(int position) {
    if (position < 0 || position >= NUMBER_OF_CARS || !standBuilder) return;
    if (size_t(position) < cars.size() && cars[size_t(position)]) return;
    standBuilder(*this, position);
}

// The opening counterpart of leftPressed and rightPressed: there is no car to leave, and the
// platform is on before the look is applied. Position 0 is shown without the paint tab.
void CarSelectOSDManager::init() {
    if (NUMBER_OF_CARS == 0) return;
    ensureStand(curCar);
    if (GameObject* p = platforms[size_t(curCar)]) p->setActive(true);
    show(GarageObj::paintButton, curCar != 0);
    show(GarageObj::panel_paint, curCar != 0);
    arriveAtCar(false);
}

// The stored wheel, colour and vinyl of the car at curCar, its platform, the buttons, the flares,
// the interface and the pop-up lamps.
void CarSelectOSDManager::arriveAtCar(bool activateAfterVinyl) {
    CarProperties* car = current();
    if (!car) return;
    ensureStand(curCar);
    applyWheel(car->getCurWheelNo());
    curColor[size_t(curCar)] = car->getCurColorNo();
    // Colour 7 is the custom colour, which comes from the picker and so takes its own path instead
    // of applyColor.
    if (curColor[size_t(curCar)] == 7) multiColorPressed();
    else applyColor(curColor[size_t(curCar)]);
    vinylPressed(car->getCurVinylNo());
    // When changing cars the platform appears only now, so the car comes into view already wearing
    // its wheels, colour and vinyl.
    if (activateAfterVinyl)
        if (GameObject* p = platforms[size_t(curCar)]) p->setActive(true);
    showOrHideButtons();
    lights_->showOrHideLensFlare(curCar);
    updateGUI();
    lights_->openFarsIfAvailable();
}

void CarSelectOSDManager::showOrHideButtons() {
    UiButton* prev = button(GarageObj::prevCarButton);
    UiButton* next = button(GarageObj::nextCarButton);
    if (curCar == 0) {
        if (prev) prev->setIsEnabled(false);
    } else if (curCar == NUMBER_OF_CARS - 1) {
        if (next) next->setIsEnabled(false);
    } else {
        if (prev) prev->setIsEnabled(true);
        if (next) next->setIsEnabled(true);
    }
}

// Called after each arrival and after a car is gained, since both change the price, locks and
// badges. With no current car the name and style labels keep their old text.
void CarSelectOSDManager::updateGUI() {
    updateCarMoneyPanel();
    updateRatings();
    updateSelector();
    updateExtraLife();
    updateIsNewCarBadge();
    updateLocks();
    if (CarProperties* car = current()) {
        if (UiLabel* l = label(GarageObj::label_car_name)) l->setText(car->traits.name);
        if (UiLabel* l = label(GarageObj::label_car_style))
            l->setText(LocalizeAtlas::text(std::string("label_style_").append(car->traits.bodyStyle)));
    }
}

void CarSelectOSDManager::updateCarMoneyPanel() { price_->updateCarMoneyPanel(); }
void CarSelectOSDManager::updateFreeOfferButton(bool isVideoAvailable) { price_->updateFreeOfferButton(isVideoAvailable); }

void CarSelectOSDManager::updateExtraLife() {
    const CarProperties* car = current();
    show(GarageObj::sprite_extra_life, car && car->hasExtraLife());
}

void CarSelectOSDManager::updateIsNewCarBadge() {
    const CarProperties* car = current();
    show(GarageObj::sprite_new_red, car && car->isNew());
}

// Works on curCar, so it must run before the position changes; afterwards it would switch off the
// new car's platform and leave the old one showing.
void CarSelectOSDManager::leaveCurrentCar() {
    if (GameObject* p = platforms[size_t(curCar)]) p->setActive(false);
    lights_->leaveCar(curCar);
}

// Browsing stops at the first car instead of wrapping round, and is refused while a dialog is
// open.
void CarSelectOSDManager::leftPressed() {
    if (curCar <= 0 || !closeDialogCallback.empty()) return;
    leaveCurrentCar();
    --curCar;
    show(GarageObj::paintButton, curCar != 0);
    show(GarageObj::panel_paint, curCar != 0);
    arriveAtCar(true);
}

void CarSelectOSDManager::rightPressed() {
    if (curCar >= NUMBER_OF_CARS - 1 || !closeDialogCallback.empty()) return;
    leaveCurrentCar();
    ++curCar;
    // No test for position 0 is needed here, as a step to the right always ends at 1 or higher.
    show(GarageObj::paintButton, true);
    show(GarageObj::panel_paint, true);
    arriveAtCar(true);
}

// An unknown ID also gives 0, so a caller cannot tell it from the car at the first position.
int CarSelectOSDManager::getCarPositionByID(int carID) const {
    for (size_t i = 0; i < carProperties.size(); ++i)
        if (carProperties[i] && carProperties[i]->getCarID() == carID) return int(i);
    return 0;
}

int CarSelectOSDManager::getCurCarID() const {
    const CarProperties* car = current();
    return car ? car->getCarID() : 1;
}

// Only an owned car can be raced. The look comes from the per-position arrays, and it is written
// back to the car together with the hand-over.
void CarSelectOSDManager::playPressed() {
    CarProperties* car = current();
    if (!car || !car->isAvailable()) return;
    RaceCar choice;
    choice.traits = &car->traits;
    choice.speedLevel = car->getSpeedLevel();
    choice.handlingLevel = car->getHandlingLevel();
    choice.brakingLevel = car->getBrakingLevel();
    choice.colorNo = curColor[size_t(curCar)];
    // The police car counts as having materials whatever its own properties say.
    choice.hasMaterials = car->hasMaterials() || car->getCarID() == GameStateManager::POLICE_ID;
    choice.wheelNo = curWheel[size_t(curCar)];
    choice.vinylNo = curVinyl[size_t(curCar)];
    // Colour 7 keeps the colour the picker stored in the race statics.
    choice.customColor = GameStateManager::carColor;
    handCarToRace(choice);
    car->setCurVinylNo(curVinyl[size_t(curCar)]);
    car->setCurWheelNo(curWheel[size_t(curCar)]);
    car->setCurColorNo(curColor[size_t(curCar)]);
    SaveGameManager::saveLastSelectedCarID(getCurCarID());
    world().scenes().loadScene("gamemode");  // the mode and location come next
}

void CarSelectOSDManager::backPressed() {
    // Only an owned car is remembered, so leaving while looking at a locked one keeps the earlier
    // choice for the next visit.
    if (CarProperties* car = current(); car && car->isAvailable()) SaveGameManager::saveLastSelectedCarID(getCurCarID());
    GameStateManager::isBackFromCarSelect = true;
    GameStateManager::menuToLoad = "menu";
    world().scenes().loadScene("menu_loader");
}

void CarSelectOSDManager::backKeyPressed() {
    if (closeDialogCallback.empty()) {
        if (showroom_->busy()) return;  // the showroom's fade is on its way; its end sets the callback
        backPressed();
        return;
    }
    // Copied first because handlers such as hideActiveAreYouSureDialog clear closeDialogCallback
    // while they run, and the name must outlast that.
    const std::string handler = closeDialogCallback;
    callHandler(handler);
}

// The back key is read first because it must work while a dialog or the showroom is open;
// everything after it is then blocked. The confirm key plays an owned car and starts buying a
// locked one.
void CarSelectOSDManager::update() {
    const InputState& in = world().input();
    if (in.getKeyDown(Key::Back)) {
        backKeyPressed();
        return;
    }
    if (!closeDialogCallback.empty() || showroom_->open()) return;
    if (in.getKeyDown(Key::Left)) leftPressed();
    else if (in.getKeyDown(Key::Right)) rightPressed();
    else if (in.getKeyDown(Key::Confirm)) {
        const CarProperties* car = current();
        if (car && car->isAvailable()) playPressed();
        else if (car) buyPressed();
        // Ends the frame here, so a swipe cannot change the car after play or buy was chosen.
        return;
    }
    readSwipe();
}

// A quick sideways swipe across the floor strip under the car changes the car (the middle of the
// screen belongs to the orbit camera).
void CarSelectOSDManager::readSwipe() {
    const InputState& in = world().input();
    const ScreenInfo screen = world().host().screen();
    for (const Touch& t : in.touches()) {
        // On a 1920 by 1080 screen a touch must begin with y under 216 and x between 288 and 1632.
        // A later touch beginning there takes over as the tracked finger.
        if (t.phase == TouchPhase::Began && t.position.y < 0.20f * float(screen.height) &&
            t.position.x > 0.15f * float(screen.width) && t.position.x < 0.85f * float(screen.width)) {
            swipeFinger_ = t.fingerId;
            swipeStartX_ = t.position.x;
            swipeStartY_ = t.position.y;
        }
        if (t.fingerId != swipeFinger_ || (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)) continue;
        // Released before the distance tests, so a rejected swipe is forgotten as well and the
        // next one starts afresh.
        swipeFinger_ = -1;
        const float dx = t.position.x - swipeStartX_, dy = t.position.y - swipeStartY_;
        // At a width of 1920 the finger must travel at least 230.4 sideways, and no less than it
        // moved up or down. A dx of -300 with a dy of 40 brings the next car; with a dy of 350 it
        // is ignored.
        if (t.phase == TouchPhase::Canceled || std::abs(dx) < 0.12f * float(screen.width) || std::abs(dy) > std::abs(dx)) continue;
        if (dx < 0) rightPressed();  // the cars slide left: the next one comes in
        else leftPressed();
    }
}

}  // namespace cc
