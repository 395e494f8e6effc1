// CarSelectOSDManager: the shown car's wheel, paint or livery and vinyl, on the car and on its
// mirrored floor copy, and its rating bars.

#include <cstdio>

#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "garage/car_palette.h"
#include "garage/car_properties.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

namespace cc {

// The shown car's look is the customisation tabs' work.
void CarSelectOSDManager::applyWheel(int wheelNo) { custom_->applyWheel(wheelNo); }
// These calls go straight through custom_ with no test, so it must be set before the first of
// them.
void CarSelectOSDManager::applyColor(int colorNo) { custom_->applyColor(colorNo); }
void CarSelectOSDManager::multiColorPressed() { custom_->multiColorPressed(); }
void CarSelectOSDManager::vinylPressed(int vinylNo) { custom_->vinylPressed(vinylNo); }
void CarSelectOSDManager::updateSelector() { custom_->updateSelector(); }
void CarSelectOSDManager::updateLocks() { custom_->updateLocks(); }
// With no current car the answer is false, so callers need no null test of their own.
bool CarSelectOSDManager::isPoliceCar() const {
    const CarProperties* car = current();
    return car && car->getCarID() == GameStateManager::POLICE_ID;
}

void CarSelectOSDManager::updateRatings() {
    const CarProperties* car = current();
    if (!car) return;
    // The three arrays below run in the same order, speed, handling, braking; one index ties a
    // value to its slider and label.
    const float values[3] = {car->getCurSpeed(), car->getCurHandling(), car->getCurBraking()};
    const GarageObj sliders[3] = {GarageObj::slider_speed, GarageObj::slider_handling, GarageObj::slider_braking};
    const GarageObj labels[3] = {GarageObj::label_speed_value, GarageObj::label_handling_value, GarageObj::label_braking_value};
    for (int i = 0; i < 3; ++i) {
        // The slider takes a fraction of the highest rating, while the label shows the rating
        // itself with its decimals cut off. A missing slider or label is skipped without stopping
        // the others.
        if (GameObject* o = object(sliders[i]))
            if (auto* s = o->getComponent<UiSlider>()) s->setValue(values[i] / CarTraits::kMaxRating);
        if (UiLabel* l = label(labels[i])) l->setText(std::to_string(int(values[i])));
    }
    if (UiLabel* l = label(GarageObj::label_top_speed_value)) {
        char text[32];
        // The top speed is derived from the speed rating alone. The 0.5 rounds to the nearest
        // whole number before the cast cuts the rest: a rating of 60 gives 90 * 1.7 + 9 = 162, and
        // 61 gives 163.7, shown as 164.
        std::snprintf(text, sizeof text, "%d", int((values[0] + 30) * 1.7f + 9 + 0.5f));
        l->setText(text);
    }
}

}  // namespace cc
