#pragma once
// An image widget showing a texture (a backdrop, the colour spectrum, the dirty-lens overlay).

#include <memory>

#include "platform/engine/texture.h"
#include "platform/ui/widget.h"

namespace cc {

class UiTexture : public Widget {
public:
    const std::shared_ptr<Texture>& mainTexture() const { return texture_; }
    void setMainTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    Vec4 uvRect{0, 0, 1, 1};  // u0, v0, u1, v1 (v from the top)

protected:
    void draw(UiDrawList& list, const UiScreen& screen) override {
        const UiRect r = localRect();
        if (r.width() <= 0 || r.height() <= 0) return;
        UiDrawItem& item = list.items.emplace_back();
        quadFor(r, screen, item);
        item.kind = UiDrawItem::Kind::Quad;
        item.texture = texture_.get();
        item.uv = uvRect;
    }

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace cc
