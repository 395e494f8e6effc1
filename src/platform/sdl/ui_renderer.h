#pragma once
// Draws the interface layer's draw list over the 3D scene: textured and solid quads and glyphs
// from the glyph atlas, each clipped by scissor when its panel clips it. Items with the same
// texture, clip and wash go out in one draw call: an item joins the earliest such batch after
// which nothing it overlaps is drawn, so every pair of items that overlap keeps its painter's
// order. A textured quad is cut where its texture is flat (FlatTexels): the parts of one colour
// are drawn by a program that samples no texture, the clear parts not at all. Items wholly off the
// screen or outside their clip are left out.
// A solid quad over the whole screen (a fade to black, a dimmer under a dialog) is not drawn: it
// is a wash over everything beneath it, which the scene and the items under it take in their own
// pixels (alpha blending distributes over a wash, so the picture is the same).

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/texture.h"
#include "platform/sdl/flat_texels.h"
#include "platform/sdl/gl_resources.h"
#include "platform/sdl/gl_shaders.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/ui/ui_draw_list.h"

namespace cc {

class UiRenderer {
public:
    UiRenderer(GlTextureCache& textures, std::string& error);
    UiRenderer(const UiRenderer&) = delete;  // owns GL objects
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();
    bool ok() const { return ok_; }

    // Call before drawing the scene: finds the list's screen-covering solid quads and returns the
    // wash they lay over the scene. The next render() of that list leaves them out and washes the
    // items beneath them instead. Without this call render() draws them as quads.
    Color foldScreenCovers(const UiDrawList& list, int width, int height);
    void render(const UiDrawList& list, int width, int height);
    // Draws one small solid quad, so the driver compiles the program before the first frame.
    void warmUp(int width, int height);
    int drawCalls() const { return drawCalls_; }
    double filledPixels() const { return filledPixels_; }  // area of the last frame's quads
    // Of it: drawn with a texture, in one colour, glyphs.
    double texturedPixels() const { return texturedPixels_; }
    double flatPixels() const { return flatPixels_; }
    double glyphPixels() const { return glyphPixels_; }
    GlyphAtlas& atlas() { return atlas_; }

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    struct Batch {
        GLuint texture;
        uint8_t variant;       // kUiFlat (no texture), kUiGlyph or 0; kUiWash is added when drawn
        bool clipped;
        UiPixelRect clip;
        uint32_t firstQuad, quads;
        uint32_t wash;         // into washes_
        UiPixelRect bounds;    // of its quads on screen
        uint32_t lastRun;      // its latest run of quads (runPrev_ leads to the ones before)
    };
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr uint32_t kCover = UINT32_MAX;  // itemWash_: a cover, folded away
    void ensureIndices(size_t quads);
    void setUpState(int width, int height);
    // Adds the quad with corners c and texture rectangle uv to vertices_.
    void addQuad(const Vec2 (&c)[4], const Vec4& uv, const Color& color);
    // The pieces of a textured item: its flat ones (flat) or its textured ones, as one run.
    void addPieces(const UiDrawItem& item, std::span<const TexelPiece> pieces, bool flat, const Batch& key,
                   const UiPixelRect& screen);
    // The batch a run of quads covering box goes into (a new one when no earlier batch can take
    // it); the run's quads are the last `quads` of vertices_.
    void addRun(const Batch& key, const UiPixelRect& box, uint32_t quads);
    bool coversAny(const Batch& b, const UiPixelRect& box) const;  // a run of b overlaps box

    GlTextureCache& textures_;
    UiProgram programs_[kUiVariants];
    bool ok_ = false;
    GlyphAtlas atlas_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t indexQuads_ = 0, vertexCapacity_ = 0;
    std::vector<Vertex> vertices_;     // in the items' order
    std::vector<uint32_t> quadBatch_;  // per quad of vertices_: its batch
    std::vector<UiPixelRect> runBox_;  // per run of quads (an item's quads in one batch): what it covers
    std::vector<uint32_t> runPrev_;    // per run: the one before it in its batch, or kNone
    std::vector<Vertex> ordered_;    // batch by batch, as uploaded
    std::vector<Batch> batches_;
    std::vector<uint32_t> indexScratch_;
    FlatTexels flatTexels_;
    UiDrawList warmUpList_;
    Texture warmUpTexture_{"ui_warm_up", 2, 1};
    const UiDrawList* folded_ = nullptr;  // the list foldScreenCovers looked at
    std::vector<uint32_t> itemWash_;      // per item of folded_: its wash, or kCover
    std::vector<Color> washes_;           // [0]: none
    int drawCalls_ = 0;
    double filledPixels_ = 0, texturedPixels_ = 0, flatPixels_ = 0, glyphPixels_ = 0;
    // With the draw profile on: screens a frame of each kind, printed at exit.
    double profiledScreens_[3] = {0, 0, 0};
    long profiledFrames_ = 0;
};

}  // namespace cc
