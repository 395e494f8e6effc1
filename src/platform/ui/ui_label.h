#pragma once
// A text widget: UTF-8 (Chinese included), an em size in units, left / centre / right alignment and
// optional wrapping to a width. The text is measured with FreeType the moment it is set, so its
// size is right before anything is drawn: without wrapping the widget is as wide as its widest
// line, with wrapping as wide as maxWidth; it is as tall as its lines. The layout is in units, so a
// label measures the same on every screen; only the pixel size its glyphs are rasterised at
// changes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/text_layout.h"
#include "platform/ui/widget.h"

namespace cc {


class UiLabel : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view t);
    float fontSize() const { return params_.fontSize; }  // em size, units
    void setFontSize(float s);
    TextAlign alignment() const { return params_.align; }
    void setAlignment(TextAlign a);
    float maxWidth() const { return params_.maxWidth; }  // 0 = one line per '\n'
    void setMaxWidth(float w);
    void setLineSpacing(float units);
    // Another face than the interface font (tests, special labels); null = the interface font.
    void setFont(const Font* f);
    const Font* font() const;

    // Width and height the text takes, units.
    Vec2 printedSize() const { return {layout_.width, layout_.height}; }
    int lineCount() const { return layout_.lineCount(); }
    const TextLayout& textLayout() const { return layout_; }
    // Em size in whole pixels the glyphs are drawn at on this screen (with the object's scale).
    int pixelSizeOn(const UiScreen& screen) const;

    void awake() override;

protected:
    void draw(UiDrawList& list, const UiScreen& screen) override;

private:
    void relayout();

    std::string text_;
    TextLayoutParams params_;
    const Font* font_ = nullptr;
    bool ownFont_ = false;
    TextLayout layout_;
    // Glyph boxes at boxesPixelSize_, one per laid glyph, refreshed when text or size changes.
    std::vector<GlyphBox> boxes_;
    int boxesPixelSize_ = 0;
};

}  // namespace cc
