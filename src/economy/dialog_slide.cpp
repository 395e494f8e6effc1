/*
 * Moves a dialog panel between its shown and parked heights, either as a tween or at once.
 */
#include "economy/dialog_slide.h"

#include "platform/engine/game_object.h"
#include "platform/ui/tween_system.h"

namespace cc {

void slideDialog(GameObject& panel, float amount, GameObject* oncompletetarget, const std::string& oncomplete) {
    TweenSystem& tweens = TweenSystem::ensure(panel.world());
    // An earlier slide would otherwise keep pulling the panel towards its old target.
    tweens.cancelAll(panel);
    Vec3 to = panel.transform().localPosition();
    // The target is absolute, not an offset: 775 leads to y 0, and -775 leads to y -775, wherever
    // the panel is now.
    to.y = amount > 0 ? 0 : amount;
    // Menus run on real time: a paused race's dialogs still slide.
    TweenOptions o;
    o.duration = kDialogSlideSeconds;
    o.ease = Ease::EaseInQuad;
    o.ignoreTimeScale = true;
    o.completeTarget = oncompletetarget;
    o.onComplete = oncomplete;
    tweens.moveLocal(panel, to, o);
}

void parkDialog(GameObject& panel, float distance) {
    Vec3 p = panel.transform().localPosition();
    p.y = -distance;
    panel.transform().setLocalPosition(p);
}

}  // namespace cc
