#include "garage/menu_car_loader.h"

#include "car/ambulance_controller.h"
#include "car/car_collision_detector.h"
#include "car/car_crashed_mover.h"
#include "car/car_mover.h"
#include "car/skid_manager.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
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
    const int id = stored >= 1 && stored <= GameStateManager::MAX_CAR_ID ? stored : 1;
    selectedCarNo = id - 1;
    carVinylNo = SaveGameManager::getCurVinylNoForCar(id);
    carWheelNo = SaveGameManager::getCurWheelNoForCar(id);
    carColorNo = SaveGameManager::getCurColorNoForCar(id);
    carMaterialNo = carColorNo;
    if (id == GameStateManager::POLICE_ID) {
        Localization* l = LocalizeAtlas::facility();
        carMaterialNo = CarProperties::policeLivery(carColorNo, l ? l->language() : std::string(LocalizeAtlas::kLanguage));
    }
    curCustomColorPos = SecureSaveGameManager::getCarCustomColor(id);
    carColor = carColorNo == CarPalette::CUSTOM_COLOR ? getColor(curCustomColorPos) : CarPalette::color(carColorNo);
    initCar();
}

void MenuCarLoader::initCar() {
    World& w = world();
    const std::string k = std::to_string(selectedCarNo);
    ourCar = w.instantiate("cars/car" + k, CAR_POSITION);
    if (!ourCar) return;
    carBody = findTagged(*ourCar, "body");
    if (carBody) {
        if (auto* c = carBody->getComponent<CarMover>()) c->setEnabled(false);
        if (auto* c = carBody->getComponent<CarCrashedMover>()) c->setEnabled(false);
        if (auto* c = carBody->getComponent<CarCollisionDetector>()) c->setEnabled(false);
        if (auto* c = carBody->getComponent<SkidManager>()) c->setEnabled(false);
    }
    const bool police = selectedCarNo + 1 == GameStateManager::POLICE_ID;
    if (auto* r = carBody ? carBody->getComponent<MeshRenderer>() : nullptr) {
        std::vector<MaterialPtr> mats = r->materials;
        if (police) {
            const std::string p = "carMat/car" + k + "/car" + k;
            const char* parts[4] = {"_body_d_", "_mat_d_", "_cam_d_", "_krom_d_"};
            for (size_t i = 0; i < 4 && i < mats.size(); ++i)
                if (MaterialPtr m = w.resources().material(p + parts[i] + std::to_string(carMaterialNo))) mats[i] = m;
        } else {
            for (MaterialPtr& m : mats)
                if (m && m->name.find("_body") != std::string::npos) {
                    m = std::make_shared<Material>(*m);
                    m->color = carColor.withAlpha(1);
                }
        }
        r->materials = std::move(mats);
    }
    const std::string wheel = std::to_string(carWheelNo);
    loadedTekerMesh = w.resources().mesh("wheels/low/wheel" + wheel + "_low");
    loadedTekerMat = w.resources().material("wheels/low/mat/wheel" + wheel + "_low");
    for (const char* tag : {"FL", "FR", "RL", "RR"}) changeTekerV2(tag);
    changeVinyl();
    lightGroundObj = findNamed(*ourCar, "light_ground");
    if (lightGroundObj) lightGroundObj->setActive(false);
    farLightsObj = findNamed(*ourCar, "far_lights");
    if (farLightsObj)
        if (auto* r = farLightsObj->getComponent<MeshRenderer>()) r->setEnabled(false);
    if (GameObject* spot = findNamed(*ourCar, "Spotlight")) {
        spotLight = spot->getComponent<Light>();
        if (spotLight) spotLight->setEnabled(false);
    }
    if (police && carBody)
        if (auto* siren = carBody->getComponent<AmbulanceController>()) siren->loadSirenMaterials(carMaterialNo);
}

void MenuCarLoader::changeTekerV2(const char* tekerTag) {
    GameObject* teker = ourCar ? findTagged(*ourCar, tekerTag) : nullptr;
    if (!teker) return;
    if (auto* r = teker->getComponent<MeshRenderer>(); r && loadedTekerMesh) r->mesh = loadedTekerMesh;
    setTekerMaterialV2(*teker);
}

void MenuCarLoader::setTekerMaterialV2(GameObject& teker) {
    auto* r = teker.getComponent<MeshRenderer>();
    if (!r || !loadedTekerMat) return;
    if (r->materials.empty()) r->materials.push_back(loadedTekerMat);
    else r->materials[0] = loadedTekerMat;
}

void MenuCarLoader::changeVinyl() {
    GameObject* decal = ourCar ? findNamed(*ourCar, "decalSide") : nullptr;
    if (!decal) return;
    if (carVinylNo == 0) {
        decal->setActive(false);
        return;
    }
    auto* r = decal->getComponent<MeshRenderer>();
    auto tex = world().resources().texture("decals/low/decal" + std::to_string(carVinylNo));
    if (!r || r->materials.empty() || !r->materials[0] || !tex) return;
    r->materials[0] = std::make_shared<Material>(*r->materials[0]);
    r->materials[0]->mainTexture = tex;
}

}  // namespace cc
