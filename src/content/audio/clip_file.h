#pragma once
// One synthesised clip on disk, for the sound cache: a small header (magic, sample rate, channels,
// loop points, sample count, checksum of the samples) and the 16-bit samples as they are in memory.
// A file that is short, has another layout or fails its checksum reads as nothing, never as a clip.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "content/audio/clip_sink.h"
#include "platform/engine/audio_clip.h"

namespace cc {

// The samples' checksum in a clip file's header: a 64-bit multiply-xor hash over 8-byte words (fast
// enough to check a minute of music in a few milliseconds; it guards against torn and damaged
// files, not against tampering). The bytes may come in pieces of any size.
class ClipChecksum {
public:
    explicit ClipChecksum(uint64_t totalBytes = 0);
    void add(const unsigned char* bytes, size_t n);
    uint64_t value() const;

private:
    void mixWord(const unsigned char* p);
    uint64_t h_;
    unsigned char word_[8] = {};
    size_t pending_ = 0;
};

// Writes one clip file as its samples come, so a long clip is never held whole: under a temporary
// name, renamed into place by finish() once every sample laid out is in and the header (with the
// checksum, worked out on the way) is written. A writer that fails or is dropped unfinished
// leaves no file and no temporary behind, and an older file at the name stays as it was.
class ClipFileWriter : public ClipSink {
public:
    explicit ClipFileWriter(std::string file);
    ~ClipFileWriter() override;
    ClipFileWriter(const ClipFileWriter&) = delete;
    ClipFileWriter& operator=(const ClipFileWriter&) = delete;

    bool begin(const Layout& layout) override;
    bool write(const int16_t* samples, size_t count) override;
    bool finish() override;

private:
    void abandon();

    std::string file_, temp_;
    std::FILE* out_ = nullptr;
    Layout layout_;
    size_t written_ = 0;
    ClipChecksum checksum_;
};

// Writes the clip atomically (a temporary file renamed over the old one); false on any failure.
bool writeClipFile(const std::string& file, const AudioClip& clip);
// The clip stored in file, named `name`; null when missing or damaged.
std::shared_ptr<AudioClip> readClipFile(const std::string& file, const std::string& name);
// Where a clip file's samples begin: the header's size.
uint64_t clipFileSamplesOffset();
// True when file looks whole (its header is ours and its size matches), without reading the samples.
bool clipFileLooksWhole(const std::string& file);

}  // namespace cc
