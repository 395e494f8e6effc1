#pragma once
// The wheel resources, made from the design table at first use:
//   "wheels/low/wheel<n>_low" (mesh) and "wheels/low/mat/wheel<n>_low": the race and menu wheel;
//   "wheels/race/wheel<n>_left" and "wheels/race/wheel<n>_right" (meshes): what the race camera sees
//   of the low wheel on the car's left and right, worn with the low wheel's material;
//   "wheels/far/wheel<n>" (mesh): the plain wheel of a car a few hundred units off;
//   "wheels/hi/wheel<n>" (mesh, the garage's `tekerMeshes`), "wheels/hi/mat/wheel<n>_jant" (rim,
//   slot 0) and "wheels/hi/mat/wheel<n>_lastik" (tyre, slot 1): the garage wheel;
//   "wheels/thumb/wheel<n>" (texture and sprite): the garage list's picture.
// n runs 0..29; other numbers are unknown resources.

#include <string_view>

namespace cc {

class World;

void registerWheels(World& world);

// The number in a path made of prefix, number, suffix; -1 when the path has another shape or the
// number is outside 0..count-1.
int resourceNumber(std::string_view path, std::string_view prefix, std::string_view suffix, int count);

}  // namespace cc
