/*
 * Forwards touches on the race buttons to HUDManager as pressed or released states. Press events
 * come by two routes, the UiButton callback and the bound handler, and both end in the virtual
 * OnPress; drags on the steering buttons go through bindDrag() to slide(), which hands the press
 * from one button to the other. The over flags remember where the touch is, so repeated drag
 * events over the same button change nothing. Until start() has found the manager, presses do not
 * reach the HUD.
 */
#include "car/control_buttons.h"

#include "platform/engine/world.h"
#include "platform/ui/ui_button.h"
#include "race/hud_manager.h"

namespace cc {

void ControlButton::awake() {
    bindHandler("OnPress", HandlerFn([this](const HandlerArg& a) {
                    if (const bool* p = argAs<bool>(a)) OnPress(*p);
                }));
    if (auto* b = getComponent<UiButton>()) b->onPress = [this](bool p) { OnPress(p); };
}

void ControlButton::start() {
    if (GameObject* h = world().find("HUDManager")) hudManager = h->getComponent<HUDManager>();
}

void GasButton::OnPress(bool p) {
    if (hudManager) hudManager->gasPressed(p);
}

void BrakeButton::OnPress(bool p) {
    if (hudManager) hudManager->brakePressed(p);
}

void SelektorButton::OnPress(bool p) {
    if (hudManager) hudManager->selektorPressed(p);
}

namespace {

// The press handler of the steering button on `button`, if it has one.
void pressSteer(GameObject* button, bool p) {
    if (!button) return;
    if (auto* l = button->getComponent<LeftButton>()) l->OnPress(p);
    else if (auto* r = button->getComponent<RightButton>()) r->OnPress(p);
}

// Sliding between the two steering buttons: whichever the touch is over is pressed, the other
// released; off both, both are released.
template <class Self>
void slide(Self& self, GameObject* hovered, GameObject* other, bool& overOther) {
    GameObject* me = &self.gameObject();
    if (hovered && hovered == me) {
        if (!self.overThis) {
            self.OnPress(true);
            pressSteer(other, false);
        }
        overOther = false;
        self.overThis = true;
    } else if (hovered && hovered == other) {
        if (overOther) return;
        // OnPress(false) on self also releases the other side when overOther is set, so the flag
        // may only be set after that call; set earlier, it would cancel the press just made.
        pressSteer(other, true);
        self.OnPress(false);
        overOther = true;
        self.overThis = false;
    } else {
        pressSteer(other, false);
        self.OnPress(false);
        overOther = false;
        self.overThis = false;
    }
}

void bindDrag(Component& c, std::function<void(GameObject*)> fn) {
    // This handler takes a copy of fn, because the next one moves it away.
    if (auto* b = c.getComponent<UiButton>()) b->onDrag = [fn](const UiPointerEvent& e) { fn(e.over); };
    c.bindHandler("OnDrag", HandlerFn([fn = std::move(fn)](const HandlerArg& a) {
                      const auto* g = argAs<GameObject*>(a);
                      // A missing object becomes nullptr, which slide() takes as off both buttons
                      // and so releases them.
                      fn(g ? *g : nullptr);
                  }));
}

}  // namespace

void LeftButton::awake() {
    ControlButton::awake();
    bindDrag(*this, [this](GameObject* g) { OnDrag(g); });
}

void LeftButton::OnPress(bool p) {
    if (hudManager) hudManager->leftPressed(p);
    // slide() may have pressed right on this button's behalf; a release then has to let go of
    // right too, or the car would keep steering.
    if (!p && overRight) {
        if (hudManager) hudManager->rightPressed(false);
        overRight = false;
    }
}

void LeftButton::OnDrag(GameObject* hovered) { slide(*this, hovered, rightButton, overRight); }

void RightButton::awake() {
    ControlButton::awake();
    bindDrag(*this, [this](GameObject* g) { OnDrag(g); });
}

void RightButton::OnPress(bool p) {
    if (hudManager) hudManager->rightPressed(p);
    if (!p && overLeft) {
        if (hudManager) hudManager->leftPressed(false);
        overLeft = false;
    }
}

void RightButton::OnDrag(GameObject* hovered) { slide(*this, hovered, leftButton, overLeft); }

}  // namespace cc
