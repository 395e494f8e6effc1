#pragma once
// A camera-facing quad: additive glows of lamps, headlight and siren halos, lens flares.

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/render/render_registry.h"

namespace cc {

class Billboard : public Component {
public:
    MaterialPtr material;   // usually additive
    Vec2 size{1, 1};        // world units
    Color color = Color::white();
    bool isVisible = false; // set by the renderer

    void onEnable() override;
    void onDisable() override;

private:
    RenderRegistration<Billboard> registration_;
};

// A headlight flare: a glow that brightens as the light faces the camera and fades when hidden.
class LensFlare : public Component {
public:
    Color color = Color::white();
    float brightness = 1;   // 0 = off
    float fadeSpeed = 3;    // per second
    float size = 6;         // world units at brightness 1
    MaterialPtr material;   // glow texture; nullptr = the renderer's soft round glow
    float visibility = 0;   // current fade 0..1, moved by the renderer towards 1 while in view

    void onEnable() override;
    void onDisable() override;

private:
    RenderRegistration<LensFlare> registration_;
};

}  // namespace cc
