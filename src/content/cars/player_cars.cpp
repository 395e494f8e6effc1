/*
 * Registers the builders of the player's cars and puts their materials in the world's stores. A
 * key such as "7" or "_daily1" goes through lookFor, which turns it into a CarLook, and from that
 * one description buildPlayerCar hangs the shell, wheels, lamps, lights, particles and driving
 * components on the prefab's root. The builders run only when a car is made, while the night and
 * police materials are stored at registration. Child names, tags and resource paths are how other
 * code finds these parts, so renaming one breaks a lookup elsewhere. The mover and both crash
 * components start disabled.
 */
#include "content/cars/player_cars.h"

#include <array>
#include <string>

#include "car/ambulance_controller.h"
#include "car/car_collision_detector.h"
#include "car/car_crashed_mover.h"
#include "car/car_mover.h"
#include "car/car_snow_manager.h"
#include "car/shadow_mover.h"
#include "car/skid_manager.h"
#include "car/sprite_manager.h"
#include "car/wheel_lod.h"
#include "car/wheel_mover.h"
#include "content/audio/audio_content.h"
#include "content/cars/car_body.h"
#include "content/cars/car_catalogue.h"
#include "content/cars/car_parts.h"
#include "content/traffic/low_poly_mesh.h"
#include "content/vinyls/vinyl_content.h"
#include "content/wheels/wheel_designs.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "platform/render/billboard.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace cc {

namespace {

using carparts::child;
using carparts::renderedChild;

// Counted from zero like the prefab names: key "25" is the police car, while its catalogue ID is
// 26, because lookFor asks the catalogue for n + 1.
constexpr int kPoliceNo = 25;
// Police liveries by colour number (1, 3 and 5 are offered): white and blue, white and green,
// black and white; the others for stored numbers that are never shown.
constexpr Color kPoliceLiveries[7] = {{0.95f, 0.95f, 0.97f}, {0.95f, 0.95f, 0.97f}, {0.10f, 0.12f, 0.22f},
                                      {0.93f, 0.95f, 0.92f}, {0.15f, 0.15f, 0.15f}, {0.08f, 0.08f, 0.09f},
                                      {0.75f, 0.75f, 0.78f}};
// Indexed like kPoliceLiveries, so the two tables have to change together. The car is built with
// entry 1 of each.
constexpr Color kPoliceStripes[7] = {{0.1f, 0.15f, 0.45f}, {0.1f, 0.15f, 0.45f}, {0.9f, 0.9f, 0.9f}, {0.10f, 0.42f, 0.20f},
                                     {0.9f, 0.9f, 0.9f},  {0.92f, 0.92f, 0.92f}, {0.1f, 0.15f, 0.45f}};

// What the builders need to know about one car, worked out once by lookFor and only read
// afterwards.
struct CarLook {
    std::string key;           // "0".."38" or "_daily1"
    // For a catalogue car these sizes are copied from g, so parts placed from either agree. The
    // ambulance fills in both by hand, and a change to one has to be made in the other.
    carparts::Shape shape;
    CarGeometry g;
    // Stays at its defaults for the ambulance, and for a number the catalogue does not hold.
    CarRecipe recipe;
    Color paint;
    bool police = false;
    bool ambulance = false;
    bool sporty = false;
    bool catalogue = false;    // built from its catalogue recipe (every car but the daily ambulance)
};

// Turns a key into a full description. The ambulance returns early with hand-set sizes and no
// recipe; for the other keys the geometry comes from the recipe and the shape from the geometry,
// so the recipe must be in place before carGeometry runs.
CarLook lookFor(const std::string& key) {
    CarLook l;
    l.key = key;
    if (key == "_daily1") {
        l.ambulance = true;
        l.shape = {7.0f, 13.5f, 13.5f, 11.0f, 1, true};
        l.g.halfWidth = 7.0f;
        l.g.frontLength = l.g.backLength = 13.5f;
        // Has to equal the two halves above: 13.5 + 13.5 = 27.
        l.g.length = 27;
        l.g.height = 11;
        l.g.wheelRadius = 2.1f;
        // The axles are measured in from the ends: 13.5 - 3.6 = 9.9 in front and -13.5 + 3.4 =
        // -10.1 behind, which gives a wheelbase of 20.
        l.g.frontAxleZ = 13.5f - 3.6f;
        l.g.rearAxleZ = -13.5f + 3.4f;
        l.g.noseY = 3.4f;
        l.g.headLampY = 2.6f;
        l.g.tailLampY = 3.0f;
        l.g.roofRearZ = -12;
        l.paint = {0.97f, 0.97f, 0.97f};
        return l;
    }
    const int n = std::atoi(key.c_str());
    // The catalogue counts from 1 and the keys from 0, so key "0" fetches car 1. When nothing is
    // found, the default recipe still gives a drivable hatchback instead of a null access.
    const CatalogueCar* car = catalogueCar(n + 1);
    if (car) l.recipe = car->model;
    l.catalogue = true;
    l.g = carGeometry(l.recipe);
    l.paint = l.recipe.paint;
    l.police = n == kPoliceNo;
    const BodyStyle st = l.recipe.style;
    // Decides more than looks: buildPlayerCar gives a sporty car a second muzzle flash point, a
    // blow-off valve, extra pitch and a louder engine. A rear wing of any kind is enough, whatever
    // the body style.
    l.sporty = st == BodyStyle::SPORTS || st == BodyStyle::SUPERCAR || st == BodyStyle::MUSCLE || st == BodyStyle::ROADSTER ||
               l.recipe.wing != WingStyle::NONE;
    l.shape = {l.g.halfWidth, l.g.frontLength, l.g.backLength, l.g.height, 1, false};
    // The police car ignores its recipe's paint and starts in livery 1.
    if (l.police) l.paint = kPoliceLiveries[1];
    return l;
}

MaterialPtr namedMaterial(const std::string& name, const Color& c, bool lit = true, BlendMode b = BlendMode::Opaque) {
    return lowpoly::material(name, c, lit, b);
}

// The materials of one car: day paint, and the night set that glows a little ("_EmissionFactor").
void registerCarMaterials(World& w, const std::string& key, const CarLook& look) {
    // Stores the materials under the paths "carMat/car<key>/car<key>_...", in four parts that
    // match the shell's slots: body, mat, cam and krom. Ordinary cars get just the night set here,
    // since their day set is made while the car is built.
    auto& mats = w.resources().materials();
    const std::string p = "carMat/car" + key + "/car" + key;
    const Color nightTint{0.55f, 0.58f, 0.7f};
    // The night body is the same bluish grey for each car and does not hold the car's paint.
    mats.put(p + "_body_n", namedMaterial("car" + key + "_body_n", nightTint));
    // The trim is the night tint at 60 percent: 0.55 becomes 0.33 and 0.7 becomes 0.42.
    mats.put(p + "_mat_n", namedMaterial("car" + key + "_mat_n", nightTint * Color(0.6f, 0.6f, 0.6f)));
    mats.put(p + "_cam_n", namedMaterial("car" + key + "_cam_n", {0.08f, 0.10f, 0.16f}));
    mats.put(p + "_krom_n", namedMaterial("car" + key + "_krom_n", {0.5f, 0.5f, 0.55f}));
    if (!look.police) return;
    // One day set, one night set and one siren material for each livery. The plain "car25" in the
    // names below is fine because only the police car gets past the return above.
    for (int n = 0; n < 7; ++n) {
        const Color livery = kPoliceLiveries[n];
        const std::string s = std::to_string(n);
        mats.put(p + "_body_d_" + s, namedMaterial("car25_body_d_" + s, livery));
        mats.put(p + "_mat_d_" + s, namedMaterial("car25_mat_d_" + s, {0.2f, 0.2f, 0.22f}));
        mats.put(p + "_cam_d_" + s, namedMaterial("car25_cam_d_" + s, {0.16f, 0.22f, 0.30f}));
        mats.put(p + "_krom_d_" + s, namedMaterial("car25_krom_d_" + s, {0.7f, 0.7f, 0.75f}));
        // Unlike the plain night body, this one keeps the livery's colour, darkened by the tint:
        // for livery 1 the red is 0.95 * 0.55, about 0.52, and the blue 0.97 * 0.7, about 0.68.
        mats.put(p + "_body_n_" + s, namedMaterial("car25_body_n_" + s, livery * nightTint));
        mats.put(p + "_mat_n_" + s, namedMaterial("car25_mat_n_" + s, {0.12f, 0.12f, 0.14f}));
        mats.put(p + "_cam_n_" + s, namedMaterial("car25_cam_n_" + s, {0.08f, 0.10f, 0.16f}));
        mats.put(p + "_krom_n_" + s, namedMaterial("car25_krom_n_" + s, {0.45f, 0.45f, 0.5f}));
        // red-blue bar, blue-blue (livery 3), red-red
        const Color bar = n == 3 ? Color{0.2f, 0.35f, 1.0f} : n == 5 ? Color{1.0f, 0.15f, 0.1f} : Color{0.9f, 0.2f, 0.3f};
        mats.put("carMat/car25/car25_siren_" + s, namedMaterial("car25_siren_" + s, bar, false));
    }
}

// The lamps' meshes and materials, made once per car and shared by both sides: the renderer
// draws the copies of one mesh and material in one call.
struct LampParts {
    // headInner is set for round lamps and popupCover for pop-ups; otherwise they stay null.
    std::shared_ptr<Mesh> head, headInner, popupCover;
    MaterialPtr headLit, cover;
};

// Makes just the pieces that the car's lamp style needs. The cases here must match those of
// addHeadLamp, which hands these meshes on without checking them for null.
LampParts lampParts(const CarLook& l, const MaterialPtr& head) {
    LampParts p;
    p.headLit = head;
    switch (l.catalogue ? l.recipe.lamps : LampStyle::RECT) {
        case LampStyle::RECT: p.head = carparts::box("head_lamp", {2.2f, 0.8f, 0.2f}, Color::white()); break;
        case LampStyle::SLIM: p.head = carparts::box("head_lamp_slim", {3.0f, 0.35f, 0.2f}, Color::white()); break;
        // Round lamps come in pairs, and both lamps of a pair use this one mesh.
        case LampStyle::ROUND: p.head = p.headInner = carparts::box("head_lamp_round", {1.0f, 1.0f, 0.2f}, Color::white()); break;
        case LampStyle::POPUP:
            p.head = carparts::box("head_lamp_popup", {2.0f, 0.5f, 1.2f}, Color::white());
            p.popupCover = carparts::box("popup_cover", {2.4f, 0.22f, 1.5f}, Color::white());
            // The cover is part of the bonnet, so it takes the name and colour of the body paint
            // rather than a lamp material.
            p.cover = namedMaterial("car" + l.key + "_body", l.paint);
            break;
    }
    return p;
}

// The head lamp of one side in the recipe's style; pop-up lamps sit under a cover on the bonnet
// ("openable_left_far" / "openable_right_far") that the garage swings open about its z axis.
void addHeadLamp(World& w, GameObject& body, const CarLook& l, int side, const LampParts& parts) {
    const CarGeometry& g = l.g;
    const float sign = side ? 1.0f : -1.0f;
    // Side 0 is the left at negative x and side 1 the right, so a single formula mirrors both
    // lamps.
    const float x = sign * (g.halfWidth - 1.5f);
    const char* name = side ? "head_right" : "head_left";
    const Vec3 front{x, g.headLampY, g.frontLength + 0.02f};
    const MaterialPtr& head = parts.headLit;
    switch (l.catalogue ? l.recipe.lamps : LampStyle::RECT) {
        case LampStyle::RECT:
            renderedChild(w, body, name, front, parts.head, head);
            break;
        case LampStyle::SLIM:
            // The slim lamp is wider, so it sits further in and both kinds end at the same outer
            // edge: 1.9 - 3.0 / 2 = 0.4 in from the flank, as 1.5 - 2.2 / 2 = 0.4 for the
            // rectangular one.
            renderedChild(w, body, name, {sign * (g.halfWidth - 1.9f), front.y + 0.2f, front.z}, parts.head, head);
            break;
        case LampStyle::ROUND: {
            GameObject* lamp = renderedChild(w, body, name, front, parts.head, head);
            // A child of the outer lamp, so the 45 degree turn below, which stands the square lamp
            // on its corner, carries the inner one along.
            renderedChild(w, *lamp, "head_lamp_inner", {-sign * 1.2f, 0, 0}, parts.headInner, head);
            lamp->transform().setLocalEulerAngles({0, 0, 45});
            break;
        }
        case LampStyle::POPUP: {
            // The lamp under the bonnet line, and its cover hinged at the outer edge.
            const float hoodY = g.noseY + 0.25f;
            // Taking off the 0.25 added above puts the lamp at the nose height, just below its
            // cover.
            const Vec3 at{x, hoodY - 0.25f, g.frontLength - 1.6f};
            renderedChild(w, body, name, at, parts.head, head);
            GameObject* hinge = child(w, body, side ? "openable_right_far" : "openable_left_far",
                                      {sign * (g.halfWidth - 0.4f), hoodY + 0.05f, at.z});
            if (side) hinge->transform().setLocalEulerAngles({0, 180, 0});  // both covers open with +z
            // The offset of 1.1 brings the cover right over the lamp. With a half width of 6 the
            // left hinge is at x = -5.6 and the cover at -4.5, the lamp's own x; on the right the
            // half turn of the hinge makes the same offset point inwards, from 5.6 to 4.5.
            renderedChild(w, *hinge, "cover", {1.1f, 0, 0}, parts.popupCover, parts.cover);
            break;
        }
    }
    // The headlight flare the garage shows at high quality.
    GameObject* far = child(w, body, side ? "far_right" : "far_left", {x, g.headLampY, g.frontLength + 0.6f});
    auto* flare = far->addComponent<LensFlare>();
    flare->color = {1, 0.95f, 0.85f};
    flare->size = 7;
    // Built switched off, so it costs nothing in the race until something turns it on.
    far->setActive(false);
}

// Builds the lamps of both ends. Meshes and materials are made before the loop so that left and
// right share them.
void addLamps(World& w, GameObject& body, const CarLook& l) {
    const CarGeometry& g = l.g;
    auto tail = namedMaterial("tail_lamp_on", {1, 0.08f, 0.05f}, false);
    auto glow = carparts::softMaterial("lamp_glow", {1, 0.2f, 0.1f, 0.8f}, BlendMode::Additive);
    const LampParts parts = lampParts(l, namedMaterial("head_lamp", {1, 0.97f, 0.85f}, false));
    const float hw = g.halfWidth;
    const bool slim = l.catalogue && l.recipe.lamps == LampStyle::SLIM;
    // Only slim head lamps change the tail lamps too; the round and pop-up styles keep the
    // standard rear.
    const Vec3 lampSize = slim ? Vec3{2.8f, 0.45f, 0.2f} : Vec3{2.0f, 0.7f, 0.2f};
    auto darkMesh = carparts::box(slim ? "tail_lamp_slim" : "tail_lamp", lampSize, {0.45f, 0.05f, 0.05f});
    auto dark = namedMaterial("tail_lamp", {1, 0.5f, 0.5f}, false);
    auto stopMesh = carparts::box(slim ? "stop_lamp_slim" : "stop_lamp", lampSize + Vec3(0.1f, 0.1f, 0), Color::white());
    // Brake lights: lit copies in front of the dark tail lamps, shown while braking.
    for (int side = 0; side < 2; ++side) {
        // The inset grows with the lamp's width, so both sizes end 0.4 in from the flank: 1.8 -
        // 1.4 for the slim lamp and 1.4 - 1.0 for the standard one.
        const float x = (side ? 1 : -1) * (hw - (slim ? 1.8f : 1.4f));
        renderedChild(w, body, side ? "tail_right" : "tail_left", {x, g.tailLampY, -g.backLength + 0.05f}, darkMesh, dark);
        // Stands 0.15 further back than the dark lamp and is 0.1 larger in width and height, so it
        // hides the dark one when shown and the two faces never share a plane.
        GameObject* stop = renderedChild(w, body, side ? "stop_right" : "stop_left", {x, g.tailLampY, -g.backLength - 0.1f}, stopMesh, tail);
        GameObject* flare = child(w, *stop, side ? "right_flare_mirror" : "left_flare_mirror", {0, 0, -0.3f});
        auto* b = flare->addComponent<Billboard>();
        b->material = glow;
        b->size = {4, 4};
        addHeadLamp(w, body, l, side, parts);
    }
    // The third brake light hangs at the rear edge of the roof, so an open car goes without.
    if (!g.openTop)
        renderedChild(w, body, "stop_middle", {0, g.height - 0.5f, g.roofRearZ - 0.3f},
                      carparts::box("stop_middle_lamp", {2.4f, 0.3f, 0.2f}, Color::white()), tail);
}

// Builds the siren's lamps, glows, ground pools and lights, and hands each to the controller
// through its fields. The controller does the flashing; here the alternate states are only laid
// over one another and switched off.
void addSirenBar(World& w, GameObject& body, const CarLook& l, AmbulanceController& siren) {
    const carparts::Shape& s = l.shape;
    const float y = l.ambulance ? s.height + 0.2f : s.height + 0.35f;
    const float z = l.ambulance ? s.frontLength - 3 : -0.6f;
    // For the police car this repeats the name and colour of the registered siren material of
    // livery 1, so the bar looks the same before and after that material is put on.
    auto base = namedMaterial(l.ambulance ? "siren_base" : "car25_siren_1", {0.9f, 0.2f, 0.3f}, false);
    auto red = namedMaterial("siren_red", {1, 0.1f, 0.1f}, false);
    auto blue = namedMaterial("siren_blue", {0.2f, 0.4f, 1}, false);
    auto redGlow = carparts::softMaterial("siren_glow_red", {1, 0.1f, 0.1f, 0.9f}, BlendMode::Additive);
    auto blueGlow = carparts::softMaterial("siren_glow_blue", {0.2f, 0.4f, 1, 0.9f}, BlendMode::Additive);
    auto bar = carparts::box("siren_bar", {2.6f, 0.7f, 1.6f}, Color::white());
    siren.isPolice = l.police;
    // The boxes are 2.6 wide and centred 1.4 from the middle, so they run from 0.1 to 2.7 on each
    // side and leave a gap of 0.2 between them.
    siren.left_siren_obj = renderedChild(w, body, "left_siren_obj", {-1.4f, y, z}, bar, base);
    siren.left_siren_obj_alt = renderedChild(w, body, "left_siren_obj_alt", {-1.4f, y, z}, bar, base);
    siren.left_siren_obj_alt->setActive(false);
    siren.right_siren_obj = renderedChild(w, body, "right_siren_obj", {1.4f, y, z}, bar, base);
    // Makes one lit lamp with its glow, switched off. The box is 0.1 larger than the unlit one
    // each way and raised by 0.05, so it wraps the top and sides without z-fighting while the
    // undersides stay level.
    auto lit = [&](const char* name, float x, const MaterialPtr& m, const MaterialPtr& g) {
        GameObject* o = renderedChild(w, body, name, {x, y + 0.05f, z}, carparts::box("siren_lit", {2.7f, 0.8f, 1.7f}, Color::white()), m);
        auto* b = child(w, *o, "glow", {0, 0.6f, 0})->addComponent<Billboard>();
        b->material = g;
        b->size = {7, 7};
        o->setActive(false);
        return o;
    };
    siren.leftSiren = lit("leftSiren", -1.4f, red, redGlow);
    siren.leftSiren2 = lit("leftSiren2", -1.4f, blue, blueGlow);
    siren.rightSiren = lit("rightSiren", 1.4f, blue, blueGlow);
    auto groundRed = carparts::softMaterial("siren_ground_red", {1, 0.1f, 0.1f, 0.6f}, BlendMode::Additive);
    auto groundBlue = carparts::softMaterial("siren_ground_blue", {0.2f, 0.4f, 1, 0.6f}, BlendMode::Additive);
    auto pool = carparts::softQuad("siren_pool", 16, 16, Color::white());
    // The flat quads near the road each have their own height to avoid flicker where they overlap:
    // skid marks 0.03, shadow 0.04, light pool 0.06, far lights 0.07 and the siren pools 0.08.
    siren.left_siren_ground = renderedChild(w, body, "left_siren_ground", {-6, 0.08f, z}, pool, groundRed);
    siren.left_siren_ground_alt = renderedChild(w, body, "left_siren_ground_alt", {-6, 0.08f, z}, pool, groundBlue);
    siren.right_siren_ground = renderedChild(w, body, "right_siren_ground", {6, 0.08f, z}, pool, groundBlue);
    for (GameObject* g : {siren.left_siren_ground, siren.left_siren_ground_alt, siren.right_siren_ground}) g->setActive(false);
    auto point = [&](const char* name, float x, Color c) {
        GameObject* o = child(w, body, name, {x, y + 1, z});
        auto* light = o->addComponent<Light>();
        light->type = LightType::Point;
        light->color = c;
        light->intensity = 2;
        light->range = 30;
        return o;
    };
    // The left lamp's red and its alternate's blue shine together from one place, so one light
    // carries both (their sum): the same light on the road and the cars for one lamp's work a
    // vertex, and one place fewer in the frame's lamp budget.
    siren.left_siren_light = point("left_siren_light", -1.4f, {1 + 0.2f, 0.1f + 0.4f, 0.1f + 1});
    siren.right_siren_light = point("right_siren_light", 1.4f, {0.2f, 0.4f, 1});
}

// A smoke emitter that waits to be started. The caller may change the returned system, as the
// crash smoke does.
ParticleSystem* particles(World& w, GameObject& parent, const char* name, const Vec3& at, Color c, float size) {
    GameObject* o = child(w, parent, name, at);
    auto* p = o->addComponent<ParticleSystem>();
    p->material = carparts::softMaterial(std::string("particle_") + name, Color::white(), BlendMode::Alpha);
    p->startColor = c;
    p->startSize = size;
    p->sizeOverLife = 3;
    p->startSpeed = 3;
    p->lifetime = 0.9f;
    p->emissionRate = 40;
    p->boxSize = {1.5f, 0.5f, 1.5f};
    p->gravity = {0, 2, 0};
    p->playOnAwake = false;
    // Leaves room for a steady stream: 40 a second living 0.9 seconds makes 36 at a time. A caller
    // that raises the rate or the lifetime has to check this again.
    p->maxParticles = 64;
    return p;
}

// Assembles one car under the prefab's root. Parts that lean with the car go on the body, while
// the wheels, shadow and light pool hang on the root so that the body's tilt does not move them.
// Later steps use earlier ones: the mover needs the wheel transforms, the pool and the smoke made
// before it.
void buildPlayerCar(World& w, GameObject& root, const CarLook& l) {
    const carparts::Shape& s = l.shape;
    // The origin is not the middle of the car. With 11.5 in front and 10.5 behind, the middle lies
    // at z = 0.5, and centred parts such as the shadow, collider and vinyl use this offset.
    const float hw = s.halfWidth, mid = (s.frontLength - s.backLength) * 0.5f;
    const float len = s.frontLength + s.backLength;
    const std::string k = l.key;

    GameObject* fullBody = child(w, root, "full_body", {});
    fullBody->setTag("full_body");
    GameObject* body = child(w, *fullBody, "body", {});
    body->setTag("body");
    // Slot 0 is the paint the race and the garage tint (bodyColorMatIndex 0), then trim, glass, chrome.
    auto shell = l.catalogue ? carBodyMesh("car" + k + "_shell", l.recipe, l.g) : carparts::bodyShell("car" + k + "_shell", s);
    // The order of the materials is the order of the shell's slots, so the three lines below
    // cannot be swapped.
    auto* r = body->addComponent<MeshRenderer>(shell, namedMaterial("car" + k + "_body", l.paint));
    r->materials.push_back(namedMaterial("car" + k + "_mat", {0.25f, 0.25f, 0.27f}));
    r->materials.push_back(namedMaterial("car" + k + "_cam", {0.16f, 0.22f, 0.30f}));
    r->materials.push_back(namedMaterial("car" + k + "_krom", {0.7f, 0.7f, 0.75f}));
    if (!l.catalogue)
        renderedChild(w, *body, "glass", {}, carparts::glassShell("car" + k + "_glass", s),
                      namedMaterial("car_glass", Color::white()));
    if (l.police || l.ambulance) {
        const Color stripe = l.police ? kPoliceStripes[1] : Color{0.85f, 0.1f, 0.1f};
        // The ambulance takes a share of its height, 11 * 0.45 = 4.95, since its clearance and
        // belt line are never set by lookFor.
        const float y = l.ambulance ? s.height * 0.45f : (l.g.clearance + l.g.beltY) * 0.5f;
        auto mesh = carparts::box("stripe", {0.1f, 0.9f, len * 0.7f}, Color::white());
        auto paint = namedMaterial("stripe", stripe);
        // The strip is 0.1 thick and centred 0.03 outside the flank, so 0.02 of it sinks into the
        // body and 0.08 shows.
        for (float side : {-1.0f, 1.0f}) renderedChild(w, *body, "stripe", {side * (hw + 0.03f), y, mid}, mesh, paint);
    }
    // The vinyl over both flanks, between the sills and the window line; bare until a vinyl
    // texture is set.
    auto decalMat = namedMaterial("decal", Color::white(), true, BlendMode::Cutout);
    decalMat->mainTexture = w.resources().texture("decals/none");
    // Held 0.04 off the flank so that it does not flicker against the paint. It runs 37 percent of
    // the length each way from the middle: for a car 22 long, from 8.14 to -8.14.
    auto decalMesh = l.catalogue ? buildSideDecalMesh(hw + 0.04f, l.g.clearance + 0.6f, l.g.beltY - 0.25f, len * 0.37f, -len * 0.37f)
                                 : carparts::sideDecal(s);
    renderedChild(w, *body, "decalSide", {0, 0, mid}, decalMesh, decalMat);

    // Wheels: dummies on the body lean with it; followers under the car carry the wheels, scaled
    // from the wheel designs' radius to this car's.
    const float wr = l.g.wheelRadius;
    // The wheel meshes are modelled at kWheelRadius, so a car with exactly that radius gets a
    // scale of 1.
    const float wheelScale = wr / kWheelRadius;
    const char* dummies[4] = {"front_left_dummy", "front_right_dummy", "rear_left_dummy", "rear_right_dummy"};
    const char* followers[4] = {"front_left", "front_right", "rear_left", "rear_right"};
    const char* wheels[4] = {"wheel_FL", "wheel_FR", "wheel_RL", "wheel_RR"};
    const char* tags[4] = {"FL", "FR", "RL", "RR"};
    const char* snow[4] = {"snow_splash_dummy_FL", "snow_splash_dummy_FR", "snow_splash_dummy_RL", "snow_splash_dummy_RR"};
    Transform* spin[4] = {};
    std::array<MeshRenderer*, 4> wheelRenderers{};
    // The index order is front left, front right, rear left, rear right throughout: odd means
    // right and below 2 means front. The name tables and the mover's wheel fields rely on it.
    for (int i = 0; i < 4; ++i) {
        // The wheel's centre is one radius up, so the tyre just touches the road at y = 0.
        const Vec3 at{(i % 2 ? 1 : -1) * (hw - 0.45f), wr, i < 2 ? l.g.frontAxleZ : l.g.rearAxleZ};
        child(w, *body, dummies[i], at);
        child(w, *body, snow[i], {at.x, 0.3f, at.z - 1});
        GameObject* f = child(w, root, followers[i], at);
        GameObject* wheel = renderedChild(w, *f, wheels[i], {}, w.resources().mesh("wheels/low/wheel0_low"),
                                          w.resources().material("wheels/low/mat/wheel0_low"));
        wheel->setTag(tags[i]);
        wheel->transform().setLocalScale({wheelScale, wheelScale, wheelScale});
        // The mover turns the wheel itself, not its follower, so spin and placement stay on
        // separate transforms.
        spin[i] = &wheel->transform();
        wheelRenderers[i] = wheel->getComponent<MeshRenderer>();
    }
    // The detailed wheels until the race's dresser hands over the race camera's models.
    body->addComponent<WheelLod>()->setWheels(wheelRenderers, {wheelRenderers[0]->mesh, nullptr, nullptr, nullptr});
    // Marks where the shadow belongs while the body moves. The shadow itself is a child of the
    // root and so stays flat when the body leans.
    child(w, *body, "shadow_dummy", {0, 0.04f, mid});
    // One unit larger than the car on each side, so that the soft rim shows beyond the body.
    GameObject* shadow = renderedChild(w, root, "shadow_car", {0, 0.04f, mid}, carparts::softQuad("car_shadow", hw * 2 + 2, len + 2, Color::white()),
                                       carparts::softMaterial("car_shadow", {0, 0, 0, 0.6f}, BlendMode::Alpha));
    (void)shadow;

    addLamps(w, *body, l);

    // Headlights: the spot, the light pool that follows its dummy, and the far lights ahead.
    GameObject* spot = child(w, *body, "Spotlight", {0, 4, s.frontLength});
    auto* light = spot->addComponent<Light>();
    light->type = LightType::Spot;
    light->color = {1, 0.95f, 0.82f};
    light->intensity = 1.6f;
    light->range = 140;
    light->spotAngle = 50;
    child(w, *body, "light_ground_dummy", {0, 0.06f, s.frontLength + 28});
    // 76 long and centred 28 ahead of the nose, so it reaches from 10 behind the nose to 66 in
    // front. It is kept in a variable because the mover needs it too.
    GameObject* pool = renderedChild(w, root, "light_ground", {0, 0.06f, s.frontLength + 28},
                                     carparts::quad("light_pool", 44, 76, Color::white()),
                                     carparts::softMaterial("light_pool", {1, 0.95f, 0.75f, 0.8f}, BlendMode::Additive));
    // The dummy must already be a child of the body here, as it is looked up by name.
    pool->addComponent<ShadowMover>()->setDummy(body->transform().find("light_ground_dummy"));
    // Covers 25 to 135 units ahead of the nose and so overlaps the end of the near pool, leaving
    // no dark band between them.
    renderedChild(w, *body, "far_lights", {0, 0.07f, s.frontLength + 80}, carparts::softQuad("far_lights", 60, 110, Color::white()),
                  carparts::softMaterial("far_lights", {1, 0.95f, 0.8f, 0.35f}, BlendMode::Additive));

    child(w, *body, "muzzle_flash_dummy", {hw - 2.6f, 1.0f, -s.backLength - 0.3f});
    // The mirror image of the first point, for cars that count as sporty.
    if (l.sporty) child(w, *body, "muzzle_flash_dummy_second", {-(hw - 2.6f), 1.0f, -s.backLength - 0.3f});

    // Skid marks lie on the road behind the rear wheels; their length grows along local x.
    for (int side = 0; side < 2; ++side) {
        GameObject* mark = renderedChild(w, *body, side ? "skid_right" : "skid_left",
                                         {(side ? 1 : -1) * (hw - 0.9f), 0.03f, -s.backLength + 3.4f},
                                         w.resources().mesh("skid/mark"), w.resources().material("skid/mark"));
        // The quarter turn lays the mark's local x along the car, so scaling x lengthens the mark
        // instead of widening it.
        mark->transform().setLocalEulerAngles({0, 90, 0});
    }
    particles(w, *body, "particle_skid_smoke_left", {-(hw - 0.9f), 0.8f, -s.backLength + 3}, {0.85f, 0.85f, 0.85f, 0.7f}, 2.5f);
    particles(w, *body, "particle_skid_smoke_right", {hw - 0.9f, 0.8f, -s.backLength + 3}, {0.85f, 0.85f, 0.85f, 0.7f}, 2.5f);
    ParticleSystem* smoke = particles(w, *body, "crash_smoke", {0, 3, s.frontLength}, {0.35f, 0.35f, 0.35f, 0.8f}, 4);
    // Thinner but longer-lived than the tyre smoke: 25 a second for 2 seconds makes 50 puffs,
    // still under the limit of 64.
    smoke->emissionRate = 25;
    smoke->lifetime = 2;
    smoke->gameObject().setActive(false);

    auto* mover = body->addComponent<CarMover>();
    // Takes the half width, not the full one, despite its name.
    mover->carWidth = hw;
    mover->frontLength = s.frontLength;
    mover->hasBlowOff = l.sporty;
    mover->extraCameraDistance = l.ambulance ? 6 : 0;
    mover->extraPitch = l.sporty ? 0.1f : 0;
    mover->wheelFL = spin[0];
    mover->wheelFR = spin[1];
    mover->wheelRL = spin[2];
    mover->wheelRR = spin[3];
    mover->lightGround = pool;
    // Engine classes 1..6 (hatch, turbo four, V6, V8, V12, flat six) come with the recipe; the
    // ambulance has the hatch's diesel-like four.
    const int n = l.ambulance ? 0 : std::atoi(k.c_str());
    const int engineClass = l.ambulance ? 1 : l.recipe.engineClass;
    mover->engineSound = w.resources().clip(engineSoundPath(engineClass));
    // There are four horns, shared out by car number: car 25 gets 1 + 25 % 4 = 2, and the
    // ambulance, counted as 0, gets horn 1.
    mover->hornSound = w.resources().clip("sfx/horn/player/" + std::to_string(1 + n % 4));
    mover->engineVolume = l.sporty ? 0.6f : 0.5f;
    // Off until the race starts it, so a car that is only on show does not drive away.
    mover->setEnabled(false);
    // The box stands on the road: its centre is half the height up and its size is the full
    // height. For the ambulance that is 14 by 11 by 27.
    body->addComponent<Collider>(Vec3(0, s.height * 0.5f, mid), Vec3(hw * 2, s.height, len));
    auto* detector = body->addComponent<CarCollisionDetector>();
    // The smoke object was switched off above; the detector gets its transform to place and show
    // it.
    detector->smokeSprite = &smoke->transform();
    detector->setEnabled(false);
    body->addComponent<CarCrashedMover>()->setEnabled(false);
    body->addComponent<WheelMover>();
    body->addComponent<SkidManager>();
    body->addComponent<CarSnowManager>();
    // The controller is added first and then filled in, and police cars use it as well as the
    // ambulance.
    if (l.police || l.ambulance) addSirenBar(w, *body, l, *body->addComponent<AmbulanceController>());
}

// Registers what all player cars share: the skid mark, the muzzle flash and the snow sprays.
void registerShared(World& w) {
    auto& res = w.resources();
    auto mark = std::make_shared<Mesh>();
    mark->name = "skid_mark";
    // Shifted by half its length of 0.4 so that it starts at x = 0: when the mark is stretched,
    // its near end stays put and only the far end moves.
    lowpoly::addQuadUp(*mark, {0.2f, 0, 0}, 0.4f, 1.4f, Color::white());
    res.meshes().put("skid/mark", lowpoly::finish(mark));
    res.materials().put("skid/mark", namedMaterial("skid_mark", {0.05f, 0.05f, 0.05f, 0.6f}, false, BlendMode::Alpha));

    res.registerPrefab("sprites/muzzle_flash", [](World& world, GameObject& root) {
        auto sheet = std::make_shared<Texture>("muzzle_flash", 64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // four by four frames of a flame that shrinks and fades
                const int frame = (y / 16) * 4 + x / 16;
                // Measured from the middle of the 16 pixel cell, which falls between pixels 7 and
                // 8.
                const float fx = float(x % 16) - 7.5f, fy = float(y % 16) - 7.5f;
                // Shrinks from 7.5 in frame 0 to 7.5 * 2 / 17, about 0.9, in frame 15. Dividing by
                // 17 rather than 15 keeps the last frame from vanishing.
                const float radius = 7.5f * (1 - float(frame) / 17);
                const float d = std::sqrt(fx * fx * 0.5f + fy * fy) / std::max(radius, 0.5f);
                const float a = d < 1 ? (1 - d) : 0;
                uint8_t* p = sheet->at(x, y);
                p[0] = 255;
                // At most 200 + 40 = 240, so the byte cannot overflow. Green fades more slowly
                // than blue, which turns the flame from yellow at the core to red at the rim.
                p[1] = uint8_t(200 * a + 40);
                p[2] = uint8_t(60 * a);
                p[3] = uint8_t(255 * a);
            }
        auto mat = namedMaterial("muzzle_flash", Color::white(), false, BlendMode::Additive);
        mat->mainTexture = sheet;
        // Shows one cell of the four by four sheet at a time. It has to agree with the row and
        // column counts given to the SpriteManager below.
        mat->textureScale = {0.25f, 0.25f};
        auto quadMesh = std::make_shared<Mesh>();
        quadMesh->name = "muzzle_quad";
        // a vertical quad facing backwards
        quadMesh->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        quadMesh->normals.assign(4, {0, 0, -1});
        quadMesh->uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // The winding matches the normals: both triangles face -z, back towards the camera behind
        // the car.
        quadMesh->indices = {0, 2, 1, 0, 3, 2};
        auto* r = root.addComponent<MeshRenderer>(lowpoly::finish(quadMesh), mat);
        r->setEnabled(false);
        auto* s = root.addComponent<SpriteManager>();
        s->row = 4;
        s->column = 4;
        // Sixteen frames at 40 a second make a flash of 0.4 seconds.
        s->fps = 40;
        s->destroyable = false;
        (void)world;
    });
    // Snow thrown up behind a wheel, at the rate CarSnowManager throws at full speed (it scales the
    // rate with the car's speed): a dense white plume that rises, widens and hangs behind the car.
    struct Spray {
        Color color;
        float size, rate, lifetime, speed;
    };
    // Returns a prefab builder for one kind of spray. The path is kept as a bare pointer and read
    // when the builder runs, so it has to be a string literal or other text that lives as long.
    auto spray = [](const char* path, Spray k) {
        return [k, path](World& world, GameObject& root) {
            auto* p = root.addComponent<ParticleSystem>();
            p->material = carparts::softMaterial(path, Color::white(), BlendMode::Alpha);
            // Dozens of puffs overlap behind each wheel: only where each still shows is drawn. The
            // fringe is measured once, by the first world that draws (a few milliseconds).
            if (world.host().drawsPictures()) {
                static const auto fringe = ParticleFringe::of(*carparts::softSpot(), CarSnowManager::kSprayFaintest);
                p->fringe = fringe;
            }
            p->startColor = k.color;
            p->startSize = k.size;
            p->sizeOverLife = 2.3f;
            p->startSpeed = k.speed;
            p->spread = 0.35f;
            p->lifetime = k.lifetime;
            p->emissionRate = k.rate;
            // Enough for the highest rate the snow manager may ask for, plus 8 to spare. At full
            // speed the splash keeps 90 * 0.4 = 36 puffs alive and the smoke 110 * 0.5 = 55,
            // before the factor.
            p->maxParticles = int(k.rate * k.lifetime * CarSnowManager::kMaxSprayFactor) + 8;
            p->boxSize = {1.8f, 0.3f, 1.2f};
            p->gravity = {0, -5, 0};
            root.transform().setLocalEulerAngles({-32, 180, 0});
        };
    };
    res.registerPrefab("particles/particle_snow_splash", spray("particle_snow_splash", {{1, 1, 1, 0.95f}, 1.4f, 90, 0.4f, 11}));
    res.registerPrefab("particles/particle_snow_smoke", spray("particle_snow_smoke", {{0.96f, 0.97f, 1, 0.8f}, 3.0f, 110, 0.5f, 8}));
}

}  // namespace

// Call once per world. Registering a prefab only stores its builder, with the key copied in, so no
// car is built here.
void registerPlayerCars(World& world) {
    registerShared(world);
    auto build = [](const std::string& key) {
        return [key](World& w, GameObject& root) {
            buildPlayerCar(w, root, lookFor(key));
        };
    };
    // Covers keys "0" to "38". The material loop below has to run over the same range, or a car
    // would be left without its night set.
    for (int n = 0; n < 39; ++n) world.resources().registerPrefab("cars/car" + std::to_string(n), build(std::to_string(n)));
    world.resources().registerPrefab("cars/car_daily1", build("_daily1"));
    // The night and livery materials exist before any car is built, as the race set-up loads them.
    for (int n = 0; n < 39; ++n) registerCarMaterials(world, std::to_string(n), lookFor(std::to_string(n)));
    registerCarMaterials(world, "_daily1", lookFor("_daily1"));
}

}  // namespace cc
