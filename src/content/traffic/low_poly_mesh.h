#pragma once
// Flat-shaded boxes and quads with vertex colours, for the traffic and road models until the
// content toolkit's builders take over.

#include <memory>

#include "platform/engine/material.h"
#include "platform/engine/mesh.h"

namespace cc::lowpoly {

// Appends an axis-aligned box centred at c with the given size; faces wind clockwise from outside.
void addBox(Mesh& m, const Vec3& c, const Vec3& size, const Color& color);
// Appends a horizontal quad at height y facing up.
void addQuadUp(Mesh& m, const Vec3& c, float sizeX, float sizeZ, const Color& color);
std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m);
MaterialPtr material(const std::string& name, const Color& color, bool lit = true, BlendMode blend = BlendMode::Opaque);

}  // namespace cc::lowpoly
