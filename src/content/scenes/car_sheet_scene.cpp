/*
 * Lays the catalogue cars out in a grid of eight columns under one sun and one fixed camera, and
 * captions each with a UI label. The builder creates cars and labels once and hands the pairs to a
 * component, which places the labels anew each frame by projecting the cars through the camera.
 * Extra cars add rows; the floor grows with the grid and the camera stays aimed near its centre at
 * an unchanged distance.
 */
#include "content/scenes/car_sheet_scene.h"

#include <cstdio>
#include <vector>

#include "content/cars/car_catalogue.h"
#include "content/cars/car_parts.h"
#include "content/traffic/low_poly_mesh.h"
#include "core/object_lookup.h"
#include "platform/engine/world.h"
#include "platform/engine/host.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_system.h"

namespace cc {

namespace {

constexpr int kColumns = 8;
constexpr float kCellX = 34, kCellZ = 44;  // world units between cars

// Keeps each name under its car.
class SheetLabels : public Component {
public:
    std::vector<std::pair<Transform*, Transform*>> pairs;  // car, label
    void lateUpdate() override {
        auto* cam = world().findComponent<Camera>();
        if (!cam) return;
        const ScreenInfo s = world().host().screen();
        // Labels are placed in units of a 768-high interface with its origin at the screen's
        // centre. On a screen 1536 pixels high a pixel is 0.5 units, so a point 200 pixels right
        // of centre gets x = 100.
        const float unitsPerPixel = 768.0f / float(s.height);
        for (auto& [car, label] : pairs) {
            // The anchor lies 9 units nearer the camera than the car and 1 below its origin, so
            // the text lands beneath the car in the picture.
            const Vec3 p = cam->worldToScreenPoint(car->position() + Vec3(0, -1, -9), s.width, s.height);
            label->setLocalPosition({(p.x - float(s.width) * 0.5f) * unitsPerPixel, (p.y - float(s.height) * 0.5f) * unitsPerPixel, 0});
        }
    }
};

void buildCarSheet(World& w) {
    World::ConstructionScope scope(w);
    UiSystem::ensure(w);
    auto* rs = w.createObject("RenderSettings")->addComponent<SceneRenderSettings>();
    rs->settings.fog = false;
    rs->settings.ambientLight = {0.55f, 0.55f, 0.6f, 1};
    GameObject* sun = w.createObject("Sun");
    sun->transform().setRotation(eulerToQuat({55, -40, 0}));
    auto* light = sun->addComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 0.9f;

    const auto cars = carCatalogue();
    // Rounds up: 17 cars give (17 + 7) / 8 = 3 rows, and the depth is then two gaps of 44, or 88.
    const int rows = (int(cars.size()) + kColumns - 1) / kColumns;
    const float width = (kColumns - 1) * kCellX, depth = float(rows - 1) * kCellZ;
    carparts::renderedChild(w, *w.createObject("Floor"), "floor", {width * 0.5f, -0.05f, -depth * 0.5f},
                            carparts::quad("sheet_floor", width + 80, depth + 80, Color::white()),
                            lowpoly::material("sheet_floor", {0.42f, 0.44f, 0.48f, 1}));
    GameObject* cam = w.createObject("Main Camera");
    cam->setTag("MainCamera");
    auto* c = cam->addComponent<Camera>();
    c->backgroundColor = {0.32f, 0.34f, 0.40f, 1};
    c->fieldOfView = 16;
    c->farClip = 3000;
    // From 330 up, a pitch of 30 degrees meets the floor about 572 units ahead, close to the
    // grid's centre 600 units away.
    cam->transform().setPosition({width * 0.5f, 330, -depth * 0.5f - 600});
    cam->transform().setEulerAngles({30, 0, 0});

    auto* labels = w.createObject("SheetLabels")->addComponent<SheetLabels>();
    for (size_t i = 0; i < cars.size(); ++i) {
        const CarTraits& traits = cars[i].traits;
        const Vec3 at{float(i % kColumns) * kCellX, 0, -float(i / kColumns) * kCellZ};
        // Prefab names count from 0 but carID from 1. A car that can't be made leaves its cell
        // empty and gets no label; the others keep their places, which come from i alone.
        GameObject* car = w.instantiate("cars/car" + std::to_string(traits.carID - 1), at);
        if (!car) continue;
        car->transform().setEulerAngles({0, 130, 0});
        // Daylight, no vinyl: the model as it comes.
        for (const char* n : {"light_ground", "far_lights", "decalSide"})
            if (GameObject* o = findNamed(*car, n)) o->setActive(false);
        if (GameObject* spot = findNamed(*car, "Spotlight"))
            if (auto* l = spot->getComponent<Light>()) l->setEnabled(false);
        GameObject* l = w.createObject("label_" + std::to_string(traits.carID));
        auto* label = l->addComponent<UiLabel>();
        char text[64];
        std::snprintf(text, sizeof text, "%d %s", traits.carID, std::string(traits.name).c_str());
        label->setText(text);
        label->setFontSize(13);
        label->setColor({1, 1, 1, 1});
        labels->pairs.emplace_back(&car->transform(), &l->transform());
    }
}

}  // namespace

void registerCarSheetScene(World& world) { world.scenes().registerScene("car_sheet", 90, buildCarSheet); }

}  // namespace cc
