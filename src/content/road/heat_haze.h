#pragma once
// The air over a hot road: a mirage on the asphalt ahead, a pale watery band that mirrors the sky
// and shimmers, always the same distance ahead of the camera as a real one is; and the desert's
// blowing sand ("particles/desert_dust"), whose emitters it keeps abreast of the camera. The
// mirage is one small alpha-blended mesh lying on the road: one draw call, a thin strip of the
// screen near the horizon.

#include <memory>

#include "platform/engine/component.h"

namespace cc {

struct LocationRecipe;
struct Mesh;
class Transform;
class World;

class HeatHaze : public Component {
public:
    static constexpr int kColumns = 9, kRows = 5;
    static constexpr float kHalfWidth = 62;   // over the asphalt and the shoulders
    static constexpr float kRoadY = 0.16f;
    // Distance ahead of the camera of each row of the band and how strongly it shows there.
    static constexpr float kRowDistance[kRows] = {100, 165, 250, 370, 620};
    static constexpr float kRowStrength[kRows] = {0, 0.5f, 0.85f, 0.85f, 0.6f};

    Color tint;  // the mirrored sky

    void awake() override;
    void start() override;
    void lateUpdate() override;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

private:
    std::shared_ptr<Mesh> mesh_;
    Transform* camera_ = nullptr;
};

// The heat and dust of a location whose road look asks for them.
void buildHeatHaze(World& world, const LocationRecipe& loc);

}  // namespace cc
