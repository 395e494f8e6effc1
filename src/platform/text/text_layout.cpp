#include "platform/text/text_layout.h"

#include <algorithm>

#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace cc {

namespace {

bool isClosingPunct(char32_t c) {
    switch (c) {
        case U'，': case U'。': case U'、': case U'！': case U'？': case U'；': case U'：': case U'）':
        case U'」': case U'』': case U'》': case U'〉': case U'】': case U'”': case U'’': case U'…':
        case U',': case U'.': case U'!': case U'?': case U';': case U':': case U')':
            return true;
        default:
            return false;
    }
}

struct Metrics {
    const Font* font;
    float size;
    float advance(char32_t cp, uint32_t glyph) const {
        if (font && glyph) return font->advance(glyph, size);
        if (cp == U' ') return size * 0.3f;
        return isCjkBreakable(cp) ? size : size * 0.55f;
    }
};

// One decoded character with its advance.
struct Item {
    char32_t cp;
    uint32_t glyph;
    float advance;
};

}  // namespace

bool isCjkBreakable(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

void layoutText(const Font* font, std::string_view text, const TextLayoutParams& p, TextLayout& out) {
    out.clear();
    const float size = std::max(p.fontSize, 0.0f);
    const Metrics m{font, size};
    out.ascender = font ? font->ascender(size) : size * 0.88f;
    out.lineHeight = (font ? font->lineHeight(size) : size * 1.2f) + p.lineSpacing;

    // Decode once into a small reusable buffer of items.
    thread_local std::vector<Item> items;
    items.clear();
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = decodeUtf8(text, pos);
        if (cp == U'\r') continue;
        const uint32_t g = (font && cp != U'\n') ? font->glyphIndex(cp) : 0;
        items.push_back({cp, g, cp == U'\n' ? 0.0f : m.advance(cp, g)});
    }
    // Kerning between neighbours on the same line.
    if (font)
        for (size_t i = 1; i < items.size(); ++i)
            if (items[i - 1].glyph && items[i].glyph)
                items[i - 1].advance += font->kerning(items[i - 1].glyph, items[i].glyph, size);

    const bool wrap = p.maxWidth > 0;
    int line = 0;
    size_t lineStart = out.glyphs.size();
    float x = 0;
    // Last place on this line where a break may go: index into items and glyph count at that point.
    size_t breakItem = SIZE_MAX;
    size_t breakGlyphs = 0;
    float breakX = 0;

    // The line's width ends at its last glyph, so trailing spaces do not count.
    const auto glyphEnd = [&] {
        return out.glyphs.size() > lineStart ? out.glyphs.back().x + out.glyphs.back().advance : 0.0f;
    };
    const auto finishLine = [&](float width) {
        out.lineWidths.push_back(width);
        ++line;
        lineStart = out.glyphs.size();
        x = 0;
        breakItem = SIZE_MAX;
    };

    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.cp == U'\n') {
            finishLine(glyphEnd());
            continue;
        }
        if (it.cp == U' ' || it.cp == U'\t') {
            breakItem = i;  // break at the space, which is dropped
            breakGlyphs = out.glyphs.size();
            breakX = x;
            x += it.cp == U'\t' ? it.advance * 4 : it.advance;
            continue;
        }
        if (x > 0 && out.glyphs.size() > lineStart && (isCjkBreakable(it.cp) || isCjkBreakable(items[i - 1].cp)) &&
            !isClosingPunct(it.cp) && items[i - 1].cp != U' ') {
            breakItem = i - 1;  // break before this character, nothing dropped
            breakGlyphs = out.glyphs.size();
            breakX = x;
        }
        if (wrap && x + it.advance > p.maxWidth + 0.001f && out.glyphs.size() > lineStart) {
            if (breakItem != SIZE_MAX && breakGlyphs > lineStart) {
                // Move the glyphs after the break point to the next line.
                const float shift = [&] {
                    // the first glyph after the break starts the new line at x = 0
                    return breakGlyphs < out.glyphs.size() ? out.glyphs[breakGlyphs].x : x;
                }();
                const size_t moved = breakGlyphs;
                const float penX = x;
                finishLine(breakX);
                for (size_t k = moved; k < out.glyphs.size(); ++k) {
                    out.glyphs[k].x -= shift;
                    out.glyphs[k].line = line;
                }
                lineStart = moved;
                x = std::max(penX - shift, 0.0f);
            } else {
                finishLine(glyphEnd());  // no break opportunity: break inside the word
            }
        }
        out.glyphs.push_back({it.glyph, it.cp, x, 0, it.advance, line});
        x += it.advance;
    }
    out.lineWidths.push_back(glyphEnd());

    float widest = 0;
    for (float w : out.lineWidths) widest = std::max(widest, w);
    out.width = wrap ? p.maxWidth : widest;
    out.height = float(out.lineWidths.size()) * out.lineHeight - (out.lineWidths.empty() ? 0 : p.lineSpacing);
    for (LaidGlyph& g : out.glyphs) {
        const float lw = out.lineWidths[size_t(g.line)];
        const float slack = out.width - lw;
        if (p.align == TextAlign::Center) g.x += slack * 0.5f;
        else if (p.align == TextAlign::Right) g.x += slack;
        g.baseline = out.ascender + float(g.line) * out.lineHeight;
    }
}

}  // namespace cc
