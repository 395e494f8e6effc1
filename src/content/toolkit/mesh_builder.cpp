/*
 * Collects flat-shaded triangles into a mesh and offers passes that rework a finished one.
 * Triangles, quads, boxes, strips and merged meshes go through emit, which applies the current
 * transform and uv rectangle and gives each triangle three vertices of its own; build then copies
 * the result out and turns slot starts into submeshes. flatShade splits vertices apart,
 * shareVertices joins equal ones again and keepTriangles drops triangles by a test. These three
 * change the mesh in place and raise its version.
 */
#include "content/toolkit/mesh_builder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace cc {

MeshBuilder::MeshBuilder() = default;

MeshBuilder& MeshBuilder::beginSubmesh() {
    // Slots are stored as start positions in the index list: with 120 indices already added, the
    // starts become {0, 120}. Once the list has indices, a second call with nothing added in
    // between leaves an empty slot.
    const auto at = uint32_t(mesh_.indices.size());
    // The implicit first slot is taken over while nothing was added to it.
    if (!(slotStarts_.size() == 1 && at == 0)) slotStarts_.push_back(at);
    return *this;
}

void MeshBuilder::emit(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc, const Color& col, const Vec3* outward) {
    // The test runs before the transform, so outward is in the caller's local space, like the
    // corners.
    if (outward && glm::dot(glm::cross(b - a, c - a), *outward) < 0) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    Vec3 p[3] = {Vec3(transform_ * Vec4(a, 1)), Vec3(transform_ * Vec4(b, 1)), Vec3(transform_ * Vec4(c, 1))};
    // uvRect_ holds the minimum in x, y and the maximum in z, w, and uvs of 0 to 1 are mapped into
    // it: with (0.5, 0, 1, 0.5), uv (1, 1) becomes (1, 0.5). Values above 1 land outside the
    // rectangle.
    const Vec2 uvOrigin(uvRect_.x, uvRect_.y), uvSpan(uvRect_.z - uvRect_.x, uvRect_.w - uvRect_.y);
    Vec2 uv[3] = {uvOrigin + ua * uvSpan, uvOrigin + ub * uvSpan, uvOrigin + uc * uvSpan};
    // A mirroring transform turns the front to the back; swapping two corners turns it round again.
    if (glm::determinant(glm::mat3(transform_)) < 0) {
        std::swap(p[1], p[2]);
        std::swap(uv[1], uv[2]);
    }
    const Vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float len = glm::length(n);
    // The negated test also catches a NaN length. Returning before the first push means a call
    // adds three vertices or none, which merge counts on.
    if (!(len > 1e-12f)) return;  // degenerate: nothing to see
    const Vec3 normal = n / len;
    for (int i = 0; i < 3; ++i) {
        mesh_.indices.push_back(uint32_t(mesh_.positions.size()));
        mesh_.positions.push_back(p[i]);
        mesh_.normals.push_back(normal);
        mesh_.uvs.push_back(uv[i]);
        mesh_.colors.push_back(col);
    }
}

void MeshBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c, Vec2 ua, Vec2 ub, Vec2 uc) {
    emit(a, b, c, ua, ub, uc, color_);
}

void MeshBuilder::quad(const Vec3& bl, const Vec3& tl, const Vec3& tr, const Vec3& br, const Vec4& uv) {
    // The corners run clockwise seen from the front; uv gives the bottom left corner in x, y and
    // the top right in z, w.
    const Vec2 uBL(uv.x, uv.y), uTL(uv.x, uv.w), uTR(uv.z, uv.w), uBR(uv.z, uv.y);
    emit(bl, tl, tr, uBL, uTL, uTR, color_);
    emit(bl, tr, br, uBL, uTR, uBR, color_);
}

void MeshBuilder::quadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward, const Vec4& uv) {
    const Vec2 ua(uv.x, uv.y), ub(uv.x, uv.w), uc(uv.z, uv.w), ud(uv.z, uv.y);
    // Each triangle is turned on its own, so the corners may run either way round, as long as they
    // follow the outline.
    emit(a, b, c, ua, ub, uc, color_, &outward);
    emit(a, c, d, ua, uc, ud, color_, &outward);
}

void MeshBuilder::box(const Vec3& centre, const Vec3& size) {
    // abs lets a negative size give the same box instead of one turned inside out.
    const Vec3 h = glm::abs(size) * 0.5f;
    struct Face {
        Vec3 n, up;
    };
    static const Face faces[6] = {{{0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
                                  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}};
    for (const Face& f : faces) {
        // Seen from outside: right = n × up in left-handed space.
        const Vec3 r = glm::cross(f.n, f.up);
        const Vec3 c = centre + f.n * h;
        // The dot product picks the half size along that axis. For size (2.8, 0.3, 0.6) the +x
        // face has its centre 1.4 out, R = (0, 0, 0.3) and U = (0, 0.15, 0).
        const Vec3 R = r * glm::abs(glm::dot(r, h)) , U = f.up * glm::abs(glm::dot(f.up, h));
        quad(c - R - U, c - R + U, c + R + U, c + R - U);
    }
}

void MeshBuilder::strip(std::span<const Vec3> left, std::span<const Vec3> right, float vPerUnit) {
    const size_t n = std::min(left.size(), right.size());
    float v = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        // v runs on from segment to segment by the left side's length, which is used for both
        // sides. Segments of 10 and 30 at 1/40 give v 0, 0.25 and 1.
        const float v1 = v + glm::length(left[i + 1] - left[i]) * vPerUnit;
        quad(left[i], left[i + 1], right[i + 1], right[i], {0, v, 1, v1});
        v = v1;
    }
}

void MeshBuilder::merge(const Mesh& other, const Mat4& m, const Color* tint) {
    const Mat4 saved = transform_;
    // m is applied first, then the builder's own transform, which is put back at the end. The
    // triangles join the current slot, whatever submeshes the other mesh had.
    transform_ = transform_ * m;
    const size_t nv = other.positions.size();
    auto corner = [&](uint32_t i, Vec3& p, Vec2& uv, Color& c) {
        p = other.positions[i];
        uv = i < other.uvs.size() ? other.uvs[i] : Vec2(0);
        c = tint ? *tint : (i < other.colors.size() ? other.colors[i] : Color::white());
    };
    for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        const uint32_t i0 = other.indices[t], i1 = other.indices[t + 1], i2 = other.indices[t + 2];
        if (i0 >= nv || i1 >= nv || i2 >= nv) continue;
        Vec3 p0, p1, p2;
        Vec2 u0, u1, u2;
        Color c0, c1, c2;
        corner(i0, p0, u0, c0);
        corner(i1, p1, u1, c1);
        corner(i2, p2, u2, c2);
        const size_t before = mesh_.colors.size();
        emit(p0, p1, p2, u0, u1, u2, c0);
        // emit gives all three corners c0, so the other two colours are patched in afterwards,
        // unless the triangle was dropped as degenerate. Under a mirroring transform emit has
        // swapped corners 1 and 2, so their colours are swapped to match.
        if (mesh_.colors.size() == before + 3 && !tint) {  // keep per-corner colours
            mesh_.colors[before + 1] = c1;
            mesh_.colors[before + 2] = c2;
            if (glm::determinant(glm::mat3(transform_)) < 0) std::swap(mesh_.colors[before + 1], mesh_.colors[before + 2]);
        }
    }
    transform_ = saved;
}

std::shared_ptr<Mesh> MeshBuilder::build(std::string name) const {
    auto m = std::make_shared<Mesh>(mesh_);
    m->name = std::move(name);
    // A single slot leaves the submesh list empty. Otherwise each slot ends where the next starts:
    // {0, 120, 300} with 420 indices gives lengths 120, 180 and 120.
    if (slotStarts_.size() > 1) {
        for (size_t i = 0; i < slotStarts_.size(); ++i) {
            const uint32_t end = i + 1 < slotStarts_.size() ? slotStarts_[i + 1] : uint32_t(mesh_.indices.size());
            m->submeshes.push_back({slotStarts_[i], end - slotStarts_[i]});
        }
    }
    m->recalculateBounds();
    return m;
}

void flatShade(Mesh& mesh) {
    Mesh out;
    out.name = mesh.name;
    const size_t nv = mesh.positions.size();
    std::vector<SubMesh> subs = mesh.submeshes;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        uint32_t idx[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const bool sound = idx[0] < nv && idx[1] < nv && idx[2] < nv;
        const Vec3 n = sound ? glm::cross(mesh.positions[idx[1]] - mesh.positions[idx[0]], mesh.positions[idx[2]] - mesh.positions[idx[0]])
                             : Vec3(0);
        const float len = glm::length(n);
        for (uint32_t i : idx) {
            out.indices.push_back(uint32_t(out.positions.size()));
            // A broken triangle collapses onto vertex 0 instead of being left out, so the submesh
            // ranges still fit.
            const uint32_t s = sound ? i : 0;
            out.positions.push_back(nv ? mesh.positions[s] : Vec3(0));
            out.normals.push_back(len > 0 ? n / len : Vec3(0, 1, 0));
            out.uvs.push_back(s < mesh.uvs.size() ? mesh.uvs[s] : Vec2(0));
            out.colors.push_back(s < mesh.colors.size() ? mesh.colors[s] : Color::white());
        }
    }
    out.submeshes = std::move(subs);  // index positions are unchanged: one new index per old one
    out.version = mesh.version + 1;
    out.recalculateBounds();
    mesh = std::move(out);
}

void shareVertices(Mesh& mesh, float normalTolerance) {
    const size_t nv = mesh.positions.size();
    if (!nv || mesh.normals.size() != nv) return;
    if ((!mesh.uvs.empty() && mesh.uvs.size() != nv) || (!mesh.colors.empty() && mesh.colors.size() != nv)) return;
    const bool hasUv = !mesh.uvs.empty(), hasColor = !mesh.colors.empty();
    constexpr uint32_t kNone = UINT32_MAX;

    // 1. Each corner stands for the first earlier one at the same place with the same colour and
    // uv and a normal within the tolerance (candidates found by the exact place, colour and uv).
    auto key = [&](size_t i) {
        // The normal stays out of the hash, since normals within the tolerance need not have equal
        // bits; same checks it.
        uint64_t h = 1469598103934665603ull;
        // Adding 0.0f turns -0.0 into 0.0: the two compare equal, so they must hash alike.
        auto mix = [&h](float f) { h = (h ^ std::bit_cast<uint32_t>(f + 0.0f)) * 1099511628211ull; };
        const Vec3& p = mesh.positions[i];
        mix(p.x), mix(p.y), mix(p.z);
        if (hasUv) mix(mesh.uvs[i].x), mix(mesh.uvs[i].y);
        if (hasColor) mix(mesh.colors[i].r), mix(mesh.colors[i].g), mix(mesh.colors[i].b), mix(mesh.colors[i].a);
        return h;
    };
    auto same = [&](size_t a, size_t b) {
        if (mesh.positions[a] != mesh.positions[b]) return false;
        if (hasUv && mesh.uvs[a] != mesh.uvs[b]) return false;
        if (hasColor && !(mesh.colors[a] == mesh.colors[b])) return false;
        const Vec3 d = glm::abs(mesh.normals[a] - mesh.normals[b]);
        return std::max({d.x, d.y, d.z}) <= normalTolerance;
    };
    std::unordered_multimap<uint64_t, uint32_t> seen;
    seen.reserve(nv);
    std::vector<uint32_t> rep(nv);
    for (size_t i = 0; i < nv; ++i) {
        const uint64_t k = key(i);
        rep[i] = uint32_t(i);
        for (auto [it, end] = seen.equal_range(k); it != end; ++it)
            if (same(it->second, i)) {
                rep[i] = it->second;
                break;
            }
        // Storing just the corners that stand for themselves keeps rep free of chains. Say the
        // tolerance is 0.1 and two later normals differ from the first by 0.08 and 0.16: one joins
        // it, the other starts its own vertex.
        if (rep[i] == i) seen.emplace(k, uint32_t(i));
    }

    // 2. Triangles that now share a corner take one normal, the earliest one's, so every triangle
    // keeps one normal on all its corners (the renderer draws such meshes flat).
    const size_t nt = mesh.indices.size() / 3;
    auto sound = [&](size_t t) {
        return mesh.indices[3 * t] < nv && mesh.indices[3 * t + 1] < nv && mesh.indices[3 * t + 2] < nv;
    };
    // group links triangles into sets, each led by its root; owner holds the first triangle that
    // uses a vertex.
    std::vector<uint32_t> group(nt), owner(nv, kNone);
    for (size_t t = 0; t < nt; ++t) group[t] = uint32_t(t);
    auto find = [&group](uint32_t t) {
        while (group[t] != t) t = group[t] = group[group[t]];
        return t;
    };
    for (size_t t = 0; t < nt; ++t) {
        if (!sound(t)) continue;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t r = rep[mesh.indices[3 * t + k]];
            if (owner[r] == kNone) {
                owner[r] = uint32_t(t);
                continue;
            }
            const uint32_t a = find(uint32_t(t)), b = find(owner[r]);
            // The smaller number becomes the root, so the root is the set's earliest triangle. If
            // 5 joins 2 and 2 later joins 0, find(5) gives 0. Joining spreads, so triangles linked
            // through others may differ by more than the tolerance.
            if (a != b) group[std::max(a, b)] = std::min(a, b);
        }
    }

    // 3. One vertex for each corner that stands for itself, with its triangles' normal.
    std::vector<uint32_t> index(nv, kNone);
    Mesh out;
    for (size_t i = 0; i < nv; ++i) {
        if (rep[i] != i) continue;
        index[i] = uint32_t(out.positions.size());
        out.positions.push_back(mesh.positions[i]);
        // This reads the old indices, so the remapping below must come after the loop. A vertex
        // without an owner keeps its own normal.
        out.normals.push_back(owner[i] == kNone ? mesh.normals[i] : mesh.normals[mesh.indices[3 * size_t(find(owner[i]))]]);
        if (hasUv) out.uvs.push_back(mesh.uvs[i]);
        if (hasColor) out.colors.push_back(mesh.colors[i]);
    }
    const auto kept = uint32_t(out.positions.size());
    for (uint32_t& i : mesh.indices) i = i < nv ? index[rep[i]] : kept;  // a broken index stays out of range
    mesh.positions = std::move(out.positions);
    mesh.normals = std::move(out.normals);
    mesh.uvs = std::move(out.uvs);
    mesh.colors = std::move(out.colors);
    ++mesh.version;
}

void keepTriangles(Mesh& mesh, const std::function<bool(const Vec3 (&corners)[3], const Vec3& normal)>& keep) {
    const size_t nv = mesh.positions.size();
    if (mesh.normals.size() != nv || (!mesh.uvs.empty() && mesh.uvs.size() != nv) || (!mesh.colors.empty() && mesh.colors.size() != nv))
        return;
    std::vector<SubMesh> slots = mesh.submeshes;
    // A mesh without submeshes is treated as one slot over all indices, and its list is left empty
    // at the end.
    if (slots.empty()) slots.push_back({0, uint32_t(mesh.indices.size())});
    constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> index(nv, kNone);
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    Mesh out;
    for (SubMesh& slot : slots) {
        const uint32_t start = uint32_t(indices.size());
        // Clamped, so a slot that claims more indices than there are stops at the end of the list.
        const size_t end = std::min(mesh.indices.size(), size_t(slot.indexStart) + slot.indexCount);
        for (size_t i = slot.indexStart; i + 3 <= end; i += 3) {
            const uint32_t t[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
            if (t[0] >= nv || t[1] >= nv || t[2] >= nv) continue;  // a broken triangle goes
            const Vec3 corners[3] = {mesh.positions[t[0]], mesh.positions[t[1]], mesh.positions[t[2]]};
            if (!keep(corners, mesh.normals[t[0]])) continue;
            for (uint32_t v : t) {
                // A vertex is copied on first use and reused after that; vertices that no kept
                // triangle uses drop out.
                if (index[v] == kNone) {
                    index[v] = uint32_t(out.positions.size());
                    out.positions.push_back(mesh.positions[v]);
                    out.normals.push_back(mesh.normals[v]);
                    if (!mesh.uvs.empty()) out.uvs.push_back(mesh.uvs[v]);
                    if (!mesh.colors.empty()) out.colors.push_back(mesh.colors[v]);
                }
                indices.push_back(index[v]);
            }
        }
        // A slot that loses all its triangles stays with count 0, so later slots keep their
        // numbers. Three slots of two triangles, with one dropped from the first, become {0, 3},
        // {3, 6} and {9, 6}.
        slot = {start, uint32_t(indices.size()) - start};
    }
    mesh.positions = std::move(out.positions);
    mesh.normals = std::move(out.normals);
    mesh.uvs = std::move(out.uvs);
    mesh.colors = std::move(out.colors);
    mesh.indices = std::move(indices);
    if (!mesh.submeshes.empty()) mesh.submeshes = std::move(slots);
    // Outer points may be gone, so the bounds can shrink; shareVertices keeps every place and
    // needs no such step.
    mesh.recalculateBounds();
    ++mesh.version;
}

}  // namespace cc
