// CarSelectOSDManager: the shown car's wheel, paint or livery and vinyl, on the car and on its
// mirrored floor copy, and its rating bars.

#include <cstdio>

#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "garage/car_palette.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

namespace cc {

namespace {

// Every "_body" material under the car becomes its own copy in the colour (the shared resource
// keeps its authored paint).
void tintCar(GameObject* car, const Color& c) {
    if (!car) return;
    std::vector<MeshRenderer*> renderers;
    car->getComponentsInChildren(renderers, true);
    for (MeshRenderer* r : renderers)
        for (MaterialPtr& m : r->materials)
            if (m && m->name.find("_body") != std::string::npos) {
                m = std::make_shared<Material>(*m);
                m->color = c.withAlpha(1);
            }
}

void fitWheels(World& w, GameObject* car, int wheelNo) {
    if (!car) return;
    const std::string n = std::to_string(wheelNo);
    auto mesh = w.resources().mesh("wheels/low/wheel" + n + "_low");
    auto mat = w.resources().material("wheels/low/mat/wheel" + n + "_low");
    for (const char* tag : {"FL", "FR", "RL", "RR"}) {
        GameObject* wheel = findTagged(*car, tag);
        auto* r = wheel ? wheel->getComponent<MeshRenderer>() : nullptr;
        if (!r) continue;
        if (mesh) r->mesh = mesh;
        if (mat) {
            if (r->materials.empty()) r->materials.push_back(mat);
            else r->materials[0] = mat;
        }
    }
}

void showVinyl(World& w, GameObject* decal, int vinylNo) {
    if (!decal) return;
    decal->setActive(vinylNo != 0);
    if (vinylNo == 0) return;
    auto* r = decal->getComponent<MeshRenderer>();
    auto tex = w.resources().texture("decals/low/decal" + std::to_string(vinylNo));
    if (!r || r->materials.empty() || !r->materials[0] || !tex) return;
    r->materials[0] = std::make_shared<Material>(*r->materials[0]);
    r->materials[0]->mainTexture = tex;
}

template <class T>
T at(const std::vector<T>& v, int i) {
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : T{};
}

}  // namespace

void CarSelectOSDManager::applyWheel(int wheelNo) {
    if (curCar < 0 || curCar >= NUMBER_OF_CARS) return;
    curWheel[size_t(curCar)] = wheelNo;
    fitWheels(world(), at(cars, curCar), wheelNo);
    fitWheels(world(), at(copyCars, curCar), wheelNo);
}

void CarSelectOSDManager::applyColor(int colorNo) {
    CarProperties* car = current();
    if (!car) return;
    curColor[size_t(curCar)] = colorNo;
    if (car->hasMaterials()) {
        car->setCarMaterial(colorNo);
        if (GameObject* copy = at(copyCars, curCar)) car->setCarMaterialOf(colorNo, findTagged(*copy, "body"));
        return;
    }
    const Color c = CarPalette::color(colorNo);
    tintCar(at(cars, curCar), c);
    tintCar(at(copyCars, curCar), c);
}

void CarSelectOSDManager::multiColorPressed() {
    CarProperties* car = current();
    if (!car) return;
    curColor[size_t(curCar)] = CarPalette::CUSTOM_COLOR;
    const Color c = CarPalette::spectrumColor(colorPickerTexture, car->getCurCustomColorPos());
    GameStateManager::carColor = c;  // the custom colour goes to the race as the picker leaves it
    tintCar(at(cars, curCar), c);
    tintCar(at(copyCars, curCar), c);
}

void CarSelectOSDManager::vinylPressed(int vinylNo) {
    if (curCar < 0 || curCar >= NUMBER_OF_CARS) return;
    curVinyl[size_t(curCar)] = vinylNo;
    showVinyl(world(), at(decalSides, curCar), vinylNo);
    showVinyl(world(), at(copyDecalSides, curCar), vinylNo);
}

void CarSelectOSDManager::updateRatings() {
    const CarProperties* car = current();
    if (!car) return;
    const float values[3] = {car->getCurSpeed(), car->getCurHandling(), car->getCurBraking()};
    const GarageObj sliders[3] = {GarageObj::slider_speed, GarageObj::slider_handling, GarageObj::slider_braking};
    const GarageObj labels[3] = {GarageObj::label_speed_value, GarageObj::label_handling_value, GarageObj::label_braking_value};
    for (int i = 0; i < 3; ++i) {
        if (GameObject* o = object(sliders[i]))
            if (auto* s = o->getComponent<UiSlider>()) s->setValue(values[i] / CarSpec::kMaxRating);
        if (UiLabel* l = label(labels[i])) l->setText(std::to_string(int(values[i])));
    }
    if (UiLabel* l = label(GarageObj::label_top_speed_value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%d", int((values[0] + 30) * 1.7f + 9 + 0.5f));
        l->setText(text);
    }
}

}  // namespace cc
