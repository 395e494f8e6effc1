// The transparent pass of GlRenderer: transparent meshes, billboards, particles, ground light
// pools and lens flares, sorted back to front and drawn with depth writes off. Quads that follow
// each other in that order with the same texture and blending share one instanced draw, and so do
// copies of one mesh and material that follow each other. Each sprite's quad is cut down to the
// part of its texture that shows (gl_sprite_trim.cpp), drawn as an octagon where that is round.

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_registry.h"
#include "platform/sdl/gl_draw_profile.h"
#include "platform/sdl/gl_renderer.h"

namespace cc {

namespace {

constexpr int kFlareQueue = 100000;  // flares go over every other transparent thing
constexpr float kPoolLift = 0.03f;   // world units above the ground, against z-fighting

float viewDepthOf(const Vec4& vd, const Vec3& p) { return glm::dot(Vec3(vd), p) + vd.w; }

float brightest(const Color& c) { return std::max({c.r, c.g, c.b}); }

// How much of a sprite reaches the picture: its alpha, and where it is added its colour too.
float showing(const Color& c, BlendMode blend) { return blend == BlendMode::Additive ? c.a * brightest(c) : c.a; }

}  // namespace

Vec4 GlRenderer::uvRect(const Material* m) {
    if (!m) return {0, 0, 1, 1};
    return {m->textureOffset.x, m->textureOffset.y, m->textureOffset.x + m->textureScale.x,
            m->textureOffset.y + m->textureScale.y};
}

uint32_t GlRenderer::addBillboard(const Billboard& b, const Vec3& right, const Vec3& up, const Vec3& eye, bool& octagon) {
    const Material* m = b.material.get();
    const Vec3 s = b.transform().lossyScale();
    const Color c = m ? m->color * b.color : b.color;
    QuadInstance q{b.transform().position(), right * (0.5f * b.size.x * s.x), up * (0.5f * b.size.y * s.y),
                   Vec4(c.r, c.g, c.b, c.a), uvRect(m)};
    // without a material it is drawn with the glow, added
    const ParticleFringe* f = m ? fringeOf(m) : fringeOf(glow_);
    if (!trimQuad(f, showing(c, m ? m->blend : BlendMode::Additive), eye, q, octagon)) return 0;
    quadData_.push_back(q);
    return 1;
}

uint32_t GlRenderer::addParticles(const ParticleSystem& ps, const Vec3& right, const Vec3& up, const Vec3& eye, bool& octagon) {
    const Material* m = ps.material ? ps.material.get() : defaultParticle_.get();
    const Vec4 uv = uvRect(m);
    // a system's own fringe (a look that leaves out a little more), else where its texture shows
    const ParticleFringe* fringe = ps.fringe ? ps.fringe.get() : fringeOf(m);
    uint32_t n = 0;
    for (const Particle& p : ps.particles()) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        const Color c = m->color * p.color;
        const float half = 0.5f * p.size;
        // Most of a weather volume lies beside or behind the view: a particle out of it adds no pixel
        // (the sphere round the quad's corners, which a streak's thin quad stays within too).
        if (!frustumCull_.intersectsSphere(p.position, half * 1.4143f)) continue;
        Vec3 ax = right * half, ay = up * half;
        const float speed = glm::length(p.velocity);
        if (ps.streak && speed > 1e-4f) {
            // A thin quad along the motion, turned to face the camera as far as it can.
            const Vec3 along = p.velocity / speed;
            Vec3 side = glm::cross(along, p.position - eye);
            const float sl = glm::length(side);
            side = sl > 1e-5f ? side / sl : right;
            ay = along * half;
            ax = side * (half * 0.12f);
        }
        QuadInstance q{p.position, ax, ay, Vec4(c.r, c.g, c.b, c.a), uv};
        // Only the part of the quad where the texture still shows at the particle's alpha.
        if (!trimQuad(fringe, showing(c, m->blend), eye, q, octagon)) continue;
        quadData_.push_back(q);
        ++n;
    }
    return n;
}

uint32_t GlRenderer::addPool(const Light& l, const Vec3& eye, bool& octagon) {
    const Vec3 pos = l.transform().position();
    const float height = pos.y - l.groundHeight;
    if (height < 0 || height >= l.range) return 0;
    Vec3 centre(pos.x, l.groundHeight + kPoolLift, pos.z);
    Vec3 ax(1, 0, 0), ay(0, 0, 1);
    float radiusX = l.range * 0.5f, radiusZ = radiusX;
    if (l.type == LightType::Spot) {
        // Where the cone's axis meets the ground, stretched along the beam.
        const Vec3 f = glm::normalize(l.transform().forward());
        const float half = glm::radians(std::clamp(l.spotAngle, 1.0f, 170.0f) * 0.5f);
        float dist = f.y < -0.05f ? std::min(height / -f.y, l.range * 0.8f) : l.range * 0.5f;
        const Vec3 hit = pos + f * dist;
        centre = Vec3(hit.x, l.groundHeight + kPoolLift, hit.z);
        const Vec2 flat(f.x, f.z);
        const float fl = glm::length(flat);
        if (fl > 1e-3f) {
            ay = Vec3(flat.x / fl, 0, flat.y / fl);
            ax = Vec3(ay.z, 0, -ay.x);
        }
        radiusX = dist * std::tan(half);
        radiusZ = std::min(radiusX / std::max(-f.y, 0.33f), radiusX * 3);
    }
    const float strength = std::clamp(1 - height / l.range, 0.0f, 1.0f) * 0.8f * l.intensity;
    QuadInstance q{centre, ax * radiusX, ay * radiusZ, Vec4(l.color.r * strength, l.color.g * strength, l.color.b * strength, 1),
                   Vec4(0, 0, 1, 1)};
    if (!trimQuad(fringeOf(glow_), brightest(l.color) * strength, eye, q, octagon)) return 0;
    quadData_.push_back(q);
    return 1;
}

uint32_t GlRenderer::addFlare(const LensFlare& f, const Vec3& right, const Vec3& up, const Vec3& eye, bool& octagon) {
    const float k = std::clamp(f.brightness, 0.0f, 4.0f) * f.visibility;
    if (k <= 0) return 0;
    const Vec3 pos = f.transform().position();
    const Vec3 toEye = eye - pos;
    const float d = glm::length(toEye);
    const float half = 0.5f * f.size * k;
    // Pulled towards the camera so the lamp's own body does not cut the glow in half.
    const Vec3 centre = d > 1e-4f ? pos + toEye / d * std::min(half, d * 0.5f) : pos;
    const Color tint = f.material ? f.material->color * f.color : f.color;
    const Vec4 c(tint.r * k, tint.g * k, tint.b * k, std::min(tint.a, 1.0f));
    // Added with the material's texture, else the glow; the streak with the whole of it.
    const Material* m = f.material.get();
    const ParticleFringe* whole = fringeOf(m && m->mainTexture ? m->mainTexture : glow_);
    const float shows = c.w * std::max({c.x, c.y, c.z});
    uint32_t n = 0;
    QuadInstance q{centre, right * half, up * half, c, uvRect(m)};
    if (trimQuad(q.uv == Vec4(0, 0, 1, 1) ? whole : nullptr, shows, eye, q, octagon)) {
        quadData_.push_back(q);
        ++n;
    }
    // A wide faint streak across, the flare's horizontal line.
    q = {centre, right * (half * 3.0f), up * (half * 0.12f), c * Vec4(0.5f, 0.5f, 0.5f, 1), Vec4(0, 0, 1, 1)};
    if (trimQuad(whole, shows * 0.5f, eye, q, octagon)) {
        quadData_.push_back(q);
        ++n;
    }
    return n;
}

void GlRenderer::buildTransparent(RenderRegistry& reg, const Camera& cam, const Vec4& viewDepth, float dt, int height) {
    focalPixels_ = 0.5f * float(height) / std::tan(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    transparent_.clear();
    quadData_.clear();
    commands_.clear();
    const Vec3 eye = cam.transform().position();
    const Vec3 right = glm::normalize(cam.transform().right());
    const Vec3 up = glm::normalize(cam.transform().up());

    for (uint32_t i = 0; i < transparentMeshes_.size(); ++i) {
        const MeshItem& m = transparentMeshes_[i];
        transparent_.push_back({ItemKind::Mesh, m.material->renderQueue, m.depth, i, m.material});
    }
    for (uint32_t i = 0; i < reg.billboards.size(); ++i) {
        Billboard* b = reg.billboards[i];
        const Vec3 p = b->transform().position();
        const Vec3 s = glm::abs(b->transform().lossyScale());
        const float radius = 0.5f * glm::length(b->size) * std::max(s.x, std::max(s.y, s.z));
        if (!frustumCull_.intersectsSphere(p, radius)) continue;
        b->isVisible = true;
        const Material* m = b->material.get();
        transparent_.push_back({ItemKind::Billboard, m ? m->renderQueue : 0, viewDepthOf(viewDepth, p), i, m});
    }
    for (uint32_t i = 0; i < reg.particleSystems.size(); ++i) {
        ParticleSystem* ps = reg.particleSystems[i];
        if (ps->particles().empty()) continue;
        const Material* m = ps->material ? ps->material.get() : defaultParticle_.get();
        transparent_.push_back({ItemKind::Particles, m->renderQueue, viewDepthOf(viewDepth, ps->transform().position()), i, m});
    }
    for (uint32_t i = 0; i < reg.lights.size(); ++i) {
        Light* l = reg.lights[i];
        if (!l->groundPool || l->type == LightType::Directional || l->intensity <= 0) continue;
        const Vec3 p = l->transform().position();
        if (!frustumCull_.intersectsSphere(Vec3(p.x, l->groundHeight, p.z), l->range)) continue;
        transparent_.push_back({ItemKind::Pool, 0, viewDepthOf(viewDepth, p), i, nullptr});
    }
    for (uint32_t i = 0; i < reg.lensFlares.size(); ++i) {
        LensFlare* f = reg.lensFlares[i];
        const Vec3 p = f->transform().position();
        const bool seen = f->brightness > 0 && viewDepthOf(viewDepth, p) > cam.nearClip && frustumCull_.containsPoint(p);
        const float step = std::max(f->fadeSpeed, 0.0f) * dt;
        f->visibility = seen ? std::min(1.0f, f->visibility + step) : std::max(0.0f, f->visibility - step);
        if (f->visibility <= 0) continue;
        transparent_.push_back({ItemKind::Flare, kFlareQueue, viewDepthOf(viewDepth, p), i, f->material.get()});
    }

    for (uint32_t i = 0; i < transparent_.size(); ++i) transparent_[i].seq = i;
    std::sort(transparent_.begin(), transparent_.end(), [](const TransparentItem& a, const TransparentItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.depth != b.depth) return a.depth > b.depth;  // far first
        return a.seq < b.seq;
    });

    for (const TransparentItem& t : transparent_) {
        if (t.kind == ItemKind::Mesh) {
            const MeshItem& m = transparentMeshes_[t.index];
            const auto at = uint32_t(instances_.size());
            instances_.push_back(matrices_[m.matrix]);
            // Copies of one mesh with one material next to each other in the order (the cars'
            // shadows, one behind the other) are one instanced draw: instances are drawn in order.
            if (!commands_.empty() && !commands_.back().quads) {
                Command& last = commands_.back();
                MeshItem& head = transparentMeshes_[last.item];
                if (head.mesh == m.mesh && head.material == m.material && head.first == m.first && head.count == m.count &&
                    head.cull == m.cull && last.first + last.count == at) {
                    head.program |= m.program;
                    head.lamps |= m.lamps;
                    ++last.count;
                    continue;
                }
            }
            commands_.push_back({false, t.index, 0, BlendMode::Alpha, true, true, at, 1});
            continue;
        }
        const uint32_t first = uint32_t(quadData_.size());
        uint32_t n = 0;
        GLuint tex = textures_.get(glow_);
        BlendMode blend = BlendMode::Additive;
        bool fog = true;
        bool lit = false;
        bool octagon = true;  // until a quad of the item needs its rectangle
        switch (t.kind) {
            case ItemKind::Billboard:
                n = addBillboard(*reg.billboards[t.index], right, up, eye, octagon);
                if (t.material) {
                    tex = textures_.get(t.material->mainTexture);
                    blend = t.material->blend;
                    fog = t.material->fog;
                    lit = t.material->lit && blend != BlendMode::Additive;
                }
                break;
            case ItemKind::Particles:
                n = addParticles(*reg.particleSystems[t.index], right, up, eye, octagon);
                tex = textures_.get(t.material->mainTexture);
                blend = t.material->blend;
                fog = t.material->fog;
                lit = t.material->lit && blend != BlendMode::Additive;
                break;
            case ItemKind::Pool: n = addPool(*reg.lights[t.index], eye, octagon); break;
            case ItemKind::Flare:
                n = addFlare(*reg.lensFlares[t.index], right, up, eye, octagon);
                if (t.material && t.material->mainTexture) tex = textures_.get(t.material->mainTexture);
                break;
            case ItemKind::Mesh: break;
        }
        if (!n) continue;
        stats_.quads += int(n);
        const bool depthTest = true;
        bool pastFogStart = false;
        if (fog)
            for (uint32_t q = first; q < first + n && !pastFogStart; ++q) {
                const QuadInstance& qi = quadData_[q];
                const float reach = glm::length(qi.axisX) + glm::length(qi.axisY);
                pastFogStart = viewDepthOf(viewDepth, qi.centre) + reach > fogStart_;
            }
        if (!commands_.empty()) {
            Command& last = commands_.back();
            if (last.quads && last.texture == tex && last.blend == blend && last.fog == fog && last.lit == lit &&
                last.depthTest == depthTest && last.octagon == octagon && last.first + last.count == first) {
                last.count += n;
                last.pastFogStart = last.pastFogStart || pastFogStart;
                continue;
            }
        }
        commands_.push_back({true, 0, tex, blend, fog, depthTest, first, n, lit, pastFogStart, octagon});
    }
    stats_.transparentItems = int(transparent_.size());
}

void GlRenderer::measureBlendedArea(const Mat4& viewProj, int w, int h) {
    double pixels = 0;
    for (const Command& cmd : commands_) {
        if (!cmd.quads) continue;
        const double shape = cmd.octagon ? double(kOctagonArea) : 1.0;
        for (uint32_t i = cmd.first; i < cmd.first + cmd.count; ++i) pixels += shape * quadPixels(quadData_[i], viewProj, w, h);
    }
    stats_.blendedPixels += pixels;
}

double GlRenderer::quadPixels(const QuadInstance& q, const Mat4& viewProj, int w, int h) {
    Vec2 c[4];
    const float sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        const Vec4 clip = viewProj * Vec4(q.centre + sx[k] * q.axisX + sy[k] * q.axisY, 1.0f);
        if (clip.w <= 1e-3f) return 0;
        c[k] = Vec2(std::clamp(clip.x / clip.w, -1.0f, 1.0f), std::clamp(clip.y / clip.w, -1.0f, 1.0f));
    }
    float twice = 0;
    for (int k = 0; k < 4; ++k) twice += c[k].x * c[(k + 1) % 4].y - c[(k + 1) % 4].x * c[k].y;
    return std::abs(twice) * 0.125 * double(w) * double(h);  // NDC spans 2 × 2
}

void GlRenderer::drawTransparent() {
    glDepthMask(GL_FALSE);
    for (const Command& c : commands_) {
        if (!c.quads) {
            const MeshItem& it = transparentMeshes_[c.item];
            setBlend(it.material->blend);
            drawMeshRun(it, c.first, c.count);
            continue;
        }
        const QuadProgram& qp = quadPrograms_[c.pastFogStart ? 1 : 0];
        if (boundProgram_ != kQuadProgramBound + int(&qp - quadPrograms_.data())) {
            if (GlDrawProfile* profile = GlDrawProfile::active()) profile->changed(GlDrawProfile::Change::Program);
            boundProgram_ = kQuadProgramBound + int(&qp - quadPrograms_.data());
            glUseProgram(qp.id);
        }
        boundMaterial_ = nullptr;
        const bool opaqueLike = c.blend == BlendMode::Opaque || c.blend == BlendMode::Cutout;
        setBlend(opaqueLike ? BlendMode::Alpha : c.blend);
        setCull(0);
        if (c.depthTest) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        glUniform1f(qp.fogOn, c.fog ? 1.0f : 0.0f);
        // Lit quads have no normal: the ambient light and half the sun, as a cloud of smoke takes it.
        const Vec3 tint = c.lit ? glm::min(lights_.ambient + lights_.sunColor * 0.5f, Vec3(1)) : Vec3(1);
        glUniform3f(qp.tint, tint.x, tint.y, tint.z);
        if (c.blend == BlendMode::Additive) glUniform3f(qp.fogColor, 0, 0, 0);
        else glUniform3f(qp.fogColor, fogColor_.r, fogColor_.g, fogColor_.b);
        setWash(qp.washScale, qp.washAdd, qp.washClamp, c.blend == BlendMode::Additive);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, c.texture);
        glBindVertexArray(quadVao_);
        glBindBuffer(GL_ARRAY_BUFFER, c.octagon ? octagonBuffer_ : cornerBuffer_);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
        const GLint sizes[5] = {3, 3, 3, 4, 4};
        size_t offset = size_t(c.first) * sizeof(QuadInstance);
        for (GLuint a = 1; a <= 5; ++a) {
            glVertexAttribPointer(a, sizes[a - 1], GL_FLOAT, GL_FALSE, sizeof(QuadInstance), reinterpret_cast<void*>(offset));
            offset += size_t(sizes[a - 1]) * 4;
        }
        GlDrawProfile* profile = GlDrawProfile::active();
        if (profile) profile->begin();
        if (c.octagon) glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 8, GLsizei(c.count));
        else glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(c.count));
        if (profile)
            profile->end("quads of " + textures_.nameOf(c.texture), c.pastFogStart ? "quads fog" : "quads",
                          long(c.count) * (c.octagon ? 6 : 2));
        ++stats_.drawCalls;
        if (feed_.drew(int64_t(c.count) * (c.octagon ? 6 : 2))) ++stats_.rasteriserHandovers;
    }
    glEnable(GL_DEPTH_TEST);
}

}  // namespace cc
