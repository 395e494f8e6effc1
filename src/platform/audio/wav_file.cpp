/*
 * Writes and reads WAV files a byte at a time, so the little-endian layout does not depend on the
 * machine. writeWav puts one fixed 44-byte header before the samples. readWav loads the whole
 * file, walks its chunks and returns at the first data chunk that follows an accepted format. On
 * failure it may already have changed the channels and sample rate in out.
 */
#include "platform/audio/wav_file.h"

#include <cstring>
#include <fstream>

namespace cc {

namespace {
void put32(std::ofstream& f, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    f.write(b, 4);
}
void put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    f.write(b, 2);
}
// The top byte is widened first, because 0x80 or more shifted by 24 does not fit a signed int.
uint32_t get32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t get16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
}  // namespace

bool writeWav(const std::string& path, const WavData& wav) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const uint32_t bytes = uint32_t(wav.samples.size() * 2);
    f.write("RIFF", 4);
    // Counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then the samples.
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, uint16_t(wav.channels));
    put32(f, uint32_t(wav.sampleRate));
    // Bytes per second: 44100 Hz in stereo gives 176400.
    put32(f, uint32_t(wav.sampleRate * wav.channels * 2));
    put16(f, uint16_t(wav.channels * 2));
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (int16_t s : wav.samples) put16(f, uint16_t(s));
    f.close();  // the last bytes reach the file only here: a full disk shows at the close
    return !f.fail();
}

bool readWav(const std::string& path, WavData& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) return false;
    bool haveFmt = false;
    // Requiring the full 8-byte chunk header also keeps the subtraction for avail from going below
    // zero.
    for (size_t p = 12; p + 8 <= d.size();) {
        const uint32_t len = get32(&d[p + 4]);
        const size_t body = p + 8;
        // A chunk that claims more than the file holds is cut to what remains.
        const size_t avail = std::min<size_t>(len, d.size() - body);
        if (!std::memcmp(&d[p], "fmt ", 4) && avail >= 16) {
            const uint16_t format = get16(&d[body]);
            out.channels = get16(&d[body + 2]);
            out.sampleRate = int(get32(&d[body + 4]));
            const uint16_t bits = get16(&d[body + 14]);
            // 0xFFFE is the extensible header OpenAL's wave writer uses for PCM too.
            if ((format != 1 && format != 0xFFFE) || bits != 16 || out.channels < 1) return false;
            haveFmt = true;
        } else if (!std::memcmp(&d[p], "data", 4) && haveFmt) {
            // A writer still running (or killed) leaves the length unset; take what is there.
            const size_t n = (len == 0 || len == 0xFFFFFFFFu ? d.size() - body : avail) / 2;
            out.samples.resize(n);
            for (size_t i = 0; i < n; ++i) out.samples[i] = int16_t(get16(&d[body + 2 * i]));
            return true;
        }
        // Chunks start on even offsets, so an odd length has a pad byte: length 5 moves on by 8 +
        // 5 + 1 = 14.
        p = body + len + (len & 1);
    }
    return false;
}

}  // namespace cc
