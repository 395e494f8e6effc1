/*
 * Stores clips as a fixed header followed by raw samples, and reads them back only if everything
 * matches. Writing goes begin(), any number of write() calls, then finish(), which fills in the
 * header and renames the temporary file into place; abandon() is the common way out of a failure.
 * Reading checks the header first, then the length, then the checksum. The same plausibility test
 * guards both directions, so a layout that could not be read back is refused before a file is
 * made.
 */
#include "content/audio/clip_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/store/temporary_name.h"

namespace cc {

// The length is part of the seed, so it must be known before the first byte is added.
ClipChecksum::ClipChecksum(uint64_t totalBytes) : h_(0x9E3779B97F4A7C15ull ^ totalBytes) {}

// Bytes that do not fill a word wait in word_ for the next call, so the split into pieces does not
// change the result. With pieces of 3 and 10 bytes, the second gives 5 to complete the waiting
// word and leaves 5 pending.
void ClipChecksum::add(const unsigned char* bytes, size_t n) {
    size_t i = 0;
    while (pending_ && pending_ < 8 && i < n) word_[pending_++] = bytes[i++];
    if (pending_ == 8) mixWord(word_), pending_ = 0;
    for (; i + 8 <= n; i += 8) mixWord(bytes + i);
    for (; i < n; ++i) word_[pending_++] = bytes[i];
}

uint64_t ClipChecksum::value() const {
    uint64_t h = h_;
    for (size_t i = 0; i < pending_; ++i) h = (h ^ word_[i]) * 0x100000001B3ull;
    return h ^ (h >> 32);
}

void ClipChecksum::mixWord(const unsigned char* p) {
    uint64_t w;
    // Copied because p may not be aligned for a 64-bit read.
    std::memcpy(&w, p, 8);
    h_ = (h_ ^ w) * 0xFF51AFD7ED558CCDull;
    h_ ^= h_ >> 29;
}

namespace {

constexpr char kMagic[8] = {'C', 'C', 'C', 'L', 'I', 'P', '0', '1'};

struct Header {
    char magic[8];
    uint32_t sampleRate;
    uint32_t channels;
    uint32_t loopStart;
    uint32_t loopEnd;
    uint64_t samples;   // int16 values (frames × channels)
    uint64_t checksum;  // of the sample bytes
};
// The struct goes to disk as raw bytes, and both the samples' offset and the expected file size
// are taken from its size, so padding must not creep in.
static_assert(sizeof(Header) == 40);

uint64_t checksum(const int16_t* data, size_t count) {
    ClipChecksum c(count * sizeof(int16_t));
    c.add(reinterpret_cast<const unsigned char*>(data), count * sizeof(int16_t));
    return c.value();
}

// The order matters: the channel test comes before the modulo, so a count of zero never divides.
// The cap on samples also limits what readClipFile() allocates on the word of a damaged header.
// Loop points are in frames, hence the division by channels.
bool plausible(const Header& h) {
    return std::memcmp(h.magic, kMagic, 8) == 0 && h.sampleRate >= 8000 && h.sampleRate <= 192000 &&
           (h.channels == 1 || h.channels == 2) && h.samples % h.channels == 0 && h.samples > 0 &&
           h.samples < (uint64_t(1) << 31) && h.loopStart <= h.samples / h.channels &&
           h.loopEnd <= h.samples / h.channels;
}

// The header of a clip of this layout holding `samples` int16 values (checksum left for the caller).
Header headerOf(const ClipSink::Layout& layout, uint64_t samples) {
    Header h{};
    std::memcpy(h.magic, kMagic, 8);
    h.sampleRate = uint32_t(layout.sampleRate);
    h.channels = uint32_t(layout.channels);
    h.loopStart = layout.loopStart;
    h.loopEnd = layout.loopEnd;
    h.samples = samples;
    return h;
}

}  // namespace

ClipFileWriter::ClipFileWriter(std::string file) : file_(std::move(file)) {}

ClipFileWriter::~ClipFileWriter() { abandon(); }

void ClipFileWriter::abandon() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
    if (!temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
        temp_.clear();
    }
}

bool ClipFileWriter::begin(const Layout& layout) {
    abandon();
    layout_ = layout;
    written_ = 0;
    // A negative channel count becomes 0 here instead of a huge unsigned number, and plausible()
    // then turns it down.
    const uint64_t samples = uint64_t(layout.frames) * uint64_t(std::max(layout.channels, 0));
    if (!plausible(headerOf(layout, samples))) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
    temp_ = temporaryName(file_);  // two processes (or threads) making one clip never share it
    out_ = std::fopen(temp_.c_str(), "wb");
    if (!out_) {
        temp_.clear();
        return false;
    }
    checksum_ = ClipChecksum(samples * sizeof(int16_t));
    const Header blank{};  // the real header goes in once the checksum is known
    if (std::fwrite(&blank, sizeof blank, 1, out_) != 1) {
        abandon();
        return false;
    }
    return true;
}

bool ClipFileWriter::write(const int16_t* samples, size_t count) {
    // A chunk that would overrun the layout is refused whole, before anything reaches the file or
    // the checksum.
    if (!out_ || written_ + count > layout_.frames * size_t(layout_.channels)) return false;
    if (std::fwrite(samples, sizeof(int16_t), count, out_) != count) {
        abandon();
        return false;
    }
    checksum_.add(reinterpret_cast<const unsigned char*>(samples), count * sizeof(int16_t));
    written_ += count;
    return true;
}

bool ClipFileWriter::finish() {
    if (!out_ || written_ != layout_.frames * size_t(layout_.channels)) {
        abandon();
        return false;
    }
    Header h = headerOf(layout_, written_);
    h.checksum = checksum_.value();
    bool ok = std::fseek(out_, 0, SEEK_SET) == 0 && std::fwrite(&h, sizeof h, 1, out_) == 1;
    // Closing flushes buffered data and can fail on a full disk, so its result counts before the
    // rename. It stands first in the condition so that the file is closed even when the header
    // failed.
    ok = std::fclose(out_) == 0 && ok;
    // Cleared so that abandon() does not close the file a second time.
    out_ = nullptr;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp_, file_, ec);
    if (!ok || ec) {
        abandon();
        return false;
    }
    temp_.clear();
    return true;
}

bool writeClipFile(const std::string& file, const AudioClip& clip) {
    if (clip.samples.empty() || clip.channels <= 0) return false;
    ClipFileWriter w(file);
    // Samples that do not divide into whole frames fail in write(): 5 stereo values lay out as 2
    // frames, room for 4. The writer's destructor then removes the temporary.
    return w.begin({clip.sampleRate, clip.channels, clip.samples.size() / size_t(clip.channels), clip.loopStart,
                    clip.loopEnd}) &&
           w.write(clip.samples.data(), clip.samples.size()) && w.finish();
}

std::shared_ptr<AudioClip> readClipFile(const std::string& file, const std::string& name) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    Header h{};
    std::shared_ptr<AudioClip> clip;
    if (std::fread(&h, sizeof h, 1, f) == 1 && plausible(h)) {
        auto c = std::make_shared<AudioClip>();
        c->samples.resize(size_t(h.samples));
        // The extra read must hit the end of the file, so trailing bytes count as damage too.
        const bool whole = std::fread(c->samples.data(), sizeof(int16_t), c->samples.size(), f) == c->samples.size() &&
                           std::fgetc(f) == EOF;
        if (whole && checksum(c->samples.data(), c->samples.size()) == h.checksum) {
            c->name = name;
            c->sampleRate = int(h.sampleRate);
            c->channels = int(h.channels);
            c->loopStart = h.loopStart;
            c->loopEnd = h.loopEnd;
            clip = std::move(c);
        }
    }
    std::fclose(f);
    return clip;
}

uint64_t clipFileSamplesOffset() { return sizeof(Header); }

// Cheap enough to run over the whole cache, but damage that keeps the length goes unnoticed until
// readClipFile() checks the sum. A mono clip of 44100 frames must be 40 + 88200 = 88240 bytes
// long.
bool clipFileLooksWhole(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    Header h{};
    bool ok = std::fread(&h, sizeof h, 1, f) == 1 && plausible(h);
    std::fclose(f);
    if (!ok) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return !ec && size == sizeof(Header) + h.samples * sizeof(int16_t);
}

}  // namespace cc
