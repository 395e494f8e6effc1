// GameStateManager's race-scene half: the assembly of the race scene when it is created (the
// player's car, dressed; the suspect pool) and when it starts (the car armed, the lights).

#include "core/game_state_manager.h"

#include "car/ambulance_controller.h"
#include "car/car_collision_detector.h"
#include "car/car_mover.h"
#include "car/wheel_mover.h"
#include "core/object_lookup.h"
#include "garage/car_dresser.h"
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

// Relies on awake() having run initCar(), which finds carBody and the lights. The mover and the
// collision detector are enabled here, so the car is armed at the start of the race rather than
// when it is created.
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
        // A bright race turns off the Light component and the far lights' renderer but leaves
        // their objects active; only light_ground is deactivated as a whole object.
        if (spotLight) spotLight->setEnabled(false);
        if (lightGroundObj) lightGroundObj->setActive(false);
        if (farLightsObj)
            if (auto* r = farLightsObj->getComponent<MeshRenderer>()) r->setEnabled(false);
    }
}

void GameStateManager::onDestroy() {
    // The pool's objects die with this scene; a later scene must not find them in the statics.
    for (GameObject*& c : aiCars) c = nullptr;
    // These two point into the same pool, so they have to be cleared along with it.
    activeAICar = nullptr;
    activeAIMover = nullptr;
}

// ---- the player's car ----

namespace {

// Collects the player's static car choices into the look that initCar() hands to the dresser.
CarDresser::Look raceLook() {
    using G = GameStateManager;
    CarDresser::Look look;
    look.carKey = G::carKey();
    look.color = G::carColor;
    look.materialNo = G::carMaterialNo;
    look.wheelNo = G::carWheelNo;
    look.vinylNo = G::carVinylNo;
    // A daily race drops the police livery even for a police car, and asks for the paint to be
    // kept instead.
    look.livery = G::drivesPoliceCar() && G::gameMode != GameMode::DAILY;
    look.keepPaint = G::gameMode == GameMode::DAILY;
    look.raceWheels = true;
    // Rain matters only when night materials are in use; otherwise the look keeps its default
    // light.
    if (G::nightMaterials())
        look.light = G::rainyLevel() ? CarDresser::Light::RAINY_NIGHT : CarDresser::Light::NIGHT;
    return look;
}

}  // namespace

// Instantiates and dresses the player's car, then records the parts that start() switches on or
// off. If the car cannot be created, ourCar and carBody stay null and the later methods skip their
// work.
void GameStateManager::initCar() {
    World& w = world();
    const CarDresser::Look look = raceLook();
    ourCar = w.instantiate("cars/car" + look.carKey);
    carBody = ourCar ? findTagged(*ourCar, "body") : nullptr;
    if (ourCar) {
        CarDresser dresser(w.resources(), look);
        dresser.dress(*ourCar);
        // The wheel mesh and material are kept so that changeTekerV2 and setTekerMaterialV2 can
        // apply them again without dressing the whole car.
        loadedTekerMesh = dresser.wheelMesh();
        loadedTekerMat = dresser.wheelMaterial();
        lightGroundObj = findNamed(*ourCar, "light_ground");
        farLightsObj = findNamed(*ourCar, "far_lights");
        if (GameObject* s = findNamed(*ourCar, "Spotlight")) spotLight = s->getComponent<Light>();
    }
    // The car's own parts come first; the whole scene is searched only for those still missing.
    if (!lightGroundObj) lightGroundObj = w.find("light_ground");
    if (!farLightsObj) farLightsObj = w.find("far_lights");
    if (!spotLight)
        if (GameObject* s = w.find("Spotlight")) spotLight = s->getComponent<Light>();
}

void GameStateManager::changeTekerV2(const char* tekerTag) {
    if (ourCar) CarDresser::fitWheel(*ourCar, tekerTag, loadedTekerMesh, loadedTekerMat);
}

void GameStateManager::setTekerMaterialV2(GameObject& teker) { CarDresser::setWheelMaterial(teker, loadedTekerMat); }

void GameStateManager::changeVinyl() {
    if (ourCar) CarDresser::changeVinyl(world().resources(), *ourCar, carVinylNo);
}

// ---- the suspect pool ----

void GameStateManager::initAI() {
    for (GameObject*& c : aiCars) c = nullptr;
    for (int n = 0; n < AI_POOL_SIZE; ++n) instantiateAI(world(), n);
    // Reset before the first summon so that it takes slot 0.
    curAINo = 0;
    summonAI(750, PoliceState::IDLE);
}

namespace {
GameObject* suspectBody(GameObject& car, int aiNo) { return findNamed(car, "aiCarBody" + std::to_string(aiNo)); }
}  // namespace

// Fills one pool slot. A number outside the pool is ignored, and a car that fails to load leaves
// its slot null, which summonAI checks for.
void GameStateManager::instantiateAI(World& world, int aiNo) {
    if (aiNo < 0 || aiNo >= AI_POOL_SIZE) return;
    // Cars wait 5000 units apart along z, so car 0 starts at 0 and car 2 at -10000.
    GameObject* car = world.instantiate("aiCars/aiCar" + std::to_string(aiNo), Vec3(0, 0, -5000.0f * aiNo));
    aiCars[aiNo] = car;
    if (!car) return;
    GameObject* body = suspectBody(*car, aiNo);
    MeshRenderer* r = body ? body->getComponent<MeshRenderer>() : nullptr;
    if (!r) return;
    if (nightMaterials()) {
        // For car 2 this gives "aiCarMat/aiCar2/aiCar2".
        const std::string q = "aiCarMat/aiCar" + std::to_string(aiNo) + "/aiCar" + std::to_string(aiNo);
        CarDresser::loadNightMaterials(world.resources(), *r, q);
    }
    // Tinting comes after the night materials are loaded, so the colour goes to the material the
    // car will actually show. The first material is the only one tinted.
    if (auto* mover = body->getComponent<CarMover>(); mover && !r->materials.empty())
        CarDresser::tint(r->materials[0], mover->aiColor);
}

// Brings the next pool car into play at the given z, going round the pool in order. The chase
// states are reset even when the slot turns out to be empty.
void GameStateManager::summonAI(float initPosZ, PoliceState state) {
    curAINo += 1;
    // curAINo counts summons, not slots: with a pool of 3, summons 1, 2, 3 and 4 would use slots
    // 0, 1, 2 and 0.
    const int index = (curAINo - 1) % AI_POOL_SIZE;
    activeAICar = aiCars[index];
    aiCarState = CarState::GOING;
    aiCarHitState = CarHitState::NONE;
    policeState = state;
    if (!activeAICar) return;

    GameObject* body = suspectBody(*activeAICar, index);
    activeAIMover = body ? body->getComponent<CarMover>() : nullptr;
    if (activeAIMover) {
        // A pool car may have been used before, so myStart() runs again on each summon, ahead of
        // enabling the mover.
        activeAIMover->myStart();
        activeAIMover->setEnabled(true);
    }
    Transform& t = activeAICar->transform();
    const Vec3 p = t.position();
    // Only z changes; the car keeps its x and y.
    t.setPosition({p.x, p.y, initPosZ});
    if (auto* wheels = body ? body->getComponent<WheelMover>() : nullptr) {
        wheels->initWheelsForAI();
        wheels->setEnabled(true);
    }
    // Set on each summon in both directions, so a bright race turns the opponent's lights off
    // explicitly.
    const bool on = darkRace();
    for (const char* name : {"light_ground_opponent", "far_lights_opponent", "Spotlight_opponent"})
        if (GameObject* g = findNamed(*activeAICar, name)) g->setActive(on);
}

}  // namespace cc
