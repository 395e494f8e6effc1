#pragma once
// Scene-wide lighting and fog. One per world, reached as a world service; scene builders set it and
// the race changes ambientLight every frame during a lightning flash.

#include "platform/engine/math.h"

namespace cc {

struct RenderSettings {
    Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    bool fog = true;
    Color fogColor{0.7f, 0.8f, 0.9f, 1};
    float fogStart = 200;  // world units from the camera
    float fogEnd = 900;
    Vec3 sunDirection{-0.3f, -1.0f, 0.5f};  // direction the sunlight travels
    Color sunColor{1, 0.96f, 0.88f, 1};
    float sunIntensity = 1;
    bool night = false;    // dark location: lamps, headlights and glows matter
};

}  // namespace cc
