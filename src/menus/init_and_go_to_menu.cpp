/*
 * Settles the saved state, then runs one tween that drives the logo's alpha and loads the menu on
 * completion.
 */
#include "menus/init_and_go_to_menu.h"

#include <cmath>

#include "menus/game_startup.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_sprite.h"

namespace cc {

// -90 gives 0, -45 about 0.71, 0 gives 1 and 90 gives 0 again. abs catches the cosine rounding to
// just below zero at the ends.
float InitAndGoToMenu::logoAlpha(float degrees) { return std::abs(std::cos(degrees * 3.14159265f / 180.0f)); }

void InitAndGoToMenu::awake() {
    if (GameObject* o = world().find(logo_names::kSpriteLogo)) logo_ = o->getComponent<UiSprite>();
    // Transparent from the outset, so the logo does not show during the fade's delay.
    setLogoAlpha(-90);
}

void InitAndGoToMenu::setLogoAlpha(float degrees) {
    if (logo_) logo_->setColor(Color(1, 1, 1, logoAlpha(degrees)));
}

void InitAndGoToMenu::start() {
    GameStartup::settleStoredValues(world());
    GameStartup::loadStoredControls();
    TweenOptions o;
    o.duration = kFadeSeconds;
    o.delay = kFadeDelay;
    o.onCompleteFn = [this] { world().scenes().loadScene("menu"); };
    TweenSystem::ensure(world()).value(&gameObject(), -90, 90, [this](float v) { setLogoAlpha(v); }, o);
}

}  // namespace cc
