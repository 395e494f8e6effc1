#pragma once
// One catalogue car in the garage: its authored values (CarTraits) and the player's state for it
// (owned, upgrade levels, colour, wheel, vinyl, custom colour). The state is read from storage
// when the record is created and every setter writes its change straight back; ownership is
// saved by the caller, together with the cash that paid for it.

#include <string>
#include <vector>

#include "garage/car_traits.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace cc {

class GameObject;

class CarProperties : public Component {
public:
    // ---- content ----
    CarTraits traits;
    int& carID = traits.carID;
    // Material variants by colour number (the police car's liveries): body paint, other body
    // material, glass, chrome. Empty for cars that are tinted instead.
    std::vector<MaterialPtr> colorMaterials, matMaterials, camMaterials, kromMaterials;
    GameObject* carTransform = nullptr;   // the body whose renderer takes the variants
    GameObject* leftFarLens = nullptr;    // headlight flares; may be absent
    GameObject* rightFarLens = nullptr;
    Quat initialFarRotationRight{0, 0, 0, 0};  // closed pop-up covers; all zero = not yet remembered
    Quat initialFarRotationLeft{0, 0, 0, 0};

    // ---- state ----
    bool available = false;
    int curSpeedLevel = 0, curHandlingLevel = 0, curBrakingLevel = 0;
    int curColorNo = 0;      // 0..7
    int curWheelNo = 0;      // 0..29
    int curVinylNo = 0;      // 0..30; 0 = none
    Vec3 curCustomColorPos{-56.1f, -0.5f, 0};
    bool hasCustomColor = false;

    static constexpr int NEW_PLAYER_COST_7 = 60000;
    static constexpr int NEW_PLAYER_COST_11 = 80000;
    static constexpr double PRICE_DROP_SECONDS = 24 * 3600.0;

    // Loads the state from storage with the rules for levels, the police livery, ownership and
    // the new-player prices. Called by awake(); tests call it after changing the traits.
    void loadState();
    void awake() override { loadState(); }
    void start() override { updateOfferTimeLeft(); }

    void updateOfferTimeLeft() {}
    bool hasExtraLife() const { return traits.extraLife; }
    bool isNew() const { return !available && traits.newCar; }
    bool hasMaterials() const { return !colorMaterials.empty(); }
    int getBaseUpgradeCost() const { return traits.baseUpgradeCost; }

    float getCurSpeed() const { return CarTraits::rating(traits.baseSpeed, curSpeedLevel); }
    float getCurHandling() const { return CarTraits::rating(traits.baseHandling, curHandlingLevel); }
    float getCurBraking() const { return CarTraits::rating(traits.baseBraking, curBrakingLevel); }
    void upSpeedLevel() { setSpeedLevel(curSpeedLevel + 1); }
    void upHandlingLevel() { setHandlingLevel(curHandlingLevel + 1); }
    void upBrakingLevel() { setBrakingLevel(curBrakingLevel + 1); }
    void setSpeedLevel(int l);
    void setHandlingLevel(int l);
    void setBrakingLevel(int l);
    int getSpeedLevel() const { return curSpeedLevel; }
    int getHandlingLevel() const { return curHandlingLevel; }
    int getBrakingLevel() const { return curBrakingLevel; }
    int getCarID() const { return traits.carID; }

    int getCurColorNo() const { return curColorNo; }
    void setCurColorNo(int c);
    const Vec3& getCurCustomColorPos() const { return curCustomColorPos; }
    void setCurCustomColorPos(const Vec3& thumbPos);
    int getCurWheelNo() const { return curWheelNo; }
    void setCurWheelNo(int w);
    int getCurVinylNo() const { return curVinylNo; }
    void setCurVinylNo(int v);
    bool isAvailable() const { return available; }
    void setAvailable(bool a) { available = a; }  // the caller saves ownership

    void setCarMaterial(int matNo) { setCarMaterialOf(matNo, carTransform); }
    void setCarMaterialOf(int matNo, GameObject* carTrans);
    MaterialPtr getCarMaterial(int matNo) const;

    float getMaxSpeedUpgradeValue() const { return traits.baseSpeed + traits.maxSpeedUpgradeLevel * CarTraits::kRatingPerLevel; }
    float getMaxHandlingUpgradeValue() const {
        return traits.baseHandling + traits.maxHandlingUpgradeLevel * CarTraits::kRatingPerLevel;
    }
    float getMaxBrakingUpgradeValue() const {
        return traits.baseBraking + traits.maxBrakingUpgradeLevel * CarTraits::kRatingPerLevel;
    }
    float getMaxSpeedUpgradeLevel() const { return traits.maxSpeedUpgradeLevel; }
    float getMaxHandlingUpgradeLevel() const { return traits.maxHandlingUpgradeLevel; }
    float getMaxBrakingUpgradeLevel() const { return traits.maxBrakingUpgradeLevel; }

    // The first-day price drop: a car with hasPriceDrop, within 24 hours of the first start.
    bool hasActiveOffer() const;
    // Seconds of the price drop left (<= 0 when over or never on for this car).
    double offerSecondsLeft() const;
    float getCost() const { return hasActiveOffer() ? traits.offerCost : cost_; }
    float getOldCost() const { return cost_; }
    void enableFarLens(bool enable);

    bool getIsPremium() const { return traits.isPremium; }
    int getPaintCost() const { return traits.paintCost; }
    float getGeneralCostMultiplier() const { return traits.generalCostMultiplier; }
    bool getHasFreeOffer() const { return traits.hasFreeOffer; }
    float getOpenableFarAngle() const { return traits.openableFarAngle; }
    void setInitialFarRotationRight(const Quat& a) { initialFarRotationRight = a; }
    const Quat& getInitialFarRotationRight() const { return initialFarRotationRight; }
    void setInitialFarRotationLeft(const Quat& a) { initialFarRotationLeft = a; }
    const Quat& getInitialFarRotationLeft() const { return initialFarRotationLeft; }

    // The police car's livery for a stored colour: 1, 3 and 5 stay; any other follows the
    // interface language ("Turkish" 1, "German" 3, else 5).
    static int policeLivery(int storedColorNo, const std::string& language);
    // A stored upgrade level read against the car's max: the smaller, truncated.
    static int cappedLevel(float maxLevel, int stored);

private:
    float cost_ = 0;  // the content cost, or the new-player price of cars 7 and 11
};

}  // namespace cc
