#pragma once
// Builds a wheel design's models: the race's low-detail wheel (one material slot), the garage's
// detailed wheel (slot 0 the rim, slot 1 the tyre) and the far wheel, a plain tyre with a disc in
// the rim's shade on each face for a car a few hundred units off (one slot, like the low one). Axle along x, centred on the origin, both faces
// dressed alike so the same mesh serves the car's left and right wheels.

#include <memory>
#include <string>

#include "content/wheels/wheel_designs.h"
#include "platform/engine/mesh.h"

namespace cc {

enum class WheelDetail : uint8_t { Low, High, Far };

std::shared_ptr<Mesh> buildWheelMesh(const WheelDesign& design, WheelDetail detail, std::string name);

}  // namespace cc
