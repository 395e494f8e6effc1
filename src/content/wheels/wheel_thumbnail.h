#pragma once
// The garage list's wheel pictures: the detailed wheel mesh drawn face-on (seen from +x) with a
// small software rasteriser, lit from the upper left, on a transparent background.

#include <memory>

#include "platform/engine/mesh.h"
#include "platform/engine/texture.h"

namespace cc {

// A size x size picture of the mesh; the wheel fills it edge to edge less a small margin.
std::shared_ptr<Texture> renderWheelThumbnail(const Mesh& mesh, int size, std::string name);

}  // namespace cc
