#pragma once
// Scene-wide lighting and fog. One per world, reached as a world service; scene builders set it
// (most simply with a SceneRenderSettings component) and the race changes ambientLight every frame
// during a lightning flash. Without the service the renderer uses the defaults below.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

struct RenderSettings {
    Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    bool fog = true;
    Color fogColor{0.7f, 0.8f, 0.9f, 1};
    float fogStart = 200;  // world units from the camera
    float fogEnd = 900;
    // The sun, unless an enabled directional Light exists (then its forward, colour and intensity).
    Vec3 sunDirection{-0.3f, -1.0f, 0.5f};  // direction the sunlight travels
    Color sunColor{1, 0.96f, 0.88f, 1};
    float sunIntensity = 1;
    bool night = false;    // dark location: lamps, headlights and glows matter
    // Every sprite drawn with its whole quad, not cut to where its texture shows (the picture is
    // the same: for comparing pictures and areas).
    bool wholeSprites = false;
};

// Owns a scene's RenderSettings and publishes them as the world service from awake until it is
// destroyed (so the settings go with the scene).
class SceneRenderSettings : public Component {
public:
    RenderSettings settings;

    void awake() override;
    void onDestroy() override;
};

}  // namespace cc
