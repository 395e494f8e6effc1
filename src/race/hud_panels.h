#pragma once
// The race HUD's scene objects and their motion: indicator slides (per frame, game time), menu
// slides (eased, real time), the black fader and modal depth, the floating reward texts, the
// countdown text and the small effects (brake reminder, suspect neutralised, +15, lightning, dirty
// lens). Objects are found by name once when the race starts; a missing object is skipped.

#include <array>
#include <functional>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/ui/ease.h"
#include "race/hud_object_names.h"

namespace cc {

class GameObject;
class HUDManager;
class Transform;
class UiButton;
class UiLabel;
class UiSlider;
class UiToggle;
class Widget;

class HudPanels {
public:
    explicit HudPanels(HUDManager& hud) : hud_(hud) {}

    // The dirty lens's drift: rising or falling towards newLensAlpha at lensChangeSpeed per second.
    bool lensAlphaUp = true;
    float newLensAlpha = 0.125f, lensChangeSpeed = 0.005f;

    // Looks every HUD object up by name; true when the scene has the in-race HUD ("PanelHUD").
    bool findAll();
    bool hasHud() const { return obj(HudObj::PanelHUD) != nullptr; }

    GameObject* obj(HudObj o) const { return objects_[size_t(o)]; }
    Widget* widget(HudObj o) const { return widgets_[size_t(o)]; }
    UiLabel* label(HudObj o) const;
    UiSlider* slider(HudObj o) const;
    UiButton* button(HudObj o) const;
    UiToggle* toggle(HudObj o) const;
    void show(HudObj o, bool on);
    bool shown(HudObj o) const;
    void setText(HudObj o, std::string_view text);
    std::string_view text(HudObj o) const;
    void setButtonEnabled(HudObj o, bool on);
    void setColor(HudObj o, const Color& c);
    void setAlpha(HudObj o, float a);
    float x(HudObj o) const;               // local x, 0 when missing
    void setX(HudObj o, float x);
    // x within ±0.01 of `at` (a missing panel is never there).
    bool at(HudObj o, float at) const;

    // Indicator slide: moves by amount (sign gives the side) at speed units per second of game time,
    // slowing by 1.1 per frame over the last 50 units and snapping on the target within 3.
    void slideIndicator(HudObj o, float amount, float speed);
    // Menu slide: eased move of the local position on real time, whoosh unless silent.
    void slideHorizontal(HudObj o, float amount, float time, std::function<void()> done = {},
                         bool whoosh = true, Ease ease = Ease::EaseInQuad);
    void slideVertical(HudObj o, float amount, float time = 0.3f, std::function<void()> done = {});
    void moveTo(HudObj o, const Vec3& local, float time, std::function<void()> done = {});

    void fadeBlackIn(float time);          // 0 → 0.75 on game time
    void fadeBlackOut(float time);         // 0.75 → 0 on real time, then off
    void setModalLevel(int depth);

    // Floating reward text or cash icon rising 80 units from (posX, startY).
    void animateWow(HudObj label, HudObj icon, float posX, float startY, std::string_view text, const Color& c);
    void parkWowTexts();                   // every floating text at x = 5000

    void blinkDontForgetBrakes(HudObj panel);
    void playSuspectNeutralized();
    void playTimePlus();
    void animateThunder();
    void stepDirtyLens(float dt);          // per physics step

    // Screen-fixed texts the flow writes ("3", "2", "1", go).
    void setCountdown(std::string_view text);

private:
    Routine indicatorRoutine(Transform* t, float amount, float speed);
    Routine moveWowRoutine(GameObject* o, Widget* w, float startY);
    Routine blinkRoutine(GameObject* panel);
    Routine neutralizedRoutine();
    Routine timePlusRoutine();
    Routine thunderRoutine();

    HUDManager& hud_;
    std::array<GameObject*, size_t(HudObj::Count)> objects_{};
    std::array<Widget*, size_t(HudObj::Count)> widgets_{};
};

}  // namespace cc
