/*
 * Keeps a text laid out in units and turns it into glyph items in pixels. Each setter here that
 * changes the text, font or layout parameters ends in relayout, which measures the text and sizes
 * the widget to it. draw picks the pixel size for the current screen and scale, and reuses the
 * glyph boxes until that size or the layout changes.
 */
#include "platform/ui/ui_label.h"

#include <cmath>

#include "platform/engine/transform.h"
#include "platform/text/font.h"
#include "platform/ui/ui_system.h"

namespace cc {

void UiLabel::awake() {
    Widget::awake();
    relayout();
}

const Font* UiLabel::font() const {
    if (ownFont_) return font_;
    // The interface font; the label may be set up before its awake.
    return UiSystem::ensure(world()).font();
}

void UiLabel::setFont(const Font* f) {
    font_ = f;
    ownFont_ = f != nullptr;
    relayout();
}

void UiLabel::setText(std::string_view t) {
    // An unchanged text skips the layout, so a counter may be set every frame at the cost of a
    // comparison.
    if (t == text_) return;
    text_.assign(t);
    relayout();
}

void UiLabel::setFontSize(float s) {
    params_.fontSize = s;
    relayout();
}

void UiLabel::setAlignment(TextAlign a) {
    params_.align = a;
    relayout();
}

void UiLabel::setMaxWidth(float w) {
    params_.maxWidth = w > 0 ? w : 0;
    relayout();
}

void UiLabel::setLineSpacing(float units) {
    params_.lineSpacing = units;
    relayout();
}

void UiLabel::relayout() {
    layoutText(font(), text_, params_, layout_);
    // Marks the cached boxes stale: draw never works at size 0, so the next one refills them. The
    // glyph count alone would miss a new text of the same length.
    boxesPixelSize_ = 0;
    Widget::setSize({layout_.width, layout_.height});
}

int UiLabel::pixelSizeOn(const UiScreen& screen) const {
    // A 32 unit font at scale 1 on a screen 1080 pixels tall gives 32 × 1080 / 768 = 45 pixels. A
    // mirrored object has a negative scale, hence the absolute value.
    const float scale = std::abs(transform().lossyScale().y);
    return int(std::lround(params_.fontSize * screen.pixelsPerUnit() * scale));
}

void UiLabel::draw(UiDrawList& list, const UiScreen& screen) {
    const Font* f = font();
    if (!f || layout_.glyphs.empty()) return;
    const int px = pixelSizeOn(screen);
    // A label scaled down to almost nothing rounds to 0 pixels and is not drawn; neither is one
    // above 512.
    if (px < 1 || px > 512) return;
    if (boxesPixelSize_ != px || boxes_.size() != layout_.glyphs.size()) {
        boxes_.resize(layout_.glyphs.size());
        for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i] = f->glyphBox(layout_.glyphs[i].glyph, px);
        boxesPixelSize_ = px;
    }
    const UiRect r = localRect();
    const Mat4 m = transform().localToWorld();
    // Glyphs are rasterised for the vertical scale; a different horizontal scale stretches them.
    const Vec3 scale = transform().lossyScale();
    const float stretch = scale.y != 0 ? std::abs(scale.x / scale.y) : 1.0f;
    UiDrawItem proto;
    quadFor(r, screen, proto);  // colour and clip
    proto.kind = UiDrawItem::Kind::Glyph;
    proto.font = f;
    proto.pixelSize = px;
    for (size_t i = 0; i < layout_.glyphs.size(); ++i) {
        const LaidGlyph& g = layout_.glyphs[i];
        const GlyphBox& b = boxes_[i];
        // Glyph 0 and glyphs with an empty box add no item.
        if (!g.glyph || b.x1 <= b.x0 || b.y1 <= b.y0) continue;
        // The baseline is measured down from the top of the widget while y points up, so it is
        // subtracted from y1.
        const Vec4 pen = m * Vec4(r.x0 + g.x, r.y1 - g.baseline, 0, 1);
        // Glyphs sit on whole pixels so they stay sharp.
        const Vec2 o = screen.unitsToPixel({pen.x, pen.y});
        const Vec2 origin{std::round(o.x), std::round(o.y)};
        UiDrawItem& item = list.items.emplace_back(proto);
        item.glyph = g.glyph;
        item.corners[0] = origin + Vec2(b.x0 * stretch, b.y0);
        item.corners[1] = origin + Vec2(b.x1 * stretch, b.y0);
        item.corners[2] = origin + Vec2(b.x1 * stretch, b.y1);
        item.corners[3] = origin + Vec2(b.x0 * stretch, b.y1);
    }
}

}  // namespace cc
