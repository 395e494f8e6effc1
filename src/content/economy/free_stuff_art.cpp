#include "content/economy/free_stuff_art.h"

#include <array>

#include "content/toolkit/icon_painter.h"
#include "content/toolkit/text_painter.h"
#include "content/toolkit/texture_painter.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_system.h"

namespace cc {

namespace {

constexpr int kFreeStuffArtSize = 128;
const Color kFreeStuffArtWhite(1, 1, 1);

std::shared_ptr<Sprite> finishFreeStuffSprite(const char* name, const TexturePainter& p) {
    return makeSprite(name, p.build(name, true, false, false), 0, 0, float(p.width()), float(p.height()));
}

// A bold lower-case "f" at the bottom right of a blue tile.
std::shared_ptr<Sprite> facebookIcon(World& world) {
    TexturePainter p(kFreeStuffArtSize, kFreeStuffArtSize);
    p.roundedRect(4, 4, 120, 120, 26, Color(0.23f, 0.35f, 0.6f));
    const Font* font = UiSystem::ensure(world).font();
    for (float dx : {0.0f, 1.5f, 3.0f})  // three passes thicken the stroke
        paintText(p, font, "f", {28 + dx, -8}, 112, kFreeStuffArtWhite, TextAlign::Center, 80);
    return finishFreeStuffSprite("ui/free_stuff/facebook", p);
}

// A camera outline: a rounded square, a lens ring and a flash dot, on a warm gradient.
std::shared_ptr<Sprite> instagramIcon() {
    TexturePainter p(kFreeStuffArtSize, kFreeStuffArtSize);
    TexturePainter g(kFreeStuffArtSize, kFreeStuffArtSize);
    g.linearGradient({0, 128}, {128, 0}, Color(0.98f, 0.7f, 0.2f), Color(0.75f, 0.15f, 0.6f));
    p.roundedRect(4, 4, 120, 120, 30, kFreeStuffArtWhite);
    for (int y = 0; y < kFreeStuffArtSize; ++y)
        for (int x = 0; x < kFreeStuffArtSize; ++x) {
            const Color mask = p.pixel(x, y);
            p.blend(x, y, g.pixel(x, y).withAlpha(mask.a), 1);
        }
    p.roundedRectOutline(26, 26, 76, 76, 22, 9, kFreeStuffArtWhite);
    p.ring({64, 64}, 17, 9, kFreeStuffArtWhite);
    p.circle({88, 40}, 6, kFreeStuffArtWhite);
    return finishFreeStuffSprite("ui/free_stuff/instagram", p);
}

// A play triangle on a wide red rounded screen.
std::shared_ptr<Sprite> youtubeIcon() {
    TexturePainter p(kFreeStuffArtSize, kFreeStuffArtSize);
    p.roundedRect(4, 22, 120, 84, 24, Color(0.88f, 0.1f, 0.1f));
    const std::array<Vec2, 3> play = {Vec2(52, 44), Vec2(52, 84), Vec2(86, 64)};
    p.polygon(play, kFreeStuffArtWhite);
    return finishFreeStuffSprite("ui/free_stuff/youtube", p);
}

// A film-strip tile with a play triangle: a video for cash.
std::shared_ptr<Sprite> videoIcon() {
    TexturePainter p(kFreeStuffArtSize, kFreeStuffArtSize);
    p.roundedRect(4, 14, 120, 100, 18, Color(0.1f, 0.12f, 0.18f));
    for (int i = 0; i < 6; ++i) {
        p.roundedRect(14 + i * 18.5f, 20, 10, 10, 2, Color(0.85f, 0.88f, 0.95f));
        p.roundedRect(14 + i * 18.5f, 98, 10, 10, 2, Color(0.85f, 0.88f, 0.95f));
    }
    paintIcon(p, Icon::Play, {66, 64}, 50, Color(0.45f, 0.95f, 0.35f));
    return finishFreeStuffSprite("ui/free_stuff/video", p);
}

// The taken mark: a white tick on a green disc with a dark rim.
std::shared_ptr<Sprite> takenMark() {
    TexturePainter p(kFreeStuffArtSize, kFreeStuffArtSize);
    p.circle({64, 64}, 60, Color(0.05f, 0.2f, 0.05f, 0.8f));
    p.circle({64, 64}, 54, Color(0.3f, 0.75f, 0.2f));
    paintIcon(p, Icon::Check, {64, 66}, 70, kFreeStuffArtWhite);
    return finishFreeStuffSprite("ui/free_stuff/check", p);
}

// A gift box with a ribbon and a bow.
std::shared_ptr<Sprite> giftIcon() {
    TexturePainter p(kFreeStuffArtSize, kFreeStuffArtSize);
    const Color box(0.95f, 0.25f, 0.2f), lid(1, 0.35f, 0.28f), ribbon(1, 0.85f, 0.2f);
    p.roundedRect(18, 58, 92, 60, 6, box);
    p.roundedRect(10, 40, 108, 24, 6, lid);
    p.rect(56, 40, 16, 78, ribbon);
    p.ring({48, 30}, 13, 7, ribbon);
    p.ring({80, 30}, 13, 7, ribbon);
    p.circle({64, 38}, 8, ribbon);
    return finishFreeStuffSprite("ui/free_stuff/gift", p);
}

}  // namespace

void registerFreeStuffArt(World& world) {
    ResourceStore<Sprite>& s = world.resources().sprites();
    s.add("ui/free_stuff/facebook", [&world](std::string_view) { return facebookIcon(world); });
    s.add("ui/free_stuff/instagram", [](std::string_view) { return instagramIcon(); });
    s.add("ui/free_stuff/youtube", [](std::string_view) { return youtubeIcon(); });
    s.add("ui/free_stuff/video", [](std::string_view) { return videoIcon(); });
    s.add("ui/free_stuff/check", [](std::string_view) { return takenMark(); });
    s.add("ui/free_stuff/gift", [](std::string_view) { return giftIcon(); });
}

}  // namespace cc
