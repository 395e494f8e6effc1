#pragma once
// A car's wheels far from the camera: past farFrom (world units of depth) each wheel wears a plain
// tyre-and-disc model of a few dozen triangles instead of its detailed rim (close to a thousand), and
// the detailed one again once the car comes nearer. Out there a wheel is a dozen pixels high and
// the two look alike, but the detailed one's vertices would still be shaded every frame. The
// police chase's suspect wears it: it spends most of the chase a few hundred units ahead.

#include <array>
#include <memory>

#include "platform/engine/component.h"

namespace cc {

class MeshRenderer;
struct Mesh;

class WheelLod : public Component {
public:
    static constexpr float kFarFrom = 200;

    // The four wheels' renderers, their detailed mesh and the far one.
    void setWheels(const std::array<MeshRenderer*, 4>& wheels, std::shared_ptr<Mesh> detailed, std::shared_ptr<Mesh> far);
    bool wearsFar() const { return far_; }

    void start() override;
    void lateUpdate() override;

private:
    std::array<MeshRenderer*, 4> wheels_{};
    std::shared_ptr<Mesh> detailed_, farMesh_;
    Transform* camera_ = nullptr;
    bool far_ = false;
};

}  // namespace cc
