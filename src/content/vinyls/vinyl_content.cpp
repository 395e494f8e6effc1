/*
 * Paints vinyl textures on request and builds the mesh that carries them on the car.
 * registerVinyls installs handlers that read the vinyl number from the resource path, look up its
 * design and paint it, either as a two-sided decal or as a small picture of a car. The two halves
 * laid out by paintDecal and the texture coordinates in buildSideDecalMesh depend on each other
 * and must change together.
 */
#include "content/vinyls/vinyl_content.h"

#include <array>
#include <string>

#include "content/toolkit/mesh_builder.h"
#include "content/vinyls/vinyl_painter.h"
#include "content/wheels/wheel_content.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

std::shared_ptr<Texture> paintDecal(const VinylDesign& d, int width, std::string name) {
    // A quarter of the width makes each half 8 to 1, matching kVinylLength: a width of 1024 gives
    // halves of 1024 x 128, where circles and lettering are not stretched.
    const int height = width / 4;
    TexturePainter p(width, height);
    const float half = float(height) * 0.5f;
    VinylCanvas left(p, {0, 0, float(width), half}, false);
    paintVinyl(left, d);
    VinylCanvas right(p, {0, half, float(width), half}, true);
    paintVinyl(right, d);
    return p.build(std::move(name), true, false, true);
}

// A car in side view, nose to the left, with the vinyl over its flank.
std::shared_ptr<Texture> paintThumbnail(int vinylNo) {
    constexpr int W = 192, H = 96;
    TexturePainter p(W, H);
    const Color body(0.56f, 0.6f, 0.66f), glass(0.14f, 0.18f, 0.24f), tyre(0.07f, 0.07f, 0.08f), rim(0.75f, 0.76f, 0.8f);
    const std::array<Vec2, 10> shell = {Vec2(8, 70), Vec2(8, 52), Vec2(22, 44), Vec2(62, 40), Vec2(84, 24),
                                        Vec2(136, 22), Vec2(162, 40), Vec2(184, 44), Vec2(186, 70), Vec2(8, 70)};
    p.polygon(shell, body);
    const std::array<Vec2, 4> window = {Vec2(70, 40), Vec2(88, 27), Vec2(132, 26), Vec2(152, 40)};
    p.polygon(window, glass);
    // A strip in the body colour over the glass divides the window in two.
    p.rect(108, 26, 4, 14, body);
    // The check is needed because vinylDesign would answer 0 with vinyl 1, and the bare car would
    // wear stripes.
    if (vinylNo >= 1 && vinylNo <= kVinylCount) {
        VinylCanvas side(p, {14, 45, 168, 21}, false);
        paintVinyl(side, vinylDesign(vinylNo));
    }
    // The wheels come after the vinyl, since they reach up to y = 56 and the vinyl runs down to y
    // = 66.
    for (float x : {44.0f, 152.0f}) {
        p.circle({x, 70}, 14, tyre);
        p.circle({x, 70}, 8, rim);
    }
    return p.build("decal_thumb" + std::to_string(vinylNo), true, false, false);
}

}  // namespace

void registerVinyls(World& world) {
    Resources& res = world.resources();
    res.textures().put("decals/none", TexturePainter(4, 4).build("decal_none", false, false, false));
    res.textures().add("decals/*", [](std::string_view path) -> std::shared_ptr<Texture> {
        if (const int n = resourceNumber(path, "decals/decal", "", kVinylCount + 1); n >= 1)
            return paintDecal(vinylDesign(n), 1024, "decal" + std::to_string(n));
        if (const int n = resourceNumber(path, "decals/low/decal", "", kVinylCount + 1); n >= 1)
            return paintDecal(vinylDesign(n), 256, "decal" + std::to_string(n) + "_low");
        // Number 0 is accepted here, unlike for the decals above, because the list also shows a
        // car with no vinyl.
        if (const int n = resourceNumber(path, "decals/thumb/decal", "", kVinylCount + 1); n >= 0) return paintThumbnail(n);
        return nullptr;
    });
    // The handler keeps this pointer, so the world must still exist whenever a sprite is
    // requested.
    World* w = &world;
    res.sprites().add("decals/thumb/*", [w](std::string_view path) -> std::shared_ptr<Sprite> {
        std::shared_ptr<Texture> tex = w->resources().texture(path);
        return tex ? makeSprite(std::string(path), tex, 0, 0, float(tex->width), float(tex->height)) : nullptr;
    });
}

std::shared_ptr<Mesh> buildSideDecalMesh(float halfWidth, float y0, float y1, float zFront, float zRear) {
    MeshBuilder b;
    // left flank seen from outside: the nose on the viewer's left, the texture's upper half
    b.quad({-halfWidth, y0, zFront}, {-halfWidth, y1, zFront}, {-halfWidth, y1, zRear}, {-halfWidth, y0, zRear}, {0, 0.5f, 1, 1});
    // right flank: the tail on the viewer's left, the lower half upside down
    b.quad({halfWidth, y0, zRear}, {halfWidth, y1, zRear}, {halfWidth, y1, zFront}, {halfWidth, y0, zFront}, {0, 0.5f, 1, 0});
    return b.build("decal_side");
}

}  // namespace cc
