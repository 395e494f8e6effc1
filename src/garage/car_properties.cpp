/*
 * Combines a car's authored limits and prices with the values stored under its id, and answers the
 * garage's questions about levels, livery, price and materials. The traits must be set before
 * loadState runs, because carID picks the stored values and the traits cap them. From then on each
 * setter changes the field and the stored value together. The price drop is worked out from the
 * clock on every call, so it can end without a new load.
 */
#include "garage/car_properties.h"

#include <algorithm>
#include <cmath>

#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/render/billboard.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/localization.h"

namespace cc {

// The smaller value is taken as a float and then rounded down: a max of 3.5 with a stored 4 gives
// 3, a max of 5 with a stored 2 gives 2.
int CarProperties::cappedLevel(float maxLevel, int stored) {
    return std::max(0, int(std::floor(std::min(maxLevel, float(stored)))));  // an edited negative level reads 0
}

int CarProperties::policeLivery(int storedColorNo, const std::string& language) {
    if (storedColorNo == 1 || storedColorNo == 3 || storedColorNo == 5) return storedColorNo;
    if (language == "Turkish") return 1;
    if (language == "German") return 3;
    return 5;
}

void CarProperties::loadState() {
    const int id = traits.carID;
    curSpeedLevel = cappedLevel(traits.maxSpeedUpgradeLevel, SaveGameManager::getSpeedLevelForCar(id));
    curHandlingLevel = cappedLevel(traits.maxHandlingUpgradeLevel, SaveGameManager::getHandlingLevelForCar(id));
    curBrakingLevel = cappedLevel(traits.maxBrakingUpgradeLevel, SaveGameManager::getBrakingLevelForCar(id));
    curWheelNo = SaveGameManager::getCurWheelNoForCar(id);
    curColorNo = SaveGameManager::getCurColorNoForCar(id);
    curVinylNo = SaveGameManager::getCurVinylNoForCar(id);
    curCustomColorPos = SecureSaveGameManager::getCarCustomColor(id);
    hasCustomColor = SecureSaveGameManager::isCustomColor(curCustomColorPos);
    // The livery goes into the field only and not into storage, so a stored 0 is worked out again
    // from the language at each load.
    if (id == GameStateManager::POLICE_ID) {
        Localization* l = LocalizeAtlas::facility();
        curColorNo = policeLivery(curColorNo, l ? l->language() : std::string(LocalizeAtlas::kLanguage));
    }
    // One reason is enough to own the car: authored as available, premium, or saved as owned.
    available = traits.available || traits.isPremium || SaveGameManager::getAvailableForCar(id);
    cost_ = traits.cost;
    // These prices replace cost_ and leave traits.cost as authored; an active offer still goes
    // first in getCost.
    if (!SaveGameManager::playedBefore16()) {
        if (id == 11) cost_ = float(NEW_PLAYER_COST_11);
        if (id == 7) cost_ = float(NEW_PLAYER_COST_7);
    }
}

void CarProperties::setSpeedLevel(int l) {
    curSpeedLevel = l;
    SaveGameManager::saveSpeedLevelForCar(traits.carID, l);
}
void CarProperties::setHandlingLevel(int l) {
    curHandlingLevel = l;
    SaveGameManager::saveHandlingLevelForCar(traits.carID, l);
}
void CarProperties::setBrakingLevel(int l) {
    curBrakingLevel = l;
    SaveGameManager::saveBrakingLevelForCar(traits.carID, l);
}
void CarProperties::setCurColorNo(int c) {
    curColorNo = c;
    SaveGameManager::saveCurColorNoForCar(traits.carID, c);
}
void CarProperties::setCurCustomColorPos(const Vec3& thumbPos) {
    curCustomColorPos = thumbPos;
    SecureSaveGameManager::saveCarCustomColor(traits.carID, thumbPos);
}
void CarProperties::setCurWheelNo(int w) {
    curWheelNo = w;
    SaveGameManager::saveCurWheelNoForCar(traits.carID, w);
}
void CarProperties::setCurVinylNo(int v) {
    curVinylNo = v;
    SaveGameManager::saveCurVinylNoForCar(traits.carID, v);
}

MaterialPtr CarProperties::getCarMaterial(int matNo) const {
    return matNo >= 0 && size_t(matNo) < colorMaterials.size() ? colorMaterials[size_t(matNo)] : nullptr;
}

void CarProperties::setCarMaterialOf(int matNo, GameObject* carTrans) {
    auto* r = carTrans ? carTrans->getComponent<MeshRenderer>() : nullptr;
    if (!r || matNo < 0) return;
    // The list is edited as a copy and put back at the end. The index into sets is also the
    // renderer's material slot, so the order of the four sets must not change.
    std::vector<MaterialPtr> mats = r->materials;
    const std::vector<MaterialPtr>* sets[4] = {&colorMaterials, &matMaterials, &camMaterials, &kromMaterials};
    for (size_t slot = 0; slot < 4; ++slot) {
        const auto& set = *sets[slot];
        // A set with no variant for this number leaves its slot alone, so a car may have body
        // liveries and no chrome ones.
        if (size_t(matNo) >= set.size() || !set[size_t(matNo)]) continue;
        // A short list grows with null entries: one material and a variant for slot 3 only gives
        // four slots, with 1 and 2 null.
        if (mats.size() <= slot) mats.resize(slot + 1);
        mats[slot] = set[size_t(matNo)];
    }
    r->materials = std::move(mats);
}

double CarProperties::offerSecondsLeft() const {
    if (!traits.hasPriceDrop) return 0;
    // Twenty hours after the first start, 4 * 3600 = 14400 seconds are left; after 25 hours the
    // result is -3600, which hasActiveOffer reads as over.
    const DateTime ends = SecureSaveGameManager::getV20FirstPlayedDate().addSeconds(PRICE_DROP_SECONDS);
    return ends.secondsSince(SecureSaveGameManager::trustedNow());
}

bool CarProperties::hasActiveOffer() const { return offerSecondsLeft() > 0; }

void CarProperties::enableFarLens(bool enable) {
    // Both flares and HIGH quality are needed; otherwise the call changes nothing, whether it asks
    // for on or off.
    if (!leftFarLens || !rightFarLens || GameStateManager::gfxQuality != GfxQuality::HIGH) return;
    for (GameObject* lens : {leftFarLens, rightFarLens}) {
        lens->setActive(enable);
        if (auto* flare = lens->getComponent<LensFlare>()) flare->setEnabled(enable);
    }
}

}  // namespace cc
