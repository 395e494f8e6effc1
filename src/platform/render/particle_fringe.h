#pragma once
// Where a particle's texture fades to nothing. A soft spot is clear in the corners of its square
// and all but clear near its edges, yet the rasteriser shades and blends every pixel of the quad;
// the layered puffs of a wheel's spray are mostly such fringes. A fringe says, for a particle's
// alpha, how much of the quad's half-size still holds a texel that shows (the texel's alpha times
// the particle's reaching `faintest`); the renderer then draws only that middle of the quad with
// the middle of the texture. A pixel left out would have moved the picture by less than
// `faintest` of the way to the particle's colour, wherever the quad is drawn from the texture's
// first three mip levels (a quad small enough for a coarser one covers a few pixels).

#include <array>
#include <memory>

#include "platform/engine/texture.h"

namespace cc {

struct ParticleFringe {
    static constexpr int kSteps = 32;
    // share[i]: the share of the half-size drawn for a particle alpha up to (i + 1) / kSteps;
    // 0: nothing of the texture shows at that alpha.
    std::array<float, kSteps> share{};

    // The share to draw at a particle's alpha (the whole quad above full alpha).
    float at(float alpha) const;

    // The fringe of a texture drawn whole on the quad, measured from its pixels: for each step,
    // the farthest texel (to its outer edge, along either axis) that reaches `faintest`.
    static std::shared_ptr<const ParticleFringe> of(const Texture& texture, float faintest);
};

}  // namespace cc
