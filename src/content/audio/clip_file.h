#pragma once
// One synthesised clip on disk, for the sound cache: a small header (magic, sample rate, channels,
// loop points, sample count, checksum of the samples) and the 16-bit samples as they are in memory.
// A file that is short, has another layout or fails its checksum reads as nothing, never as a clip.

#include <memory>
#include <string>

#include "platform/engine/audio_clip.h"

namespace cc {

// Writes the clip atomically (a temporary file renamed over the old one); false on any failure.
bool writeClipFile(const std::string& file, const AudioClip& clip);
// The clip stored in file, named `name`; null when missing or damaged.
std::shared_ptr<AudioClip> readClipFile(const std::string& file, const std::string& name);
// True when file looks whole (its header is ours and its size matches), without reading the samples.
bool clipFileLooksWhole(const std::string& file);

}  // namespace cc
