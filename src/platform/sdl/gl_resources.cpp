/*
 * Keeps GL copies of meshes and images in maps keyed by the address of the source object. A lookup
 * creates the GL objects on a miss, uploads again when the source's version differs from the one
 * recorded, and hands back what a draw needs. Meshes are repacked into one interleaved buffer
 * through scratch vectors shared by the uploads; images go through uploadPixels, which builds
 * their mip levels on the CPU. Entries holding a shared_ptr last until a sweep finds the cache to
 * be the last owner, while textures looked up by plain pointer age out by sweep count. Lookups,
 * sweeps and destructors issue GL calls, so the context must be current.
 */
#include "platform/sdl/gl_resources.h"

#include <algorithm>
#include <vector>

namespace cc {

namespace {

// Interleaved vertex: position, normal, uv (floats), colour (bytes).
struct PackedVertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
    uint8_t r, g, b, a;
};
// The stride and the attribute offsets 12, 24 and 32 in upload rest on this layout: eight floats
// take 32 bytes and the four colour bytes bring it to 36, without padding.
static_assert(sizeof(PackedVertex) == 36);

// Two corners a light without position shades alike: one normal, one colour.
bool shadedAlike(const PackedVertex& x, const PackedVertex& y) {
    // The comparison is exact, so normals that differ only in the last bit count as different.
    return x.nx == y.nx && x.ny == y.ny && x.nz == y.nz && x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

// Limit on the capacity of both scratch vectors together; past it, upload gives their memory back.
constexpr size_t kKeptScratchBytes = 256 * 1024;

uint8_t unorm8(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The next smaller mip level of RGBA8 pixels: each texel the mean of the 2 × 2 above it (edge
// texels repeat along an odd or unit side). w and h become the new size.
void halve(const std::vector<uint8_t>& in, int& w, int& h, std::vector<uint8_t>& out) {
    const int nw = std::max(w / 2, 1), nh = std::max(h / 2, 1);
    out.resize(size_t(nw) * size_t(nh) * 4);
    auto at = [&](int x, int y, int c) { return unsigned(in[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)]); };
    for (int y = 0; y < nh; ++y) {
        // At height 5 the pairs are rows 0-1 and 2-3; at height 1 both rows are row 0, so the mean
        // is taken over repeated texels instead of reading past the end.
        const int y0 = std::min(y * 2, h - 1), y1 = std::min(y * 2 + 1, h - 1);
        for (int x = 0; x < nw; ++x) {
            const int x0 = std::min(x * 2, w - 1), x1 = std::min(x * 2 + 1, w - 1);
            for (int c = 0; c < 4; ++c)
                out[(size_t(y) * size_t(nw) + size_t(x)) * 4 + size_t(c)] =
                    uint8_t((at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
        }
    }
    // Set only after the loops, because at() captures w by reference and needs the old width as
    // the input's row length.
    w = nw;
    h = nh;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [k, e] : entries_) {
        glDeleteVertexArrays(1, &e.gpu.vao);
        glDeleteBuffers(1, &e.gpu.vbo);
        glDeleteBuffers(1, &e.gpu.ibo);
    }
}

const GpuMesh* GlMeshCache::get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto it = entries_.find(mesh.get());
    if (it == entries_.end()) {
        // Nothing to draw, or arrays another renderer let go after its upload.
        if (mesh->positions.empty()) return nullptr;
        it = entries_.try_emplace(mesh.get()).first;
        Entry& e = it->second;
        // Owning the mesh keeps its address, which is the key, from passing to another mesh while
        // the entry lives.
        e.mesh = mesh;
        // Taken once per entry, so a later upload of the same mesh keeps its number.
        e.gpu.id = nextId_++;
        glGenVertexArrays(1, &e.gpu.vao);
        glGenBuffers(1, &e.gpu.vbo);
        glGenBuffers(1, &e.gpu.ibo);
        upload(*mesh, e.gpu);
    } else if (mesh->arraysReleased()) {
        return it->second.gpu.indexCount ? &it->second.gpu : nullptr;  // the copy here is the only one
    } else if (mesh->positions.empty()) {
        // The entry and its buffers stay, ready to be filled again when the mesh has positions and
        // a new version.
        return nullptr;
    } else if (it->second.gpu.version != mesh->version) {
        upload(*mesh, it->second.gpu);
    }
    // Has to follow the upload, which reads the arrays. It also catches a mesh whose flag was set
    // only after its first upload.
    if (mesh->freeAfterUpload) mesh->releaseArrays();
    // The count is zero when every triangle was dropped or there were too few vertices for one.
    // The pointer survives later insertions, since unordered_map does not move its elements, but
    // not the entry's removal in sweep.
    return it->second.gpu.indexCount ? &it->second.gpu : nullptr;
}

// Needs at least one position, which get checks first, because the first position seeds the
// bounds.
void GlMeshCache::upload(const Mesh& m, GpuMesh& gpu) {
    ++uploads_;
    gpu.version = m.version;
    const size_t n = m.positions.size();
    scratch_.resize(n * sizeof(PackedVertex));
    auto* out = reinterpret_cast<PackedVertex*>(scratch_.data());
    gpu.boundsMin = gpu.boundsMax = m.positions[0];
    for (size_t i = 0; i < n; ++i) {
        const Vec3& p = m.positions[i];
        // Normals, uvs and colours may be shorter than the positions. A missing normal becomes
        // zero, which the mesh shader lights with the ambient light but no sun.
        const Vec3 nrm = i < m.normals.size() ? m.normals[i] : Vec3(0);
        const Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0);
        const Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        out[i] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y, unorm8(c.r), unorm8(c.g), unorm8(c.b), unorm8(c.a)};
        gpu.boundsMin = glm::min(gpu.boundsMin, p);
        gpu.boundsMax = glm::max(gpu.boundsMax, p);
    }
    // Triangles with an index past the vertices are dropped, so a broken mesh draws what is sound.
    indexScratch_.clear();
    // Without indices the vertices are taken three at a time and a remainder is ignored: 7
    // vertices give triangles 0-1-2 and 3-4-5.
    if (m.indices.empty()) {
        for (uint32_t i = 0; i + 2 < n; i += 3) indexScratch_.insert(indexScratch_.end(), {i, i + 1, i + 2});
    } else {
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
            if (a < n && b < n && c < n) indexScratch_.insert(indexScratch_.end(), {a, b, c});
        }
    }
    gpu.indexCount = uint32_t(indexScratch_.size());
    // Stays true until a triangle breaks it. The packed colour bytes are compared, so colours that
    // round to the same bytes count as one.
    gpu.faceted = true;
    for (size_t t = 0; t + 2 < indexScratch_.size() && gpu.faceted; t += 3)
        gpu.faceted = shadedAlike(out[indexScratch_[t]], out[indexScratch_[t + 1]]) &&
                      shadedAlike(out[indexScratch_[t]], out[indexScratch_[t + 2]]);

    // Bound before the rest because the index buffer binding and the attribute pointers are
    // recorded in the bound vertex array.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch_.size()), scratch_.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch_.size() * 4), indexScratch_.data(), GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(PackedVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    // GL_TRUE maps the bytes back to 0..1, the reverse of unorm8.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(32));
    // The four matrix columns advance once per instance. Their pointers are not set here;
    // bindInstanceMatrices supplies them before an instanced draw.
    for (GLuint a = 4; a < 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    // Large meshes are uploaded as a scene loads; the scratch stays only as big as the meshes
    // edited while playing need, so their uploads allocate nothing.
    if (scratch_.capacity() + indexScratch_.capacity() * sizeof(uint32_t) > kKeptScratchBytes) {
        // Swapping with an empty temporary frees the storage, which clear() would keep.
        std::vector<uint8_t>().swap(scratch_);
        std::vector<uint32_t>().swap(indexScratch_);
    }
}

// The pointers are stored in the bound vertex array, so this is needed for each mesh after binding
// its own. A matrix is four columns of 16 bytes, so a batch starting at instance 10 passes 640
// more than the first.
void GlMeshCache::bindInstanceMatrices(GLuint instanceBuffer, size_t byteOffset) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint col = 0; col < 4; ++col)
        glVertexAttribPointer(4 + col, 4, GL_FLOAT, GL_FALSE, 64, reinterpret_cast<void*>(byteOffset + col * 16));
}

void GlMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A count of one means only this entry still holds the mesh.
        if (it->second.mesh.use_count() == 1) {
            glDeleteVertexArrays(1, &it->second.gpu.vao);
            glDeleteBuffers(1, &it->second.gpu.vbo);
            glDeleteBuffers(1, &it->second.gpu.ibo);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- textures -------------------------------------------------------------------------------

GlTextureCache::GlTextureCache() {
    // Sampling it multiplies a colour by one, so a draw without a usable image can still use a
    // textured program.
    glGenTextures(1, &white_);
    const uint8_t px[4] = {255, 255, 255, 255};
    uploadPixels(white_, 1, 1, px, false, true, false);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [k, e] : entries_) glDeleteTextures(1, &e.id);
    for (auto& [k, e] : raw_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

// Leaves tex bound to the active texture unit, replacing whatever was bound there.
void GlTextureCache::uploadPixels(GLuint tex, int w, int h, const uint8_t* rgba, bool filtered, bool repeat, bool mipmaps) {
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint mag = filtered ? GL_LINEAR : GL_NEAREST;
    // Without smaller levels the filter must not be a mipmap one: GL's default minifying filter
    // expects them and would treat the texture as incomplete.
    GLint min = mag;
    if (mipmaps && (w > 1 || h > 1)) {
        // The smaller levels are averaged here rather than by glGenerateMipmap: Mesa's software
        // rasteriser would draw them into the texture, and a texture it drew into makes every
        // frame that samples it stop and wait for the part of the scene drawn so far.
        std::vector<uint8_t> level(rgba, rgba + size_t(w) * size_t(h) * 4), next;
        // The chain has to reach 1 × 1 to be complete. halve shrinks w and h, which ends the loop:
        // 8 × 2 yields 4 × 1, 2 × 1 and 1 × 1 as levels 1 to 3.
        for (int l = 1; w > 1 || h > 1; ++l) {
            halve(level, w, h, next);
            glTexImage2D(GL_TEXTURE_2D, l, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
            level.swap(next);
        }
        // One mip level per sample: trilinear costs the software rasteriser a second fetch.
        min = filtered ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

// The byte count must match exactly, since glTexImage2D reads width × height × 4 bytes from the
// pointer without knowing the vector's size.
bool GlTextureCache::sound(const Texture& t) {
    return t.width > 0 && t.height > 0 && t.width <= 8192 && t.height <= 8192 &&
           t.pixels.size() == size_t(t.width) * size_t(t.height) * 4;
}

GLuint GlTextureCache::get(const Texture* t) {
    if (!t || !sound(*t)) return white_;
    auto [it, added] = raw_.try_emplace(t);
    RawEntry& e = it->second;
    if (added) glGenTextures(1, &e.id);
    // Nothing here keeps the image alive, so its address may come to hold another one; size and
    // pixel store are compared for that reason. A change of filtering, wrapping or mipmaps alone
    // goes unnoticed until the version moves.
    if (added || e.version != t->version || e.width != t->width || e.height != t->height || e.data != t->pixels.data()) {
        uploadPixels(e.id, t->width, t->height, t->pixels.data(), t->filtered, t->repeat, t->mipmaps);
        e.version = t->version;
        e.width = t->width;
        e.height = t->height;
        e.data = t->pixels.data();
    }
    e.lastUse = sweeps_;
    return e.id;
}

GLuint GlTextureCache::get(const std::shared_ptr<Texture>& t) {
    if (!t || !sound(*t)) return white_;
    auto [it, added] = entries_.try_emplace(t.get());
    Entry& e = it->second;
    if (added) {
        e.texture = t;
        glGenTextures(1, &e.id);
        e.version = t->version + 1;  // forces the first upload
    }
    if (e.version != t->version) {
        uploadPixels(e.id, t->width, t->height, t->pixels.data(), t->filtered, t->repeat, t->mipmaps);
        e.version = t->version;
    }
    return e.id;
}

void GlTextureCache::sweep() {
    ++sweeps_;
    for (auto it = raw_.begin(); it != raw_.end();) {
        // An entry last used at count 5 stays when the count becomes 6 (5 + 1 < 6 is false) and
        // goes at 7, so it outlives one sweep without use.
        if (it->second.lastUse + 1 < sweeps_) {
            glDeleteTextures(1, &it->second.id);
            it = raw_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.use_count() == 1) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::string GlTextureCache::nameOf(GLuint id) const {
    if (id == white_) return "(white)";
    for (const auto& [t, e] : entries_)
        if (e.id == id) return e.texture->name;
    for (const auto& [t, e] : raw_)
        if (e.id == id) return t->name;
    return "(texture " + std::to_string(id) + ")";
}

}  // namespace cc
