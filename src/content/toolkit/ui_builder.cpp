/*
 * Builds the objects of interface screens in a World, every UiBuilder helper ending in node, which
 * creates and places the object. Panel, sprite, label and group then add one widget component and
 * set its look, while button, toggle and slider start from a panel and add a control and child
 * parts to it. Clicks and changes are wired by handler name to the shared handlers object.
 * Captions read the dictionary as they are built, so prepareSceneInterface has to run before the
 * first of them.
 */
#include "content/toolkit/ui_builder.h"

#include <algorithm>

#include "localisation/localize_atlas.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_toggle.h"

namespace cc {

using namespace ui_colors;

// The dictionary is bound to this world's Localization service first, then the language is chosen,
// and only after that does caption have text to look up.
void prepareSceneInterface(World& w) {
    UiSystem::ensure(w);
    LocalizeAtlas::bind(w.service<Localization>());
    LocalizeAtlas::selectLanguage(LocalizeAtlas::kLanguage);
}

GameObject* buildInterfaceCamera(World& w, Color background) {
    GameObject* cam = w.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->backgroundColor = background;
    return cam;
}

// A null parent makes a root object, so x and y then count from the world's origin. The depth in z
// stays 0; stacking is left to the widgets' depth.
GameObject* UiBuilder::node(std::string_view name, GameObject* parent, float x, float y) {
    GameObject* o = w.createObject(std::string(name), parent ? &parent->transform() : nullptr);
    o->transform().setLocalPosition({x, y, 0});
    return o;
}

GameObject* UiBuilder::group(std::string_view name, GameObject* parent, float x, float y, int depth) {
    GameObject* o = node(name, parent, x, y);
    o->addComponent<Widget>()->setDepth(depth);
    return o;
}

// Reuses group for the bare widget and leaves the object at its parent's origin with depth 0; only
// the side differs between anchors.
GameObject* UiBuilder::anchor(std::string_view name, GameObject* parent, UiAnchor::Side side) {
    GameObject* o = group(name, parent, 0, 0);
    o->addComponent<UiAnchor>()->side = side;
    return o;
}

GameObject* UiBuilder::panel(std::string_view name, GameObject* parent, float x, float y, float width, float height,
                             Color c, int depth, float radius) {
    GameObject* o = node(name, parent, x, y);
    UiSprite* s = o->addComponent<UiSprite>();
    s->setSize({width, height});
    s->setColor(c);
    // A corner can't be rounder than half the shorter side. The default radius of 14 on a panel 20
    // high becomes 10, which gives fully round ends.
    s->setCornerRadius(std::min(radius, std::min(width, height) / 2));
    s->setDepth(depth);
    return o;
}

GameObject* UiBuilder::sprite(std::string_view name, GameObject* parent, float x, float y, float width,
                              float height, std::string_view spriteName, int depth, Color c) {
    GameObject* o = node(name, parent, x, y);
    UiSprite* s = o->addComponent<UiSprite>();
    s->setSpriteName(std::string(spriteName));
    s->setSize({width, height});
    s->setColor(c);
    s->setDepth(depth);
    return o;
}

GameObject* UiBuilder::label(std::string_view name, GameObject* parent, float x, float y, std::string_view text,
                             float size, Color c, int depth) {
    GameObject* o = node(name, parent, x, y);
    UiLabel* l = o->addComponent<UiLabel>();
    l->setText(text);
    l->setFontSize(size);
    l->setColor(c);
    l->setDepth(depth);
    return o;
}

// The text is looked up once, here, and the label gets the finished string and not the key. A
// later change of language needs the captions built again.
GameObject* UiBuilder::caption(std::string_view name, GameObject* parent, float x, float y, const char* key,
                               float size, Color c, int depth) {
    return label(name, parent, x, y, LocalizeAtlas::text(key), size, c, depth);
}

GameObject* UiBuilder::button(std::string_view name, GameObject* parent, float x, float y, const char* handler,
                              const char* key, float width, float height, Color c) {
    GameObject* o = panel(name, parent, x, y, width, height, c, 20, 18);
    UiButton* b = o->addComponent<UiButton>();
    if (handler) b->setClickHandler(handlers, handler);
    // The caption shrinks with low buttons and stops at 30 on tall ones: a height of 70 gives
    // 29.4, a height of 100 would give 42 and is cut to 30. A null key leaves the button without a
    // label child.
    if (key) caption(std::string(name) + "_Label", o, 0, 0, key, std::min(30.0f, height * 0.42f), kWhite, 2);
    return o;
}

GameObject* UiBuilder::toggle(std::string_view name, GameObject* parent, float x, float y, const char* handler) {
    GameObject* o = panel(name, parent, x, y, 54, 54, kPanelLight, 20, 10);
    UiToggle* t = o->addComponent<UiToggle>();
    // The mark is 34 in a box of 54, so 10 units of the box show on each side. The toggle gets it
    // as a Widget, which here is the UiSprite that panel added.
    GameObject* mark = panel(std::string(name) + "_Check", o, 0, 0, 34, 34, kGreen, 1, 6);
    t->setCheckmark(mark->getComponent<Widget>());
    if (handler) t->setChangeHandler(handlers, handler);
    return o;
}

GameObject* UiBuilder::slider(std::string_view name, GameObject* parent, float x, float y, float width,
                              std::string_view foregroundName, const char* handler) {
    GameObject* o = panel(name, parent, x, y, width, 18, {0.3f, 0.32f, 0.38f, 1}, 20, 9);
    // With the pivot at the left end, x is where the track begins. The foreground needs the same
    // pivot, or it would sit half its width to the left of the track.
    o->getComponent<UiSprite>()->setPivot({0, 0.5f});
    GameObject* f = panel(foregroundName, o, 0, 0, width, 18, kYellow, 1, 9);
    f->getComponent<UiSprite>()->setPivot({0, 0.5f});
    UiSlider* sl = o->addComponent<UiSlider>();
    sl->setForeground(f->getComponent<Widget>());
    // The radius of 17 is half of 34, so the thumb is a circle. It starts at the track's left end,
    // with a higher depth than the foreground's 1.
    GameObject* thumb = panel(std::string(name) + "_Thumb", o, 0, 0, 34, 34, kWhite, 3, 17);
    sl->setThumb(thumb->getComponent<Widget>());
    if (handler) sl->setChangeHandler(handlers, handler);
    return o;
}

}  // namespace cc
