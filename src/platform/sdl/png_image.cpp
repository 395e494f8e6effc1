/*
 * Converts between PNG files and RGBA8 pixels in memory with libpng's simplified API. Writing goes
 * through a temporary file that is renamed only after each step has succeeded; reading fills a
 * local buffer and hands it over at the end.
 */
#include "platform/sdl/png_image.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/store/temporary_name.h"

namespace cc {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return false;
    const std::string tmp = temporaryName(path);
    // O_EXCL makes the open fail if the name already exists, so another writer's file is never
    // reused.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        std::remove(tmp.c_str());
        return false;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(width);
    img.height = png_uint_32(height);
    img.format = PNG_FORMAT_RGBA;
    bool ok = png_image_write_to_stdio(&img, f, 0, rgba.data(), 0, nullptr) != 0;
    png_image_free(&img);
    // The whole picture is on the disk before its name appears: a reader sees the old file or the new one.
    ok = std::fflush(f) == 0 && ok;
    // The call stands left of ok so that it runs even after an earlier failure; likewise fclose,
    // which must release the file in every case.
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool readPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGBA;
    // The limit keeps the buffer to at most 16384 × 16384 × 4 bytes, 1 GiB, whose size still fits
    // in 32 bits.
    if (img.width == 0 || img.height == 0 || img.width > 16384 || img.height > 16384) {
        png_image_free(&img);
        return false;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    // The caller's variables are touched only from here on, after the decode has succeeded.
    width = int(img.width);
    height = int(img.height);
    rgba = std::move(pixels);
    return true;
}

}  // namespace cc
