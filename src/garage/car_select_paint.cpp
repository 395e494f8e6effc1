// CarSelectCustomisation, the paint tab: palette colours tried and bought, the custom colour on the
// picker, and the police car's fixed liveries.

#include <cmath>

#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "economy/shop_manager.h"
#include "economy/upgrade_cost.h"
#include "garage/car_palette.h"
#include "garage/car_properties.h"
#include "garage/car_select_customisation.h"
#include "garage/car_select_osd_manager.h"
#include "garage/car_select_unlock_color_manager.h"
#include "garage/my_color_picker.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/game_object.h"

namespace cc {

namespace {

// Exact float comparison on x and y; z is ignored. OnMultiColorChange uses it to keep the apply
// and cancel pair shut while the thumb rests at its default place.
bool atDefaultThumb(const Vec3& p) {
    return p.x == SecureSaveGameManager::kDefaultThumbX && p.y == SecureSaveGameManager::kDefaultThumbY;
}

}  // namespace

// Puts a colour on the shown car by one of four routes: the custom slot goes to the picker, a
// police car takes a livery, a car with materials swaps its material, and the rest are tinted. The
// last two routes leave curColor alone, which is what lets cancelNewColor find the colour to go
// back to.
void CarSelectCustomisation::setCarColor(int c) {
    if (c == CarPalette::CUSTOM_COLOR) {
        multiColorPressed();
        return;
    }
    closeMultiColorPanel();
    CarProperties* p = car();
    if (!p) return;
    if (police()) {
        setPoliceColor(c);
    } else if (p->hasMaterials()) {
        p->setCarMaterial(c);
        // The mirrored floor copy is a separate model, so it needs the same material or the
        // reflection keeps the old paint. copyCars may be shorter than the garage, hence the range
        // check.
        if (GameObject* copy = osd_.curCar < int(osd_.copyCars.size()) ? osd_.copyCars[size_t(osd_.curCar)] : nullptr)
            p->setCarMaterialOf(c, findTagged(*copy, "body"));
    } else {
        tintBody(CarPalette::color(c));
    }
}

// Unlike the other palette routes, this one records the livery in curColor and in the car's
// properties, so there is no trial to cancel afterwards. curColor must already have an entry for
// the shown car.
void CarSelectCustomisation::setPoliceColor(int c) {
    CarProperties* p = car();
    if (!p) return;
    p->setCarMaterial(c);
    if (GameObject* copy = osd_.curCar < int(osd_.copyCars.size()) ? osd_.copyCars[size_t(osd_.curCar)] : nullptr)
        p->setCarMaterialOf(c, findTagged(*copy, "body"));
    osd_.curColor[size_t(osd_.curCar)] = c;
    moveColorSelectorTo(c);
    p->setCurColorNo(c);  // liveries are free: saved at once
}

// Brings back the car's stored custom colour. Only with the paint tab open does it also swap the
// panels, move the selection mark and record the custom slot; on another tab just the look
// changes.
void CarSelectCustomisation::multiColorPressed() {
    CarProperties* p = car();
    if (!p) return;
    if (osd_.curPanelType == "PAINT") {
        osd_.show(GarageObj::panel_car_properties, false);
        ActivateMultiColorPanel(true);
        moveColorSelectorTo(CarPalette::CUSTOM_COLOR);
        osd_.curColor[size_t(osd_.curCar)] = CarPalette::CUSTOM_COLOR;
        p->setCurColorNo(CarPalette::CUSTOM_COLOR);
    }
    if (picker_) {
        picker_->SetThumbPosition(p->getCurCustomColorPos());
    } else {
        // Without a picker OnMultiColorChange returns early, so the colour is sampled from the
        // spectrum at the stored position, and both the body and the race's colour are set here.
        const Color c = CarPalette::spectrumColor(osd_.colorPickerTexture, p->getCurCustomColorPos());
        tintBody(c);
        GameStateManager::carColor = c;
    }
    // Closed after the thumb is placed, so the picker starts with no purchase on offer.
    closeColorApplyPanel();
}

void CarSelectCustomisation::closeMultiColorPanel() {
    osd_.show(GarageObj::panel_car_properties, true);
    ActivateMultiColorPanel(false);
    // The play button stays as it is while a trial is shown.
    if (!trialShown()) osd_.show(GarageObj::playButton, true);
}

// Slides the panel between its shown and hidden heights, keeping x and z. Its active flag is not
// touched, so the flag does not tell whether the panel is in view.
void CarSelectCustomisation::ActivateMultiColorPanel(bool activate) {
    GameObject* panel = object(CustomObj::multiColorPanel);
    if (!panel) return;
    const Vec3 p = panel->transform().localPosition();
    panel->transform().setLocalPosition(
        {p.x, activate ? CustomLayout::MULTI_COLOR_SHOWN_Y : CustomLayout::MULTI_COLOR_HIDDEN_Y, p.z});
}

void CarSelectCustomisation::OnMultiColorChange() {
    if (!picker_ || !car()) return;
    const Color c = picker_->GetValue();
    tintBody(c);
    GameStateManager::carColor = c;  // the race's colour for the custom slot
    GameObject* pair = object(CustomObj::colorApplyCancelButtons);
    // The pair opens on the first change away from the default thumb position; further changes
    // while it is open only retint the car.
    if (!atDefaultThumb(picker_->GetThumbPosition()) && !(pair && pair->activeSelf())) {
        // Tells the colour manager what its apply button will pay for, since dragging the thumb
        // does not pass through unlockColor.
        if (colors_) colors_->setCurColorNoToBuy(CarPalette::CUSTOM_COLOR);
        openColorApplyPanel();
        setCostLabel(CustomObj::applyColorCostLabel, float(car()->getPaintCost()));
    }
}

// The price before rounding to whole cash. Colour 4 costs 1000 in the table, so a car with a
// multiplier of 1.5 asks 1500; a number outside the table costs 0.
float CarSelectCustomisation::getCurPaintCost(int colorNo) const {
    const CarProperties* p = car();
    if (!p) return 0;
    if (colorNo == CarPalette::CUSTOM_COLOR) return float(p->getPaintCost());  // not multiplied
    const int table = colorNo >= 0 && colorNo < int(COLOR_COSTS.size()) ? COLOR_COSTS[size_t(colorNo)] : 0;
    return float(table) * p->getGeneralCostMultiplier();
}

// Takes the money without looking at the balance; CarSelectUnlockList::purchase compares price and
// cash before it runs its grant.
void CarSelectCustomisation::buyColor(int colorNo) {
    if (osd_.shopManager) osd_.shopManager->addMoney(-chargedPrice(getCurPaintCost(colorNo)));
    if (osd_.soundManager) osd_.soundManager->playGUIPurchaseSuccess();
}

// Makes a colour the car's own: look, selection mark, curColor and the car's properties all agree
// afterwards. No money is taken here.
void CarSelectCustomisation::applyColor(int colorNo) {
    CarProperties* p = car();
    if (!p) return;
    if (colorNo == CarPalette::CUSTOM_COLOR) {
        // The picker has already tinted the body, so only the thumb position has to be kept.
        if (picker_) p->setCurCustomColorPos(picker_->GetThumbPosition());
    } else {
        setCarColor(colorNo);
    }
    closeColorApplyPanel();
    moveColorSelectorTo(colorNo);
    osd_.curColor[size_t(osd_.curCar)] = colorNo;
    p->setCurColorNo(colorNo);
}

// Shows the colour and its price without recording it. The pair is opened after setCarColor
// because the custom route closes it.
void CarSelectCustomisation::tryNewColor(int colorNo) {
    moveColorSelectorTo(colorNo);
    setCarColor(colorNo);
    openColorApplyPanel();
    setCostLabel(CustomObj::applyColorCostLabel, getCurPaintCost(colorNo));
}

// Returns to the colour in curColor. With colour 2 applied and 5 on trial, the entry still reads
// 2, so applyColor(2) repaints the car and closes the pair.
void CarSelectCustomisation::cancelNewColor() {
    CarProperties* p = car();
    if (!p || osd_.curCar < 0 || size_t(osd_.curCar) >= osd_.curColor.size()) return;
    const int applied = osd_.curColor[size_t(osd_.curCar)];
    if (applied != CarPalette::CUSTOM_COLOR) {
        applyColor(applied);
        return;
    }
    // The custom slot has no palette entry to reapply; moving the thumb back to the stored
    // position drops the unpaid choice.
    if (picker_) picker_->SetThumbPosition(p->getCurCustomColorPos());
    closeColorApplyPanel();
}

void CarSelectCustomisation::openColorApplyPanel() { showPair(CustomObj::colorApplyCancelButtons, true); }
void CarSelectCustomisation::closeColorApplyPanel() { showPair(CustomObj::colorApplyCancelButtons, false); }

}  // namespace cc
