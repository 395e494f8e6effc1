// CarSelectCustomisation: the tabs, the selection marks and lists, the padlocks, and what the shown
// car wears (tint, wheels, vinyl) on the car and on its mirrored floor copy.

#include "garage/car_select_customisation.h"

#include <algorithm>
#include <cstdio>

#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "garage/car_select_unlock_color_manager.h"
#include "garage/car_select_unlock_vinyl_manager.h"
#include "garage/car_select_unlock_wheel_manager.h"
#include "garage/my_color_picker.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll_panel.h"

namespace cc {

namespace {

TweenOptions easeIn(float seconds) {
    TweenOptions o;
    o.duration = seconds;
    o.ease = Ease::EaseInQuad;
    return o;
}

// Reads a list without a bounds error: an index of -1 or past the end gives the type's empty
// value, null for a pointer and 0 for a number. The code below relies on this when no car is
// current.
template <class T>
T at(const std::vector<T>& v, int i) {
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : T{};
}

}  // namespace

// Finds the objects and managers by name, remembers where each list begins, and brings the tabs
// and apply/cancel pairs to their starting state. The other methods read what is stored here, so
// it has to run before them.
void CarSelectCustomisation::start() {
    GameObject* root = osd_.uiRoot;
    World& w = osd_.world();
    // The enum value indexes both the name table and objects_, so the names must stay in the order
    // of CustomObj. The screen's own tree is searched first and the whole world only when that
    // finds nothing.
    for (int i = 0; i < int(CustomObj::Count); ++i) {
        GameObject* o = root ? findNamed(*root, kCustomObjectNames[i]) : nullptr;
        objects_[size_t(i)] = o ? o : w.find(kCustomObjectNames[i]);
    }
    auto manager = [&](CustomObj o) { return object(o); };
    // A manager that isn't found leaves its pointer unset, which is why each later use tests it.
    if (GameObject* o = manager(CustomObj::CarSelectUnlockColorManager)) colors_ = o->getComponent<CarSelectUnlockColorManager>();
    if (GameObject* o = manager(CustomObj::CarSelectUnlockWheelManager)) wheels_ = o->getComponent<CarSelectUnlockWheelManager>();
    if (GameObject* o = manager(CustomObj::CarSelectUnlockVinylManager)) vinyls_ = o->getComponent<CarSelectUnlockVinylManager>();
    if (colors_) colors_->attach(osd_);
    if (wheels_) wheels_->attach(osd_);
    if (vinyls_) vinyls_->attach(osd_);
    if (GameObject* o = object(CustomObj::colorSpectrum)) picker_ = o->getComponent<MyColorPicker>();
    // The callback holds a bare this, so the picker must not call it after this object is gone.
    if (picker_) picker_->onMultiColorChange = [this] { OnMultiColorChange(); };
    // the selectors start over the first button of their lists
    auto firstX = [&](const char* name) {
        GameObject* b = root ? findNamed(*root, name) : nullptr;
        return b ? b->transform().localPosition().x : 0.0f;
    };
    // The x of button 0 is the origin for every later selector position in that list; a missing
    // button makes it 0.
    colorSelectorX_ = firstX("color0");
    wheelSelectorX_ = firstX("wheel0");
    vinylSelectorX_ = firstX("decal0");
    // Hidden pairs also mean that no trial is running, because trialShown reads exactly these
    // objects.
    for (CustomObj pair : {CustomObj::colorApplyCancelButtons, CustomObj::wheelApplyCancelButtons, CustomObj::vinylApplyCancelButtons})
        if (GameObject* p = object(pair)) p->setActive(false);
    ActivateMultiColorPanel(false);
    // the paint tab starts open, the others folded away
    for (GarageObj panel : {GarageObj::panel_paint, GarageObj::panel_wheels, GarageObj::panel_vinyl, GarageObj::panel_upgrade})
        if (GameObject* p = osd_.object(panel)) {
            // This local at is the panel's position and hides the helper at() inside the block.
            const Vec3 at = p->transform().localPosition();
            // curPanel must already be set here, as only the panel equal to it is placed open;
            // with null, all four are folded away.
            const bool open = p == osd_.curPanel;
            p->transform().setLocalPosition({at.x, open ? CustomLayout::PANEL_FINAL_POS_Y : CustomLayout::PANEL_HIDE_POS_Y, 0});
        }
}

CarProperties* CarSelectCustomisation::car() const { return osd_.current(); }
bool CarSelectCustomisation::owned() const { return car() && car()->isAvailable(); }
bool CarSelectCustomisation::police() const { return car() && car()->getCarID() == GameStateManager::POLICE_ID; }

// A trial has no flag of its own: a visible apply/cancel pair is the trial. Whatever hides a pair
// therefore ends the trial as seen from here.
bool CarSelectCustomisation::trialShown() const {
    for (CustomObj pair : {CustomObj::colorApplyCancelButtons, CustomObj::wheelApplyCancelButtons, CustomObj::vinylApplyCancelButtons})
        if (GameObject* p = object(pair); p && p->activeSelf()) return true;
    return false;
}

// ---- tabs ----

void CarSelectCustomisation::moveDown(GameObject* panel) {
    if (!panel) return;
    // Switched on before the slide starts, so a panel that was inactive is visible on its way in.
    panel->setActive(true);
    const Vec3 p = panel->transform().localPosition();
    TweenSystem::ensure(osd_.world()).moveLocal(*panel, {p.x, CustomLayout::PANEL_FINAL_POS_Y, 0},
                                                easeIn(0.2f));
}

void CarSelectCustomisation::moveUp(GameObject* panel) {
    if (!panel) return;
    // Only y changes; the panel keeps its own x and stays active at the hidden position.
    const Vec3 p = panel->transform().localPosition();
    TweenSystem::ensure(osd_.world()).moveLocal(*panel, {p.x, CustomLayout::PANEL_HIDE_POS_Y, 0},
                                                easeIn(0.2f));
}

// Switches to the tab with this name and records it in curPanel and curPanelType, which
// updateSelector and updateLocks read later. A name not in the table opens nothing: all the tab
// buttons are enabled, the old panel folds away and curPanel becomes null.
void CarSelectCustomisation::openTab(const std::string& type) {
    struct Tab {
        const char* type;
        GarageObj button, panel;
    };
    static constexpr Tab kTabs[] = {{"PAINT", GarageObj::paintButton, GarageObj::panel_paint},
                                    {"WHEELS", GarageObj::wheelsButton, GarageObj::panel_wheels},
                                    {"VINYL", GarageObj::vinylButton, GarageObj::panel_vinyl},
                                    {"UPGRADE", GarageObj::upgradeButton, GarageObj::panel_upgrade}};
    GameObject* opened = nullptr;
    for (const Tab& t : kTabs) {
        if (UiButton* b = osd_.button(t.button)) b->setIsEnabled(type != t.type);  // the open tab's button is off
        if (type == t.type) opened = osd_.object(t.panel);
    }
    // Pressing the tab that is already open starts no slide. Either pointer may be null, which
    // both helpers accept.
    if (opened != osd_.curPanel) {
        moveUp(osd_.curPanel);
        moveDown(opened);
    }
    // Must follow the slides, since moveUp needs the panel that was open until now.
    osd_.curPanel = opened;
    osd_.curPanelType = type;
}

void CarSelectCustomisation::paintPressed() {
    openTab("PAINT");
    if (GameObject* s = object(CustomObj::selector)) s->setActive(true);
    if (CarProperties* c = car(); c && osd_.curCar >= 0) {
        // Colour 7 is the custom colour, so the tab goes on to the multi-colour handling instead
        // of marking one of the fixed buttons.
        if (at(osd_.curColor, osd_.curCar) == 7) multiColorPressed();
        else setColorSelectorPosTo(at(osd_.curColor, osd_.curCar));
    }
    // All three trials are cancelled whatever the last tab was, so none is carried from one tab to
    // another. The other tab handlers do the same.
    cancelNewWheel();
    cancelNewColor();
    cancelNewVinyl();
}

void CarSelectCustomisation::wheelsPressed() {
    // The mark and the scroll position jump into place before the panel slides in. With no current
    // car at() gives 0, the first wheel.
    setWheelSelectorPosTo(at(osd_.curWheel, osd_.curCar));
    openTab("WHEELS");
    // The colour mark is an object of its own, so each tab other than paint has to hide it.
    if (GameObject* s = object(CustomObj::selector)) s->setActive(false);
    closeMultiColorPanel();
    cancelNewWheel();
    cancelNewColor();
    cancelNewVinyl();
}

void CarSelectCustomisation::vinylPressedd() {
    setVinylSelectorPosTo(at(osd_.curVinyl, osd_.curCar));
    openTab("VINYL");
    if (GameObject* s = object(CustomObj::selector)) s->setActive(false);
    closeMultiColorPanel();
    cancelNewWheel();
    cancelNewColor();
    cancelNewVinyl();
}

void CarSelectCustomisation::upgradePressed() {
    openTab("UPGRADE");
    if (GameObject* s = object(CustomObj::selector)) s->setActive(false);
    closeMultiColorPanel();
    cancelNewWheel();
    cancelNewColor();
    cancelNewVinyl();
    // The three upgrade costs and their display are brought up to date each time the tab opens.
    updateSpeedUpCostAndGUI();
    updateHandlingUpCostAndGUI();
    updateBrakingUpCostAndGUI();
}

// ---- selectors and lists ----

void CarSelectCustomisation::placeSelector(CustomObj selector, float initialX, int n, bool tween) {
    GameObject* s = object(selector);
    if (!s) return;
    const Vec3 p = s->transform().localPosition();
    // Buttons stand at equal distances, so number n lies n spacings to the right of the first: n =
    // 0 gives initialX itself and n = 3 three spacings more. The y stays as it is and z becomes 0.
    const Vec3 to{initialX + CustomLayout::POS_DIFFERENCE * float(n), p.y, 0};
    if (!tween) {
        s->transform().setLocalPosition(to);
        return;
    }
    // The glide is for a mark the player is watching; the tab handlers take the jump above
    // instead.
    TweenSystem::ensure(osd_.world()).moveLocal(*s, to, easeIn(0.06f));
}

void CarSelectCustomisation::setColorSelectorPosTo(int to) { placeSelector(CustomObj::selector, colorSelectorX_, to, false); }
void CarSelectCustomisation::moveColorSelectorTo(int to) { placeSelector(CustomObj::selector, colorSelectorX_, to, true); }

void CarSelectCustomisation::setWheelSelectorPosTo(int to) {
    placeSelector(CustomObj::wheel_selector, wheelSelectorX_, to, false);
    if (GameObject* p = object(CustomObj::wheelScrollPanel)) setScrollPositionOfPanel(p->getComponent<UiScrollPanel>(), to);
}
void CarSelectCustomisation::moveWheelSelectorTo(int to) { placeSelector(CustomObj::wheel_selector, wheelSelectorX_, to, true); }

void CarSelectCustomisation::setVinylSelectorPosTo(int to) {
    placeSelector(CustomObj::vinyl_selector, vinylSelectorX_, to, false);
    if (GameObject* p = object(CustomObj::vinylScrollPanel)) setScrollPositionOfPanel(p->getComponent<UiScrollPanel>(), to);
}
void CarSelectCustomisation::moveVinylSelectorTo(int to) { placeSelector(CustomObj::vinyl_selector, vinylSelectorX_, to, true); }

// Gives the scroll that puts button n 405 units to the right of the list's start, held within the
// two ends. For n = 0 the sum is -405, which becomes 0, so the first buttons do not scroll the
// list. The last buttons stop at maxOffset, where the list's end meets the window's edge.
float CarSelectCustomisation::scrollOffsetFor(int n, int buttons) {
    // A list shorter than its window would give a negative limit; the max keeps it at 0, because
    // std::clamp needs its upper bound not to be below the lower one.
    const float maxOffset = std::max(0.0f, CustomLayout::POS_DIFFERENCE * float(buttons) - CustomLayout::LIST_CLIP_WIDTH);
    return std::clamp(CustomLayout::POS_DIFFERENCE * float(n) - 405.0f, 0.0f, maxOffset);
}

void CarSelectCustomisation::setScrollPositionOfPanel(UiScrollPanel* panel, int n) {
    if (!panel) return;
    // The panel is told apart by its object, and one that is not the wheel list is taken as the
    // vinyl list. Wheels 0 to 29 make 30 buttons, vinyls 0 to 30 make 31.
    const bool wheelsList = object(CustomObj::wheelScrollPanel) == &panel->gameObject();
    const float offset = scrollOffsetFor(n, wheelsList ? 30 : 31);
    const Vec2 clip = panel->clipOffset();
    // The clip offset and the panel move by the same amount in opposite directions, so the window
    // stays still on the screen while the list slides under it. An offset of 100 puts the panel at
    // LIST_X - 100.
    panel->setClipOffset({offset, clip.y});
    const Vec3 p = panel->transform().localPosition();
    panel->transform().setLocalPosition({CustomLayout::LIST_X - offset, p.y, p.z});
}

// Brings the open tab's mark back to what the car wears. It does nothing for a car that is not
// owned. The mark glides, while the wheel and vinyl lists scroll at once.
void CarSelectCustomisation::updateSelector() {
    if (!owned()) return;
    GameObject* s = object(CustomObj::selector);
    if (osd_.curPanelType == "PAINT") {
        if (s) s->setActive(true);
        moveColorSelectorTo(at(osd_.curColor, osd_.curCar));
    } else if (osd_.curPanelType == "WHEELS") {
        moveWheelSelectorTo(at(osd_.curWheel, osd_.curCar));
        if (GameObject* p = object(CustomObj::wheelScrollPanel))
            setScrollPositionOfPanel(p->getComponent<UiScrollPanel>(), at(osd_.curWheel, osd_.curCar));
    } else if (osd_.curPanelType == "VINYL") {
        moveVinylSelectorTo(at(osd_.curVinyl, osd_.curCar));
        if (GameObject* p = object(CustomObj::vinylScrollPanel))
            setScrollPositionOfPanel(p->getComponent<UiScrollPanel>(), at(osd_.curVinyl, osd_.curCar));
    } else if (s) {
        s->setActive(false);
    }
}

void CarSelectCustomisation::updateLocks() {
    CarProperties* c = car();
    if (!c) return;
    const int id = c->getCarID();
    // Single wheels and vinyls are unlocked per car, so their locks are refreshed only for an
    // owned car.
    if (owned()) {
        if (wheels_) wheels_->updateLocks(id);
        if (vinyls_) vinyls_->updateLocks(id);
    }
    GameObject* root = osd_.uiRoot;
    auto showButton = [&](const char* name, bool on) {
        if (GameObject* b = root ? findNamed(*root, name) : nullptr) b->setActive(on);
    };
    // This branch turns back on exactly what the police branch below turns off, so going from the
    // police car to another one restores the buttons. Colours 1, 3 and 5 are not named because
    // nothing here hides them.
    if (!police()) {
        for (const char* name : {"color0", "color2", "color6", "color4", "multiColorButton"}) showButton(name, true);
        osd_.show(GarageObj::vinylButton, true);
        if (owned() && colors_) colors_->updateLocks(id);
        else if (colors_) colors_->lockAll();
    } else if (owned()) {
        // the police car wears its three liveries: blue, green and black, and no vinyl
        for (const char* name : {"color0", "color2", "color4", "color6", "multiColorButton"}) showButton(name, false);
        for (const char* name : {"color1", "color3", "color5"}) showButton(name, true);
        osd_.show(GarageObj::vinylButton, false);
        if (colors_) colors_->disableAllLocks();
        // The vinyl tab's button has just been hidden, so a player who is on that tab is moved to
        // the paint tab.
        if (osd_.curPanelType == "VINYL") paintPressed();
    }
}

// ---- apply/cancel pairs ----

void CarSelectCustomisation::showPair(CustomObj pair, bool on) {
    if (GameObject* p = object(pair)) p->setActive(on);
    // an unpaid trial never reaches the race: play and the showroom wait for apply or cancel
    const bool anyTrial = trialShown();
    // The answer covers all three pairs and is taken after this pair has changed. Hiding the wheel
    // pair while the colour pair is still visible therefore keeps both buttons hidden.
    osd_.show(GarageObj::playButton, !anyTrial);
    osd_.show(GarageObj::showRoomOpenButton, !anyTrial);
}

void CarSelectCustomisation::setCostLabel(CustomObj label, float price) {
    GameObject* o = object(label);
    UiLabel* l = o ? o->getComponent<UiLabel>() : nullptr;
    if (!l) return;
    char text[32];
    // The price is cut to whole units and not rounded: 1250.75 is shown as 1250.
    std::snprintf(text, sizeof text, "%d", int(price));
    l->setText(text);
}

// ---- the car's look ----

void CarSelectCustomisation::tintBody(const Color& c) {
    // The floor copy has materials of its own to change, so it gets the same tint or the
    // reflection would show another colour. Either car may be absent.
    for (GameObject* carObj : {at(osd_.cars, osd_.curCar), at(osd_.copyCars, osd_.curCar)}) {
        if (!carObj) continue;
        std::vector<MeshRenderer*> renderers;
        // Body paint is recognised by "_body" anywhere in a material's name, so a night material
        // ending in "_body_n" is tinted too. A material that has to take the paint must keep this
        // part in its name, also after it has been copied.
        carObj->getComponentsInChildren(renderers, true);
        for (MeshRenderer* r : renderers)
            for (MaterialPtr& m : r->materials)
                if (m && m->name.find("_body") != std::string::npos) {
                    m = std::make_shared<Material>(*m);  // the shared resource keeps its own paint
                    // The paint is made opaque whatever alpha the caller's colour has.
                    m->color = c.withAlpha(1);
                }
    }
}

void CarSelectCustomisation::changeAllTekers(int meshNo) {
    World& w = osd_.world();
    // A number outside the list takes the nearest wheel: 35 loads wheel 29 and -1 loads wheel 0.
    const std::string n = std::to_string(std::clamp(meshNo, 0, 29));
    // Looked up once and then shared by the four wheels of the car and the four of its floor copy.
    auto mesh = w.resources().mesh("wheels/hi/wheel" + n);
    auto rim = w.resources().material("wheels/hi/mat/wheel" + n + "_jant");
    auto tyre = w.resources().material("wheels/hi/mat/wheel" + n + "_lastik");
    for (GameObject* carObj : {at(osd_.cars, osd_.curCar), at(osd_.copyCars, osd_.curCar)}) {
        if (!carObj) continue;
        for (const char* tag : {"FL", "FR", "RL", "RR"}) {
            // Wheels are found by tag, not by name; one that is missing or has no renderer is
            // passed over and the others are still fitted.
            GameObject* teker = findTagged(*carObj, tag);
            auto* r = teker ? teker->getComponent<MeshRenderer>() : nullptr;
            if (!r) continue;
            // When there is no mesh for this number the wheel keeps the shape it has.
            if (mesh) r->mesh = mesh;
            r->materials = {rim, tyre};  // slot 0 the rim, slot 1 the tyre
        }
    }
}

void CarSelectCustomisation::showDecals(int vinylNo, bool detailed) {
    World& w = osd_.world();
    // Vinyl 0 loads nothing. For vinyl 5 the picture is "decals/decal5" when detailed and
    // "decals/low/decal5" otherwise.
    auto tex = vinylNo > 0 ? w.resources().texture(std::string(detailed ? "decals/decal" : "decals/low/decal") +
                                                   std::to_string(vinylNo))
                           : nullptr;
    for (GameObject* decal : {at(osd_.decalSides, osd_.curCar), at(osd_.copyDecalSides, osd_.curCar)}) {
        if (!decal) continue;
        // Visibility depends on the number alone and is set before the tests below, so vinyl 0
        // hides the decal even when it has no renderer.
        decal->setActive(vinylNo != 0);
        auto* r = decal->getComponent<MeshRenderer>();
        if (vinylNo == 0 || !r || r->materials.empty() || !r->materials[0] || !tex) continue;
        // The picture goes on a fresh copy, so whatever else uses the old material keeps its own.
        // The copy must come first, as the next line writes to the material in the slot.
        r->materials[0] = std::make_shared<Material>(*r->materials[0]);
        r->materials[0]->mainTexture = tex;
    }
}

}  // namespace cc
