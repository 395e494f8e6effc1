#pragma once
// The vinyl resources, painted from the design table at first use:
//   "decals/decal<n>" (1024 x 256, the garage car) and "decals/low/decal<n>" (256 x 64, the race
//   and menu car) for n = 1..30: the upper half is the car's left side, the lower half the right
//   side (see VinylCanvas);
//   "decals/thumb/decal<n>" (texture and sprite) for n = 0..30: the garage list's picture, a car
//   in side view wearing the vinyl (0: the bare car);
//   "decals/none": a clear texture, the bare decal object.
// buildSideDecalMesh makes the "decalSide" object's two quads that map those halves onto the body.

#include <memory>

#include "platform/engine/mesh.h"

namespace cc {

class World;

void registerVinyls(World& world);

// Two quads just outside the body's flanks at x = ±halfWidth, from y0 to y1 and from zFront back
// to zRear, textured as above.
std::shared_ptr<Mesh> buildSideDecalMesh(float halfWidth, float y0, float y1, float zFront, float zRear);

}  // namespace cc
