/*
 * Keeps the widgets in depth order and turns the input's touches into presses, drags and clicks.
 * frame() lays out before it reads input, so hit tests see the current order; buildDrawList() lays
 * out again, since handlers may have changed widgets in between. Widgets are held as plain
 * pointers, so remove() has to clear them from the lists, the touch slots and the other widgets'
 * links.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/texture.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_scroll_panel.h"

namespace cc {

namespace {
// A touch that moved this far (units) over a scroll panel scrolls it instead of clicking.
constexpr float kScrollClickThreshold = 12;
}  // namespace

UiSystem::UiSystem(World& world) : world_(&world) {
    const ScreenInfo s = world.host().screen();
    screen_ = UiScreen(float(s.width), float(s.height));
    font_ = Font::loadDefault();
    if (!font_) logWarning("no CJK font found; labels will not be drawn (install fonts-noto-cjk)");
}

UiSystem::~UiSystem() {
    // Widgets can outlive the layer, so their pointer back to it is cleared here.
    for (Widget* w : widgets_) w->ui_ = nullptr;
}

UiSystem& UiSystem::ensure(World& world) {
    if (UiSystem* ui = world.service<UiSystem>()) return *ui;
    GameObject* obj = world.createObject("UIRoot");
    world.keepOnLoad(obj);
    UiRoot* root = obj->addComponent<UiRoot>();
    root->install(world);
    return *root->ui();
}

const Texture* UiSystem::roundedTexture() {
    if (!rounded_) {
        constexpr int n = 64;
        rounded_ = std::make_unique<Texture>("ui/rounded", n, n);
        rounded_->mipmaps = false;
        rounded_->repeat = false;
        const float r = n * 0.5f;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Distance from the nearest corner circle's centre, antialiased over one pixel.
                const float cx = std::clamp(x + 0.5f, r, n - r);
                // The radius is half the image, so the centre is (32, 32) for every pixel. Pixel
                // (0, 31) lies 31.504 away and gets alpha 0.996, stored as 254; pixel (0, 0) lies
                // about 44.5 away and gets 0.
                const float cy = std::clamp(y + 0.5f, r, n - r);
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                const float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
                uint8_t* p = rounded_->at(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(std::lround(a * 255));
            }
    }
    return rounded_.get();
}

void UiSystem::add(Widget* w) {
    if (std::find(widgets_.begin(), widgets_.end(), w) != widgets_.end()) return;
    // Serials only grow, so among equal depths the widget added later sorts later and is both
    // drawn and hit on top.
    w->serial_ = nextSerial_++;
    widgets_.push_back(w);
    orderStale_ = true;
}

void UiSystem::remove(Widget* w) {
    std::erase(widgets_, w);
    std::erase(order_, w);
    // Widgets that had w as parent or clip panel drop both links and are marked to look for them
    // again; the stale layout below makes the next pass do it.
    for (Widget* o : widgets_)
        if (o->parentWidget_ == w || o->clipPanel_ == w) {
            o->parentWidget_ = nullptr;
            o->clipPanel_ = nullptr;
            o->parentResolved_ = false;
        }
    for (TouchState& t : touches_)
        if (t.pressed == w) t.pressed = nullptr;
    std::erase(changed_, w);
    w->changed_ = false;
    w->ui_ = nullptr;
    layoutStale_ = true;
}

// Does one of three things: returns at once when nothing changed, refreshes only the widgets in
// changed_ when just alphas or depths did, or recomputes every widget. The screen and hierarchy
// checks come first because they can force the full pass.
void UiSystem::layout() {
    const ScreenInfo s = world_->host().screen();
    const UiScreen screen(float(s.width), float(s.height));
    if (screen.widthPixels != screen_.widthPixels || screen.heightPixels != screen_.heightPixels) {
        screen_ = screen;
        layoutStale_ = true;
    }
    // Some object changed parent, or a widget came between others and their parent widget: each
    // widget looks for its nearest parent widget again.
    if (world_->hierarchySerial() != hierarchySeen_ || orderStale_) {
        hierarchySeen_ = world_->hierarchySerial();
        for (Widget* w : widgets_) w->parentResolved_ = false;
        layoutStale_ = true;
    }
    const auto before = [](const Widget* a, const Widget* b) {
        return a->finalDepth_ != b->finalDepth_ ? a->finalDepth_ < b->finalDepth_ : a->serial_ < b->serial_;
    };
    if (!layoutStale_ && !orderStale_) {
        if (changed_.empty()) return;
        // Only alphas or depths changed (a fade, a widget brought forward): their branches are
        // worked out again from their parents, and the order checked.
        ++layoutPasses_;
        for (Widget* w : changed_) {
            w->changed_ = false;
            w->refreshFinal();
        }
        changed_.clear();
        // The sort is skipped when the new depths leave the order intact. The serial breaks ties,
        // so no two widgets compare equal and the result does not depend on the sort being stable.
        if (depthChanged_ && !std::is_sorted(order_.begin(), order_.end(), before))
            std::sort(order_.begin(), order_.end(), before);
        depthChanged_ = false;
        return;
    }
    layoutStale_ = false;
    depthChanged_ = false;
    // The full pass covers these widgets too, so their pending changes are dropped without a
    // refresh of their own.
    for (Widget* w : changed_) w->changed_ = false;
    changed_.clear();
    ++layoutPasses_;
    ++stamp_;
    // The depth order is kept from pass to pass: rebuilt when widgets come or go, sorted again
    // only when a depth changed (a sorted list is checked in one pass).
    bool rebuild = orderStale_;
    for (Widget* w : widgets_) {
        w->childWidgets_.clear();
        if (w->destroyed()) rebuild = true;
        else w->computeFinal(stamp_);
    }
    // Needs its own loop: the one above is still clearing child lists, and would wipe children
    // already added to a parent that comes later in widgets_.
    for (Widget* w : widgets_)
        if (!w->destroyed() && w->parentWidget_) w->parentWidget_->childWidgets_.push_back(w);
    if (rebuild) {
        order_.clear();
        for (Widget* w : widgets_)
            if (!w->destroyed()) order_.push_back(w);
        orderStale_ = false;
    }
    if (!std::is_sorted(order_.begin(), order_.end(), before)) std::sort(order_.begin(), order_.end(), before);
}

bool UiSystem::live(const Widget* w) {
    return w->isActiveAndEnabled() && !w->gameObject().destroyPending();
}

Widget* UiSystem::hitTest(Vec2 p) const {
    // Walks from the top of the depth order down, so the first match is the topmost. It relies on
    // the order of the last layout() and does not lay out itself.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Widget* w = *it;
        if (!w->touchArea_ || !live(w)) continue;
        if (w->finalAlpha_ < 0.01f && !w->hitWhenTransparent_) continue;
        if (w->containsPoint(p)) return w;
    }
    return nullptr;
}

void UiSystem::buildDrawList(UiDrawList& list) {
    layout();
    list.clear();
    list.screenWidth = int(screen_.widthPixels);
    list.screenHeight = int(screen_.heightPixels);
    for (Widget* w : order_)
        if (w->visible()) w->draw(list, screen_);
}

void UiSystem::frame(World&) {
    layout();
    processInput();
}

// Finds the slot of a held finger or, with create set, resets a free one for it. Returns null when
// the finger has no slot, or when all ten are taken, so callers must check.
UiSystem::TouchState* UiSystem::touchState(int fingerId, bool create) {
    for (TouchState& t : touches_)
        if (t.active && t.fingerId == fingerId) return &t;
    if (!create) return nullptr;
    for (TouchState& t : touches_)
        if (!t.active) {
            t = TouchState{};
            t.fingerId = fingerId;
            t.active = true;
            return &t;
        }
    return nullptr;  // more fingers than anyone has
}

void UiSystem::deliverPress(Widget* w, bool down, const UiPointerEvent& e) {
    // A receiver may deactivate or destroy things; iterate by index over the live list.
    for (size_t i = 0; i < w->receivers_.size(); ++i) {
        UiTouchReceiver* r = w->receivers_[i];
        r->uiPress(down, e);
        if (w->ui_ != this) return;  // the widget went away inside the handler
    }
}

// Ends a touch: the target hears the release first and then, if the finger came up over that same
// widget without having scrolled, the click. The slot is freed before any handler runs.
void UiSystem::releaseTouch(TouchState& t, Vec2 pos, bool click) {
    Widget* pressed = t.pressed;
    t.active = false;
    t.pressed = nullptr;
    if (!pressed || !live(pressed)) return;
    // Tested before the release is delivered, so what the handlers hide or move does not change
    // whether this was a click.
    Widget* over = hitTest(pos);
    UiPointerEvent e{t.fingerId, pos, pos - t.last, over ? &over->gameObject() : nullptr};
    if (UiScrollPanel* sp = pressed->clipPanel_) sp->endDrag();  // it glides on from here
    deliverPress(pressed, false, e);
    if (click && !t.scrolled && over == pressed && pressed->ui_ == this)
        for (size_t i = 0; i < pressed->receivers_.size(); ++i) {
            pressed->receivers_[i]->uiClick(e);
            if (pressed->ui_ != this) break;
        }
}

void UiSystem::processInput() {
    const std::vector<Touch>& touches = world_->input().touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        const Touch touch = touches[i];  // handlers may change the input state
        const Vec2 pos = screen_.pixelToUnits(touch.position);
        switch (touch.phase) {
            case TouchPhase::Began: {
                TouchState* t = touchState(touch.fingerId, true);
                if (!t) break;
                // A finger that goes down again while still held first releases its old target
                // without a click. That frees the slot, so it has to be claimed again.
                if (t->pressed) releaseTouch(*t, t->last, false);
                t = touchState(touch.fingerId, true);
                if (!t) break;
                t->last = pos;
                t->pressed = hitTest(pos);
                if (t->pressed) {
                    UiPointerEvent e{touch.fingerId, pos, {0, 0}, &t->pressed->gameObject()};
                    deliverPress(t->pressed, true, e);
                } else {
                    // The slot stays active with no target, so the later moves are ignored and the
                    // end is not mistaken for a tap within one frame.
                    ++touchesMissed_;
                }
                break;
            }
            case TouchPhase::Moved: {
                TouchState* t = touchState(touch.fingerId, false);
                if (!t || !t->pressed) break;
                if (!live(t->pressed)) {  // hidden while held: it hears no more of this touch
                    t->pressed = nullptr;
                    break;
                }
                const Vec2 delta = pos - t->last;
                if (delta.x == 0 && delta.y == 0) break;
                // Updated before the handlers run, so each drag carries only the step since the
                // previous one.
                t->last = pos;
                // Adds up the path, not the distance from the start: 7 units right and 7 back make
                // 14, which passes the threshold of 12.
                t->travel += std::sqrt(delta.x * delta.x + delta.y * delta.y);
                Widget* pressed = t->pressed;
                Widget* over = hitTest(pos);
                const UiPointerEvent e{touch.fingerId, pos, delta, over ? &over->gameObject() : nullptr};
                // Content of a scroll panel drags the panel along.
                if (UiScrollPanel* sp = pressed->clipPanel_) {
                    sp->dragBy(delta);
                    if (t->travel > kScrollClickThreshold && sp->moves()) t->scrolled = true;
                }
                for (size_t k = 0; k < pressed->receivers_.size(); ++k) {
                    pressed->receivers_[k]->uiDrag(e);
                    // A handler may remove the widget, which also clears t->pressed; its receiver
                    // list must not be read after that.
                    if (pressed->ui_ != this || t->pressed != pressed) break;
                }
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                TouchState* t = touchState(touch.fingerId, false);
                if (!t) {
                    // Down and up within one frame: a tap.
                    if (touch.phase == TouchPhase::Canceled) break;
                    t = touchState(touch.fingerId, true);
                    if (!t) break;
                    t->last = pos;
                    t->pressed = hitTest(pos);
                    if (!t->pressed) {
                        ++touchesMissed_;
                        // Nothing was hit and no later event will end this touch, so the slot is
                        // freed here.
                        t->active = false;
                        break;
                    }
                    UiPointerEvent e{touch.fingerId, pos, {0, 0}, &t->pressed->gameObject()};
                    deliverPress(t->pressed, true, e);
                    t = touchState(touch.fingerId, false);
                    if (!t) break;
                }
                // Runs even if the press handler removed the widget: the target is then null, and
                // the call just frees the slot.
                releaseTouch(*t, pos, touch.phase == TouchPhase::Ended);
                break;
            }
            case TouchPhase::Stationary:
                break;
        }
    }
    // Touches the input no longer holds (focus lost) end without a click.
    for (TouchState& t : touches_)
        if (t.active && !world_->input().touch(t.fingerId)) releaseTouch(t, t.last, false);
}

}  // namespace cc
