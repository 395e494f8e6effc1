#pragma once
// GPU copies of meshes and textures. Each is uploaded on first use and again when its version
// changes; a sweep frees the copies whose source nobody else holds any more (after a scene load).

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/mesh.h"
#include "platform/engine/texture.h"

namespace cc {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint32_t indexCount = 0;
    Vec3 boundsMin{0}, boundsMax{0};  // local box from the positions
    uint32_t version = 0;
    uint32_t id = 0;                  // small number for sorting
    // Every triangle's corners have one normal and one colour (the low-poly look): lit by the
    // sun and the ambient light alone, a triangle is one colour.
    bool faceted = true;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;  // owns GL objects
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // nullptr for a mesh with nothing to draw.
    const GpuMesh* get(const std::shared_ptr<Mesh>& mesh);
    void sweep();
    size_t size() const { return entries_.size(); }
    uint64_t uploads() const { return uploads_; }

    // Binds the per-instance model matrix (attributes 4..7) of the bound vertex array to the
    // instance buffer at byteOffset.
    static void bindInstanceMatrices(GLuint instanceBuffer, size_t byteOffset);

private:
    struct Entry {
        std::shared_ptr<Mesh> mesh;
        GpuMesh gpu;
    };
    void upload(const Mesh& mesh, GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
    std::vector<uint8_t> scratch_;
    std::vector<uint32_t> indexScratch_;
    uint32_t nextId_ = 1;
    uint64_t uploads_ = 0;
};

class GlTextureCache {
public:
    GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;  // owns GL objects
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The GL texture of an image; the white texture for none or for a malformed one.
    GLuint get(const std::shared_ptr<Texture>& texture);
    // The same for an image held elsewhere by plain pointer (the interface's textures); its copy
    // is refreshed when the version, size or pixel store changes and freed when unused a while.
    GLuint get(const Texture* texture);
    GLuint white() const { return white_; }
    // The image's name a GL texture holds (for profiles: a search through every entry).
    std::string nameOf(GLuint id) const;
    void sweep();

    // Uploads RGBA8 pixels (rows from the top) into tex with the given sampling.
    static void uploadPixels(GLuint tex, int w, int h, const uint8_t* rgba, bool filtered, bool repeat, bool mipmaps);

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        GLuint id = 0;
        uint32_t version = 0;
    };
    struct RawEntry {
        GLuint id = 0;
        uint32_t version = 0;
        int width = 0, height = 0;
        const uint8_t* data = nullptr;
        int64_t lastUse = 0;
    };
    static bool sound(const Texture& t);
    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<const Texture*, RawEntry> raw_;
    int64_t sweeps_ = 0;
    GLuint white_ = 0;
};

}  // namespace cc
