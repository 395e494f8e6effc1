#pragma once
// Which renderers a camera sees. The window host runs this while drawing; a host without a screen
// can run it too, so game logic that asks whether a car is on screen behaves the same.

#include "platform/engine/math.h"

namespace cc {

class Camera;
class Frustum;
class MeshRenderer;
class RenderRegistry;
struct Mesh;

// The camera's view-projection matrix for a screen of the given aspect (width / height).
Mat4 viewProjection(const Camera& camera, float aspect);

// The mesh's local box; its bounds fields when set, else computed from the positions.
void meshLocalBounds(const Mesh& mesh, Vec3& min, Vec3& max);

// Sets isVisible on every registered mesh renderer and billboard.
void updateVisibility(RenderRegistry& registry, const Camera& camera, float aspect);

}  // namespace cc
