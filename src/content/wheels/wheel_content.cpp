/*
 * Registers loaders that make wheel meshes, materials and pictures when a path under their pattern
 * is asked for. Each loader reads the design number out of the path with resourceNumber and
 * answers null if it does not fit. Pictures are chained: the sprite asks for the texture of the
 * same path, and the texture asks for the detailed mesh and renders it.
 */
#include "content/wheels/wheel_content.h"

#include <charconv>
#include <utility>
#include <string>

#include "content/toolkit/texture_painter.h"
#include "content/wheels/wheel_builder.h"
#include "content/wheels/wheel_thumbnail.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

constexpr int kThumbnailSize = 128;

// Only the name is set; everything else keeps the defaults of Material.
MaterialPtr plainMaterial(std::string name) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    return m;
}

}  // namespace

int resourceNumber(std::string_view path, std::string_view prefix, std::string_view suffix, int count) {
    // The length test demands at least one character between prefix and suffix, and keeps the
    // subtraction below from wrapping round.
    if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size()) return -1;
    const std::string_view digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    // One wheel has one path: "0" and "7" pass, "07" does not.
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int n = -1;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops at the first character that is no digit, so "7x" is caught by comparing
    // end. It also accepts a minus sign, which the range test rejects, and reports numbers too big
    // for an int through err.
    if (err != std::errc() || end != digits.data() + digits.size() || n < 0 || n >= count) return -1;
    return n;
}

void registerWheels(World& world) {
    Resources& res = world.resources();
    res.meshes().add("wheels/low/*", [](std::string_view path) -> std::shared_ptr<Mesh> {
        const int n = resourceNumber(path, "wheels/low/wheel", "_low", kWheelDesignCount);
        if (n < 0) return nullptr;
        return buildWheelMesh(wheelDesign(n), WheelDetail::Low, "wheel" + std::to_string(n) + "_low");
    });
    res.meshes().add("wheels/race/*", [](std::string_view path) -> std::shared_ptr<Mesh> {
        // A path can end in only one of the two suffixes, so at most one turn of the loop finds a
        // number.
        for (const auto& [side, detail] : {std::pair{"_left", WheelDetail::RaceLeft}, std::pair{"_right", WheelDetail::RaceRight}}) {
            const int n = resourceNumber(path, "wheels/race/wheel", side, kWheelDesignCount);
            if (n >= 0) return buildWheelMesh(wheelDesign(n), detail, "wheel" + std::to_string(n) + "_race" + side);
        }
        return nullptr;
    });
    res.meshes().add("wheels/far/*", [](std::string_view path) -> std::shared_ptr<Mesh> {
        // With an empty suffix the digits must run to the end of the path.
        const int n = resourceNumber(path, "wheels/far/wheel", "", kWheelDesignCount);
        if (n < 0) return nullptr;
        return buildWheelMesh(wheelDesign(n), WheelDetail::Far, "wheel" + std::to_string(n) + "_far");
    });
    res.meshes().add("wheels/hi/*", [](std::string_view path) -> std::shared_ptr<Mesh> {
        const int n = resourceNumber(path, "wheels/hi/wheel", "", kWheelDesignCount);
        if (n < 0) return nullptr;
        return buildWheelMesh(wheelDesign(n), WheelDetail::High, "wheel" + std::to_string(n));
    });
    res.materials().add("wheels/low/mat/*", [](std::string_view path) -> MaterialPtr {
        const int n = resourceNumber(path, "wheels/low/mat/wheel", "_low", kWheelDesignCount);
        return n < 0 ? nullptr : plainMaterial("wheel" + std::to_string(n) + "_low");
    });
    res.materials().add("wheels/hi/mat/*", [](std::string_view path) -> MaterialPtr {
        for (const char* part : {"_jant", "_lastik"}) {
            const int n = resourceNumber(path, "wheels/hi/mat/wheel", part, kWheelDesignCount);
            if (n >= 0) return plainMaterial("wheel" + std::to_string(n) + part);
        }
        return nullptr;
    });
    // The loaders run after this function has returned, so they hold a plain pointer; the World
    // must still exist whenever a picture is requested.
    World* w = &world;
    res.textures().add("wheels/thumb/*", [w](std::string_view path) -> std::shared_ptr<Texture> {
        const int n = resourceNumber(path, "wheels/thumb/wheel", "", kWheelDesignCount);
        if (n < 0) return nullptr;
        // Fetched by path through the resources rather than built here, so the picture shows the
        // same model as the garage.
        const std::shared_ptr<Mesh> mesh = w->resources().mesh("wheels/hi/wheel" + std::to_string(n));
        return mesh ? renderWheelThumbnail(*mesh, kThumbnailSize, "wheel_thumb" + std::to_string(n)) : nullptr;
    });
    res.sprites().add("wheels/thumb/*", [w](std::string_view path) -> std::shared_ptr<Sprite> {
        // No number check is needed: a bad path gets no texture, and so no sprite.
        std::shared_ptr<Texture> tex = w->resources().texture(path);
        return tex ? makeSprite(std::string(path), tex, 0, 0, float(tex->width), float(tex->height)) : nullptr;
    });
}

}  // namespace cc
