#pragma once
// The base of everything on the interface layer: a rectangle of `size` interface units placed by the
// object's Transform (local position in units, z rotation, scale) around its pivot, with a colour,
// an alpha and a depth. A plain Widget draws nothing and serves as a panel: its alpha multiplies
// into every widget below it in the hierarchy and its depth adds to theirs, so fading a panel fades
// its whole content and a dialog at depth 300 stays above a blocker at 255 whatever its children's
// own depths. Higher depth draws later and is hit first.
//
// A widget with its touch area on takes touches (and so hides what lies beneath it from them);
// buttons, sliders and toggles switch it on for their widget.

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/ui/ui_draw_list.h"

namespace cc {

class UiScrollPanel;
class UiSystem;
struct UiScreen;

// One touch as interface components see it.
struct UiPointerEvent {
    int fingerId = 0;
    Vec2 position{0, 0};        // interface units
    Vec2 delta{0, 0};           // units moved since the last event
    GameObject* over = nullptr; // object of the touch target now under the touch (nullptr: none)
};

// Components that react to touches on their object's widget implement this and register with
// Widget::addReceiver at awake.
class UiTouchReceiver {
public:
    virtual void uiPress(bool down, const UiPointerEvent& e) = 0;  // down, and release (anywhere)
    virtual void uiDrag(const UiPointerEvent&) {}                  // the touch moved while held
    virtual void uiClick(const UiPointerEvent&) {}                 // released over the pressed widget
protected:
    ~UiTouchReceiver() = default;
};

// Axis-aligned rectangle in interface units.
struct UiRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

class Widget : public Component {
public:
    Widget() = default;
    ~Widget() override;

    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    virtual void setSize(Vec2 s);
    void setWidth(float w) { setSize({w, size_.y}); }
    void setHeight(float h) { setSize({size_.x, h}); }
    Vec2 pivot() const { return pivot_; }             // 0..1 each; (0.5, 0.5) is the centre
    void setPivot(Vec2 p) { pivot_ = p; }

    const Color& color() const { return color_; }
    void setColor(const Color& c);
    float alpha() const { return color_.a; }          // [0..1], the colour's alpha
    void setAlpha(float a);
    int depth() const { return depth_; }
    void setDepth(int d);

    // The touch area (on for buttons, sliders, toggles and blockers). Off: touches pass through.
    bool touchArea() const { return touchArea_; }
    void setTouchArea(bool on) { touchArea_ = on; }
    // Normally a widget whose inherited alpha is (nearly) zero takes no touches; a blocker sets
    // this so it blocks while fully transparent.
    bool hitWhenTransparent() const { return hitWhenTransparent_; }
    void setHitWhenTransparent(bool on) { hitWhenTransparent_ = on; }

    // Results of the last layout pass. The layer lays out again only when something they depend on
    // changed: an alpha or depth, a widget made or removed, an object moved to another parent, the
    // screen's size. Position, size, text and activity are read live when drawing and hit testing.
    float finalAlpha() const { return finalAlpha_; }  // own alpha × every parent widget's
    int finalDepth() const { return finalDepth_; }    // own depth + parent widget's final depth
    Widget* parentWidget() const { return parentWidget_; }
    UiScrollPanel* clipPanel() const { return clipPanel_; }  // nearest clipping ancestor, or null
    bool visible() const;                                    // active, enabled and not transparent

    UiRect localRect() const;                         // in the object's own units, around the pivot
    void worldCorners(Vec2 out[4]) const;             // interface units: bl, br, tr, tl
    UiRect worldBounds() const;                       // axis-aligned box of the corners
    // True when the point (interface units) lies inside the widget and inside every clip region
    // above it.
    bool containsPoint(Vec2 p) const;
    Vec2 worldToLocal(Vec2 p) const;

    void addReceiver(UiTouchReceiver* r);
    void removeReceiver(UiTouchReceiver* r);
    const std::vector<UiTouchReceiver*>& receivers() const { return receivers_; }

    UiSystem* ui() const { return ui_; }

    void awake() override;
    void onDestroy() override;

protected:
    friend class UiSystem;
    friend class UiScrollPanel;
    // Appends this widget's quads to the list. screen converts units to pixels; the alpha is final.
    virtual void draw(UiDrawList&, const UiScreen&) {}
    // Fills the common fields of an item covering the local rectangle r.
    void quadFor(const UiRect& r, const UiScreen& screen, UiDrawItem& item) const;
    Color drawColor() const { return color_.withAlpha(finalAlpha_); }

private:
    // This widget's alpha or depth changed: its branch is worked out again at the next pass.
    void layoutChanged(bool depth);
    void resolveParent();
    void computeFinal(uint32_t stamp);
    void refreshFinal();   // from the parent widget's final values, down the widgets below

    

    UiSystem* ui_ = nullptr;
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Color color_;
    int depth_ = 0;
    bool touchArea_ = false;
    bool hitWhenTransparent_ = false;
    std::vector<UiTouchReceiver*> receivers_;

    // Layout state.
    uint64_t serial_ = 0;               // registration order, breaks depth ties
    uint32_t stamp_ = 0;
    float finalAlpha_ = 1;
    int finalDepth_ = 0;
    Widget* parentWidget_ = nullptr;
    Transform* parentTransform_ = nullptr;  // parent when parentWidget_ was found
    bool parentResolved_ = false;
    UiScrollPanel* clipPanel_ = nullptr;
    std::vector<Widget*> childWidgets_;     // widgets whose parent widget this is, at the last full pass
    bool clipPanelIsSelf_ = false;
    bool changed_ = false;                  // waits in the layer's list of changed widgets
};

}  // namespace cc
