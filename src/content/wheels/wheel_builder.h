#pragma once
// Builds a wheel design's models, axle along x, centred on the origin:
//   Low: the car's wheel in the menus and close up (one material slot), both faces dressed alike so
//     the same mesh serves the car's left and right wheels;
//   High: the garage's detailed wheel (slot 0 the rim, slot 1 the tyre);
//   RaceLeft / RaceRight: what the race camera sees of the low wheel, for a wheel on the car's left
//     (outer face at -x) or right (+x): the outer face and the tyre as the low wheel has them; the
//     face towards the car, under the body from any race camera, is its rim without spokes or hub;
//     corners shared where the flat shading allows (one slot, the low wheel's material);
//   Far: a plain tyre with a disc in the rim's shade on each face for a car a few hundred units off
//     (one slot).

#include <memory>
#include <string>

#include "content/wheels/wheel_designs.h"
#include "platform/engine/mesh.h"

namespace cc {

enum class WheelDetail : uint8_t { Low, High, RaceLeft, RaceRight, Far };

std::shared_ptr<Mesh> buildWheelMesh(const WheelDesign& design, WheelDetail detail, std::string name);

}  // namespace cc
