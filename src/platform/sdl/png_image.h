#pragma once
// PNG files through libpng: the screenshot writer, and a reader for tests and tools.

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

// rgba: width × height × 4 bytes, rows from the top. Writes a temporary file of its own (named
// after the process and a count), syncs it and renames it over path, so a failed write never
// leaves half a picture and writers at the same time never mix. False when it cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

// Reads any PNG as RGBA8, rows from the top; false (and nothing changed) for a file that is not one.
bool readPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace cc
