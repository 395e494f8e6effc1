#include "platform/sdl/ui_renderer.h"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {

uint8_t unorm8(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool sameClip(const UiPixelRect& a, const UiPixelRect& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

// Pixels a quad covers on screen (its bounding box inside the screen and its clip): an estimate for
// the figures, exact for the upright quads the interface is made of.
double quadArea(const Vec2 (&c)[4], const UiPixelRect* clip, const UiPixelRect& screen) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const UiPixelRect& r = clip ? *clip : screen;
    const float w = std::min({x1, r.x1, screen.x1}) - std::max({x0, r.x0, screen.x0});
    const float h = std::min({y1, r.y1, screen.y1}) - std::max({y0, r.y0, screen.y0});
    return w > 0 && h > 0 ? double(w) * double(h) : 0.0;
}

bool coversScreen(const UiDrawItem& it, int width, int height) {
    if (it.kind != UiDrawItem::Kind::Quad || it.texture || it.clipped || it.color.a <= 0) return false;
    const Vec2(&c)[4] = it.corners;  // bottom-left, bottom-right, top-right, top-left
    const bool upright = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
    return upright && std::min(c[0].x, c[1].x) <= 0 && std::max(c[0].x, c[1].x) >= float(width) &&
           std::min(c[0].y, c[3].y) <= 0 && std::max(c[0].y, c[3].y) >= float(height);
}

}  // namespace

UiRenderer::UiRenderer(GlTextureCache& textures, std::string& error) : textures_(textures) {
    if (!program_.build(error)) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteProgram(program_.id);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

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
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch_.size() * 4), indexScratch_.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void UiRenderer::warmUp(int width, int height) {
    UiDrawItem& q = warmUpList_.items.emplace_back();
    const float x = float(width) * 0.5f, y = float(height) * 0.5f;
    q.corners[0] = {x, y};
    q.corners[1] = {x + 2, y};
    q.corners[2] = {x + 2, y + 2};
    q.corners[3] = {x, y + 2};
    q.color = {1, 1, 1, 0.5f};
    render(warmUpList_, width, height);
    warmUpList_.clear();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCalls_ = 0;
    filledPixels_ = 0;
}

Color UiRenderer::foldScreenCovers(const UiDrawList& list, int width, int height) {
    folded_ = &list;
    itemWash_.assign(list.items.size(), 0);
    washes_.assign(1, Color(0, 0, 0, 0));
    // From the top down: every cover met lies under the washes above it.
    uint32_t above = 0;
    for (size_t i = list.items.size(); i-- > 0;) {
        const UiDrawItem& it = list.items[i];
        if (!coversScreen(it, width, height)) {
            itemWash_[i] = above;
            continue;
        }
        UiDrawList layers;
        layers.sceneWash = Color(it.color.r, it.color.g, it.color.b, std::min(it.color.a, 1.0f));
        layers.addSceneWash(washes_[above]);
        washes_.push_back(layers.sceneWash);
        above = uint32_t(washes_.size() - 1);
        itemWash_[i] = kCover;
    }
    return washes_[above];
}

void UiRenderer::render(const UiDrawList& list, int width, int height) {
    drawCalls_ = 0;
    filledPixels_ = 0;
    const bool folded = folded_ == &list && itemWash_.size() == list.items.size();
    folded_ = nullptr;
    if (!ok() || list.items.empty() || width <= 0 || height <= 0) return;
    // A glyph atlas that starts over part-way invalidates the glyphs already laid out: once more.
    const UiPixelRect screen{0, 0, float(width), float(height)};
    for (int attempt = 0; attempt < 2; ++attempt) {
        atlas_.takeReset();
        vertices_.clear();
        batches_.clear();
        for (size_t index = 0; index < list.items.size(); ++index) {
            const UiDrawItem& item = list.items[index];
            const uint32_t wash = folded ? itemWash_[index] : 0;
            if (item.color.a <= 0 || wash == kCover) continue;
            Vec4 uv = item.uv;
            GLuint tex = 0;
            bool alpha = false;
            Color color = item.color;
            bool flat = false;  // one colour all over: drawn without the texture
            if (item.kind == UiDrawItem::Kind::Glyph) {
                if (!item.font || !atlas_.find(*item.font, item.glyph, item.pixelSize, uv)) continue;
                tex = atlas_.texture();
                alpha = true;
            } else if (!item.texture) {
                flat = true;
            } else {
                uint8_t texel[4];
                const float wide = glm::length(item.corners[1] - item.corners[0]);
                const float high = glm::length(item.corners[3] - item.corners[0]);
                flat = flatTexels_.find(*item.texture, uv, wide, high, texel);
                if (flat) color = color * Color(texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f);
                else tex = textures_.get(item.texture);
            }
            if (item.clipped && (item.clip.x1 <= item.clip.x0 || item.clip.y1 <= item.clip.y0)) continue;
            if (color.a <= 0) continue;
            const uint8_t r = unorm8(color.r), g = unorm8(color.g), b = unorm8(color.b), a = unorm8(color.a);
            // bl → (u0, v1), br → (u1, v1), tr → (u1, v0), tl → (u0, v0): v runs down the image. A
            // flat quad's u of -1 tells the shader to skip the texture.
            const Vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
            filledPixels_ += quadArea(item.corners, item.clipped ? &item.clip : nullptr, screen);
            const auto quad = uint32_t(vertices_.size() / 4);
            for (int k = 0; k < 4; ++k)
                vertices_.push_back({item.corners[k].x, item.corners[k].y, flat ? -1.0f : uvs[k].x, flat ? -1.0f : uvs[k].y,
                                     r, g, b, a});
            if (!batches_.empty()) {
                Batch& last = batches_.back();
                if ((flat || (last.texture == tex && last.alpha == alpha)) && last.clipped == item.clipped &&
                    (!item.clipped || sameClip(last.clip, item.clip)) && last.wash == wash) {
                    ++last.quads;
                    continue;
                }
            }
            batches_.push_back({flat ? textures_.white() : tex, alpha, item.clipped, item.clip, quad, 1, wash});
        }
        if (!atlas_.takeReset()) break;
    }
    if (vertices_.empty()) return;

    ensureIndices(vertices_.size() / 4);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    if (bytes > vertexCapacity_) vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id);
    glUniform2f(program_.screen, float(width), float(height));
    glUniform1i(program_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    float boundAlpha = -1;
    uint32_t boundWash = UINT32_MAX;
    for (const Batch& b : batches_) {
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            const int x0 = int(std::floor(b.clip.x0)), y0 = int(std::floor(b.clip.y0));
            glScissor(x0, y0, std::max(0, int(std::ceil(b.clip.x1)) - x0), std::max(0, int(std::ceil(b.clip.y1)) - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const float alphaFlag = b.alpha ? 1.0f : 0.0f;
        if (alphaFlag != boundAlpha) {
            glUniform1f(program_.alphaTexture, alphaFlag);
            boundAlpha = alphaFlag;
        }
        if (b.wash != boundWash) {
            boundWash = b.wash;
            const Color& w = b.wash < washes_.size() ? washes_[b.wash] : Color(0, 0, 0, 0);
            glUniform1f(program_.washScale, 1 - w.a);
            glUniform3f(program_.washAdd, w.r * w.a, w.g * w.a, w.b * w.a);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(b.quads * 6), GL_UNSIGNED_INT, reinterpret_cast<void*>(size_t(b.firstQuad) * 24));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace cc
