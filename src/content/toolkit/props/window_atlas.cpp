/*
 * Paints the window pattern for each wall colour into one texture on construction, then answers
 * lookups into it. The constructor derives the light on a wall, from that the scale the walls are
 * baked at, and last the texels, band by band. Lookups for a wall divide its own light by that
 * same scale, so the scale must be settled before painting and stay unchanged afterwards. Whether
 * a window is lit follows from seed, band and cell alone, so the painted texels and later queries
 * agree.
 */
#include "content/toolkit/props/window_atlas.h"

#include <algorithm>

#include "content/toolkit/props/scenery_layers.h"

namespace cc {

namespace {

constexpr float kLitFrom = 0.7f, kLitTo = 1.0f;  // a lit window's brightness, window by window

// The texture's own keys for the scatter, apart from the cells' (c * 131 + r).
uint32_t bandSeed(uint32_t seed, size_t band) { return seed * 2654435761u + uint32_t(band) * 7919u + 17u; }
uint32_t cellKey(int column, int row) { return uint32_t(column * 131 + row); }
// Painted cells have keys up to 15 * 131 + 15 = 1980, so adding this offset keeps the brightness
// draw apart from the draw that decides whether the window is lit.
constexpr uint32_t kBrightnessKey = 40000;

uint8_t byteOf(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

WindowAtlas::WindowAtlas(const PropPalette& palette, const RenderSettings& light, uint32_t seed)
    : bands_(std::max<size_t>(palette.walls.size(), 1)), seed_(seed), litShare_(palette.litWindowShare) {
    ambient_ = rgb(light.ambientLight);
    sun_ = rgb(light.sunColor) * light.sunIntensity;
    const float len = glm::length(light.sunDirection);
    // The light's direction is negated to point at the sun. A zero direction falls back to
    // straight up, which leaves upright walls with ambient light alone.
    toSun_ = len > 0 ? -light.sunDirection / len : Vec3(0, 1, 0);
    peak_ = Vec3(0);
    // Takes the maximum per channel over four axis-aligned walls; lightFacing() reads the ambient,
    // sun and direction fields, so they are set first.
    for (const Vec3& n : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) peak_ = glm::max(peak_, lightFacing(n));
    // Keeps the division by peak_ in grid() away from zero when there is no light.
    peak_ = glm::max(peak_, Vec3(1e-3f));
    // Under a light brighter than a texel holds the baking scale stops at the brightest colour
    // (those walls then come out darker than lit ones would; the atlas is meant for the night).
    Vec3 brightest = rgb(palette.windowDark);
    for (const Color& c : palette.walls) brightest = glm::max(brightest, rgb(c));
    if (palette.walls.empty()) brightest = Vec3(1);
    // Caps the scale so that no baked channel passes 1: a brightest value of 0.5 allows a scale of
    // at most 2.
    peak_ = glm::min(peak_, 1.0f / glm::max(brightest, Vec3(1e-3f)));

    // Three wall colours give 3 * 160 + 16 = 496 texels across and 160 up.
    const int width = int(bands_) * kBandTexels + kPlainTexels, height = kBandTexels;
    texture_ = std::make_shared<Texture>("props/window_atlas", width, height);  // white to begin with
    texture_->filtered = false;  // crisp window edges up close, and the cheapest sample
    texture_->repeat = true;     // up a tall wall the band repeats
    texture_->mipmaps = true;
    for (size_t b = 0; b < bands_; ++b) {
        const Color wallAlbedo = palette.walls.empty() ? Color::white() : palette.walls[b];
        const Vec3 wall = rgb(wallAlbedo) * peak_, dark = rgb(palette.windowDark) * peak_;
        for (int row = 0; row < kCells; ++row)
            for (int col = 0; col < kCells; ++col) {
                const bool on = lit(b, col, row);
                const float k = scenery::hashRange(bandSeed(seed_, b), cellKey(col, row) + kBrightnessKey, kLitFrom, kLitTo);
                // A lit window shines by itself and keeps its brightness, while a dark one takes
                // the baked light as the wall does.
                const Vec3 window = on ? rgb(palette.windowLit) * k : dark;
                for (int ty = 0; ty < kCellTexels; ++ty)
                    for (int tx = 0; tx < kCellTexels; ++tx) {
                        const bool inWindow = tx >= kWindowFrom && tx < kWindowTo && ty >= kWindowFrom && ty < kWindowTo;
                        const Vec3 c = inWindow ? window : wall;
                        const int x = int(b) * kBandTexels + col * kCellTexels + tx;
                        const int yFromBottom = row * kCellTexels + ty;
                        // Cells count upwards but the texture's rows run from the top, so row 0
                        // from the bottom lands in row 159.
                        uint8_t* px = texture_->at(x, height - 1 - yFromBottom);
                        px[0] = byteOf(c.r);
                        px[1] = byteOf(c.g);
                        px[2] = byteOf(c.b);
                        px[3] = 255;
                    }
            }
    }
}

// The clamp at 0 leaves a surface turned from the sun with the ambient part instead of subtracting
// light.
Vec3 WindowAtlas::lightFacing(const Vec3& n) const { return ambient_ + sun_ * std::max(glm::dot(n, toSun_), 0.0f); }

Color WindowAtlas::litColor(const Color& albedo, const Vec3& normal) const {
    const Vec3 c = rgb(albedo) * lightFacing(glm::normalize(normal));
    return {c.r, c.g, c.b, albedo.a};
}

Vec4 WindowAtlas::plainRect() const {
    // Aims at the middle of the white strip, 8 texels from either side, so that neighbouring
    // texels of a band stay out of the sample.
    const float u = (float(bands_ * kBandTexels) + kPlainTexels * 0.5f) / float(texture_->width);
    return {u, 0.5f, u, 0.5f};
}

WindowAtlas::Grid WindowAtlas::grid(size_t wallColour, const Vec3& outward, int columns, int rows, uint32_t seed) const {
    const size_t band = wallColour % bands_;
    // A run of columns must stay inside its band, as the next texels across belong to another
    // colour. Rows need no upper limit, because the texture repeats upwards.
    columns = std::clamp(columns, 1, kCells);
    rows = std::max(rows, 1);
    // Ten columns leave 7 possible starts, 0 to 6. The remainder matters when the hash is exactly
    // 1, which would give 7 and wraps to 0.
    const int col0 = int(scenery::hash01(seed, 1) * float(kCells - columns + 1)) % (kCells - columns + 1);
    const int row0 = int(scenery::hash01(seed, 2) * float(kCells)) % kCells;
    const float w = float(texture_->width), h = float(texture_->height);
    const float u0 = float(int(band) * kBandTexels + col0 * kCellTexels) / w;
    const float v0 = float(row0 * kCellTexels) / h;
    // A wall facing between the four sampled directions can receive more than the peak, so the
    // tint is held at 1.
    const Vec3 k = glm::min(lightFacing(glm::normalize(outward)) / peak_, Vec3(1));
    return {{u0, v0, u0 + float(columns * kCellTexels) / w, v0 + float(rows * kCellTexels) / h}, {k.r, k.g, k.b, 1}};
}

bool WindowAtlas::lit(size_t wallColour, int column, int row) const {
    return scenery::hash01(bandSeed(seed_, wallColour % bands_), cellKey(column, row)) < litShare_;
}

Color WindowAtlas::texel(int x, int yFromBottom) const {
    const int w = texture_->width, h = texture_->height;
    // The second remainder brings negatives into range: -1 in a width of 496 becomes 495.
    x = ((x % w) + w) % w;
    yFromBottom = ((yFromBottom % h) + h) % h;
    const uint8_t* p = texture_->at(x, h - 1 - yFromBottom);
    return {float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f, float(p[3]) / 255.0f};
}

}  // namespace cc
