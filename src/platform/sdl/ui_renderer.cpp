/*
 * Draws a UiDrawList with OpenGL, merging quads into few draw calls without changing what ends up
 * on top. render turns the visible items into quads, cutting textured ones into flat and textured
 * pieces, and addRun assigns them to batches sharing program, texture, clip and wash. The quads
 * are then regrouped by batch, uploaded together and drawn. foldScreenCovers may be called just
 * before render with the same list: it takes out full-screen flat quads, whose colour render then
 * applies to the items beneath them through the wash programs. All of it needs the GL context
 * current.
 */
#include "platform/sdl/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/gl_draw_profile.h"

namespace cc {

namespace {

uint8_t unorm8(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Compared exactly, because the quads of a batch are drawn under one scissor rectangle.
bool sameClip(const UiPixelRect& a, const UiPixelRect& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

// The part of a quad's bounding box inside the screen and its clip (empty: x0 >= x1 or y0 >= y1).
UiPixelRect drawnBox(const Vec2 (&c)[4], const UiPixelRect* clip, const UiPixelRect& screen) {
    UiPixelRect b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vec2& p : c) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    const UiPixelRect& r = clip ? *clip : screen;
    // The result is not put in order, so a miss shows as a reversed box: a quad from x 10 to 50
    // under a clip from 60 to 100 gives x0 = 60, x1 = 50.
    return {std::max({b.x0, r.x0, screen.x0}), std::max({b.y0, r.y0, screen.y0}), std::min({b.x1, r.x1, screen.x1}),
            std::min({b.y1, r.y1, screen.y1})};
}

// Quads that only touch along an edge share no pixel (each pixel centre on the edge belongs to one).
bool overlaps(const UiPixelRect& a, const UiPixelRect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Accepts a visible, flat, unclipped quad reaching all four screen edges. Rotated quads are
// refused, since the edge test reads single corners and holds just for upright ones; min and max
// let mirrored quads through.
bool coversScreen(const UiDrawItem& it, int width, int height) {
    if (it.kind != UiDrawItem::Kind::Quad || it.texture || it.clipped || it.color.a <= 0) return false;
    const Vec2(&c)[4] = it.corners;  // bottom-left, bottom-right, top-right, top-left
    const bool upright = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
    return upright && std::min(c[0].x, c[1].x) <= 0 && std::max(c[0].x, c[1].x) >= float(width) &&
           std::min(c[0].y, c[3].y) <= 0 && std::max(c[0].y, c[3].y) >= float(height);
}

// Exact at both ends, so pieces that meet share their coordinates, and an uncut quad keeps its own.
float lerpExact(float a, float b, float s) { return s <= 0 ? a : s >= 1 ? b : a + (b - a) * s; }

// The point at (s, t) of a quad (s along its bottom edge, t up its left edge).
Vec2 pointAt(const Vec2 (&c)[4], float s, float t) {
    // Finds the point at s on the bottom and on the top edge, then goes t of the way between them.
    const Vec2 bottom{lerpExact(c[0].x, c[1].x, s), lerpExact(c[0].y, c[1].y, s)};
    const Vec2 top{lerpExact(c[3].x, c[2].x, s), lerpExact(c[3].y, c[2].y, s)};
    return {lerpExact(bottom.x, top.x, t), lerpExact(bottom.y, top.y, t)};
}

// Cut pieces keep the picture only where the quad maps its texture linearly.
bool parallelogram(const Vec2 (&c)[4]) {
    // In a parallelogram both diagonals have the same midpoint, so the corner sums agree: (0,0),
    // (4,0), (5,2), (1,2) give (5,2) - (5,2) = 0.
    const Vec2 d = c[0] + c[2] - c[1] - c[3];
    return std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f;
}

// The result can include area that neither box covers, so an overlap with it is a hint and not
// proof.
UiPixelRect unite(const UiPixelRect& a, const UiPixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// One uncut, textured piece, used for quads that are not parallelograms.
constexpr TexelPiece kWhole{0, 0, 1, 1, false, {0, 0, 0, 0}};

}  // namespace

// A program that fails to build ends the constructor before ok_ is set and before any GL buffer is
// made.
UiRenderer::UiRenderer(GlTextureCache& textures, std::string& error) : textures_(textures) {
    // A quad is either flat or a glyph, so variants with both bits are not built; warmUp passes
    // over programs without an id.
    for (uint8_t v = 0; v < kUiVariants; ++v)
        if (!(v & kUiFlat && v & kUiGlyph) && !programs_[v].build(v, error)) return;
    ok_ = true;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The attributes follow Vertex: position at byte 0, texture coordinates at 8, colour at 16.
    // The colour bytes are normalised, so 255 reaches the shader as 1.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
    // The vertex array remembers this binding but not the GL_ARRAY_BUFFER one, which is why render
    // binds vbo_ again before uploading.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
}

// Has to run while the GL context is still current.
UiRenderer::~UiRenderer() {
    if (profiledFrames_ > 0)
        std::fprintf(stderr, "(interface) screens a frame: %.3f textured, %.3f flat, %.3f glyphs\n",
                     profiledScreens_[0] / double(profiledFrames_), profiledScreens_[1] / double(profiledFrames_),
                     profiledScreens_[2] / double(profiledFrames_));
    for (const UiProgram& p : programs_) glDeleteProgram(p.id);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

// Quad q uses vertices 4q to 4q + 3 in any frame, so the indices are rebuilt only to grow. Going
// past 64 quads to 65 makes room for max(65, 64 * 2 + 64) = 192.
void UiRenderer::ensureIndices(size_t quads) {
    if (quads <= indexQuads_) return;
    indexQuads_ = std::max(quads, indexQuads_ * 2 + 64);
    indexScratch_.resize(indexQuads_ * 6);
    for (size_t q = 0; q < indexQuads_; ++q) {
        const auto b = uint32_t(q * 4);
        // Corners bl, br, tr, tl: two triangles, either winding (culling is off for the interface).
        const uint32_t idx[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::copy(idx, idx + 6, indexScratch_.begin() + std::ptrdiff_t(q * 6));
    }
    // The vertex array is bound first because the index buffer binding is stored in whichever one
    // is bound.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch_.size() * 4), indexScratch_.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void UiRenderer::warmUp(int width, int height) {
    // A solid quad and a textured one (two texels of different colours), then the first drawn
    // again by every program, so the driver has each variant ready before the first frame.
    warmUpTexture_.at(1, 0)[0] = 0;
    for (int n = 0; n < 2; ++n) {
        UiDrawItem& q = warmUpList_.items.emplace_back();
        const float x = float(width) * 0.5f + float(n * 4), y = float(height) * 0.5f;
        q.corners[0] = {x, y};
        q.corners[1] = {x + 2, y};
        q.corners[2] = {x + 2, y + 2};
        q.corners[3] = {x, y + 2};
        q.color = {1, 1, 1, 0.5f};
        if (n) q.texture = &warmUpTexture_;
    }
    render(warmUpList_, width, height);
    warmUpList_.clear();
    // A filled ordered_ means render got as far as uploading vertices, so the draws below have
    // data to read.
    if (ok_ && !ordered_.empty()) {
        // render put the GL state back when it finished, so it is set up again here.
        setUpState(width, height);
        glBindTexture(GL_TEXTURE_2D, textures_.get(&warmUpTexture_));
        for (const UiProgram& p : programs_) {
            if (!p.id) continue;
            glUseProgram(p.id);
            glUniform2f(p.screen, float(width), float(height));
            glUniform1i(p.texture, 0);
            // Scale 1 and nothing added: a wash that changes no colour.
            glUniform1f(p.washScale, 1);
            glUniform3f(p.washAdd, 0, 0, 0);
            // Six indices are the first quad in the buffer.
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        }
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glBindVertexArray(0);
    }
    // Wipes the test quads from the screen, and the counters below, so that neither shows up in
    // the first frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCalls_ = 0;
    filledPixels_ = texturedPixels_ = flatPixels_ = glyphPixels_ = 0;
}

// The interface is painted in order over the scene, so depth is neither tested nor written. render
// and warmUp undo the blending and depth settings when done.
void UiRenderer::setUpState(int width, int height) {
    glBindVertexArray(vao_);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

// Returns the wash of all covers together, for whatever lies beneath the whole list. The list must
// stay unchanged until render, which looks up itemWash_ by item index.
Color UiRenderer::foldScreenCovers(const UiDrawList& list, int width, int height) {
    folded_ = &list;
    itemWash_.assign(list.items.size(), 0);
    washes_.assign(1, Color(0, 0, 0, 0));
    // From the top down: every cover met lies under the washes above it.
    uint32_t above = 0;
    // For items A, cover 1, B, cover 2, C: C keeps wash 0, cover 2 makes wash 1, B gets 1, cover 1
    // makes wash 2 and A gets 2, which is also returned.
    for (size_t i = list.items.size(); i-- > 0;) {
        const UiDrawItem& it = list.items[i];
        if (!coversScreen(it, width, height)) {
            itemWash_[i] = above;
            continue;
        }
        UiDrawList layers;
        // The cover's own colour goes in first and the washes above it are added on top, in the
        // order they would have been painted.
        layers.sceneWash = Color(it.color.r, it.color.g, it.color.b, std::min(it.color.a, 1.0f));
        layers.addSceneWash(washes_[above]);
        washes_.push_back(layers.sceneWash);
        above = uint32_t(washes_.size() - 1);
        itemWash_[i] = kCover;
    }
    return washes_[above];
}

// Corners must come as bl, br, tr, tl, the order ensureIndices builds triangles from. render
// relies on vertices_ holding four entries a quad.
void UiRenderer::addQuad(const Vec2 (&c)[4], const Vec4& uv, const Color& color) {
    const uint8_t r = unorm8(color.r), g = unorm8(color.g), b = unorm8(color.b), a = unorm8(color.a);
    // bl → (u0, v1), br → (u1, v1), tr → (u1, v0), tl → (u0, v0): v runs down the image.
    const Vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    for (int k = 0; k < 4; ++k) vertices_.push_back({c[k].x, c[k].y, uvs[k].x, uvs[k].y, r, g, b, a});
}

// Adds the pieces of one kind, flat or textured, as a single run under the given key. A flat piece
// takes its texel colour times the item's colour and needs no texture.
void UiRenderer::addPieces(const UiDrawItem& item, std::span<const TexelPiece> pieces, bool flat, const Batch& key,
                           const UiPixelRect& screen) {
    UiPixelRect box{};
    uint32_t quads = 0;
    for (const TexelPiece& p : pieces) {
        if (p.flat != flat) continue;
        const Color color = flat ? item.color * Color(p.rgba[0] / 255.0f, p.rgba[1] / 255.0f, p.rgba[2] / 255.0f, p.rgba[3] / 255.0f)
                                 : item.color;
        if (color.a <= 0) continue;  // clear: nothing to draw
        // Neighbouring pieces share their s or t values, so their common corners come out
        // identical and no gap opens between them.
        const Vec2 c[4] = {pointAt(item.corners, p.s0, p.t0), pointAt(item.corners, p.s1, p.t0),
                           pointAt(item.corners, p.s1, p.t1), pointAt(item.corners, p.s0, p.t1)};
        const UiPixelRect b = drawnBox(c, item.clipped ? &item.clip : nullptr, screen);
        if (b.x0 >= b.x1 || b.y0 >= b.y1) continue;
        const float u0 = lerpExact(item.uv.x, item.uv.z, p.s0), u1 = lerpExact(item.uv.x, item.uv.z, p.s1);
        // t runs up while v runs down, so the ends swap: with v from 0 to 1, t0 = 0.25 gives v1 =
        // 1 + (0 - 1) * 0.25 = 0.75.
        const float v1 = lerpExact(item.uv.w, item.uv.y, p.t0), v0 = lerpExact(item.uv.w, item.uv.y, p.t1);
        addQuad(c, {u0, v0, u1, v1}, color);
        const double area = double(b.x1 - b.x0) * double(b.y1 - b.y0);
        (flat ? flatPixels_ : texturedPixels_) += area;
        filledPixels_ += area;
        // The first box is taken as it is; uniting it with the zero box would stretch the run to
        // the screen's origin.
        box = quads++ ? unite(box, b) : b;
    }
    // No run is added when nothing was visible, which would otherwise leave a batch without quads.
    if (quads) addRun(key, box, quads);
}

void UiRenderer::render(const UiDrawList& list, int width, int height) {
    drawCalls_ = 0;
    filledPixels_ = texturedPixels_ = flatPixels_ = glyphPixels_ = 0;
    // The folding counts just for the list it was made from, and for one render: folded_ is
    // cleared at once, even if nothing gets drawn.
    const bool folded = folded_ == &list && itemWash_.size() == list.items.size();
    folded_ = nullptr;
    if (!ok() || list.items.empty() || width <= 0 || height <= 0) return;
    // A glyph atlas that starts over part-way invalidates the glyphs already laid out: once more.
    const UiPixelRect screen{0, 0, float(width), float(height)};
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Drops any earlier reset, so that the check after the loop sees just those caused by this
        // attempt.
        atlas_.takeReset();
        vertices_.clear();
        quadBatch_.clear();
        runBox_.clear();
        runPrev_.clear();
        batches_.clear();
        filledPixels_ = texturedPixels_ = flatPixels_ = glyphPixels_ = 0;
        for (size_t index = 0; index < list.items.size(); ++index) {
            const UiDrawItem& item = list.items[index];
            const uint32_t wash = folded ? itemWash_[index] : 0;
            // Covers are skipped because their colour already sits in the washes.
            if (item.color.a <= 0 || wash == kCover) continue;
            const UiPixelRect box = drawnBox(item.corners, item.clipped ? &item.clip : nullptr, screen);
            if (box.x0 >= box.x1 || box.y0 >= box.y1) continue;  // nothing of it on the screen
            Batch key{0, kUiFlat, item.clipped, item.clip, 0, 0, wash, box, kNone};
            if (item.kind == UiDrawItem::Kind::Glyph || !item.texture) {
                Vec4 uv = item.uv;
                if (item.kind == UiDrawItem::Kind::Glyph) {
                    // A glyph with no font, or one the atlas cannot supply, is left out and the
                    // rest goes on.
                    if (!item.font || !atlas_.find(*item.font, item.glyph, item.pixelSize, uv)) continue;
                    key.texture = atlas_.texture();
                    key.variant = kUiGlyph;
                }
                addQuad(item.corners, uv, item.color);
                const double area = double(box.x1 - box.x0) * double(box.y1 - box.y0);
                (key.variant == kUiGlyph ? glyphPixels_ : flatPixels_) += area;
                filledPixels_ += area;
                addRun(key, box, 1);
                continue;
            }
            // A textured quad: its flat pieces first, then the textured ones (they never overlap).
            const std::span<const TexelPiece> pieces =
                parallelogram(item.corners) ? flatTexels_.split(*item.texture, item.uv, item.corners)
                                            : std::span<const TexelPiece>(&kWhole, 1);
            addPieces(item, pieces, true, key, screen);
            // An image made up of flat pieces alone never asks for its texture.
            if (std::any_of(pieces.begin(), pieces.end(), [](const TexelPiece& p) { return !p.flat; })) {
                key.texture = textures_.get(item.texture);
                key.variant = 0;
                addPieces(item, pieces, false, key, screen);
            }
        }
        // Without a reset the quads stand. After a second attempt they are used either way.
        if (!atlas_.takeReset()) break;
    }
    if (GlDrawProfile::active()) {
        const double screenPixels = double(width) * double(height);
        profiledScreens_[0] += texturedPixels_ / screenPixels;
        profiledScreens_[1] += flatPixels_ / screenPixels;
        profiledScreens_[2] += glyphPixels_ / screenPixels;
        ++profiledFrames_;
    }
    if (vertices_.empty()) return;

    // The quads batch by batch, each batch's in the items' order.
    uint32_t first = 0;
    // Turns the counts into start positions: batches of 3, 5 and 2 quads begin at 0, 3 and 8.
    for (Batch& b : batches_) {
        b.firstQuad = first;
        first += b.quads;
        b.quads = 0;  // counts again while placing
    }
    ordered_.resize(vertices_.size());
    for (size_t q = 0; q < quadBatch_.size(); ++q) {
        Batch& b = batches_[quadBatch_[q]];
        std::copy_n(vertices_.begin() + std::ptrdiff_t(q * 4), 4, ordered_.begin() + std::ptrdiff_t((b.firstQuad + b.quads) * 4));
        ++b.quads;
    }

    ensureIndices(ordered_.size() / 4);
    setUpState(width, height);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = ordered_.size() * sizeof(Vertex);
    // Doubling keeps the buffer from being resized whenever a frame is slightly larger than the
    // last.
    if (bytes > vertexCapacity_) vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
    // Passing null asks for fresh storage, so the upload need not wait for draws still reading the
    // previous frame's vertices.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), ordered_.data());

    bool screenSet[kUiVariants] = {};
    const UiProgram* bound = nullptr;
    uint32_t boundWash = UINT32_MAX;
    for (const Batch& b : batches_) {
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The clip is rounded outwards to whole pixels: x from 10.4 to 20.2 becomes a start of
            // 10 and a width of 21 - 10 = 11.
            const int x0 = int(std::floor(b.clip.x0)), y0 = int(std::floor(b.clip.y0));
            glScissor(x0, y0, std::max(0, int(std::ceil(b.clip.x1)) - x0), std::max(0, int(std::ceil(b.clip.y1)) - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Washes are real ones only: index 0 is none, and every later one has some alpha.
        const uint8_t variant = uint8_t(b.variant | (b.wash != 0 ? kUiWash : 0));
        const UiProgram& p = programs_[variant];
        if (&p != bound) {
            bound = &p;
            glUseProgram(p.id);
            // Uniform values stay with their program, so the screen size is set once per program
            // in a frame.
            if (!screenSet[variant]) {
                screenSet[variant] = true;
                glUniform2f(p.screen, float(width), float(height));
                if (!(variant & kUiFlat)) glUniform1i(p.texture, 0);
            }
            // The newly bound program may hold another wash, so the next wash is sent again.
            boundWash = UINT32_MAX;
        }
        if ((variant & kUiWash) && b.wash != boundWash) {
            boundWash = b.wash;
            const Color& w = b.wash < washes_.size() ? washes_[b.wash] : Color(0, 0, 0, 0);
            // A wash w with alpha a over a colour c gives c * (1 - a) + w * a; these uniforms
            // carry the factor and the added term. White at 0.25 turns 0.4 into 0.4 * 0.75 + 0.25
            // = 0.55.
            glUniform1f(p.washScale, 1 - w.a);
            glUniform3f(p.washAdd, w.r * w.a, w.g * w.a, w.b * w.a);
        }
        if (!(variant & kUiFlat)) glBindTexture(GL_TEXTURE_2D, b.texture);
        // A quad takes six 4-byte indices, 24 bytes, so a batch starting at quad 3 begins at byte
        // 72.
        glDrawElements(GL_TRIANGLES, GLsizei(b.quads * 6), GL_UNSIGNED_INT, reinterpret_cast<void*>(size_t(b.firstQuad) * 24));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// The batch's united bounds rule out most misses cheaply; then its runs are walked from the newest
// back through runPrev_, because the bounds may include empty space between them.
bool UiRenderer::coversAny(const Batch& b, const UiPixelRect& box) const {
    if (!overlaps(b.bounds, box)) return false;
    for (uint32_t r = b.lastRun; r != kNone; r = runPrev_[r])
        if (overlaps(runBox_[r], box)) return true;
    return false;
}

void UiRenderer::addRun(const Batch& key, const UiPixelRect& box, uint32_t quads) {
    // Back from the latest batch, as long as no run the item overlaps is in the way (that must
    // stay under the item), to the earliest batch that takes it: later items then find the batches
    // after it free. A few batches back is as far as a HUD needs.
    constexpr size_t kLookBack = 16;
    const auto run = uint32_t(runBox_.size());
    runBox_.push_back(box);
    uint32_t into = kNone;
    for (size_t j = batches_.size(), looked = 0; j-- > 0 && looked < kLookBack; ++looked) {
        const Batch& b = batches_[j];
        // Flat quads sample no texture, so a differing one does not keep them apart.
        if (b.variant == key.variant && (key.variant == kUiFlat || b.texture == key.texture) && b.clipped == key.clipped &&
            (!key.clipped || sameClip(b.clip, key.clip)) && b.wash == key.wash)
            into = uint32_t(j);
        // Tested after the match, since a batch may take an item that overlaps its own runs: the
        // new quads go behind them in the batch and are painted on top.
        if (coversAny(b, box)) break;
    }
    if (into == kNone) {
        into = uint32_t(batches_.size());
        batches_.push_back(key);
        // The key carries the whole item's box and no real counts, so the new batch starts from
        // this run alone.
        batches_.back().quads = 0;
        batches_.back().bounds = box;
        batches_.back().lastRun = kNone;
    }
    Batch& b = batches_[into];
    b.quads += quads;
    b.bounds = unite(b.bounds, box);
    // Grows in step with runBox_, as both are indexed by run number.
    runPrev_.push_back(b.lastRun);
    b.lastRun = run;
    // One entry for each quad, in the order of vertices_. The caller must have added exactly this
    // many quads just before, or render would place vertices in the wrong batch.
    quadBatch_.insert(quadBatch_.end(), quads, into);
}

}  // namespace cc
