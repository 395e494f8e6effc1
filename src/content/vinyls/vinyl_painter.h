#pragma once
// Paints a vinyl design onto a canvas (the car's side in design space); the same painter makes the
// detailed and low-detail textures and the garage list's picture.

#include "content/vinyls/vinyl_canvas.h"
#include "content/vinyls/vinyl_designs.h"

namespace cc {

void paintVinyl(VinylCanvas& canvas, const VinylDesign& design);

}  // namespace cc
