/*
 * Hands out texture rectangles for glyphs, rasterising and uploading each on its first request. A
 * miss in find() asks place() for room; when there is none, reset() empties both texture and map
 * and raises the flag takeReset() reads. Rectangles found earlier in the same batch are then stale
 * and must be looked up again.
 */
#include "platform/sdl/glyph_atlas.h"

#include <vector>

namespace cc {

namespace {
constexpr int kPad = 1;  // empty pixels around each glyph so bilinear sampling stays inside it
constexpr int kMaxSize = 2048;
}  // namespace

GlyphAtlas::GlyphAtlas() {
    glGenTextures(1, &texture_);
    reset(size_);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

// Font ids survive a reset, so keys keep their meaning. The constructor comes through here too, so
// the first takeReset() returns true.
void GlyphAtlas::reset(int newSize) {
    size_ = newSize;
    shelfX_ = shelfY_ = shelfH_ = 0;
    entries_.clear();
    wasReset_ = true;
    const std::vector<uint8_t> zeros(size_t(size_) * size_t(size_), 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are tightly packed bytes; the default alignment of 4 would skew widths not divisible by
    // four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool GlyphAtlas::takeReset() {
    const bool r = wasReset_;
    wasReset_ = false;
    return r;
}

// A 20 by 30 glyph takes a 22 by 32 cell: the first lands at (1, 1), the next on that shelf at x =
// 23.
bool GlyphAtlas::place(int w, int h, int& x, int& y) {
    if (w + 2 * kPad > size_ || h + 2 * kPad > size_) return false;
    if (shelfX_ + w + 2 * kPad > size_) {  // next shelf
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 2 * kPad > size_) return false;
    x = shelfX_ + kPad;
    y = shelfY_ + kPad;
    shelfX_ += w + 2 * kPad;
    shelfH_ = std::max(shelfH_, h + 2 * kPad);
    return true;
}

bool GlyphAtlas::find(const Font& font, uint32_t glyph, int pixelSize, Vec4& uv) {
    if (pixelSize <= 0 || pixelSize > 512) return false;
    auto [fit, fontAdded] = fontIds_.try_emplace(&font, uint32_t(fontIds_.size()));
    // Sizes up to 512 fit the low 10 bits, the 32-bit glyph fills bits 10 to 41, and the font id
    // sits above.
    const uint64_t key = (uint64_t(fit->second) << 42) | (uint64_t(glyph) << 10) | uint64_t(pixelSize);
    if (auto it = entries_.find(key); it != entries_.end()) {
        uv = it->second.uv;
        return !it->second.empty;
    }
    if (!font.rasterize(glyph, pixelSize, bitmap_) || bitmap_.width <= 0 || bitmap_.height <= 0 ||
        bitmap_.alpha.size() < size_t(bitmap_.width) * size_t(bitmap_.height)) {
        // Remembered as empty, so a space is not rasterised again on every lookup.
        entries_[key] = {{0, 0, 0, 0}, true};
        return false;
    }
    int x = 0, y = 0;
    if (!place(bitmap_.width, bitmap_.height, x, y)) {
        reset(size_ < kMaxSize ? size_ * 2 : size_);
        if (!place(bitmap_.width, bitmap_.height, x, y)) return false;  // larger than the atlas
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap_.width, bitmap_.height, GL_RED, GL_UNSIGNED_BYTE, bitmap_.alpha.data());
    // Read after any reset, since growing changes the divisor.
    const float s = float(size_);
    uv = {float(x) / s, float(y) / s, float(x + bitmap_.width) / s, float(y + bitmap_.height) / s};
    entries_[key] = {uv, false};
    return true;
}

}  // namespace cc
