#pragma once
// Lays out UTF-8 text in size units: lines broken at '\n', wrapped to a width at spaces and between
// CJK characters (never before closing punctuation such as "，" or "。"), aligned left, centre or
// right. Without a font it falls back to estimated advances (half an em for Latin, a full em for
// CJK), so a missing font file never stops layout.

#include <cstdint>
#include <string_view>
#include <vector>

namespace cc {

class Font;

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextLayoutParams {
    float fontSize = 24;    // em size, units
    float maxWidth = 0;     // wrap width in units; 0 = no wrapping
    TextAlign align = TextAlign::Left;
    float lineSpacing = 0;  // extra units between lines
};

struct LaidGlyph {
    uint32_t glyph = 0;     // glyph index in the font (0 without one)
    char32_t codepoint = 0;
    float x = 0;            // pen position in units from the block's left edge
    float baseline = 0;     // units below the block's top edge (positive down)
    float advance = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;   // visible glyphs only (no spaces or line breaks)
    std::vector<float> lineWidths;   // units
    float width = 0;                 // widest line, or maxWidth when wrapping
    float height = 0;                // lines × line height, units
    float lineHeight = 0;
    float ascender = 0;
    int lineCount() const { return int(lineWidths.size()); }
    void clear() { glyphs.clear(); lineWidths.clear(); width = height = 0; }
};

// Reuses out's buffers.
void layoutText(const Font* font, std::string_view utf8, const TextLayoutParams& params, TextLayout& out);

// True where a line may break before c without a space (CJK ideographs, kana, full-width forms).
bool isCjkBreakable(char32_t c);

}  // namespace cc
