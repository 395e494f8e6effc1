/*
 * Looks up the HUD's scene objects once and lets the rest of the HUD address them by HudObj value.
 * findAll() must run first, because the accessors and effects work from the tables it fills.
 * Indicators, reward texts and flashes are routines started on the HUD and stepped by game time,
 * while menu slides and fades are handed to the tween system. An object the scene lacks is
 * tolerated: its call does nothing or returns a neutral value.
 */
#include "race/hud_panels.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/render/render_settings.h"
#include "race/hud_manager.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/widget.h"

namespace cc {

namespace {

// These two lists are what parkWowTexts() moves off screen; a reward text or icon left out of them
// keeps its place there.
constexpr HudObj kWowTexts[] = {HudObj::WowText_1, HudObj::WowText_2, HudObj::WowText_3, HudObj::WowText_4,
                                HudObj::WowText_Double};
constexpr HudObj kWowCash[] = {HudObj::Wow_Cash1, HudObj::Wow_Cash2, HudObj::Wow_Cash3, HudObj::Wow_Cash4,
                               HudObj::Wow_Cash_Double};

// With realTime set, the tween ignores the time scale and so still runs when game time is stopped.
TweenOptions tweenOptions(float duration, Ease ease, bool realTime) {
    TweenOptions o;
    o.duration = duration;
    o.ease = ease;
    o.ignoreTimeScale = realTime;
    return o;
}

}  // namespace

// Names are read by enum value, so kHudObjectNames must keep the order of HudObj, and the five
// Sprite_aiCar entries must stay consecutive for the index arithmetic below.
bool HudPanels::findAll() {
    World& w = hud_.world();
    for (int i = 0; i < int(HudObj::Count); ++i) {
        objects_[size_t(i)] = w.find(kHudObjectNames[i]);
    }
    // The suspect pictures were found (and all but one hidden) when the HUD was created.
    for (int i = 0; i < 5; ++i)
        if (!objects_[size_t(HudObj::Sprite_aiCar1) + size_t(i)])
            objects_[size_t(HudObj::Sprite_aiCar1) + size_t(i)] = hud_.sprite_aiCars[i];
    // Must come after the suspect pictures are filled in, or those taken from hud_ would have no
    // cached widget.
    for (int i = 0; i < int(HudObj::Count); ++i)
        widgets_[size_t(i)] = objects_[size_t(i)] ? objects_[size_t(i)]->getComponent<Widget>() : nullptr;
    return hasHud();
}

UiLabel* HudPanels::label(HudObj o) const { return obj(o) ? obj(o)->getComponent<UiLabel>() : nullptr; }
UiSlider* HudPanels::slider(HudObj o) const { return obj(o) ? obj(o)->getComponent<UiSlider>() : nullptr; }
UiButton* HudPanels::button(HudObj o) const { return obj(o) ? obj(o)->getComponent<UiButton>() : nullptr; }
UiToggle* HudPanels::toggle(HudObj o) const { return obj(o) ? obj(o)->getComponent<UiToggle>() : nullptr; }

void HudPanels::show(HudObj o, bool on) {
    if (GameObject* g = obj(o)) g->setActive(on);
}

bool HudPanels::shown(HudObj o) const { return obj(o) && obj(o)->activeSelf(); }

void HudPanels::setText(HudObj o, std::string_view text) {
    if (UiLabel* l = label(o)) l->setText(text);
}

std::string_view HudPanels::text(HudObj o) const {
    if (UiLabel* l = label(o)) return l->text();
    return {};
}

void HudPanels::setButtonEnabled(HudObj o, bool on) {
    if (UiButton* b = button(o)) b->setIsEnabled(on);
}

void HudPanels::setColor(HudObj o, const Color& c) {
    if (Widget* w = widget(o)) w->setColor(c);
}

void HudPanels::setAlpha(HudObj o, float a) {
    if (Widget* w = widget(o)) w->setAlpha(a);
}

float HudPanels::x(HudObj o) const { return obj(o) ? obj(o)->transform().localPosition().x : 0; }

void HudPanels::setX(HudObj o, float nx) {
    if (GameObject* g = obj(o)) {
        Vec3 p = g->transform().localPosition();
        p.x = nx;
        g->transform().setLocalPosition(p);
    }
}

// The object is tested first because x() gives 0 for a missing one, which would otherwise pass as
// being at 0. The tolerance absorbs float rounding left by a slide.
bool HudPanels::at(HudObj o, float where) const { return obj(o) && std::fabs(x(o) - where) <= 0.01f; }

// ---- slides ----

void HudPanels::slideIndicator(HudObj o, float amount, float speed) {
    if (GameObject* g = obj(o)) hud_.startRoutine(indicatorRoutine(&g->transform(), amount, speed));
}

// The speed is a positive magnitude and dir carries the sign, so one test serves both directions.
// From x = 300 with amount -200 the target is 100: at x = 120 remaining is (100 - 120) * -1 = 20,
// and at x = 98 it is -2.
Routine HudPanels::indicatorRoutine(Transform* t, float amount, float speed) {
    const float target = t->localPosition().x + amount;
    const float dir = amount >= 0 ? 1.0f : -1.0f;
    for (;;) {
        Vec3 p = t->localPosition();
        const float remaining = (target - p.x) * dir;  // negative once past the target
        // Catches both the last 3 units and an overshoot after a long frame, and snaps to the
        // exact target so that a later at() test holds.
        if (remaining < 3) {
            p.x = target;
            t->setLocalPosition(p);
            co_return;
        }
        // Braking is applied once per frame over the last 50 units: 600 becomes about 545, then
        // 496.
        if (remaining < 50) speed /= 1.1f;
        p.x += dir * speed * hud_.time().deltaTime;
        t->setLocalPosition(p);
        co_await nextFrame();
    }
}

// Menu slides are tweens on real time: they play while the game is paused.
void HudPanels::slideHorizontal(HudObj o, float amount, float time, std::function<void()> done, bool whoosh,
                                Ease ease) {
    if (whoosh && hud_.soundManager) hud_.soundManager->playGUIFuuyt();
    GameObject* g = obj(o);
    // A missing object still calls done at once, so a sequence of menu steps chained through it
    // goes on.
    if (!g) {
        if (done) done();
        return;
    }
    TweenOptions opt = tweenOptions(time, ease, true);
    opt.onCompleteFn = std::move(done);
    TweenSystem::ensure(hud_.world()).moveBy(*g, {amount, 0, 0}, opt);
}

// Keeps the rule of slideHorizontal() that done runs even without an object, but with a fixed ease
// and no sound.
void HudPanels::slideVertical(HudObj o, float amount, float time, std::function<void()> done) {
    GameObject* g = obj(o);
    if (!g) {
        if (done) done();
        return;
    }
    TweenOptions opt = tweenOptions(time, Ease::EaseInQuad, true);
    opt.onCompleteFn = std::move(done);
    TweenSystem::ensure(hud_.world()).moveBy(*g, {0, amount, 0}, opt);
}

// The target is an absolute local position, not an offset as in the slides, so repeating a call
// does not move the object further.
void HudPanels::moveTo(HudObj o, const Vec3& local, float time, std::function<void()> done) {
    GameObject* g = obj(o);
    if (!g) {
        if (done) done();
        return;
    }
    TweenOptions opt = tweenOptions(time, Ease::EaseInQuad, true);
    opt.onCompleteFn = std::move(done);
    TweenSystem::ensure(hud_.world()).moveLocal(*g, local, opt);
}

// ---- fader ----

void HudPanels::fadeBlackIn(float time) {
    Widget* w = widget(HudObj::Sprite_Black_Fader);
    if (!w) return;
    show(HudObj::Sprite_Black_Fader, true);
    // This fade follows game time, whereas fadeBlackOut() runs on real time and so also plays
    // while the game is paused.
    TweenSystem::ensure(hud_.world()).colorFromTo(*w, {0, 0, 0, 0}, {0, 0, 0, 0.75f}, tweenOptions(time, Ease::Linear, false));
}

void HudPanels::fadeBlackOut(float time) {
    Widget* w = widget(HudObj::Sprite_Black_Fader);
    if (!w) return;
    show(HudObj::Sprite_Black_Fader, true);
    TweenOptions opt = tweenOptions(time, Ease::Linear, true);
    // The fader is switched off only when the fade completes. The callback holds this object's
    // pointer, so HudPanels must live as long as the tween.
    opt.onCompleteFn = [this] { show(HudObj::Sprite_Black_Fader, false); };
    TweenSystem::ensure(hud_.world()).colorFromTo(*w, {0, 0, 0, 0.75f}, {0, 0, 0, 0}, opt);
}

// Depth also decides input: at MODAL_LEVEL_1 (50) the fader lets touches through, at MODAL_LEVEL_2
// (255) it blocks them.
void HudPanels::setModalLevel(int depth) {
    if (Widget* w = widget(HudObj::Sprite_Black_Fader)) w->setDepth(depth);
    if (GameObject* g = obj(HudObj::Sprite_Black_Fader))
        if (auto* m = g->getComponent<UiModalBlocker>()) m->setBlocksInput(depth >= HUDManager::MODAL_LEVEL_2);
}

// ---- floating reward texts ----

void HudPanels::animateWow(HudObj labelObj, HudObj icon, float posX, float startY, std::string_view text,
                           const Color& c) {
    // A text sets its string and colour; a cash icon its alpha (its label carries the amount).
    HudObj moving = icon == HudObj::Count ? labelObj : icon;
    // HudObj::Count as the icon means there is none, and the label itself floats; otherwise only
    // the icon is moved and the text and colour arguments are unused.
    GameObject* g = obj(moving);
    if (!g) return;
    Widget* w = widget(moving);
    if (icon == HudObj::Count) {
        setText(labelObj, text);
        setColor(labelObj, c);
    }
    // The previous flight left the object faded and parked at x = 5000, so alpha and position are
    // both set again before it starts.
    if (w) w->setAlpha(1);
    g->transform().setLocalPosition({posX, startY, 0});
    hud_.startRoutine(moveWowRoutine(g, w, startY));
}

Routine HudPanels::moveWowRoutine(GameObject* o, Widget* w, float startY) {
    const float target = startY + 80;
    float speed = 75;
    for (;;) {
        Vec3 p = o->transform().localPosition();
        const float remaining = target - p.y;
        if (remaining < 2) {
            p.x = 5000;  // wowFinished: parked off screen
            o->transform().setLocalPosition(p);
            co_return;
        }
        if (remaining < 10) speed /= 1.02f;
        const float dt = hud_.time().deltaTime;
        p.y += speed * dt;
        o->transform().setLocalPosition(p);
        if (w) w->setAlpha(w->alpha() - 0.9f * dt);
        co_await nextFrame();
    }
}

void HudPanels::parkWowTexts() {
    for (HudObj o : kWowTexts) setX(o, 5000);
    for (HudObj o : kWowCash) setX(o, 5000);
}

// ---- small effects ----

void HudPanels::blinkDontForgetBrakes(HudObj panel) {
    if (GameObject* g = obj(panel)) hud_.startRoutine(blinkRoutine(g));
}

Routine HudPanels::blinkRoutine(GameObject* panel) {
    co_await waitSeconds(0.5);
    // Phases alternate between shown and hidden, starting with shown. The count is odd, so the
    // long 2.1 s phase is a visible one; adding a single entry would make the last phase hidden.
    static constexpr float kPhases[] = {0.6f, 0.1f, 0.8f, 0.1f, 2.1f};
    bool on = true;
    for (float d : kPhases) {
        panel->setActive(on);
        co_await waitSeconds(d);
        on = !on;
    }
    panel->setActive(false);
}

void HudPanels::playSuspectNeutralized() {
    // This test guards the routine, which uses the object without checking it again.
    if (obj(HudObj::Label_Suspect_Neutralized)) hud_.startRoutine(neutralizedRoutine());
}

Routine HudPanels::neutralizedRoutine() {
    GameObject* g = obj(HudObj::Label_Suspect_Neutralized);
    Widget* w = widget(HudObj::Label_Suspect_Neutralized);
    g->setActive(true);
    // Each play enlarges the label, so its scale is set back before the next one.
    g->transform().setLocalScale({0.56f, 0.68f, 1});
    float alpha = 1, rate = 0.1f;
    while (alpha >= 0) {
        if (w) w->setAlpha(alpha);
        co_await nextFrame();
        const float dt = hud_.time().deltaTime;
        Vec3 s = g->transform().localScale();
        g->transform().setLocalScale({s.x + 0.05f * dt, s.y + 0.05f * dt, 1});
        // The fade rate itself grows, so the label lingers and then goes faster: alpha is about 1
        // - 0.1t - 0.075t², which reaches zero after about 3 s.
        rate += 0.15f * dt;
        alpha -= rate * dt;
    }
    if (w) w->setAlpha(0);
    g->setActive(false);
}

void HudPanels::playTimePlus() {
    if (obj(HudObj::Value_TimeLeftPlus)) hud_.startRoutine(timePlusRoutine());
}

// Blinks first and fades later. Ten toggles of 0.33 s take about 3.3 s at full alpha, then the
// growing rate needs about 4 s more, with the blinking still going on. The routine belongs to the
// HUD, not to the label, so it carries on while the label is inactive.
Routine HudPanels::timePlusRoutine() {
    GameObject* g = obj(HudObj::Value_TimeLeftPlus);
    Widget* w = widget(HudObj::Value_TimeLeftPlus);
    setText(HudObj::Value_TimeLeftPlus, "+15");
    float alpha = 1, rate = 0.05f, sinceToggle = 0;
    int toggles = 0;
    bool visible = true;
    g->setActive(true);
    while (alpha >= 0) {
        if (w) w->setAlpha(alpha);
        co_await nextFrame();
        const float dt = hud_.time().deltaTime;
        sinceToggle += dt;
        if (sinceToggle >= 0.33f) {
            // Subtracting the period instead of clearing the timer carries the surplus over, which
            // keeps the blink rhythm from drifting with frame length.
            sinceToggle -= 0.33f;
            visible = !visible;
            g->setActive(visible);
            ++toggles;
        }
        if (toggles >= 10) {
            rate += 0.1f * dt;
            alpha -= rate * dt;
        }
    }
    g->setActive(false);
}

void HudPanels::animateThunder() {
    if (obj(HudObj::Sprite_White_Thunder)) hud_.startRoutine(thunderRoutine());
}

// Flashes a white overlay and the ambient light together, once or twice. All random values are
// drawn up front, including those of a second flash that may not play, so each call uses the same
// number of draws.
Routine HudPanels::thunderRoutine() {
    Random& rnd = hud_.random();
    const float r1 = rnd.range(6.0f, 9.0f), r2 = rnd.range(6.0f, 9.0f);
    const float p1 = rnd.range(0.3f, 0.55f), p2 = rnd.range(0.3f, 0.5f);
    const bool twice = rnd.range(0, 1) == 1;
    RenderSettings* rs = hud_.world().service<RenderSettings>();
    Widget* w = widget(HudObj::Sprite_White_Thunder);
    show(HudObj::Sprite_White_Thunder, true);
    float alpha = 0, light = 0.3f;
    // Both values change in step, keeping light at 0.3 + 1.33 * alpha: an alpha of 0.4 gives about
    // 0.83. Without render settings only the overlay flashes.
    auto apply = [&] {
        if (w) w->setAlpha(alpha);
        if (rs) rs->ambientLight = {light, light, light, 1};
    };
    auto rise = [&](float r) {
        const float dt = hud_.time().deltaTime;
        alpha += r * dt;
        light += 1.33f * r * dt;
        apply();
    };
    // Falls at a quarter of the rising rate. With r = 8 and a peak of 0.4 the rise takes about
    // 0.05 s and the fall about 0.2 s.
    auto fall = [&](float r) {
        const float dt = hud_.time().deltaTime;
        alpha -= 0.25f * r * dt;
        light -= 0.25f * 1.33f * r * dt;
        apply();
    };
    apply();
    while (alpha <= p1) { rise(r1); co_await nextFrame(); }
    // When a second flash follows, the first stops at 0.05, so the overlay is still faintly
    // visible as it brightens again.
    const float firstFloor = twice ? 0.05f : 0.01f;
    while (alpha >= firstFloor) { fall(r1); co_await nextFrame(); }
    if (twice) {
        while (alpha <= p2) { rise(r2); co_await nextFrame(); }
        while (alpha >= 0.01f) { fall(r2); co_await nextFrame(); }
    }
    show(HudObj::Sprite_White_Thunder, false);
    // The last step ends near the base light, not exactly on it, so the exact value is written
    // back.
    if (rs) rs->ambientLight = {0.3f, 0.3f, 0.3f, 1};
}

void HudPanels::stepDirtyLens(float dt) {
    Widget* w = widget(HudObj::Texture_Dirty_Lens);
    if (!w || !shown(HudObj::Texture_Dirty_Lens)) return;
    const float a = w->alpha();
    // Alpha drifts towards newLensAlpha and turns round once past it, drawing a new goal and
    // speed. Rising past 0.1 might draw 0.05, and it then sinks to that. If the draw is 0.15
    // instead, the goal lies behind the new direction, so the next step turns again and draws
    // afresh.
    if ((lensAlphaUp && a > newLensAlpha) || (!lensAlphaUp && a < newLensAlpha)) {
        lensAlphaUp = !lensAlphaUp;
        newLensAlpha = hud_.random().range(0.001f, 0.175f);
        lensChangeSpeed = hud_.random().range(0.004f, 0.008f);
    }
    w->setAlpha(w->alpha() + (lensAlphaUp ? 1 : -1) * lensChangeSpeed * dt);
}

// Only ever switches the label on; an empty text leaves it active, so hiding it is up to the
// caller.
void HudPanels::setCountdown(std::string_view text) {
    show(HudObj::Countdown, true);
    setText(HudObj::Countdown, text);
}

}  // namespace cc
