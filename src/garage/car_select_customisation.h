#pragma once
// The garage's customisation tabs (paint, wheels, vinyl, upgrade), a helper that
// CarSelectOSDManager owns: opening a tab, the selection marks and scrolling lists, trying a
// colour, wheel or vinyl on the car and applying (buying) or cancelling it, the custom colour, the
// police liveries and buying upgrades. Prices come from the unlock managers' tables times the
// car's cost multiplier; purchases go through the scene's ShopManager and are saved with the cash
// that paid for them in one write.

#include <array>
#include <string>

#include "garage/customisation_object_names.h"
#include "platform/engine/math.h"

namespace cc {

class CarProperties;
class CarSelectOSDManager;
class CarSelectUnlockColorManager;
class CarSelectUnlockVinylManager;
class CarSelectUnlockWheelManager;
class GameObject;
class Mesh;
class MyColorPicker;
class UiLabel;
class UiScrollPanel;

class CarSelectCustomisation {
public:
    explicit CarSelectCustomisation(CarSelectOSDManager& osd) : osd_(osd) {}

    // Finds the tab objects and the unlock managers under the garage's interface root.
    void start();

    // ---- tabs ----
    void paintPressed();
    void wheelsPressed();
    void vinylPressedd();
    void upgradePressed();
    void moveDown(GameObject* panel);  // slides it open (to PANEL_FINAL_POS_Y)
    void moveUp(GameObject* panel);    // slides it away (to PANEL_HIDE_POS_Y)
    void updateSelector();
    void updateLocks();

    // ---- paint ----
    void setCarColor(int c);
    void setPoliceColor(int c);
    void multiColorPressed();
    void closeMultiColorPanel();
    void ActivateMultiColorPanel(bool activate);
    void OnMultiColorChange();
    float getCurPaintCost(int colorNo) const;
    void buyColor(int colorNo);
    void applyColor(int colorNo);
    void tryNewColor(int colorNo);
    void cancelNewColor();
    void openColorApplyPanel();
    void closeColorApplyPanel();
    void setColorSelectorPosTo(int to);
    void moveColorSelectorTo(int to);

    // ---- wheels ----
    float getCurWheelCost(int wheelNo) const;
    void buyWheel(int wheelNo);
    void applyWheel(int wheelNo);
    void tryNewWheel(int wheelNo);
    void cancelNewWheel();
    void openWheelApplyPanel();
    void closeWheelApplyPanel();
    void changeAllTekers(int meshNo);
    void setWheelSelectorPosTo(int to);
    void moveWheelSelectorTo(int to);

    // ---- vinyls ----
    float getCurVinylCost(int vinylNo) const;
    void buyVinyl(int vinylNo);
    void vinylPressed(int vinylNo);  // applies it
    void tryNewVinyl(int vinylNo);
    void cancelNewVinyl();
    void openVinylApplyPanel();
    void closeVinylApplyPanel();
    void setVinylSelectorPosTo(int to);
    void moveVinylSelectorTo(int to);

    // The list scrolled so button n shows: offset 90 n - 405 from the fifth button on, never past
    // the list's end and never back.
    void setScrollPositionOfPanel(UiScrollPanel* panel, int n);
    static float scrollOffsetFor(int n, int buttons);

    // ---- upgrades ----
    void upgradeSpeedPressed();
    void upgradeHandlingPressed();
    void upgradeBrakingPressed();
    void updateSpeedUpCostAndGUI();
    void updateHandlingUpCostAndGUI();
    void updateBrakingUpCostAndGUI();

    bool trialShown() const;  // an unpaid colour, wheel or vinyl is on the car
    GameObject* object(CustomObj o) const { return objects_[size_t(o)]; }
    CarSelectUnlockColorManager* colorManager() const { return colors_; }
    CarSelectUnlockWheelManager* wheelManager() const { return wheels_; }
    CarSelectUnlockVinylManager* vinylManager() const { return vinyls_; }

private:
    enum class Rating : uint8_t { Speed, Handling, Braking };
    void openTab(const std::string& type);
    void updateUpgrade(Rating r);
    void buyUpgrade(Rating r);
    void tintBody(const Color& c);
    void showDecals(int vinylNo, bool detailed);
    void placeSelector(CustomObj selector, float initialX, int n, bool tween);
    void showPair(CustomObj pair, bool on);
    void setCostLabel(CustomObj label, float price);
    CarProperties* car() const;
    bool owned() const;
    bool police() const;

    CarSelectOSDManager& osd_;
    std::array<GameObject*, size_t(CustomObj::Count)> objects_{};
    CarSelectUnlockColorManager* colors_ = nullptr;
    CarSelectUnlockWheelManager* wheels_ = nullptr;
    CarSelectUnlockVinylManager* vinyls_ = nullptr;
    MyColorPicker* picker_ = nullptr;
    float colorSelectorX_ = 0, wheelSelectorX_ = 0, vinylSelectorX_ = 0;
    int curSpeedUpgradeCost_ = 0, curHandlingUpgradeCost_ = 0, curBrakingUpgradeCost_ = 0;
};

}  // namespace cc
