/*
 * Paints the mode buttons' pictures from simple shapes and adds them to the sprite resources.
 * Registration only stores one closure per table row; when it is called, it makes a canvas of that
 * row's size, hands it to the row's paint function and wraps the result as a sprite. Most scenes
 * start with road(), which covers the whole canvas, and then put arrows, cars and props on top, so
 * the order of calls is the layering. Coordinates are canvas pixels with y growing downwards.
 */
#include "content/modeselect/mode_pictures.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "content/toolkit/icon_painter.h"
#include "content/toolkit/texture_painter.h"
#include "platform/engine/world.h"

namespace cc {

namespace mode_art {

constexpr int kW = 256, kH = 128;
const Color kAsphalt(0.22f, 0.23f, 0.27f), kLine(0.95f, 0.95f, 0.92f), kYellowLine(1, 0.78f, 0.1f);

// A road running into the distance: a trapezoid with its lane lines, over a dusk sky.
void road(TexturePainter& p, const Color& sky, const Color& ground) {
    // The gradient ends at 60 while the ground starts at 58, so the overlap leaves no gap at the
    // horizon. The lower sky colour is 60% of the sky plus a warm offset: kDusk (0.16, 0.22, 0.45)
    // becomes about (0.45, 0.38, 0.47).
    p.linearGradient({0, 0}, {0, 60}, sky, Color(sky.r * 0.6f + 0.35f, sky.g * 0.6f + 0.25f, sky.b * 0.6f + 0.2f));
    p.rect(0, 58, kW, kH - 58, ground);
    const std::array<Vec2, 4> tarmac = {Vec2(112, 58), Vec2(144, 58), Vec2(236, kH), Vec2(20, kH)};
    p.polygon(tarmac, kAsphalt);
    for (int i = 1; i < 4; ++i) {
        // Three separators cut the tarmac into four equal lanes: its far edge is 32 wide (112 to
        // 144), giving 8 per lane, and its near edge 216 wide (20 to 236), giving 54. These
        // numbers must change together with the trapezoid above.
        const float top = 112 + 8.0f * float(i), bottom = 20 + 54.0f * float(i);
        for (float s = 0; s < 1; s += 0.2f) {
            const float a = s, b = s + 0.1f;
            // a and b are fractions of the way from the horizon (0) to the bottom edge (1), with
            // 70 being kH - 58. Half of each 0.2 step is painted, and the stroke widens towards
            // the viewer.
            p.line({top + (bottom - top) * a, 58 + 70 * a}, {top + (bottom - top) * b, 58 + 70 * b}, 1 + 2.5f * a, kLine);
        }
    }
}

// A car seen from behind: body, rear window and lamps.
void carFromBehind(TexturePainter& p, float cx, float bottom, float w, const Color& body) {
    // All the proportions follow from the width, so a smaller w with a higher bottom reads as a
    // car further away. A width of 64 gives a body 35.2 high; the wheels reach 2 pixels below the
    // given bottom.
    const float h = w * 0.55f;
    p.roundedRect(cx - w / 2, bottom - h, w, h, w * 0.12f, body);
    p.roundedRect(cx - w * 0.36f, bottom - h * 0.95f, w * 0.72f, h * 0.38f, w * 0.06f, Color(0.12f, 0.16f, 0.24f));
    p.rect(cx - w / 2 + 2, bottom - h * 0.42f, w * 0.2f, h * 0.14f, Color(0.95f, 0.12f, 0.08f));
    p.rect(cx + w / 2 - 2 - w * 0.2f, bottom - h * 0.42f, w * 0.2f, h * 0.14f, Color(0.95f, 0.12f, 0.08f));
    p.rect(cx - w * 0.45f, bottom - 2, w * 0.2f, 4, Color(0.05f, 0.05f, 0.05f));
    p.rect(cx + w * 0.25f, bottom - 2, w * 0.2f, 4, Color(0.05f, 0.05f, 0.05f));
}

void arrow(TexturePainter& p, Vec2 at, float size, bool up, const Color& c) {
    // The given point is where head and shaft meet, not the centre. With size 14 at y 86, an up
    // arrow has its tip at 72 and its shaft running down to 98.6; a down arrow mirrors this.
    const float d = up ? -1.0f : 1.0f;
    const std::array<Vec2, 3> head = {Vec2(at.x, at.y + d * size), Vec2(at.x - size * 0.7f, at.y), Vec2(at.x + size * 0.7f, at.y)};
    p.polygon(head, c);
    p.rect(at.x - size * 0.25f, up ? at.y : at.y - size * 0.9f, size * 0.5f, size * 0.9f, c);
}

const Color kDusk(0.16f, 0.22f, 0.45f), kGrass(0.2f, 0.36f, 0.2f);

void oneWay(TexturePainter& p) {
    road(p, kDusk, kGrass);
    for (float x : {70.0f, 128.0f, 186.0f}) arrow(p, {x, 86}, 14, true, Color(1, 1, 1, 0.85f));
    carFromBehind(p, 150, 124, 64, Color(0.9f, 0.2f, 0.12f));
}

void twoWay(TexturePainter& p) {
    road(p, kDusk, kGrass);
    // The two yellow lines spread from 3 pixels apart at the horizon to 9 at the bottom, on either
    // side of road()'s middle separator, which stays at x 128 all the way down.
    p.line({127, 58}, {124, kH}, 3, kYellowLine);
    p.line({130, 58}, {133, kH}, 3, kYellowLine);
    arrow(p, {70, 92}, 14, false, Color(1, 1, 1, 0.85f));
    arrow(p, {186, 92}, 14, true, Color(1, 1, 1, 0.85f));
    carFromBehind(p, 100, 96, 34, Color(0.95f, 0.85f, 0.2f));
    carFromBehind(p, 176, 124, 64, Color(0.9f, 0.2f, 0.12f));
}

void timeTrial(TexturePainter& p) {
    road(p, Color(0.35f, 0.22f, 0.4f), Color(0.3f, 0.3f, 0.22f));
    const Vec2 c(200, 62);
    p.circle(c, 40, Color(0.05f, 0.06f, 0.1f, 0.6f));
    p.circle(c, 36, Color(0.97f, 0.97f, 0.95f));
    p.ring(c, 36, 5, Color(0.95f, 0.55f, 0.05f));
    // The knob spans y 12 to 22 and so stands on the top of the dark disc, whose radius of 40
    // around y 62 also reaches 22.
    p.rect(c.x - 6, c.y - 50, 12, 10, Color(0.95f, 0.55f, 0.05f));
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) / 12 * 6.2831853f;
        // With y growing downwards, (sin a, -cos a) starts at twelve o'clock and turns clockwise:
        // i = 3 gives (1, 0), the three o'clock mark.
        p.line(c + Vec2(std::sin(a), -std::cos(a)) * 26.0f, c + Vec2(std::sin(a), -std::cos(a)) * 31.0f, 2, Color(0.2f, 0.2f, 0.25f));
    }
    p.line(c, c + Vec2(0, -24), 3, Color(0.15f, 0.15f, 0.2f));
    p.line(c, c + Vec2(17, 8), 3, Color(0.86f, 0.16f, 0.12f));
    carFromBehind(p, 96, 124, 64, Color(0.2f, 0.45f, 0.9f));
}

void relax(TexturePainter& p) {
    road(p, Color(0.45f, 0.65f, 0.9f), Color(0.3f, 0.55f, 0.25f));
    p.circle({210, 26}, 16, Color(1, 0.9f, 0.45f));
    for (float x : {20.0f, 42.0f, 226.0f, 246.0f}) {
        p.rect(x - 2, 52, 4, 16, Color(0.35f, 0.22f, 0.12f));
        // The crown reaches down to y 57 and is painted after the trunk, which starts at 52, so it
        // hides the trunk's top end.
        p.circle({x, 46}, 11, Color(0.2f, 0.5f, 0.2f));
    }
    carFromBehind(p, 128, 124, 64, Color(0.25f, 0.7f, 0.35f));
}

void daily(TexturePainter& p) {
    p.linearGradient({0, 0}, {0, float(kH)}, Color(0.35f, 0.16f, 0.05f), Color(0.12f, 0.06f, 0.03f));
    // a calendar page with a coin on it
    p.roundedRect(54, 18, 92, 96, 10, Color(0.97f, 0.96f, 0.92f));
    p.roundedRect(54, 18, 92, 28, 10, Color(0.86f, 0.16f, 0.12f));
    // A square-cornered strip over the lower part of the red header hides its bottom rounding, so
    // the header meets the page in a straight line while its top corners stay round.
    p.rect(54, 34, 92, 12, Color(0.86f, 0.16f, 0.12f));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.rect(62 + float(c) * 20, 54 + float(r) * 18, 14, 11, Color(0.75f, 0.76f, 0.8f));
    paintIcon(p, Icon::Coin, {182, 74}, 62, Color(1, 0.76f, 0.1f));
    // the daily run's ambulance light bar
    p.roundedRect(160, 20, 20, 12, 4, Color(0.9f, 0.12f, 0.1f));
    p.roundedRect(184, 20, 20, 12, 4, Color(0.15f, 0.4f, 1));
}

void police(TexturePainter& p) {
    road(p, Color(0.05f, 0.07f, 0.18f), Color(0.12f, 0.14f, 0.16f));
    p.radialGradient({86, 70}, 60, Color(0.9f, 0.1f, 0.1f, 0.55f), Color(0.9f, 0.1f, 0.1f, 0));
    p.radialGradient({170, 70}, 60, Color(0.1f, 0.3f, 1, 0.55f), Color(0.1f, 0.3f, 1, 0));
    carFromBehind(p, 128, 124, 70, Color(0.95f, 0.95f, 0.97f));
    p.roundedRect(108, 80, 18, 8, 3, Color(1, 0.15f, 0.1f));
    p.roundedRect(130, 80, 18, 8, 3, Color(0.2f, 0.45f, 1));
    carFromBehind(p, 128, 84, 30, Color(0.15f, 0.15f, 0.18f));
}

void lock(TexturePainter& p) { paintIcon(p, Icon::Lock, {64, 64}, 110, Color(1, 1, 1)); }

// The size serves both as the canvas size and as the sprite's size. The paint functions use fixed
// coordinates, so changing a size here does not rescale the drawing.
struct Picture {
    const char* name;
    int w, h;
    void (*paint)(TexturePainter&);
};

constexpr Picture kPictures[] = {
    {"one_way", kW, kH, oneWay}, {"two_way", kW, kH, twoWay}, {"time_trial", kW, kH, timeTrial},
    {"relax", kW, kH, relax},    {"daily", kW, kH, daily},    {"police", kW, kH, police},
    {"lock", 128, 128, lock},
};

}  // namespace mode_art

void registerModePictures(World& world) {
    for (const mode_art::Picture& pic : mode_art::kPictures) {
        const std::string path = std::string("ui/modes/") + pic.name;
        // The row and path are captured by value because the closure outlives this loop pass.
        // Copying the row copies only the name pointer, which is fine for a string literal.
        world.resources().sprites().add(path, [pic, path](std::string_view) {
            TexturePainter p(pic.w, pic.h);
            pic.paint(p);
            return makeSprite(path, p.build(path, true, false, false), 0, 0, float(pic.w), float(pic.h));
        });
    }
}

}  // namespace cc
