/*
 * Builds the contents of four garage tabs: paint, wheels, vinyls and upgrades. Each builder first
 * styles its panel and moves it to the closed position, then adds its controls. The first three
 * create a manager object before their buttons, since clicks are bound to it, and end with a
 * hidden apply and cancel pair; the upgrade tab sends clicks to the controller it is given. The
 * builders return nothing: most pieces other code may need carry names from customObjectName, so
 * those names are the link to them and must stay in step.
 */
#include "content/toolkit/ui_builder.h"
#include "content/garage/customisation_panels.h"

#include <string>

#include "content/garage/garage_tabs.h"
#include "content/toolkit/icon_painter.h"
#include "garage/car_palette.h"
#include "garage/car_select_unlock_color_manager.h"
#include "garage/car_select_unlock_vinyl_manager.h"
#include "garage/car_select_unlock_wheel_manager.h"
#include "garage/color_spectrum.h"
#include "garage/customisation_object_names.h"
#include "garage/my_color_picker.h"
#include "localisation/localize_atlas.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll_panel.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"

namespace cc {

namespace {

using L = CustomLayout;

constexpr Color kStrip{0.05f, 0.07f, 0.12f, 0.82f};
constexpr Color kSlot{0.16f, 0.19f, 0.27f, 1};
using ui_colors::kGrey;
using ui_colors::kRed;
using ui_colors::kYellow;
// An 84-unit slot leaves 4 units free above and below, and the 92-unit selector frame of the
// picture lists just fits.
constexpr float kStripHeight = 92;
constexpr float kListClipWidth = L::LIST_CLIP_WIDTH;

// x and y are local to the parent; a null parent is allowed and gives an object without one.
GameObject* node(World& w, const std::string& name, GameObject* parent, float x, float y) {
    GameObject* o = w.createObject(name, parent ? &parent->transform() : nullptr);
    o->transform().setLocalPosition({x, y, 0});
    return o;
}

UiSprite* sprite(World& w, const std::string& name, GameObject* parent, float x, float y, Vec2 size, Color c, int depth,
                 float radius = 10) {
    UiSprite* s = node(w, name, parent, x, y)->addComponent<UiSprite>();
    s->setSize(size);
    s->setColor(c);
    s->setCornerRadius(radius);
    s->setDepth(depth);
    return s;
}

// The default depth fits the lists' layering: slot 4, picture 5, label 6, selector 7, padlock 8.
UiLabel* label(World& w, const std::string& name, GameObject* parent, float x, float y, std::string_view text, float size,
               Color c = Color::white(), int depth = 6) {
    UiLabel* l = node(w, name, parent, x, y)->addComponent<UiLabel>();
    l->setText(text);
    l->setFontSize(size);
    l->setColor(c);
    l->setDepth(depth);
    return l;
}

// The padlock drawn over a list button that is not bought yet.
void padlock(World& w, GameObject* button, float x, float y) {
    // Painted on the first call and then shared by all padlocks, so a change to this texture would
    // show on each of them.
    static const std::shared_ptr<Texture> tex = [] {
        TexturePainter p(64, 64);
        p.circle({32, 32}, 30, Color(0.05f, 0.05f, 0.08f, 0.85f));
        paintIcon(p, Icon::Lock, {32, 33}, 34, kYellow);
        return p.build("ui_padlock", true, false, true);
    }();
    UiTexture* t = node(w, "Button_Lock", button, x, y)->addComponent<UiTexture>();
    t->setSize({30, 30});
    t->setMainTexture(tex);
    t->setDepth(8);
}

// A frame marking the chosen button of a list.
UiSprite* selectorFrame(World& w, const std::string& name, GameObject* parent, float x, Vec2 size) {
    // The fill is clear, so the button shows through the frame. The sprite is sliced, which keeps
    // the border and corners undistorted when one picture serves both the 92-unit and the 86-unit
    // frame.
    static const std::shared_ptr<Sprite> ring = panelSprite("ui_selector_ring", 48, 14, Color::clear(), kYellow, 5);
    UiSprite* s = sprite(w, name, parent, x, 0, size, Color::white(), 7, 0);
    s->setSprite(ring);
    s->setType(UiSprite::Type::Sliced);
    return s;
}

// The strip the tab's content sits on, and the panel moved to its closed place.
void strip(const GarageTabContext& tab) {
    // A panel without a sprite is left unstyled but is still moved below.
    if (auto* s = tab.panel.getComponent<UiSprite>()) {
        s->setSize({kListClipWidth + 10, kStripHeight});
        s->setColor(kStrip);
    }
    // Only the height changes; the panel keeps its own x.
    const Vec3 p = tab.panel.transform().localPosition();
    tab.panel.transform().setLocalPosition({p.x, L::PANEL_HIDE_POS_Y, 0});
}

// Apply (with the price) and cancel, shown in place of play while something is tried on the car.
void applyCancelPair(World& w, GameObject& panel, CustomObj pair, CustomObj costLabel, GameObject& manager,
                     const char* applyHandler, const char* cancelHandler) {
    // where play stands: the pair replaces it while something is tried on the car
    GameObject* corner = w.find("Anchor_BottomRight");
    // If the corner anchor is not found, the pair hangs on the tab's panel instead, with the same
    // offset measured from there.
    GameObject* p = node(w, customObjectName(pair), corner ? corner : &panel, -140, 62);
    UiSprite* apply = sprite(w, std::string(customObjectName(pair)) + "_apply", p, 0, 0, {230, 70}, ui_colors::kGarageGreen, 20, 14);
    apply->gameObject().addComponent<UiButton>()->setClickHandler(&manager, applyHandler);
    label(w, "apply_label", &apply->gameObject(), -50, 0, LocalizeAtlas::text("label_buy"), 26);
    // The price starts as a placeholder "0" and is found by the name passed in, so each tab needs
    // its own costLabel.
    label(w, customObjectName(costLabel), &apply->gameObject(), 45, 0, "0", 26, kYellow);
    // Cancel sits 80 units above apply; with half heights of 30 and 35 that leaves a gap of 15.
    UiSprite* cancel = sprite(w, std::string(customObjectName(pair)) + "_cancel", p, 0, 80, {230, 60}, kRed, 20, 14);
    cancel->gameObject().addComponent<UiButton>()->setClickHandler(&manager, cancelHandler);
    label(w, "cancel_label", &cancel->gameObject(), 0, 0, LocalizeAtlas::text("label_no"), 26);
    // Hidden from the start, because nothing is being tried on when the garage is built.
    p->setActive(false);
}

// A horizontal list of picture buttons in a clipped scrolling panel.
GameObject* pictureList(World& w, GameObject& panel, CustomObj listName, CustomObj selectorName, const char* prefix, int count,
                        int firstLocked, Vec2 picture, const std::string& picturePath, GameObject& manager, const char* handler) {
    // The buttons are children of the list, so they scroll with it, and their x is measured from
    // the list's origin, not the panel's.
    UiScrollPanel* list = node(w, customObjectName(listName), &panel, L::LIST_X, 0)->addComponent<UiScrollPanel>();
    list->setMovement(UiScrollPanel::Movement::Horizontal);
    // the clip spans the strip (list at x = -95, region centred 95 to its right); the first button
    // sits at the clip's left end
    const float x0 = -kListClipWidth / 2 + 45 - L::LIST_X;
    // The size covers the whole row of count buttons, while the clip region is only the part that
    // shows; the difference is what can be scrolled.
    list->setSize({L::POS_DIFFERENCE * float(count), kStripHeight});
    list->setClipRegion({-L::LIST_X, 0, kListClipWidth, kStripHeight});
    for (int n = 0; n < count; ++n) {
        // For button 0 the list's own -95 cancels the 95 in x0, which puts its centre 45 units
        // inside the clip's left end; with a half width of 42, 3 units stay free.
        const float x = x0 + L::POS_DIFFERENCE * float(n);
        UiSprite* slot = sprite(w, prefix + std::to_string(n), &list->gameObject(), x, 0, {84, 84}, kSlot, 4, 10);
        // All buttons of a list share one handler, and the index appears only in the object's
        // name, such as "wheel12", so prefix and number must be kept.
        slot->gameObject().addComponent<UiButton>()->setClickHandler(&manager, handler);
        // Entry 0 of the vinyl list means no vinyl and gets a caption instead of a picture. The
        // path decides this: "wheels/thumb/wheel" has no "decal" in it, so wheel 0 does load
        // "wheels/thumb/wheel0". An empty path would give captions throughout.
        if (!picturePath.empty() && (n > 0 || picturePath.find("decal") == std::string::npos)) {
            UiTexture* pic = node(w, "picture", &slot->gameObject(), 0, 4)->addComponent<UiTexture>();
            pic->setSize(picture);
            pic->setMainTexture(w.resources().texture(picturePath + std::to_string(n)));
            pic->setDepth(5);
        } else {
            label(w, "none", &slot->gameObject(), 0, 4, LocalizeAtlas::text("label_no_vinyl"), 22, kGrey);
        }
        // Chosen by index alone, without looking at what the player owns, so padlocks on bought
        // items have to be dealt with after the build.
        if (n >= firstLocked) padlock(w, &slot->gameObject(), 30, 30);
    }
    // Starts on button 0, and as a child of the list it scrolls along with the buttons.
    selectorFrame(w, customObjectName(selectorName), &list->gameObject(), x0, {92, 92});
    return &list->gameObject();
}

GameObject* managerObject(World& w, CustomObj name) { return w.createObject(customObjectName(name)); }

}  // namespace

// Lays the palette colours and the custom colour in one fixed row, without a scrolling list, and
// builds the colour picker outside the panel, at the right of the screen.
void buildPaintTab(const GarageTabContext& tab) {
    World& w = tab.world;
    strip(tab);
    GameObject* manager = managerObject(w, CustomObj::CarSelectUnlockColorManager);
    manager->addComponent<CarSelectUnlockColorManager>();
    // The row has eight places, 0 to 7, centred on the panel: place 0 is 3.5 steps left of the
    // middle and place 7 is 3.5 steps right. The custom colour always takes place 7, so a palette
    // of more than seven colours would run into it.
    const float x0 = -L::POS_DIFFERENCE * 3.5f;
    for (int n = 0; n < CarPalette::SIZE; ++n) {
        // A corner radius of 36 on a 72-unit square makes a round button.
        UiSprite* b = sprite(w, "color" + std::to_string(n), &tab.panel, x0 + L::POS_DIFFERENCE * float(n), 0, {72, 72},
                             CarPalette::color(n), 4, 36);
        b->gameObject().addComponent<UiButton>()->setClickHandler(manager, "unlockColor");
        // Colours 0 to 2 carry no padlock.
        if (n >= 3) padlock(w, &b->gameObject(), 26, 26);
    }
    // the custom colour: a rainbow button that opens the picker
    GameObject* multi = node(w, customObjectName(CustomObj::multiColorButton), &tab.panel, x0 + L::POS_DIFFERENCE * 7, 0);
    // The outer object has only a size; the picture and the click are on its child "color7", which
    // continues the naming of the palette buttons and shares their handler.
    multi->addComponent<Widget>()->setSize({72, 72});
    UiTexture* rainbow = node(w, "color7", multi, 0, 0)->addComponent<UiTexture>();
    rainbow->setSize({72, 72});
    rainbow->setMainTexture(w.resources().texture("ui/color_spectrum"));
    rainbow->setDepth(4);
    rainbow->gameObject().addComponent<UiButton>()->setClickHandler(manager, "unlockColor");
    selectorFrame(w, customObjectName(CustomObj::selector), &tab.panel, x0, {86, 86});

    // the picker takes the rating panel's place at the right while the custom colour is chosen
    GameObject* right = w.find("Anchor_Right");
    // The holder is shifted down by the shown offset, so when the inner panel moves to
    // MULTI_COLOR_SHOWN_Y the two cancel and it stands at 40 from the anchor. It starts at the
    // hidden offset. Changing the shown constant alone therefore does not move the open picker.
    GameObject* holder = node(w, "multiColorHolder", right ? right : &tab.panel, -200, 40 - L::MULTI_COLOR_SHOWN_Y);
    GameObject* custom = node(w, customObjectName(CustomObj::multiColorPanel), holder, 0, L::MULTI_COLOR_HIDDEN_Y);
    sprite(w, "multiColorPanel_bg", custom, 0, 0, {kSpectrumWidth + 40, kSpectrumHeight + 40}, kStrip, 3, 14);
    UiTexture* spectrum = node(w, customObjectName(CustomObj::colorSpectrum), custom, 0, 0)->addComponent<UiTexture>();
    spectrum->setSize({kSpectrumWidth, kSpectrumHeight});
    spectrum->setMainTexture(w.resources().texture("ui/color_spectrum"));
    spectrum->setDepth(4);
    auto* picker = spectrum->gameObject().addComponent<MyColorPicker>();
    // The picker gets its spectrum and thumb from here, as direct pointers. The thumb is a child
    // of the spectrum, so its position is in the spectrum's own coordinates.
    picker->colorSpectrum = spectrum;
    static const std::shared_ptr<Sprite> ring = panelSprite("ui_picker_thumb", 32, 16, Color::clear(), Color::white(), 4);
    UiSprite* thumb = sprite(w, customObjectName(CustomObj::multiColorThumb), &spectrum->gameObject(), -56.1f, -0.5f,
                             {22, 22}, Color::white(), 6, 0);
    thumb->setSprite(ring);
    thumb->setType(UiSprite::Type::Sliced);
    picker->thumb = &thumb->gameObject();
    picker->thumbTrans = &thumb->gameObject().transform();

    applyCancelPair(w, tab.panel, CustomObj::colorApplyCancelButtons, CustomObj::applyColorCostLabel, *manager,
                    "applyColorPressed", "cancelColorPressed");
}

void buildWheelsTab(const GarageTabContext& tab) {
    World& w = tab.world;
    strip(tab);
    GameObject* manager = managerObject(w, CustomObj::CarSelectUnlockWheelManager);
    manager->addComponent<CarSelectUnlockWheelManager>();
    // Thirty wheels, of which 0 to 3 have no padlock.
    pictureList(w, tab.panel, CustomObj::wheelScrollPanel, CustomObj::wheel_selector, "wheel", 30, 4, {74, 74},
                "wheels/thumb/wheel", *manager, "unlockWheel");
    applyCancelPair(w, tab.panel, CustomObj::wheelApplyCancelButtons, CustomObj::applyWheelCostLabel, *manager,
                    "applyWheelPressed", "cancelWheelPressed");
}

void buildVinylTab(const GarageTabContext& tab) {
    World& w = tab.world;
    strip(tab);
    GameObject* manager = managerObject(w, CustomObj::CarSelectUnlockVinylManager);
    manager->addComponent<CarSelectUnlockVinylManager>();
    // Thirty-one entries: "no vinyl" at 0, without a padlock, and vinyls 1 to 30 with one.
    pictureList(w, tab.panel, CustomObj::vinylScrollPanel, CustomObj::vinyl_selector, "decal", 31, 1, {80, 40},
                "decals/thumb/decal", *manager, "unlockVinyl");
    applyCancelPair(w, tab.panel, CustomObj::vinylApplyCancelButtons, CustomObj::applyVinylCostLabel, *manager,
                    "applyVinylPressed", "cancelVinylPressed");
}

// Builds three equal rows, each with a rating bar, its number and an upgrade button that can give
// way to a "maxed out" caption. There is no trying on here, so no apply and cancel pair.
void buildUpgradeTab(const GarageTabContext& tab) {
    World& w = tab.world;
    strip(tab);
    // Lists what differs between the rows, so the loop below can build them all alike.
    struct Row {
        const char* key;
        CustomObj slider, value, marker, buyPanel, maxedPanel, cost;
        const char* handler;
    };
    const Row rows[3] = {
        {"label_rating_speed", CustomObj::speedSlider, CustomObj::value_curSpeed, CustomObj::sprite_max_speed_indicator,
         CustomObj::panel_upgrade_speed, CustomObj::panel_speed_maxed_out, CustomObj::value_speed_upgrade_cost, "upgradeSpeedPressed"},
        {"label_rating_handling", CustomObj::handlingSlider, CustomObj::value_curHandling, CustomObj::sprite_max_handling_indicator,
         CustomObj::panel_upgrade_handling, CustomObj::panel_handling_maxed_out, CustomObj::value_handling_upgrade_cost,
         "upgradeHandlingPressed"},
        {"label_rating_braking", CustomObj::brakingSlider, CustomObj::value_curBraking, CustomObj::sprite_max_braking_indicator,
         CustomObj::panel_upgrade_braking, CustomObj::panel_braking_maxed_out, CustomObj::value_braking_upgrade_cost,
         "upgradeBrakingPressed"},
    };
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        // The rows stand at 38, 0 and -38; a button 32 high leaves 6 units to the next one.
        const float y = 38 - 38 * float(i);
        label(w, std::string("label_") + customObjectName(r.value), &tab.panel, -470, y, LocalizeAtlas::text(r.key), 24);
        // the bar: 262 wide, two units per rating point, filled from its left end
        GameObject* bar = node(w, customObjectName(r.slider), &tab.panel, -380, y);
        Widget* track = bar->addComponent<UiSprite>();
        track->setSize({L::RATING_BAR_WIDTH, 16});
        // Track and fill are both pivoted on the left edge, so they start at the same point and a
        // shorter fill shrinks towards it. At two units per point, a rating of 100 fills 200 of
        // the 262 units.
        track->setPivot({0, 0.5f});
        track->setColor(kSlot);
        track->setDepth(4);
        UiSprite* fill = sprite(w, "fill", bar, 0, 0, {L::RATING_BAR_WIDTH, 16}, kYellow, 5, 4);
        fill->setPivot({0, 0.5f});
        auto* slider = bar->addComponent<UiSlider>();
        slider->setForeground(fill);
        // The bar displays a rating and is not meant to be dragged, so its track takes no touches.
        track->setTouchArea(false);
        // Starts at the bar's right end, the place of the highest rating.
        UiSprite* mark = sprite(w, customObjectName(r.marker), bar, L::RATING_BAR_WIDTH, 0, {4, 28}, Color::white(), 6, 0);
        (void)mark;
        label(w, customObjectName(r.value), &tab.panel, -80, y, "0", 24, kYellow);
        GameObject* buy = node(w, customObjectName(r.buyPanel), &tab.panel, 200, y);
        UiSprite* button = sprite(w, std::string("Upgrade") + std::to_string(i) + "Button", buy, 0, 0, {230, 32}, ui_colors::kGarageGreen, 20, 10);
        // Clicks go to the tab's controller, so it must have a method for each of the three
        // handler names.
        button->gameObject().addComponent<UiButton>()->setClickHandler(&tab.controller, r.handler);
        label(w, "upgrade_label", &button->gameObject(), -55, 0, LocalizeAtlas::text("label_upgrade"), 20);
        label(w, customObjectName(r.cost), &button->gameObject(), 50, 0, "0", 20, kYellow);
        GameObject* maxed = node(w, customObjectName(r.maxedPanel), &tab.panel, 200, y);
        label(w, "maxed_label", maxed, 0, 0, LocalizeAtlas::text("label_maxed_out"), 22, kGrey);
        // The caption shares its place with the buy panel, so only one of the two should be
        // active; a row starts with the button showing.
        maxed->setActive(false);
    }
}

}  // namespace cc
