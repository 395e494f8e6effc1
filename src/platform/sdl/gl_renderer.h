#pragma once
// The OpenGL ES 3.0 scene renderer. For each camera, in depth order: clear to its background, cull
// every registered renderer against its view (setting isVisible), draw the opaque pass batched by
// program, material and mesh as instanced draws (front to back inside a batch), then the
// transparent pass sorted back to front (transparent meshes, billboards, particles, ground light
// pools, lens flares), with flat low-poly lighting from the sun, the ambient colour and the few
// point and spot lights nearest the camera, and linear distance fog. The interface layer is drawn
// on top by the host. Nothing is allocated per frame once the buffers have grown to the scene.

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/material.h"
#include "platform/render/particle_fringe.h"
#include "platform/render/frustum.h"
#include "platform/render/render_settings.h"
#include "platform/sdl/gl_resources.h"
#include "platform/sdl/gl_shaders.h"
#include "platform/sdl/rasteriser_feed.h"

namespace cc {

class Camera;
class RenderRegistry;
class World;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int visibleRenderers = 0;   // mesh renderers inside a camera's view
    int culledRenderers = 0;    // outside every view
    int opaqueBatches = 0;
    int transparentItems = 0;
    int quads = 0;              // billboards, particles, pools and flares
    int dynamicLights = 0;
    int lampDraws = 0;          // mesh draws some lamp reaches (the others skip the lamps' code)
    int foggedDraws = 0;        // mesh draws reaching past the fog's start
    int64_t triangles = 0;
    int rasteriserHandovers = 0;  // pieces of the frame handed to a software rasteriser early
    double blendedPixels = 0;   // screen area of the blended quads (estimate from their corners)
};

class GlRenderer {
public:
    // Needs a current OpenGL ES 3 context; nullptr (with error set) when the shaders do not build.
    static std::unique_ptr<GlRenderer> create(std::string& error);
    GlRenderer(const GlRenderer&) = delete;  // owns GL objects
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Draws the world's scene into the current framebuffer of width × height pixels.
    void render(World& world, int width, int height);
    const RenderStats& stats() const { return stats_; }
    // A wash of one colour over every scene pixel (alpha = how much), as a full-screen blended
    // quad over the scene would give, folded into the scene's own fragments instead.
    void setSceneWash(const Color& c) { wash_ = c; }

    // Draws a sliver with every program in every blend state into the current framebuffer (then
    // clears it), so the driver compiles its shader variants before the first frame.
    void warmUpPrograms(int width, int height);
    // On a software rasteriser: hand it the frame in pieces as it is drawn (RasteriserFeed).
    void setFeedsRasteriser(bool on) { feed_.setEnabled(on); }

    GlMeshCache& meshes() { return meshes_; }
    GlTextureCache& textures() { return textures_; }
    // Frees GPU copies nobody uses (the host calls it after scene loads).
    void sweep();

private:
    GlRenderer() = default;
    struct MeshItem {
        const GpuMesh* mesh;
        const Material* material;
        uint32_t first, count;   // index range
        uint32_t matrix;         // into matrices_
        float depth;             // view depth of the bounds centre
        uint8_t program;         // variant bits: kMeshTextured, kMeshCutout, kMeshFog, kMeshLamps
        uint8_t cull;            // 0 back faces, 1 none, 2 back faces of a mirrored transform
        uint8_t lamps;           // bit i: the frame's lamp i reaches the bounds (lit materials only)
    };
    enum class ItemKind : uint8_t { Mesh, Billboard, Particles, Pool, Flare };
    struct TransparentItem {
        ItemKind kind;
        int queue;
        float depth;
        uint32_t index;          // into transparentMeshes_ or the registry list
        const Material* material;
        uint32_t seq = 0;        // collection order, the tie-break of the sort
    };
    struct QuadInstance {
        Vec3 centre, axisX, axisY;
        Vec4 color, uv;
    };
    struct Batch {               // one instanced draw of the opaque pass
        uint32_t item, firstInstance, instances;
    };
    struct Command {             // one transparent draw after sorting
        bool quads;
        uint32_t item;           // mesh item for a mesh draw
        GLuint texture;
        BlendMode blend;
        bool fog, depthTest;
        uint32_t first, count;   // instance range for quads
        bool lit = false;        // quads: take the scene's ambient and sun light
        bool pastFogStart = false;  // quads: some reach past the fog's start
        bool octagon = false;       // quads: drawn as octagons round their middle
    };
    struct FringeEntry {            // a texture's fringe, measured once for its version
        std::weak_ptr<Texture> texture;
        uint32_t version;
        std::shared_ptr<const ParticleFringe> fringe;
    };
    struct FrameLights {
        Vec3 ambient{0}, sunDir{0, 1, 0}, sunColor{0};
        int count = 0;
        std::array<Vec4, kMaxDynamicLights> pos{}, color{}, dir{};
        std::array<float, kMaxDynamicLights> reach{};  // range
    };
    static constexpr uint8_t kMeshBase = kMeshTextured | kMeshCutout;  // what the material decides
    static constexpr uint8_t kNoLamps = 0xFF;                          // no lamp set bound yet
    static constexpr float kOctagonArea = 0.82842712f;                // a regular octagon's over its square's

    bool init(std::string& error);
    void renderCamera(RenderRegistry& reg, const Camera& cam, const RenderSettings& rs, int w, int h, float dt);
    void collectMeshes(RenderRegistry& reg, const RenderSettings& rs, const Frustum& frustum, const Vec4& viewDepth);
    uint8_t lampsReaching(const Vec3& wmin, const Vec3& wmax) const;
    void setLamps(const MeshProgram& p, uint8_t mask);
    void chooseLights(RenderRegistry& reg, const RenderSettings& rs, const Frustum& frustum, const Vec3& eye);
    void setFrameUniforms(const Mat4& viewProj, const Vec4& viewDepth, const RenderSettings& rs);
    void prepareOpaque();
    void drawOpaque();
    void buildTransparent(RenderRegistry& reg, const Camera& cam, const Vec4& viewDepth, float dt, int height);
    void drawTransparent();
    void measureBlendedArea(const Mat4& viewProj, int w, int h);
    static double quadPixels(const QuadInstance& q, const Mat4& viewProj, int w, int h);
    void setMaterial(const MeshProgram& p, const Material& m, bool lampVariant);
    void setBlend(BlendMode b);
    void setWash(GLint scaleLocation, GLint addLocation, GLint clampLocation, bool additive);
    // The scene wash as the shaders take it: colour held to clamp, times scale, plus add.
    struct WashTerms {
        float scale;
        Vec3 add;
        float clamp;
    };
    WashTerms washTerms(bool additive) const;
    void setCull(uint8_t cull);
    void drawMeshRun(const MeshItem& item, uint32_t firstInstance, uint32_t instances);

    // Quad builders (gl_transparent_pass.cpp); each appends instances and returns how many, and
    // clears `octagon` when one of them must be drawn as its rectangle.
    uint32_t addBillboard(const class Billboard& b, const Vec3& right, const Vec3& up, const Vec3& eye, bool& octagon);
    uint32_t addParticles(const class ParticleSystem& ps, const Vec3& right, const Vec3& up, const Vec3& eye, bool& octagon);
    uint32_t addPool(const class Light& l, const Vec3& eye, bool& octagon);
    uint32_t addFlare(const class LensFlare& f, const Vec3& right, const Vec3& up, const Vec3& eye, bool& octagon);
    static Vec4 uvRect(const Material* m);
    // Where a quad's texture shows (gl_sprite_trim.cpp): the measured fringe of a material's
    // texture drawn whole on its quads (nullptr: draw the whole quad), and the quad cut down to
    // the part that shows at `shows` (its alpha, times its colour where it is added), false when
    // nothing does. `octagon` is cleared once a quad of the item needs its rectangle.
    const ParticleFringe* fringeOf(const std::shared_ptr<Texture>& texture);
    const ParticleFringe* fringeOf(const Material* m);
    bool trimQuad(const ParticleFringe* f, float shows, const Vec3& eye, QuadInstance& q, bool& octagon) const;

    GlMeshCache meshes_;
    GlTextureCache textures_;
    std::array<MeshProgram, kMeshVariants> meshPrograms_;
    std::array<uint8_t, kMeshVariants> boundLamps_{};  // per program: the lamp set its uniforms hold
    std::array<QuadProgram, 2> quadPrograms_;  // without fog, with it
    GLuint instanceBuffer_ = 0, quadBuffer_ = 0, quadVao_ = 0, cornerBuffer_ = 0, octagonBuffer_ = 0;
    std::shared_ptr<Texture> glow_;       // soft round spot for glows, pools, flares, particles
    MaterialPtr defaultParticle_;
    std::unordered_map<const Texture*, FringeEntry> fringes_;
    float focalPixels_ = 1;        // the current camera's pixels per unit of distance at unit depth
    bool trimSprites_ = true;      // false: every sprite's whole quad (RenderSettings::wholeSprites)

    std::vector<Mat4> matrices_;
    std::vector<MeshItem> opaque_, transparentMeshes_;
    std::vector<uint32_t> order_;
    std::vector<Batch> batches_;
    std::vector<Mat4> instances_;
    std::vector<TransparentItem> transparent_;
    std::vector<QuadInstance> quadData_;
    std::vector<Command> commands_;
    std::vector<Camera*> cameraOrder_;
    size_t instanceCapacity_ = 0, quadCapacity_ = 0;
    FrameLights lights_;
    Frustum frustumCull_;          // the current camera's view
    Color fogColor_;
    static constexpr float kNoFog = 1e30f;
    float fogStart_ = kNoFog;      // view depth where the fog begins (kNoFog without fog)
    Vec2 frameFog_{0, 0};          // the fog uniform: start, 1 / (end - start), 0 without fog
    Color wash_{0, 0, 0, 0};
    RenderStats stats_;
    RasteriserFeed feed_;
    int boundProgram_ = -1;  // a mesh program's index, or kQuadProgramBound + a quad program's
    static constexpr int kQuadProgramBound = 1000;
    const Material* boundMaterial_ = nullptr;
    BlendMode boundBlend_ = BlendMode::Opaque;
    int boundCull_ = -1;
    int64_t frame_ = 0;
};

}  // namespace cc
