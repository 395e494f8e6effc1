/*
 * Builds the showroom: lit room, orbiting camera rig, one platform and record per catalogue car,
 * and the garage interface. No car is created during the scene build; the garage controller is
 * given a callback that makes the car of one position, with a mirrored copy, and enters both in
 * the controller's lists. Those lists, the platforms and the records share one index, the car's
 * place in the catalogue, so their order and sizes must stay in step.
 */
#include "content/scenes/garage_scene.h"

#include <string>

#include "car/car_collision_detector.h"
#include "car/car_crashed_mover.h"
#include "car/car_mover.h"
#include "car/car_snow_manager.h"
#include "car/skid_manager.h"
#include "car/wheel_mover.h"
#include "content/audio/sound_manager_builder.h"
#include "content/cars/car_catalogue.h"
#include "content/economy/free_stuff_panel.h"
#include "content/garage/garage_interface.h"
#include "content/toolkit/mesh_builder.h"
#include "content/toolkit/ui_builder.h"
#include "content/traffic/low_poly_mesh.h"
#include "core/game_state_manager.h"
#include "menus/global_menu_manager.h"
#include "core/object_lookup.h"
#include "economy/shop_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "garage/rts_cam.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"

namespace cc {

namespace {

constexpr int kCarSelectIndex = 4;
constexpr float kTurntableRadius = 17;

// A car to look at: no driving, crashing or skidding, daylight lamps off.
void makeShowCar(GameObject& car) {
    // The driving components sit on the object tagged "body" and are disabled, not removed. Each
    // is looked up separately, so a car that lacks some of them still works, and the lamps below
    // are handled even without a body.
    if (GameObject* body = findTagged(car, "body")) {
        if (auto* c = body->getComponent<CarMover>()) c->setEnabled(false);
        if (auto* c = body->getComponent<CarCrashedMover>()) c->setEnabled(false);
        if (auto* c = body->getComponent<CarCollisionDetector>()) c->setEnabled(false);
        if (auto* c = body->getComponent<SkidManager>()) c->setEnabled(false);
        if (auto* c = body->getComponent<WheelMover>()) c->setEnabled(false);
        if (auto* c = body->getComponent<CarSnowManager>()) c->setEnabled(false);
    }
    if (GameObject* o = findNamed(car, "light_ground")) o->setActive(false);
    if (GameObject* o = findNamed(car, "far_lights")) o->setActive(false);
    if (GameObject* o = findNamed(car, "shadow_car")) o->setActive(false);
    // The object stays active here; only its light component is switched off.
    if (GameObject* o = findNamed(car, "Spotlight"))
        if (auto* l = o->getComponent<Light>()) l->setEnabled(false);
}

std::shared_ptr<Mesh> turntableMesh() {
    MeshBuilder m;
    m.setColor({0.32f, 0.34f, 0.40f});
    // Lifts the ring by 0.05: its top comes to 0.30, and the outer wall, 0.3 deep, ends exactly at
    // floor level.
    m.setTransform(glm::translate(Mat4(1), Vec3(0, 0.05f, 0)));
    // a low ring the car stands inside, open in the middle so the floor's reflection shows
    const int n = 40;
    // Forty segments of 9 degrees each. The last one ends at a full turn, where the first began,
    // which closes the ring.
    for (int i = 0; i < n; ++i) {
        const float a0 = float(i) / n * 6.2831853f, a1 = float(i + 1) / n * 6.2831853f;
        const float r0 = kTurntableRadius, r1 = kTurntableRadius + 1.6f;
        const Vec3 p0{std::sin(a0) * r0, 0.25f, std::cos(a0) * r0}, p1{std::sin(a1) * r0, 0.25f, std::cos(a1) * r0};
        const Vec3 q0{std::sin(a0) * r1, 0.25f, std::cos(a0) * r1}, q1{std::sin(a1) * r1, 0.25f, std::cos(a1) * r1};
        m.quad(p0, q0, q1, p1);
        // The outer wall. There is none on the inside, and the hole in the middle has no faces
        // either.
        m.quad(q0, q0 - Vec3(0, 0.3f, 0), q1 - Vec3(0, 0.3f, 0), q1);
    }
    return m.build("garage_turntable");
}

std::shared_ptr<Mesh> glowRingMesh() {
    MeshBuilder m;
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        const float a0 = float(i) / n * 6.2831853f, a1 = float(i + 1) / n * 6.2831853f;
        // Begins where the turntable's ring ends, at radius 18.6, and is 0.5 wide. Its height of
        // 0.32 keeps it 0.02 above the turntable's top, so the two surfaces don't share a plane.
        const float r0 = kTurntableRadius + 1.6f, r1 = kTurntableRadius + 2.1f;
        auto at = [](float a, float r) { return Vec3(std::sin(a) * r, 0.32f, std::cos(a) * r); };
        m.quad(at(a0, r0), at(a0, r1), at(a1, r1), at(a1, r0));
    }
    return m.build("garage_glow_ring");
}

void buildRoom(World& w) {
    auto* rs = w.createObject("RenderSettings")->addComponent<SceneRenderSettings>();
    rs->settings.fog = true;
    rs->settings.fogColor = {0.05f, 0.06f, 0.10f, 1};
    rs->settings.fogStart = 120;
    // The floor reaches 450 units from the centre and the camera's background has the fog's
    // colour, so the far edge beyond the car fades into the backdrop before it can be seen.
    rs->settings.fogEnd = 420;
    rs->settings.ambientLight = {0.50f, 0.52f, 0.60f, 1};
    GameObject* sun = w.createObject("Showroom_Key_Light");
    sun->transform().setRotation(eulerToQuat({50, -35, 0}));
    auto* key = sun->addComponent<Light>();
    key->type = LightType::Directional;
    key->color = {1, 0.97f, 0.92f};
    key->intensity = 0.95f;
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = w.createObject("Showroom_Spot_" + std::to_string(i));
        // 2.094 radians is a third of a turn, which spaces the three lamps evenly on a circle of
        // radius 30.
        const float a = float(i) * 2.094f;
        lamp->transform().setPosition({std::sin(a) * 30, 34, std::cos(a) * 30});
        // The added 180 degrees turn each lamp back towards the centre. From 34 up, a pitch of 60
        // reaches the floor about 20 units in, so the beam's axis lands some 10 units from the
        // centre, inside the turntable.
        lamp->transform().setRotation(eulerToQuat({60, glm::degrees(a) + 180, 0}));
        auto* l = lamp->addComponent<Light>();
        l->type = LightType::Spot;
        l->color = {0.9f, 0.93f, 1};
        l->intensity = 1.2f;
        l->range = 90;
        l->spotAngle = 60;
    }
    // The floor: dark and glossy, so the mirrored copies under it read as reflections.
    MeshBuilder floor;
    lowpoly::addQuadUp(floor, {0, 0, 0}, 900, 900, Color::white());
    GameObject* f = w.createObject("Showroom_Floor");
    f->addComponent<MeshRenderer>(floor.build("garage_floor"),
                                  lowpoly::material("garage_floor", {0.06f, 0.07f, 0.10f, 0.80f}, true, BlendMode::Alpha));
}

void buildCamera(World& w) {
    // The camera hangs 50 units behind this pivot, so turning the pivot swings it round the car at
    // a constant distance, still looking at the point 5 above the floor. The starting pitch of 14
    // puts it about 17 units high.
    GameObject* pivot = w.createObject("CameraPivot");
    pivot->transform().setPosition({0, 5, 0});
    pivot->transform().setLocalEulerAngles({14, 145, 0});
    GameObject* cam = w.createObject("Main Camera", &pivot->transform());
    cam->setTag("MainCamera");
    cam->transform().setLocalPosition({0, 0, -50});
    auto* c = cam->addComponent<Camera>();
    c->fieldOfView = 45;
    c->farClip = 1500;
    c->backgroundColor = {0.05f, 0.06f, 0.10f, 1};
    cam->addComponent<RTSCam>();
}

void fillPoliceLiveries(World& w, CarProperties& p) {
    // Material names use the number from 0: carID 9 would read "carMat/car8/car8_body_d_0" first.
    // p.carID must therefore be set before the call.
    const std::string k = std::to_string(p.carID - 1);
    const std::string base = "carMat/car" + k + "/car" + k;
    for (int n = 0; n < 7; ++n) {
        const std::string s = std::to_string(n);
        // The four lists grow together, so one index means the same livery in each finish.
        p.colorMaterials.push_back(w.resources().material(base + "_body_d_" + s));
        p.matMaterials.push_back(w.resources().material(base + "_mat_d_" + s));
        p.camMaterials.push_back(w.resources().material(base + "_cam_d_" + s));
        p.kromMaterials.push_back(w.resources().material(base + "_krom_d_" + s));
    }
}

// The car of one position on its platform, with its mirrored floor copy.
void buildStand(CarSelectOSDManager& garage, int position) {
    // Runs through garage.standBuilder after buildPlatforms has filled the lists; position must be
    // below the catalogue's size, as it indexes them unchecked.
    World& w = garage.world();
    const CatalogueCar& entry = carCatalogue()[size_t(position)];
    GameObject* platform = garage.platforms[size_t(position)];
    CarProperties* record = garage.carProperties[size_t(position)];
    const std::string n = std::to_string(position);
    GameObject* car = w.instantiate("cars/car" + std::to_string(entry.traits.carID - 1));
    // On this early return the position's entries keep the nulls buildPlatforms gave them, so
    // readers of those lists must allow for null.
    if (!car || !platform || !record) return;
    car->setName("car_" + n);
    // Car and copy are both children of the platform, so they move and hide with it.
    car->transform().setParent(&platform->transform(), false);
    makeShowCar(*car);
    // Taken after makeShowCar, so the copy is made from a car whose lamps and shadow are already
    // off.
    GameObject* copy = copyRenderObject(w, *car, &platform->transform());
    if (copy) {
        copy->setName("copy_car_" + n);
        // Flips the copy about the floor plane: a roof 6 units up appears 6 units down. It shows
        // through because the floor's alpha is 0.80, which lets a fifth of it come through.
        copy->transform().setLocalScale({1, -1, 1});
    }
    // The record keeps objects of the real car, not of the copy; the decal lists below hold both,
    // so that a vinyl can be changed on each.
    record->carTransform = findTagged(*car, "body");
    record->leftFarLens = findNamed(*car, "far_left");
    record->rightFarLens = findNamed(*car, "far_right");
    garage.cars[size_t(position)] = car;
    garage.copyCars[size_t(position)] = copy;
    garage.decalSides[size_t(position)] = findNamed(*car, "decalSide");
    garage.copyDecalSides[size_t(position)] = copy ? findNamed(*copy, "decalSide") : nullptr;
}

void buildPlatforms(World& w, CarSelectOSDManager& garage, GameObject& records) {
    auto turntable = turntableMesh();
    auto ring = glowRingMesh();
    auto ringMat = lowpoly::material("garage_ring", {1, 0.62f, 0.1f, 1}, false);
    auto tableMat = lowpoly::material("garage_turntable", Color::white());
    const size_t count = carCatalogue().size();
    // Sized in advance because buildStand writes by index and may be called for the positions in
    // any order.
    garage.cars.assign(count, nullptr);
    garage.copyCars.assign(count, nullptr);
    garage.decalSides.assign(count, nullptr);
    garage.copyDecalSides.assign(count, nullptr);
    for (const CatalogueCar& entry : carCatalogue()) {
        const CarTraits& traits = entry.traits;
        // Names carry garagePosition while the lists follow catalogue order. Name and index agree
        // only as long as the catalogue is sorted by garagePosition, counting from 0.
        const std::string n = std::to_string(traits.garagePosition);
        GameObject* platform = w.createObject(kPlatformPrefix + n);
        platform->addComponent<MeshRenderer>(turntable, tableMat);
        w.createObject("glow_ring", &platform->transform())->addComponent<MeshRenderer>(ring, ringMat);
        auto* record = w.createObject("CarProperties_" + n, &records.transform())->addComponent<CarProperties>();
        record->traits = traits;
        if (traits.carID == GameStateManager::POLICE_ID) fillPoliceLiveries(w, *record);
        garage.carProperties.push_back(record);
        garage.platforms.push_back(platform);
    }
    // Stores the function without calling it, so the cost of a car is paid when its stand is asked
    // for.
    garage.standBuilder = buildStand;
}

void build(World& w) {
    World::ConstructionScope scope(w);
    prepareSceneInterface(w);
    buildRoom(w);
    buildCamera(w);
    buildSoundManager(w);
    w.createObject("GlobalMenuManager")->addComponent<GlobalMenuManager>();
    GameObject* controller = w.createObject("CarSelectOSDManager");
    auto* garage = controller->addComponent<CarSelectOSDManager>();
    // A raw pointer: it doesn't keep the texture alive, so another owner has to for as long as the
    // garage uses it.
    garage->colorPickerTexture = w.resources().texture("ui/color_spectrum").get();
    GameObject* records = w.createObject("CarRecords");
    buildPlatforms(w, *garage, *records);
    // The shop comes before the interface, which takes it by reference, and uiRoot must be set
    // before the free-cash panel is built, as that call dereferences it.
    auto* shop = w.createObject("ShopManager")->addComponent<ShopManager>();
    garage->uiRoot = buildGarageInterface(w, *controller, *shop);
    buildFreeStuffPanel(w, *garage->uiRoot, *shop, findNamed(*garage->uiRoot, garageObjectName(GarageObj::freeStuffButton)));
}

}  // namespace

void registerGarageScene(World& world) { world.scenes().registerScene("carselect_new", kCarSelectIndex, build); }

}  // namespace cc
