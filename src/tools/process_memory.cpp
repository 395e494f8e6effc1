#include "tools/process_memory.h"

#include <cstdio>
#include <cstring>

namespace cc {

namespace {

int64_t statusKilobytes(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    int64_t kb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            long long v = 0;
            if (std::sscanf(line + n + 1, "%lld", &v) == 1) kb = v;
            break;
        }
    std::fclose(f);
    return kb;
}

}  // namespace

int64_t residentBytes() { return statusKilobytes("VmRSS") * 1024; }
int64_t peakResidentBytes() { return statusKilobytes("VmHWM") * 1024; }

}  // namespace cc
