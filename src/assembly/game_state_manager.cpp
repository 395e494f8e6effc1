// GameStateManager's race-scene half: the assembly of the race scene when it is created (the
// player's car, dressed; the suspect pool) and when it starts (the car armed, the lights).

#include "core/game_state_manager.h"

#include "car/ambulance_controller.h"
#include "car/car_collision_detector.h"
#include "car/car_mover.h"
#include "car/wheel_mover.h"
#include "core/object_lookup.h"
#include "platform/engine/world.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

// ---- race scene creation and start ----

void GameStateManager::awake() {
    Globals::canHideFlares = false;
    initCar();
    if (gameMode == GameMode::POLICE) initAI();
}

void GameStateManager::start() {
    if (carBody) {
        carMover = carBody->getComponent<CarMover>();
        if (carMover) carMover->setEnabled(true);
        if (auto* detector = carBody->getComponent<CarCollisionDetector>()) detector->setEnabled(true);
    }
    carState = CarState::GOING;
    carHitState = CarHitState::NONE;
    gameState = GameState::STARTING;
    leftExtraLife = carHasExtraLife;

    if (darkRace()) {
        if (spotLight) spotLight->gameObject().setActive(true);
        if (lightGroundObj) lightGroundObj->setActive(true);
        if (farLightsObj) farLightsObj->setActive(true);
    } else {
        if (spotLight) spotLight->setEnabled(false);
        if (lightGroundObj) lightGroundObj->setActive(false);
        if (farLightsObj)
            if (auto* r = farLightsObj->getComponent<MeshRenderer>()) r->setEnabled(false);
    }
}

void GameStateManager::onDestroy() {
    // The pool's objects die with this scene; a later scene must not find them in the statics.
    for (GameObject*& c : aiCars) c = nullptr;
    activeAICar = nullptr;
    activeAIMover = nullptr;
}

// ---- the player's car ----

namespace {

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// A material of the car's own to tint and edit, so the shared resource stays as authored.
MaterialPtr ownCopy(const MaterialPtr& m) { return m ? std::make_shared<Material>(*m) : nullptr; }

void tint(MaterialPtr& slot, const Color& c) {
    if (!slot) return;
    slot = ownCopy(slot);
    slot->color = c;
}

void setEmission(MaterialPtr& slot, float v) {
    if (!slot) return;
    slot = ownCopy(slot);
    slot->setFloat("_EmissionFactor", v);
}

// Replaces the slot when the resource exists; a missing one leaves the slot as it was.
void load(Resources& res, MaterialPtr& slot, const std::string& path) {
    if (MaterialPtr m = res.material(path)) slot = m;
}

}  // namespace

void GameStateManager::initCar() {
    World& w = world();
    const std::string key = carKey();
    ourCar = w.instantiate("cars/car" + key);
    carBody = ourCar ? findTagged(*ourCar, "body") : nullptr;
    const bool police = drivesPoliceCar() && gameMode != GameMode::DAILY;
    const bool daily = gameMode == GameMode::DAILY;

    if (MeshRenderer* renderer = carBody ? carBody->getComponent<MeshRenderer>() : nullptr) {
        std::vector<MaterialPtr> mats = renderer->materials;
        Resources& res = w.resources();
        const std::string p = "carMat/car" + key + "/car" + key;
        const std::string n = std::to_string(carMaterialNo);
        if (nightMaterials()) {
            const bool rainy = selectedLevel == Level::RAINY;
            if (police) {
                const char* parts[4] = {"_body_n_", "_mat_n_", "_cam_n_", "_krom_n_"};
                for (size_t i = 0; i < 4 && i < mats.size(); ++i) load(res, mats[i], p + parts[i] + n);
                if (mats.size() > 0) setEmission(mats[0], rainy ? 0.22f : 0.06f);
                if (mats.size() > 2) setEmission(mats[2], rainy ? 0.3f : 0.06f);
            } else {
                for (MaterialPtr& m : mats) {
                    if (!m) continue;
                    const std::string name = m->name;
                    if (contains(name, "_body")) {
                        load(res, m, p + "_body_n");
                        if (!daily) tint(m, carColor);
                        setEmission(m, rainy ? 0.11f : 0.06f);
                    } else if (contains(name, "_mat")) {
                        load(res, m, p + "_mat_n");
                    } else if (contains(name, "_cam")) {
                        load(res, m, p + "_cam_n");
                    } else if (contains(name, "_krom")) {
                        load(res, m, p + "_krom_n");
                    }
                }
            }
        } else if (police) {
            const char* parts[4] = {"_body_d_", "_mat_d_", "_cam_d_", "_krom_d_"};
            for (size_t i = 0; i < 4 && i < mats.size(); ++i) load(res, mats[i], p + parts[i] + n);
        } else if (!daily) {
            for (MaterialPtr& m : mats)
                if (m && contains(m->name, "_body")) tint(m, carColor);
        }
        renderer->materials = std::move(mats);
    }

    const std::string wheel = std::to_string(carWheelNo);
    loadedTekerMesh = w.resources().mesh("wheels/low/wheel" + wheel + "_low");
    loadedTekerMat = w.resources().material("wheels/low/mat/wheel" + wheel + "_low");
    for (const char* tag : {"FL", "FR", "RL", "RR"}) changeTekerV2(tag);
    changeVinyl();

    if (ourCar) {
        lightGroundObj = findNamed(*ourCar, "light_ground");
        farLightsObj = findNamed(*ourCar, "far_lights");
        if (GameObject* s = findNamed(*ourCar, "Spotlight")) spotLight = s->getComponent<Light>();
    }
    if (!lightGroundObj) lightGroundObj = w.find("light_ground");
    if (!farLightsObj) farLightsObj = w.find("far_lights");
    if (!spotLight)
        if (GameObject* s = w.find("Spotlight")) spotLight = s->getComponent<Light>();

    if (police && carBody)
        if (auto* siren = carBody->getComponent<AmbulanceController>()) siren->loadSirenMaterials(carMaterialNo);
}

void GameStateManager::changeTekerV2(const char* tekerTag) {
    GameObject* teker = ourCar ? findTagged(*ourCar, tekerTag) : nullptr;
    if (!teker) return;
    if (auto* r = teker->getComponent<MeshRenderer>(); r && loadedTekerMesh) r->mesh = loadedTekerMesh;
    setTekerMaterialV2(*teker);
}

void GameStateManager::setTekerMaterialV2(GameObject& teker) {
    auto* r = teker.getComponent<MeshRenderer>();
    if (!r || !loadedTekerMat) return;
    if (r->materials.empty()) r->materials.push_back(loadedTekerMat);
    else r->materials[0] = loadedTekerMat;
}

void GameStateManager::changeVinyl() {
    GameObject* decal = ourCar ? findNamed(*ourCar, "decalSide") : nullptr;
    if (!decal) return;
    if (carVinylNo == 0) {
        decal->setActive(false);
        return;
    }
    auto* r = decal->getComponent<MeshRenderer>();
    if (!r || r->materials.empty() || !r->materials[0]) return;
    r->materials[0] = ownCopy(r->materials[0]);
    r->materials[0]->mainTexture = world().resources().texture("decals/low/decal" + std::to_string(carVinylNo));
}

// ---- the suspect pool ----

void GameStateManager::initAI() {
    for (GameObject*& c : aiCars) c = nullptr;
    for (int n = 0; n < AI_POOL_SIZE; ++n) instantiateAI(world(), n);
    curAINo = 0;
    summonAI(750, PoliceState::IDLE);
}

namespace {
GameObject* suspectBody(GameObject& car, int aiNo) { return findNamed(car, "aiCarBody" + std::to_string(aiNo)); }
}  // namespace

void GameStateManager::instantiateAI(World& world, int aiNo) {
    if (aiNo < 0 || aiNo >= AI_POOL_SIZE) return;
    GameObject* car = world.instantiate("aiCars/aiCar" + std::to_string(aiNo), Vec3(0, 0, -5000.0f * aiNo));
    aiCars[aiNo] = car;
    if (!car) return;
    GameObject* body = suspectBody(*car, aiNo);
    MeshRenderer* r = body ? body->getComponent<MeshRenderer>() : nullptr;
    if (!r) return;
    if (nightMaterials()) {
        const std::string q = "aiCarMat/aiCar" + std::to_string(aiNo) + "/aiCar" + std::to_string(aiNo);
        std::vector<MaterialPtr> mats = r->materials;
        for (MaterialPtr& m : mats) {
            if (!m) continue;
            for (const char* part : {"_body", "_mat", "_cam", "_krom"})
                if (contains(m->name, part)) {
                    load(world.resources(), m, q + part + "_n");
                    break;
                }
        }
        r->materials = std::move(mats);
    }
    if (auto* mover = body->getComponent<CarMover>(); mover && !r->materials.empty())
        tint(r->materials[0], mover->aiColor);
}

void GameStateManager::summonAI(float initPosZ, PoliceState state) {
    curAINo += 1;
    const int index = (curAINo - 1) % AI_POOL_SIZE;
    activeAICar = aiCars[index];
    aiCarState = CarState::GOING;
    aiCarHitState = CarHitState::NONE;
    policeState = state;
    if (!activeAICar) return;

    GameObject* body = suspectBody(*activeAICar, index);
    activeAIMover = body ? body->getComponent<CarMover>() : nullptr;
    if (activeAIMover) {
        activeAIMover->myStart();
        activeAIMover->setEnabled(true);
    }
    Transform& t = activeAICar->transform();
    const Vec3 p = t.position();
    t.setPosition({p.x, p.y, initPosZ});
    if (auto* wheels = body ? body->getComponent<WheelMover>() : nullptr) {
        wheels->initWheelsForAI();
        wheels->setEnabled(true);
    }
    const bool on = darkRace();
    for (const char* name : {"light_ground_opponent", "far_lights_opponent", "Spotlight_opponent"})
        if (GameObject* g = findNamed(*activeAICar, name)) g->setActive(on);
}

}  // namespace cc
