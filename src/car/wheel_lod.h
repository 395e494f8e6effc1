#pragma once
// A car's wheels by their size on screen. Up close (the garage, the menus, a camera that comes
// near) each wheel wears its detailed model; at the race camera's distance the race model, which
// leaves out the face towards the car (under the body from any race camera) and shares its
// corners, so its vertices cost a fraction; a few hundred units off a plain tyre-and-disc model of
// a few dozen triangles. The two look alike where each is worn, but the detailed one's vertices
// would be shaded every frame. The player's race car and the police chase's suspect wear it.
//
// The level follows the wheel's diameter as a share of the view's height: the race camera shows
// the player's wheels at about 0.05 of it, the suspect's past 200 units ahead at under 0.019.
// Without a race or far model (the garage's car) the component leaves the wheels alone.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/component.h"

namespace cc {

class Camera;
class MeshRenderer;
struct Mesh;

class WheelLod : public Component {
public:
    enum class Level : uint8_t { Detailed, Race, Far };

    // The models of one wheel design. Race models are one-sided: the left wheels' outer face is
    // at -x, the right wheels' at +x. A missing level is skipped (the next nearer one is worn).
    struct Models {
        std::shared_ptr<Mesh> detailed;
        std::shared_ptr<Mesh> raceLeft, raceRight;
        std::shared_ptr<Mesh> far;
    };

    static constexpr float kRaceBelow = 0.1f;   // a wheel smaller than this share of the view: the race model
    static constexpr float kFarBelow = 0.019f;  // smaller than this: the far model

    // The four wheels' renderers in the order front left, front right, rear left, rear right.
    void setWheels(const std::array<MeshRenderer*, 4>& wheels, Models models);
    // Another design on the same wheels (the dresser's choice); worn from the next frame.
    void setModels(Models models);
    Level level() const { return level_; }
    bool wearsFar() const { return level_ == Level::Far; }
    // The wheel's diameter as a share of the view's height, for a wheel of `radius` at `distance`
    // from a camera of vertical field of view `fovDegrees`.
    static float screenShare(float radius, float distance, float fovDegrees);

    void start() override;
    void lateUpdate() override;

private:
    Level levelFor(float share) const;
    const std::shared_ptr<Mesh>& modelFor(Level level, int wheel) const;

    std::array<MeshRenderer*, 4> wheels_{};
    Models models_;
    Transform* camera_ = nullptr;
    const Camera* lens_ = nullptr;
    Level level_ = Level::Detailed;
};

}  // namespace cc
