#include "content/toolkit/props/ground_mosaic.h"

#include <algorithm>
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

void GroundMosaic::build(MeshBuilder& out) const {
    if (rects_.empty()) return;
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
}

}  // namespace cc
