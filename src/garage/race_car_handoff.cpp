/*
 * Works in two steps: storedRaceCar gathers the saved choices for one car into a RaceCar, and
 * handCarToRace turns that into ratings and paint in the GameStateManager statics. Nothing reaches
 * the statics until the second call.
 */
#include "garage/race_car_handoff.h"

#include "core/game_state_manager.h"
#include "garage/car_palette.h"
#include "garage/car_properties.h"
#include "localisation/localize_atlas.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/ui/localization.h"

namespace cc {

// The result keeps a pointer to `traits`, so the traits must outlive it.
RaceCar storedRaceCar(const CarTraits& traits, const Texture* spectrum) {
    const int id = traits.carID;
    RaceCar car;
    car.traits = &traits;
    car.speedLevel = CarProperties::cappedLevel(traits.maxSpeedUpgradeLevel, SaveGameManager::getSpeedLevelForCar(id));
    car.handlingLevel =
        CarProperties::cappedLevel(traits.maxHandlingUpgradeLevel, SaveGameManager::getHandlingLevelForCar(id));
    car.brakingLevel = CarProperties::cappedLevel(traits.maxBrakingUpgradeLevel, SaveGameManager::getBrakingLevelForCar(id));
    car.colorNo = SaveGameManager::getCurColorNoForCar(id);
    car.hasMaterials = id == GameStateManager::POLICE_ID;
    if (car.hasMaterials) {
        // The police livery depends on the language as well as the stored number; with no facility
        // bound, kLanguage stands in.
        Localization* l = LocalizeAtlas::facility();
        car.colorNo = CarProperties::policeLivery(car.colorNo, l ? l->language() : std::string(LocalizeAtlas::kLanguage));
    }
    car.customColor = CarPalette::spectrumColor(spectrum, SecureSaveGameManager::getCarCustomColor(id));
    car.wheelNo = SaveGameManager::getCurWheelNoForCar(id);
    car.vinylNo = SaveGameManager::getCurVinylNoForCar(id);
    return car;
}

void handCarToRace(const RaceCar& car) {
    if (!car.traits) return;
    using G = GameStateManager;
    const CarTraits& s = *car.traits;
    // Only one of carMaterialNo and carColor is written, and the other keeps its previous value. A
    // custom colour is made opaque.
    if (car.hasMaterials) G::carMaterialNo = car.colorNo;
    else G::carColor = car.colorNo == CarPalette::CUSTOM_COLOR ? car.customColor.withAlpha(1) : CarPalette::color(car.colorNo);
    G::carVinylNo = car.vinylNo;
    G::carWheelNo = car.wheelNo;
    // Speed alone gets the extra 30: a rating of 120 is handed over as 150.
    G::carSpeed = CarTraits::rating(s.baseSpeed, car.speedLevel) + 30;
    G::carHandling = CarTraits::rating(s.baseHandling, car.handlingLevel);
    G::carBraking = CarTraits::rating(s.baseBraking, car.brakingLevel);
    // Car IDs start at 1 and the race's number at 0, so ID 1 becomes 0.
    G::selectedCarNo = s.carID - 1;
    G::carHasExtraLife = s.extraLife;
}

}  // namespace cc
