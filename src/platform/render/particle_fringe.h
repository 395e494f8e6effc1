#pragma once
// Where a sprite's texture shows. A soft spot is clear in the corners of its square and all but
// clear near its edges, a rain streak is a thin bar down the middle of its texture, yet the
// rasteriser shades and blends every pixel of the quad. A fringe says, for a sprite's alpha and
// the coarsest mip level it is drawn from, how much of the quad's half-size (across and along)
// still holds a texel that shows (the texel's alpha times the sprite's reaching `faintest`),
// and how big a regular octagon round the middle must be to hold them all; the renderer then
// draws only that part of the quad, with the same part of the texture. A pixel left out samples
// only texels fainter than that, from every level it can be drawn from, bilinear filtering
// included: where `faintest` is half a colour step, the picture is the same pixel for pixel.

#include <array>
#include <memory>

#include "platform/engine/texture.h"

namespace cc {

struct ParticleFringe {
    static constexpr int kSteps = 32;
    static constexpr int kLevels = 8;  // mip levels told apart; a coarser one counts as the last
    // Half-size shares: x across the texture (u), y along it (v). `octagon` is the apothem of a
    // regular octagon round the middle, as a share of the half-size, that holds every texel that
    // shows; above 1 no octagon inside the quad does.
    struct Share {
        float x = 1, y = 1, octagon = 2;
    };
    // share[level][i]: drawn from mip levels up to `level`, for a sprite alpha up to
    // (i + 1) / kSteps; {0, 0, 0}: nothing of the texture shows at that alpha.
    std::array<std::array<Share, kSteps>, kLevels> share{};
    int levels = 1;             // the levels the texture is drawn from (1 without mip maps)
    int width = 0, height = 0;  // the texture's size, for working out which level a quad uses

    // The share at a sprite's alpha drawn from levels up to `level` (the whole quad above full alpha).
    Share at(float alpha, int level = 0) const;

    // The fringe of a texture drawn whole on the quad, measured from its pixels and its mip
    // levels as the upload makes them.
    static std::shared_ptr<const ParticleFringe> of(const Texture& texture, float faintest);
};

}  // namespace cc
