/*
 * Fills the draw list with a sprite's quads. draw() takes the first case that fits: a scene wash,
 * a rounded solid, a bordered slice, then one stretched quad. The rounded and the bordered case
 * share drawSliced() and differ only in the texture and insets they hand it.
 */
#include "platform/ui/ui_sprite.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/ui/ui_system.h"

namespace cc {

void UiSprite::setSpriteName(std::string name) {
    spriteName_ = std::move(name);
    sprite_ = spriteName_.empty() ? nullptr : world().resources().sprite(spriteName_);
}

void UiSprite::makePixelPerfect() {
    if (sprite_ && sprite_->pixelSize.x > 0 && sprite_->pixelSize.y > 0) setSize(sprite_->pixelSize);
}

void UiSprite::drawSliced(UiDrawList& list, const UiScreen& screen, const UiRect& r, Vec4 in, const Texture* tex,
                          Vec4 uv, Vec4 uvIn) {
    // Insets larger than the rectangle shrink in proportion so the slices never overlap.
    const float w = r.width(), h = r.height();
    // Insets of 20 and 20 on a width of 30 get k = 0.75 and become 15 each; the middle column is
    // then empty and is skipped below.
    if (in.x + in.z > w && in.x + in.z > 0) {
        const float k = w / (in.x + in.z);
        in.x *= k;
        in.z *= k;
    }
    if (in.y + in.w > h && in.y + in.w > 0) {
        const float k = h / (in.y + in.w);
        in.y *= k;
        in.w *= k;
    }
    const float xs[4] = {r.x0, r.x0 + in.x, r.x1 - in.z, r.x1};
    const float ys[4] = {r.y0, r.y0 + in.y, r.y1 - in.w, r.y1};
    // v runs from the top of the image: the bottom row of the widget uses the largest v.
    const float us[4] = {uv.x, uv.x + uvIn.x, uv.z - uvIn.z, uv.z};
    // With uv 0..1 and v insets of 0.25 this is 1, 0.75, 0.25, 0, in step with ys, which runs
    // upwards.
    const float vs[4] = {uv.w, uv.w - uvIn.y, uv.y + uvIn.w, uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            UiDrawItem& item = list.items.emplace_back();
            quadFor({xs[i], ys[j], xs[i + 1], ys[j + 1]}, screen, item);
            item.kind = UiDrawItem::Kind::Quad;
            item.texture = tex;
            item.uv = {us[i], vs[j + 1], us[i + 1], vs[j]};
        }
}

void UiSprite::draw(UiDrawList& list, const UiScreen& screen) {
    if (washesScene) {
        list.addSceneWash(drawColor());
        return;
    }
    const UiRect r = localRect();
    if (r.width() <= 0 || r.height() <= 0) return;
    if (!sprite_ && cornerRadius_ > 0 && ui()) {
        // The radius stops at half the shorter side, so a 100 × 20 sprite gets at most 10. The uv
        // insets of one half give each corner a quarter of the round image, and the slices between
        // them stretch its centre line.
        const float rad = std::min({cornerRadius_, r.width() * 0.5f, r.height() * 0.5f});
        drawSliced(list, screen, r, {rad, rad, rad, rad}, ui()->roundedTexture(), {0, 0, 1, 1},
                   {0.5f, 0.5f, 0.5f, 0.5f});
        return;
    }
    const Texture* tex = sprite_ ? sprite_->texture.get() : nullptr;
    const Vec4 uv = sprite_ ? sprite_->uvRect : Vec4(0, 0, 1, 1);
    const bool hasBorder = sprite_ && (sprite_->border.x > 0 || sprite_->border.y > 0 || sprite_->border.z > 0 ||
                                       sprite_->border.w > 0);
    if (type_ == Type::Sliced && hasBorder && sprite_->pixelSize.x > 0 && sprite_->pixelSize.y > 0) {
        const Vec4 b = sprite_->border;
        // Uv per texture pixel: a 64 pixel wide sprite spanning 0.5 of its texture has du = 1/128,
        // so a 16 pixel border takes 0.125. borderScale changes only the size on screen, not the
        // part of the image used.
        const float du = (uv.z - uv.x) / sprite_->pixelSize.x, dv = (uv.w - uv.y) / sprite_->pixelSize.y;
        drawSliced(list, screen, r, b * borderScale, tex, uv, {b.x * du, b.y * dv, b.z * du, b.w * dv});
        return;
    }
    UiDrawItem& item = list.items.emplace_back();
    quadFor(r, screen, item);
    item.kind = UiDrawItem::Kind::Quad;
    item.texture = tex;
    item.uv = uv;
}

}  // namespace cc
