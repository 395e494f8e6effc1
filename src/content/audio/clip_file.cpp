#include "content/audio/clip_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/store/temporary_name.h"

namespace cc {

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
static_assert(sizeof(Header) == 40);

// A 64-bit multiply-xor hash over 8-byte words (fast enough to check a minute of music in a few
// milliseconds; it guards against torn and damaged files, not against tampering).
uint64_t checksum(const int16_t* data, size_t count) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const size_t n = count * sizeof(int16_t);
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    return h ^ (h >> 32);
}

bool plausible(const Header& h) {
    return std::memcmp(h.magic, kMagic, 8) == 0 && h.sampleRate >= 8000 && h.sampleRate <= 192000 &&
           (h.channels == 1 || h.channels == 2) && h.samples % h.channels == 0 && h.samples > 0 &&
           h.samples < (uint64_t(1) << 31) && h.loopStart <= h.samples / h.channels &&
           h.loopEnd <= h.samples / h.channels;
}

}  // namespace

bool writeClipFile(const std::string& file, const AudioClip& clip) {
    if (clip.samples.empty()) return false;
    Header h{};
    std::memcpy(h.magic, kMagic, 8);
    h.sampleRate = uint32_t(clip.sampleRate);
    h.channels = uint32_t(clip.channels);
    h.loopStart = clip.loopStart;
    h.loopEnd = clip.loopEnd;
    h.samples = clip.samples.size();
    h.checksum = checksum(clip.samples.data(), clip.samples.size());
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    const std::string temp = temporaryName(file);  // two processes (or threads) making one clip never share it
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(&h, sizeof h, 1, f) == 1 &&
              std::fwrite(clip.samples.data(), sizeof(int16_t), clip.samples.size(), f) == clip.samples.size();
    ok = std::fclose(f) == 0 && ok;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> readClipFile(const std::string& file, const std::string& name) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    Header h{};
    std::shared_ptr<AudioClip> clip;
    if (std::fread(&h, sizeof h, 1, f) == 1 && plausible(h)) {
        auto c = std::make_shared<AudioClip>();
        c->samples.resize(size_t(h.samples));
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
