#include "platform/sdl/gl_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_registry.h"
#include "platform/render/visibility.h"
#include "platform/sdl/gl_draw_profile.h"

namespace cc {

namespace {

constexpr GLuint kQuadAttribs = 6;

Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

std::shared_ptr<Texture> makeGlowTexture() {
    constexpr int n = 64;
    auto t = std::make_shared<Texture>("renderer/glow", n, n);
    t->repeat = false;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float a = (1 - r) * (1 - r);
            uint8_t* p = t->at(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(a * 255.0f + 0.5f);
        }
    return t;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    if (!r->init(error)) return nullptr;
    return r;
}

bool GlRenderer::init(std::string& error) {
    for (uint8_t i = 0; i < kMeshVariants; ++i)
        if (meshVariantExists(i) && !meshPrograms_[i].build(i, error)) return false;
    for (int i = 0; i < 2; ++i)
        if (!quadPrograms_[size_t(i)].build(i == 1, error)) return false;

    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &quadBuffer_);
    glGenBuffers(1, &cornerBuffer_);
    glGenBuffers(1, &octagonBuffer_);
    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    // A strip wound like a mesh's front faces on screen for every quad the renderer builds (each
    // faces the camera, or lies on the ground under it), so quads keep the meshes' face culling
    // and a frame does not switch it for each run of quads.
    const float corners[8] = {-1, -1, -1, 1, 1, -1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    // The same quad as a fan round a regular octagon of apothem 1, for sprites that show as a
    // disc, wound the same way.
    constexpr float t = 0.41421356f;  // tan 22.5°
    const float octagon[16] = {t, -1, -t, -1, -1, -t, -1, t, -t, 1, t, 1, 1, t, 1, -t};
    glBindBuffer(GL_ARRAY_BUFFER, octagonBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof octagon, octagon, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    const GLint sizes[kQuadAttribs - 1] = {3, 3, 3, 4, 4};
    size_t offset = 0;
    for (GLuint a = 1; a < kQuadAttribs; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a - 1], GL_FLOAT, GL_FALSE, sizeof(QuadInstance), reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(a, 1);
        offset += size_t(sizes[a - 1]) * 4;
    }
    glBindVertexArray(0);

    glow_ = makeGlowTexture();
    defaultParticle_ = std::make_shared<Material>();
    defaultParticle_->name = "renderer/particle";
    defaultParticle_->blend = BlendMode::Alpha;
    defaultParticle_->lit = true;  // smoke, snow and rain darken with the scene
    defaultParticle_->mainTexture = glow_;
    return true;
}

GlRenderer::~GlRenderer() {
    for (MeshProgram& p : meshPrograms_)
        if (p.id) glDeleteProgram(p.id);
    for (QuadProgram& p : quadPrograms_) glDeleteProgram(p.id);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteBuffers(1, &cornerBuffer_);
    glDeleteBuffers(1, &octagonBuffer_);
    glDeleteVertexArrays(1, &quadVao_);
}

void GlRenderer::sweep() {
    meshes_.sweep();
    textures_.sweep();
}

void GlRenderer::render(World& world, int width, int height) {
    stats_ = {};
    ++frame_;
    boundProgram_ = -1;
    boundMaterial_ = nullptr;
    boundCull_ = -1;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);

    RenderRegistry* reg = RenderRegistry::find(world);
    cameraOrder_.clear();
    if (reg)
        for (Camera* c : reg->cameras) cameraOrder_.push_back(c);
    if (cameraOrder_.empty() || width <= 0 || height <= 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Insertion sort by depth, keeping the enabling order among equals (std::stable_sort allocates).
    for (size_t i = 1; i < cameraOrder_.size(); ++i)
        for (size_t j = i; j > 0 && cameraOrder_[j - 1]->depth > cameraOrder_[j]->depth; --j)
            std::swap(cameraOrder_[j - 1], cameraOrder_[j]);
    for (MeshRenderer* r : reg->meshRenderers) r->isVisible = false;
    for (Billboard* b : reg->billboards) b->isVisible = false;

    static const RenderSettings kDefaults;
    const RenderSettings* rs = world.service<RenderSettings>();
    const float dt = world.time().unscaledDeltaTime;
    for (Camera* cam : cameraOrder_) renderCamera(*reg, *cam, rs ? *rs : kDefaults, width, height, dt);
    for (MeshRenderer* r : reg->meshRenderers)
        if (!r->isVisible) ++stats_.culledRenderers;
    // Every few seconds, GPU copies of meshes and textures nobody holds any more go.
    if (frame_ % 600 == 0) sweep();
}

void GlRenderer::renderCamera(RenderRegistry& reg, const Camera& cam, const RenderSettings& rs, int w, int h, float dt) {
    ++stats_.cameras;
    const Mat4 viewProj = viewProjection(cam, float(w) / float(h));
    const Frustum frustum = Frustum::fromViewProjection(viewProj);
    frustumCull_ = frustum;
    const Vec3 eye = cam.transform().position();
    const Vec3 fwd = glm::normalize(cam.transform().forward());
    const Vec4 viewDepth(fwd, -glm::dot(fwd, eye));

    if (cam.clearToBackground) {
        const Color& bg = cam.backgroundColor;
        const float a = std::clamp(wash_.a, 0.0f, 1.0f);
        glClearColor(bg.r * (1 - a) + wash_.r * a, bg.g * (1 - a) + wash_.g * a, bg.b * (1 - a) + wash_.b * a, 1);
        GlDrawProfile* profile = GlDrawProfile::active();
        if (profile) {
            profile->frame();
            profile->begin();
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (profile) profile->end("(clear)", "colour and depth", 0);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    chooseLights(reg, rs, frustum, eye);
    collectMeshes(reg, rs, frustum, viewDepth);
    fogColor_ = rs.fogColor;
    fogStart_ = rs.fog ? rs.fogStart : kNoFog;
    setFrameUniforms(viewProj, viewDepth, rs);
    prepareOpaque();
    trimSprites_ = !rs.wholeSprites;
    buildTransparent(reg, cam, viewDepth, dt, h);
    measureBlendedArea(viewProj, w, h);

    // Upload every instance matrix of the camera at once (orphaning the old store).
    if (!instances_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const size_t bytes = instances_.size() * sizeof(Mat4);
        if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances_.data());
    }
    if (!quadData_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
        const size_t bytes = quadData_.size() * sizeof(QuadInstance);
        if (bytes > quadCapacity_) quadCapacity_ = std::max(bytes, quadCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quadCapacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), quadData_.data());
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    boundBlend_ = BlendMode::Opaque;
    drawOpaque();
    if (feed_.handOver()) ++stats_.rasteriserHandovers;
    drawTransparent();
    if (feed_.handOver()) ++stats_.rasteriserHandovers;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    boundCull_ = -1;
    glBindVertexArray(0);
}

void GlRenderer::collectMeshes(RenderRegistry& reg, const RenderSettings& rs, const Frustum& frustum, const Vec4& viewDepth) {
    const Vec3 forward(viewDepth);
    const Vec3 reachAlong = glm::abs(forward);
    matrices_.clear();
    opaque_.clear();
    transparentMeshes_.clear();
    for (MeshRenderer* r : reg.meshRenderers) {
        if (r->materials.empty()) continue;
        const GpuMesh* gm = meshes_.get(r->mesh);
        if (!gm) continue;
        const Mat4 world = r->transform().localToWorld();
        Vec3 wmin, wmax;
        transformBounds(world, gm->boundsMin, gm->boundsMax, wmin, wmax);
        if (!frustum.intersectsBox(wmin, wmax)) continue;
        r->isVisible = true;
        ++stats_.visibleRenderers;
        const uint32_t mi = uint32_t(matrices_.size());
        matrices_.push_back(world);
        const Vec3 centre = (wmin + wmax) * 0.5f;
        const float depth = glm::dot(forward, centre) + viewDepth.w;
        // The farthest corner's depth: a draw wholly nearer than the fog's start is not fogged.
        const bool pastFogStart = rs.fog && depth + glm::dot(reachAlong, (wmax - wmin) * 0.5f) > rs.fogStart;
        const uint8_t lamps = lampsReaching(wmin, wmax);
        const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
        const Mesh& mesh = *r->mesh;
        const size_t slots = mesh.submeshes.empty() ? 1 : mesh.submeshes.size();
        for (size_t s = 0; s < slots && s < r->materials.size(); ++s) {
            const Material* m = r->materials[s].get();
            if (!m) continue;
            uint32_t first = 0, count = gm->indexCount;
            if (!mesh.submeshes.empty()) {
                // Ranges are clamped to the uploaded indices: a stale or broken range draws less.
                first = std::min(mesh.submeshes[s].indexStart, gm->indexCount);
                count = std::min(mesh.submeshes[s].indexCount, gm->indexCount - first);
                count -= count % 3;
            }
            if (!count) continue;
            uint8_t program = uint8_t((m->mainTexture ? kMeshTextured : 0) | (m->blend == BlendMode::Cutout ? kMeshCutout : 0));
            if (pastFogStart && m->fog) program |= kMeshFog;
            const uint8_t itemLamps = m->lit ? lamps : 0;
            // Programs without lamps take a triangle's colour from one corner; a mesh whose
            // corners differ goes through a lamp program (with no lamps, if none reach it).
            if (itemLamps || !gm->faceted) program |= kMeshLamps;
            if (!meshVariantExists(program)) program |= kMeshFog;
            MeshItem item{gm, m, first, count, mi, depth, program, uint8_t(m->doubleSided ? 1 : (mirrored ? 2 : 0)), itemLamps};
            if (m->blend == BlendMode::Opaque || m->blend == BlendMode::Cutout) opaque_.push_back(item);
            else transparentMeshes_.push_back(item);
            stats_.triangles += count / 3;
        }
    }
}

void GlRenderer::chooseLights(RenderRegistry& reg, const RenderSettings& rs, const Frustum& frustum, const Vec3& eye) {
    FrameLights& L = lights_;
    L = {};
    L.ambient = rgb(rs.ambientLight);
    Vec3 sunTravel = rs.sunDirection;
    Vec3 sunColor = rgb(rs.sunColor) * rs.sunIntensity;
    std::array<float, kMaxDynamicLights> score{};
    bool sunFromLight = false;
    for (Light* l : reg.lights) {
        if (l->type == LightType::Directional) {
            if (!sunFromLight) {  // the first directional light is the sun
                sunFromLight = true;
                sunTravel = l->transform().forward();
                sunColor = rgb(l->color) * l->intensity;
            }
            continue;
        }
        if (l->intensity <= 0 || l->range <= 0) continue;
        const Vec3 p = l->transform().position();
        if (!frustum.intersectsSphere(p, l->range)) continue;
        // Keep the nearest few, in order: insertion into a fixed array.
        const float s = glm::length(p - eye) - l->range;
        int at = L.count;
        while (at > 0 && score[size_t(at - 1)] > s) --at;
        if (at >= kMaxDynamicLights) continue;
        const int last = std::min(L.count, kMaxDynamicLights - 1);
        for (int i = last; i > at; --i) {
            score[size_t(i)] = score[size_t(i - 1)];
            L.pos[size_t(i)] = L.pos[size_t(i - 1)];
            L.color[size_t(i)] = L.color[size_t(i - 1)];
            L.dir[size_t(i)] = L.dir[size_t(i - 1)];
            L.reach[size_t(i)] = L.reach[size_t(i - 1)];
        }
        score[size_t(at)] = s;
        L.pos[size_t(at)] = Vec4(p, 1.0f / l->range);
        L.reach[size_t(at)] = l->range;
        float spotScale = 0, cosOuter = -2;
        Vec3 dir(0, 0, 1);
        if (l->type == LightType::Spot) {
            const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
            cosOuter = std::cos(half);
            const float cosInner = std::cos(half * 0.75f);
            spotScale = 1.0f / std::max(cosInner - cosOuter, 1e-3f);
            dir = glm::normalize(l->transform().forward());
        }
        L.color[size_t(at)] = Vec4(rgb(l->color) * l->intensity, spotScale);
        L.dir[size_t(at)] = Vec4(dir, cosOuter);
        L.count = std::min(L.count + 1, kMaxDynamicLights);
    }
    const float len = glm::length(sunTravel);
    L.sunDir = len > 0 ? -sunTravel / len : Vec3(0, 1, 0);
    L.sunColor = sunColor;
    stats_.dynamicLights = L.count;
}

uint8_t GlRenderer::lampsReaching(const Vec3& wmin, const Vec3& wmax) const {
    uint8_t mask = 0;
    for (int i = 0; i < lights_.count; ++i) {
        // A lamp adds nothing at its range or beyond; the margin keeps rounding on the safe side.
        const Vec3 p(lights_.pos[size_t(i)]);
        const Vec3 outside = glm::max(glm::max(wmin - p, p - wmax), Vec3(0));
        const float reach = lights_.reach[size_t(i)] * 1.001f + 0.01f;
        if (glm::dot(outside, outside) >= reach * reach) continue;
        const Vec4& dir = lights_.dir[size_t(i)];
        if (lights_.color[size_t(i)].w > 0) {
            // A spot lights nothing outside its outer cone: test the bounds' sphere against it.
            const Vec3 centre = (wmin + wmax) * 0.5f;
            const float radius = glm::length(wmax - wmin) * 0.5005f + 0.01f;
            const Vec3 v = centre - p;
            const float along = glm::dot(v, Vec3(dir));
            const float across = std::sqrt(std::max(glm::dot(v, v) - along * along, 0.0f));
            const float sinOuter = std::sqrt(std::max(1 - dir.w * dir.w, 0.0f));
            if (along < -radius || dir.w * across - along * sinOuter > radius) continue;
            // Nor anything behind it: a box wholly behind the plane of its lamp (a car's own body
            // behind its headlamp) is outside every cone narrower than a half space.
            const float farthest = along + glm::dot((wmax - wmin) * 0.5f, glm::abs(Vec3(dir)));
            if (farthest <= 0.0f) continue;
        }
        mask |= uint8_t(1u << i);
    }
    return mask;
}

void GlRenderer::setLamps(const MeshProgram& p, uint8_t mask) {
    std::array<Vec4, kMaxDynamicLights> pos{}, color{}, dir{};
    int n = 0;
    for (int i = 0; i < lights_.count; ++i)
        if (mask & (1u << i)) {
            pos[size_t(n)] = lights_.pos[size_t(i)];
            color[size_t(n)] = lights_.color[size_t(i)];
            dir[size_t(n)] = lights_.dir[size_t(i)];
            ++n;
        }
    // At least one entry: the loop's first pass always runs, and a zero lamp adds nothing.
    const int entries = std::max(n, 1);
    glUniform1i(p.lightCount, n);
    glUniform4fv(p.lightPos, entries, &pos[0][0]);
    glUniform4fv(p.lightColor, entries, &color[0][0]);
    glUniform4fv(p.lightDir, entries, &dir[0][0]);
}

void GlRenderer::setFrameUniforms(const Mat4& viewProj, const Vec4& viewDepth, const RenderSettings& rs) {
    const float fogStart = rs.fogStart;
    const float fogScale = rs.fog ? 1.0f / std::max(rs.fogEnd - rs.fogStart, 0.001f) : 0.0f;
    frameFog_ = {fogStart, fogScale};
    for (MeshProgram& p : meshPrograms_) {
        if (!p.id) continue;
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
        glUniform4fv(p.viewDepth, 1, &viewDepth[0]);
        glUniform2f(p.fog, fogStart, fogScale);
        glUniform3fv(p.ambient, 1, &lights_.ambient[0]);
        glUniform3fv(p.sunDir, 1, &lights_.sunDir[0]);
        glUniform3fv(p.sunColor, 1, &lights_.sunColor[0]);
        glUniform1i(p.texture, 0);
    }
    boundLamps_.fill(kNoLamps);
    for (QuadProgram& p : quadPrograms_) {
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
        glUniform4fv(p.viewDepth, 1, &viewDepth[0]);
        glUniform2f(p.fog, fogStart, fogScale);
        glUniform1i(p.texture, 0);
    }
    boundProgram_ = -1;
}

void GlRenderer::setMaterial(const MeshProgram& p, const Material& m, bool lampVariant) {
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform4f(p.uv, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
    glUniform2f(p.shade, m.lit ? 1.0f : 0.0f, std::max(0.0f, m.getFloat("_EmissionFactor")));
    // Glows fade into the dark with distance rather than into the fog colour.
    const bool additive = m.blend == BlendMode::Additive;
    Vec3 fog = additive ? Vec3(0) : rgb(fogColor_);
    if (p.washesFog) {
        // Both ends of the fog's mix and the brightest a pixel may be, as the wash leaves them.
        const WashTerms w = washTerms(additive);
        fog = fog * w.scale + w.add;
        const Vec3 limit = Vec3(w.clamp * w.scale) + w.add;
        glUniform3f(p.washLimit, limit.x, limit.y, limit.z);
    }
    glUniform3f(p.fogColor, fog.x, fog.y, fog.z);
    if (lampVariant) glUniform2f(p.fog, frameFog_.x, m.fog ? frameFog_.y : 0.0f);  // fogged for the lamps' sake only
    setWash(p.washScale, p.washAdd, p.washClamp, additive);
    if (m.mainTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.get(m.mainTexture));
    }
}

GlRenderer::WashTerms GlRenderer::washTerms(bool additive) const {
    // Over a washed picture an added glow adds through the wash; anything else is washed itself
    // (the wash distributes over alpha blending, so blended layers come out as if washed after).
    const float a = std::clamp(wash_.a, 0.0f, 1.0f);
    return {1 - a, additive ? Vec3(0) : rgb(wash_) * a, a > 0 ? 1.0f : 1e30f};
}

void GlRenderer::setWash(GLint scaleLocation, GLint addLocation, GLint clampLocation, bool additive) {
    const WashTerms w = washTerms(additive);
    glUniform1f(scaleLocation, w.scale);
    glUniform1f(clampLocation, w.clamp);
    glUniform3f(addLocation, w.add.x, w.add.y, w.add.z);
}

void GlRenderer::setBlend(BlendMode b) {
    if (b == boundBlend_) return;
    const bool wasOn = boundBlend_ != BlendMode::Opaque && boundBlend_ != BlendMode::Cutout;
    const bool on = b != BlendMode::Opaque && b != BlendMode::Cutout;
    if (GlDrawProfile* profile = GlDrawProfile::active(); profile && (wasOn || on)) profile->changed(GlDrawProfile::Change::Blend);
    boundBlend_ = b;
    if (b == BlendMode::Opaque || b == BlendMode::Cutout) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (b == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::setCull(uint8_t cull) {
    if (cull == boundCull_) return;
    if (GlDrawProfile* profile = GlDrawProfile::active()) profile->changed(GlDrawProfile::Change::Cull);
    boundCull_ = cull;
    if (cull == 1) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise on screen in our left-handed space; a mirroring transform flips them.
    glFrontFace(cull == 2 ? GL_CCW : GL_CW);
}

void GlRenderer::drawMeshRun(const MeshItem& it, uint32_t firstInstance, uint32_t instances) {
    if (boundProgram_ != it.program) {
        if (GlDrawProfile* profile = GlDrawProfile::active()) profile->changed(GlDrawProfile::Change::Program);
        boundProgram_ = it.program;
        boundMaterial_ = nullptr;
        glUseProgram(meshPrograms_[it.program].id);
    }
    const MeshProgram& p = meshPrograms_[it.program];
    if (boundMaterial_ != it.material) {
        boundMaterial_ = it.material;
        setMaterial(p, *it.material, it.program & kMeshLamps);
    }
    if ((it.program & kMeshLamps) && boundLamps_[it.program] != it.lamps) {
        boundLamps_[it.program] = it.lamps;
        setLamps(p, it.lamps);
    }
    if (it.lamps) ++stats_.lampDraws;
    if (it.program & kMeshFog) ++stats_.foggedDraws;
    setCull(it.cull);
    glBindVertexArray(it.mesh->vao);
    GlMeshCache::bindInstanceMatrices(instanceBuffer_, size_t(firstInstance) * sizeof(Mat4));
    GlDrawProfile* profile = GlDrawProfile::active();
    if (profile) profile->begin();
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(it.count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(it.first) * 4), GLsizei(instances));
    if (profile) profile->end(it.material->name, meshVariantName(it.program, it.material->blend), long(it.count / 3) * instances);
    ++stats_.drawCalls;
    if (feed_.drew(int64_t(it.count / 3) * instances)) ++stats_.rasteriserHandovers;
}

void GlRenderer::prepareOpaque() {
    order_.resize(opaque_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        const MeshItem& x = opaque_[a];
        const MeshItem& y = opaque_[b];
        const int px = x.program & kMeshBase, py = y.program & kMeshBase;
        if (px != py) return px < py;
        if (x.material != y.material) return x.material < y.material;
        if (x.cull != y.cull) return x.cull < y.cull;
        if (x.mesh != y.mesh) return x.mesh->id < y.mesh->id;
        if (x.first != y.first) return x.first < y.first;
        return x.depth < y.depth;  // front to back inside a batch
    });
    // Runs of one mesh range with one material become one instanced draw; their matrices are laid
    // out in draw order at the front of the instance buffer. The run takes the fog and the lamps
    // any of its copies needs (a copy that needs neither gets the same pixels either way).
    instances_.clear();
    batches_.clear();
    size_t i = 0;
    while (i < order_.size()) {
        const MeshItem& head = opaque_[order_[i]];
        size_t j = i;
        uint8_t program = 0, lamps = 0;
        while (j < order_.size()) {
            const MeshItem& n = opaque_[order_[j]];
            if (n.mesh != head.mesh || n.material != head.material || n.cull != head.cull || n.first != head.first ||
                n.count != head.count)
                break;
            instances_.push_back(matrices_[n.matrix]);
            program |= n.program;
            lamps |= n.lamps;
            ++j;
        }
        opaque_[order_[i]].program = program;
        opaque_[order_[i]].lamps = lamps;
        batches_.push_back({order_[i], uint32_t(instances_.size() - (j - i)), uint32_t(j - i)});
        i = j;
    }
    // Batches go out nearest first (by their nearest instance's centre), so the depth test spares
    // the rasteriser the shading of what they hide; the road and the ground come last. Of the
    // material slots of one mesh (one centre), the later ones go first: content puts what lies on
    // or in front of the rest there (lit windows on their walls, light painted into the ground).
    std::sort(batches_.begin(), batches_.end(), [this](const Batch& a, const Batch& b) {
        const MeshItem &x = opaque_[a.item], &y = opaque_[b.item];
        if (x.depth != y.depth) return x.depth < y.depth;
        if (x.mesh == y.mesh && x.first != y.first) return x.first > y.first;
        return a.firstInstance < b.firstInstance;
    });
}

void GlRenderer::drawOpaque() {
    setBlend(BlendMode::Opaque);
    for (const Batch& b : batches_) drawMeshRun(opaque_[b.item], b.firstInstance, b.instances);
    stats_.opaqueBatches = int(batches_.size());
}

}  // namespace cc
