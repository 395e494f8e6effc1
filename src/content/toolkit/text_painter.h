#pragma once
// Text baked into a texture (number plates, signs, decals): the text module lays the UTF-8 text
// out and the font rasterises each glyph at the pixel size; the coverage is composited in a colour.

#include <string_view>

#include "content/toolkit/texture_painter.h"
#include "platform/text/text_layout.h"

namespace cc {

class Font;

// Paints text with its block's top-left corner at topLeft (pixels, y down), em size `pixelSize`
// pixels, wrapped at maxWidth pixels when that is above 0. Returns the block's size in pixels;
// nothing is painted without a font.
Vec2 paintText(TexturePainter& p, const Font* font, std::string_view utf8, Vec2 topLeft, int pixelSize,
               const Color& c, TextAlign align = TextAlign::Left, float maxWidth = 0);

}  // namespace cc
