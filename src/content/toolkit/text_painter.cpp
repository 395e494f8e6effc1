/*
 * Lays text out in pixel units, rasterises it glyph by glyph into one reused bitmap and blends the
 * coverage into the painter.
 */
#include "content/toolkit/text_painter.h"

#include <cmath>

#include "platform/text/font.h"

namespace cc {

Vec2 paintText(TexturePainter& p, const Font* font, std::string_view utf8, Vec2 topLeft, int pixelSize,
               const Color& c, TextAlign align, float maxWidth) {
    if (!font || pixelSize <= 0) return {0, 0};
    // Laid out in pixels: one size unit per pixel.
    TextLayoutParams params;
    params.fontSize = float(pixelSize);
    params.maxWidth = maxWidth;
    params.align = align;
    TextLayout layout;
    layoutText(font, utf8, params, layout);
    GlyphBitmap bm;
    for (const LaidGlyph& g : layout.glyphs) {
        // A glyph that fails to rasterise, or whose bitmap is shorter than its stated size, is
        // skipped and the rest still painted.
        if (!font->rasterize(g.glyph, pixelSize, bm) || bm.alpha.size() < size_t(bm.width) * size_t(bm.height)) continue;
        const int x0 = int(std::lround(topLeft.x + g.x)) + bm.bearingX;
        // The bearing is subtracted because y runs down: baseline 20 and bearing 12 put the top
        // row at 8.
        const int y0 = int(std::lround(topLeft.y + g.baseline)) - bm.bearingY;
        for (int y = 0; y < bm.height; ++y)
            for (int x = 0; x < bm.width; ++x) {
                const uint8_t a = bm.alpha[size_t(y) * size_t(bm.width) + size_t(x)];
                if (a) p.blend(x0 + x, y0 + y, c, float(a) / 255.0f);
            }
    }
    return {layout.width, layout.height};
}

}  // namespace cc
