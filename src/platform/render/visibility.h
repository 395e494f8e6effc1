#pragma once
// Which renderers a camera sees. The window host works it out while drawing; a host without a
// screen runs updateVisibility, so game logic that asks whether a car is on screen behaves the same.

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

// Whether the renderer's mesh, where it is now, is inside the view.
bool insideView(const MeshRenderer& renderer, const Frustum& view);

// Sets isVisible on every registered billboard and leaves the mesh renderers' to be worked out when
// asked (MeshRenderer::visible), against this view.
void updateVisibility(RenderRegistry& registry, const Camera& camera, float aspect);

}  // namespace cc
