/*
 * Holds the GLSL sources for lit meshes, instanced quads and the interface, and turns them into
 * linked programs. Each build method translates its variant into #define lines, buildProgram puts
 * these ahead of both stage sources, and compile handles one stage. The uniform locations are then
 * looked up by name; one the variant does not use comes back as -1, and setting that location does
 * nothing. Fog and wash are divided between the two stages differently per variant, so a change to
 * one stage's conditions usually needs the same change in the other. On failure the id is 0 and
 * the error string holds the driver's log.
 */
#include "platform/sdl/gl_shaders.h"

#include <algorithm>
#include <array>
#include <vector>

namespace cc {

namespace {

// Variants by defines: TEXTURED, CUTOUT (discard below half alpha), FOG (the draw reaches past the
// fog's start; a draw nearer gets the same pixels without), LAMPS (some of the frame's point and
// spot lights reach the draw: uLightCount and the lamp arrays hold just those). Without LAMPS the
// colour is flat, one per triangle (from its last corner), which a software rasteriser fills
// without interpolating it: exact for a faceted mesh (GpuMesh::faceted); the renderer sends any
// other mesh through a lamp program.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;

uniform mat4 uViewProj;
uniform vec3 uAmbient;
uniform vec3 uSunDir;      // towards the sun
uniform vec3 uSunColor;
uniform vec4 uColor;
uniform vec2 uShade;       // lit (0 or 1), emission
#ifdef LAMPS
uniform int uLightCount;   // the lamps that reach this draw
uniform vec4 uLightPos[4];    // position, 1 / range
uniform vec4 uLightColor[4];  // colour × intensity, 1 / (cos inner - cos outer) for a spot, 0 for a point
uniform vec4 uLightDir[4];    // spot direction, cos of the outer half angle
#endif
#ifdef FOG
uniform vec4 uViewDepth;   // camera forward and -dot(forward, eye): depth = dot(p, xyz) + w
uniform vec2 uFog;         // start, 1 / (end - start)
out float vFog;
#endif
#ifdef TEXTURED
uniform vec4 uUv;          // scale, offset
out vec2 vUv;
#endif
#ifndef TEXTURED
uniform float uWashScale;  // the scene wash, applied here where the colour is the vertex's alone
uniform vec3 uWashAdd;
uniform float uWashClamp;  // 1 under a wash (what the framebuffer would hold), else no limit
#endif
#ifdef LAMPS
out vec4 vColor;
#else
flat out vec4 vColor;  // a faceted mesh's triangle is one colour: nothing to interpolate
#endif

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProj * world;
    vec4 albedo = uColor * aColor;
    vec3 light = vec3(1.0);
    if (uShade.x > 0.5) {
        // Cofactor matrix: the inverse transpose up to the determinant, right for any scale.
        mat3 m = mat3(model);
        vec3 n = cross(m[1], m[2]) * aNormal.x + cross(m[2], m[0]) * aNormal.y + cross(m[0], m[1]) * aNormal.z;
        n *= sign(dot(m[0], cross(m[1], m[2])));
        float len = length(n);
        n = len > 0.0 ? n / len : vec3(0.0);
        light = uAmbient + uSunColor * max(dot(n, uSunDir), 0.0);
#ifdef LAMPS
        // Tested at the bottom: a loop tested at the top runs its body once more, masked off.
        // uLightCount is at least 1 here (and lamp 0 is zero, adding nothing, when it is not).
        int i = 0;
        do {
            vec3 d = uLightPos[i].xyz - world.xyz;
            float dist = length(d);
            vec3 l = d / max(dist, 0.0001);
            float att = clamp(1.0 - dist * uLightPos[i].w, 0.0, 1.0);
            att *= att;
            if (uLightColor[i].w > 0.0)
                att *= clamp((dot(-l, uLightDir[i].xyz) - uLightDir[i].w) * uLightColor[i].w, 0.0, 1.0);
            light += uLightColor[i].rgb * (att * max(dot(n, l), 0.0));
        } while (++i < uLightCount);
#endif
    }
    vColor = vec4(albedo.rgb * (light + uShade.y), albedo.a);
#ifdef TEXTURED
    vUv = aUv * uUv.xy + uUv.zw;
    vUv.y = 1.0 - vUv.y;  // v runs up, image rows run down
#endif
#if defined(FOG) && !defined(TEXTURED)
    vColor.rgb = vColor.rgb * uWashScale + uWashAdd;  // held to what the framebuffer holds after the fog
#elif !defined(TEXTURED)
    vColor.rgb = min(vColor.rgb, vec3(uWashClamp)) * uWashScale + uWashAdd;
#endif
#ifdef FOG
    vFog = (dot(world.xyz, uViewDepth.xyz) + uViewDepth.w - uFog.x) * uFog.y;
#endif
}
)";

// The scene wash goes over the colour clamped to what the framebuffer holds, as a blended quad
// over the finished picture would. Untextured, the colour arrives washed from the vertices (the
// same but where a triangle's colour crosses full brightness). Untextured and fogged, both ends of
// the fog's mix arrive washed (a wash is affine, so that washes the mix) and the pixel is held to
// the washed full brightness, uWashLimit. On a software rasteriser every step a pixel takes costs.
const char* kSceneFragment = R"(
precision highp float;
#ifdef LAMPS
in vec4 vColor;
#else
flat in vec4 vColor;
#endif
#ifdef TEXTURED
uniform float uWashScale;  // the scene wash: colour × (1 - its alpha) + its colour × its alpha
uniform vec3 uWashAdd;
uniform float uWashClamp;  // 1 under a wash, else no limit
#elif defined(FOG)
uniform vec3 uWashLimit;   // full brightness washed, under a wash; else no limit
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef FOG
in float vFog;
uniform vec3 uFogColor;
#endif
out vec4 fragColor;

void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
#endif
#ifdef CUTOUT
    if (c.a < 0.5) discard;
#endif
#ifdef FOG
    c.rgb = mix(c.rgb, uFogColor, clamp(vFog, 0.0, 1.0));
#endif
#ifdef TEXTURED
    c.rgb = min(c.rgb, vec3(uWashClamp)) * uWashScale + uWashAdd;
#elif defined(FOG)
    c.rgb = min(c.rgb, uWashLimit);
#endif
    fragColor = c;
}
)";

// The axes are half extents: corner (1, -1) lands at centre + X - Y and takes u1 and v0, after
// which v is flipped. Fogging and then washing a texel gives ((1 - f) × colour × texel + f × fog)
// × scale + add. The part that multiplies the texel goes into vColor and the rest into vAdd. With
// f = 0.25 and scale = 0.5, the colour is weighted by 0.375 and the fog colour by 0.125. Setting
// uFogOn to 0 makes f zero, so a fogged program can also draw quads without fog.
const char* kQuadVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 iCentre;
layout(location = 2) in vec3 iAxisX;
layout(location = 3) in vec3 iAxisY;
layout(location = 4) in vec4 iColor;
layout(location = 5) in vec4 iUv;

uniform mat4 uViewProj;
uniform vec3 uTint;        // the scene's light on lit quads (smoke, snow), white otherwise
uniform float uWashScale;  // the scene wash (see the scene's fragment program)
uniform vec3 uWashAdd;
uniform float uWashClamp;
#ifdef FOG
uniform vec4 uViewDepth;
uniform vec2 uFog;
uniform float uFogOn;
uniform vec3 uFogColor;
#endif

out vec4 vColor;  // the texel's colour times this, plus vAdd; its alpha times this alpha
out vec3 vAdd;
out vec2 vUv;

// A quad is small beside the fog's depth, so its fog is worked out at its corners, and with it
// the wash: the texel then takes one multiply-add. (v runs up, image rows run down.)
void main() {
    vec3 p = iCentre + aCorner.x * iAxisX + aCorner.y * iAxisY;
    gl_Position = uViewProj * vec4(p, 1.0);
    vUv = mix(iUv.xy, iUv.zw, aCorner * 0.5 + 0.5);
    vUv.y = 1.0 - vUv.y;
    vec3 c = min(iColor.rgb * uTint, vec3(uWashClamp)) * uWashScale;
    vAdd = uWashAdd;
#ifdef FOG
    float f = clamp(uFogOn * (dot(p, uViewDepth.xyz) + uViewDepth.w - uFog.x) * uFog.y, 0.0, 1.0);
    c *= 1.0 - f;
    vAdd += min(uFogColor, vec3(uWashClamp)) * (uWashScale * f);
#endif
    vColor = vec4(c, iColor.a);
}
)";

// Only vColor is scaled by the texel, because vAdd carries the fog and wash, which do not depend
// on the image. Alpha is left out of both, so fog changes a quad's colour but not its coverage.
// The precision line is required: GLSL ES gives fragment shaders no default precision for floats.
const char* kQuadFragment = R"(
precision highp float;
in vec4 vColor;
in vec3 vAdd;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = vec4(vColor.rgb * t.rgb + vAdd, vColor.a * t.a);
}
)";

// Maps pixels to clip space: on a 1920 × 1080 screen, (480, 270) becomes 0.25 × 2 - 1 = -0.5 on
// both axes. There is no flip in y, so position 0 is the bottom edge of the viewport. The uv is
// also passed on unflipped, unlike in the mesh and quad shaders, so the vertices must carry v in
// the direction of the image's rows.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;  // pixels
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Variants: FLAT, quads of one colour, which carry it in their vertices and sample nothing (a
// software rasteriser runs both sides of a branch, so a flat quad in the textured program still
// paid for the texture); GLYPH, coverage in the texture's red; WASH, a screen-covering wash above
// the item (colour × scale + added), left out when there is none, which is almost every frame.
const char* kUiFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
#ifndef FLAT
uniform sampler2D uTexture;
#endif
#ifdef WASH
uniform float uWashScale;
uniform vec3 uWashAdd;
#endif
out vec4 fragColor;
void main() {
#if defined(FLAT)
    fragColor = vColor;
#elif defined(GLYPH)
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    fragColor = texture(uTexture, vUv) * vColor;
#endif
#ifdef WASH
    fragColor.rgb = fragColor.rgb * uWashScale + uWashAdd;
#endif
}
)";

// Compiles one stage. On success the caller owns the returned shader and must delete it; on
// failure the shader is already deleted, 0 is returned and error holds the log.
GLuint compile(GLenum type, const std::string& src, std::string& error) {
    const GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so that data() is a valid empty string even when the driver
        // reports a log length of 0.
        std::vector<char> log(size_t(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        // The prefix tells which stage failed, since both stages of a program report through the
        // same string.
        error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// The caller owns the returned program. error is written only on failure, so a success leaves any
// earlier text in it, and the return value is what tells the outcome.
GLuint buildProgram(const char* vs, const char* fs, const char* defines, std::string& error) {
    // The version directive must come before everything else in the shader, so the sources carry
    // none of their own and the defines follow it. Each define needs its own line end, or it would
    // run into the source. Both stages get the same head, so an output such as vFog is declared in
    // both or in neither.
    const std::string head = std::string("#version 300 es\n") + defines;
    const GLuint v = compile(GL_VERTEX_SHADER, head + vs, error);
    if (!v) return 0;
    const GLuint f = compile(GL_FRAGMENT_SHADER, head + fs, error);
    if (!f) {
        // The vertex stage has already compiled by now and would leak without this.
        glDeleteShader(v);
        return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it together with the program. Doing so
    // here covers both a successful and a failed link.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    // Two stages that each compile can still fail together, for instance when the fragment stage
    // reads an input the vertex stage does not write.
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(size_t(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Each bit adds one define, independently of the others: variant 12 is kMeshFog + kMeshLamps and
// defines FOG and LAMPS. It does not consult meshVariantExists, so leaving out unneeded
// combinations is up to the caller. On failure the locations keep the values they had.
bool MeshProgram::build(uint8_t variant, std::string& error) {
    std::string defines;
    if (variant & kMeshTextured) defines += "#define TEXTURED 1\n";
    if (variant & kMeshCutout) defines += "#define CUTOUT 1\n";
    if (variant & kMeshFog) defines += "#define FOG 1\n";
    if (variant & kMeshLamps) defines += "#define LAMPS 1\n";
    id = buildProgram(kMeshVertex, kSceneFragment, defines.c_str(), error);
    if (!id) return false;
    viewProj = glGetUniformLocation(id, "uViewProj");
    // Found only in fogged variants, as are uFog and uFogColor.
    viewDepth = glGetUniformLocation(id, "uViewDepth");
    fog = glGetUniformLocation(id, "uFog");
    fogColor = glGetUniformLocation(id, "uFogColor");
    ambient = glGetUniformLocation(id, "uAmbient");
    sunDir = glGetUniformLocation(id, "uSunDir");
    sunColor = glGetUniformLocation(id, "uSunColor");
    lightCount = glGetUniformLocation(id, "uLightCount");
    // For an array, the plain name gives the location of its first element, from which one call
    // can set several. The shader declares these three arrays with a literal 4, which has to stay
    // in step with kMaxDynamicLights.
    lightPos = glGetUniformLocation(id, "uLightPos");
    lightColor = glGetUniformLocation(id, "uLightColor");
    lightDir = glGetUniformLocation(id, "uLightDir");
    color = glGetUniformLocation(id, "uColor");
    uv = glGetUniformLocation(id, "uUv");
    shade = glGetUniformLocation(id, "uShade");
    // Stays -1 without kMeshTextured, as does uUv.
    texture = glGetUniformLocation(id, "uTexture");
    washScale = glGetUniformLocation(id, "uWashScale");
    washAdd = glGetUniformLocation(id, "uWashAdd");
    // Used by textured variants in the fragment stage and by untextured ones without fog in the
    // vertex stage. Untextured fogged variants hold the pixel to uWashLimit instead, so exactly
    // one of the two is in use in any variant.
    washClamp = glGetUniformLocation(id, "uWashClamp");
    washLimit = glGetUniformLocation(id, "uWashLimit");
    // Untextured fragments mix the fog colour into a colour that is already washed, so it has to
    // arrive washed too. Textured fragments wash after the mix, and a washed fog colour would be
    // washed twice: with scale 0.5 and add 0.2, a fog of 0.8 should end as 0.6 but would come out
    // as 0.5.
    washesFog = !(variant & kMeshTextured);
    return true;
}

// The two forms share both sources; only the vertex stage tests FOG, because the fragment stage
// receives the fog already folded into vColor and vAdd.
bool QuadProgram::build(bool fogged, std::string& error) {
    id = buildProgram(kQuadVertex, kQuadFragment, fogged ? "#define FOG 1\n" : "", error);
    if (!id) return false;
    viewProj = glGetUniformLocation(id, "uViewProj");
    viewDepth = glGetUniformLocation(id, "uViewDepth");
    fog = glGetUniformLocation(id, "uFog");
    // Takes the plain fog colour, unlike the untextured mesh programs: the vertex shader here
    // clamps and scales it itself, and the wash's added part is already in vAdd.
    fogColor = glGetUniformLocation(id, "uFogColor");
    fogOn = glGetUniformLocation(id, "uFogOn");
    texture = glGetUniformLocation(id, "uTexture");
    tint = glGetUniformLocation(id, "uTint");
    washScale = glGetUniformLocation(id, "uWashScale");
    washAdd = glGetUniformLocation(id, "uWashAdd");
    washClamp = glGetUniformLocation(id, "uWashClamp");
    return true;
}

// Of the eight variants, 3 and 7 repeat 1 and 5, because kUiFlat takes precedence over kUiGlyph.
bool UiProgram::build(uint8_t variant, std::string& error) {
    std::string defines;
    // A flat quad samples nothing, so the glyph bit would have no meaning beside it. With neither
    // bit set, the shader multiplies the whole texel by the vertex colour.
    if (variant & kUiFlat) defines += "#define FLAT 1\n";
    else if (variant & kUiGlyph) defines += "#define GLYPH 1\n";
    if (variant & kUiWash) defines += "#define WASH 1\n";
    id = buildProgram(kUiVertex, kUiFragment, defines.c_str(), error);
    if (!id) return false;
    screen = glGetUniformLocation(id, "uScreen");
    // Is -1 for flat variants, which declare no sampler.
    texture = glGetUniformLocation(id, "uTexture");
    washScale = glGetUniformLocation(id, "uWashScale");
    washAdd = glGetUniformLocation(id, "uWashAdd");
    return true;
}

// Returns a pointer into a table built on the first call and kept until the program ends, so
// callers need not copy or free the name, and naming a draw allocates nothing afterwards.
const char* meshVariantName(uint8_t variant, BlendMode blend) {
    static const std::array<std::string, 4 * kMeshVariants> names = [] {
        std::array<std::string, 4 * kMeshVariants> n;
        // Indexed by the numeric value of BlendMode, so the words must stand in the order of its
        // values, and another mode would need a further word and a larger table.
        const char* blends[4] = {"opaque", "cutout", "alpha", "additive"};
        for (int b = 0; b < 4; ++b)
            for (int v = 0; v < kMeshVariants; ++v) {
                // Each blend mode owns a run of 16 names: additive is row 3, so with variant 12 it
                // lands at 3 × 16 + 12 = 60 and reads "additive fog lamps". kMeshCutout adds no
                // word, so two variants that differ only in that bit share a name.
                std::string& s = n[size_t(b * kMeshVariants + v)];
                s = blends[b];
                if (v & kMeshTextured) s += " textured";
                if (v & kMeshFog) s += " fog";
                if (v & kMeshLamps) s += " lamps";
            }
        return n;
    }();
    // The remainder keeps an oversized variant inside its blend mode's run. blend has no such
    // guard and must be one of the four modes.
    return names[size_t(int(blend) * kMeshVariants + (variant % kMeshVariants))].c_str();
}

}  // namespace cc
