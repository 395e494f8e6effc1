#pragma once
// A rectangle drawn as a solid colour, a rounded solid (cornerRadius), or a sprite resource by name
// ("ui/button_green"), stretched or 9-sliced: a sliced sprite keeps its border insets (one unit per
// texture pixel, times borderScale) and stretches only its middle, so its width can change at run
// time without distorting the corners.

#include <memory>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/ui/widget.h"

namespace cc {

class UiSprite : public Widget {
public:
    enum class Type : uint8_t { Simple, Sliced };

    const std::string& spriteName() const { return spriteName_; }
    // Looks the sprite up in the world's resources; an unknown name draws a solid rectangle.
    void setSpriteName(std::string name);
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    const Sprite* sprite() const { return sprite_.get(); }

    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    float cornerRadius() const { return cornerRadius_; }  // units; > 0 rounds a solid sprite
    void setCornerRadius(float r) { cornerRadius_ = r; }
    float borderScale = 1;  // units per sprite border pixel
    // A full-screen wash over the 3D scene (a tint such as the dirty lens): drawn as the draw
    // list's scene wash in its colour and alpha instead of as quads, so it must cover the screen
    // and lie under every other widget; its size, sprite and corners are not drawn.
    bool washesScene = false;

    // The sprite's own size in texture pixels (one unit each); the current size without a sprite.
    void makePixelPerfect();

protected:
    void draw(UiDrawList& list, const UiScreen& screen) override;

    // Emits the 3 × 3 slices of r with insets (left, bottom, right, top) in units and the matching
    // uv insets; zero-sized slices are skipped.
    void drawSliced(UiDrawList& list, const UiScreen& screen, const UiRect& r, Vec4 insets, const Texture* tex,
                    Vec4 uv, Vec4 uvInsets);

private:
    std::string spriteName_;
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    float cornerRadius_ = 0;
};

}  // namespace cc
