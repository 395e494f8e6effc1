#pragma once
// Which parts of an interface quad show one colour of their texture: the middle of a 9-sliced
// button, the long inside of its edges, the filled inside of a rounded corner, the clear outside
// of it. Those parts are drawn without sampling the texture (the colour goes into the quad's own)
// or not at all when clear, which saves a software rasteriser its most costly per-pixel step over
// most of the interface's area and draws the same pixels. Only the strips where the picture
// changes (outlines, anti-aliased rims) keep the texture.
//
// A part counts as flat when every texel any sample in it may read holds the same value: the
// bilinear neighbours at every mip level a sample of the quad's scale may pick. The answers are
// kept per texture version, rectangle and level.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/engine/math.h"

namespace cc {

struct Texture;

// A part of a quad: s runs from its left edge (u0) to its right (u1), t from its bottom edge (v1)
// to its top (v0), both 0..1. The pieces of one quad cover it exactly once.
struct TexelPiece {
    float s0, t0, s1, t1;
    bool flat;        // one colour: rgba (0..255)
    uint8_t rgba[4];
};

class FlatTexels {
public:
    // The quad with corners (bottom-left, bottom-right, top-right, top-left, pixels) showing texture
    // rectangle uv (u0, v0, u1, v1, v from the top) cut into textured and flat pieces. Valid until
    // the next call.
    std::span<const TexelPiece> split(const Texture& texture, const Vec4& uv, const Vec2 (&corners)[4]);
    // True when the whole quad, drawn pixelsWide × pixelsHigh and upright, samples one colour; rgba
    // is then that colour.
    bool find(const Texture& texture, const Vec4& uv, float pixelsWide, float pixelsHigh, uint8_t rgba[4]);
    size_t size() const { return known_.size(); }

private:
    struct Key {
        const Texture* texture;
        uint32_t version;
        float u0, v0, u1, v1;
        int lastLevel;  // the smallest mip level a sample may read
        int sizeStep[2];  // its size on the screen, roughly
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Answer {
        uint32_t first, count;  // into pieces_
    };
    class Cutter;

    std::span<const TexelPiece> lookUp(const Texture& texture, const Vec4& uv, int lastLevel, Vec2 pixels);

    std::unordered_map<Key, Answer, KeyHash> known_;
    std::vector<TexelPiece> pieces_;
    TexelPiece whole_{};  // a quad that is not cut: textured all over
};

}  // namespace cc
