#pragma once
// An RGBA8 image in memory. The renderer uploads it on first use and again whenever version changes.

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, rows from the top
    bool filtered = true;         // bilinear; false = nearest
    bool repeat = true;           // wrap mode; false = clamp to edge
    bool mipmaps = true;
    uint32_t version = 0;         // bump after editing pixels

    Texture() = default;
    Texture(std::string n, int w, int h) : name(std::move(n)), width(w), height(h), pixels(size_t(w) * h * 4, 255) {}
    uint8_t* at(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
};

}  // namespace cc
