#pragma once
// The custom colour's spectrum picture, "ui/color_spectrum" (168 x 110 pixels, one per interface
// unit of the picker): hue from red at the left round to red at the right; from the top row down,
// white fading to the full colour at the middle row, then darkening to black at the bottom.

#include <memory>

#include "platform/engine/texture.h"

namespace cc {

class World;

std::shared_ptr<Texture> paintColorSpectrum();
void registerColorSpectrum(World& world);

}  // namespace cc
