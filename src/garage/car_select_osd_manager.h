#pragma once
// The garage controller ("CarSelectOSDManager" in the scene "carselect_new"): browsing the cars on
// their turntables, the price area, buying with its confirmation, playing, going back, the back
// key on every dialog, the showroom view and the free-cash notice. The price area, the showroom
// and the lights of the shown car are helpers it owns; the customisation tabs plug into its
// operations applyWheel, applyColor, multiColorPressed, vinylPressed, updateSelector and
// updateLocks.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "garage/car_select_object_names.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace cc {

class CarProperties;
class CarSelectCarLights;
class CarSelectCustomisation;
class CarSelectPriceArea;
class CarSelectShowroom;
class RTSCam;
class ShopManager;
class SoundManager;
class Texture;
class UiButton;
class UiLabel;
class Widget;

class CarSelectOSDManager : public Component {
public:
    // ---- content: parallel arrays by garage position ----
    std::vector<CarProperties*> carProperties;
    std::vector<GameObject*> cars;            // each car's model
    std::vector<GameObject*> copyCars;        // its mirrored floor copy
    std::vector<GameObject*> platforms;       // turntable and car; only the current one is active
    std::vector<GameObject*> decalSides, copyDecalSides;
    GameObject* uiRoot = nullptr;             // every interface object named in GarageObj is under it
    // Puts the car of a garage position on its platform (the model, its mirrored copy, the decal
    // slots and its record's body and flares) the first time the car is shown: the garage opens
    // without building all its cars.
    std::function<void(CarSelectOSDManager&, int position)> standBuilder;
    const Texture* colorPickerTexture = nullptr;  // the custom colour's spectrum; may be absent

    // ---- runtime state ----
    int NUMBER_OF_CARS = 0;
    int curCar = 0;                           // garage position of the shown car
    std::vector<int> curColor, curWheel, curVinyl;
    std::string curPanelType = "PAINT";       // "PAINT", "WHEELS", "VINYL" or "UPGRADE"
    GameObject* curPanel = nullptr;
    int curSpeedUpgradeCost = 0, curHandlingUpgradeCost = 0, curBrakingUpgradeCost = 0;
    bool shouldRotateFars = false;
    RTSCam* rtsCam = nullptr;
    SoundManager* soundManager = nullptr;
    ShopManager* shopManager = nullptr;
    GameObject* freeStuffManager = nullptr;

    static inline std::string closeDialogCallback;        // the back key's operation; empty = none
    static inline GameObject* activeAreYouSureDialog = nullptr;

    CarSelectOSDManager();
    ~CarSelectOSDManager() override;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void init();
    void showOrHideButtons();
    void updateGUI();
    void leftPressed();
    void rightPressed();
    void playPressed();
    void freePressed();
    void buyPressed();
    void prepareAreYouSureToBuyPanel(int amount);
    void popupAreYouSureToBuyOkPressed();
    void popupAreYouSureToBuyNoPressed();
    void backPressed();
    void afterUnlockFreeCarSuccess();
    void updateCarMoneyPanel();
    void updateFreeOfferButton(bool isVideoAvailable);
    void updateExtraLife();
    void updateIsNewCarBadge();
    int getCarPositionByID(int carID) const;
    int getCurCarID() const;
    void openShowroomPressed();
    void closeShowroomPressed();
    void showFree100KCashPanel();
    void popupFree100KCashBackPressed();
    void turnModalOn();
    void turnModalOff();
    void setModalLevel(float to);
    void showAreYouSureToBuyPanel();
    void hideAreYouSureToBuyPanel();
    void disableAreYouSureToBuyPanel();
    void hideActiveAreYouSureDialog();
    void disableActiveAreYouSurePanel();
    void slideVertical(GameObject& panel, float amount);
    void slideVertical(GameObject& panel, float amount, GameObject* oncompletetarget, const std::string& oncomplete);
    // Forwarders the back key can name.
    void popupNoPressed();
    void popupSuccessOkPressed();
    void freeStuffBackPressed();
    // The back key: the open dialog's close operation, else backPressed().
    void backKeyPressed();
    // Opens the customisation tab "PAINT", "WHEELS", "VINYL" or "UPGRADE".
    void tabPressed(const std::string& panelType);

    // ---- the shown car's look (the customisation tabs call these too) ----
    void applyWheel(int wheelNo);
    void applyColor(int colorNo);
    void multiColorPressed();
    void vinylPressed(int vinylNo);
    void updateSelector();  // the tabs' selection marks follow the car
    void updateLocks();     // the tabs' padlocks and the police car's liveries follow the car
    bool isPoliceCar() const;
    // The customisation tabs: paint, wheels, vinyl and upgrades (their operations live there).
    CarSelectCustomisation& customisation() { return *custom_; }
    void updateRatings();     // the three rating bars and the top speed of the shown car

    // ---- scene objects ----
    GameObject* object(GarageObj o) const { return objects_[size_t(o)]; }
    UiButton* button(GarageObj o) const;
    UiLabel* label(GarageObj o) const;
    Widget* widget(GarageObj o) const;
    void show(GarageObj o, bool on) const;

    CarProperties* current() const;
    CarSelectPriceArea& priceArea() { return *price_; }
    CarSelectShowroom& showroom() { return *showroom_; }
    CarSelectCarLights& carLights() { return *lights_; }
    // The price the confirmation dialog showed; the purchase charges this, never more.
    int confirmedPrice() const { return confirmedPrice_; }

    // The car at the position stands on its platform (built now when it was not yet).
    void ensureStand(int position);

private:
    void findObjects();
    void leaveCurrentCar();
    void arriveAtCar(bool activateAfterVinyl);
    void readSwipe();
    // True when the back key or a key press may act now (no tween-driven dialog in between).
    std::array<GameObject*, size_t(GarageObj::Count)> objects_{};
    std::unique_ptr<CarSelectPriceArea> price_;
    std::unique_ptr<CarSelectShowroom> showroom_;
    std::unique_ptr<CarSelectCarLights> lights_;
    std::unique_ptr<CarSelectCustomisation> custom_;
    int confirmedPrice_ = -1;  // -1 = no confirmation open
    int swipeFinger_ = -1;
    float swipeStartX_ = 0, swipeStartY_ = 0;
};

}  // namespace cc
