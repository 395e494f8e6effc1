#pragma once
// The mode-select screen's picture of a location: the location's own road pieces, built from its
// recipe, seen from behind and above the player's lane the way a race opens, drawn with a small
// software rasteriser in the recipe's light (ambient, sun, fog and sky; lit windows and neon at
// night). The pictures are made once per process and kept as "modeselect/location/<name>".

#include <memory>
#include <string>

#include "platform/engine/texture.h"

namespace cc {

struct LocationRecipe;
class World;

inline constexpr int kLocationPictureWidth = 288;
inline constexpr int kLocationPictureHeight = 162;

// A width x height picture of the location (rendered now).
std::shared_ptr<Texture> renderLocationPicture(const LocationRecipe& loc, int width, int height);
// The location's picture from the world's resources, rendered on first use.
std::shared_ptr<Texture> locationPicture(World& world, const LocationRecipe& loc);

}  // namespace cc
