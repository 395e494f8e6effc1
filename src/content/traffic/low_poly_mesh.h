#pragma once
// The traffic and road models' shapes on the content toolkit's MeshBuilder: coloured boxes and
// flat road decals, and the plain materials the models share.

#include <memory>
#include <string>

#include "content/toolkit/mesh_builder.h"
#include "platform/engine/material.h"

namespace cc::lowpoly {

// An axis-aligned box centred at c with the given size and colour.
void addBox(MeshBuilder& m, const Vec3& c, const Vec3& size, const Color& color);
// A flat decal lying on the ground at height c.y (lane lines, asphalt, grass, shadows).
void addQuadUp(MeshBuilder& m, const Vec3& c, float sizeX, float sizeZ, const Color& color);
// The same on a bare Mesh (models not yet on the builder); finish() computes the bounds.
void addBox(Mesh& m, const Vec3& c, const Vec3& size, const Color& color);
void addQuadUp(Mesh& m, const Vec3& c, float sizeX, float sizeZ, const Color& color);
std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m);
MaterialPtr material(const std::string& name, const Color& color, bool lit = true, BlendMode blend = BlendMode::Opaque);
// A lit, opaque material showing a texture tinted by a colour.
MaterialPtr texturedMaterial(const std::string& name, const Color& color, std::shared_ptr<Texture> texture);

}  // namespace cc::lowpoly
