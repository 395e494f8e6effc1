/*
 * Registers the five suspect cars of the police chases: for each a prefab, its night materials and
 * a side-view picture. Model and picture are both drawn from the same kSuspects entry, so a change
 * of size or paint shows in both. buildSuspect follows the layout of the player's car, with names
 * ending in "_opponent", and adds the trigger volumes that sense ramming. The body is built white
 * and its paint goes to the mover as aiColor. Mover and wheels start disabled.
 */
#include "content/cars/suspect_cars.h"

#include <array>
#include <string>
#include <string_view>

#include "car/car_mover.h"
#include "car/skid_manager.h"
#include "car/wheel_lod.h"
#include "car/wheel_mover.h"
#include "content/audio/audio_content.h"
#include "content/audio/sound_manager_builder.h"
#include "content/cars/car_parts.h"
#include "content/toolkit/texture_painter.h"
#include "content/traffic/low_poly_mesh.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "platform/render/billboard.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "traffic/back_trigger.h"
#include "traffic/car_collision_detector_ai.h"
#include "traffic/front_trigger.h"

namespace cc {

namespace {

using carparts::child;
using carparts::renderedChild;

// One suspect's paint, size and strength. The array index is the number in all its resource names.
struct SuspectLook {
    Color paint;
    carparts::Shape shape;
    float power;
};
// A muscle car, a hatch, a pickup-like estate, a coupe and a van: each chase looks different.
const SuspectLook kSuspects[5] = {
    {{0.75f, 0.05f, 0.08f}, {6.0f, 12.0f, 11.0f, 6.0f, 0.8f, false}, 1.0f},
    {{0.95f, 0.85f, 0.15f}, {5.4f, 10.0f, 9.5f, 6.4f, 1.0f, false}, 0.95f},
    {{0.15f, 0.55f, 0.25f}, {6.2f, 12.5f, 12.0f, 7.2f, 1.1f, false}, 1.05f},
    {{0.20f, 0.20f, 0.22f}, {6.0f, 12.0f, 11.0f, 5.6f, 0.75f, false}, 1.1f},
    {{0.45f, 0.20f, 0.60f}, {6.6f, 12.5f, 13.0f, 10.0f, 1.0f, true}, 0.9f},
};

MaterialPtr mat(const std::string& name, const Color& c, bool lit = true, BlendMode b = BlendMode::Opaque) {
    return lowpoly::material(name, c, lit, b);
}

// A burst effect with no steady stream: the rate is 0, so nothing appears unless particles are
// emitted on demand or the caller sets a rate, as the chase effect does.
ParticleSystem* effect(World& w, GameObject& parent, const char* name, const Vec3& at, Color c) {
    auto* p = child(w, parent, name, at)->addComponent<ParticleSystem>();
    p->material = carparts::softMaterial(name, Color::white(), BlendMode::Additive);
    p->startColor = c;
    p->startSize = 1.2f;
    p->startSpeed = 8;
    p->lifetime = 0.4f;
    p->emissionRate = 0;
    p->spread = 0.8f;
    p->playOnAwake = false;
    return p;
}

// Builds suspect n, which must be 0 to 4 because it indexes kSuspects directly. The wheels and
// shadow hang on the root and nearly everything else on the body, so that they do not tilt when
// the body leans.
void buildSuspect(World& w, GameObject& root, int n) {
    const SuspectLook& l = kSuspects[n];
    const carparts::Shape& s = l.shape;
    const std::string id = "aiCar" + std::to_string(n);
    const float hw = s.halfWidth, mid = (s.frontLength - s.backLength) * 0.5f, len = s.frontLength + s.backLength;
    GameObject* body = child(w, root, "aiCarBody" + std::to_string(n), {0, 0, 0});
    body->setTag("body_ai");
    // White on purpose: the paint reaches the mover as aiColor further down, and a coloured
    // material here would be tinted twice.
    auto* r = body->addComponent<MeshRenderer>(carparts::bodyShell(id + "_shell", s), mat(id + "_body", Color::white()));
    r->materials.push_back(mat(id + "_mat", {0.25f, 0.25f, 0.27f}));
    r->materials.push_back(mat(id + "_cam", {0.16f, 0.22f, 0.30f}));
    r->materials.push_back(mat(id + "_krom", {0.7f, 0.7f, 0.75f}));
    renderedChild(w, *body, "glass", {}, carparts::glassShell(id + "_glass", s), mat("car_glass", Color::white()));

    // The same order as on the player's car: odd is right, below 2 is front. The suffix keeps
    // these names apart from the player's when objects are looked up by name.
    const char* dummies[4] = {"front_left_dummy_opponent", "front_right_dummy_opponent", "rear_left_dummy_opponent",
                              "rear_right_dummy_opponent"};
    const char* followers[4] = {"front_left_opponent", "front_right_opponent", "rear_left_opponent", "rear_right_opponent"};
    Transform* spin[4];
    std::array<MeshRenderer*, 4> wheelRenderers{};
    // Suspects 0 to 4 use wheel designs 3 to 7, so no two share a design.
    auto wheel = w.resources().mesh("wheels/low/wheel" + std::to_string(n + 3) + "_low");
    for (int i = 0; i < 4; ++i) {
        // For suspect 0 the wheels stand at x = 5.1 to either side, with the axles at z = 12 - 3.6
        // = 8.4 and -11 + 3.4 = -7.6. Height and size are fixed here, unlike the player's wheels,
        // which are scaled to the car.
        const Vec3 at{(i % 2 ? 1 : -1) * (hw - 0.9f), 1.85f, i < 2 ? s.frontLength - 3.6f : -s.backLength + 3.4f};
        child(w, *body, dummies[i], at);
        GameObject* f = child(w, root, followers[i], at);
        GameObject* o = renderedChild(w, *f, "wheel", {}, wheel, w.resources().material("wheels/low/mat/wheel0_low"));
        spin[i] = &o->transform();
        wheelRenderers[i] = o->getComponent<MeshRenderer>();
    }
    // Most of a chase the suspect is a few hundred units ahead: plain wheels out there, the race
    // camera's wheels nearer.
    const std::string design = std::to_string(n + 3);
    // The list holds the plain wheel, the race camera's left and right wheels and the far wheel,
    // in that order. The plain one is the mesh already on the renderers.
    body->addComponent<WheelLod>()->setWheels(
        wheelRenderers, {wheel, w.resources().mesh("wheels/race/wheel" + design + "_left"),
                         w.resources().mesh("wheels/race/wheel" + design + "_right"), w.resources().mesh("wheels/far/wheel" + design)});
    // The shadow below lies on the root at the same spot, one unit larger than the car on each
    // side.
    child(w, *body, "shadow_dummy_opponent", {0, 0.04f, mid});
    renderedChild(w, root, "shadow_car_opponent", {0, 0.04f, mid}, carparts::softQuad("car_shadow", hw * 2 + 2, len + 2, Color::white()),
                  carparts::softMaterial("car_shadow", {0, 0, 0, 0.6f}, BlendMode::Alpha));

    auto tail = mat("tail_lamp_on", {1, 0.08f, 0.05f}, false);
    auto stopLamp = carparts::box("stop_lamp", {2.1f, 0.8f, 0.2f}, Color::white());  // both sides: one draw
    for (int side = 0; side < 2; ++side)
        renderedChild(w, *body, side ? "stop_right_opponent" : "stop_left_opponent",
                      {(side ? 1 : -1) * (hw - 1.4f), 3.0f, -s.backLength - 0.1f}, stopLamp, tail);
    GameObject* spot = child(w, *body, "Spotlight_opponent", {0, 4, s.frontLength});
    auto* light = spot->addComponent<Light>();
    light->type = LightType::Spot;
    light->intensity = 1.4f;
    light->range = 120;
    child(w, *body, "light_ground_dummy_opponent", {0, 0.06f, s.frontLength + 26});
    // A child of the body, where the player's pool hangs on the root and follows a dummy. It
    // reaches from 6 to 46 units ahead of the nose.
    renderedChild(w, *body, "light_ground_opponent", {0, 0.06f, s.frontLength + 26}, carparts::quad("light_pool", 24, 40, Color::white()),
                  carparts::softMaterial("light_pool", {1, 0.95f, 0.75f, 0.8f}, BlendMode::Additive));
    // Starts 45 units ahead, one unit before the near pool ends, so the two beams join without a
    // gap.
    renderedChild(w, *body, "far_lights_opponent", {0, 0.07f, s.frontLength + 75}, carparts::softQuad("far_lights", 30, 60, Color::white()),
                  carparts::softMaterial("far_lights", {1, 0.95f, 0.8f, 0.35f}, BlendMode::Additive));
    child(w, *body, "particle_skid_smoke_left_opponent", {-(hw - 0.9f), 0.8f, -s.backLength + 3})->addComponent<ParticleSystem>()->playOnAwake = false;
    child(w, *body, "particle_skid_smoke_right_opponent", {hw - 0.9f, 0.8f, -s.backLength + 3})->addComponent<ParticleSystem>()->playOnAwake = false;
    addCarAudioSource(w, *body, "aiEngineAudioSource");

    // The volumes the police car rams (sides and rear) and the front volume: children of the body,
    // so each volume's parent is the suspect. The front one slows the suspect for what it runs
    // into; the rear one slows traffic that runs into the suspect.
    const struct { const char* tag; Vec3 centre, size; } volumes[4] = {
        {"left_trigger", {-hw - 0.5f, s.height * 0.5f, mid}, {1.4f, s.height, len - 3}},
        {"right_trigger", {hw + 0.5f, s.height * 0.5f, mid}, {1.4f, s.height, len - 3}},
        {"back_trigger", {0, s.height * 0.5f, -s.backLength - 0.5f}, {hw * 2 - 1.5f, s.height, 1.4f}},
        {"front_trigger", {0, s.height * 0.5f, s.frontLength + 0.2f}, {hw * 2 - 1.5f, s.height, 1.4f}}};
    // The four boxes do not touch one another, so one point cannot lie in two of them. For suspect
    // 0 the sides begin at x = 5.8 and end at z = -9.5, while the rear box is 5.25 wide to either
    // side and begins at z = -10.8.
    for (auto& v : volumes) {
        GameObject* o = child(w, *body, v.tag, v.centre);
        o->setTag(v.tag);
        o->addComponent<Collider>(Vec3(0, 0, 0), v.size);
        // Compared as string_view because the tag is a plain char pointer, and == on that would
        // compare addresses instead of text.
        if (std::string_view(v.tag) == "back_trigger") o->addComponent<BackTrigger>();
        // The flag tells this trigger that it belongs to a suspect and not to the player.
        if (std::string_view(v.tag) == "front_trigger") o->addComponent<FrontTrigger>()->isAI = true;
    }

    auto* mover = body->addComponent<CarMover>();
    mover->isAI = true;
    // Suspects 0 to 4 get engine classes 2 to 6, so class 1, the hatch, is not heard in a chase. A
    // sixth suspect would run past the last class.
    mover->engineSound = w.resources().clip(engineSoundPath(2 + n));
    mover->aiColor = l.paint;
    mover->powerConstant = l.power;
    // The half width again, as on the player's car.
    mover->carWidth = hw;
    mover->frontLength = s.frontLength;
    // spin was filled in the order front left, front right, rear left, rear right, and these four
    // lines rely on it.
    mover->wheelFL = spin[0];
    mover->wheelFR = spin[1];
    mover->wheelRL = spin[2];
    mover->wheelRR = spin[3];
    // The sparks sit on the surface that is hit, at the flanks and the tail, three units above the
    // road.
    mover->impactEffectLeft = effect(w, *body, "impact_left", {-hw, 3, mid}, {1, 0.8f, 0.3f});
    mover->impactEffectRight = effect(w, *body, "impact_right", {hw, 3, mid}, {1, 0.8f, 0.3f});
    mover->impactEffectBack = effect(w, *body, "impact_back", {0, 3, -s.backLength}, {1, 0.8f, 0.3f});
    ParticleSystem* chase = effect(w, *body, "chase_effect", {0, s.height + 1, 0}, {1, 0.3f, 0.2f});
    // Replaces the rate of 0 from effect, so this one streams for as long as it plays. It still
    // has to be started, since playOnAwake stays off.
    chase->emissionRate = 20;
    mover->chaseEffect = chase;
    // Waits for the chase to enable it, as does the WheelMover below; otherwise the suspect would
    // set off as soon as it is built.
    mover->setEnabled(false);
    body->addComponent<CarCollisionDetectorAI>();
    auto* wheels = body->addComponent<WheelMover>();
    wheels->isAI = true;
    wheels->setEnabled(false);
    body->addComponent<SkidManager>()->isAI = true;
}

// The suspect in profile, facing right, painted from the same recipe as its model: its length,
// height and cabin, van or car, in its paint with dark glass and wheels. The police chase shows it
// on the suspect-health panel.
std::shared_ptr<Sprite> suspectPicture(int n) {
    const SuspectLook& l = kSuspects[n];
    const carparts::Shape& s = l.shape;
    const int W = 192, H = 96;
    TexturePainter p(W, H);
    const float len = s.frontLength + s.backLength;
    // Fits the car's length to the picture less 8 pixels at each end, so all suspects come out
    // equally wide and differ in height. Suspect 0 is 23 long, which gives 176 / 23, about 7.65
    // pixels a unit.
    const float scale = (W - 16) / len;
    const float x0 = 8, x1 = x0 + len * scale, ground = H - 14.0f;
    // y grows downwards, so higher parts have smaller values. For suspect 0 the ground is at 82,
    // the body's top near 57 and the roof near 36. A shape taller than 82 / 176 of its length,
    // about 0.47, would be cut off at the top.
    const float bodyTop = ground - s.height * 0.55f * scale, roof = ground - s.height * scale;
    // A van's cabin takes 72 percent of the length and ignores cabinScale. For suspect 0 it is 176
    // * 0.42 * 0.8, about 59 pixels.
    const float cabin = len * scale * (s.boxy ? 0.72f : 0.42f * s.cabinScale);
    // A van's cabin starts almost at the tail. On the others 42 percent of the free length lies
    // behind it, which leaves the bonnet longer than the boot.
    const float cabinRear = s.boxy ? x0 + 4 : x0 + (x1 - x0 - cabin) * 0.42f;
    const Color paint = l.paint, glass(0.12f, 0.16f, 0.24f), dark(0.07f, 0.07f, 0.09f);
    const std::array<Vec2, 6> body = {Vec2(x0, ground - 6), Vec2(x0 + 2, bodyTop),  Vec2(x1 - 10, bodyTop + 2),
                                      Vec2(x1, bodyTop + 10), Vec2(x1, ground - 6), Vec2(x0 + len * scale * 0.5f, ground - 4)};
    p.polygon(body, paint);
    const std::array<Vec2, 4> top = {Vec2(cabinRear, bodyTop + 1), Vec2(cabinRear + (s.boxy ? 0 : 10), roof),
                                     Vec2(cabinRear + cabin - (s.boxy ? 14 : 22), roof), Vec2(cabinRear + cabin, bodyTop + 1)};
    p.polygon(top, paint);
    // Drawn after the cabin and kept inside its outline, so a frame of paint remains around the
    // glass. The order of the shapes matters from here on, as later ones cover earlier ones.
    const std::array<Vec2, 4> window = {Vec2(cabinRear + 8, bodyTop - 1), Vec2(cabinRear + (s.boxy ? 6 : 14), roof + 5),
                                        Vec2(cabinRear + cabin - (s.boxy ? 18 : 25), roof + 5), Vec2(cabinRear + cabin - 8, bodyTop - 1)};
    p.polygon(window, glass);
    p.line({x0 + 4, bodyTop + 12}, {x1 - 4, bodyTop + 14}, 2, paint * Color(0.7f, 0.7f, 0.7f));
    // The rear wheel comes first, then the front one, each 45 percent of its overhang in from its
    // end: for suspect 0 near x = 46 and x = 143.
    for (float at : {x0 + s.backLength * scale * 0.45f, x1 - s.frontLength * scale * 0.45f}) {
        // With its centre at y = 78 and a radius of 13 the tyre ends at 91, inside the picture's
        // 96 rows.
        p.circle({at, ground - 4}, 13, dark);
        p.circle({at, ground - 4}, 6, Color(0.7f, 0.72f, 0.76f));
    }
    p.rect(x1 - 5, bodyTop + 12, 4, 5, Color(1, 0.95f, 0.7f));  // headlamp
    p.rect(x0 + 1, bodyTop + 10, 3, 6, Color(0.9f, 0.1f, 0.08f));  // tail lamp
    // Must be the same path that registerSuspectCars registers the picture under.
    const std::string name = "aiCarSprites/aiCar" + std::to_string(n);
    return makeSprite(name, p.build(name, true, false, false), 0, 0, W, H);
}

}  // namespace

// Stores the night materials at once, but gives the models and pictures as functions that run
// later. They capture n by value, since the loop variable is gone by then.
void registerSuspectCars(World& world) {
    for (int n = 0; n < 5; ++n) {
        const std::string id = "aiCar" + std::to_string(n);
        const std::string q = "aiCarMat/" + id + "/" + id;
        // The same tint as the player's night body, so both cars look lit by the same night.
        const Color night{0.55f, 0.58f, 0.7f};
        world.resources().materials().put(q + "_body_n", mat(id + "_body_n", night));
        world.resources().materials().put(q + "_mat_n", mat(id + "_mat_n", {0.12f, 0.12f, 0.14f}));
        world.resources().materials().put(q + "_cam_n", mat(id + "_cam_n", {0.08f, 0.10f, 0.16f}));
        world.resources().materials().put(q + "_krom_n", mat(id + "_krom_n", {0.45f, 0.45f, 0.5f}));
        world.resources().registerPrefab("aiCars/" + id, [n](World& w, GameObject& root) { buildSuspect(w, root, n); });
        world.resources().sprites().add("aiCarSprites/" + id, [n](std::string_view) { return suspectPicture(n); });
    }
}

}  // namespace cc
