/*
 * Sorts a frame's triangles by what becomes of them and sums the results over many frames. A frame
 * starts with beginFrame, takes its triangles through add, and is settled by endFrame, which
 * rasterises in software what add could not decide. Each triangle is counted twice, in a row by
 * part and in a row by band, so the two maps are separate breakdowns of the same triangles.
 */
#include "world_census.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cc {

namespace {

// Outside one clip plane with all three corners: the rasteriser drops it before any set-up.
bool triviallyOutside(const Vec4 (&c)[3]) {
    for (int axis = 0; axis < 3; ++axis) {
        bool below = true, above = true;
        for (const Vec4& v : c) {
            below = below && v[axis] < -v.w;
            above = above && v[axis] > v.w;
        }
        if (below || above) return true;
    }
    return false;
}

// The part of the triangle in front of the near plane (z > -w), as a fan of 3 or 4 corners.
int clipNear(const Vec4 (&in)[3], Vec4 (&out)[4]) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec4 &s = in[i], &e = in[(i + 1) % 3];
        const float ds = s.z + s.w, de = e.z + e.w;
        if (ds >= 0) out[n++] = s;
        // The edge crosses the plane where z + w reaches 0: with ds = 1 and de = -3 the new corner
        // lies 1 / 4 of the way from s to e.
        if ((ds >= 0) != (de >= 0) && n < 4) out[n++] = s + (e - s) * (ds / (ds - de));
    }
    return n;
}

}  // namespace

const char* WorldCensus::verdictName(Verdict v) {
    switch (v) {
        case OFF_SCREEN: return "off screen";
        case BACK_FACING: return "back";
        case SUB_PIXEL: return "no pixel";
        case HIDDEN: return "hidden";
        case FOGGED: return "fogged";
        case SHOWN: return "shown";
        case kVerdicts: break;
    }
    return "?";
}

void WorldCensus::Tally::add(const Tally& o) {
    triangles += o.triangles;
    vertices += o.vertices;
    for (int i = 0; i < kVerdicts; ++i) verdicts[i] += o.verdicts[i];
    pixels += o.pixels;
}

// Only the triangle list is emptied; the rows keep adding up from frame to frame.
void WorldCensus::beginFrame(const Mat4& viewProj, const Vec3& eye, const Vec3& forward, float fogEnd) {
    viewProj_ = viewProj;
    eye_ = eye;
    forward_ = forward;
    fogEnd_ = fogEnd;
    tris_.clear();
}

void WorldCensus::add(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal, bool opaque, const std::string& part,
                      const std::string& band) {
    Tri t;
    t.clip[0] = viewProj_ * Vec4(a, 1);
    t.clip[1] = viewProj_ * Vec4(b, 1);
    t.clip[2] = viewProj_ * Vec4(c, 1);
    t.opaque = opaque;
    // The triangle keeps a pointer to the map's own key, which stays valid because later
    // insertions into a std::map move no nodes.
    t.part = &byPart_.try_emplace(part).first->first;
    t.band = &byBand_.try_emplace(band).first->first;
    if (triviallyOutside(t.clip)) t.verdict = OFF_SCREEN;
    else if (glm::dot(normal, eye_ - a) <= 0) t.verdict = BACK_FACING;
    else t.verdict = SUB_PIXEL;  // until a pixel centre says otherwise
    tris_.push_back(t);
    Tally& p = byPart_[part];
    Tally& d = byBand_[band];
    p.triangles += 1;
    d.triangles += 1;
}

void WorldCensus::addVertices(const std::string& part, const std::string& band, double n) {
    byPart_[part].vertices += n;
    byBand_[band].vertices += n;
}

template <class Fn>
void WorldCensus::rasterise(const Tri& t, Fn&& fn) const {
    Vec4 poly[4];
    // Clipping comes before the divide by w, since a corner behind the eye has a negative w and
    // would project to the wrong side.
    const int n = clipNear(t.clip, poly);
    Vec3 s[4];  // screen x, y and 1 / w
    for (int i = 0; i < n; ++i) {
        const float iw = 1.0f / poly[i].w;
        s[i] = {(poly[i].x * iw * 0.5f + 0.5f) * float(width_), (poly[i].y * iw * 0.5f + 0.5f) * float(height_), iw};
    }
    for (int k = 1; k + 1 < n; ++k) {
        const Vec3 &p0 = s[0], &p1 = s[k], &p2 = s[k + 1];
        const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
        if (area == 0) continue;
        // The box may be a pixel too wide, as the weights below decide coverage; clamping it to
        // the screen keeps every index inside depth_.
        const int x0 = std::max(0, int(std::floor(std::min({p0.x, p1.x, p2.x}) - 0.5f)));
        const int x1 = std::min(width_ - 1, int(std::ceil(std::max({p0.x, p1.x, p2.x}) - 0.5f)));
        const int y0 = std::max(0, int(std::floor(std::min({p0.y, p1.y, p2.y}) - 0.5f)));
        const int y1 = std::min(height_ - 1, int(std::ceil(std::max({p0.y, p1.y, p2.y}) - 0.5f)));
        const float inv = 1.0f / area;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                // Dividing by the signed area makes the weights positive inside the triangle for
                // either winding.
                const float w0 = ((p1.x - px) * (p2.y - py) - (p2.x - px) * (p1.y - py)) * inv;
                const float w1 = ((p2.x - px) * (p0.y - py) - (p0.x - px) * (p2.y - py)) * inv;
                const float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                // 1 / w varies linearly across the screen, so plain weights interpolate it
                // correctly, which they would not do for w itself.
                fn(size_t(y) * size_t(width_) + size_t(x), w0 * p0.z + w1 * p1.z + w2 * p2.z);
            }
    }
}

void WorldCensus::endFrame() {
    // Zero stands for infinitely far, as a larger 1 / w is nearer.
    depth_.assign(size_t(width_) * size_t(height_), 0.0f);
    // All opaque depths must be in place before any triangle is judged, so the order of submission
    // does not matter. Blended triangles are tested later but hide nothing.
    for (const Tri& t : tris_)
        if (t.opaque && t.verdict == SUB_PIXEL)
            rasterise(t, [&](size_t i, float iw) { depth_[i] = std::max(depth_[i], iw); });
    const float nearestFogged = 1.0f / fogEnd_;
    for (Tri& t : tris_) {
        if (t.verdict != SUB_PIXEL) {
            byPart_[*t.part].verdicts[t.verdict] += 1;
            byBand_[*t.band].verdicts[t.verdict] += 1;
            continue;
        }
        int covered = 0, shown = 0, clear = 0;
        rasterise(t, [&](size_t i, float iw) {
            ++covered;
            // An equal depth passes, so the nearest opaque triangle is not hidden by its own
            // entry.
            if (iw < depth_[i]) return;
            ++shown;
            if (iw > nearestFogged) ++clear;
        });
        // 1 / w is the reciprocal of the depth along the view, as the fog measures it
        t.verdict = covered == 0 ? SUB_PIXEL : shown == 0 ? HIDDEN : clear == 0 ? FOGGED : SHOWN;
        for (Tally* r : {&byPart_[*t.part], &byBand_[*t.band]}) {
            r->verdicts[t.verdict] += 1;
            r->pixels += shown;
        }
    }
    ++frames_;
}

WorldCensus::Tally WorldCensus::total() const {
    // Summing byPart_ alone is enough; adding byBand_ would count everything twice.
    Tally all;
    for (const auto& [name, t] : byPart_) all.add(t);
    return all;
}

std::string WorldCensus::table(const std::string& title) const {
    // Without a finished frame the factor is 0, which avoids a division by zero.
    const double f = frames_ ? 1.0 / frames_ : 0;
    std::string out = title + " (a frame's average of " + std::to_string(frames_) + " frames)\n";
    char line[256];
    std::snprintf(line, sizeof line, "%-18s %8s %8s", "", "tris", "verts");
    out += line;
    for (int v = 0; v < kVerdicts; ++v) {
        std::snprintf(line, sizeof line, " %10s", verdictName(Verdict(v)));
        out += line;
    }
    out += "   pixels\n";
    auto rows = [&](const std::map<std::string, Tally>& m) {
        for (const auto& [name, t] : m) {
            std::snprintf(line, sizeof line, "%-18s %8.0f %8.0f", name.c_str(), t.triangles * f, t.vertices * f);
            out += line;
            for (int v = 0; v < kVerdicts; ++v) {
                std::snprintf(line, sizeof line, " %10.0f", t.verdicts[v] * f);
                out += line;
            }
            std::snprintf(line, sizeof line, " %8.0f\n", t.pixels * f);
            out += line;
        }
    };
    rows(byPart_);
    out += "-- by the piece's distance ahead of the camera\n";
    rows(byBand_);
    return out;
}

}  // namespace cc
