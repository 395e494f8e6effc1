#pragma once
// Dialogs rest at their place on screen (local y 0) when shown and park below it when hidden
// (kDialogSlide units, or the distance of the slide that hid them). A slide goes to one of those two places, so a press in the middle of a slide never
// leaves a dialog stranded halfway.

#include <string>

namespace cc {

class GameObject;

inline constexpr float kDialogSlide = 775;         // interface units
inline constexpr float kDialogSlideSeconds = 0.2f;  // ease-in-quad

// amount > 0 slides the panel up onto the screen, amount < 0 down to its parked place |amount|
// below; the handler `oncomplete` runs on `oncompletetarget` when the move ends (none when empty).
void slideDialog(GameObject& panel, float amount, GameObject* oncompletetarget = nullptr,
                 const std::string& oncomplete = {});
// The panel's place when parked (y = -distance), at once.
void parkDialog(GameObject& panel, float distance = kDialogSlide);

}  // namespace cc
