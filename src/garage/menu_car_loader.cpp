/*
 * Builds the menu's car from the saved selection. awake reads the car's saved numbers and settles
 * its paint and material, then initCar creates the model, stops its driving components and has
 * CarDresser dress it. The wheel mesh and material found there are kept for changeTekerV2 and
 * setTekerMaterialV2. When no model could be created, ourCar stays null and the later change calls
 * on the car do nothing.
 */
#include "garage/menu_car_loader.h"

#include "car/car_collision_detector.h"
#include "car/car_crashed_mover.h"
#include "car/car_mover.h"
#include "car/skid_manager.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "garage/car_dresser.h"
#include "garage/car_palette.h"
#include "garage/car_properties.h"
#include "localisation/localize_atlas.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/localization.h"

namespace cc {

Color MenuCarLoader::getColor(const Vec3& position) const { return CarPalette::spectrumColor(colorPickerTexture, position); }

void MenuCarLoader::awake() {
    const int stored = SaveGameManager::getLastSelectedCarID();
    // Saved IDs count from 1, and one outside the range falls back to car 1. selectedCarNo counts
    // from 0, so ID 1 loads "cars/car0".
    const int id = stored >= 1 && stored <= GameStateManager::MAX_CAR_ID ? stored : 1;
    selectedCarNo = id - 1;
    carVinylNo = SaveGameManager::getCurVinylNoForCar(id);
    carWheelNo = SaveGameManager::getCurWheelNoForCar(id);
    carColorNo = SaveGameManager::getCurColorNoForCar(id);
    carMaterialNo = carColorNo;
    // For the police car the material depends on the language as well as the colour number. Only
    // carMaterialNo is replaced; carColorNo must stay as saved, because the custom colour test
    // below reads it.
    if (id == GameStateManager::POLICE_ID) {
        Localization* l = LocalizeAtlas::facility();
        carMaterialNo = CarProperties::policeLivery(carColorNo, l ? l->language() : std::string(LocalizeAtlas::kLanguage));
    }
    curCustomColorPos = SecureSaveGameManager::getCarCustomColor(id);
    // A custom colour is saved as a thumb position, not as a colour, so curCustomColorPos has to
    // be read before this line.
    carColor = carColorNo == CarPalette::CUSTOM_COLOR ? getColor(curCustomColorPos) : CarPalette::color(carColorNo);
    initCar();
}

void MenuCarLoader::initCar() {
    World& w = world();
    CarDresser::Look look;
    look.carKey = std::to_string(selectedCarNo);
    look.color = carColor;
    look.materialNo = carMaterialNo;
    look.wheelNo = carWheelNo;
    look.vinylNo = carVinylNo;
    look.livery = selectedCarNo + 1 == GameStateManager::POLICE_ID;
    // A child of this object, so whatever moves the menu car moves this object and the car with it.
    ourCar = w.instantiate("cars/car" + look.carKey, CAR_POSITION, {1, 0, 0, 0}, &transform());
    if (!ourCar) return;
    carBody = findTagged(*ourCar, "body");
    if (carBody) {
        // The model carries the components that drive, crash and leave skid marks; they are
        // disabled so that they don't run on a car that is only on show.
        if (auto* c = carBody->getComponent<CarMover>()) c->setEnabled(false);
        if (auto* c = carBody->getComponent<CarCrashedMover>()) c->setEnabled(false);
        if (auto* c = carBody->getComponent<CarCollisionDetector>()) c->setEnabled(false);
        if (auto* c = carBody->getComponent<SkidManager>()) c->setEnabled(false);
    }
    CarDresser dresser(w.resources(), look);
    dresser.dress(*ourCar);
    // The dresser is local to this call, so its wheel parts are stored for later wheel changes.
    loadedTekerMesh = dresser.wheelMesh();
    loadedTekerMat = dresser.wheelMaterial();
    // Shown in daylight: the night lights stay off.
    lightGroundObj = findNamed(*ourCar, "light_ground");
    if (lightGroundObj) lightGroundObj->setActive(false);
    farLightsObj = findNamed(*ourCar, "far_lights");
    // Only the renderer is disabled here, so the object itself stays active, unlike light_ground
    // above.
    if (farLightsObj)
        if (auto* r = farLightsObj->getComponent<MeshRenderer>()) r->setEnabled(false);
    if (GameObject* spot = findNamed(*ourCar, "Spotlight")) {
        spotLight = spot->getComponent<Light>();
        if (spotLight) spotLight->setEnabled(false);
    }
}

void MenuCarLoader::changeTekerV2(const char* tekerTag) {
    if (ourCar) CarDresser::fitWheel(*ourCar, tekerTag, loadedTekerMesh, loadedTekerMat);
}

void MenuCarLoader::setTekerMaterialV2(GameObject& teker) { CarDresser::setWheelMaterial(teker, loadedTekerMat); }

// Uses carVinylNo as it stands, so a new number has to be set before the call.
void MenuCarLoader::changeVinyl() {
    if (ourCar) CarDresser::changeVinyl(world().resources(), *ourCar, carVinylNo);
}

}  // namespace cc
