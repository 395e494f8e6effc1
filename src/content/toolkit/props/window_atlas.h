#pragma once
// The windows of a location's towers and shop rows, painted once into one texture, so a wall full
// of windows is a single quad of the glow layer instead of two triangles per window.
//
// The texture holds a band of 16 × 16 window cells per wall colour of the palette, each cell a
// window (lit or dark) in its surround of wall. A wall takes a run of cells of its colour's band
// at a seeded offset, so walls differ; up the wall the band repeats. The colours are those the
// lit material would show under the location's light, baked for the brightest wall direction;
// a wall facing elsewhere darkens its quad by its vertex colour (`Grid::tint`), which is exact
// for the wall and the dark windows and dims a lit window by as much (under 20 % at night).
// A strip of white at the band's end is where the glow layer's other shapes sample, so they keep
// their own vertex colours.

#include <cstdint>
#include <memory>

#include "content/toolkit/props/prop_palette.h"
#include "platform/engine/math.h"
#include "platform/engine/texture.h"
#include "platform/render/render_settings.h"

namespace cc {

class WindowAtlas {
public:
    static constexpr int kCells = 16;        // window cells across and up a band
    static constexpr int kCellTexels = 10;   // texels across a cell
    static constexpr int kWindowFrom = 2;    // a window fills texels [kWindowFrom, kWindowTo) of its cell
    static constexpr int kWindowTo = 8;
    static constexpr int kBandTexels = kCells * kCellTexels;
    static constexpr int kPlainTexels = 16;  // the white strip

    WindowAtlas(const PropPalette& palette, const RenderSettings& light, uint32_t seed);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The rectangle the glow layer's plain shapes map to: one white texel for every corner.
    Vec4 plainRect() const;

    // What a wall of `columns` × `rows` windows in the palette's wall colour `wallColour` shows:
    // the cells' rectangle of the texture, and the tint for a wall facing `outward`.
    struct Grid {
        Vec4 uvRect;
        Color tint;
    };
    Grid grid(size_t wallColour, const Vec3& outward, int columns, int rows, uint32_t seed) const;

    // The pattern painted: is the window in cell (column, row) of a band lit, and the colour of
    // a texel (row 0 is the bottom of the texture, as v runs).
    bool lit(size_t wallColour, int column, int row) const;
    Color texel(int x, int yFromBottom) const;
    size_t bands() const { return bands_; }

    // What the lit material shows for a surface of `albedo` facing `normal` under this light.
    Color litColor(const Color& albedo, const Vec3& normal) const;

private:
    Vec3 lightFacing(const Vec3& normal) const;

    size_t bands_;
    uint32_t seed_;
    float litShare_;
    Vec3 ambient_, sun_, toSun_, peak_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace cc
