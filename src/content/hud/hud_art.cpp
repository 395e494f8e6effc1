/*
 * Paints the race HUD's pictures in code and registers each as a named sprite resource. Each
 * painter draws its layers back to front on its own canvas, since later shapes cover earlier ones,
 * and ends in a shared step that wraps the canvas as a full-size sprite. What gets registered is a
 * painting function, not a finished picture.
 */
#include "content/hud/hud_art.h"

#include "content/toolkit/icon_painter.h"
#include "content/toolkit/texture_painter.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

std::shared_ptr<Sprite> finish(const char* name, const TexturePainter& p, const Vec4& border = {0, 0, 0, 0}) {
    return makeSprite(name, p.build(name, true, false, false), 0, 0, float(p.width()), float(p.height()), border);
}

// Two stacked chevrons with a dark edge, so the arrow reads over the sky and the road.
std::shared_ptr<Sprite> scoreArrow() {
    TexturePainter p(64, 80);
    paintIcon(p, Icon::ArrowUp, {32, 42}, 62, Color(0.05f, 0.12f, 0.03f, 0.8f));
    paintIcon(p, Icon::ArrowUp, {32, 40}, 52, Color(0.45f, 0.95f, 0.25f));
    p.line({14, 70}, {50, 70}, 6, Color(0.45f, 0.95f, 0.25f, 0.8f));
    return finish("hud/score_arrow", p);
}

// A round police badge, red and blue halves, with a white arrow pointing the way.
std::shared_ptr<Sprite> policePointer(const char* name, bool up) {
    TexturePainter p(96, 96);
    p.circle({48, 48}, 46, Color(0.04f, 0.05f, 0.08f, 0.85f));
    // The function is a signed distance, negative inside radius 40: at (48, 20) it gives 28 - 40 =
    // -12. Both halves use the same circle, and the rectangle's x range, 2 to 48 or 48 to 94, cuts
    // out one side.
    p.shape(2, 2, 48, 94, [](Vec2 q) { return glm::length(q - Vec2(48, 48)) - 40; }, Color(0.85f, 0.1f, 0.1f));
    p.shape(48, 2, 94, 94, [](Vec2 q) { return glm::length(q - Vec2(48, 48)) - 40; }, Color(0.12f, 0.3f, 0.9f));
    p.ring({48, 48}, 42, 3, Color(1, 1, 1, 0.9f));
    paintIcon(p, up ? Icon::ArrowUp : Icon::ArrowDown, {48, 48}, 50, Color(1, 1, 1));
    return finish(name, p);
}

std::shared_ptr<Sprite> coin() {
    TexturePainter p(64, 64);
    p.circle({32, 34}, 29, Color(0.45f, 0.28f, 0.0f, 0.9f));
    paintIcon(p, Icon::Coin, {32, 32}, 60, Color(1, 0.78f, 0.12f));
    p.circle({24, 22}, 6, Color(1, 1, 0.85f, 0.7f));
    return finish("hud/coin", p);
}

std::shared_ptr<Sprite> controlButton() {
    const int n = 96;
    TexturePainter p(n, n);
    p.roundedRect(2, 2, n - 4, n - 4, 30, Color(1, 1, 1, 0.9f));
    p.roundedRectOutline(2, 2, n - 4, n - 4, 30, 4, Color(1, 1, 1, 1));
    // The border must cover the inset of 2 plus the radius of 30, so 34 keeps the curved corners
    // out of the stretched middle, which is 96 - 68 = 28 wide.
    const float b = 34;
    return finish("hud/control_button", p, {b, b, b, b});
}

}  // namespace

void registerHudArt(World& world) {
    ResourceStore<Sprite>& s = world.resources().sprites();
    s.add("hud/score_arrow", [](std::string_view) { return scoreArrow(); });
    s.add("hud/police_up", [](std::string_view) { return policePointer("hud/police_up", true); });
    s.add("hud/police_down", [](std::string_view) { return policePointer("hud/police_down", false); });
    s.add("hud/coin", [](std::string_view) { return coin(); });
    s.add("hud/control_button", [](std::string_view) { return controlButton(); });
}

}  // namespace cc
