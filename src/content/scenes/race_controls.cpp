#include "content/scenes/race_controls.h"

#include <algorithm>
#include <string>

#include "car/control_buttons.h"
#include "car/steering_controller.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

namespace cc {

namespace {

// Tints of the glass plate "hud/control_button": light enough to read on the night roads.
constexpr Color kButton{0.55f, 0.62f, 0.78f, 0.42f};
constexpr Color kGas{0.25f, 0.85f, 0.35f, 0.55f};
constexpr Color kBrake{0.95f, 0.25f, 0.2f, 0.55f};

GameObject* panel(World& w, const char* name, Transform* parent, UiAnchor::Side side, Vec2 offset) {
    GameObject* o = w.createObject(name, parent);
    o->addComponent<Widget>();
    auto* a = o->addComponent<UiAnchor>();
    a->side = side;
    a->offset = offset;
    return o;
}

template <class ButtonT>
ButtonT* button(World& w, const char* name, GameObject& parent, Vec2 at, Vec2 size, Color color, const char* text) {
    GameObject* o = w.createObject(name, &parent.transform());
    o->transform().setLocalPosition({at.x, at.y, 0});
    auto* s = o->addComponent<UiSprite>();
    s->setSize(size);
    s->setColor(color);
    s->setSpriteName("hud/control_button");
    s->setType(UiSprite::Type::Sliced);
    s->borderScale = 0.7f;
    s->setDepth(20);
    o->addComponent<UiButton>();
    auto* b = o->addComponent<ButtonT>();
    GameObject* l = w.createObject(std::string(name) + "_label", &o->transform());
    auto* label = l->addComponent<UiLabel>();
    label->setText(text);
    label->setFontSize(34);
    label->setColor({1, 1, 1, 0.9f});
    label->setDepth(21);
    return b;
}

// Left and right steering buttons at the lower left, linked so a thumb can slide between them.
void steeringButtons(World& w, GameObject& parent) {
    auto* left = button<LeftButton>(w, "Button_LEFT", parent, {95, 95}, {150, 150}, kButton, "◀");
    auto* right = button<RightButton>(w, "Button_RIGHT", parent, {265, 95}, {150, 150}, kButton, "▶");
    left->rightButton = &right->gameObject();
    right->leftButton = &left->gameObject();
}

// The button groups need about this many interface units side by side (each group 340 wide with
// its margins, and a gap); on a narrower screen, a phone held upright, they shrink towards their
// corners so that nothing overlaps.
constexpr float kControlsWidth = 820;

float narrowScreenFit(World& w) {
    const ScreenInfo s = w.host().screen();
    const float widthUnits = 768.0f * float(std::max(s.width, 1)) / float(std::max(s.height, 1));
    return std::min(1.0f, widthUnits / kControlsWidth);
}

void fit(GameObject* group, float scale) { group->transform().setLocalScale({scale, scale, 1}); }

}  // namespace

void buildRaceControls(World& w) {
    w.createObject("SteeringController")->addComponent<SteeringController>();

    // Touch zones of tilt steering: nothing to press, the lower screen corners are read directly.
    panel(w, "Panel_AnalogSteer", nullptr, UiAnchor::Side::Bottom, {0, 0});

    GameObject* digital = panel(w, "Panel_DigitalSteer", nullptr, UiAnchor::Side::BottomLeft, {0, 0});
    GameObject* leftButtons = w.createObject("Panel_Left_Digital_Buttons", &digital->transform());
    leftButtons->addComponent<Widget>();
    steeringButtons(w, *leftButtons);

    GameObject* gasBrake = panel(w, "Panel_DigitalGasBrake", nullptr, UiAnchor::Side::BottomRight, {0, 0});
    GameObject* rightButtons = w.createObject("Panel_Right_Digital_Buttons", &gasBrake->transform());
    rightButtons->addComponent<Widget>();
    button<BrakeButton>(w, "Button_BRAKE", *rightButtons, {-265, 85}, {150, 130}, kBrake, "刹车");
    button<GasButton>(w, "Button_GAS", *rightButtons, {-95, 105}, {150, 170}, kGas, "油门");

    GameObject* autoSteer = panel(w, "Panel_DigitalSteerAutoAcc", nullptr, UiAnchor::Side::BottomLeft, {0, 0});
    GameObject* autoButtons = w.createObject("Panel_Left_Digital_Buttons_Auto", &autoSteer->transform());
    autoButtons->addComponent<Widget>();
    steeringButtons(w, *autoButtons);

    GameObject* brakeAnalog = panel(w, "Button_BrakeForAutoAccAnalog", nullptr, UiAnchor::Side::BottomRight, {0, 0});
    button<BrakeButton>(w, "Button_BRAKE_Analog", *brakeAnalog, {-95, 85}, {150, 130}, kBrake, "刹车");
    GameObject* brakeDigital = panel(w, "Button_BrakeForAutoAccDigital", nullptr, UiAnchor::Side::BottomRight, {0, 0});
    button<BrakeButton>(w, "Button_BRAKE_Digital", *brakeDigital, {-95, 85}, {150, 130}, kBrake, "刹车");

    // The wheel: the controller moves it to 50 pixels from the left edge and scales it.
    GameObject* wheelPanel = w.createObject("Panel_WheelSteer");
    wheelPanel->addComponent<Widget>();
    GameObject* wheel = w.createObject("Sprite_Wheel", &wheelPanel->transform());
    wheel->transform().setLocalPosition({0, -384 + 130, 0});
    auto* sprite = wheel->addComponent<UiSprite>();
    sprite->setSize({220, 220});
    sprite->setPivot({0, 0.5f});
    sprite->setSpriteName("hud/control_button");
    sprite->setType(UiSprite::Type::Sliced);
    sprite->borderScale = 110.0f / 34;  // the plate's round corners make the wheel a disc
    sprite->setColor(kButton);
    sprite->setDepth(20);
    const float scale = narrowScreenFit(w);
    for (GameObject* g : {leftButtons, rightButtons, autoButtons, brakeAnalog, brakeDigital}) fit(g, scale);
    // Until the HUD chooses a scheme only the button steering shows.
    for (GameObject* p : {w.find("Panel_AnalogSteer"), autoSteer, brakeAnalog, brakeDigital, wheelPanel}) p->setActive(false);
}

}  // namespace cc
