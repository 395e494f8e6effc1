/*
 * Runs the fold-out column of extra menu buttons. layOut() decides which buttons are shown and
 * leaves them folded and untouchable; toggle() then slides, unfolds and enables exactly those, or
 * reverses it. The menu's buttonSwitchState holds "OFF", "ANIM" or "ON" and blocks a new toggle
 * while one is running, so layOut() has to come first.
 */
#include "menus/extra_button_column.h"

#include "menus/general_utils.h"
#include "menus/main_menu_osd_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_button.h"

namespace cc {

namespace {

struct ColumnButton {
    MenuObj id;
    // A pointer to member lets the constant table name a link whose text is read only when
    // layOut() runs.
    const std::string LinkAddresses::*address;  // null: always shown
};

// The order here is the order in the column. A button without an address takes no slot, so the
// later ones move up.
constexpr ColumnButton kButtons[] = {
    {MenuObj::buttonFacebook, &LinkAddresses::facebookPage},
    {MenuObj::buttonTwitter, &LinkAddresses::twitterPage},
    {MenuObj::buttonInfo, nullptr},
    {MenuObj::buttonRateMe, &LinkAddresses::appPage},
    {MenuObj::buttonSendMail, &LinkAddresses::supportEmail},
    {MenuObj::buttonOtherGame1, &LinkAddresses::otherGamePage1},
    {MenuObj::buttonOtherGame2, &LinkAddresses::otherGamePage2},
};

// Searches direct children only and returns the first match, or null.
GameObject* child(GameObject* o, const char* name) {
    for (Transform* t : o->transform().children())
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

}  // namespace

// Can be run again: the list is rebuilt from empty, and a button missing from the menu is passed
// over.
void ExtraButtonColumn::layOut() {
    shown_.clear();
    const LinkAddresses& links = GeneralUtils::links();
    for (const ColumnButton& b : kButtons) {
        GameObject* o = menu_.object(b.id);
        if (!o) continue;
        const bool shown = !b.address || !(links.*b.address).empty();
        o->setActive(shown);
        if (!shown) continue;
        menu_.motion().setHome(o);
        fold(o, 0, false);
        touchable(o, false);
        shown_.push_back(o);
    }
    menu_.buttonSwitchState = "OFF";
}

void ExtraButtonColumn::touchable(GameObject* button, bool on) {
    if (auto* b = button->getComponent<UiButton>()) b->setTouchAreaEnabled(on);
}

// Changes only the x scale of the picture and label, keeping y and z; at 0 they have no width. The
// button object itself is not scaled.
void ExtraButtonColumn::fold(GameObject* button, float scaleX, bool animated) {
    for (const char* part : {"Sprite", "Label"})
        if (GameObject* c = child(button, part)) {
            const Vec3 s = c->transform().localScale();
            if (animated) menu_.motion().scaleTo(c, {scaleX, s.y, s.z});
            else c->transform().setLocalScale({scaleX, s.y, s.z});
        }
}

void ExtraButtonColumn::toggle() {
    std::string& state = menu_.buttonSwitchState;
    if (state == "ANIM") return;
    // Must be read before the next line overwrites the state, because `state` refers to the menu's
    // own string.
    const bool open = state == "OFF";
    state = "ANIM";
    MenuMotion& motion = menu_.motion();
    for (size_t i = 0; i < shown_.size(); ++i) {
        const bool last = i + 1 == shown_.size();
        // When opening, button i goes i + 1 steps out, so three buttons stop at 1, 2 and 3 steps;
        // closing sends them all to 0. Only the last one carries the callback that ends "ANIM".
        motion.slideTo(shown_[i], open ? kStep * float(i + 1) : 0, MenuMotion::kTime, 0,
                       last ? std::function<void()>([this, open] { menu_.buttonSwitchState = open ? "ON" : "OFF"; })
                            : std::function<void()>());
        fold(shown_[i], open ? 1 : 0, true);
        touchable(shown_[i], open);  // a folded button never catches a touch
    }
    // With no buttons there is no callback, and the state would stay "ANIM" and block each later
    // toggle.
    if (shown_.empty()) state = open ? "ON" : "OFF";
    if (GameObject* bg = menu_.object(MenuObj::switchBackground)) {
        const Vec3 s = bg->transform().localScale();
        // One row more than the shown buttons: three buttons stretch the background to a y scale
        // of 4.
        const float rows = 1.0f + float(shown_.size());
        motion.scaleTo(bg, {s.x, open ? rows : 1.0f, s.z});
    }
    motion.rotateTo(menu_.object(MenuObj::spriteUpArrow), open ? 180 : 0);
}

}  // namespace cc
