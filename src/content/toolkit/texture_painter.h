#pragma once
// Paints textures and sprites for the game's content: noise, gradients, stripes, rounded shapes,
// lines, polygons and icons, anti-aliased and composited source-over. Coordinates are pixels with
// y down from the top-left corner of the image (pixel centres at +0.5), as image editors count.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"

namespace cc {

class TexturePainter {
public:
    TexturePainter(int width, int height, const Color& fill = Color::clear());
    int width() const { return w_; }
    int height() const { return h_; }

    void fill(const Color& c);
    // Composites c over the pixel with the given coverage 0..1; pixels outside are ignored.
    void blend(int x, int y, const Color& c, float coverage = 1);
    Color pixel(int x, int y) const;  // clear outside the image

    // Fractal value noise from a to b: cell is the size of the coarsest octave in pixels; tiles
    // seamlessly when the image size is a multiple of the cell.
    void noise(const Color& a, const Color& b, float cell, int octaves, uint32_t seed, float opacity = 1);
    void linearGradient(Vec2 from, Vec2 to, const Color& a, const Color& b);
    void radialGradient(Vec2 centre, float radius, const Color& inner, const Color& outer);
    // Parallel bands `width` pixels wide every `period` pixels, at angleDegrees from vertical.
    void stripes(float period, float width, float angleDegrees, const Color& c, float offset = 0);

    void rect(float x, float y, float w, float h, const Color& c);
    void roundedRect(float x, float y, float w, float h, float radius, const Color& c);
    void roundedRectOutline(float x, float y, float w, float h, float radius, float thickness, const Color& c);
    void circle(Vec2 centre, float radius, const Color& c);
    void ring(Vec2 centre, float radius, float thickness, const Color& c);
    void line(Vec2 a, Vec2 b, float thickness, const Color& c);
    // A filled polygon (any winding; self-crossings by the even-odd rule).
    void polygon(std::span<const Vec2> points, const Color& c);
    // Any shape given by its signed distance (negative inside, in pixels) over a pixel box.
    void shape(float x0, float y0, float x1, float y1, const std::function<float(Vec2)>& distance, const Color& c);

    std::shared_ptr<Texture> build(std::string name, bool filtered = true, bool repeat = false, bool mipmaps = true) const;

private:
    int w_, h_;
    std::vector<Color> px_;  // straight (not premultiplied) colour
};

// A sprite over a pixel rectangle of a texture (y from the top); border insets in pixels
// (left, bottom, right, top) make it a 9-slice.
std::shared_ptr<Sprite> makeSprite(std::string name, std::shared_ptr<Texture> texture, float x, float y, float w,
                                   float h, const Vec4& border = {0, 0, 0, 0});

// A rounded panel as a 9-slice sprite of its own texture: fill, optional outline.
std::shared_ptr<Sprite> panelSprite(std::string name, int size, float radius, const Color& fill,
                                    const Color& outline = Color::clear(), float outlineWidth = 0);

}  // namespace cc
