#pragma once
// The renderer's GLSL ES 3.00 programs and their uniform locations, looked up once at creation.

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

#include "platform/engine/material.h"

namespace cc {

constexpr int kMaxDynamicLights = 4;  // point and spot lights per frame, nearest the camera first

// Compiles and links; 0 (with error set) when the driver refuses.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, const char* defines, std::string& error);

// Mesh program variants, bits of an index into the renderer's programs.
// kMeshLamps: some of the frame's point and spot lights reach the draw. Without it the program has
// no lamp loop at all: a software rasteriser runs a loop's body at least once per batch of
// vertices, masked off or not, so an empty loop would still cost most of a lamp's work. Textured
// and cut-out lamp variants always carry the fog (a draw the fog does not reach gets the same
// pixels from it, and a material without fog has it set to nothing): the few lit textured draws
// a lamp reaches pay for it, and the driver keeps three programs fewer. Untextured lamp draws, most
// of a night scene, keep both.
constexpr uint8_t kMeshCutout = 1, kMeshTextured = 2, kMeshFog = 4, kMeshLamps = 8, kMeshVariants = 16;
// "opaque fog lamps", "alpha textured": a draw's blending and program, for profiles.
const char* meshVariantName(uint8_t variant, BlendMode blend);

constexpr bool meshVariantExists(uint8_t variant) {
    return !(variant & kMeshLamps) || (variant & kMeshFog) || !(variant & (kMeshTextured | kMeshCutout));
}

// Lit meshes: attributes 0 position, 1 normal, 2 uv, 3 colour, 4..7 per-instance model matrix.
// Untextured variants take the scene wash in the vertex shader (and the fog colour washed); the
// textured ones wash each fragment.
struct MeshProgram {
    GLuint id = 0;
    GLint viewProj = -1, viewDepth = -1, fog = -1, fogColor = -1;
    GLint ambient = -1, sunDir = -1, sunColor = -1;
    GLint lightCount = -1, lightPos = -1, lightColor = -1, lightDir = -1;
    GLint color = -1, uv = -1, shade = -1, texture = -1;
    GLint washScale = -1, washAdd = -1, washClamp = -1;
    GLint washLimit = -1;
    bool washesFog = false;  // untextured: the fog colour goes in washed
    bool build(uint8_t variant, std::string& error);
};

// Instanced quads (billboards, particles, light pools, flares): attribute 0 the corner (-1..1),
// 1 centre, 2 half x axis, 3 half y axis, 4 colour, 5 uv rectangle (u0, v0, u1, v1). Without fog
// for quads nearer than the fog's start. The fog and the wash are worked out at the corners.
struct QuadProgram {
    GLuint id = 0;
    GLint viewProj = -1, viewDepth = -1, fog = -1, fogColor = -1, fogOn = -1, texture = -1, tint = -1;
    GLint washScale = -1, washAdd = -1, washClamp = -1;
    bool build(bool fogged, std::string& error);
};

// The interface layer: attributes 0 position (pixels), 1 uv, 2 colour. Its program variants:
// kUiFlat, one colour from the vertices; kUiGlyph, the glyph atlas's coverage in red (else a
// texture's colour); kUiWash, a wash over the item's colour.
constexpr uint8_t kUiFlat = 1, kUiGlyph = 2, kUiWash = 4, kUiVariants = 8;

struct UiProgram {
    GLuint id = 0;
    GLint screen = -1, texture = -1, washScale = -1, washAdd = -1;
    bool build(uint8_t variant, std::string& error);
};

}  // namespace cc
