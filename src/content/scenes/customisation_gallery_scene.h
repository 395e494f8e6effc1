#pragma once
// Two developer scenes that lay out the customisation content for a look at all of it at once:
// "wheel_gallery" (the thirty detailed wheels, six to a row, wheel 0 at the top left) and
// "vinyl_gallery" (the thirty vinyls on car shells, five to a row, vinyl 1 at the top left; odd
// vinyl numbers show the car's left side, even numbers its right side).

namespace cc {

class World;
void registerCustomisationGalleries(World& world);

}  // namespace cc
