#pragma once
// One FreeType face: glyph look-up, design metrics for layout and glyph bitmaps for the renderer's
// atlas. Layout works in "size units" (the em square is `size` units tall, whatever the screen), so a
// label measures the same before and after anything is drawn; bitmaps are rasterised at whole pixel
// sizes. The face is used from the main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

// Coverage bitmap of one glyph at one pixel size.
struct GlyphBitmap {
    int width = 0;                 // pixels
    int height = 0;                // pixels
    int bearingX = 0;              // pixels from the pen to the bitmap's left edge
    int bearingY = 0;              // pixels from the baseline up to the bitmap's top edge
    float advance = 0;             // pixels to the next pen position
    std::vector<uint8_t> alpha;    // width * height coverage bytes, rows from the top
};

// The box a glyph's bitmap covers at one pixel size, relative to the pen on the baseline (y up).
struct GlyphBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels
};

class Font {
public:
    // nullptr when the file is missing or not a font. faceIndex -1 picks the Simplified Chinese face
    // of a collection (".ttc"), else the first.
    static std::unique_ptr<Font> load(const std::string& path, int faceIndex = -1);
    // The first font of defaultFontPaths() that loads; nullptr when none does.
    static std::unique_ptr<Font> loadDefault();
    // The CJK-capable fonts tried at start, best first (Noto Sans CJK, WenQuanYi, Droid fallback).
    static const std::vector<std::string>& defaultFontPaths();

    ~Font();
    Font(const Font&) = delete;  // owns the FreeType library and face
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    const std::string& familyName() const { return family_; }

    uint32_t glyphIndex(char32_t codepoint) const;  // 0 when the font lacks the character
    bool hasGlyph(char32_t codepoint) const { return glyphIndex(codepoint) != 0; }

    // Design metrics scaled to an em of `size` units.
    float advance(uint32_t glyph, float size) const;
    float kerning(uint32_t left, uint32_t right, float size) const;  // 0 without a kerning table
    float ascender(float size) const;    // above the baseline, positive
    float descender(float size) const;   // below the baseline, negative
    float lineHeight(float size) const;  // baseline to baseline

    // Hinted bitmap box at a pixel size (cached; the renderer's quads use it).
    GlyphBox glyphBox(uint32_t glyph, int pixelSize) const;
    // Renders the glyph's coverage at a pixel size (1..512); false for a bad size or glyph.
    bool rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, std::string path);
    bool setPixelSize(int px) const;

    std::unique_ptr<Impl> impl_;
    std::string path_;
    std::string family_;
    float unitsPerEm_ = 1000;
    float ascender_ = 880, descender_ = -120, height_ = 1200;  // font units
    mutable std::unordered_map<uint32_t, float> advances_;      // font units, by glyph
    mutable std::unordered_map<char32_t, uint32_t> indices_;
    mutable std::unordered_map<uint64_t, GlyphBox> boxes_;      // by glyph << 16 | pixel size
    mutable int currentPixelSize_ = 0;
};

}  // namespace cc
