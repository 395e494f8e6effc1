/*
 * Asks the kernel for the process's memory and CPU time. Memory comes from one line of the status
 * file, CPU time from getrusage or the thread clock, and a failed call gives 0 instead of an
 * error.
 */
#include "tools/process_memory.h"

#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <time.h>

namespace cc {

namespace {

// Pass the key without its colon: the colon is checked separately, so a key cannot match a longer
// name that merely starts with it.
int64_t statusKilobytes(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    int64_t kb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            long long v = 0;
            // %lld skips the padding before the number and stops at the unit behind it.
            if (std::sscanf(line + n + 1, "%lld", &v) == 1) kb = v;
            break;
        }
    std::fclose(f);
    return kb;
}

}  // namespace

int64_t residentBytes() { return statusKilobytes("VmRSS") * 1024; }
int64_t peakResidentBytes() { return statusKilobytes("VmHWM") * 1024; }

double processCpuSeconds() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

}  // namespace cc

namespace cc {

double threadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace cc
