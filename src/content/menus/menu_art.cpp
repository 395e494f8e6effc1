/*
 * Paints the logo, the title backdrop and the language flags in code and wraps each one in a
 * sprite. registerMenuArt only stores a callback under each sprite name, and the painting happens
 * when that callback runs. Each painter works on its own canvas in pixels with y running down, and
 * later shapes cover earlier ones, so the order of the drawing calls matters. The logo alone needs
 * the world, because its text uses the font of that world's UiSystem.
 */
#include "content/menus/menu_art.h"

#include <array>
#include <cmath>

#include "content/toolkit/text_painter.h"
#include "content/toolkit/texture_painter.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_system.h"

namespace cc {

namespace {

const Color kOrange(1.0f, 0.55f, 0.05f);
const Color kRed(0.9f, 0.12f, 0.08f);
const Color kWhite(1, 1, 1);

// A low sports car in profile, facing right, in a box of w × h pixels at (x, y).
void paintCarProfile(TexturePainter& p, float x, float y, float w, float h, const Color& c) {
    // The outline is given in fractions of the box, so the car stretches with w and h. In the
    // logo's box of 420 × 170 at (330, 50), the roof point (0.62, 0.08) lands at about (590, 64).
    const std::array<Vec2, 12> body = {
        Vec2(x, y + h * 0.78f),          Vec2(x + w * 0.02f, y + h * 0.5f), Vec2(x + w * 0.2f, y + h * 0.42f),
        Vec2(x + w * 0.36f, y + h * 0.12f), Vec2(x + w * 0.62f, y + h * 0.08f), Vec2(x + w * 0.8f, y + h * 0.36f),
        Vec2(x + w * 0.98f, y + h * 0.46f), Vec2(x + w, y + h * 0.7f),     Vec2(x + w * 0.96f, y + h * 0.8f),
        Vec2(x + w * 0.5f, y + h * 0.82f),  Vec2(x + w * 0.2f, y + h * 0.82f), Vec2(x + w * 0.02f, y + h * 0.82f)};
    p.polygon(body, c);
    const std::array<Vec2, 4> window = {Vec2(x + w * 0.38f, y + h * 0.2f), Vec2(x + w * 0.6f, y + h * 0.17f),
                                        Vec2(x + w * 0.73f, y + h * 0.38f), Vec2(x + w * 0.3f, y + h * 0.4f)};
    p.polygon(window, Color(0.1f, 0.12f, 0.18f));
    // Both radii come from h alone, so the wheels stay round whatever the box's proportions. A
    // tyre reaches down to 0.82 + 0.17 = 0.99 of the height, just inside the box.
    for (float cx : {0.22f, 0.78f}) {
        p.circle({x + w * cx, y + h * 0.82f}, h * 0.17f, Color(0.08f, 0.08f, 0.1f));
        p.circle({x + w * cx, y + h * 0.82f}, h * 0.08f, Color(0.75f, 0.77f, 0.8f));
    }
}

std::shared_ptr<Sprite> logo(World& world) {
    const int w = 1024, h = 512;
    TexturePainter p(w, h);
    // Speed streaks behind the car.
    for (int i = 0; i < 5; ++i) {
        // Each streak starts 30 pixels further right and 26 lower than the one before, and is
        // thinner and fainter. The last one (i = 4) runs from x = 180 at y = 204, 5 pixels wide
        // with alpha 0.37. They are painted before the car so that it covers them where they
        // overlap.
        const float y = 100 + i * 26.0f;
        p.line({60.0f + i * 30, y}, {420.0f, y}, 9 - i, kOrange.withAlpha(0.85f - i * 0.12f));
    }
    paintCarProfile(p, 330, 50, 420, 170, kWhite);
    p.line({300, 244}, {860, 244}, 5, kRed);
    const Font* font = UiSystem::ensure(world).font();
    // The Chinese name with an orange shadow, the English name below.
    paintText(p, font, "极速超车", {196, 270}, 128, kOrange.withAlpha(0.9f), TextAlign::Center, 640);
    // The white text goes on after the orange copy and 6 pixels up and left of it, which leaves
    // the orange showing at the right and bottom as a shadow.
    paintText(p, font, "极速超车", {190, 264}, 128, kWhite, TextAlign::Center, 640);
    paintText(p, font, "C L O S E   C A L L", {190, 446}, 44, kOrange, TextAlign::Center, 640);
    return makeSprite("ui/logo_closecall", p.build("ui/logo_closecall", true, false, false), 0, 0, w, h);
}

// The title page's backdrop over the 3D scene: dark bands at the top and bottom for the buttons,
// clear in the middle where the car drives.
std::shared_ptr<Sprite> vignette() {
    // The picture changes only from row to row, so 16 columns are enough. The top band fades out
    // by row 90 and the lower one starts at row 150, which leaves the rows between them clear.
    const int w = 16, h = 256;
    TexturePainter p(w, h);
    p.linearGradient({0, 0}, {0, 90}, Color(0.02f, 0.03f, 0.08f, 0.85f), Color(0.02f, 0.03f, 0.08f, 0));
    // The lower gradient gets its own canvas and is blended in from row 150 down, so it cannot
    // touch the rows above. Its alpha grows from 0 to 0.9; at row 203, halfway, it is 0.45.
    TexturePainter bottom(w, h);
    bottom.linearGradient({0, 150}, {0, float(h)}, Color(0.02f, 0.03f, 0.08f, 0), Color(0.02f, 0.03f, 0.08f, 0.9f));
    for (int y = 150; y < h; ++y)
        for (int x = 0; x < w; ++x) p.blend(x, y, bottom.pixel(x, y));
    return makeSprite("ui/menu_vignette", p.build("ui/menu_vignette", true, false, false), 0, 0, w, h);
}

// The bands run left to right when vertical is set, otherwise top to bottom. The language string
// is both the end of the sprite name and the key flag() compares to choose an emblem, so a changed
// spelling must be changed in both places.
struct FlagRecipe {
    const char* language;
    Color a, b, c;  // three bands (or the field and its emblem)
    bool vertical;
};

// Simple three-band flags for the language switch; the emblem flags use their field colours.
constexpr FlagRecipe kFlags[] = {
    {"Turkish", {0.89f, 0.04f, 0.09f, 1}, {1, 1, 1, 1}, {0.89f, 0.04f, 0.09f, 1}, true},
    {"English", {0.0f, 0.14f, 0.49f, 1}, {1, 1, 1, 1}, {0.81f, 0.08f, 0.17f, 1}, false},
    {"German", {0, 0, 0, 1}, {0.87f, 0, 0, 1}, {1, 0.81f, 0, 1}, false},
    {"French", {0, 0.14f, 0.58f, 1}, {1, 1, 1, 1}, {0.93f, 0.16f, 0.22f, 1}, true},
    {"Italian", {0, 0.57f, 0.27f, 1}, {1, 1, 1, 1}, {0.81f, 0.17f, 0.21f, 1}, true},
    {"Russian", {1, 1, 1, 1}, {0, 0.22f, 0.65f, 1}, {0.84f, 0.17f, 0.12f, 1}, false},
    {"Polish", {1, 1, 1, 1}, {1, 1, 1, 1}, {0.86f, 0.08f, 0.24f, 1}, false},
    {"Spanish", {0.67f, 0.08f, 0.11f, 1}, {0.95f, 0.75f, 0, 1}, {0.67f, 0.08f, 0.11f, 1}, false},
    {"Hungarian", {0.8f, 0.16f, 0.2f, 1}, {1, 1, 1, 1}, {0.27f, 0.44f, 0.26f, 1}, false},
    {"Dutch", {0.68f, 0.11f, 0.16f, 1}, {1, 1, 1, 1}, {0.13f, 0.28f, 0.55f, 1}, false},
    {"Brazilian_Portuguese", {0, 0.61f, 0.23f, 1}, {1, 0.87f, 0, 1}, {0, 0.61f, 0.23f, 1}, false},
    {"Swedish", {0, 0.42f, 0.66f, 1}, {1, 0.8f, 0, 1}, {0, 0.42f, 0.66f, 1}, false},
    {"Arabic", {0, 0.45f, 0.2f, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, false},
    {"Chinese", {0.87f, 0.16f, 0.06f, 1}, {0.87f, 0.16f, 0.06f, 1}, {0.87f, 0.16f, 0.06f, 1}, false},
    {"Japanese", {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, false},
    {"Korean", {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, false},
};

std::shared_ptr<Sprite> flag(const FlagRecipe& f) {
    const int w = 96, h = 64;
    TexturePainter p(w, h);
    const Color bands[3] = {f.a, f.b, f.c};
    for (int i = 0; i < 3; ++i) {
        // Each band is one pixel longer than a third so that no seam shows where an edge falls
        // between pixels, as at 64 / 3 = 21.33. The next band paints over the extra pixel, and the
        // last band's falls outside the canvas.
        if (f.vertical) p.rect(i * w / 3.0f, 0, w / 3.0f + 1, h, bands[i]);
        else p.rect(0, i * h / 3.0f, w, h / 3.0f + 1, bands[i]);
    }
    // Emblems go on after the bands; a language without a branch here keeps its plain three bands.
    const std::string lang = f.language;
    if (lang == "Chinese") {
        p.circle({22, 20}, 9, Color(1, 0.87f, 0));
        // Four small discs in an arc to the right of the large one stand for the small stars.
        for (Vec2 c : {Vec2(40, 8), Vec2(46, 16), Vec2(46, 27), Vec2(40, 34)}) p.circle(c, 3, Color(1, 0.87f, 0));
    } else if (lang == "Japanese") {
        // This recipe's three bands are all white, so together they form the plain field under the
        // disc.
        p.circle({48, 32}, 18, Color(0.74f, 0, 0.18f));
    } else if (lang == "Korean") {
        p.circle({48, 32}, 16, Color(0.8f, 0.05f, 0.2f));
        p.rect(32, 32, 32, 16, Color(0, 0.2f, 0.6f));
    } else if (lang == "Turkish") {
        p.circle({40, 32}, 14, Color(1, 1, 1));
        p.circle({44, 32}, 11, Color(0.89f, 0.04f, 0.09f));
    } else if (lang == "Brazilian_Portuguese") {
        const std::array<Vec2, 4> d = {Vec2(48, 6), Vec2(88, 32), Vec2(48, 58), Vec2(8, 32)};
        p.polygon(d, Color(1, 0.87f, 0));
        p.circle({48, 32}, 13, Color(0, 0.15f, 0.46f));
    } else if (lang == "Swedish") {
        p.rect(28, 0, 12, h, Color(1, 0.8f, 0));
        p.rect(0, 26, w, 12, Color(1, 0.8f, 0));
    } else if (lang == "English") {
        p.line({0, 0}, {96, 64}, 10, Color(1, 1, 1));
        p.line({96, 0}, {0, 64}, 10, Color(1, 1, 1));
        p.rect(40, 0, 16, h, Color(0.81f, 0.08f, 0.17f));
        p.rect(0, 24, w, 16, Color(0.81f, 0.08f, 0.17f));
    }
    // The translucent dark outline is drawn last, over bands and emblem, and keeps the edge of a
    // white flag visible on a light page.
    p.roundedRectOutline(0.5f, 0.5f, w - 1.0f, h - 1.0f, 4, 2, Color(0, 0, 0, 0.35f));
    const std::string name = "ui/flags/" + lang;
    return makeSprite(name, p.build(name, true, false, false), 0, 0, w, h);
}

}  // namespace

// The logo's callback holds the world by reference, so it must not be called after that world is
// gone.
void registerMenuArt(World& world) {
    world.resources().sprites().add("ui/logo_closecall", [&world](std::string_view) { return logo(world); });
    world.resources().sprites().add("ui/menu_vignette", [](std::string_view) { return vignette(); });
    // The callback captures a reference to the table entry itself, which lives as long as the
    // program. Looping over copies instead would leave every callback with a dangling reference.
    for (const FlagRecipe& f : kFlags)
        world.resources().sprites().add(std::string("ui/flags/") + f.language, [&f](std::string_view) { return flag(f); });
}

}  // namespace cc
