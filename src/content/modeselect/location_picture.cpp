/*
 * Renders a small picture of a location on the CPU, from the same recipe and road piece meshes the
 * race uses. locationPicture looks in the world's textures first, then in a map shared by the
 * whole process, and renders only when both miss. Rendering fills the sky, draws a few road pieces
 * into an enlarged colour and depth buffer, and averages that down to the final texture. Each
 * triangle is moved to camera space, lit and fogged per vertex, clipped at the near plane and then
 * filled pixel by pixel.
 */
#include "content/modeselect/location_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

#include "content/locations/location_recipe.h"
#include "content/road/road_piece_builder.h"
#include "platform/engine/mesh.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

// Samples per pixel along each axis: 2 gives four samples for each final pixel, and four times the
// pixels to fill.
constexpr int kPictureSupersample = 2;
// Clipping here keeps the division by z in the projection away from zero and from points behind
// the camera.
constexpr float kPictureNear = 0.5f;
constexpr int kPicturePieces = 3;  // road pieces laid ahead of the camera; fog hides the rest

// The four material slots of a road piece, drawn the way the race draws them.
enum class PieceSlot : uint8_t { Solid, Glow, Light, Shade };

// The three axes are unit vectors at right angles, so a dot product with each gives a point's
// camera space coordinates.
struct PictureCamera {
    Vec3 eye, right, up, forward;
    float focal;   // pixels per unit at distance 1
    float cx, cy;  // the image centre in pixels
};

struct PictureVertex {
    Vec3 view;   // camera space: x right, y up, z ahead
    Vec4 color;  // lit and fogged; a = coverage for the blended slots
    Vec2 uv;     // where the slot's texture (the glow layer's painted windows) is sampled
    float fog;   // a textured slot's fog, applied over the texel (the others' is in color)
};

// How a slot's triangles are shaded beyond their vertex colours.
struct PictureSurface {
    PieceSlot slot;
    const Texture* texture;  // null: the vertex colours alone
    Vec3 fogColor;
};

// The texel nearest uv, the texture repeating (v runs up, rows run down).
Vec3 pictureTexel(const Texture& t, Vec2 uv) {
    // The double remainder wraps negative coordinates too: with a width of 256, x = -1 becomes
    // 255. The v axis is flipped, so v = 0.25 in a texture 256 high reads row 192.
    const int x = int(std::floor(uv.x * float(t.width))), y = int(std::floor((1 - uv.y) * float(t.height)));
    const uint8_t* p = t.at(((x % t.width) + t.width) % t.width, ((y % t.height) + t.height) % t.height);
    return Vec3(p[0], p[1], p[2]) / 255.0f;
}

// Both buffers are stored row by row, indexed y * width + x, at the enlarged size. Colours may
// exceed 1 here and are clamped only when the final pixels are averaged.
struct PictureTarget {
    int width, height;
    std::vector<float> depth;  // camera z; larger = farther
    std::vector<Vec3> color;
};

// The view scales with the piece length. For a length of 200 the eye is at z = -70, 15 units up
// and 9 to the side, looking at a point near the ground at z = 320.
PictureCamera pictureCamera(int width, int height, float pieceLength) {
    PictureCamera c;
    c.eye = {9, 15, -pieceLength * 0.35f};
    const Vec3 target{0, 1, pieceLength * 1.6f};
    c.forward = glm::normalize(target - c.eye);
    // This order of the cross product makes right point to +x when looking along +z; swapping the
    // operands would mirror the picture.
    c.right = glm::normalize(glm::cross(Vec3(0, 1, 0), c.forward));
    c.up = glm::cross(c.forward, c.right);
    const float fovY = glm::radians(44.0f);
    // Only the height sets the scale, so a wider picture shows more at the sides. A target 400
    // rows high gives 200 / tan(22°), about 495 pixels.
    c.focal = float(height) * 0.5f / std::tan(fovY * 0.5f);
    c.cx = float(width) * 0.5f;
    c.cy = float(height) * 0.5f;
    return c;
}

Vec3 rgbOf(const Color& c) { return {c.r, c.g, c.b}; }

// Triangles are filled after clipping at the near plane, with colour and depth interpolated.
void fillPictureTriangle(PictureTarget& t, const PictureCamera& cam, const PictureVertex (&v)[3], const PictureSurface& surface) {
    const PieceSlot slot = surface.slot;
    Vec3 s[3];
    // Every vertex must already be at or beyond the near plane, which drawPictureTriangle ensures.
    // The y term is subtracted because rows run down while camera space y runs up.
    for (int i = 0; i < 3; ++i)
        s[i] = {cam.cx + v[i].view.x / v[i].view.z * cam.focal, cam.cy - v[i].view.y / v[i].view.z * cam.focal,
                v[i].view.z};
    // Twice the signed area. The weights below are divided by it, so triangles of either winding
    // are filled and none is culled; one with almost no area is dropped before it can cause a
    // division by zero.
    const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[1].y - s[0].y) * (s[2].x - s[0].x);
    if (std::abs(area) < 1e-6f) return;
    // The bounding box is cut to the target, so a triangle wholly outside it gives an empty loop.
    const int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    const int x1 = std::min(t.width - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    const int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    const int y1 = std::min(t.height - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    const bool blended = slot == PieceSlot::Light || slot == PieceSlot::Shade;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // The weights are measured at the pixel's centre and add up to 1. A negative one means
            // the centre lies outside the triangle; zero counts as inside, so neighbours leave no
            // gap along a shared edge.
            const float w0 = ((s[1].x - px) * (s[2].y - py) - (s[1].y - py) * (s[2].x - px)) / area;
            const float w1 = ((s[2].x - px) * (s[0].y - py) - (s[2].y - py) * (s[0].x - px)) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
            const size_t i = size_t(y) * size_t(t.width) + size_t(x);
            // At equal depth the surface drawn first stays. The blended slots take this test too
            // but never write depth, so they are hidden by nearer solid surfaces without hiding
            // anything themselves.
            if (z >= t.depth[i]) continue;
            const Vec4 c = w0 * v[0].color + w1 * v[1].color + w2 * v[2].color;
            if (!blended) {
                t.depth[i] = z;
                t.color[i] = Vec3(c);
                if (surface.texture) {
                    const Vec3 texel = pictureTexel(*surface.texture, w0 * v[0].uv + w1 * v[1].uv + w2 * v[2].uv);
                    // The fog is mixed in after the texel is multiplied, otherwise dark texels
                    // would darken the fog as well.
                    t.color[i] = glm::mix(t.color[i] * texel, surface.fogColor, w0 * v[0].fog + w1 * v[1].fog + w2 * v[2].fog);
                }
            } else if (slot == PieceSlot::Light) {
                // Light adds to what is there, weighted by its alpha; the cap of 1.5 limits how
                // bright overlapping pools can become.
                t.color[i] = glm::min(t.color[i] + Vec3(c) * c.a, Vec3(1.5f));
            } else {
                t.color[i] = glm::mix(t.color[i], Vec3(c), std::clamp(c.a, 0.0f, 1.0f));
            }
        }
}

// Clips a camera-space triangle against the near plane and fills what is left (one or two).
void drawPictureTriangle(PictureTarget& t, const PictureCamera& cam, const PictureVertex (&v)[3], const PictureSurface& surface) {
    // Cutting a triangle with one plane leaves at most four corners, hence the array size. With
    // all three corners too near, n stays 0 and nothing is drawn.
    std::array<PictureVertex, 4> out{};
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const PictureVertex& a = v[i];
        const PictureVertex& b = v[(i + 1) % 3];
        const bool ina = a.view.z >= kPictureNear, inb = b.view.z >= kPictureNear;
        if (ina) out[size_t(n++)] = a;
        if (ina != inb) {
            // The ends lie on different sides of the plane, so the divisor is never zero. For z =
            // 0.2 and 1.2, k is 0.3 and the new corner lies at exactly 0.5.
            const float k = (kPictureNear - a.view.z) / (b.view.z - a.view.z);
            out[size_t(n++)] = {glm::mix(a.view, b.view, k), glm::mix(a.color, b.color, k), glm::mix(a.uv, b.uv, k),
                                 a.fog + (b.fog - a.fog) * k};
        }
    }
    // Fans out from the first corner: three corners give one triangle, four give (0, 1, 2) and (0,
    // 2, 3).
    for (int i = 1; i + 1 < n; ++i) {
        const PictureVertex tri[3] = {out[0], out[size_t(i)], out[size_t(i + 1)]};
        fillPictureTriangle(t, cam, tri, surface);
    }
}

struct PictureLight {
    Vec3 ambient, sun, toSun;
    Vec3 fog;
    float fogStart, fogEnd;
    bool fogOn;
};

PictureLight pictureLighting(const LocationRecipe& loc) {
    const RenderSettings& l = loc.light;
    // The sun's colour is multiplied by its intensity here, and its direction is turned round to
    // point at the sun. Keeping fogEnd at least 1 beyond fogStart prevents a division by zero in
    // the fog formula.
    return {rgbOf(l.ambientLight), rgbOf(l.sunColor) * l.sunIntensity, -glm::normalize(l.sunDirection), rgbOf(l.fogColor),
            l.fogStart, std::max(l.fogEnd, l.fogStart + 1), l.fog};
}

// The glow slot samples the location's painted windows, as the race's glow material does.
void drawPicturePiece(PictureTarget& t, const PictureCamera& cam, const PictureLight& light, const Mesh& mesh, float z,
                      const Texture* glowTexture) {
    std::vector<SubMesh> slots = mesh.submeshes;
    // A mesh without submeshes is drawn whole as the Solid slot.
    if (slots.empty()) slots.push_back({0, uint32_t(mesh.indices.size())});
    const size_t nv = mesh.positions.size();
    for (size_t slotNo = 0; slotNo < slots.size() && slotNo < 4; ++slotNo) {
        // The submesh's position is its slot, so the enum's order must match the order in which
        // the road pieces store their submeshes. It also puts the opaque slots before the blended
        // ones, which need the depth those have written.
        const PieceSlot slot = PieceSlot(slotNo);
        const PictureSurface surface{slot, slot == PieceSlot::Glow ? glowTexture : nullptr, light.fog};
        const SubMesh& sm = slots[slotNo];
        // The end is held to the index list and the loop needs three indices, so an overlong range
        // or an incomplete last triangle is skipped.
        const size_t end = std::min(mesh.indices.size(), size_t(sm.indexStart) + sm.indexCount);
        for (size_t k = sm.indexStart; k + 2 < end; k += 3) {
            PictureVertex v[3];
            bool sound = true;
            for (int j = 0; j < 3 && sound; ++j) {
                const uint32_t i = mesh.indices[k + size_t(j)];
                // One index beyond the vertices drops the whole triangle, not just that corner.
                if (i >= nv) {
                    sound = false;
                    break;
                }
                const Vec3 world = mesh.positions[i] + Vec3(0, 0, z);
                const Vec3 rel = world - cam.eye;
                v[j].view = {glm::dot(rel, cam.right), glm::dot(rel, cam.up), glm::dot(rel, cam.forward)};
                const Color vc = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
                Vec3 c = rgbOf(vc);
                if (slot == PieceSlot::Solid) {
                    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
                    // Only the Solid slot is lit; the others keep their vertex colours. In the
                    // suburb, an upward normal multiplies red by 0.50 + 1.05 × 0.87, about 1.41.
                    c *= light.ambient + light.sun * std::max(0.0f, glm::dot(n, light.toSun));
                }
                v[j].uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
                v[j].fog = 0;
                if (light.fogOn && slot != PieceSlot::Light) {
                    // Fog depends on the straight distance from the eye. With the suburb's range
                    // of 350 to 1300, a vertex 825 units away is half fogged. The Light slot takes
                    // none, since it is added to surfaces that already have theirs.
                    const float f = std::clamp((glm::length(rel) - light.fogStart) / (light.fogEnd - light.fogStart), 0.0f, 1.0f);
                    if (surface.texture) v[j].fog = f;
                    else c = glm::mix(c, light.fog, f);
                }
                v[j].color = Vec4(glm::min(c, Vec3(1.5f)), vc.a);
            }
            if (sound) drawPictureTriangle(t, cam, v, surface);
        }
    }
}

}  // namespace

std::shared_ptr<Texture> renderLocationPicture(const LocationRecipe& loc, int width, int height) {
    PictureTarget t{width * kPictureSupersample, height * kPictureSupersample, {}, {}};
    const PictureCamera cam = pictureCamera(t.width, t.height, loc.pieceLength);
    // Starting at infinity lets the first surface at any pixel pass the depth test.
    t.depth.assign(size_t(t.width) * size_t(t.height), std::numeric_limits<float>::infinity());
    t.color.resize(t.depth.size());
    const PictureLight light = pictureLighting(loc);
    // The sky: the recipe's sky above, turning into the fog colour at the horizon.
    for (int y = 0; y < t.height; ++y) {
        // The fog colour is reached at 55% of the height and fills everything below. Squaring k
        // holds the sky's colour longer: halfway down to that line, only a quarter is fog.
        const float k = std::clamp(float(y) / (float(t.height) * 0.55f), 0.0f, 1.0f);
        const Vec3 c = glm::mix(rgbOf(loc.sky), light.fog, k * k);
        std::fill_n(t.color.begin() + ptrdiff_t(y) * t.width, t.width, c);
    }
    // A recipe without pieces still gives a valid picture, of the sky alone.
    if (!loc.roadSets.empty() && !loc.roadSets.front().pieces.empty()) {
        const std::vector<PieceRecipe>& pieces = loc.roadSets.front().pieces;
        std::vector<std::shared_ptr<Mesh>> built(pieces.size());
        const WindowAtlas* atlas = windowAtlasOf(loc);
        // This pointer does not own the texture, so the atlas has to keep it alive until the
        // pieces are drawn. Without an atlas the Glow slot uses its vertex colours.
        const Texture* glowTexture = atlas ? atlas->texture().get() : nullptr;
        for (int i = 0; i < kPicturePieces; ++i) {
            // A set with fewer than three pieces starts over, and the meshes in built are reused:
            // two pieces are drawn as 0, 1, 0. With a length of 200 they are placed at z = -200, 0
            // and 200.
            const size_t k = size_t(i) % pieces.size();
            if (!built[k]) built[k] = buildRoadPiece(loc, pieces[k], std::string("picture_") + loc.name).mesh;
            if (built[k]) drawPicturePiece(t, cam, light, *built[k], float(i - 1) * loc.pieceLength, glowTexture);
        }
    }
    auto tex = std::make_shared<Texture>(std::string("modeselect/location/") + loc.name, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Vec3 sum(0);
            for (int sy = 0; sy < kPictureSupersample; ++sy)
                for (int sx = 0; sx < kPictureSupersample; ++sx)
                    sum += t.color[size_t(y * kPictureSupersample + sy) * size_t(t.width) + size_t(x * kPictureSupersample + sx)];
            // Clamping after the average lets overbright samples count in full: 1.5 with three of
            // 0.5 gives 0.75.
            const Vec3 c = glm::clamp(sum / float(kPictureSupersample * kPictureSupersample), Vec3(0), Vec3(1));
            uint8_t* px = tex->at(x, y);
            // Adding 0.5 rounds to the nearest byte instead of cutting off the fraction.
            px[0] = uint8_t(c.r * 255 + 0.5f);
            px[1] = uint8_t(c.g * 255 + 0.5f);
            px[2] = uint8_t(c.b * 255 + 0.5f);
            px[3] = 255;
        }
    tex->repeat = false;
    tex->mipmaps = false;
    return tex;
}

std::shared_ptr<Texture> locationPicture(World& world, const LocationRecipe& loc) {
    // The name is the only key, so two recipes with the same name would share whichever picture
    // was made first.
    const std::string path = std::string("modeselect/location/") + loc.name;
    if (std::shared_ptr<Texture> t = world.resources().textures().get(path)) return t;
    // A picture depends on its recipe only, so one rendering serves every world of the process.
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<Texture>> made;
    std::shared_ptr<Texture> t;
    {
        // The lock is held while rendering, so a second thread asking for the same picture waits
        // for it instead of drawing it again. If rendering throws, the slot stays null and the
        // next call tries again.
        std::lock_guard<std::mutex> hold(lock);
        std::shared_ptr<Texture>& slot = made[path];
        if (!slot) slot = renderLocationPicture(loc, kLocationPictureWidth, kLocationPictureHeight);
        t = slot;
    }
    // Worlds share one Texture object, so changing its pixels through one world changes them in
    // all.
    world.resources().textures().put(path, t);
    return t;
}

}  // namespace cc
