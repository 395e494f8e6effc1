/*
 * Projects the mesh along the axle without perspective and fills its triangles into colour and
 * depth buffers three times the picture's size. Each triangle gets one lit colour, and the depth
 * test settles overlaps, so triangles may come in any order. Averaging each 3 x 3 block then
 * yields smooth edges, with the covered share as alpha.
 */
#include "content/wheels/wheel_thumbnail.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/wheels/wheel_designs.h"

namespace cc {

namespace {

constexpr int kSupersample = 3;

struct Target {
    int size;
    std::vector<float> depth;
    std::vector<Color> color;
};

// Twice the signed area of a, b, p; the sign tells which side of the line a-b the point lies on.
float edge(const Vec2& a, const Vec2& b, const Vec2& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

void fillTriangle(Target& t, const Vec3 (&screen)[3], const Color& c) {
    const Vec2 a(screen[0]), b(screen[1]), d(screen[2]);
    const float area = edge(a, b, d);
    // Triangles seen edge-on have no area to divide by.
    if (std::abs(area) < 1e-8f) return;
    const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, d.x}))));
    const int x1 = std::min(t.size - 1, int(std::ceil(std::max({a.x, b.x, d.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, d.y}))));
    const int y1 = std::min(t.size - 1, int(std::ceil(std::max({a.y, b.y, d.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            // Dividing by the signed area makes all three weights positive inside for either
            // winding, so winding never culls a triangle.
            float w0 = edge(b, d, p) / area, w1 = edge(d, a, p) / area, w2 = edge(a, b, p) / area;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float z = w0 * screen[0].z + w1 * screen[1].z + w2 * screen[2].z;
            const size_t i = size_t(y) * size_t(t.size) + size_t(x);
            // Larger x is nearer the viewer. On a tie the first triangle drawn stays.
            if (z <= t.depth[i]) continue;
            t.depth[i] = z;
            t.color[i] = c;
        }
}

}  // namespace

std::shared_ptr<Texture> renderWheelThumbnail(const Mesh& mesh, int size, std::string name) {
    Target t{size * kSupersample, {}, {}};
    t.depth.assign(size_t(t.size) * size_t(t.size), -std::numeric_limits<float>::infinity());
    t.color.assign(t.depth.size(), Color::clear());
    const float extent = kWheelRadius * 1.06f;
    const Vec3 light = glm::normalize(Vec3(0.75f, 0.55f, -0.35f));
    const size_t nv = mesh.positions.size();
    for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
        Vec3 screen[3];
        Color c(0, 0, 0, 0);
        bool sound = true;
        for (int j = 0; j < 3; ++j) {
            const uint32_t i = mesh.indices[k + size_t(j)];
            // An index beyond the positions drops the whole triangle; missing colours or normals
            // merely fall back to white and +x.
            if (i >= nv) {
                sound = false;
                break;
            }
            const Vec3& p = mesh.positions[i];
            // Maps z to columns and y to rows, flipped because row 0 is the top. A point at z =
            // 1.85 lands about 97% of the way across.
            screen[j] = {(p.z / extent * 0.5f + 0.5f) * float(t.size), (0.5f - p.y / extent * 0.5f) * float(t.size), p.x};
            const Color vc = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
            c = Color(c.r + vc.r / 3, c.g + vc.g / 3, c.b + vc.b / 3, 1);
        }
        if (!sound) continue;
        const uint32_t i0 = mesh.indices[k];
        const Vec3 n = i0 < mesh.normals.size() ? mesh.normals[i0] : Vec3(1, 0, 0);
        if (n.x < -0.2f) continue;  // the far face and inward walls are hidden anyway
        // The 0.38 floor keeps unlit faces visible; full light reaches 1.18, hence the clamp to 1
        // below.
        const float lit = 0.38f + 0.8f * std::max(0.0f, glm::dot(n, light));
        fillTriangle(t, screen, Color(std::min(1.0f, c.r * lit), std::min(1.0f, c.g * lit), std::min(1.0f, c.b * lit), 1));
    }
    auto tex = std::make_shared<Texture>(std::move(name), size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const Color& c = t.color[size_t(y * kSupersample + sy) * size_t(t.size) + size_t(x * kSupersample + sx)];
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            uint8_t* px = tex->at(x, y);
            // Dividing by the covered samples, not all nine, keeps edges from darkening: three red
            // samples give full red at alpha 85.
            const float inv = a > 0 ? 1 / a : 0;
            px[0] = uint8_t(std::clamp(r * inv, 0.0f, 1.0f) * 255 + 0.5f);
            px[1] = uint8_t(std::clamp(g * inv, 0.0f, 1.0f) * 255 + 0.5f);
            px[2] = uint8_t(std::clamp(b * inv, 0.0f, 1.0f) * 255 + 0.5f);
            px[3] = uint8_t(a / float(kSupersample * kSupersample) * 255 + 0.5f);
        }
    tex->repeat = false;
    return tex;
}

}  // namespace cc
