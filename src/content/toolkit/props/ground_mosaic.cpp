#include "content/toolkit/props/ground_mosaic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cc {

namespace {

// One stretch along z of a column that looks the same: the rectangle on top there, or none.
struct Run {
    float z0, z1;
    int top;  // index of the rectangle on top; -1: nothing to draw
};

struct Column {
    float x0, x1;
    std::vector<Run> runs;
    std::vector<float> breaks;  // every z where a run starts or ends
};

void sortUnique(std::vector<float>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Emits a triangle facing up whatever order its corners come in.
void upTriangle(MeshBuilder& m, Vec3 a, Vec3 b, Vec3 c) {
    if (glm::cross(b - a, c - a).y < 0) std::swap(b, c);
    m.triangle(a, b, c);
}

// Twice the signed area of a polygon in the x-z plane (x, z as Vec2's x, y).
float twiceArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

// The part of a convex polygon where dot(n, p) <= d. The point where an edge crosses the line is
// worked out from the edge's lesser end whichever way the edge runs, so two polygons sharing an
// edge get the same point to the last bit, and no crack opens between them.
void clipHalf(const std::vector<Vec2>& in, const Vec2& n, float d, std::vector<Vec2>& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const Vec2 &s = in[i], &e = in[(i + 1) % in.size()];
        const float fs = glm::dot(n, s) - d, fe = glm::dot(n, e) - d;
        if (fs <= 0) out.push_back(s);
        if ((fs < 0 && fe > 0) || (fs > 0 && fe < 0)) {
            const bool fromS = s.x < e.x || (s.x == e.x && s.y < e.y);
            const Vec2 &a = fromS ? s : e, &b = fromS ? e : s;
            const float fa = fromS ? fs : fe, fb = fromS ? fe : fs;
            out.push_back(a + (b - a) * (fa / (fa - fb)));
        }
    }
}

// A convex polygon clipped to the rectangle x0..x1 by z0..z1.
void clipToRect(std::vector<Vec2>& p, float x0, float x1, float z0, float z1, std::vector<Vec2>& tmp) {
    clipHalf(p, {-1, 0}, -x0, tmp);
    clipHalf(tmp, {1, 0}, x1, p);
    clipHalf(p, {0, -1}, -z0, tmp);
    clipHalf(tmp, {0, 1}, z1, p);
}

// A convex polygon clipped to another convex polygon.
void clipToShape(std::vector<Vec2>& p, const std::vector<Vec2>& shape, std::vector<Vec2>& tmp) {
    const float turn = twiceArea(shape) < 0 ? -1.0f : 1.0f;  // inside lies left of each edge when counter-clockwise
    for (size_t i = 0; i < shape.size() && p.size() >= 3; ++i) {
        const Vec2 &a = shape[i], &b = shape[(i + 1) % shape.size()];
        const Vec2 n = Vec2(b.y - a.y, a.x - b.x) * turn;
        clipHalf(p, n, glm::dot(n, a), tmp);
        p.swap(tmp);
    }
}

void fan(MeshBuilder& m, const std::vector<Vec2>& p, float y, const Color& c) {
    if (p.size() < 3 || std::abs(twiceArea(p)) < 1e-6f) return;
    m.setColor(c);
    for (size_t i = 1; i + 1 < p.size(); ++i) upTriangle(m, {p[0].x, y, p[0].y}, {p[i].x, y, p[i].y}, {p[i + 1].x, y, p[i + 1].y});
}

// A colour under a light: lit, with the light's own added.
Color underLight(const Color& under, const Vec3& lit, const Color& added) {
    return {under.r * lit.x + added.r, under.g * lit.y + added.g, under.b * lit.z + added.b, under.a};
}

// Lit pieces over neighbouring rectangles overlap by this much, so the lit shape has no crack where
// one rectangle's corner meets the middle of its neighbour's edge.
constexpr float kLightOverlap = 0.02f;
constexpr float kLightOverDecal = 0.005f;  // a lit piece over a decal lies this much higher

}  // namespace

void GroundMosaic::add(float x0, float x1, float z0, float z1, float y, const Color& c, bool hole) {
    if (x0 > x1) std::swap(x0, x1);
    if (z0 > z1) std::swap(z0, z1);
    if (x1 - x0 <= 0 || z1 - z0 <= 0) return;
    rects_.push_back({x0, x1, z0, z1, y, c, hole});
}

void GroundMosaic::paint(float x0, float x1, float z0, float z1, float y, const Color& c) { add(x0, x1, z0, z1, y, c, false); }

void GroundMosaic::paintCentred(float x, float z, float sx, float sz, float y, const Color& c) {
    paint(x - sx * 0.5f, x + sx * 0.5f, z - sz * 0.5f, z + sz * 0.5f, y, c);
}

void GroundMosaic::cut(float x0, float x1, float z0, float z1) { add(x0, x1, z0, z1, 0, Color{}, true); }

void GroundMosaic::decal(const Vec2* corners, int n, float y, const Color& c) {
    if (n >= 3) decals_.push_back({std::vector<Vec2>(corners, corners + n), y, c});
}

void GroundMosaic::light(std::vector<LitShape> shapes, float y, const Vec3& lit) { lights_.push_back({std::move(shapes), y, lit}); }

std::vector<bool> GroundMosaic::build(MeshBuilder& out, MeshBuilder* lights) const {
    MeshBuilder& lit = lights ? *lights : out;
    std::vector<bool> painted(lights_.size(), false);
    if (rects_.empty()) {
        for (const Shape& d : decals_) fan(out, d.corners, d.y, d.color);
        return painted;
    }
    // Two places look alike when nothing is drawn in either, or the same colour at the same height.
    auto alike = [&](int a, int b) {
        const bool va = a >= 0 && !rects_[size_t(a)].hole, vb = b >= 0 && !rects_[size_t(b)].hole;
        if (!va || !vb) return va == vb;
        const Rect &p = rects_[size_t(a)], &q = rects_[size_t(b)];
        return p.y == q.y && p.color == q.color;
    };

    std::vector<float> xs;
    for (const Rect& r : rects_) {
        xs.push_back(r.x0);
        xs.push_back(r.x1);
    }
    sortUnique(xs);

    // Columns between neighbouring x edges, each cut along z where the rectangle on top changes.
    std::vector<Column> cols;
    std::vector<float> zs;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const float xa = xs[i], xb = xs[i + 1];
        zs.clear();
        for (const Rect& r : rects_)
            if (r.x0 <= xa && r.x1 >= xb) {
                zs.push_back(r.z0);
                zs.push_back(r.z1);
            }
        sortUnique(zs);
        Column col{xa, xb, {}, {}};
        for (size_t k = 0; k + 1 < zs.size(); ++k) {
            int top = -1;
            for (size_t r = rects_.size(); r-- > 0;) {
                const Rect& q = rects_[r];
                if (q.x0 <= xa && q.x1 >= xb && q.z0 <= zs[k] && q.z1 >= zs[k + 1]) {
                    top = int(r);
                    break;
                }
            }
            if (!col.runs.empty() && col.runs.back().z1 == zs[k] && alike(col.runs.back().top, top)) col.runs.back().z1 = zs[k + 1];
            else col.runs.push_back({zs[k], zs[k + 1], top});
        }
        // Neighbouring columns that look the same all along are one.
        auto same = [&](const Column& a, const Column& b) {
            if (a.runs.size() != b.runs.size()) return false;
            for (size_t k = 0; k < a.runs.size(); ++k)
                if (a.runs[k].z0 != b.runs[k].z0 || a.runs[k].z1 != b.runs[k].z1 || !alike(a.runs[k].top, b.runs[k].top)) return false;
            return true;
        };
        if (!cols.empty() && cols.back().x1 == xa && same(cols.back(), col)) cols.back().x1 = xb;
        else cols.push_back(std::move(col));
    }
    for (Column& c : cols) {
        for (const Run& r : c.runs) {
            c.breaks.push_back(r.z0);
            c.breaks.push_back(r.z1);
        }
        sortUnique(c.breaks);
    }

    // What is drawn, piece by piece: the lit shapes over it and the decals go out before it.
    struct Piece {
        float x0, x1, z0, z1;
        const Rect* top;
    };
    std::vector<Piece> pieces;
    for (const Column& c : cols)
        for (const Run& r : c.runs)
            if (r.top >= 0 && !rects_[size_t(r.top)].hole) pieces.push_back({c.x0, c.x1, r.z0, r.z1, &rects_[size_t(r.top)]});
    std::vector<Vec2> part, tmp;
    for (size_t l = 0; l < lights_.size(); ++l) {
        const Light& light = lights_[l];
        // Painted only if the pieces lie under all of it.
        bool covered = true;
        for (const LitShape& shape : light.shapes) {
            float area = 0;
            for (const Piece& p : pieces) {
                part = shape.corners;
                clipToRect(part, p.x0, p.x1, p.z0, p.z1, tmp);
                if (part.size() >= 3) area += std::abs(twiceArea(part));
            }
            const float whole = std::abs(twiceArea(shape.corners));
            covered = covered && whole > 0 && area >= whole * 0.999f;
        }
        if (!covered) continue;
        painted[l] = true;
        for (const LitShape& shape : light.shapes) {
            for (const Shape& d : decals_) {
                part = shape.corners;
                clipToShape(part, d.corners, tmp);
                fan(lit, part, light.y + kLightOverDecal, underLight(d.color, light.lit, shape.added));
            }
            for (const Piece& p : pieces) {
                part = shape.corners;
                clipToRect(part, p.x0 - kLightOverlap, p.x1 + kLightOverlap, p.z0 - kLightOverlap, p.z1 + kLightOverlap, tmp);
                fan(lit, part, light.y, underLight(p.top->color, light.lit, shape.added));
            }
        }
    }
    for (const Shape& d : decals_) fan(out, d.corners, d.y, d.color);

    // Each run's left edge carries every corner its left neighbour has there, and the right edge
    // likewise, so neighbouring pieces share their corners exactly; the run is then zipped up
    // between its two edges.
    std::vector<float> left, right;
    auto edge = [&](std::vector<float>& e, const Column& c, const Column* n, const Run& r) {
        e.clear();
        for (const std::vector<float>* b : {&c.breaks, n ? &n->breaks : nullptr}) {
            if (!b) continue;
            for (float z : *b)
                if (z >= r.z0 && z <= r.z1) e.push_back(z);
        }
        sortUnique(e);
    };
    for (size_t i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        const Column* ln = i > 0 && cols[i - 1].x1 == c.x0 ? &cols[i - 1] : nullptr;
        const Column* rn = i + 1 < cols.size() && cols[i + 1].x0 == c.x1 ? &cols[i + 1] : nullptr;
        for (const Run& r : c.runs) {
            if (r.top < 0 || rects_[size_t(r.top)].hole) continue;
            const Rect& q = rects_[size_t(r.top)];
            out.setColor(q.color);
            edge(left, c, ln, r);
            edge(right, c, rn, r);
            size_t a = 0, b = 0;
            while (a + 1 < left.size() || b + 1 < right.size()) {
                const bool stepLeft = b + 1 >= right.size() || (a + 1 < left.size() && left[a + 1] <= right[b + 1]);
                if (stepLeft) {
                    upTriangle(out, {c.x0, q.y, left[a]}, {c.x0, q.y, left[a + 1]}, {c.x1, q.y, right[b]});
                    ++a;
                } else {
                    upTriangle(out, {c.x0, q.y, left[a]}, {c.x1, q.y, right[b + 1]}, {c.x1, q.y, right[b]});
                    ++b;
                }
            }
        }
    }
    return painted;
}

}  // namespace cc
