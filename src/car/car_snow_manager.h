#pragma once
// Snow spray behind the player's wheels in SNOW, grey rain spray behind the rear wheels in rain at
// high quality. The spray thickens with the car's speed: none standing still, a dense plume at
// cruising speed and above.

#include <array>

#include "platform/engine/component.h"

namespace cc {

class CarMover;
class ParticleSystem;

class CarSnowManager : public Component {
public:
    static constexpr float kFullSpraySpeed = 110;  // speed units at which the sprays throw their full rate
    static constexpr float kMaxSprayFactor = 1.4f; // the most, well above it
    // The sprays' puffs are drawn only where they change the picture by at least this much (of
    // the way to their colour): their faint fringes cost the rasteriser most of their area.
    static constexpr float kSprayFaintest = 0.06f;

    void start() override;
    void update() override;

    // The share of each spray's own rate thrown at a speed.
    static float sprayFactor(float speed);

private:
    struct Spray {
        ParticleSystem* system = nullptr;
        float rate = 0;  // the prefab's emission rate at full spray
    };
    void keep(GameObject* spray);

    CarMover* car_ = nullptr;
    std::array<Spray, 8> sprays_{};
    int sprayCount_ = 0;
};

}  // namespace cc
