#pragma once
// A rectangle of a texture used by the interface and by sprite sheets; border insets for 9-slicing.

#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/texture.h"

namespace cc {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec4 uvRect{0, 0, 1, 1};   // u0, v0, u1, v1 (v from the top)
    Vec4 border{0, 0, 0, 0};   // left, bottom, right, top insets in pixels; zero = no 9-slice
    Vec2 pixelSize{0, 0};      // size of the rectangle in texture pixels
};

}  // namespace cc
