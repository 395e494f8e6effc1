/*
 * Builds two static display scenes on a shared stage of camera, sun and ambient light. One sets
 * the wheel designs in a grid facing down the z axis; the other assembles simple cars from shared
 * body, glass, decal and wheel meshes and gives each its own vinyl texture. Positions are worked
 * out from the design number alone, so the camera placement passed to the stage has to suit the
 * grid's extent.
 */
#include "content/scenes/customisation_gallery_scene.h"

#include <string>

#include "content/cars/car_parts.h"
#include "content/traffic/low_poly_mesh.h"
#include "content/vinyls/vinyl_designs.h"
#include "content/wheels/wheel_designs.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"

namespace cc {

namespace {

constexpr int kWheelGalleryIndex = 91;
constexpr int kVinylGalleryIndex = 92;

void stage(World& w, const Vec3& cameraAt, const Vec3& cameraEuler, float fov) {
    GameObject* root = w.createObject("Gallery");
    auto* rs = root->addComponent<SceneRenderSettings>();
    rs->settings.ambientLight = Color(0.5f, 0.52f, 0.58f);
    rs->settings.fogColor = Color(0.2f, 0.22f, 0.26f);
    // Far behind the models, which stand about 60 and 180 units from the two cameras, so the fog
    // distances leave their colours alone.
    rs->settings.fogStart = 2000;
    rs->settings.fogEnd = 4000;
    GameObject* cam = w.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition(cameraAt);
    cam->transform().setRotation(eulerToQuat(cameraEuler));
    auto* c = cam->addComponent<Camera>();
    c->fieldOfView = fov;
    c->farClip = 3000;
    c->backgroundColor = Color(0.2f, 0.22f, 0.26f);
    GameObject* sun = w.createObject("Sun");
    sun->transform().setRotation(eulerToQuat({40, 30, 0}));
    auto* light = sun->addComponent<Light>();
    light->type = LightType::Directional;
    light->color = Color(1, 0.97f, 0.9f);
    light->intensity = 0.9f;
}

void buildWheelGallery(World& w) {
    stage(w, {0, 0, -60}, {0, 0, 0}, 25);
    for (int n = 0; n < kWheelDesignCount; ++n) {
        const std::string k = std::to_string(n);
        // Six columns centred on x = 0 and rows going down from y = 9.2: wheel 7 is in column 1,
        // row 1, at x = -6.9, y = 4.6.
        GameObject* o = w.createObject("wheel" + k);
        // face the camera, turned a little to show the dish
        o->transform().setPosition({(float(n % 6) - 2.5f) * 4.6f, (2.0f - float(n / 6)) * 4.6f, 0});
        // A yaw of 90 would point the wheel's local +x axis straight at the camera; the other 20
        // degrees turn it aside.
        o->transform().setRotation(eulerToQuat({0, 110, 0}));
        auto* r = o->addComponent<MeshRenderer>();
        r->mesh = w.resources().mesh("wheels/hi/wheel" + k);
        r->materials = {w.resources().material("wheels/hi/mat/wheel" + k + "_jant"),
                        w.resources().material("wheels/hi/mat/wheel" + k + "_lastik")};
    }
}

void buildVinylGallery(World& w) {
    stage(w, {-180, 0, 0}, {0, 90, 0}, 30);
    const carparts::Shape shape;
    // The meshes are made once and shared by all the cars; only materials and transforms differ.
    auto shell = carparts::bodyShell("gallery_shell", shape);
    auto glass = carparts::glassShell("gallery_glass", shape);
    auto decal = carparts::sideDecal(shape);
    auto wheel = w.resources().mesh("wheels/low/wheel0_low");
    auto wheelMat = w.resources().material("wheels/low/mat/wheel0_low");
    const Color paints[5] = {{0.91f, 0.533f, 0.039f}, {0.106f, 0.267f, 0.643f}, {0.62f, 0.063f, 0.024f},
                             {0.746f, 0.746f, 0.746f}, {0.448f, 0.709f, 0.233f}};
    // The body runs from -backLength to +frontLength, so its middle is off the origin unless the
    // two are equal: lengths of 12 and 8 would put it at z = 2. The decal is centred there.
    const float mid = (shape.frontLength - shape.backLength) * 0.5f;
    for (int n = 1; n <= kVinylCount; ++n) {
        const int col = (n - 1) % 5, row = (n - 1) / 5;
        // The camera looks along +x and so sees the -x side of an unturned car. A half turn brings
        // the other side round for even numbers.
        const bool rightSide = n % 2 == 0;
        GameObject* car = w.createObject("car_vinyl" + std::to_string(n));
        // rows top to bottom, columns with the first at the viewer's left
        car->transform().setPosition({0, (2.5f - float(row)) * 10.5f - 3, (float(col) - 2) * -27.0f});
        car->transform().setRotation(eulerToQuat({0, rightSide ? 180.0f : 0.0f, 0}));
        // The paint index equals the column, so the cars of one column share a colour.
        car->addComponent<MeshRenderer>(shell, lowpoly::material("gallery_paint", paints[(n - 1) % 5]));
        carparts::renderedChild(w, *car, "glass", {}, glass, lowpoly::material("gallery_glass", {0.16f, 0.22f, 0.3f}));
        // The texture belongs to the material, so each car needs a decal material of its own to
        // show its own vinyl.
        auto mat = lowpoly::material("decal", Color::white(), true, BlendMode::Cutout);
        mat->mainTexture = w.resources().texture("decals/decal" + std::to_string(n));
        carparts::renderedChild(w, *car, "decalSide", {0, 0, mid}, decal, mat);
        for (int i = 0; i < 4; ++i) {
            // Bit 0 of i picks the side and i < 2 the front axle: wheel 3 is on the +x side at the
            // rear, set in 0.45 from the body's half width.
            const Vec3 at{(i % 2 ? 1 : -1) * (shape.halfWidth - 0.45f), 1.85f,
                          i < 2 ? shape.frontLength - 3.6f : -shape.backLength + 3.4f};
            carparts::renderedChild(w, *car, "wheel", at, wheel, wheelMat);
        }
    }
}

}  // namespace

void registerCustomisationGalleries(World& world) {
    world.scenes().registerScene("wheel_gallery", kWheelGalleryIndex, buildWheelGallery);
    world.scenes().registerScene("vinyl_gallery", kVinylGalleryIndex, buildVinylGallery);
}

}  // namespace cc
