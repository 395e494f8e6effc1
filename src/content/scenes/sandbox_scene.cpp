/*
 * Builds a small street with a car, a lamp, cones and buildings, plus a button that turns day into
 * night. registerSandboxScene stores a callback that first creates the light settings, the camera
 * and the sun, then runs the builders. The button's handler keeps references to those three, so
 * they must exist before it and live as long as it does. Meshes and textures are generated in
 * code, with colours set per vertex on the meshes.
 */
#include "content/traffic/low_poly_mesh.h"
#include "content/scenes/sandbox_scene.h"

#include <array>
#include <algorithm>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "content/toolkit/mesh_builder.h"
#include "content/toolkit/texture_painter.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/world.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

namespace cc {

namespace {

constexpr float kSandboxRoadHalfWidth = 20;   // world units; four lanes of 10
constexpr float kSandboxRoadLength = 600;     // from z = -40 forward

// Asphalt with edge lines and dashed lane lines; one repeat covers 40 units of road.
std::shared_ptr<Texture> sandboxRoadTexture() {
    // The 256 pixels across the texture span the road's 40 units, 6.4 pixels to a unit. The double
    // line around pixel 128 thus falls on the middle, 20 units in.
    TexturePainter p(256, 256, Color(0.23f, 0.23f, 0.25f));
    p.noise(Color(0.20f, 0.20f, 0.22f), Color(0.33f, 0.33f, 0.35f), 32, 4, 7);
    const Color white(0.92f, 0.92f, 0.9f);
    p.rect(8, 0, 5, 256, white);
    p.rect(243, 0, 5, 256, white);
    p.rect(125, 0, 2.5f, 256, Color(0.95f, 0.78f, 0.2f));
    p.rect(129, 0, 2.5f, 256, Color(0.95f, 0.78f, 0.2f));
    // Dashes centred on pixels 64 and 192 lie 10 and 30 units from the left edge, which with the
    // middle line gives lanes of 10. They fill 128 of the 256 rows: 20 units painted, 20 units
    // bare.
    for (float x : {62.0f, 190.0f}) p.rect(x, 0, 4, 128, white);
    return p.build("sandbox/road", true, true, true);
}

void addRenderer(GameObject& o, std::shared_ptr<Mesh> mesh, MaterialPtr mat) {
    o.addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
}

void buildGround(World& w) {
    MeshBuilder road;
    const std::array<Vec3, 2> left = {Vec3(-kSandboxRoadHalfWidth, 0, -40), Vec3(-kSandboxRoadHalfWidth, 0, kSandboxRoadLength - 40)};
    const std::array<Vec3, 2> right = {Vec3(kSandboxRoadHalfWidth, 0, -40), Vec3(kSandboxRoadHalfWidth, 0, kSandboxRoadLength - 40)};
    // A single quad carries the whole length: 600 units at 1/40 run v from 0 to 15, so the texture
    // has to tile.
    road.strip(left, right, 1.0f / 40.0f);
    addRenderer(*w.createObject("Road"), road.build("sandbox/road"), lowpoly::texturedMaterial("road_mat", Color::white(), sandboxRoadTexture()));

    MeshBuilder grass;
    for (float side : {-1.0f, 1.0f}) {
        grass.setColor(side < 0 ? Color(0.33f, 0.55f, 0.25f) : Color(0.36f, 0.58f, 0.27f));
        const float x0 = side * kSandboxRoadHalfWidth, x1 = side * 400;
        // Sorting the x values lets one corner order face up on both sides of the road. On the
        // left x0 is -20 and x1 is -400; unsorted, that quad would face down.
        const Vec3 a(std::min(x0, x1), -0.05f, -40), b(std::max(x0, x1), -0.05f, -40);
        const Vec3 c(std::max(x0, x1), -0.05f, kSandboxRoadLength), d(std::min(x0, x1), -0.05f, kSandboxRoadLength);
        grass.quad(a, d, c, b);
    }
    addRenderer(*w.createObject("Grass"), grass.build("sandbox/grass"), lowpoly::material("grass_mat", Color::white()));
}

// A low-poly coupe: extruded side profile, bevelled cabin glass, four lathed wheels.
std::shared_ptr<Mesh> carMesh() {
    MeshBuilder b;
    b.setColor(Color(0.85f, 0.12f, 0.1f));
    const std::array<Vec2, 8> side = {Vec2(-4.6f, 0.5f), Vec2(4.6f, 0.5f), Vec2(4.7f, 1.3f), Vec2(3.0f, 1.7f),
                                      Vec2(1.2f, 1.8f),  Vec2(-2.6f, 1.8f), Vec2(-4.4f, 1.6f), Vec2(-4.7f, 1.0f)};
    b.extrude(side, 4.0f, Axis::X);
    // Each beginSubmesh opens a new material slot: body is 0, glass 1, wheels 2. buildCar lists
    // its materials in that order, so a change here needs the same change there.
    b.beginSubmesh();
    b.setColor(Color(0.15f, 0.2f, 0.28f));
    b.bevelBox({0, 2.3f, -0.6f}, {3.4f, 1.1f, 4.2f}, 0.35f);
    b.beginSubmesh();
    b.setColor(Color(0.08f, 0.08f, 0.08f));
    for (float x : {-2.0f, 2.0f})
        for (float z : {-2.9f, 2.9f}) {
            // The transform places each wheel, as cylinder takes no position. Radius 0.7 at height
            // 0.7 makes the wheel just touch y = 0.
            b.setTransform(glm::translate(Mat4(1), Vec3(x, 0.7f, z)));
            b.cylinder(0.7f, 0.6f, 12, Axis::X);
        }
    b.resetTransform();
    return b.build("sandbox/car");
}

GameObject* buildCar(World& w, const Vec3& at) {
    GameObject* car = w.createObject("SandboxCar");
    car->transform().setPosition(at);
    auto body = lowpoly::material("car_body", Color::white());
    body->setFloat("_EmissionFactor", 0.06f);
    auto glass = lowpoly::material("car_cam", Color::white());
    auto tyres = lowpoly::material("car_teker", Color::white());
    auto* r = car->addComponent<MeshRenderer>();
    r->mesh = carMesh();
    r->materials = {body, glass, tyres};

    // Exhaust smoke drifting up behind the car.
    GameObject* exhaust = w.createObject("exhaust", &car->transform());
    exhaust->transform().setLocalPosition({1.2f, 0.6f, -4.8f});
    // Turning by -150 degrees about x points the object's forward axis up and back, to about (0,
    // 0.5, -0.87).
    exhaust->transform().setLocalRotation(eulerToQuat({-150, 0, 0}));
    auto* smoke = exhaust->addComponent<ParticleSystem>();
    smoke->startColor = Color(0.75f, 0.75f, 0.78f, 0.6f);
    smoke->startSize = 0.8f;
    smoke->sizeOverLife = 2.5f;
    smoke->startSpeed = 2.5f;
    smoke->lifetime = 1.6f;
    smoke->emissionRate = 12;
    smoke->spread = 0.35f;
    smoke->boxSize = {0.3f, 0.3f, 0.3f};
    // A positive y makes this gravity a lift. At 12 puffs a second living 1.6 seconds, about 19
    // are alive at once.
    smoke->gravity = {0, 0.6f, 0};
    return car;
}

// A street lamp with an orange point light, its glow and the light pool on the road below.
void buildLamp(World& w, const Vec3& at) {
    MeshBuilder b;
    b.setColor(Color(0.35f, 0.36f, 0.4f));
    // The lamp's position goes into the vertices here, so the LampPost object itself stays at the
    // origin. The pole is 9 high and centred at 4.5 to stand on the ground.
    b.setTransform(glm::translate(Mat4(1), at + Vec3(0, 4.5f, 0)));
    b.cylinder(0.18f, 9.0f, 8, Axis::Y);
    b.setTransform(glm::translate(Mat4(1), at + Vec3(1.2f, 9.0f, 0)));
    b.box({0, 0, 0}, {2.8f, 0.3f, 0.6f});
    addRenderer(*w.createObject("LampPost"), b.build("sandbox/lamp"), lowpoly::material("lamp_mat", Color::white()));

    GameObject* bulb = w.createObject("LampLight");
    // For the lamp at x = -22 the bulb comes to -19.7, just past the road's edge at -20, and hangs
    // under the arm, whose lower face is at 8.85.
    bulb->transform().setPosition(at + Vec3(2.3f, 8.7f, 0));
    auto* light = bulb->addComponent<Light>();
    light->type = LightType::Point;
    light->color = Color(1.0f, 0.62f, 0.25f);
    light->intensity = 1.6f;
    // A range of 16 from a height of 8.7 reaches the ground out to about 13.4 units around the
    // bulb.
    light->range = 16;
    light->groundPool = true;
    auto* glow = bulb->addComponent<Billboard>();
    glow->size = {3.2f, 3.2f};
    glow->color = Color(1.0f, 0.7f, 0.35f, 0.9f);
    glow->material = lowpoly::material("lamp_glow", Color::white());
    // Additive and unlit, the glow adds its colour to what lies behind it and keeps its strength
    // when setNight lowers the other light.
    glow->material->blend = BlendMode::Additive;
    glow->material->lit = false;
    glow->material->mainTexture = [] {
        TexturePainter p(64, 64);
        p.radialGradient({32, 32}, 32, Color(1, 1, 1, 1), Color(1, 1, 1, 0));
        return p.build("sandbox/glow");
    }();
}

void buildProps(World& w) {
    // Traffic cones along the right edge: a lathe with a stripe.
    MeshBuilder cone;
    const Color orange(1.0f, 0.45f, 0.05f), white(0.95f, 0.95f, 0.95f);
    cone.setColor(orange);
    // Profile points are radius and height. Starting and ending at radius 0 closes the cone, and
    // each part begins where the previous one ended, so the stripe leaves no gap. A colour holds
    // for what is added after it, hence three lathes.
    const std::array<Vec2, 3> base = {Vec2(0, 0), Vec2(0.55f, 0), Vec2(0.42f, 0.5f)};
    cone.lathe(base, 10, Axis::Y);
    cone.setColor(white);
    const std::array<Vec2, 2> band = {Vec2(0.42f, 0.5f), Vec2(0.3f, 0.9f)};
    cone.lathe(band, 10, Axis::Y);
    cone.setColor(orange);
    const std::array<Vec2, 3> tip = {Vec2(0.3f, 0.9f), Vec2(0.08f, 1.5f), Vec2(0, 1.5f)};
    cone.lathe(tip, 10, Axis::Y);
    auto coneMesh = cone.build("sandbox/cone");
    auto coneMat = lowpoly::material("cone_mat", Color::white());
    for (int i = 0; i < 8; ++i) {
        GameObject* c = w.createObject("Cone");
        c->transform().setPosition({14.0f, 0, 12.0f + float(i) * 6.0f});
        c->transform().setLocalScale(Vec3(1.6f));
        addRenderer(*c, coneMesh, coneMat);
    }
    // Blocks of buildings further off, each a bevelled box.
    auto blockMat = lowpoly::material("block_mat", Color::white());
    // Odd blocks go right and even ones left, a pair every 45 units, as i / 2 is an integer
    // division. Block 5 stands at x = 50, z = 120 with height 14, since 35 % 5 is 0. The nearest
    // are centred 38 out, so their faces at 30 stay clear of the road's edge at 20.
    for (int i = 0; i < 12; ++i) {
        MeshBuilder b;
        const float hgt = 14.0f + float((i * 7) % 5) * 6.0f;
        b.setColor(i % 2 ? Color(0.75f, 0.72f, 0.66f) : Color(0.55f, 0.6f, 0.68f));
        b.bevelBox({0, hgt * 0.5f, 0}, {16, hgt, 16}, 1.0f);
        GameObject* o = w.createObject("Block");
        o->transform().setPosition({(i % 2 ? 1.0f : -1.0f) * (38.0f + float(i % 3) * 6.0f), 0, 30.0f + float(i / 2) * 45.0f});
        addRenderer(*o, b.build("sandbox/block"), blockMat);
    }
}

// Switches the sandbox between day and night: the same scene lit by its lamp, glows and fog only.
void setNight(RenderSettings& rs, Light& sun, Camera& cam, bool night) {
    // The day values repeat those set in registerSandboxScene; change both together, or the return
    // to day will look different from the start.
    rs.night = night;
    rs.ambientLight = night ? Color(0.08f, 0.09f, 0.14f) : Color(0.42f, 0.45f, 0.55f);
    rs.fogColor = night ? Color(0.03f, 0.04f, 0.08f) : Color(0.66f, 0.77f, 0.9f);
    sun.intensity = night ? 0.0f : 0.85f;
    // With the background equal to the fog, objects that fade with distance blend into the
    // backdrop.
    cam.backgroundColor = rs.fogColor;
}

// A title in Chinese at the top and a button that switches day and night.
void buildInterface(World& w, RenderSettings& rs, Light& sun, Camera& cam) {
    GameObject* title = w.createObject("SandboxTitle");
    title->transform().setLocalPosition({0, 330, 0});
    auto* label = title->addComponent<UiLabel>();
    label->setText("极速超车 · 沙盒");
    label->setFontSize(48);
    label->setColor(Color(1, 1, 1));
    label->setDepth(10);

    GameObject* button = w.createObject("NightButton");
    button->transform().setLocalPosition({520, -320, 0});
    auto* face = button->addComponent<UiSprite>();
    face->setSize({220, 80});
    face->setCornerRadius(24);
    face->setColor(Color(0.12f, 0.55f, 0.25f, 0.92f));
    face->setDepth(20);
    GameObject* text = w.createObject("NightButtonLabel", &button->transform());
    auto* caption = text->addComponent<UiLabel>();
    caption->setText("夜晚");
    caption->setFontSize(36);
    caption->setDepth(1);
    auto* b = button->addComponent<UiButton>();
    // The caption names the mode that the next press brings. setNight has to run first: it flips
    // rs.night, and the text is then chosen from the new value, so the press that brings night
    // leaves "白天" on the button.
    b->onClick = [&rs, &sun, &cam, caption] {
        setNight(rs, sun, cam, !rs.night);
        caption->setText(rs.night ? "白天" : "夜晚");
    };
}

}  // namespace

void registerSandboxScene(World& world) {
    world.scenes().registerScene("sandbox", 80, [](World& w) {
        GameObject* root = w.createObject("Sandbox");
        auto* rs = root->addComponent<SceneRenderSettings>();
        rs->settings.ambientLight = Color(0.42f, 0.45f, 0.55f);
        rs->settings.fogColor = Color(0.66f, 0.77f, 0.9f);
        rs->settings.fogStart = 60;
        // Fog is complete at 420, before the camera's far clip at 500, so geometry is hidden
        // before it is cut off.
        rs->settings.fogEnd = 420;

        GameObject* cam = w.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 7, -16});
        cam->transform().setRotation(eulerToQuat({12, 0, 0}));
        auto* c = cam->addComponent<Camera>();
        c->fieldOfView = 55;
        c->farClip = 500;
        c->backgroundColor = rs->settings.fogColor;

        GameObject* sun = w.createObject("Sun");
        sun->transform().setRotation(eulerToQuat({50, -30, 0}));
        auto* light = sun->addComponent<Light>();
        light->type = LightType::Directional;
        light->color = Color(1, 0.95f, 0.85f);
        light->intensity = 0.85f;

        buildGround(w);
        buildCar(w, {-5, 0, 6});
        buildLamp(w, {-kSandboxRoadHalfWidth - 2, 0, 16});
        buildProps(w);
        buildInterface(w, rs->settings, *light, *c);

        // The sandbox's sound: the clip "sfx/sandbox" plays once through an AudioSource when the
        // content registers it (skipped while it does not).
        GameObject* speaker = w.createObject("SandboxSpeaker");
        auto* source = speaker->addComponent<AudioSource>();
        if (w.resources().clips().known("sfx/sandbox")) source->clip = w.resources().clip("sfx/sandbox");
        if (source->clip) source->play();
    });
}

}  // namespace cc
