#pragma once
// Surface description shared by renderers. The game tests material names ("_body"), tints colour,
// swaps the main texture, scrolls the texture offset (sprite sheets) and sets named floats such as
// "_EmissionFactor".

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/texture.h"

namespace cc {

enum class BlendMode : uint8_t { Opaque, Cutout, Alpha, Additive };

struct Material {
    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;           // false: colour × texture as is (glows, sky, lamps)
    bool doubleSided = false;
    bool fog = true;           // distance fog applies
    int renderQueue = 0;       // larger draws later within its pass

    float getFloat(std::string_view key, float fallback = 0) const;
    void setFloat(std::string_view key, float v);
    bool hasFloat(std::string_view key) const;
    Vec4 getVector(std::string_view key, Vec4 fallback = {}) const;
    void setVector(std::string_view key, const Vec4& v);

    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, Vec4>> vectors;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace cc
