#pragma once
// Lays out interface screens: groups, anchored corners, rounded panels, sprites, labels and
// dictionary captions, buttons whose clicks go to one controller object by handler name, toggles
// and sliders. Positions are local interface units (768 units tall, y up).

#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/ui/ui_anchor.h"

namespace cc {

class GameObject;
class World;

namespace ui_colors {
inline constexpr Color kPanel{0.05f, 0.07f, 0.12f, 0.82f};
inline constexpr Color kPanelLight{0.14f, 0.18f, 0.28f, 0.95f};
inline constexpr Color kYellow{1, 0.73f, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.75f, 0.78f, 0.85f, 1};
inline constexpr Color kGreen{0.33f, 0.72f, 0.17f, 1};
inline constexpr Color kRed{0.86f, 0.16f, 0.12f, 1};
inline constexpr Color kOrange{0.95f, 0.55f, 0.05f, 1};
inline constexpr Color kBlue{0.15f, 0.45f, 0.9f, 1};
inline constexpr Color kGarageGreen{0.25f, 0.65f, 0.20f, 1};  // the garage's buy and confirm buttons
}  // namespace ui_colors

// Readies a scene for interface screens: the interface system, and the dictionary bound in the
// game's interface language (Chinese on every device).
void prepareSceneInterface(World& w);
// The main camera of a screen that is interface only: it clears the screen to its background.
GameObject* buildInterfaceCamera(World& w, Color background);

struct UiBuilder {
    World& w;
    GameObject* handlers;  // the object whose components receive the clicks

    GameObject* node(std::string_view name, GameObject* parent, float x, float y);
    // A node with a bare widget, so children inherit its alpha and depth.
    GameObject* group(std::string_view name, GameObject* parent, float x, float y, int depth = 0);
    GameObject* anchor(std::string_view name, GameObject* parent, UiAnchor::Side side);
    GameObject* panel(std::string_view name, GameObject* parent, float x, float y, float width, float height,
                      Color c = ui_colors::kPanel, int depth = 1, float radius = 14);
    GameObject* sprite(std::string_view name, GameObject* parent, float x, float y, float width, float height,
                       std::string_view spriteName, int depth = 1, Color c = ui_colors::kWhite);
    GameObject* label(std::string_view name, GameObject* parent, float x, float y, std::string_view text,
                      float size = 28, Color c = ui_colors::kWhite, int depth = 3);
    // A label with the dictionary text of key.
    GameObject* caption(std::string_view name, GameObject* parent, float x, float y, const char* key,
                        float size = 24, Color c = ui_colors::kWhite, int depth = 3);
    // A rounded button with an optional dictionary caption (its child "<name>_Label").
    GameObject* button(std::string_view name, GameObject* parent, float x, float y, const char* handler,
                       const char* key, float width = 240, float height = 70, Color c = ui_colors::kOrange);
    // A checkbox whose change goes to handler (none when null); its checkmark is "<name>_Check".
    GameObject* toggle(std::string_view name, GameObject* parent, float x, float y, const char* handler);
    // A horizontal slider (pivot at its left end) with its foreground named foregroundName.
    GameObject* slider(std::string_view name, GameObject* parent, float x, float y, float width,
                       std::string_view foregroundName, const char* handler);
};

// The builder of a screen whose objects are named by an enum of its own (NameOf gives an object's
// name): its nodes, groups, panels and labels take that enum or a plain name, and a panel or label
// given no colour or size takes the screen's own.
template <class Id, const char* (*NameOf)(Id)>
struct NamedUiBuilder : UiBuilder {
    Color panelColor = ui_colors::kPanel;
    float labelSize = 28;

    static std::string_view name(Id id) { return NameOf(id); }
    static std::string_view name(std::string_view n) { return n; }

    template <class N>
    GameObject* node(const N& id, GameObject* parent, float x, float y) {
        return UiBuilder::node(name(id), parent, x, y);
    }
    template <class N>
    GameObject* group(const N& id, GameObject* parent, float x = 0, float y = 0) {
        return UiBuilder::group(name(id), parent, x, y);
    }
    template <class N>
    GameObject* panel(const N& id, GameObject* parent, float x, float y, float width, float height) {
        return UiBuilder::panel(name(id), parent, x, y, width, height, panelColor);
    }
    template <class N>
    GameObject* panel(const N& id, GameObject* parent, float x, float y, float width, float height, Color c,
                      int depth = 1) {
        return UiBuilder::panel(name(id), parent, x, y, width, height, c, depth);
    }
    template <class N>
    GameObject* label(const N& id, GameObject* parent, float x, float y, std::string_view text) {
        return UiBuilder::label(name(id), parent, x, y, text, labelSize);
    }
    template <class N>
    GameObject* label(const N& id, GameObject* parent, float x, float y, std::string_view text, float size,
                      Color c = ui_colors::kWhite, int depth = 3) {
        return UiBuilder::label(name(id), parent, x, y, text, size, c, depth);
    }
};

}  // namespace cc
