/*
 * Turns the rows of a recipe table into traffic cars, parked cars and their shared meshes and
 * materials. registerTrafficModels ties a prefab path to each row, and building that prefab runs
 * buildTrafficCar, which adds the body, movers, lamps, ground quads and trigger volumes to the
 * root object. Body meshes, lamps and ground quads are looked up by path in the world's resources
 * and made on first use, so cars share them. In the car's own space the front is +z, the ground is
 * y = 0 and the origin lies between the bumpers, not always halfway.
 */
#include "content/traffic/traffic_models.h"

#include <algorithm>
#include <string>

#include "car/ambulance_controller.h"
#include "car/signal_blinker.h"
#include "content/audio/sound_manager_builder.h"
#include "content/toolkit/mesh_builder.h"
#include "content/toolkit/texture_painter.h"
#include "content/traffic/low_poly_mesh.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "platform/render/billboard.h"
#include "platform/render/mesh_renderer.h"
#include "traffic/back_trigger.h"
#include "traffic/front_trigger.h"
#include "traffic/traffic_crashed_mover.h"
#include "traffic/traffic_mover.h"
#include "traffic/traffic_trigger.h"

namespace cc {

namespace {

using K = TrafficKind;
// name, kind, halfWidth, front, back, height, horn, shadow x/z/y for oncoming, speedy, ambulance, colour
const std::vector<TrafficModelRecipe> kModels = {
    {"hatch_red", K::SMALL_CAR, 5.0f, 9.5f, 9.0f, 6.5f, 1, 0, 1.2f, 0, false, false, {0.80f, 0.16f, 0.14f}},
    {"hatch_yellow", K::SMALL_CAR, 5.0f, 9.5f, 9.0f, 6.5f, 1, 0, 1.2f, 0, false, false, {0.93f, 0.78f, 0.20f}},
    {"sedan_blue", K::CAR, 5.6f, 11.5f, 11.0f, 6.8f, 1, 0, 1.5f, 0, false, false, {0.18f, 0.35f, 0.72f}},
    {"sedan_silver", K::CAR, 5.6f, 11.5f, 11.0f, 6.8f, 1, 0, 1.5f, 0, false, false, {0.72f, 0.74f, 0.78f}},
    {"sedan_green", K::CAR, 5.6f, 11.5f, 11.0f, 6.8f, 1, 0, 1.5f, 0, false, false, {0.20f, 0.55f, 0.32f}},
    {"estate_white", K::LARGE_CAR, 6.0f, 12.5f, 12.5f, 7.4f, 1, 0, 1.8f, 0, false, false, {0.92f, 0.92f, 0.90f}},
    {"suv_black", K::LARGE_CAR, 6.2f, 12.5f, 12.0f, 8.4f, 1, 0, 1.8f, 0, false, false, {0.12f, 0.12f, 0.14f}},
    {"taxi", K::CAR, 5.6f, 11.5f, 11.0f, 6.8f, 1, 0, 1.5f, 0, false, false, {0.98f, 0.70f, 0.05f}},
    {"sports_orange", K::SPORTS, 5.6f, 11.0f, 10.5f, 5.6f, 1, 0, 1.4f, 0, true, false, {0.98f, 0.45f, 0.08f}},
    {"van_white", K::VAN, 6.6f, 12.5f, 13.0f, 10.5f, 2, 0, 2.0f, 0, false, false, {0.95f, 0.95f, 0.95f}},
    {"van_blue", K::VAN, 6.6f, 12.5f, 13.0f, 10.5f, 2, 0, 2.0f, 0, false, false, {0.22f, 0.42f, 0.80f}},
    {"minibus", K::MINIBUS, 7.2f, 14.0f, 15.0f, 12.0f, 2, 0, 2.5f, 0, false, false, {0.85f, 0.85f, 0.60f}},
    {"ambulance", K::AMBULANCE, 7.0f, 13.5f, 14.0f, 11.5f, 2, 0, 2.2f, 0, false, true, {0.97f, 0.97f, 0.97f}},
    {"truck_red", K::TRUCK, 8.6f, 16.0f, 26.0f, 15.0f, 3, 0, 3.5f, 0, false, false, {0.70f, 0.12f, 0.10f}},
    {"truck_green", K::TRUCK, 8.6f, 16.0f, 26.0f, 15.0f, 3, 0, 3.5f, 0, false, false, {0.18f, 0.40f, 0.20f}},
    {"bus_yellow", K::BUS, 8.8f, 18.0f, 28.0f, 14.0f, 3, 0, 3.5f, 0, false, false, {0.95f, 0.75f, 0.10f}},
    {"bus_city", K::BUS, 8.8f, 18.0f, 28.0f, 14.0f, 3, 0, 3.5f, 0, false, false, {0.15f, 0.55f, 0.75f}},
};

constexpr Color kGlass{0.15f, 0.20f, 0.28f};
constexpr Color kTyre{0.08f, 0.08f, 0.08f};
// Colours the tail lamp faces of the body, the separate tail lamps and, slightly changed, the
// braking glow.
constexpr Color kTail{0.85f, 0.05f, 0.05f};
constexpr Color kSignal{1.0f, 0.55f, 0.0f};
constexpr Color kHead{1.0f, 0.97f, 0.85f};

GameObject* child(World& w, GameObject& parent, const char* name, const Vec3& local) {
    GameObject* o = w.createObject(name, &parent.transform());
    o->transform().setLocalPosition(local);
    return o;
}

void addRenderer(GameObject& o, std::shared_ptr<Mesh> mesh, MaterialPtr mat) {
    o.addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
}

// The body in two material slots: slot 0 the glass and lamp faces, whose colours come from a
// small palette texture (so the night and high-quality materials can light the windows and lamps
// without touching the paint), slot 1 the paint and everything else.
enum class Pane { GLASS = 0, LAMP = 1, PASSENGER = 2 };
// Width of the palette texture, used both to paint it and to compute the coordinates. It must not
// be less than the number of panes; the fourth texel is a spare that stays white.
constexpr int kPaneTexels = 4;

// Aims at the middle of the texel: 0.125 for GLASS, 0.375 for LAMP and 0.625 for PASSENGER. A
// coordinate on a texel's edge could pick up its neighbour.
Vec2 paneUv(Pane p) { return {(float(int(p)) + 0.5f) / float(kPaneTexels), 0.5f}; }

// Every vertex of the builder's mesh takes the palette texel of its pane.
std::shared_ptr<Mesh> paneMesh(const MeshBuilder& m, Pane p) {
    // The coordinates the builder made are overwritten, so a whole part shows one palette colour,
    // whatever its shape.
    std::shared_ptr<Mesh> mesh = m.build("");
    std::fill(mesh->uvs.begin(), mesh->uvs.end(), paneUv(p));
    return mesh;
}

// Sorts the boxes into four builders by the material they need, then joins them into one mesh with
// two submeshes. Sizes are shares of the recipe's height, width and length, so one set of rules
// fits every row.
std::shared_ptr<Mesh> bodyMesh(const TrafficModelRecipe& s) {
    MeshBuilder paint, glass, passenger, lamps;
    const std::string meshName = std::string("traffic_") + s.name;
    const float len = s.frontLength + s.backLength;
    // The middle of the body along z, measured from the origin: 0.25 for a sedan (11.5 front, 11
    // back), -5 for a truck (16 front, 26 back).
    const float mid = (s.frontLength - s.backLength) * 0.5f;
    const float w = s.halfWidth * 2;
    const bool boxy = s.kind == K::VAN || s.kind == K::MINIBUS || s.kind == K::BUS || s.kind == K::AMBULANCE;
    const bool seats = s.kind == K::MINIBUS || s.kind == K::BUS;  // rows of passenger windows
    const Color white = Color::white();
    if (s.kind == K::TRUCK) {
        // cab in front, cargo box behind
        const float cab = 9;
        lowpoly::addBox(paint, {0, s.height * 0.42f, s.frontLength - cab * 0.5f}, {w, s.height * 0.75f, cab}, s.body);
        lowpoly::addBox(glass, {0, s.height * 0.62f, s.frontLength - cab * 0.55f + 0.6f}, {w * 0.92f, s.height * 0.3f, cab * 0.3f}, white);
        // For a truck of 16 front and 26 back the cab covers z from 7 to 16 and this box from
        // -25.5 to 6.5, which leaves a gap of 0.5 behind the cab. Its top is exactly at the
        // recipe's height.
        lowpoly::addBox(paint, {0, s.height * 0.55f, mid - cab * 0.5f}, {w, s.height * 0.9f, len - cab - 1}, {0.9f, 0.9f, 0.88f});
    } else if (boxy) {
        // Lifted so that the body runs from 1.6 above the road up to the full height, leaving room
        // for the wheels to show.
        lowpoly::addBox(paint, {0, s.height * 0.5f + 0.8f, mid}, {w, s.height - 1.6f, len}, s.body);
        // The band is 0.1 wider than the body, so the windows stand out 0.05 on each side and
        // don't share a plane with the paint.
        lowpoly::addBox(seats ? passenger : glass, {0, s.height * 0.68f, mid + 0.2f}, {w + 0.1f, s.height * 0.22f, len * 0.9f}, white);
    } else {
        // Height of the painted lower body, which starts 0.8 above the road. A sedan 6.8 high gets
        // 3.06, so paint reaches up to 3.86 and the glass cabin fills the rest.
        const float lower = s.height * 0.45f;
        lowpoly::addBox(paint, {0, lower * 0.5f + 0.8f, mid}, {w, lower, len}, s.body);
        const float cabin = len * (s.kind == K::SPORTS ? 0.4f : 0.52f);
        // The cabin sits 5% of the length behind the middle, which gives a bonnet longer than the
        // boot.
        lowpoly::addBox(glass, {0, lower + 0.8f + (s.height - lower - 0.8f) * 0.5f, mid - len * 0.05f},
                        {w * 0.86f, s.height - lower - 0.8f, cabin}, white);
        lowpoly::addBox(paint, {0, s.height - 0.3f, mid - len * 0.05f}, {w * 0.8f, 0.6f, cabin * 0.8f}, s.body);
    }
    // lamps: tail lights and head lights are part of the body; the flares are extra glows
    for (float side : {-1.0f, 1.0f}) {
        // The lamp boxes are 0.2 deep and centred 0.02 beyond the bumper line, so they stick out
        // by 0.12. Side and height match the separate lamps in buildTrafficCar; move both
        // together.
        lowpoly::addBox(lamps, {side * (s.halfWidth - 1.4f), s.height * 0.35f, -s.backLength - 0.02f}, {1.8f, 0.9f, 0.2f}, kTail);
        lowpoly::addBox(lamps, {side * (s.halfWidth - 1.4f), s.height * 0.35f, s.frontLength + 0.02f}, {1.8f, 0.9f, 0.2f}, kHead);
    }
    // wheels
    const float wr = s.kind == K::TRUCK || s.kind == K::BUS ? 2.2f : 1.7f;
    // Wheels are boxes centred at their own radius, so they rest on y = 0. Their outer faces end
    // 0.05 outside halfWidth, just clear of the paint.
    for (float side : {-1.0f, 1.0f})
        for (float z : {s.frontLength - 3.5f, -s.backLength + 3.5f})
            lowpoly::addBox(paint, {side * (s.halfWidth - 0.6f), wr, z}, {1.3f, wr * 2, wr * 2}, kTyre);
    // Wider than the window band (0.15 against 0.1), so the stripe lies in front where the two
    // overlap.
    if (s.kind == K::AMBULANCE)
        lowpoly::addBox(paint, {0, s.height * 0.55f, mid}, {w + 0.15f, 1.2f, len * 0.6f}, {0.85f, 0.1f, 0.1f});
    // The taxi shares its kind and size with the sedans and is told apart by its name alone, so
    // renaming the row would drop the roof sign. The sign goes with the lamps and therefore glows
    // at night.
    if (s.kind == K::CAR && std::string(s.name) == "taxi")
        lowpoly::addBox(lamps, {0, s.height + 0.3f, 0}, {2.5f, 0.8f, 1.2f}, {1, 1, 0.8f});
    MeshBuilder out;
    // A body has either plain glass or passenger windows, so one of these two builders is empty.
    // The lamps are filled for every kind and need no test.
    if (glass.triangleCount()) out.merge(*paneMesh(glass, Pane::GLASS));
    if (passenger.triangleCount()) out.merge(*paneMesh(passenger, Pane::PASSENGER));
    out.merge(*paneMesh(lamps, Pane::LAMP));
    // Everything merged so far is slot 0 and what follows is slot 1. The materials lists of the
    // traffic and parked cars rely on this order: panes first, paint second.
    out.beginSubmesh();
    out.merge(*paint.build(""));
    return out.build(meshName);
}

// The pane palette of a material: glass, lamp faces (white: their own colours), passenger windows.
std::shared_ptr<Texture> paneTexture(const std::string& name, const Color& glassColor, const Color& passengerColor) {
    TexturePainter t(kPaneTexels, 1, Color::white());
    t.blend(int(Pane::GLASS), 0, glassColor);
    t.blend(int(Pane::LAMP), 0, Color::white());
    t.blend(int(Pane::PASSENGER), 0, passengerColor);
    // Filtering, repeat and mipmaps are all off, since blending neighbouring texels would mix
    // glass, lamp and window colours.
    return t.build(name, false, false, false);
}

std::shared_ptr<Mesh> boxMesh(const char* name, const Vec3& size, const Color& c) {
    MeshBuilder m;
    const std::string meshName = name;
    lowpoly::addBox(m, {0, 0, 0}, size, c);
    return m.build(meshName);
}

std::shared_ptr<Mesh> quadMesh(const char* name, float sx, float sz, const Color& c) {
    MeshBuilder m;
    const std::string meshName = name;
    lowpoly::addQuadUp(m, {0, 0, 0}, sx, sz, c);
    return m.build(meshName);
}

// The lamps of every traffic car share one mesh and one material per kind, so the renderer draws
// all the lit signal (stop, tail, head) lamps on the road in one instanced call.
std::shared_ptr<Mesh> sharedLampMesh(World& w, const char* path, const char* name, const Vec3& size) {
    // The path alone is the key, so the size counts only for the first caller; a lamp of another
    // size needs a path of its own. The mesh is white and leaves the colour to the material.
    if (std::shared_ptr<Mesh> m = w.resources().meshes().get(path)) return m;
    std::shared_ptr<Mesh> m = boxMesh(name, size, Color::white());
    w.resources().meshes().put(path, m);
    return m;
}

// Unlit, so a lamp shows its full colour whatever the light. As with the mesh, the first colour
// stored under a path is the one that stays.
MaterialPtr sharedLampMaterial(World& w, const char* path, const char* name, const Color& c) {
    if (MaterialPtr m = w.resources().materials().get(path)) return m;
    MaterialPtr m = lowpoly::material(name, c, false);
    w.resources().materials().put(path, m);
    return m;
}

// A car's shadow and its headlamps' pool on the road: one unit quad and one material for every
// car, sized by the object's scale, so the renderer can draw the copies on the road together.
void carGroundQuad(World& w, GameObject& parent, const char* name, const Vec3& at, const char* path, float sx, float sz,
                   const Color& c, BlendMode blend) {
    // One path serves as the key for both the mesh and the material, which are kept in separate
    // tables. The colour is baked into the mesh and the blend mode into the material, so each path
    // must stand for one pair of them; only position and scale may differ between cars.
    std::shared_ptr<Mesh> mesh = w.resources().meshes().get(path);
    if (!mesh) {
        mesh = quadMesh(name, 1, 1, c);
        w.resources().meshes().put(path, mesh);
    }
    MaterialPtr mat = w.resources().materials().get(path);
    if (!mat) {
        mat = lowpoly::material(name, Color::white(), false, blend);
        w.resources().materials().put(path, mat);
    }
    GameObject* o = child(w, parent, name, at);
    o->transform().setLocalScale({sx, 1, sz});
    addRenderer(*o, std::move(mesh), std::move(mat));
}

void shadowQuad(World& w, GameObject& car, const TrafficModelRecipe& s) {
    const float len = s.frontLength + s.backLength, mid = (s.frontLength - s.backLength) * 0.5f;
    // The shadow is 15% wider than the car and reaches 1 unit beyond each bumper. At 0.05 it lies
    // above the road and below the light pool at 0.08.
    carGroundQuad(w, car, "shadow", {0, 0.05f, mid}, "traffic/shadow", s.halfWidth * 2.3f, len + 2, {0, 0, 0, 0.45f}, BlendMode::Alpha);
}

// The child sits at the volume's centre and the collider at the child's origin. Returning the
// collider lets the caller reach the new object and add a trigger component.
Collider* volume(World& w, GameObject& car, const char* name, const char* tag, const Vec3& centre, const Vec3& size) {
    GameObject* o = child(w, car, name, centre);
    o->setTag(tag);
    return o->addComponent<Collider>(Vec3(0, 0, 0), size);
}

// Fills the prefab's root object. The index picks the shared body mesh while s gives the sizes for
// everything else, so both must name the same row.
void buildTrafficCar(World& w, GameObject& root, int index, const TrafficModelRecipe& s) {
    root.setTag("traffic");
    const float len = s.frontLength + s.backLength;
    const float mid = (s.frontLength - s.backLength) * 0.5f;
    auto* body = root.addComponent<MeshRenderer>();
    body->mesh = sharedBodyMesh(w, index);
    // The order follows the submeshes of bodyMesh. The paint material is new for each car and
    // white, because the mesh's vertex colours already hold the paint.
    body->materials = {dayPaneMaterial(w), lowpoly::material("traffic_body_" + std::to_string(index), Color::white())};

    auto* tm = root.addComponent<TrafficMover>();
    tm->halfWidth = s.halfWidth;
    tm->frontLength = s.frontLength;
    tm->backLength = s.backLength;
    tm->hornType = s.hornType;
    tm->twoWayShadowPosX = s.twoWayShadowPosX;
    tm->twoWayShadowPosZ = s.twoWayShadowPosZ;
    tm->twoWayShadowPosY = s.twoWayShadowPosY;
    tm->isSpeedy = s.isSpeedy;
    tm->isAmbulance = s.isAmbulance;
    // Added switched off beside TrafficMover, so it has no part in normal driving until it is
    // enabled.
    root.addComponent<TrafficCrashedMover>()->setEnabled(false);
    // A little smaller than the body: half a unit in at each side and one unit at each end. For a
    // sedan that is 10.2 by 20.5, against 11.2 by 22.5.
    root.addComponent<Collider>(Vec3(0, s.height * 0.5f, mid), Vec3(s.halfWidth * 2 - 1, s.height, len - 2));
    root.addComponent<TrafficTrigger>();

    // The same share of the height as the lamp faces in bodyMesh, so the separate lamps line up
    // with them.
    const float lampY = s.height * 0.35f;
    auto lampMesh = sharedLampMesh(w, "traffic/lamp", "traffic_lamp", {1.4f, 0.8f, 0.3f});
    auto signalMat = sharedLampMaterial(w, "traffic/lamp_signal", "traffic_signal", kSignal);
    auto stopMat = sharedLampMaterial(w, "traffic/lamp_stop", "traffic_stop", {1, 0.1f, 0.1f});
    auto tailMat = sharedLampMaterial(w, "traffic/lamp_tail", "traffic_tail", kTail);
    auto headMat = sharedLampMaterial(w, "traffic/lamp_head", "traffic_head", kHead);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? -1.0f : 1.0f;
        const char* sig = side == 0 ? "signal_left" : "signal_right";
        GameObject* signal = child(w, root, sig, {sx * (s.halfWidth - 0.6f), lampY + 0.9f, -s.backLength});
        addRenderer(*signal, lampMesh, signalMat);
        // An empty child that draws nothing and marks a point just behind the lamp.
        child(w, *signal, "signal_mirror", {0, 0, -0.3f});
        signal->addComponent<SignalBlinker>();

        GameObject* stop = child(w, root, side == 0 ? "stop_left" : "stop_right",
                                 {sx * (s.halfWidth - 1.4f), lampY, -s.backLength - 0.05f});
        addRenderer(*stop, lampMesh, stopMat);
        // the braking glow: a soft additive billboard, drawn with the others of its kind in one call
        GameObject* mirror = child(w, *stop, side == 0 ? "left_flare_mirror" : "right_flare_mirror", {0, 0, -0.4f});
        auto* glow = mirror->addComponent<Billboard>();
        glow->size = {3.2f, 3.2f};
        // The tail colour with green and blue shifted a little, which comes to about 0.85, 0.095,
        // 0.065 at 60% opacity.
        glow->color = {kTail.r, kTail.g * 0.9f + 0.05f, kTail.b * 0.7f + 0.03f, 0.6f};

        GameObject* tail = child(w, root, side == 0 ? "left_flare" : "right_flare", {sx * (s.halfWidth - 1.4f), lampY, -s.backLength - 0.2f});
        addRenderer(*tail, lampMesh, tailMat);
        GameObject* head = child(w, root, side == 0 ? "front_left_flare" : "front_right_flare",
                                 {sx * (s.halfWidth - 1.4f), lampY, s.frontLength + 0.1f});
        addRenderer(*head, lampMesh, headMat);
        child(w, *head, side == 0 ? "front_left_flare_mirror" : "front_right_flare_mirror", {0, 0, 0.3f});
    }
    // The pool is 22 long and centred 12 ahead of the front, so it covers the road from 1 to 23
    // units beyond the bumper.
    carGroundQuad(w, root, "tr_light_ground", {0, 0.08f, s.frontLength + 12}, "traffic/light_pool", s.halfWidth * 2.4f, 22,
                  {1, 0.95f, 0.7f, 0.35f}, BlendMode::Additive);
    shadowQuad(w, root, s);

    // Side and rear volumes for the player's collision handling; front and rear volumes of the car.
    const float h = s.height * 0.5f;
    // The four volumes lie along the edges of the body without overlapping one another. On a sedan
    // the left one covers x from -5.6 to -4.6 and z from -9 to 9.5, and the rear one x from -4.6
    // to 4.6 and z from -11 to -10.
    volume(w, root, "left_trigger", "left_trigger", {-s.halfWidth + 0.5f, h, mid}, {1.0f, s.height, len - 4});
    volume(w, root, "right_trigger", "right_trigger", {s.halfWidth - 0.5f, h, mid}, {1.0f, s.height, len - 4});
    volume(w, root, "back_trigger", "back_trigger", {0, h, -s.backLength + 0.5f}, {s.halfWidth * 2 - 2, s.height, 1.0f})
        ->gameObject()
        .addComponent<BackTrigger>();
    // Here the object's name and its tag differ, unlike the other three volumes, so a lookup has
    // to use the right one.
    volume(w, root, "front_volume", "front_trigger", {0, h, s.frontLength - 0.5f}, {s.halfWidth * 2 - 2, s.height, 1.0f})
        ->gameObject()
        .addComponent<FrontTrigger>();

    if (s.isAmbulance) {
        // The siren source may be null, hence the test. It starts disabled, so a freshly built
        // ambulance is silent.
        if (AudioSource* src = addCarAudioSource(w, root, "siren", "sfx/siren/ambulance")) src->setEnabled(false);
        auto* amb = root.addComponent<AmbulanceController>();
        auto lightMesh = boxMesh("traffic_siren_lamp", {2.2f, 0.9f, 1.4f}, Color::white());
        // The controller keeps pointers to both lamp objects, and these are set before the
        // renderers are added through them.
        amb->leftSiren = child(w, root, "siren_left", {-2.2f, s.height + 0.4f, s.frontLength - 6});
        amb->rightSiren = child(w, root, "siren_right", {2.2f, s.height + 0.4f, s.frontLength - 6});
        addRenderer(*amb->leftSiren, lightMesh, lowpoly::material("siren_blue", {0.2f, 0.4f, 1}, false));
        addRenderer(*amb->rightSiren, lightMesh, lowpoly::material("siren_red", {1, 0.15f, 0.1f}, false));
    }
}

// The model number at the end of a material path ("..._12"), or -1 when it names no model.
int modelNumber(std::string_view path) {
    const size_t us = path.rfind('_');
    // Rejects a path without an underscore and one that ends in it, as neither has digits to read.
    if (us == std::string_view::npos || us + 1 >= path.size()) return -1;
    int n = 0;
    for (char c : path.substr(us + 1)) {
        // The size test comes before the multiplication, so n never passes 10009 and a long run of
        // digits can't overflow it.
        if (c < '0' || c > '9' || n > 1000) return -1;
        n = n * 10 + (c - '0');
    }
    // The table has 17 rows, so "_12" gives 12, the ambulance, while "_17" gives -1.
    return size_t(n) < kModels.size() ? n : -1;
}

// The pane materials: by day lit glass; at night (CITY_NIGHT) unlit, so the lamp faces glow and
// bus windows shine warm while car glass stays dark; at high quality brighter, reflective glass.
MaterialPtr paneMaterial(std::string name, const Color& glassColor, const Color& passengerColor, bool lit, float emission) {
    // The base colour is white so that the palette shows unchanged. Passing lit as false makes the
    // panes keep their colours in the dark.
    auto m = lowpoly::material(name, Color::white(), lit);
    m->mainTexture = paneTexture(name, glassColor, passengerColor);
    m->setFloat("_EmissionFactor", emission);
    return m;
}

// Makes a material on request from its path. The number is only checked against the table and kept
// in the name, as the colours are the same for all models. An unknown prefix or model gives null.
MaterialPtr trafficVariantMaterial(std::string_view path) {
    const int n = modelNumber(path);
    if (n < 0) return nullptr;
    // Keeps what follows the last slash: "trafficMat/hi/traffic_hi_3" becomes "traffic_hi_3".
    const std::string name(path.substr(path.rfind('/') + 1));
    if (path.starts_with("trafficMat/traffic_night_"))
        return paneMaterial(name, {0.10f, 0.12f, 0.17f}, {1.0f, 0.86f, 0.55f}, false, 0);
    if (path.starts_with("trafficMat/hi/traffic_hi_"))
        return paneMaterial(name, {0.34f, 0.45f, 0.58f}, {0.34f, 0.45f, 0.58f}, true, 0.12f);
    return nullptr;
}

}  // namespace

// One material for the glass slot of all cars, moving or parked, made at the first request.
// Passenger windows take the same dark glass as the rest by day.
MaterialPtr dayPaneMaterial(World& w) {
    if (MaterialPtr m = w.resources().materials().get("traffic/pane_day")) return m;
    MaterialPtr m = paneMaterial("traffic_pane_day", kGlass, kGlass, true, 0);
    w.resources().materials().put("traffic/pane_day", m);
    return m;
}

// Builds a row's body once and then hands out the same mesh, so changing it would change every car
// of that model. An index outside the table gives null.
std::shared_ptr<Mesh> sharedBodyMesh(World& w, int index) {
    if (index < 0 || size_t(index) >= kModels.size()) return nullptr;
    const std::string path = "traffic/body_" + std::to_string(index);
    if (std::shared_ptr<Mesh> m = w.resources().meshes().get(path)) return m;
    std::shared_ptr<Mesh> m = bodyMesh(kModels[size_t(index)]);
    w.resources().meshes().put(path, m);
    return m;
}

// A car for show: the body and shadow of the traffic model, without movers, colliders, lamps or
// triggers. The index is checked before anything is created, so a bad one returns null and leaves
// no stray object in the world.
GameObject* buildParkedCarModel(World& w, Transform& parent, int index, const Vec3& localPos) {
    if (index < 0 || size_t(index) >= kModels.size()) return nullptr;
    const TrafficModelRecipe& s = kModels[size_t(index)];
    GameObject* car = w.createObject(std::string("parked_") + s.name, &parent);
    car->transform().setLocalPosition(localPos);
    auto* body = car->addComponent<MeshRenderer>();
    body->mesh = sharedBodyMesh(w, index);
    body->materials = {dayPaneMaterial(w), lowpoly::material("traffic_body_" + std::to_string(index), Color::white())};
    shadowQuad(w, *car, s);
    return car;
}

const std::vector<TrafficModelRecipe>& trafficModelTable() { return kModels; }

// These strings must stay equal to the prefab paths in registerTrafficModels, which are put
// together separately.
std::vector<std::string> trafficModelPaths() {
    std::vector<std::string> out;
    for (size_t i = 0; i < kModels.size(); ++i) out.push_back("traffic/traffic_" + std::to_string(i));
    return out;
}

void registerTrafficModels(World& world) {
    for (size_t i = 0; i < kModels.size(); ++i)
        world.resources().registerPrefab("traffic/traffic_" + std::to_string(i), [i](World& w, GameObject& root) {
            // The row number is captured by value because the loop has ended by the time a prefab
            // is built. The table itself lives as long as the program, so looking the row up later
            // is fine.
            buildTrafficCar(w, root, int(i), kModels[i]);
        });
    // The pattern sends every path under this prefix to one function, which sorts night from high
    // quality itself.
    world.resources().materials().add("trafficMat/*", trafficVariantMaterial);
}

}  // namespace cc
