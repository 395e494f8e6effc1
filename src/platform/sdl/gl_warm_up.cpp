// GlRenderer's warm-up: before the first frame, one tiny triangle (and quad) is drawn with every
// program in every blend state a frame uses. A software rasteriser compiles a shader variant the
// first time a program meets a state; done here, at start-up, that work no longer lands in the
// first frame of a scene (it made a race's first frame take a quarter of a second).

#include "platform/engine/mesh.h"
#include "platform/sdl/gl_renderer.h"

namespace cc {

void GlRenderer::warmUpPrograms(int width, int height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "renderer/warm-up";
    // Clip space (the view-projection and the model are identities): a sliver near the centre.
    mesh->positions = {{-0.01f, -0.01f, 0.5f}, {0.0f, 0.01f, 0.5f}, {0.01f, -0.01f, 0.5f}};
    mesh->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    mesh->uvs = {{0, 0}, {0.5f, 1}, {1, 0}};
    mesh->indices = {0, 1, 2};
    mesh->recalculateBounds();
    const GpuMesh* gm = meshes_.get(mesh);
    if (!gm) return;

    glViewport(0, 0, width, height);
    const Mat4 identity(1.0f);
    RenderSettings rs;
    lights_ = {};
    lights_.count = 1;  // the lamp variants run their loop once
    setFrameUniforms(identity, Vec4(0, 0, 1, 0), rs);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Mat4), &identity[0][0], GL_STREAM_DRAW);
    QuadInstance quad{{0, 0, 0.5f}, {0.01f, 0, 0}, {0, 0.01f, 0}, {1, 1, 1, 1}, {0, 0, 1, 1}};
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, &quad, GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    Material m;
    m.mainTexture = glow_;
    const BlendMode blends[] = {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive};
    for (uint8_t program = 0; program < kMeshVariants; ++program)
        for (BlendMode b : blends) {
            if (!meshVariantExists(program)) continue;
            const bool cutout = program & kMeshCutout;
            if (cutout && b != BlendMode::Opaque) continue;  // cut-out materials are drawn opaque
            m.blend = cutout ? BlendMode::Cutout : b;
            const bool opaque = b == BlendMode::Opaque;
            glDepthMask(opaque ? GL_TRUE : GL_FALSE);
            setBlend(m.blend);
            boundMaterial_ = nullptr;
            const MeshItem item{gm, &m, 0, 3, 0, 0, program, 0, uint8_t(program & kMeshLamps ? 1 : 0)};
            drawMeshRun(item, 0, 1);
        }
    glBindVertexArray(quadVao_);
    glBindTexture(GL_TEXTURE_2D, textures_.get(glow_));
    glDepthMask(GL_FALSE);
    setCull(0);
    for (const QuadProgram& qp : quadPrograms_) {
        glUseProgram(qp.id);
        glUniform3f(qp.tint, 1, 1, 1);
        setWash(qp.washScale, qp.washAdd, qp.washClamp, false);
        for (BlendMode b : {BlendMode::Alpha, BlendMode::Additive}) {
            setBlend(b);
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 1);
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    boundBlend_ = BlendMode::Opaque;
    glDisable(GL_CULL_FACE);
    boundCull_ = -1;
    boundProgram_ = -1;
    boundMaterial_ = nullptr;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();  // the variants are made now, not in the first frame
    stats_ = {};
}

}  // namespace cc
