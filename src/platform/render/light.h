#pragma once
// Lights. The scene's sun is a directional light; headlights and siren lights are spot and point
// lights, of which the renderer uses the few nearest the camera each frame.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_registry.h"

namespace cc {

enum class LightType : uint8_t { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 30;        // world units, point and spot
    float spotAngle = 45;    // degrees, full cone
    bool groundPool = false; // also paint a soft light pool decal on the road below it
    float groundHeight = 0;  // world y of the surface the pool lies on

    void onEnable() override;
    void onDisable() override;

private:
    RenderRegistration<Light> registration_;
};

}  // namespace cc
