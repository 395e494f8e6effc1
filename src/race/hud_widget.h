#pragma once
// What the race HUD needs of an interface widget: a text, a colour, an alpha, a depth, an input
// blocker and a width. The race panels put one on every label and sprite object they drive; the
// renderer draws it in interface units (768 tall, origin at the screen centre, y up).

#include <cstring>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class HudWidget : public Component {
public:
    enum class Kind { LABEL, SPRITE, BUTTON, SLIDER };
    Kind kind = Kind::LABEL;
    std::string text;          // label text (UTF-8)
    Color color = Color::white();
    float alpha = 1;           // [0..1]
    int depth = 0;             // drawing and hit-test order; higher is in front
    bool blocksInput = false;  // a full-screen blocker under a modal dialog
    float width = 0, height = 0;  // interface units; 0 = the layout's default
    float fontSize = 28;       // interface units
    float value = 1;           // slider value [0..1]
    bool buttonEnabled = true;
    std::string sprite;        // sprite resource path, or "" for a flat panel

    HudWidget() { text.reserve(32); }
    // Copies without allocating while the text fits the reserved capacity.
    void setText(const char* s) { text.assign(s, std::strlen(s)); }
    void setText(const std::string& s) { text.assign(s); }
};

}  // namespace cc
