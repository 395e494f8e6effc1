#pragma once
// Glyph coverage bitmaps of the interface's labels packed into one single-channel texture. A glyph
// is rasterised by its font at the exact pixel size it is drawn at, so text is crisp at any screen
// size; rows of glyphs are packed in shelves. When the atlas is full it grows once to 2048 pixels,
// after that it starts over (the glyphs of the next frames are packed again).

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "platform/engine/math.h"
#include "platform/text/font.h"

namespace cc {

class GlyphAtlas {
public:
    GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;  // owns a GL texture
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // Atlas rectangle (u0, v0, u1, v1; v from the top) of a glyph; false when the glyph has no
    // pixels (a space) or cannot be rasterised.
    bool find(const Font& font, uint32_t glyph, int pixelSize, Vec4& uv);
    GLuint texture() const { return texture_; }
    int size() const { return size_; }
    size_t glyphCount() const { return entries_.size(); }
    // True once since the atlas was cleared: rectangles found before are no longer valid.
    bool takeReset();

private:
    struct Entry {
        Vec4 uv;
        bool empty;
    };
    bool place(int w, int h, int& x, int& y);
    void reset(int newSize);

    GLuint texture_ = 0;
    int size_ = 1024;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool wasReset_ = false;
    std::unordered_map<uint64_t, Entry> entries_;
    std::unordered_map<const Font*, uint32_t> fontIds_;
    GlyphBitmap bitmap_;  // reused for every rasterisation
};

}  // namespace cc
