/*
 * Loads one FreeType face and serves layout and rendering from it. Layout metrics are held in font
 * units and scaled by size / unitsPerEm_ on each call, so they do not depend on the pixel size set
 * on the face. glyphBox() and rasterize() set that pixel size first, then load into the face's
 * single glyph slot, which the next load overwrites. Look-ups fill caches that last as long as the
 * Font.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdio>
#include <cstring>

namespace cc {

// Owns both FreeType handles. The face goes first, because FT_Done_FreeType also destroys the
// library's remaining faces. Either handle may be null when load() gives up halfway.
struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// In a CJK collection the faces differ in their regional glyph forms; the interface is Chinese.
int pickFace(FT_Library lib, const std::string& path) {
    FT_Face probe = nullptr;
    // Index -1 opens no particular face; it only makes num_faces available.
    if (FT_New_Face(lib, path.c_str(), -1, &probe) != 0) return 0;
    const long count = probe->num_faces;
    FT_Done_Face(probe);
    for (long i = 0; i < count; ++i) {
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path.c_str(), i, &f) != 0) continue;
        const bool sc = f->family_name && std::strstr(f->family_name, " SC") != nullptr;
        FT_Done_Face(f);
        if (sc) return int(i);
    }
    return 0;
}

}  // namespace

Font::Font(std::unique_ptr<Impl> impl, std::string path) : impl_(std::move(impl)), path_(std::move(path)) {
    FT_Face f = impl_->face;
    family_ = f->family_name ? f->family_name : "";
    // unitsPerEm_ divides every layout metric, so a face reporting 0 keeps the default of 1000.
    if (f->units_per_EM > 0) unitsPerEm_ = float(f->units_per_EM);
    if (FT_IS_SCALABLE(f)) {
        ascender_ = float(f->ascender);
        descender_ = float(f->descender);
        height_ = float(f->height);
    }
    // Falls back to the ascender-to-descender distance: 880 and -120 give 1000, since the
    // descender is negative.
    if (height_ <= 0) height_ = ascender_ - descender_;
}

Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path, int faceIndex) {
    if (path.empty()) return nullptr;
    if (FILE* probe = std::fopen(path.c_str(), "rb")) std::fclose(probe);
    else return nullptr;
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) return nullptr;
    // An explicit index is used as given; a negative one lets pickFace() search the collection.
    const int index = faceIndex >= 0 ? faceIndex : pickFace(impl->library, path);
    if (FT_New_Face(impl->library, path.c_str(), index, &impl->face) != 0) return nullptr;
    // Bitmap-only faces are refused, as they have no font-unit metrics to scale.
    if (!FT_IS_SCALABLE(impl->face)) return nullptr;
    FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
    return std::unique_ptr<Font>(new Font(std::move(impl), path));
}

const std::vector<std::string>& Font::defaultFontPaths() {
    static const std::vector<std::string> paths = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/truetype/arphic/uming.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    return paths;
}

std::unique_ptr<Font> Font::loadDefault() {
    // Order decides: a path that is missing or fails to load just moves on to the next.
    for (const std::string& p : defaultFontPaths())
        if (auto f = load(p)) return f;
    return nullptr;
}

uint32_t Font::glyphIndex(char32_t cp) const {
    if (auto it = indices_.find(cp); it != indices_.end()) return it->second;
    const uint32_t g = FT_Get_Char_Index(impl_->face, FT_ULong(cp));
    // Missing characters are cached too, as glyph 0.
    indices_.emplace(cp, g);
    return g;
}

float Font::advance(uint32_t glyph, float size) const {
    auto it = advances_.find(glyph);
    if (it == advances_.end()) {
        FT_Fixed adv = 0;
        // FT_LOAD_NO_SCALE returns font units, so one cached value serves all sizes. A failed
        // look-up is cached as 0.
        if (FT_Get_Advance(impl_->face, glyph, FT_LOAD_NO_SCALE, &adv) != 0) adv = 0;
        it = advances_.emplace(glyph, float(adv)).first;
    }
    // With 1000 units per em, an advance of 500 at size 20 becomes 10.
    return it->second * size / unitsPerEm_;
}

float Font::kerning(uint32_t left, uint32_t right, float size) const {
    if (!FT_HAS_KERNING(impl_->face) || !left || !right) return 0;
    FT_Vector k{0, 0};
    if (FT_Get_Kerning(impl_->face, left, right, FT_KERNING_UNSCALED, &k) != 0) return 0;
    return float(k.x) * size / unitsPerEm_;
}

float Font::ascender(float size) const { return ascender_ * size / unitsPerEm_; }
float Font::descender(float size) const { return descender_ * size / unitsPerEm_; }
float Font::lineHeight(float size) const { return height_ * size / unitsPerEm_; }

bool Font::setPixelSize(int px) const {
    if (px < 1 || px > 512) return false;
    // Skips the FreeType call when the size is already set. This holds only while every size
    // change on the face goes through here.
    if (px == currentPixelSize_) return true;
    if (FT_Set_Pixel_Sizes(impl_->face, 0, FT_UInt(px)) != 0) return false;
    currentPixelSize_ = px;
    return true;
}

GlyphBox Font::glyphBox(uint32_t glyph, int pixelSize) const {
    // The glyph sits above the low 16 bits, which hold the pixel size: glyph 5 at 32 px gives 5 *
    // 65536 + 32.
    const uint64_t key = (uint64_t(glyph) << 16) | uint64_t(pixelSize & 0xffff);
    if (auto it = boxes_.find(key); it != boxes_.end()) return it->second;
    GlyphBox box;
    if (setPixelSize(pixelSize) && FT_Load_Glyph(impl_->face, glyph, FT_LOAD_DEFAULT) == 0) {
        const FT_Glyph_Metrics& m = impl_->face->glyph->metrics;
        // 26.6 fixed point; the rendered bitmap covers the hinted, pixel-aligned outline box.
        box.x0 = float(m.horiBearingX >> 6);
        box.y1 = float(m.horiBearingY >> 6);
        // Adding 63 before the shift rounds a partial pixel up: a width of 130 (just over 2
        // pixels) gives 3.
        box.x1 = box.x0 + float((m.width + 63) >> 6);
        box.y0 = box.y1 - float((m.height + 63) >> 6);
        FT_GlyphSlot slot = impl_->face->glyph;
        // The rendered bitmap's own placement replaces the estimate above, which remains only if
        // rendering fails.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
            box.x0 = float(slot->bitmap_left);
            box.y1 = float(slot->bitmap_top);
            box.x1 = box.x0 + float(slot->bitmap.width);
            box.y0 = box.y1 - float(slot->bitmap.rows);
        }
    }
    // Failures are stored as well, so a glyph that would not load keeps an empty box at this size.
    boxes_.emplace(key, box);
    return box;
}

bool Font::rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    if (!setPixelSize(pixelSize)) return false;
    if (FT_Load_Glyph(impl_->face, glyph, FT_LOAD_DEFAULT) != 0) return false;
    FT_GlyphSlot slot = impl_->face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.bearingX = slot->bitmap_left;
    out.bearingY = slot->bitmap_top;
    // The slot's advance is in 1/64 pixel: 640 becomes 10 pixels.
    out.advance = float(slot->advance.x) / 64.0f;
    // resize() zero-fills, so pixel modes not handled below come out fully transparent. A blank
    // glyph leaves this empty and still returns true.
    out.alpha.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        // pitch is the byte step between rows and can differ from the width, so rows are copied
        // one at a time.
        const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::memcpy(&out.alpha[size_t(y) * out.width], row, size_t(out.width));
        } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit per pixel, highest bit first: x = 10 reads byte 1 with mask 0x20.
            for (int x = 0; x < out.width; ++x)
                out.alpha[size_t(y) * out.width + x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        }
    }
    return true;
}

}  // namespace cc
